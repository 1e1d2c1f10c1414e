#include "vcl/graphics/FloodFill.h"

#include <algorithm>
#include <cstring>

// A scanline fill with an explicit stack of seeds: each seed popped grows
// into the whole run of its row, which is marked and painted, and the runs
// touching it in the rows above and below are pushed as new seeds. Only
// unmarked pixels are ever tested, and only marked ones are painted, so the
// tests always see the bitmap as it was.

void TFloodFill::Fill(const TRaster& raster, std::int32_t x, std::int32_t y, TColor rgb, bool border,
    const TBrushPainter& brush)
{
    if (!raster.Contains(x, y))
        return;
    const std::size_t pixels = static_cast<std::size_t>(raster.Width) * static_cast<std::size_t>(raster.Height);
    if (visited_.size() < pixels)
        visited_.resize(pixels, 0);
    target_ = PixelOf(rgb) & 0x00FFFFFFu;
    border_ = border;
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;

    seeds_.clear();
    seeds_.push_back({x, y});
    while (!seeds_.empty()) {
        const TSeed seed = seeds_.back();
        seeds_.pop_back();
        const std::uint32_t* const row = raster.Row(seed.Y);
        std::uint8_t* const marks = Marks(raster, seed.Y);
        if (!Inside(row, marks, seed.X))
            continue;
        std::int32_t left = seed.X;
        while (left > 0 && Inside(row, marks, left - 1))
            --left;
        std::int32_t right = seed.X;
        while (right + 1 < raster.Width && Inside(row, marks, right + 1))
            ++right;
        std::memset(marks + left, 1, static_cast<std::size_t>(right - left + 1));
        brush.Span(raster, seed.Y, left, right + 1);
        minX_ = std::min(minX_, left);
        maxX_ = std::max(maxX_, right);
        minY_ = std::min(minY_, seed.Y);
        maxY_ = std::max(maxY_, seed.Y);
        if (seed.Y > 0)
            PushRuns(raster, seed.Y - 1, left, right);
        if (seed.Y + 1 < raster.Height)
            PushRuns(raster, seed.Y + 1, left, right);
    }
    ClearVisited(raster);
}

void TFloodFill::PushRuns(const TRaster& raster, std::int32_t y, std::int32_t left, std::int32_t right)
{
    const std::uint32_t* const row = raster.Row(y);
    const std::uint8_t* const marks = Marks(raster, y);
    bool previous = false;
    for (std::int32_t x = left; x <= right; ++x) {
        const bool inside = Inside(row, marks, x);
        if (inside && !previous)
            seeds_.push_back({x, y});
        previous = inside;
    }
}

// Only the rows and columns the fill reached were marked.
void TFloodFill::ClearVisited(const TRaster& raster)
{
    const std::size_t width = static_cast<std::size_t>(maxX_ - minX_ + 1);
    for (std::int32_t y = minY_; y <= maxY_; ++y)
        std::memset(Marks(raster, y) + minX_, 0, width);
}
