#pragma once

// A real as the unevaluated sum of two doubles, Hi + Lo with Lo at most half
// a unit in the last place of Hi: about 106 bits, from plain double
// arithmetic. With it a calculation in extended precision can be checked
// from outside: where its result lies within a known bound of a double-
// double value, and no double's rounding boundary lies within that bound,
// the double it holds is certain without carrying it out.
struct TDoubleDouble {
    double Hi = 0.0;
    double Lo = 0.0;
};

// The error-free forms need every operation rounded once to double: a
// fused multiply-add would break them, and the build turns contraction off
// everywhere. They are inline: the figure uses them hundreds of times a
// redraw.

// a + b exactly, where |a| >= |b| or a is zero.
inline TDoubleDouble OrderedExactSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// Veltkamp's split of a into two halves of 26 bits each.
inline TDoubleDouble Split(double a)
{
    const double spread = 134217729.0 * a; // 2^27 + 1
    const double high = spread - (spread - a);
    return {high, a - high};
}

// a + b and a * b exactly (Knuth's and Dekker's error-free forms); the
// product's operands and result must lie well inside the normal range.
inline TDoubleDouble ExactSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

inline TDoubleDouble ExactProduct(double a, double b)
{
    const double product = a * b;
    const TDoubleDouble x = Split(a);
    const TDoubleDouble y = Split(b);
    return {product, ((x.Hi * y.Hi - product) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo};
}

// Each within 2^-100 of its operands' magnitudes (|a| + |b|, |a * b|,
// |a / b|) of the exact result.
inline TDoubleDouble operator+(TDoubleDouble a, TDoubleDouble b)
{
    const TDoubleDouble high = ExactSum(a.Hi, b.Hi);
    const TDoubleDouble low = ExactSum(a.Lo, b.Lo);
    const TDoubleDouble first = OrderedExactSum(high.Hi, high.Lo + low.Hi);
    return OrderedExactSum(first.Hi, first.Lo + low.Lo);
}

inline TDoubleDouble operator*(TDoubleDouble a, double b)
{
    const TDoubleDouble product = ExactProduct(a.Hi, b);
    return OrderedExactSum(product.Hi, product.Lo + a.Lo * b);
}

inline TDoubleDouble operator/(TDoubleDouble a, double b)
{
    const double quotient = a.Hi / b;
    // What the first quotient leaves, nearly exactly.
    const TDoubleDouble back = ExactProduct(quotient, b);
    const double rest = ((a.Hi - back.Hi) - back.Lo) + a.Lo;
    return OrderedExactSum(quotient, rest / b);
}

inline TDoubleDouble operator-(TDoubleDouble a)
{
    return {-a.Hi, -a.Lo};
}

// Whether every real within error of value has the same nearest double,
// which is then held; false for values near the ends of the normal range
// and for anything not finite.
bool CertainlyNearest(TDoubleDouble value, double error, double& held);
