#pragma once
#include <chrono>

// How long the end-to-end tests wait for a window to appear, and how often
// they look at the screen again meanwhile.
inline constexpr std::chrono::seconds windowTimeout{30};
inline constexpr std::chrono::milliseconds shotInterval{50};
