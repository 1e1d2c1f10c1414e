/*
 * Tests a track bar's clamping to its range and when OnChange runs. It runs inside SetPosition,
 * only when the clamped position differs from the old one. Any exception from it passes straight
 * to the caller.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/TrackBar.h"
#include "vcl/core/Exceptions.h"

namespace {

class TrackBar : public ApplicationFixture {
protected:
    TrackBar()
    {
        bar.SetMin(1);
        bar.SetMax(63);
        // The position is set before OnChange is attached, so seen starts empty in every test.
        bar.SetPosition(20);
        bar.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &bar);
            seen.push_back(bar.Position());
        };
    }

    TTrackBar bar{nullptr};
    std::vector<std::int32_t> seen;
};

TEST_F(TrackBar, ClampsThePositionToItsRange)
{
    // 0 is below Min 1, so it clamps to 1 just as -5 does.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{32, 32}, {100, 63}, {63, 63}, {-5, 1}, {0, 1}};
    for (auto [set, expected] : cases) {
        SCOPED_TRACE(set);
        bar.SetPosition(set);
        EXPECT_EQ(bar.Position(), expected);
    }
}

TEST_F(TrackBar, OnChangeRunsInsideSetPositionOnlyOnAChange)
{
    bar.SetPosition(32);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{32}));
    bar.SetPosition(32);
    bar.SetPosition(63);
    // 500 clamps to 63, the position already held, so OnChange does not run.
    bar.SetPosition(500);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{32, 63}));
}

TEST_F(TrackBar, NarrowingTheRangeMovesThePosition)
{
    bar.SetMax(10);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10}));
}

TEST_F(TrackBar, ErrorInOnChangeReachesTheCallerOfSetPosition)
{
    bar.OnChange = [](TObject*) { throw EIntOverflow(); };
    EXPECT_THROW(bar.SetPosition(32), EIntOverflow);
    // The new position is kept even though the handler threw.
    EXPECT_EQ(bar.Position(), 32);
    EXPECT_TRUE(reports.empty());
}

} // namespace
