#pragma once
#include "vcl/core/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The scanlines of a 32-bit bitmap as the rasterisers write them: pixels are
// 32-bit words in the order the platform shows them, Stride words apart from
// one row to the next.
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

#if TEISEKIBUN_RGBA_PIXELS
// 0xFFBBGGRR words, the R, G, B, A bytes of a canvas's image data: TColor
// with the alpha set.
constexpr std::uint32_t PixelOf(TColor rgb)
{
    return 0xFF000000u | (rgb & 0xFFFFFFu);
}

constexpr TColor ColorOf(std::uint32_t pixel)
{
    return pixel & 0xFFFFFFu;
}
#else
// 0xFFRRGGBB words, the B, G, R, A bytes of a DIB section and a QImage.
// TColor keeps red in the low byte, the bitmap in the third.
constexpr std::uint32_t PixelOf(TColor rgb)
{
    return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

constexpr TColor ColorOf(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}
#endif

// Fills pixels [x0, x1) of row y; the caller has clipped the span. White,
// the usual clearing colour, is one repeated byte and goes as a memset;
// other colours are laid down a few at a time and then copied in doubling
// blocks, which runs at the speed of memcpy.
inline void FillSpan(const TRaster& raster, std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel)
{
    std::uint32_t* const span = raster.Row(y) + x0;
    const std::size_t count = static_cast<std::size_t>(x1 - x0);
    if (pixel == 0xFFFFFFFFu) {
        std::memset(span, 0xFF, count * sizeof(std::uint32_t));
        return;
    }
    std::size_t filled = std::min<std::size_t>(count, 16);
    std::fill(span, span + filled, pixel);
    while (filled < count) {
        const std::size_t block = std::min(filled, count - filled);
        std::memcpy(span + filled, span, block * sizeof(std::uint32_t));
        filled += block;
    }
}
