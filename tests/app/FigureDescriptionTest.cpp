#include "app/FigureDescription.h"

#include <gtest/gtest.h>

namespace {

// In the worksheet's terms, each number rounded to six digits as the
// reading table rounds it, without trailing zeros: 77/48, 2051/576 and
// 1127/576 for one strip, 637/192 and 35/144 for seven.
TEST(FigureDescription, SaysTheCountTheWidthTheSumAndTheDifference)
{
    EXPECT_EQ(FigureDescription(0), "短冊 0 本：面積の和 Σ f(xₖ)Δx ＝ 0、F(b) − F(a) ＝ 3.56076、差 ＝ 3.56076");
    EXPECT_EQ(FigureDescription(1), "短冊 1 本（Δx ＝ 3.5）：面積の和 Σ f(xₖ)Δx ＝ 1.60417、F(b) − F(a) ＝ 3.56076、差 ＝ 1.9566");
    EXPECT_EQ(FigureDescription(7), "短冊 7 本（Δx ＝ 0.5）：面積の和 Σ f(xₖ)Δx ＝ 3.31771、F(b) − F(a) ＝ 3.56076、差 ＝ 0.243056");
}

} // namespace
