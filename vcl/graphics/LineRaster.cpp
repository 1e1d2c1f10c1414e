#include "vcl/graphics/LineRaster.h"

#include "vcl/graphics/WideInt.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr std::int64_t kPeriod = 24;

constexpr std::uint32_t Runs(std::initializer_list<std::int32_t> onOff)
{
    std::uint32_t mask = 0;
    std::int32_t step = 0;
    bool on = true;
    for (std::int32_t run : onOff) {
        for (std::int32_t i = 0; i < run; ++i, ++step)
            if (on)
                mask |= 1u << step;
        on = !on;
    }
    return mask;
}

struct TSteps {
    std::int64_t First;
    std::int64_t Last;
};

// Narrows [first, last] to the steps whose minor offset k(i) lies in
// [kLow, kHigh], k(i) = floor((2*m*i + c) / (2*n)) with m > 0.
template <typename TInt>
TSteps ClipMinor(TSteps steps, std::int64_t n, std::int64_t m, std::int64_t c, std::int64_t kLow, std::int64_t kHigh)
{
    const TInt twoN = TInt{2} * n;
    const TInt twoM = TInt{2} * m;
    const TInt first = CeilDiv<TInt>(twoN * kLow - c, twoM);
    const TInt last = FloorDiv<TInt>(twoN * (TInt{kHigh} + 1) - c - 1, twoM);
    return {first > steps.First ? static_cast<std::int64_t>(first) : steps.First,
        last < steps.Last ? static_cast<std::int64_t>(last) : steps.Last};
}

// Paints steps First to Last of a line from (x0, y0), step First being
// offset k along the minor axis with the error term error.
void DrawSteps(const TRaster& raster, std::int64_t x0, std::int64_t y0, bool xMajor, std::int64_t majorSign,
    std::int64_t minorSign, std::int64_t n, std::int64_t m, TSteps steps, std::int64_t k, std::int64_t error,
    const TThinPen& pen)
{
    const std::int64_t twoN = 2 * n;
    const std::int64_t twoM = 2 * m;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t majorPos = major0 + majorSign * steps.First;
    const std::int64_t minorPos = minor0 + minorSign * k;
    const std::int64_t x = xMajor ? majorPos : minorPos;
    const std::int64_t y = xMajor ? minorPos : majorPos;
    const std::int64_t majorStep = xMajor ? majorSign : majorSign * raster.Stride;
    const std::int64_t minorStep = xMajor ? minorSign * raster.Stride : minorSign;

    // The pen is read once: a store through bits might otherwise alias it.
    const TThinPen thin = pen;
    std::uint32_t* const bits = raster.Bits;
    std::int64_t offset = y * raster.Stride + x;
    std::int64_t phase = steps.First % kPeriod;
    for (std::int64_t i = steps.First; i <= steps.Last; ++i) {
        if ((thin.Dashes >> phase & 1) != 0)
            bits[offset] = thin.Pixel;
        else if (thin.PaintsGaps)
            bits[offset] = thin.GapPixel;
        if (++phase == kPeriod)
            phase = 0;
        offset += majorStep;
        error += twoM;
        if (error >= twoN) {
            error -= twoN;
            offset += minorStep;
        }
    }
}

} // namespace

std::uint32_t DashesOf(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Runs({18, 6});
    case psDot:
        return Runs({3, 3, 3, 3, 3, 3, 3, 3});
    case psDashDot:
        return Runs({9, 6, 3, 6});
    case psDashDotDot:
        return Runs({9, 3, 3, 3, 3, 3});
    case psClear:
        return 0;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Runs({24});
}

// Step i of n along the major axis is offset k(i) along the minor axis, the
// exact offset m*i/n rounded to the nearest pixel, a tie going toward the
// smaller minor coordinate. Then a line and its reverse differ only in the
// end they leave out. As k(i) = floor((2*m*i + c) / (2*n)) with c = n - 1
// for a minor coordinate that grows and c = n for one that falls, the
// visible steps follow from the bitmap's edges by exact division.
void DrawThinLine(const TRaster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
    const TThinPen& pen)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
    const std::int64_t m = xMajor ? std::abs(dy) : std::abs(dx);
    if (n == 0 || raster.Width <= 0 || raster.Height <= 0)
        return;
    const std::int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t majorSize = xMajor ? raster.Width : raster.Height;
    const std::int64_t minorSize = xMajor ? raster.Height : raster.Width;
    const std::int64_t c = minorSign > 0 ? n - 1 : n;

    TSteps steps{0, n - 1};
    // A line that starts and ends inside the bitmap needs no clipping: its
    // first step is its start, k(0) = 0 with c left over.
    const bool inside = raster.Contains(x0, y0) && raster.Contains(x1, y1);
    if (inside) {
        DrawSteps(raster, x0, y0, xMajor, majorSign, minorSign, n, m, steps, 0, c, pen);
        return;
    }
    if (majorSign > 0) {
        steps.First = std::max(steps.First, -major0);
        steps.Last = std::min(steps.Last, majorSize - 1 - major0);
    } else {
        steps.First = std::max(steps.First, major0 - (majorSize - 1));
        steps.Last = std::min(steps.Last, major0);
    }
    const std::int64_t kLow = minorSign > 0 ? -minor0 : minor0 - (minorSize - 1);
    const std::int64_t kHigh = minorSign > 0 ? minorSize - 1 - minor0 : minor0;
    const bool narrow = IsNarrow(n) && IsNarrow(kLow) && IsNarrow(kHigh);
    if (m == 0) {
        if (kLow > 0 || kHigh < 0)
            return;
    } else if (narrow) {
        steps = ClipMinor<std::int64_t>(steps, n, m, c, kLow, kHigh);
    } else {
        steps = ClipMinor<TInt128>(steps, n, m, c, kLow, kHigh);
    }
    if (steps.First > steps.Last)
        return;

    const std::int64_t twoN = 2 * n;
    const std::int64_t twoM = 2 * m;
    std::int64_t k = 0;
    std::int64_t error = 0;
    if (narrow) {
        const std::int64_t start = twoM * steps.First + c;
        k = start / twoN;
        error = start % twoN;
    } else {
        const TInt128 start = TInt128{twoM} * steps.First + c;
        k = static_cast<std::int64_t>(start / twoN);
        error = static_cast<std::int64_t>(start % twoN);
    }
    DrawSteps(raster, x0, y0, xMajor, majorSign, minorSign, n, m, steps, k, error, pen);
}
