#pragma once
#include <cmath>
#include <cstdint>

// Integer and real arithmetic with the system's run-time checks. Reals are
// evaluated in long double (a 64-bit significand on x86-64) and rounded to
// double where a value is held.

// 32-bit signed arithmetic; a result outside the range raises EIntOverflow.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedSub(std::int32_t a, std::int32_t b);
std::int32_t CheckedMul(std::int32_t a, std::int32_t b);

// Real to integer, rounding to nearest with ties to even. A result outside
// the 32-bit range raises ERangeError; one beyond the 64-bit range, an
// infinity or a NaN raises EInvalidOp.
std::int32_t Round(long double value);

// Real to integer, truncating toward zero, with the same checks as Round.
std::int32_t Trunc(long double value);

// Real division: a zero divisor raises EInvalidOp when the dividend is zero
// too and EZeroDivide for any other dividend, infinities and NaNs included;
// infinity by infinity raises EInvalidOp.
long double Divide(long double dividend, long double divisor);

// A value rounded to double to be held in a variable, where its operands
// were finite: an infinity can only be an overflow and raises EOverflow, a
// NaN only an invalid operation and raises EInvalidOp.
double Held(long double value);

// Where operands may be infinite or NaN, each operation checks itself: one
// without a result (infinity less infinity, zero times infinity) raises
// EInvalidOp, while a NaN operand and an infinite result of an infinite
// operand pass silently, as the floating-point unit lets them.
[[noreturn]] void RaiseInvalidOp();

inline long double Product(long double a, long double b)
{
    const long double product = a * b;
    if (std::isnan(product) && !std::isnan(a) && !std::isnan(b))
        RaiseInvalidOp();
    return product;
}

inline long double Sum(long double a, long double b)
{
    const long double sum = a + b;
    if (std::isnan(sum) && !std::isnan(a) && !std::isnan(b))
        RaiseInvalidOp();
    return sum;
}

inline long double Difference(long double a, long double b)
{
    const long double difference = a - b;
    if (std::isnan(difference) && !std::isnan(a) && !std::isnan(b))
        RaiseInvalidOp();
    return difference;
}

// A value of those operations rounded to double to be held: a finite value
// beyond the range of double raises EOverflow; infinities and NaNs are held
// as they are.
double Stored(long double value);
