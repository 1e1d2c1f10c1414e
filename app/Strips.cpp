/*
 * Gives the strip width and right edges as held doubles, and the cycle of strip counts: each is
 * twice the last plus one, back to 1 from 128 up.
 */
#include "app/Strips.h"

#include "vcl/core/CheckedMath.h"

#include <algorithm>

namespace {

constexpr double intervalLength = 3.5;
constexpr std::int32_t restartFrom = 128;

} // namespace

double StripWidth(std::int32_t n)
{
    return Held(Divide(intervalLength, n));
}

double StripRightEdge(double x, double w)
{
    return HeldSum(x, w);
}

std::int32_t NextStripCount(std::int32_t n)
{
    return n >= restartFrom ? 1 : CheckedAdd(CheckedMul(2, n), 1);
}

std::vector<std::int32_t> StripCycle()
{
    std::vector<std::int32_t> cycle{0};
    // From 0 this yields 1, 3, 7, …, 127, 255; 255 leads back to 1, which is already present, so
    // the cycle stops at nine counts.
    for (std::int32_t n = NextStripCount(0); std::find(cycle.begin(), cycle.end(), n) == cycle.end(); n = NextStripCount(n))
        cycle.push_back(n);
    return cycle;
}
