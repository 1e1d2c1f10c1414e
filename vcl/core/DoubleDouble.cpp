#include "vcl/core/DoubleDouble.h"

#include <cmath>
#include <cstdint>

// The error-free forms need every operation rounded once to double: a
// fused multiply-add would break them (the build turns contraction off).

namespace {

// a + b exactly, where |a| >= |b| or a is zero.
TDoubleDouble OrderedExactSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// Veltkamp's split of a into two halves of 26 bits each.
TDoubleDouble Split(double a)
{
    const double spread = 134217729.0 * a; // 2^27 + 1
    const double high = spread - (spread - a);
    return {high, a - high};
}

} // namespace

TDoubleDouble ExactSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

TDoubleDouble ExactProduct(double a, double b)
{
    const double product = a * b;
    const TDoubleDouble x = Split(a);
    const TDoubleDouble y = Split(b);
    return {product, ((x.Hi * y.Hi - product) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo};
}

TDoubleDouble operator+(TDoubleDouble a, TDoubleDouble b)
{
    const TDoubleDouble high = ExactSum(a.Hi, b.Hi);
    const TDoubleDouble low = ExactSum(a.Lo, b.Lo);
    const TDoubleDouble first = OrderedExactSum(high.Hi, high.Lo + low.Hi);
    return OrderedExactSum(first.Hi, first.Lo + low.Lo);
}

TDoubleDouble operator*(TDoubleDouble a, double b)
{
    const TDoubleDouble product = ExactProduct(a.Hi, b);
    return OrderedExactSum(product.Hi, product.Lo + a.Lo * b);
}

TDoubleDouble operator/(TDoubleDouble a, double b)
{
    const double quotient = a.Hi / b;
    // What the first quotient leaves, nearly exactly.
    const TDoubleDouble back = ExactProduct(quotient, b);
    const double rest = ((a.Hi - back.Hi) - back.Lo) + a.Lo;
    return OrderedExactSum(quotient, rest / b);
}

bool CertainlyNearest(TDoubleDouble value, double error, double& held)
{
    const double magnitude = std::abs(value.Hi);
    if (!(magnitude >= 0x1p-900 && magnitude < 0x1p900))
        return false;
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, magnitude);
    // A power of two has a finer spacing below it; those few go the long way.
    if ((bits & ((std::uint64_t{1} << 52) - 1)) == 0)
        return false;
    // Half the spacing of doubles about Hi, a power of two; a margin covers
    // the rounding of the comparison.
    const double halfSpacing = __builtin_bit_cast(double, bits & (std::uint64_t{0x7FF} << 52)) * 0x1p-53;
    if (!(std::abs(value.Lo) + error < halfSpacing * (1 - 0x1p-20)))
        return false;
    held = value.Hi;
    return true;
}
