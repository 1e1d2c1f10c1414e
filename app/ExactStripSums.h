#pragma once
#include "vcl/core/Fraction.h"

#include <cstdint>
#include <optional>
#include <vector>

// The worked example in exact fractions, as a pupil works it by hand: f and
// F have rational coefficients and every edge a + kΔx is rational, so each
// number of the figure has an exact value, which its double approximates.
TFraction ExactIntegrand(const TFraction& x);
TFraction ExactPrimitive(const TFraction& x);

// One strip, as TStripNumbers has it.
struct TExactStrip {
    std::int32_t Index = 0;
    TFraction Left;
    TFraction Height;
    TFraction Area;
    TFraction Increase;
    TFraction Gap;
};

// The numbers of TStripSums, exact: Δx = (7/2)/n and x_k = a + kΔx.
// Denominators grow as n³: from about 130 000 strips on, a step raises
// EIntOverflow.
class TExactStripSums {
public:
    explicit TExactStripSums(std::int32_t n);

    std::optional<TFraction> Width() const { return width_; }
    const std::vector<TExactStrip>& Strips() const { return strips_; }
    TFraction LeftSum() const { return leftSum_; }
    TFraction TotalIncrease() const { return totalIncrease_; }
    TFraction TotalGap() const { return totalIncrease_ - leftSum_; }

    // F(a) and F(b), with the figure's constant of integration.
    static TFraction PrimitiveAtStart();
    static TFraction PrimitiveAtEnd();
    // F(b) - F(a) = 2051/576.
    static TFraction Exact() { return PrimitiveAtEnd() - PrimitiveAtStart(); }
    TFraction Difference() const { return Exact() - leftSum_; }

private:
    std::optional<TFraction> width_;
    std::vector<TExactStrip> strips_;
    TFraction leftSum_;
    TFraction totalIncrease_;
};
