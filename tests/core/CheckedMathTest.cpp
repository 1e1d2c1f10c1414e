#include "vcl/core/CheckedMath.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr long double inf = std::numeric_limits<long double>::infinity();

TEST(CheckedMath, IntegerOperationsRaiseOverflowOutsideThirtyTwoBits)
{
    EXPECT_EQ(CheckedAdd(int32Max - 1, 1), int32Max);
    EXPECT_THROW(CheckedAdd(int32Max, 1), EIntOverflow);
    EXPECT_THROW(CheckedAdd(int32Min, -1), EIntOverflow);
    EXPECT_EQ(CheckedSub(int32Min + 1, 1), int32Min);
    EXPECT_THROW(CheckedSub(int32Min, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(0, int32Min), EIntOverflow);
    EXPECT_EQ(CheckedMul(46340, 46340), 2147395600);
    EXPECT_THROW(CheckedMul(46341, 46341), EIntOverflow);
    EXPECT_THROW(CheckedMul(int32Min, -1), EIntOverflow);
}

struct RoundingCase {
    long double value;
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

INSTANTIATE_TEST_SUITE_P(Table, RealToInteger,
    ::testing::Values(RoundingCase{0.5L, 0, 0}, RoundingCase{1.5L, 2, 1}, RoundingCase{2.5L, 2, 2},
        RoundingCase{-0.5L, 0, 0}, RoundingCase{-1.5L, -2, -1}, RoundingCase{-2.5L, -2, -2},
        RoundingCase{2.4999999L, 2, 2}, RoundingCase{-7.9L, -8, -7},
        RoundingCase{2147483647.4L, int32Max, int32Max}, RoundingCase{-2147483648.4L, int32Min, int32Min}));

TEST(CheckedMath, RealToIntegerOutsideThirtyTwoBitsIsARangeError)
{
    EXPECT_THROW(Round(2147483647.5L), ERangeError);
    EXPECT_THROW(Round(-2147483648.6L), ERangeError);
    EXPECT_THROW(Trunc(2147483648.0L), ERangeError);
    EXPECT_THROW(Trunc(-4e9L), ERangeError);
}

TEST(CheckedMath, RealToIntegerBeyondSixtyFourBitsOrNotFiniteIsInvalid)
{
    EXPECT_THROW(Round(1e19L), EInvalidOp);
    EXPECT_THROW(Trunc(-1e19L), EInvalidOp);
    EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), EInvalidOp);
    EXPECT_THROW(Trunc(std::nanl("")), EInvalidOp);
    // Within 64 bits but outside 32 is still only a range error.
    EXPECT_THROW(Round(9e18L), ERangeError);
    EXPECT_THROW(Round(9223372036854775807.0L), ERangeError);
    // 2^63 - 0.5 rounds to the even 2^63, which 64 bits cannot hold.
    EXPECT_THROW(Round(9223372036854775807.5L), EInvalidOp);
}

TEST(CheckedMath, DivisionByZeroAndZeroByZero)
{
    EXPECT_EQ(Divide(1.0L, 4.0L), 0.25L);
    EXPECT_THROW(Divide(1.0L, 0.0L), EZeroDivide);
    EXPECT_THROW(Divide(-3.0L, -0.0L), EZeroDivide);
    EXPECT_THROW(Divide(0.0L, 0.0L), EInvalidOp);
    // Any other dividend by zero is a division by zero, even one that is no finite number.
    EXPECT_THROW(Divide(inf, 0.0L), EZeroDivide);
    EXPECT_THROW(Divide(std::nanl(""), 0.0L), EZeroDivide);
    EXPECT_THROW(Divide(inf, -inf), EInvalidOp);
    EXPECT_EQ(Divide(1.0L, inf), 0.0L);
}

enum class Operation { Product, Sum, Difference };

struct NonFiniteOperationCase {
    Operation operation;
    long double a, b;
    // NaN for an operation without a result, which raises EInvalidOp.
    long double result;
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
        return 0.0L;
    };
    const bool operandIsNaN = std::isnan(c.a) || std::isnan(c.b);
    if (std::isnan(c.result) && !operandIsNaN)
        EXPECT_THROW(run(), EInvalidOp);
    else if (operandIsNaN)
        EXPECT_TRUE(std::isnan(run()));
    else
        EXPECT_EQ(run(), c.result);
}

constexpr long double noResult = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, NonFiniteOperation,
    ::testing::Values(NonFiniteOperationCase{Operation::Product, 0.0L, inf, noResult},
        NonFiniteOperationCase{Operation::Product, -inf, -0.0L, noResult}, NonFiniteOperationCase{Operation::Product, inf, -2.0L, -inf},
        NonFiniteOperationCase{Operation::Product, noResult, 0.0L, noResult}, NonFiniteOperationCase{Operation::Sum, inf, -inf, noResult},
        NonFiniteOperationCase{Operation::Sum, inf, inf, inf}, NonFiniteOperationCase{Operation::Sum, noResult, inf, noResult},
        NonFiniteOperationCase{Operation::Difference, inf, inf, noResult}, NonFiniteOperationCase{Operation::Difference, 1.0L, inf, -inf},
        NonFiniteOperationCase{Operation::Difference, 3.0L, 1.0L, 2.0L}));

TEST(CheckedMath, StoredValueOverflowsOnlyFromAFiniteValue)
{
    EXPECT_EQ(Stored(0.1L), 0.1);
    EXPECT_THROW(Stored(1e308L * 10.0L), EOverflow);
    EXPECT_EQ(Stored(-inf), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Stored(std::nanl(""))));
    EXPECT_EQ(Stored(1e-320L), 1e-320);
}

TEST(CheckedMath, HeldValueOverflowsBeyondDouble)
{
    EXPECT_EQ(Held(0.1L), 0.1);
    EXPECT_THROW(Held(1e308L * 10.0L), EOverflow);
    EXPECT_THROW(Held(std::nanl("")), EInvalidOp);
    EXPECT_EQ(Held(1e-320L), 1e-320); // underflow passes silently
}

TEST(Exceptions, CarryTheSystemTexts)
{
    EXPECT_EQ(EIntOverflow().Message(), "整数のオーバーフロー");
    EXPECT_EQ(ERangeError().Message(), "範囲チェックエラー");
    EXPECT_EQ(EInvalidOp().Message(), "不正な浮動小数点数演算命令");
    EXPECT_EQ(EZeroDivide().Message(), "0 による浮動小数点数除算");
    EXPECT_EQ(EOverflow().Message(), "浮動小数点数のオーバーフロー");
}

} // namespace
