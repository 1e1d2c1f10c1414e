#pragma once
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

// Real division: a zero divisor raises EZeroDivide, or EInvalidOp when the
// dividend is zero (or NaN) too.
long double Divide(long double dividend, long double divisor);

// A value rounded to double to be held in a variable: an infinity raises
// EOverflow and a NaN EInvalidOp.
double Held(long double value);
