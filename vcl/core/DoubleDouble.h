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

// a + b and a * b exactly (Knuth's and Dekker's error-free forms); the
// product's operands and result must lie well inside the normal range.
TDoubleDouble ExactSum(double a, double b);
TDoubleDouble ExactProduct(double a, double b);

// Each within 2^-100 of its operands' magnitudes (|a| + |b|, |a * b|,
// |a / b|) of the exact result.
TDoubleDouble operator+(TDoubleDouble a, TDoubleDouble b);
TDoubleDouble operator*(TDoubleDouble a, double b);
TDoubleDouble operator/(TDoubleDouble a, double b);

inline TDoubleDouble operator-(TDoubleDouble a)
{
    return {-a.Hi, -a.Lo};
}

// Whether every real within error of value has the same nearest double,
// which is then held; false for values near the ends of the normal range
// and for anything not finite.
bool CertainlyNearest(TDoubleDouble value, double error, double& held);
