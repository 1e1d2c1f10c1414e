#include "tests/app/FormMainFixture.h"

#include <limits>

namespace {

class OriginFold : public FormMainFixture {};

// With a window too low for any drawing area the image centre is row 0,
// and a pan of 2^25 units down (the view centre set directly) leaves the
// origin's row at the very end of 32 bits before the redraw folds it back.
// The fold used to negate that stray, which has no negation; the sanitizer
// build stopped there.
TEST_F(OriginFold, FoldsAStrayOfTheWholeRangeBack)
{
    form->SetWindowState(wsNormal);
    ProcessEvents();
    form->SetBounds(0, 0, 400, 60);
    ProcessEvents();
    TMyImage& image = *form->Image;
    ASSERT_EQ(image.Height(), 0);
    ASSERT_EQ(form->ImageCenterY, 0);

    image.Origin.Y = -640;
    form->ViewCenterY = 2 - image.Matrix[1][2] - 33554432;
    reports.clear();
    Type(Qt::Key_Down);

    EXPECT_LT(std::abs(image.Origin.Y - form->ImageCenterY), 1 << 25);
    double x, y;
    image.ScreenToWorld(form->ImageCenterX, form->ImageCenterY, x, y);
    EXPECT_EQ(y, form->ViewCenterY - 3);
    // The figure lies 2^25 units above, beyond what 32-bit pixels hold.
    for (const Report& report : reports)
        EXPECT_EQ(report.text, "範囲チェックエラー.");
}

} // namespace
