#include "tests/app/FormMainFixture.h"
#include "tests/support/QtWidgetOf.h"

#include <algorithm>

namespace {

// Views panned far from the figure, to where its pixels lie near the end
// of 32 bits and well beyond, in hops of at most 30 million units (the
// view centre moved directly, then one pan): every strip count draws
// there without a pixel showing on the bitmap, and any error is the range
// check of a pixel that 32 bits cannot hold. Back home, the figure is
// drawn where it was.
struct FarView {
    double x, y;
};

class FarViews : public FormMainFixture, public ::testing::WithParamInterface<FarView> {
protected:
    void PanTo(double x, double y)
    {
        constexpr double hop = 3e7;
        for (int guard = 0; guard < 100 && (form->ViewCenterX != x || form->ViewCenterY != y); ++guard) {
            const double hopX = std::clamp(x - form->ViewCenterX, -hop, hop);
            const double hopY = std::clamp(y - form->ViewCenterY, -hop, hop);
            // The pan adds its own step of 2 units to the right.
            form->ViewCenterX += hopX - 2;
            form->ViewCenterY += hopY;
            Type(Qt::Key_Right);
        }
        ASSERT_EQ(form->ViewCenterX, x);
        ASSERT_EQ(form->ViewCenterY, y);
    }

    bool AllWhite()
    {
        TCanvas& canvas = *form->Image->Canvas();
        for (std::int32_t y = 0; y < canvas.Height(); ++y)
            for (std::int32_t x = 0; x < canvas.Width(); ++x)
                if (canvas.Pixel(x, y) != clWhite)
                    return false;
        return true;
    }
};

void PrintTo(const FarView& view, std::ostream* out)
{
    *out << "(" << view.x << ", " << view.y << ")";
}

TEST_P(FarViews, DrawNothingOnTheBitmapAndTheFigureComesBack)
{
    const TPoint home = AxesOrigin();
    PanTo(GetParam().x, GetParam().y);
    for (int press = 0; press < 9; ++press) {
        QTest::mouseClick(WidgetOf(*form->ButtonBegin), Qt::LeftButton);
        EXPECT_TRUE(AllWhite()) << "strip count " << form->StripCount;
    }
    PanTo(0, 0);
    for (const Report& report : reports)
        EXPECT_EQ(report.text, "範囲チェックエラー.");

    reports.clear();
    QTest::mouseClick(WidgetOf(*form->ButtonBegin), Qt::LeftButton);
    EXPECT_EQ(AxesOrigin(), home);
    EXPECT_EQ(Pixel(home), clBlack);
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FarViews,
    ::testing::Values(FarView{1e3, 0}, FarView{-1e3, 0}, FarView{0, 1e3}, FarView{0, -1e3}, FarView{1e6, 1e6},
        FarView{-1e6, -1e6}, FarView{3.3e7, 0}, FarView{0, -3.3e7}, FarView{3.3e7, -3.3e7}, FarView{-3.4e7, 0},
        FarView{1e9, 0}, FarView{0, 1e9}, FarView{-1e9, -1e9}));

} // namespace
