#include "app/IntegralFunctions.h"

#include "vcl/core/CheckedMath.h"
#include "vcl/core/DoubleDouble.h"

#include <cmath>

// Evaluated in the order of the formulas, in extended precision, and held
// as a double when returned. Where extended precision is software, as in
// the browser, that is slow, and the figure asks for hundreds of values at
// every redraw: first each is worked out to about 106 bits in doubles, and
// where the extended result is certain to round to the same double, as it
// nearly always is, that double is the value.

namespace {

// Arguments for which no step of either calculation comes near overflow
// or underflow.
bool Ordinary(double x)
{
    const double magnitude = std::abs(x);
    return magnitude >= 0x1p-200 && magnitude <= 0x1p100;
}

// Each extended step rounds to 64 bits; over the few steps of a formula
// they move its result by less than 2^-61 of the magnitudes of its terms,
// and the double-double result lies within 2^-98 of them. The bounds are
// four times that.
constexpr double integrandError = 0x1p-60;
constexpr double primitiveError = 0x1p-59;

} // namespace

double IntegrandInExtended(double x)
{
    using L = TExtended;
    return Held((L(-x) * x) / 24 + L(x) / 2);
}

double PrimitiveInExtended(double x)
{
    using L = TExtended;
    return Held(((L(-x) * x * x) / 72 + (L(x) * x) / 4) + (-7));
}

double Integrand(double x)
{
    double held;
    if (Ordinary(x)) {
        const TDoubleDouble value = ExactProduct(-x, x) / 24 + TDoubleDouble{x / 2, 0};
        const double terms = x * x / 24 + std::abs(x) / 2;
        if (CertainlyNearest(value, terms * integrandError, held))
            return held;
    }
    return IntegrandInExtended(x);
}

double Primitive(double x)
{
    double held;
    if (Ordinary(x)) {
        const TDoubleDouble square = ExactProduct(x, x);
        const TDoubleDouble value =
            ((-square) * x / 72 + TDoubleDouble{square.Hi / 4, square.Lo / 4}) + TDoubleDouble{-7, 0};
        const double terms = std::abs(x) * x * x / 72 + x * x / 4 + 7;
        if (CertainlyNearest(value, terms * primitiveError, held))
            return held;
    }
    return PrimitiveInExtended(x);
}
