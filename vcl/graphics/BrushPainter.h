#pragma once
#include "vcl/core/Types.h"
#include "vcl/graphics/Raster.h"

#include <array>
#include <cstdint>

// Lays a brush down on clipped spans of a bitmap: every pixel for a solid
// brush, the hatch's own pixels for a hatch, nothing for a clear brush.
// Hatches are 8x8 tiles anchored at the bitmap's (0, 0), so that a pattern
// lines up whatever rectangle or region it fills. The tiles: bsHorizontal
// paints row y mod 8 = 7, bsVertical column x mod 8 = 7, bsFDiagonal
// (x - y) mod 8 = 0, bsBDiagonal (x + y) mod 8 = 7, bsCross the row and the
// column, bsDiagCross both diagonals.
class TBrushPainter {
public:
    TBrushPainter(TBrushStyle style, TColor rgb) : pixel_(PixelOf(rgb))
    {
        for (std::int32_t y = 0; y < 8; ++y)
            tile_[y] = TileRow(style, y);
    }

    bool PaintsNothing() const
    {
        for (std::uint8_t row : tile_)
            if (row != 0)
                return false;
        return true;
    }

    // Paints the brush's pixels among [x0, x1) of row y.
    void Span(const TRaster& raster, std::int64_t y, std::int64_t x0, std::int64_t x1) const
    {
        const std::uint8_t row = tile_[y & 7];
        if (row == 0xFF) {
            FillSpan(raster, y, x0, x1, pixel_);
            return;
        }
        std::uint32_t* line = raster.Row(y);
        // A span shorter than the tile is painted pixel by pixel.
        if (x1 - x0 < 8) {
            for (std::int64_t x = x0; x < x1; ++x)
                if ((row >> (x & 7) & 1) != 0)
                    line[x] = pixel_;
            return;
        }
        for (std::int64_t bit = 0; bit < 8; ++bit) {
            if ((row >> bit & 1) == 0)
                continue;
            for (std::int64_t x = x0 + ((bit - x0) & 7); x < x1; x += 8)
                line[x] = pixel_;
        }
    }

private:
    // Bit b of row y is set where pixels with x mod 8 = b are painted.
    static std::uint8_t TileRow(TBrushStyle style, std::int32_t y)
    {
        const std::uint8_t horizontal = y == 7 ? 0xFF : 0x00;
        const std::uint8_t vertical = 0x80;
        const std::uint8_t forward = static_cast<std::uint8_t>(1u << y);
        const std::uint8_t backward = static_cast<std::uint8_t>(1u << (7 - y));
        switch (style) {
        case bsSolid:
            return 0xFF;
        case bsClear:
            return 0x00;
        case bsHorizontal:
            return horizontal;
        case bsVertical:
            return vertical;
        case bsFDiagonal:
            return forward;
        case bsBDiagonal:
            return backward;
        case bsCross:
            return horizontal | vertical;
        case bsDiagCross:
            return forward | backward;
        }
        return 0x00;
    }

    std::uint32_t pixel_;
    std::array<std::uint8_t, 8> tile_{};
};
