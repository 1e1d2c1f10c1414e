#include "vcl/core/Fraction.h"

#include "vcl/core/CheckedMath.h"
#include "vcl/core/Exceptions.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    // One of the two is always a denominator, and the divisor, no larger,
    // fits.
    return static_cast<std::int64_t>(std::gcd(Magnitude(a), Magnitude(b)));
}

// A magnitude with its sign, where 64 signed bits hold it.
std::int64_t Signed(std::uint64_t magnitude, bool negative)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > largest + (negative ? 1 : 0))
        throw EIntOverflow();
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

} // namespace

TFraction::TFraction(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::domain_error("a fraction with the denominator 0");
    // On the magnitudes, so that -2^63 over an even number reduces too.
    const std::uint64_t top = Magnitude(numerator);
    const std::uint64_t bottom = Magnitude(denominator);
    const std::uint64_t common = std::gcd(top, bottom);
    numerator_ = Signed(top / common, (numerator < 0) != (denominator < 0));
    denominator_ = Signed(bottom / common, false);
}

TFraction TFraction::operator-() const
{
    TFraction negative = *this;
    negative.numerator_ = CheckedSub(std::int64_t{0}, numerator_);
    return negative;
}

// Knuth's sum: the denominators' common factor taken out first, so that
// the denominator overflows only where the reduced sum's would.
TFraction operator+(const TFraction& a, const TFraction& b)
{
    const std::int64_t common = Gcd(a.denominator_, b.denominator_);
    const std::int64_t aRest = a.denominator_ / common;
    const std::int64_t bRest = b.denominator_ / common;
    const std::int64_t top = CheckedAdd(CheckedMul(a.numerator_, bRest), CheckedMul(b.numerator_, aRest));
    if (top == 0)
        return {};
    const std::int64_t shared = Gcd(top, common);
    TFraction sum;
    sum.numerator_ = top / shared;
    sum.denominator_ = CheckedMul(aRest, b.denominator_ / shared);
    return sum;
}

TFraction operator-(const TFraction& a, const TFraction& b)
{
    return a + -b;
}

// The factors cancelled crosswise first: the product is then in lowest
// terms, and overflows only where the reduced product would.
TFraction operator*(const TFraction& a, const TFraction& b)
{
    if (a.numerator_ == 0 || b.numerator_ == 0)
        return {};
    const std::int64_t first = Gcd(a.numerator_, b.denominator_);
    const std::int64_t second = Gcd(b.numerator_, a.denominator_);
    TFraction product;
    product.numerator_ = CheckedMul(a.numerator_ / first, b.numerator_ / second);
    product.denominator_ = CheckedMul(a.denominator_ / second, b.denominator_ / first);
    return product;
}

TFraction operator/(const TFraction& a, const TFraction& b)
{
    return a * TFraction(b.denominator_, b.numerator_);
}

// Long division to at least 55 significant bits, the remainder left over
// folded into the lowest one: the conversion of that integer to double
// then rounds as the exact quotient does.
double TFraction::ToDouble() const
{
    if (numerator_ == 0)
        return 0;
    const std::uint64_t divisor = static_cast<std::uint64_t>(denominator_);
    std::uint64_t quotient = Magnitude(numerator_) / divisor;
    std::uint64_t remainder = Magnitude(numerator_) % divisor;
    int exponent = 0;
    while (std::bit_width(quotient) < 55) {
        // remainder < divisor < 2^63: doubling it stays within 64 bits.
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
        --exponent;
    }
    if (remainder != 0)
        quotient |= 1;
    const double magnitude = std::ldexp(static_cast<double>(quotient), exponent);
    return numerator_ < 0 ? -magnitude : magnitude;
}
