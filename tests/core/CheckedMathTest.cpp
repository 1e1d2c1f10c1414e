/*
 * Tests the checked arithmetic helpers: 32- and 64-bit integer operations that raise EIntOverflow,
 * Round and Trunc with their range and invalid-operation errors, division and non-finite sums and
 * products, and the Held and Stored conversions to double. It also checks the fixed message each
 * exception carries. Most cases come from tables run as parameterised tests. HeldSum and StoredSum
 * are checked against the stepwise extended forms over many random pairs and a set of special
 * ones.
 */
#include "tests/core/DoubleOutcome.h"
#include "vcl/core/CheckedMath.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr TExtended inf = std::numeric_limits<double>::infinity();
const TExtended notANumber = std::nan("");

TEST(CheckedMath, IntegerOperationsRaiseOverflowOutsideThirtyTwoBits)
{
    EXPECT_EQ(CheckedAdd(int32Max - 1, 1), int32Max);
    EXPECT_THROW(CheckedAdd(int32Max, 1), EIntOverflow);
    EXPECT_THROW(CheckedAdd(int32Min, -1), EIntOverflow);
    EXPECT_EQ(CheckedSub(int32Min + 1, 1), int32Min);
    EXPECT_THROW(CheckedSub(int32Min, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(0, int32Min), EIntOverflow);
    // 46340 squared is 2147395600, within int32; 46341 squared is 2147488281, past 2147483647.
    // int32Min times -1 would be 2147483648, one past the top.
    EXPECT_EQ(CheckedMul(46340, 46340), 2147395600);
    EXPECT_THROW(CheckedMul(46341, 46341), EIntOverflow);
    EXPECT_THROW(CheckedMul(int32Min, -1), EIntOverflow);
}

TEST(CheckedMath, SixtyFourBitOperationsRaiseOverflowOutsideSixtyFourBits)
{
    constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t one = 1;
    EXPECT_EQ(CheckedAdd(std::int64_t{int32Max}, one), std::int64_t{int32Max} + 1);
    EXPECT_THROW(CheckedAdd(int64Max, one), EIntOverflow);
    EXPECT_EQ(CheckedSub(int64Min + 1, one), int64Min);
    EXPECT_THROW(CheckedSub(std::int64_t{0}, int64Min), EIntOverflow);
    const std::int64_t root = 3037000499; // the largest whose square fits
    EXPECT_EQ(CheckedMul(root, root), std::int64_t{9223372030926249001});
    EXPECT_THROW(CheckedMul(root + 1, root + 1), EIntOverflow);
}

struct RoundingCase {
    TExtended value;
    std::int32_t rounded;
    std::int32_t truncated;
};

class RealToInteger : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RealToInteger, RoundsTiesToEvenAndTruncatesTowardZero)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(Round(c.value), c.rounded);
    EXPECT_EQ(Trunc(c.value), c.truncated);
}

// Ties go to the even neighbour: 0.5 to 0, and 1.5 and 2.5 to 2. Trunc drops the fraction toward
// zero, so -7.9 gives -7 where Round gives -8. The last two cases lie within 0.5 of the int32
// limits and still fit.
INSTANTIATE_TEST_SUITE_P(Table, RealToInteger,
    ::testing::Values(RoundingCase{0.5, 0, 0}, RoundingCase{1.5, 2, 1}, RoundingCase{2.5, 2, 2},
        RoundingCase{-0.5, 0, 0}, RoundingCase{-1.5, -2, -1}, RoundingCase{-2.5, -2, -2},
        RoundingCase{2.4999999_ext, 2, 2}, RoundingCase{-7.9_ext, -8, -7},
        RoundingCase{2147483647.4_ext, int32Max, int32Max}, RoundingCase{-2147483648.4_ext, int32Min, int32Min}));

TEST(CheckedMath, RealToIntegerOutsideThirtyTwoBitsIsARangeError)
{
    // 2147483647.5 is a tie that rounds to the even 2147483648, one past int32Max, so it is out of
    // range.
    EXPECT_THROW(Round(2147483647.5), ERangeError);
    EXPECT_THROW(Round(-2147483648.6_ext), ERangeError);
    EXPECT_THROW(Trunc(2147483648.0), ERangeError);
    EXPECT_THROW(Trunc(-4e9), ERangeError);
}

TEST(CheckedMath, RealToIntegerBeyondSixtyFourBitsOrNotFiniteIsInvalid)
{
    // 1e19 lies beyond int64, and infinity and NaN have no integer, so these raise EInvalidOp
    // rather than ERangeError.
    EXPECT_THROW(Round(1e19), EInvalidOp);
    EXPECT_THROW(Trunc(-1e19), EInvalidOp);
    EXPECT_THROW(Round(inf), EInvalidOp);
    EXPECT_THROW(Trunc(notANumber), EInvalidOp);
    // Within 64 bits but outside 32 is still only a range error.
    EXPECT_THROW(Round(9e18), ERangeError);
    EXPECT_THROW(Round(TExtended(INT64_MAX)), ERangeError);
    // 2^63 - 0.5 rounds to the even 2^63, which 64 bits cannot hold.
    EXPECT_THROW(Round(TExtended(INT64_MAX) + 0.5), EInvalidOp);
}

TEST(CheckedMath, DivisionByZeroAndZeroByZero)
{
    EXPECT_EQ(Divide(1.0, 4.0), 0.25);
    EXPECT_THROW(Divide(1.0, 0.0), EZeroDivide);
    EXPECT_THROW(Divide(-3.0, -0.0), EZeroDivide);
    // Zero by zero has no quotient, so it is an invalid operation rather than a division by zero;
    // the sign of a zero divisor does not change the outcome.
    EXPECT_THROW(Divide(0.0, 0.0), EInvalidOp);
    // Any other dividend by zero is a division by zero, even one that is no finite number.
    EXPECT_THROW(Divide(inf, 0.0), EZeroDivide);
    EXPECT_THROW(Divide(notANumber, 0.0), EZeroDivide);
    // inf by -inf is likewise invalid, while a finite value by inf gives 0 without error.
    EXPECT_THROW(Divide(inf, -inf), EInvalidOp);
    EXPECT_EQ(Divide(1.0, inf), 0.0);
}

enum class Operation { Product, Sum, Difference };

struct NonFiniteOperationCase {
    Operation operation;
    TExtended a, b;
    // NaN for an operation without a result, which raises EInvalidOp.
    TExtended result;
};

class NonFiniteOperation : public ::testing::TestWithParam<NonFiniteOperationCase> {};

TEST_P(NonFiniteOperation, RaisesOnlyWhereThereIsNoResult)
{
    const NonFiniteOperationCase& c = GetParam();
    const auto run = [&] {
        switch (c.operation) {
        case Operation::Product: return Product(c.a, c.b);
        case Operation::Sum: return Sum(c.a, c.b);
        case Operation::Difference: return Difference(c.a, c.b);
        }
        return TExtended(0);
    };
    // A NaN operand gives a NaN result without raising, so noResult means EInvalidOp only when
    // both operands are numbers; Product(noResult, 0.0) must return NaN.
    const bool operandIsNaN = IsNan(c.a) || IsNan(c.b);
    if (IsNan(c.result) && !operandIsNaN)
        EXPECT_THROW(run(), EInvalidOp);
    else if (operandIsNaN)
        EXPECT_TRUE(IsNan(run()));
    else
        EXPECT_EQ(run(), c.result);
}

constexpr TExtended noResult = std::numeric_limits<double>::quiet_NaN();

// 0 times inf, inf plus -inf and inf minus inf have no result; inf times -2 and 1 minus inf give
// signed infinities.
INSTANTIATE_TEST_SUITE_P(Table, NonFiniteOperation,
    ::testing::Values(NonFiniteOperationCase{Operation::Product, 0.0, inf, noResult},
        NonFiniteOperationCase{Operation::Product, -inf, -0.0, noResult}, NonFiniteOperationCase{Operation::Product, inf, -2.0, -inf},
        NonFiniteOperationCase{Operation::Product, noResult, 0.0, noResult}, NonFiniteOperationCase{Operation::Sum, inf, -inf, noResult},
        NonFiniteOperationCase{Operation::Sum, inf, inf, inf}, NonFiniteOperationCase{Operation::Sum, noResult, inf, noResult},
        NonFiniteOperationCase{Operation::Difference, inf, inf, noResult}, NonFiniteOperationCase{Operation::Difference, 1.0, inf, -inf},
        NonFiniteOperationCase{Operation::Difference, 3.0, 1.0, 2.0}));

TEST(CheckedMath, StoredValueOverflowsOnlyFromAFiniteValue)
{
    EXPECT_EQ(Stored(0.1_ext), 0.1);
    // 1e308 times 10 is finite as TExtended but beyond double, so storing it overflows; a value
    // already infinite or NaN passes through, and 1e-320 survives as a subnormal double.
    EXPECT_THROW(Stored(TExtended(1e308) * 10), EOverflow);
    EXPECT_EQ(Stored(-inf), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Stored(notANumber)));
    EXPECT_EQ(Stored(TExtended(1e-160) * 1e-160), 1e-320);
}

TEST(CheckedMath, HeldValueOverflowsBeyondDouble)
{
    EXPECT_EQ(Held(0.1_ext), 0.1);
    EXPECT_THROW(Held(TExtended(1e308) * 10), EOverflow);
    // Unlike Stored, Held rejects NaN with EInvalidOp.
    EXPECT_THROW(Held(notANumber), EInvalidOp);
    EXPECT_EQ(Held(TExtended(1e-160) * 1e-160), 1e-320); // underflow passes silently
}

// Sums of close and distant magnitudes, with the ties of double rounding
// among them, and the values beyond the ordinary: the quick sums give what
// the extended step gives.
TEST(CheckedMath, HeldAndStoredSumsAreTheExtendedSteps)
{
    const auto held = [](double a, double b) { return Held(static_cast<TExtended>(a) + b); };
    const auto stored = [](double a, double b) { return Stored(Sum(a, b)); };
    // A fixed seed makes the same pairs on every run, so a failure can be repeated.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(1, 2);
    std::vector<std::pair<double, double>> pairs;
    for (int i = 0; i < 100000; ++i) {
        // a lies between 2^-20 and 2^20, while b reaches down to 2^-70, so some b fall wholly
        // below a's last place.
        const double a = std::ldexp(unit(random), static_cast<int>(random() % 40) - 20);
        double b = std::ldexp(unit(random), static_cast<int>(random() % 90) - 70);
        // For every fourth pair, b becomes half a unit of a's last place, 2^(ilogb(a)-52), plus up
        // to 63 times 2^-60 of that unit.
        if (i % 4 == 0)
            // Half a unit of a's last place and a little: the x87 rounds to
            // the tie first, then to even.
            b = std::ldexp(0.5 + std::ldexp(static_cast<double>(random() % 64), -60), std::ilogb(a) - 52);
        pairs.push_back({a, random() % 2 ? b : -b});
    }
    constexpr double big = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // Two maxima that overflow, inf minus inf, infinity and NaN passing through, an exact zero,
    // negative zeros, the smallest subnormal doubled, and a large but finite sum.
    for (const auto& special : {std::pair{big, big}, {inf, -inf}, {inf, 1.0}, {std::nan(""), 1.0},
             {1.0, -1.0}, {-0.0, -0.0}, {0x1p-1074, 0x1p-1074}, {0x1p950, 0x1p950}}) {
        pairs.push_back(special);
    }
    for (const auto& pair : pairs) {
        const double a = pair.first;
        const double b = pair.second;
        // ASSERT stops at the first disagreement and prints the operands in hex float, so the
        // exact failing pair is shown.
        ASSERT_EQ(DoubleOutcome([&] { return HeldSum(a, b); }), DoubleOutcome([&] { return held(a, b); }))
            << std::hexfloat << a << " + " << b;
        ASSERT_EQ(DoubleOutcome([&] { return StoredSum(a, b); }), DoubleOutcome([&] { return stored(a, b); }))
            << std::hexfloat << a << " + " << b;
    }
}

TEST(Exceptions, CarryTheSystemTexts)
{
    // Each exception type carries its own fixed message text, compared verbatim.
    EXPECT_EQ(EIntOverflow().Message(), "整数のオーバーフロー");
    EXPECT_EQ(ERangeError().Message(), "範囲チェックエラー");
    EXPECT_EQ(EInvalidOp().Message(), "不正な浮動小数点数演算命令");
    EXPECT_EQ(EZeroDivide().Message(), "0 による浮動小数点数除算");
    EXPECT_EQ(EOverflow().Message(), "浮動小数点数のオーバーフロー");
}

} // namespace
