#include "app/IntegralFunctions.h"

#include "vcl/core/CheckedMath.h"
#include "vcl/core/DoubleDouble.h"

#include <cmath>
#include <type_traits>

// Evaluated in the order of the formulas, in extended precision, and held
// as a double when returned. Where extended precision is software, as in
// the browser, that is slow, and the figure asks for hundreds of values at
// every redraw: there each is first worked out to about 106 bits in
// doubles, and where the extended result is certain to round to the same
// double, as it nearly always is, that double is the value. The x87's own
// steps are quicker than that.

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

constexpr bool extendedInSoftware = !std::is_same_v<TExtended, long double>;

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

bool QuickIntegrand(double x, double& held)
{
    if (!Ordinary(x))
        return false;
    const TDoubleDouble value = ExactProduct(-x, x) / 24 + TDoubleDouble{x / 2, 0};
    const double terms = x * x / 24 + std::abs(x) / 2;
    return CertainlyNearest(value, terms * integrandError, held);
}

bool QuickPrimitive(double x, double& held)
{
    if (!Ordinary(x))
        return false;
    const TDoubleDouble square = ExactProduct(x, x);
    const TDoubleDouble value = ((-square) * x / 72 + TDoubleDouble{square.Hi / 4, square.Lo / 4}) + TDoubleDouble{-7, 0};
    const double terms = std::abs(x) * x * x / 72 + x * x / 4 + 7;
    return CertainlyNearest(value, terms * primitiveError, held);
}

double Integrand(double x)
{
    double held;
    if (extendedInSoftware && QuickIntegrand(x, held))
        return held;
    return IntegrandInExtended(x);
}

double Primitive(double x)
{
    double held;
    if (extendedInSoftware && QuickPrimitive(x, held))
        return held;
    return PrimitiveInExtended(x);
}
