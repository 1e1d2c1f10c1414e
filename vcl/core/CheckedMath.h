#pragma once
#include "vcl/core/Extended.h"

#include <cstdint>

// Integer and real arithmetic with the system's run-time checks. Reals are
// evaluated in extended precision (TExtended) and rounded to double where a
// value is held.

// Signed arithmetic on 32 bits, as on pixel coordinates, or on 64, as in
// exact fractions; a result outside the type's range raises EIntOverflow.
template <typename I>
I CheckedAdd(I a, I b);
template <typename I>
I CheckedSub(I a, I b);
template <typename I>
I CheckedMul(I a, I b);

[[noreturn]] void RaiseInvalidOp();

// The real operations below, written once for either extended type: the
// system uses them on TExtended, the tests also on the software model
// where TExtended is the compiler's long double. The three that the mapping
// calls for every point are inlined where they are called, the software
// model's short paths with them, each call's branches predicted apart.
template <typename E>
struct TCheckedReal {
    static std::int32_t Round(E value);
    static std::int32_t Trunc(E value);
    static E Divide(E dividend, E divisor);
    static double Held(E value);
    static double Stored(E value);

    [[gnu::always_inline]] static E Product(E a, E b)
    {
        const E product = a * b;
        if (IsNan(product) && !IsNan(a) && !IsNan(b))
            RaiseInvalidOp();
        return product;
    }

    [[gnu::always_inline]] static E Sum(E a, E b)
    {
        const E sum = a + b;
        if (IsNan(sum) && !IsNan(a) && !IsNan(b))
            RaiseInvalidOp();
        return sum;
    }

    [[gnu::always_inline]] static E Difference(E a, E b)
    {
        const E difference = a - b;
        if (IsNan(difference) && !IsNan(a) && !IsNan(b))
            RaiseInvalidOp();
        return difference;
    }
};

extern template struct TCheckedReal<long double>;
extern template struct TCheckedReal<TSoftExtended>;

// Real to integer, rounding to nearest with ties to even. A result outside
// the 32-bit range raises ERangeError; one beyond the 64-bit range, an
// infinity or a NaN raises EInvalidOp.
inline std::int32_t Round(TExtended value)
{
    return TCheckedReal<TExtended>::Round(value);
}

// Real to integer, truncating toward zero, with the same checks as Round.
inline std::int32_t Trunc(TExtended value)
{
    return TCheckedReal<TExtended>::Trunc(value);
}

// Real division: a zero divisor raises EInvalidOp when the dividend is zero
// too and EZeroDivide for any other dividend, infinities and NaNs included;
// infinity by infinity raises EInvalidOp.
inline TExtended Divide(TExtended dividend, TExtended divisor)
{
    return TCheckedReal<TExtended>::Divide(dividend, divisor);
}

// A value rounded to double to be held in a variable, where its operands
// were finite: an infinity can only be an overflow and raises EOverflow, a
// NaN only an invalid operation and raises EInvalidOp.
inline double Held(TExtended value)
{
    return TCheckedReal<TExtended>::Held(value);
}

// Where operands may be infinite or NaN, each operation checks itself: one
// without a result (infinity less infinity, zero times infinity) raises
// EInvalidOp, while a NaN operand and an infinite result of an infinite
// operand pass silently, as the floating-point unit lets them.
[[gnu::always_inline]] inline TExtended Product(TExtended a, TExtended b)
{
    return TCheckedReal<TExtended>::Product(a, b);
}

[[gnu::always_inline]] inline TExtended Sum(TExtended a, TExtended b)
{
    return TCheckedReal<TExtended>::Sum(a, b);
}

[[gnu::always_inline]] inline TExtended Difference(TExtended a, TExtended b)
{
    return TCheckedReal<TExtended>::Difference(a, b);
}

// A value of those operations rounded to double to be held: a finite value
// beyond the range of double raises EOverflow; infinities and NaNs are held
// as they are.
inline double Stored(TExtended value)
{
    return TCheckedReal<TExtended>::Stored(value);
}

// Held(a + b) and Stored(Sum(a, b)) of two doubles, the sum taken in
// extended precision. Where the exact sum of two ordinary doubles makes
// its double certain, as it nearly always does, that double is the result
// without the extended step, which is many times slower where extended
// precision is software.
double HeldSum(double a, double b);
double StoredSum(double a, double b);
