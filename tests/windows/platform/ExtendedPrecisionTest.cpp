#include "vcl/platform/win32/ExtendedPrecision.h"
#include "vcl/platform/Platform.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// 1 + 2^-63 is a long double of its own only with a 64-bit significand.
bool SixtyFourBitSignificand()
{
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    return one + tiny != one;
}

TEST(ExtendedPrecision, TheRunTimeStartsWithSixtyFourBitPrecisionAndTheStartSetsItBack)
{
    EXPECT_EQ(FpuControlWord(), 0x037F);
    EXPECT_TRUE(SixtyFourBitSignificand());

    // 53-bit precision, as some DLLs leave it.
    SetFpuControlWord(0x027F);
    EXPECT_FALSE(SixtyFourBitSignificand());
    int argc = 0;
    Platform().Start(argc, nullptr);
    EXPECT_EQ(FpuControlWord(), 0x037F);
    EXPECT_TRUE(SixtyFourBitSignificand());
}

} // namespace
