#pragma once
#include "vcl/graphics/Raster.h"

#include <cstdint>

// A pen of width 1. Its dashes repeat every 24 steps along the line's
// major axis: step i is "on" when bit (i mod 24) of Dashes is set.
struct TThinPen {
    std::uint32_t Pixel = 0;
    std::uint32_t Dashes = 0;
    bool PaintsGaps = false;
    std::uint32_t GapPixel = 0;
};

// The dash masks of the styled pens, from their on/off run lengths.
std::uint32_t DashesOf(TPenStyle style);

// Draws from (x0, y0) up to, but not including, (x1, y1), one pixel per step
// of the major axis; the pattern starts "on" at (x0, y0). Only the part
// inside the bitmap is visited, with the pixels and dash phase the whole
// line would have there.
void DrawThinLine(const TRaster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
    const TThinPen& pen);
