#pragma once
#include "vcl/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The scanlines of a 32-bit bitmap as the rasterisers write them: pixels are
// 0xFFRRGGBB words, Stride words apart from one row to the next.
struct TRaster {
    std::uint32_t* Bits = nullptr;
    std::int64_t Stride = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    std::uint32_t* Row(std::int64_t y) const { return Bits + y * Stride; }
    bool Contains(std::int64_t x, std::int64_t y) const
    {
        return x >= 0 && y >= 0 && x < Width && y < Height;
    }
};

// TColor keeps red in the low byte, the bitmap in the third.
constexpr std::uint32_t PixelOf(TColor rgb)
{
    return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

constexpr TColor ColorOf(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// Fills pixels [x0, x1) of row y; the caller has clipped the span. White,
// the usual clearing colour, is one repeated byte and goes as a memset.
inline void FillSpan(const TRaster& raster, std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel)
{
    std::uint32_t* row = raster.Row(y);
    if (pixel == 0xFFFFFFFFu)
        std::memset(row + x0, 0xFF, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
    else
        std::fill(row + x0, row + x1, pixel);
}
