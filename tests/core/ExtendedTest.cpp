/*
 * Checks what the generated x87 table cannot cover against the compiler's own long double: decimal
 * strings parsed by ExtendedDecimal against the same literal compiled, the _ext suffix, conversion
 * of 64-bit integers, and repeated in-place addition. Tests that compare with long double bits
 * skip themselves unless long double has the x87's 64-bit significand and exponent range.
 */
#include "tests/core/ExtendedBits.h"
#include "vcl/core/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>

// What the table of the x87's results leaves out: decimal constants,
// integers, and the conversions the software model refuses.

namespace {

constexpr bool x87LongDouble = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

// Through double a long double would lose its last eleven bits.
static_assert(!std::is_convertible_v<long double, TSoftExtended>);
// Conversion to double must be written out, since it drops significand bits.
static_assert(!std::is_convertible_v<TSoftExtended, double>);

struct DecimalCase {
    const char* digits;
    long double compiled;
};

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, IsTheValueTheCompilerGivesTheLiteral)
{
    if (!x87LongDouble)
        GTEST_SKIP() << "long double is not the x87's format here";
    // Both the software model and the long double path of ExtendedDecimal must give the compiled
    // literal's exact bits.
    EXPECT_EQ(BitsOf(ExtendedDecimal<TSoftExtended>(GetParam().digits)), BitsOf(GetParam().compiled));
    EXPECT_EQ(BitsOf(ExtendedDecimal<long double>(GetParam().digits)), BitsOf(GetParam().compiled));
}

INSTANTIATE_TEST_SUITE_P(Literals, Decimal,
    ::testing::Values(DecimalCase{"0.3", 0.3L}, DecimalCase{"0.1", 0.1L}, DecimalCase{"7.9", 7.9L}, DecimalCase{"2.4999999", 2.4999999L},
        DecimalCase{"2147483647.4", 2147483647.4L}, DecimalCase{"18446744073709551615", 18446744073709551615.0L},
        DecimalCase{"1234567890.123456789", 1234567890.123456789L}, DecimalCase{"0.000000000000000000000000007", 7e-27L}));

TEST(Extended, TheLiteralSuffixGivesTheBuildsType)
{
    constexpr TExtended share = 0.3_ext;
    EXPECT_EQ(BitsOf(share), BitsOf(ExtendedDecimal<TExtended>("0.3")));
    // Multiplying by 64 only shifts the exponent, so 64 times the rounded 0.3 equals the rounded
    // 19.2: the same value scaled by a power of two.
    EXPECT_EQ(64 * share, ExtendedDecimal<TExtended>("19.2"));
}

TEST(SoftExtended, IntegersOfUpTo64BitsAreExact)
{
    if (!x87LongDouble)
        GTEST_SKIP() << "long double is not the x87's format here";
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-7}, std::int64_t{-24}, std::int64_t{INT32_MIN},
             std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(BitsOf(TSoftExtended(n)), BitsOf(static_cast<long double>(n)));
    }
    // The largest unsigned value needs all 64 significand bits, so it too must convert without
    // rounding.
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(BitsOf(TSoftExtended(largest)), BitsOf(static_cast<long double>(largest)));
}

// The sums of a strip table accumulate in place, each rounded as the x87 rounds it.
TEST(SoftExtended, AddingInPlaceRoundsEachSum)
{
    if (!x87LongDouble)
        GTEST_SKIP() << "long double is not the x87's format here";
    TSoftExtended sum = 0;
    long double native = 0;
    for (int i = 0; i < 10; ++i) {
        sum += 0.1;
        native += 0.1;
    }
    EXPECT_EQ(BitsOf(sum), BitsOf(native));
}

} // namespace
