/*
 * Tests a form's Qt window on a real screen. One fixture records each client size OnResize
 * reports, to check how many resizes maximising and restoring cause and at what size. The other
 * grabs the window from the screen to see when a canvas drawing reaches it.
 */
#include "tests/support/ApplicationFixture.h"
#include "tests/support/QtWidgetOf.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

struct Size {
    std::int32_t width;
    std::int32_t height;
    bool operator==(const Size&) const = default;
};

// The form's window on Qt's screen.
class QtWindow : public ApplicationFixture {
protected:
    QtWindow()
    {
        form.SetBounds(500, 157, 778, 570);
        // Each entry is one OnResize call, so the number of entries is the number of resizes.
        form.OnResize = [this](TObject*) { sizes.push_back({form.ClientWidth(), form.ClientHeight()}); };
    }

    Size WindowSize() const { return {WidgetOf(form)->width(), WidgetOf(form)->height()}; }

    TForm form{nullptr};
    std::vector<Size> sizes;
};

TEST_F(QtWindow, MaximisedWindowGetsOneResizeAtTheScreensFreeArea)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    QWindow* window = WidgetOf(form)->windowHandle();
    // The expected client size is the screen's available area less the frame Qt draws around the
    // window.
    const QSize freeArea = window->screen()->availableGeometry().size().shrunkBy(window->frameMargins());
    EXPECT_EQ(sizes, (std::vector<Size>{{freeArea.width(), freeArea.height()}}));
    EXPECT_EQ(sizes, (std::vector<Size>{WindowSize()}));
    EXPECT_EQ(form.WindowState(), wsMaximized);
}

// Qt restores the geometry it kept when the window was maximised; the
// window must take the bounds set since.
TEST_F(QtWindow, RestoringAMaximisedWindowReturnsToItsRestoredBounds)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    form.SetBounds(40, 50, 500, 400);
    ProcessEvents();
    // Bounds set while the window is maximised must not resize it, so it still has the first size
    // recorded.
    EXPECT_EQ(WindowSize(), sizes.at(0));
    form.SetWindowState(wsNormal);
    ProcessEvents();
    EXPECT_EQ(form.BoundsRect(), (TRect{40, 50, 540, 450}));
    // The bounds 40, 50, 540, 450 less a frame of 8 on the left and right, 31 on top and 8 at the
    // bottom give 48, 81 and 484 x 361.
    EXPECT_EQ(WidgetOf(form)->geometry(), QRect(48, 81, 484, 361));
    EXPECT_EQ(sizes.back(), (Size{484, 361}));
}

class QtImage : public ApplicationFixture {
protected:
    QtImage()
    {
        // The frame takes 16 across and 39 down, so the client area is 300 x 200.
        form.SetBounds(0, 0, 300 + 16, 200 + 39);
        panel->SetParent(&form);
        panel->SetAlign(alClient);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clYellow);
        image->SetParent(panel);
    }

    // What the window shows on the screen at a pixel of the image.
    QRgb Shown(int x, int y)
    {
        const QPoint at = WidgetOf(*image)->mapTo(WidgetOf(form), QPoint(x, y));
        return WidgetOf(form)->screen()->grabWindow(WidgetOf(form)->winId()).toImage().pixel(at);
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TImage* image = new TImage(panel);
};

// Drawing schedules the repaint; the parent shows where the bitmap ends.
TEST_F(QtImage, WindowShowsTheDrawingOnceTheLoopComesRound)
{
    image->SetBounds(0, 0, 50, 40);
    TCanvas* canvas = image->Canvas();
    // The canvas is taken at 50 x 40 and the image is then grown to 100 x 80, so (70, 60) must
    // show the yellow panel.
    image->SetBounds(0, 0, 100, 80);
    form.Show();
    ProcessEvents();
    ASSERT_NE(Shown(10, 10), qRgb(255, 0, 0));
    canvas->SetPixel(10, 10, clRed);
    ProcessEvents();
    EXPECT_EQ(Shown(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(Shown(70, 60), qRgb(255, 255, 0));
}

} // namespace
