#include "app/ExactStripSums.h"

namespace {

// a, b and the length 3.5 that the strip width is taken from.
const TFraction exactStart = 1;
const TFraction exactEnd = TFraction(9, 2);
const TFraction exactLength = TFraction(7, 2);

} // namespace

// In the order of the formulas of Integrand and Primitive.
TFraction ExactIntegrand(const TFraction& x)
{
    return (-x * x) / 24 + x / 2;
}

TFraction ExactPrimitive(const TFraction& x)
{
    return (-x * x * x) / 72 + (x * x) / 4 + -7;
}

TExactStripSums::TExactStripSums(std::int32_t n)
{
    if (n <= 0)
        return;
    const TFraction w = exactLength / n;
    width_ = w;
    strips_.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const TFraction left = exactStart + TFraction(k) * w;
        const TFraction height = ExactIntegrand(left);
        const TFraction area = height * w;
        const TFraction increase = ExactPrimitive(left + w) - ExactPrimitive(left);
        strips_.push_back({k, left, height, area, increase, increase - area});
        leftSum_ += area;
        totalIncrease_ += increase;
    }
}

TFraction TExactStripSums::PrimitiveAtStart()
{
    return ExactPrimitive(exactStart);
}

TFraction TExactStripSums::PrimitiveAtEnd()
{
    return ExactPrimitive(exactEnd);
}
