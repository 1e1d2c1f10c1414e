/*
 * Drives the real main window through keys, synthetic mouse events and direct handler calls, then
 * checks where the axes' origin lands, whether the strip count moved on, and what reached the
 * message recorder reports. A pan moves the picture by step times scale and also redraws, which
 * advances the strip cycle. A Ctrl-press starts a drag that follows the pointer until the release.
 * Other tests cover Enter and Tab reaching the right button, a resize keeping the view's centre,
 * origins near the int32 limit, and an error in a handler that is reported without stopping the
 * program.
 */
#include "tests/app/FormMainFixture.h"
#include "vcl/core/Exceptions.h"
#include "tests/support/QtWidgetOf.h"

#include <limits>

namespace {

class Navigation : public FormMainFixture {};

// dx and dy are the expected shift of the axes' origin in pixels. It runs opposite to the arrow,
// so Left gives +128.
struct PanCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::int32_t dx, dy;
};

class ArrowPan : public Navigation, public ::testing::WithParamInterface<PanCase> {};

// 128 pixels is the step times the start-up scale of 64, and Shift makes it ten times as far.
TEST_P(ArrowPan, MovesThePictureTheOtherWayByStepTimesScale)
{
    const TPoint before = AxesOrigin();
    const std::int32_t strips = form->StripCount;
    Type(GetParam().key, GetParam().modifiers);
    const TPoint after = AxesOrigin();
    EXPECT_EQ(after.X - before.X, GetParam().dx);
    EXPECT_EQ(after.Y - before.Y, GetParam().dy);
    EXPECT_NE(form->StripCount, strips); // every pan redraws, a step of the cycle
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowPan,
    ::testing::Values(PanCase{Qt::Key_Left, Qt::NoModifier, 128, 0}, PanCase{Qt::Key_Right, Qt::NoModifier, -128, 0},
        PanCase{Qt::Key_Up, Qt::NoModifier, 0, 128}, PanCase{Qt::Key_Down, Qt::NoModifier, 0, -128},
        PanCase{Qt::Key_Left, Qt::ShiftModifier, 1280, 0}, PanCase{Qt::Key_Down, Qt::ShiftModifier, 0, -1280},
        // Modifiers other than Shift are ignored.
        PanCase{Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, -128, 0}));

TEST_F(Navigation, UpTwiceThenDownLeavesThePictureOneStepLower)
{
    const TPoint start = AxesOrigin();
    Type(Qt::Key_Up);
    Type(Qt::Key_Up);
    // Screen y grows downward, so each Up moves the origin 128 pixels lower on screen.
    EXPECT_EQ(AxesOrigin().Y - start.Y, 256);
    Type(Qt::Key_Down);
    EXPECT_EQ(AxesOrigin().Y - start.Y, 128);
    EXPECT_EQ(AxesOrigin().X, start.X);
}

TEST_F(Navigation, PannedPictureIsDrawnWhereTheMappingSays)
{
    Type(Qt::Key_Left);
    const TPoint origin = AxesOrigin();
    // The start-up origin lies 384 pixels left of the image centre, and the Left pan adds 128.
    EXPECT_EQ(origin.X, form->ImageCenterX - 384 + 128);
    EXPECT_EQ(Pixel(origin), clBlack);
    EXPECT_EQ(Pixel({origin.X, origin.Y - 20}), clBlack); // the y axis
    EXPECT_EQ(Pixel({origin.X + 20, origin.Y}), clBlack); // the x axis
}

TEST_F(Navigation, CtrlDragMovesThePictureWithThePointer)
{
    const TPoint before = AxesOrigin();
    // Ctrl matters only at the press. The net move from (100,100) to (130,80) is (30,−20), and the
    // origin follows by exactly that, whatever the intermediate points.
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    const QPoint path[] = {{107, 96}, {113, 91}, {121, 87}, {130, 80}};
    for (const QPoint& p : path)
        Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier); // Ctrl may be let go
    Mouse(QEvent::MouseButtonRelease, {130, 80}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    const TPoint after = AxesOrigin();
    EXPECT_EQ(after.X - before.X, 30);
    EXPECT_EQ(after.Y - before.Y, -20);
    EXPECT_FALSE(form->Dragging);
    // Moves after the release pan nothing.
    Mouse(QEvent::MouseMove, {160, 60}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(AxesOrigin(), after);
}

TEST_F(Navigation, DragWithAnyButtonStartsOnlyWithCtrl)
{
    const TPoint before = AxesOrigin();
    const std::int32_t strips = form->StripCount;
    // Without Ctrl the press, move and release neither pan nor redraw.
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Mouse(QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    Mouse(QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(AxesOrigin(), before);
    EXPECT_EQ(form->StripCount, strips);

    // A right-button Ctrl-drag from (100,100) to (90,110) pans by (−10,+10).
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
    Mouse(QEvent::MouseMove, {90, 110}, Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, {90, 110}, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(AxesOrigin().X - before.X, -10);
    EXPECT_EQ(AxesOrigin().Y - before.Y, 10);
}

// With a zero scale a move along one axis divides 0 by 0 for it (invalid)
// and a non-zero amount by 0 for the other (division by zero): the x value
// comes first, and a failed step keeps the last mouse position.
TEST_F(Navigation, DragStepWithAZeroScaleRaisesTheErrorOfItsXValueFirst)
{
    struct Case {
        std::int32_t x, y;
        const char* error;
    };
    for (const Case& c : {Case{100, 105, "不正な浮動小数点数演算命令"}, Case{105, 100, "0 による浮動小数点数除算"}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Calling the handlers directly lets the scale be set to zero between the press and the
        // move.
        form->ImageMouseDown(form->Image, mbLeft, {ssCtrl}, 100, 100);
        form->Image->SetScale(0);
        std::string raised;
        try {
            form->ImageMouseMove(form->Image, {}, c.x, c.y);
        } catch (const Exception& error) {
            raised = error.Message();
        }
        EXPECT_EQ(raised, c.error);
        EXPECT_EQ(form->LastMouseX, 100);
        EXPECT_EQ(form->LastMouseY, 100);
        // Scale 64 is put back so that the release, and the next case's press, work at the
        // start-up scale.
        form->Image->SetScale(64);
        form->ImageMouseUp(form->Image, mbLeft, {}, c.x, c.y);
    }
}

TEST_F(Navigation, ResizeKeepsTheWorldPointAtTheCentre)
{
    // The pan first moves the view centre off zero, so that keeping it through the resize is a
    // real check.
    Type(Qt::Key_Left);
    const double centreX = form->ViewCenterX;
    const double centreY = form->ViewCenterY;
    form->SetWindowState(wsNormal);
    ProcessEvents();
    ASSERT_NE(form->ImageCenterX, 0);
    double x, y;
    form->Image->ScreenToWorld(form->ImageCenterX, form->ImageCenterY, x, y);
    // The tolerance of 1/128 unit is half a pixel at scale 64.
    EXPECT_NEAR(form->ViewCenterX, centreX, 1.0 / 128);
    EXPECT_NEAR(form->ViewCenterY, centreY, 1.0 / 128);
    // The redraw's shift puts the figure's (centre + (6, -3)) at the image centre.
    EXPECT_NEAR(x, centreX + 6, 1.0 / 128);
    EXPECT_NEAR(y, centreY - 3, 1.0 / 128);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Navigation, OtherKeysAreConsumedAndChangeNothing)
{
    // With the focus on the begin button, a Space that reached it would click it and change the
    // count.
    form->ButtonBegin->SetFocus();
    const TPoint before = AxesOrigin();
    const std::int32_t strips = form->StripCount;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Escape, Qt::Key_F1, Qt::Key_Home})
        Type(key);
    EXPECT_EQ(AxesOrigin(), before);
    EXPECT_EQ(form->StripCount, strips); // Space did not reach the focused button
    EXPECT_TRUE(reports.empty());
}

TEST_F(Navigation, EnterClicksTheBeginButtonWithoutMovingTheView)
{
    const TPoint before = AxesOrigin();
    Type(Qt::Key_Return);
    // From the start-up count of 1, one click steps the cycle to 3.
    EXPECT_EQ(form->StripCount, 3);
    EXPECT_EQ(form->ButtonBegin->Caption(), "次");
    EXPECT_EQ(AxesOrigin(), before);
}

// A press on 終了 that slides off it before the release clicks nothing but
// leaves 終了 with the focus; Enter must still step the figure.
TEST_F(Navigation, EnterAfterAPressOnTheCloseButtonThatSlidOffStillClicksTheBeginButton)
{
    QWidget* close = WidgetOf(*form->ButtonClose);
    // The press is at the button's centre; the release is 40 pixels left of it, outside, so no
    // click fires.
    QTest::mousePress(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    QTest::mouseMove(close, QPoint(-40, close->height() / 2));
    QTest::mouseRelease(close, Qt::LeftButton, Qt::NoModifier, QPoint(-40, close->height() / 2));
    ProcessEvents();
    ASSERT_TRUE(WidgetOf(*form)->isVisible()) << "the press alone closed the window";
    ASSERT_TRUE(form->ButtonClose->Focused()) << "the press did not give 終了 the focus, so the case is not tried";
    const std::int32_t strips = form->StripCount;
    Type(Qt::Key_Return);
    EXPECT_TRUE(WidgetOf(*form)->isVisible());
    // Each step maps n to 2n + 1: from 1, Return gives 3 and keypad Enter gives 7.
    EXPECT_EQ(form->StripCount, 2 * strips + 1);
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(WidgetOf(*form)->isVisible());
    EXPECT_EQ(form->StripCount, 4 * strips + 3);
}

TEST_F(Navigation, TabNeverReachesTheCloseButton)
{
    // Six Tabs forward and one back; 終了 is checked after each.
    for (int i = 0; i < 6; ++i) {
        Type(Qt::Key_Tab);
        EXPECT_FALSE(form->ButtonClose->Focused());
    }
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(form->ButtonClose->Focused());
}

TEST_F(Navigation, CloseButtonClosesTheWindow)
{
    form->ButtonClose->Click();
    ProcessEvents();
    EXPECT_FALSE(WidgetOf(*form)->isVisible());
}

// The old growth of the origin, 6 and 3 units' worth of pixels a redraw,
// used to overflow after a few million redraws; start just short of that.
TEST_F(Navigation, PansGoOnFarPastTheOldOverflowOfTheOrigin)
{
    TMyImage& image = *form->Image;
    const std::int32_t units = 33'553'000;
    // 33,553,000 units at scale 64 is 2,147,392,000 pixels, about 91,000 short of the largest
    // int32; y starts at half that.
    image.Origin.X = form->ImageCenterX + units * image.Scale;
    image.Matrix[0][2] = -units;
    image.Origin.Y = form->ImageCenterY + units / 2 * image.Scale;
    image.Matrix[1][2] = units / 2;
    form->ViewCenterX = 0;
    form->ViewCenterY = 0;
    Type(Qt::Key_Left); // a first redraw brings in the redraw's own shift
    PanToAndFroExactly(400);
    EXPECT_TRUE(reports.empty());
    // 2²⁵ is 33,554,432 pixels, so the origin has been brought back from near the int32 limit.
    EXPECT_LT(std::abs(image.Origin.X - form->ImageCenterX), 1 << 25);
}

TEST_F(Navigation, ErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    // The redraw fails on 1e300; exactly one report records it, with the message followed by a
    // period.
    form->ViewCenterX = 1e300; // no pixel can hold it
    Type(Qt::Key_Right);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].caption, "app_tests");
    EXPECT_EQ(reports[0].text, "不正な浮動小数点数演算命令.");
    form->ViewCenterX = 0;
    const TPoint before = AxesOrigin();
    // After ViewCenterX is reset, a Left pan works again and adds no second report.
    Type(Qt::Key_Left);
    EXPECT_EQ(AxesOrigin().X - before.X, 128);
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace
