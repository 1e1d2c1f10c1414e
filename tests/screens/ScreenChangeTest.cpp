#include "app/FittedZoom.h"
#include "app/FormMain.h"
#include "tests/screens/FigureMargin.h"
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/TrackBar.h"

namespace {

struct TScreen {
    TRect screen;
    TRect workArea;
};

// A taskbar of 40 pixels along the bottom, as Windows has it at 100 %.
TScreen Desktop(std::int32_t width, std::int32_t height)
{
    return {{0, 0, width, height}, {0, 0, width, height - 40}};
}

// The main window on the null platform, opened maximised as the program
// opens it, on the screen given.
class ScreenChange : public ApplicationFixture {
protected:
    void TearDown() override
    {
        delete form;
        NullPlatform().Screen = {0, 0, 1920, 1080};
        NullPlatform().WorkArea = {0, 0, 1920, 1040};
        NullPlatform().PixelsPerInch = 96;
        ApplicationFixture::TearDown();
    }

    void Open(const TScreen& screen)
    {
        NullPlatform().Screen = screen.screen;
        NullPlatform().WorkArea = screen.workArea;
        form = new TFormMain(nullptr);
        form->OnCreate(form);
        form->Show();
        ProcessEvents();
        ASSERT_NE(form->Image, nullptr);
    }

    void Change(const TScreen& screen)
    {
        NullPlatform().ChangeScreen(screen.screen, screen.workArea);
        ProcessEvents();
    }

    std::int32_t Zoom() const { return form->TrackBarUnit->Position(); }
    TPoint ImageSize() const { return {form->Image->PixelWidth(), form->Image->PixelHeight()}; }

    // The zoom the screen's maximised window fits the figure at, the window
    // showing its own bitmap, which covers the image: no panel's colour.
    void ExpectFittedAndCovered()
    {
        EXPECT_EQ(Zoom(), FittedZoom(form->Image->MaximizedPixelSize(), form->Image->PixelsPerInch()));
        TCanvas& canvas = *form->Image->Canvas();
        EXPECT_EQ(NativeOf(*form->Image).Bitmap, &canvas.Bitmap());
        EXPECT_GE(canvas.Width(), ImageSize().X);
        EXPECT_GE(canvas.Height(), ImageSize().Y);
    }

    // Draws the figure with the most strips, as the button's cycle does:
    // all of it lies inside the image with its margin.
    void ExpectWholeFigure()
    {
        for (int guard = 0; form->StripCount != 255 && guard < 10; ++guard)
            form->ButtonBegin->Click();
        ASSERT_EQ(form->StripCount, 255);
        form->ButtonBegin->Click();
        EXPECT_EQ(PixelsInTheMargin(*form->Image, ImageSize(), FittedZoomMargin), 0);
    }

    TFormMain* form = nullptr;
};

// An XGA projector's screen grows to full HD (a laptop's screen, or a
// larger display connected) and shrinks back: the zoom is chosen again
// each time, the figure whole, and the bitmap grown with the screen.
TEST_F(ScreenChange, AGrowingScreenTakesTheStartUpZoomAndAShrinkingOneALesserAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(Desktop(1024, 768)));
    const std::int32_t projector = Zoom();
    EXPECT_LT(projector, StartUpZoom);
    ExpectFittedAndCovered();
    ExpectWholeFigure();
    Change(Desktop(1920, 1080));
    EXPECT_EQ(Zoom(), StartUpZoom);
    EXPECT_EQ(ImageSize().X, 1920 - 134 - 2);
    ExpectFittedAndCovered();
    ExpectWholeFigure();
    Change(Desktop(1024, 768));
    EXPECT_EQ(Zoom(), projector);
    ExpectFittedAndCovered();
    ExpectWholeFigure();
}

// A tablet turned from portrait to landscape and back.
TEST_F(ScreenChange, ATurnedScreenChoosesTheZoomForItsNewShape)
{
    ASSERT_NO_FATAL_FAILURE(Open({{0, 0, 800, 1280}, {0, 0, 800, 1232}}));
    const std::int32_t portrait = Zoom();
    ExpectFittedAndCovered();
    ExpectWholeFigure();
    Change({{0, 0, 1280, 800}, {0, 0, 1280, 752}});
    EXPECT_GT(Zoom(), portrait);
    ExpectFittedAndCovered();
    ExpectWholeFigure();
    Change({{0, 0, 800, 1280}, {0, 0, 800, 1232}});
    EXPECT_EQ(Zoom(), portrait);
    ExpectFittedAndCovered();
}

// The display's scale raised to 125 % on a 1366 x 768 laptop: the figure
// at the start-up zoom no longer fits, and a lesser one is chosen.
TEST_F(ScreenChange, AChangeOfScaleChoosesTheZoomAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(Desktop(1366, 768)));
    EXPECT_EQ(Zoom(), StartUpZoom);
    NativeOf(*form).Events.NativeScaleChanged(120);
    NativeOf(*form).Events.NativeMoved(NullPlatform().WorkArea, nwsMaximized);
    ProcessEvents();
    EXPECT_EQ(form->Image->PixelsPerInch(), 120);
    EXPECT_LT(Zoom(), StartUpZoom);
    ExpectFittedAndCovered();
    ExpectWholeFigure();
}

// Restored to the layout's size, the window keeps the zoom and the bitmap
// of the maximised window and shows the part of the figure that fits.
TEST_F(ScreenChange, ARestoredWindowKeepsTheZoomAndTheBitmap)
{
    ASSERT_NO_FATAL_FAILURE(Open(Desktop(1024, 768)));
    const std::int32_t zoom = Zoom();
    const TRaster* bitmap = NativeOf(*form->Image).Bitmap;
    NativeOf(*form).Events.NativeStateChanged(nwsNormal);
    NativeOf(*form).Events.NativeMoved({131, 99, 131 + 762, 99 + 531}, nwsNormal);
    ProcessEvents();
    EXPECT_EQ(form->ClientWidth(), 762);
    EXPECT_EQ(Zoom(), zoom);
    EXPECT_EQ(NativeOf(*form->Image).Bitmap, bitmap);
}

} // namespace
