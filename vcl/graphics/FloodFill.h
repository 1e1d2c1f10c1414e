#pragma once
#include "vcl/graphics/BrushPainter.h"
#include "vcl/graphics/Raster.h"

#include <cstdint>
#include <vector>

// Fills the 4-connected region around a seed with a brush. The region is
// decided by the pixels as they were before the fill, so a brush of the
// border's colour cannot leak or stop short. The visited mask and the seed
// stack are kept between fills: a fill allocates only when it needs more
// room than any fill before it.
class TFloodFill {
public:
    // Border mode fills the pixels that are not of colour rgb, surface
    // mode those that are. A seed outside the bitmap or not in such a
    // region paints nothing.
    void Fill(const TRaster& raster, std::int32_t x, std::int32_t y, TColor rgb, bool border,
        const TBrushPainter& brush);

private:
    struct TSeed {
        std::int32_t X;
        std::int32_t Y;
    };

    // Whether pixel x of a row is unmarked and of the region.
    bool Inside(const std::uint32_t* row, const std::uint8_t* marks, std::int32_t x) const
    {
        return marks[x] == 0 && ((row[x] & 0x00FFFFFFu) == target_) != border_;
    }

    std::uint8_t* Marks(const TRaster& raster, std::int32_t y)
    {
        return visited_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.Width);
    }

    void PushRuns(const TRaster& raster, std::int32_t y, std::int32_t left, std::int32_t right);
    void ClearVisited(const TRaster& raster);

    std::vector<std::uint8_t> visited_;
    std::vector<TSeed> seeds_;
    std::uint32_t target_ = 0;
    bool border_ = false;
    std::int32_t minX_ = 0;
    std::int32_t maxX_ = 0;
    std::int32_t minY_ = 0;
    std::int32_t maxY_ = 0;
};
