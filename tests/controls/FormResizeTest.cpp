#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Form.h"

namespace {

struct Size {
    std::int32_t width;
    std::int32_t height;
    bool operator==(const Size&) const = default;
};

// The window's client area is 16 pixels narrower and 39 lower than the
// form's bounds, 8 in from the left and 31 down from the top.
TRect ClientAreaOf(const TRect& bounds)
{
    return {bounds.Left + 8, bounds.Top + 31, bounds.Right - 8, bounds.Bottom - 8};
}

class FormResize : public ApplicationFixture {
protected:
    FormResize()
    {
        form.SetBounds(500, 157, 778, 570);
        form.OnResize = [this](TObject* sender) {
            EXPECT_EQ(sender, &form);
            sizes.push_back({form.ClientWidth(), form.ClientHeight()});
        };
    }

    Size WindowSize() const { return {NativeOf(form).Bounds.Width(), NativeOf(form).Bounds.Height()}; }

    TForm form{nullptr};
    std::vector<Size> sizes;
};

TEST_F(FormResize, NoneBeforeTheWindowIsShown)
{
    form.SetClientWidth(600);
    form.SetWindowState(wsMaximized);
    form.SetBounds(0, 0, 300, 200);
    ProcessEvents();
    EXPECT_TRUE(sizes.empty());
    EXPECT_FALSE(NativeOf(form).Visible);
}

TEST_F(FormResize, MaximisedWindowGetsOneAtTheScreensFreeArea)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    const TRect freeArea = NullPlatform().WorkArea;
    EXPECT_EQ(sizes, (std::vector<Size>{{freeArea.Width(), freeArea.Height()}}));
    EXPECT_EQ(sizes, (std::vector<Size>{WindowSize()}));
    EXPECT_EQ(NativeOf(form).State, nwsMaximized);
    EXPECT_EQ(form.WindowState(), wsMaximized);
}

TEST_F(FormResize, RestoredWindowGetsOneAtItsClientSize)
{
    form.Show();
    ProcessEvents();
    EXPECT_EQ(sizes, (std::vector<Size>{{762, 531}}));
    EXPECT_EQ(NativeOf(form).Bounds, (TRect{508, 188, 1270, 719}));
    EXPECT_EQ(NativeOf(form).State, nwsNormal);
}

TEST_F(FormResize, ChangesBeforeTheLoopComesRoundRunItOnce)
{
    form.Show();
    ProcessEvents();
    form.SetClientWidth(500);
    form.SetClientHeight(400);
    form.SetClientWidth(450);
    ProcessEvents();
    EXPECT_EQ(sizes, (std::vector<Size>{{762, 531}, {450, 400}}));
    EXPECT_EQ(WindowSize(), (Size{450, 400}));
}

TEST_F(FormResize, MoveAloneRunsNone)
{
    form.Show();
    ProcessEvents();
    form.SetTop(0);
    ProcessEvents();
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(NativeOf(form).Bounds.Top, 31);
}

TEST_F(FormResize, ScreenCentreAppliesToTheRestoredWindow)
{
    form.SetPosition(poScreenCenter);
    form.Show();
    ProcessEvents();
    const TRect screen = NullPlatform().Screen;
    const std::int32_t left = screen.Left + (screen.Width() - 778) / 2;
    const std::int32_t top = screen.Top + (screen.Height() - 570) / 2;
    EXPECT_EQ(form.BoundsRect(), (TRect{left, top, left + 778, top + 570}));
    EXPECT_EQ(NativeOf(form).Bounds, (TRect{left + 8, top + 31, left + 8 + 762, top + 31 + 531}));
}

TEST_F(FormResize, RestoringAMaximisedWindowReturnsToItsRestoredBounds)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    form.SetBounds(40, 50, 500, 400);
    ProcessEvents();
    EXPECT_EQ(WindowSize(), sizes.at(0));
    form.SetWindowState(wsNormal);
    ProcessEvents();
    EXPECT_EQ(form.BoundsRect(), (TRect{40, 50, 540, 450}));
    EXPECT_EQ(NativeOf(form).Bounds, ClientAreaOf({40, 50, 540, 450}));
    EXPECT_EQ(NativeOf(form).State, nwsNormal);
    EXPECT_EQ(sizes.back(), (Size{484, 361}));
}

// The window manager restores the window, and may report the size it was
// maximised at before the change of state: the form returns to its
// restored bounds all the same.
TEST_F(FormResize, RestoringByTheUserReturnsToTheRestoredBounds)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    TNullControl& window = NativeOf(form);
    const TRect maximised = window.Bounds;
    window.Events.NativeMoved(maximised, nwsNormal);
    window.Events.NativeStateChanged(nwsNormal);
    window.Events.NativeMoved(window.Bounds, nwsNormal);
    ProcessEvents();
    EXPECT_EQ(form.WindowState(), wsNormal);
    EXPECT_EQ(form.BoundsRect(), (TRect{500, 157, 1278, 727}));
    EXPECT_EQ(window.Bounds, ClientAreaOf({500, 157, 1278, 727}));
    EXPECT_EQ(sizes.back(), (Size{762, 531}));
}

// On a maximise by the user Wine moves the window to the full screen,
// saying maximised, before the change of state: that move is no restored
// place, and each restore after it returns to the restored bounds.
TEST_F(FormResize, EachOfThreeRestoresByTheUserReturnsToTheRestoredBounds)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    TNullControl& window = NativeOf(form);
    const TRect maximised = window.Bounds;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("restore " + std::to_string(round));
        window.Events.NativeStateChanged(nwsNormal);
        window.Events.NativeMoved(window.Bounds, nwsNormal);
        ProcessEvents();
        EXPECT_EQ(form.BoundsRect(), (TRect{500, 157, 1278, 727}));
        EXPECT_EQ(window.Bounds, ClientAreaOf({500, 157, 1278, 727}));
        window.Events.NativeMoved(maximised, nwsMaximized);
        window.Events.NativeStateChanged(nwsMaximized);
        ProcessEvents();
        EXPECT_EQ(form.WindowState(), wsMaximized);
        EXPECT_EQ(form.ClientWidth(), maximised.Width());
    }
}

// SetTop passes on the left, width and height the maximised window shows;
// the restored window must keep its own.
TEST_F(FormResize, SetTopWhileMaximisedMovesOnlyTheRestoredTop)
{
    form.SetPosition(poScreenCenter);
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    form.SetTop(0);
    ProcessEvents();
    EXPECT_EQ(WindowSize(), sizes.at(0));
    form.SetWindowState(wsNormal);
    ProcessEvents();
    const TRect screen = NullPlatform().Screen;
    const std::int32_t left = screen.Left + (screen.Width() - 778) / 2;
    EXPECT_EQ(form.BoundsRect(), (TRect{left, 0, left + 778, 570}));
    EXPECT_EQ(WindowSize(), (Size{762, 531}));
}

} // namespace
