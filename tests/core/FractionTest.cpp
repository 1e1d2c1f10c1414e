#include "vcl/core/Exceptions.h"
#include "vcl/core/Fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

void ExpectFields(const TFraction& value, std::int64_t numerator, std::int64_t denominator)
{
    EXPECT_EQ(value.Numerator(), numerator);
    EXPECT_EQ(value.Denominator(), denominator);
}

TEST(Fraction, IsAlwaysInLowestTermsWithTheSignInTheNumerator)
{
    // 6/-8 reduces by 2 and moves the sign up to give -3/4; a zero numerator reduces to 0/1.
    ExpectFields(TFraction(6, -8), -3, 4);
    ExpectFields(TFraction(-6, -8), 3, 4);
    ExpectFields(TFraction(0, -5), 0, 1);
    // The gcd of -2^63 and 2 is 2, giving -2^62 over 1.
    ExpectFields(TFraction(int64Min, 2), int64Min / 2, 1);
    ExpectFields(7, 7, 1);
    EXPECT_TRUE(TFraction(12, 4).IsInteger());
    EXPECT_FALSE(TFraction(7, 2).IsInteger());
    // Results reduce too, so that equal values compare equal.
    ExpectFields(TFraction(1, 6) + TFraction(1, 3), 1, 2);
    ExpectFields(TFraction(5, 6) - TFraction(5, 6), 0, 1);
    ExpectFields(TFraction(4, 9) * TFraction(3, 8), 1, 6);
    ExpectFields(TFraction(0) * TFraction(3, 8), 0, 1);
    ExpectFields(TFraction(-3, 4) / TFraction(-3, 8), 2, 1);
    ExpectFields(TFraction(3, 4) / TFraction(-9, 2), -1, 6);
    TFraction sum;
    for (int k = 1; k <= 4; ++k)
        sum += TFraction(1, k);
    // 1 + 1/2 + 1/3 + 1/4 is 25/12 in lowest terms.
    ExpectFields(sum, 25, 12);
}

TEST(Fraction, RaisesIntegerOverflowWhereSixtyFourBitsCannotHoldTheResult)
{
    EXPECT_THROW(TFraction(int64Max) + 1, EIntOverflow);
    EXPECT_THROW(TFraction(int64Min) - 1, EIntOverflow);
    // No int64_t holds 2^63, so negating the minimum or dividing it by -1 must raise.
    EXPECT_THROW(-TFraction(int64Min), EIntOverflow);
    EXPECT_THROW(TFraction(int64Min, -1), EIntOverflow);
    EXPECT_THROW(TFraction(1, int64Max) * TFraction(1, 2), EIntOverflow);
    // int64Max is odd, so the common denominator is 2 times int64Max, which does not fit.
    EXPECT_THROW(TFraction(1, int64Max) + TFraction(1, 2), EIntOverflow);
    EXPECT_THROW(TFraction(1) / TFraction(int64Min), EIntOverflow);
    // Factors cancel before they multiply: a product that fits never
    // overflows on the way.
    EXPECT_EQ(TFraction(int64Max, 2) * TFraction(2, int64Max), TFraction(1));
    // int64Max - 1 is even, so 2/(int64Max - 1) reduces to 1/((int64Max - 1)/2).
    EXPECT_EQ(TFraction(1, int64Max - 1) + TFraction(1, int64Max - 1), TFraction(1, (int64Max - 1) / 2));
    try {
        (void)(TFraction(int64Max) * 2);
        ADD_FAILURE() << "no overflow";
    } catch (const EIntOverflow& error) {
        // The message is compared character for character.
        EXPECT_EQ(error.Message(), "整数のオーバーフロー");
    }
}

TEST(Fraction, ZeroDenominatorIsTheCallersMistake)
{
    EXPECT_THROW(TFraction(1, 0), std::domain_error);
    EXPECT_THROW(TFraction(1) / TFraction(0), std::domain_error);
}

// Where numerator and denominator are doubles exactly, one IEEE division
// is the nearest double: the long division must give the same for every
// remainder and every tie.
TEST(Fraction, ToDoubleIsTheNearestDouble)
{
    // Every p and q here is exactly a double, so one IEEE division is correctly rounded and serves
    // as the reference; ASSERT stops at the first mismatch.
    for (std::int64_t q = 1; q <= 600; ++q)
        for (std::int64_t p = -700; p <= 700; p += 7) {
            const TFraction value(p, q);
            ASSERT_EQ(value.ToDouble(), static_cast<double>(p) / static_cast<double>(q)) << p << "/" << q;
        }
    const struct {
        TFraction value;
        double nearest;
    } beyondDouble[] = {
        {TFraction(2051, 576), 2051.0 / 576},
        {TFraction((std::int64_t{1} << 53) + 1), 0x1p53},         // a tie, to the even 2^53
        {TFraction((std::int64_t{1} << 53) + 3), 0x1p53 + 4},     // a tie, to the even 2^53 + 4
        {TFraction(-(std::int64_t{1} << 53) - 3), -0x1p53 - 4},
        {TFraction(int64Max), 0x1p63},
        {TFraction(int64Min), -0x1p63},
        {TFraction(1, (std::int64_t{1} << 62) + 1), 0x1p-62},
        {TFraction(int64Max, int64Max - 1), 1},
        // 2^53 + 1 + 1/3: just past the tie, so up.
        {TFraction(3 * (std::int64_t{1} << 53) + 4, 3), 0x1p53 + 2},
        {TFraction(-1, 3), -1.0 / 3},
    };
    for (const auto& c : beyondDouble)
        EXPECT_EQ(c.value.ToDouble(), c.nearest) << c.value.Numerator() << "/" << c.value.Denominator();
    // A default fraction is zero and converts to positive zero, not negative zero.
    EXPECT_EQ(TFraction().ToDouble(), 0);
    EXPECT_FALSE(std::signbit(TFraction().ToDouble()));
}

} // namespace
