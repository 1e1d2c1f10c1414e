/*
 * Tests the double-double helpers. ExactSum and ExactProduct must return the rounded double as Hi
 * and the exact rounding error as Lo, checked in TExtended on operands that extended precision is
 * meant to hold exactly. Division and multiplication must keep roughly 106 bits. CertainlyNearest
 * must report Hi as the nearest double only when the given error bound cannot cross a rounding
 * boundary, and must write its out-parameter only then.
 */
#include "vcl/core/DoubleDouble.h"
#include "vcl/core/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Values whose exact sums and products fit in 64 bits, so that extended
// precision holds them exactly: significands of 32 bits, exponents close.
double Short(std::mt19937_64& random, int exponent)
{
    // The top 32 random bits with bit 31 forced on give an integer from 2^31 to 2^32 - 1, which a
    // double holds exactly.
    const auto significand = static_cast<double>((random() >> 32) | 0x80000000u);
    // Scaling by 2^(exponent - 31) puts the magnitude in [2^exponent, 2^(exponent + 1)); for
    // example, significand 2^31 with exponent 0 gives 1.
    const double value = std::ldexp(significand, exponent - 31);
    return random() % 2 ? value : -value;
}

TEST(DoubleDouble, SumsAndProductsAreExact)
{
    // A fixed seed makes any failing pair repeat on every run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double a = Short(random, static_cast<int>(random() % 40) - 20);
        const double b = Short(random, static_cast<int>(random() % 40) - 20);
        const TDoubleDouble sum = ExactSum(a, b);
        ASSERT_EQ(sum.Hi, a + b);
        ASSERT_TRUE(TExtended(sum.Hi) + sum.Lo == TExtended(a) + b) << a << " + " << b;
        const TDoubleDouble product = ExactProduct(a, b);
        ASSERT_EQ(product.Hi, a * b);
        ASSERT_TRUE(TExtended(product.Hi) + product.Lo == TExtended(a) * b) << a << " * " << b;
    }
}

TEST(DoubleDouble, OperationsKeepAbout106Bits)
{
    // One third to 106 bits, times 3 and divided by 3 again, and added to
    // its own negation less a little.
    const TDoubleDouble third = TDoubleDouble{1, 0} / 3;
    EXPECT_EQ(third.Hi, 1.0 / 3);
    EXPECT_NE(third.Lo, 0);
    const TDoubleDouble one = third * 3;
    EXPECT_EQ(one.Hi, 1);
    EXPECT_LT(std::abs(one.Lo), 0x1p-100);
    const TDoubleDouble rest = third + -(third + TDoubleDouble{0x1p-80, 0});
    EXPECT_LT(std::abs(rest.Hi + 0x1p-80), 0x1p-100);
}

TEST(DoubleDouble, NearestIsCertainOnlyAwayFromTheRoundingBoundaries)
{
    const double one = 1.5;
    const double spacing = 0x1p-52;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        TDoubleDouble value;
        double error;
        bool certain;
    } cases[] = {
        {"a double itself", {one, 0}, 0x1p-70, true},
        {"well inside", {one, spacing / 4}, spacing / 8, true},
        {"the error reaches half way", {one, spacing / 4}, spacing / 4, false},
        {"below, the error reaches half way", {one, -spacing / 4}, spacing / 4, false},
        {"half way", {one, spacing / 2}, 0, false},
        {"a power of two", {2, 0}, 0x1p-70, false},
        {"not finite", {inf, 0}, 0, false},
        {"NaN", {std::nan(""), 0}, 0, false},
        {"too small", {0x1p-1000, 0}, 0, false},
    };
    for (const auto& c : cases) {
        // The sentinel 7 shows that held is left untouched whenever the answer is not certain.
        double held = 7;
        EXPECT_EQ(CertainlyNearest(c.value, c.error, held), c.certain) << c.name;
        EXPECT_EQ(held, c.certain ? c.value.Hi : 7) << c.name;
    }
}

} // namespace
