#include "vcl/core/CheckedMath.h"

#include "vcl/core/Exceptions.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double int64Limit = 9223372036854775808.0L; // 2^63

std::int32_t FitInt32(long double integral)
{
    if (!(integral > -int64Limit - 1.0L && integral < int64Limit))
        throw EInvalidOp();
    if (integral < std::numeric_limits<std::int32_t>::min() || integral > std::numeric_limits<std::int32_t>::max())
        throw ERangeError();
    return static_cast<std::int32_t>(integral);
}

} // namespace

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw EIntOverflow();
    return sum;
}

std::int32_t CheckedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference))
        throw EIntOverflow();
    return difference;
}

std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t product;
    if (__builtin_mul_overflow(a, b, &product))
        throw EIntOverflow();
    return product;
}

std::int32_t Round(long double value)
{
    // 2^63 - 0.5 rounds to the even 2^63, already beyond the 64-bit range.
    if (!(value > -int64Limit - 1.0L && value < int64Limit - 0.5L))
        throw EInvalidOp();
    // llrintl rounds in the current mode, which is to nearest with ties to
    // even; unlike nearbyintl it need not save the floating-point state,
    // which made it the costliest step of mapping a point.
    const long long rounded = std::llrintl(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw ERangeError();
    return static_cast<std::int32_t>(rounded);
}

std::int32_t Trunc(long double value)
{
    if (!std::isfinite(value))
        throw EInvalidOp();
    return FitInt32(std::truncl(value));
}

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0.0L) {
        if (dividend == 0.0L)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(dividend) && std::isinf(divisor))
        throw EInvalidOp();
    return dividend / divisor;
}

double Held(long double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    const double held = static_cast<double>(value);
    if (std::isinf(held))
        throw EOverflow();
    return held;
}

void RaiseInvalidOp()
{
    throw EInvalidOp();
}

double Stored(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw EOverflow();
    return stored;
}
