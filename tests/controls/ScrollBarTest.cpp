#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/ScrollBar.h"

#include <QScrollBar>

namespace {

class ScrollBar : public ApplicationFixture {
protected:
    ScrollBar()
    {
        bar.SetMin(-128);
        bar.SetMax(127);
        bar.SetLargeChange(5);
        bar.OnScroll = [this](TObject*, TScrollCode code, std::int32_t& position) {
            codes.push_back(code);
            positions.push_back(position);
            position += adjustment;
        };
    }

    QScrollBar* Widget() { return static_cast<QScrollBar*>(bar.Widget()); }

    TScrollBar bar{nullptr};
    std::vector<TScrollCode> codes;
    std::vector<std::int32_t> positions;
    std::int32_t adjustment = 0;
};

TEST_F(ScrollBar, ClampsThePositionWithoutOnScroll)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{3, 3}, {-3, -3}, {127, 127}, {128, 127}, {-129, -128}, {100000, 127}};
    for (auto [set, expected] : cases) {
        SCOPED_TRACE(set);
        bar.SetPosition(set);
        EXPECT_EQ(bar.Position(), expected);
        EXPECT_EQ(Widget()->value(), expected);
    }
    EXPECT_TRUE(codes.empty());
}

TEST_F(ScrollBar, UserActionRunsOnScrollWithThePositionItLeadsTo)
{
    bar.SetPosition(10);
    Widget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scPageDown}));
    EXPECT_EQ(positions, (std::vector<std::int32_t>{15}));
    EXPECT_EQ(bar.Position(), 15);
}

TEST_F(ScrollBar, HandlerDecidesThePosition)
{
    adjustment = 100;
    Widget()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineUp}));
    EXPECT_EQ(bar.Position(), 99);
    EXPECT_EQ(Widget()->value(), 99);
}

} // namespace
