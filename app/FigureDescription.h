#pragma once
#include <cstdint>
#include <string>

// The figure with n strips in words, for screen readers: the count, the
// left sum and F(b) - F(a), read as the reading table gives them.
std::string FigureDescription(std::int32_t n);
