#pragma once
#include <cstdint>

// An exact rational number on 64-bit integers, always in lowest terms with
// the denominator positive, so that equal numbers have equal fields. An
// integer is its own numerator over 1. A result that 64 bits cannot hold
// raises EIntOverflow, as the system's integer arithmetic does; so does a
// sum whose cross products leave 64 bits on the way.
class TFraction {
public:
    TFraction() = default;
    // Implicit, so that an integer reads as itself in a formula: 1 + k * w.
    TFraction(std::int64_t integer) : numerator_(integer) {}
    // A zero denominator is the caller's mistake: std::domain_error.
    TFraction(std::int64_t numerator, std::int64_t denominator);

    std::int64_t Numerator() const { return numerator_; }
    std::int64_t Denominator() const { return denominator_; }
    bool IsInteger() const { return denominator_ == 1; }

    // The nearest double, ties to even: the double a correctly rounded
    // calculation would give.
    double ToDouble() const;

    TFraction operator-() const;
    friend TFraction operator+(const TFraction& a, const TFraction& b);
    friend TFraction operator-(const TFraction& a, const TFraction& b);
    friend TFraction operator*(const TFraction& a, const TFraction& b);
    friend TFraction operator/(const TFraction& a, const TFraction& b);
    TFraction& operator+=(const TFraction& b) { return *this = *this + b; }
    friend bool operator==(const TFraction& a, const TFraction& b) = default;

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};
