/*
 * Works out each strip's numbers and the totals for n strips. The left edges start at
 * IntervalStart and advance by StripRightEdge. Each area and each primitive increase is computed
 * in TExtended and held as a double. The totals are summed unrounded and held once at the end.
 * Exact, Difference and Share build on one another.
 */
#include "app/StripSums.h"

#include "app/IntegralFunctions.h"
#include "app/Strips.h"
#include "vcl/core/CheckedMath.h"

TStripSums::TStripSums(std::int32_t n) : count_(n)
{
    // For n of zero or less, the width stays empty, there are no strips and every total stays 0.
    if (n <= 0)
        return;
    using L = TExtended;
    const double w = StripWidth(n);
    width_ = w;
    strips_.reserve(static_cast<std::size_t>(n));
    L areas = 0;
    L increases = 0;
    double x = IntervalStart;
    for (std::int32_t i = 0; i < n; ++i) {
        const double right = StripRightEdge(x, w);
        const L area = L(Integrand(x)) * w;
        const L increase = L(Primitive(right)) - Primitive(x);
        strips_.push_back({i, x, Integrand(x), Held(area), Held(increase), Held(increase - area)});
        areas += area;
        increases += increase;
        x = right;
    }
    leftSum_ = Held(areas);
    totalIncrease_ = Held(increases);
    totalGap_ = Held(increases - areas);
}

double TStripSums::Exact()
{
    return Held(static_cast<TExtended>(Primitive(IntervalEnd)) - Primitive(IntervalStart));
}

double TStripSums::Difference() const
{
    // Exact is held first, then the extended left sum is subtracted from it and the result is held
    // once.
    return Held(static_cast<TExtended>(Exact()) - leftSum_);
}

double TStripSums::Share() const
{
    return Held(Divide(Difference(), Exact()));
}
