#pragma once
#include "vcl/graphics/Raster.h"

#include <cstdint>

// Draws a solid line of a pen wider than 1 pixel from (x0, y0) to (x1, y1),
// round ends covering both end points; the same pixels in either direction.
// Only rows inside the bitmap are visited.
void DrawWideLine(const TRaster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
    std::int32_t width, std::uint32_t pixel);
