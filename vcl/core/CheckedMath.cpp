/*
 * Integer operations trap overflow through the compiler's overflow builtins and raise
 * EIntOverflow. Real operations test for NaN, infinity and range before or after converting,
 * raising EInvalidOp, ERangeError, EZeroDivide or EOverflow. The real templates are instantiated
 * for long double and TSoftExtended. HeldSum and StoredSum try an exact double sum first and fall
 * back to extended arithmetic only when that sum cannot decide the result.
 */
#include "vcl/core/CheckedMath.h"

#include "vcl/core/DoubleDouble.h"
#include "vcl/core/Exceptions.h"

#include <cmath>
#include <limits>

namespace {

// The bounds of the checks, each exact in extended precision.
template <typename E>
constexpr E int64Limit = 9223372036854775808.0; // 2^63
// The tests are strict, so -2^63 passes and 2^63 fails.
template <typename E>
constexpr E belowInt64 = -int64Limit<E> - 1;
template <typename E>
constexpr E roundsBeyondInt64 = int64Limit<E> - 0.5;

template <typename E>
std::int32_t FitInt32(E integral)
{
    // The negated test also rejects NaN, since every comparison with NaN is false; 3e9 passes here
    // and raises ERangeError below.
    if (!(integral > belowInt64<E> && integral < int64Limit<E>))
        throw EInvalidOp();
    if (integral < std::numeric_limits<std::int32_t>::min() || integral > std::numeric_limits<std::int32_t>::max())
        throw ERangeError();
    // An integer of 32 bits, which double holds exactly.
    return static_cast<std::int32_t>(static_cast<double>(integral));
}

// The double of a + b where it is certain: one rounding to 64 bits moves
// the sum by at most 2^-64 of it, and the bound is twice that.
bool QuickSum(double a, double b, double& sum)
{
    // NaNs and infinities fail this test too and take the extended path.
    if (!(std::abs(a) < 0x1p900 && std::abs(b) < 0x1p900))
        return false;
    return CertainlyNearest(ExactSum(a, b), (std::abs(a) + std::abs(b)) * 0x1p-63, sum);
}

// The integer operations, each true where its result overflows.
constexpr auto overflowingAdd = [](auto a, auto b, auto* result) { return __builtin_add_overflow(a, b, result); };
constexpr auto overflowingSub = [](auto a, auto b, auto* result) { return __builtin_sub_overflow(a, b, result); };
constexpr auto overflowingMul = [](auto a, auto b, auto* result) { return __builtin_mul_overflow(a, b, result); };

// The operation, where its result fits the type; otherwise EIntOverflow.
template <typename I, typename Operation>
I Checked(I a, I b, Operation overflows)
{
    I result;
    // On overflow the wrapped result is written but never returned.
    if (overflows(a, b, &result))
        throw EIntOverflow();
    return result;
}

} // namespace

template <typename I>
I CheckedAdd(I a, I b)
{
    return Checked(a, b, overflowingAdd);
}

template <typename I>
I CheckedSub(I a, I b)
{
    return Checked(a, b, overflowingSub);
}

template <typename I>
I CheckedMul(I a, I b)
{
    return Checked(a, b, overflowingMul);
}

// Only these six signed instantiations exist; any other type fails at link time.
template std::int32_t CheckedAdd(std::int32_t, std::int32_t);
template std::int32_t CheckedSub(std::int32_t, std::int32_t);
template std::int32_t CheckedMul(std::int32_t, std::int32_t);
template std::int64_t CheckedAdd(std::int64_t, std::int64_t);
template std::int64_t CheckedSub(std::int64_t, std::int64_t);
template std::int64_t CheckedMul(std::int64_t, std::int64_t);

template <typename E>
std::int32_t TCheckedReal<E>::Round(E value)
{
    // 2^63 - 0.5 rounds to the even 2^63, already beyond the 64-bit range.
    if (!(value > belowInt64<E> && value < roundsBeyondInt64<E>))
        throw EInvalidOp();
    // Then range-checked to 32 bits: 2.5 gives 2 and 3e9 raises ERangeError.
    const std::int64_t rounded = RoundToInt64(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw ERangeError();
    return static_cast<std::int32_t>(rounded);
}

template <typename E>
std::int32_t TCheckedReal<E>::Trunc(E value)
{
    // Infinities and NaN stop here; finite values beyond 64 bits are caught in FitInt32.
    if (!IsFinite(value))
        throw EInvalidOp();
    return FitInt32(Int(value));
}

template <typename E>
E TCheckedReal<E>::Divide(E dividend, E divisor)
{
    // Checked before the infinity test, so infinity divided by zero raises EZeroDivide, not
    // EInvalidOp.
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (IsInfinite(dividend) && IsInfinite(divisor))
        throw EInvalidOp();
    // A NaN operand reaches this division and yields NaN without raising.
    return dividend / divisor;
}

template <typename E>
double TCheckedReal<E>::Held(E value)
{
    // NaN is tested on the extended value; after narrowing, any infinity counts as overflow,
    // whether it was already infinite or only too large for double.
    if (IsNan(value))
        throw EInvalidOp();
    const double held = static_cast<double>(value);
    if (std::isinf(held))
        throw EOverflow();
    return held;
}

template <typename E>
double TCheckedReal<E>::Stored(E value)
{
    const double stored = static_cast<double>(value);
    // Only a finite value that narrowing turned infinite raises; infinities and NaNs pass through.
    if (std::isinf(stored) && IsFinite(value))
        throw EOverflow();
    return stored;
}

void RaiseInvalidOp()
{
    throw EInvalidOp();
}

double HeldSum(double a, double b)
{
    double sum;
    if (QuickSum(a, b, sum))
        return sum;
    // Widening a first makes the addition extended, and Held then checks it.
    return Held(static_cast<TExtended>(a) + b);
}

double StoredSum(double a, double b)
{
    double sum;
    if (QuickSum(a, b, sum))
        return sum;
    // The checked Sum makes infinity minus infinity raise EInvalidOp before Stored narrows the
    // result.
    return Stored(Sum(a, b));
}

template struct TCheckedReal<long double>;
template struct TCheckedReal<TSoftExtended>;
