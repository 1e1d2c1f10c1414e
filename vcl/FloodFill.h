#pragma once
#include "vcl/BrushPainter.h"
#include "vcl/Raster.h"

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

    bool Inside(const TRaster& raster, std::int32_t x, std::int32_t y) const;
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
