#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/Form.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

struct Size {
    std::int32_t width;
    std::int32_t height;
    bool operator==(const Size&) const = default;
};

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

    Size WindowSize() const { return {form.Widget()->width(), form.Widget()->height()}; }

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
}

TEST_F(FormResize, MaximisedWindowGetsOneAtTheScreensFreeArea)
{
    form.SetWindowState(wsMaximized);
    form.Show();
    ProcessEvents();
    QWindow* window = form.Widget()->windowHandle();
    const QSize freeArea = window->screen()->availableGeometry().size().shrunkBy(window->frameMargins());
    EXPECT_EQ(sizes, (std::vector<Size>{{freeArea.width(), freeArea.height()}}));
    EXPECT_EQ(sizes, (std::vector<Size>{WindowSize()}));
    EXPECT_EQ(form.WindowState(), wsMaximized);
}

TEST_F(FormResize, RestoredWindowGetsOneAtItsClientSize)
{
    form.Show();
    ProcessEvents();
    EXPECT_EQ(sizes, (std::vector<Size>{{762, 531}}));
    EXPECT_EQ(WindowSize(), (Size{762, 531}));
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
}

TEST_F(FormResize, MoveAloneRunsNone)
{
    form.Show();
    ProcessEvents();
    form.SetTop(0);
    ProcessEvents();
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(FormResize, ScreenCentreAppliesToTheRestoredWindow)
{
    form.SetPosition(poScreenCenter);
    form.Show();
    ProcessEvents();
    const QRect screen = form.Widget()->screen()->geometry();
    const std::int32_t left = screen.x() + (screen.width() - 778) / 2;
    const std::int32_t top = screen.y() + (screen.height() - 570) / 2;
    EXPECT_EQ(form.BoundsRect(), (TRect{left, top, left + 778, top + 570}));
    EXPECT_EQ(form.Widget()->geometry(), QRect(left + 8, top + 31, 762, 531));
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
    EXPECT_EQ(WindowSize(), (Size{484, 361}));
    EXPECT_EQ(sizes.back(), (Size{484, 361}));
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
    const QRect screen = form.Widget()->screen()->geometry();
    const std::int32_t left = screen.x() + (screen.width() - 778) / 2;
    EXPECT_EQ(form.BoundsRect(), (TRect{left, 0, left + 778, 570}));
    EXPECT_EQ(WindowSize(), (Size{762, 531}));
}

} // namespace
