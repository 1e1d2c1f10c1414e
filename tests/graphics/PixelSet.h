#pragma once
#include "vcl/graphics/Canvas.h"

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Sets of pixels as (x, y) pairs, so that a failing comparison lists them.
using TPixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// The pixels of the canvas that are not of the background colour.
inline TPixelSet PaintedPixels(const TCanvas& canvas, TColor background = clWhite)
{
    TPixelSet painted;
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
        for (std::int32_t x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != background)
                painted.insert({x, y});
    return painted;
}

inline TPixelSet PixelsOf(std::initializer_list<TPoint> points)
{
    TPixelSet set;
    for (TPoint p : points)
        set.insert({p.X, p.Y});
    return set;
}

// A picture: one string per row from row top, '#' for a painted pixel, the
// first character at column left.
inline TPixelSet PixelsOf(const std::vector<std::string>& rows, std::int32_t left, std::int32_t top)
{
    TPixelSet set;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] == '#')
                set.insert({left + static_cast<std::int32_t>(column), top + static_cast<std::int32_t>(row)});
    return set;
}

// The pixels of the rectangle [left, right) x [top, bottom).
inline TPixelSet PixelsOf(TRect rect)
{
    TPixelSet set;
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y)
        for (std::int32_t x = rect.Left; x < rect.Right; ++x)
            set.insert({x, y});
    return set;
}
