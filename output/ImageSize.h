#pragma once
#include <cstdint>

// The size of a drawing area in pixels.
struct TImageSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
