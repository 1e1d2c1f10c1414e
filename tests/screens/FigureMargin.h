#pragma once
#include "plot/MyImageU.h"
#include "vcl/core/Types.h"

#include <cstdint>
#include <cstdlib>

// The pixels of the image's area, a rectangle of its bitmap from (0, 0),
// that lie within the margin of the area's edges and are not white, the
// two axes apart: they cross the whole figure and may run on past the
// edges. An axis is its line with its ticks, found from the view the last
// figure was drawn with.
inline std::int32_t PixelsInTheMargin(TMyImage& image, TPoint area, std::int32_t margin)
{
    std::int32_t axisX, axisY;
    image.WorldToScreen(0, 0, axisX, axisY);
    const std::int32_t tickReach = 4;
    std::int32_t count = 0;
    TCanvas& canvas = *image.Canvas();
    for (std::int32_t y = 0; y < area.Y; ++y)
        for (std::int32_t x = 0; x < area.X; ++x) {
            const bool inMargin = x < margin || y < margin || x >= area.X - margin || y >= area.Y - margin;
            const bool onAxis = std::abs(x - axisX) <= tickReach || std::abs(y - axisY) <= tickReach;
            if (inMargin && !onAxis && canvas.Pixel(x, y) != clWhite)
                ++count;
        }
    return count;
}
