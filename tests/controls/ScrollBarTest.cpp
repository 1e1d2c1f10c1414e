/*
 * Tests that a scroll bar clamps its position to its range, both from SetPosition and from
 * narrowing the range, without running OnScroll.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/ScrollBar.h"

namespace {

class ScrollBar : public ApplicationFixture {
protected:
    ScrollBar()
    {
        bar.SetMin(-128);
        bar.SetMax(127);
        bar.SetLargeChange(5);
        // Records each scroll code, so the tests can show that moving the position from code never
        // runs OnScroll.
        bar.OnScroll = [this](TObject*, TScrollCode code, std::int32_t&) { codes.push_back(code); };
    }

    TScrollBar bar{nullptr};
    std::vector<TScrollCode> codes;
};

TEST_F(ScrollBar, ClampsThePositionWithoutOnScroll)
{
    // Pairs of position set and position read: 128 and 100000 clamp to Max 127, and -129 clamps to
    // Min -128.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{3, 3}, {-3, -3}, {127, 127}, {128, 127}, {-129, -128}, {100000, 127}};
    for (auto [set, expected] : cases) {
        SCOPED_TRACE(set);
        bar.SetPosition(set);
        EXPECT_EQ(bar.Position(), expected);
    }
    EXPECT_TRUE(codes.empty());
}

TEST_F(ScrollBar, NarrowingTheRangeMovesThePosition)
{
    bar.SetPosition(100);
    bar.SetMax(50);
    EXPECT_EQ(bar.Position(), 50);
    bar.SetPosition(-100);
    bar.SetMin(-20);
    EXPECT_EQ(bar.Position(), -20);
    EXPECT_TRUE(codes.empty());
}

} // namespace
