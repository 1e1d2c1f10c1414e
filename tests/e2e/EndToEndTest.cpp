#include "tests/e2e/EndToEndFixture.h"
#include "tests/e2e/PointerCommands.h"

#include <QImage>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

class EndToEnd : public EndToEndFixture {
protected:
    bool Maximised()
    {
        const std::string state = Query({"xprop", "-id", window, "_NET_WM_STATE"});
        return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos && state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
    }

    QRect ClientOf(const std::string& id)
    {
        const auto geometry = session->Geometry(id);
        return geometry ? QRect(geometry->Left, geometry->Top, geometry->Width, geometry->Height) : QRect();
    }

    // The client area with the window manager's frame round it.
    QRect FrameOf(const std::string& id, const QRect& client)
    {
        std::istringstream extents(Query({"xprop", "-id", id, "-notype", "_NET_FRAME_EXTENTS"}));
        extents.ignore(1000, '=');
        int left = 0, right = 0, top = 0, bottom = 0;
        char comma;
        extents >> left >> comma >> right >> comma >> top >> comma >> bottom;
        return client.adjusted(-left, -top, right, bottom);
    }

    // Whether the window reaches the state within the screen's timeout.
    bool WaitForWindow(const std::function<bool()>& reached)
    {
        const auto deadline = std::chrono::steady_clock::now() + screenTimeout;
        while (!reached()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
};

TEST_F(EndToEnd, OpensMaximisedWithTheTitleAcrossTheDrawingAndTheButtonsOnTheRight)
{
    EXPECT_EQ(Query({"xdotool", "getwindowname", window}), "定積分\n");
    // Maximised under a title bar: the full width, down to the bottom.
    const QRect client = layout->Client();
    EXPECT_EQ(client.left(), 0);
    EXPECT_EQ(client.width(), screenWidth);
    EXPECT_GT(client.top(), 0);
    EXPECT_EQ(client.bottom(), screenHeight - 1);
    EXPECT_TRUE(WaitForScreen("window layout", [&](const TScreenShot& shot) { return layout->Mismatches(shot); }));
}

TEST_F(EndToEnd, ShowsTheProgramsIconAndClassToTheTaskBar)
{
    EXPECT_NE(Query({"xprop", "-id", window, "WM_CLASS"}).find("\"teisekibun\""), std::string::npos);
    // The icon as 32-bit cardinals: width, height, then ARGB pixels.
    std::istringstream values(Query({"xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}));
    values.ignore(1000, '=');
    std::vector<std::uint32_t> icon;
    for (std::uint64_t value; values >> value; values.ignore(1, ','))
        icon.push_back(static_cast<std::uint32_t>(value));
    const QImage expected = QImage(TEISEKIBUN_SOURCE_DIR "/data/icons/teisekibun-48.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(icon.size(), 2 + static_cast<std::size_t>(expected.width() * expected.height())) << "the window has no icon of 48 x 48";
    EXPECT_EQ(icon[0], 48u);
    EXPECT_EQ(icon[1], 48u);
    // Qt hands the icon on through premultiplied pixels, which moves a
    // channel of a translucent pixel by one step at most.
    int different = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb shown = icon[2 + y * expected.width() + x];
            const QRgb wanted = expected.pixel(x, y);
            different += qAlpha(shown) != qAlpha(wanted) || std::abs(qRed(shown) - qRed(wanted)) > 1 ||
                std::abs(qGreen(shown) - qGreen(wanted)) > 1 || std::abs(qBlue(shown) - qBlue(wanted)) > 1;
        }
    EXPECT_EQ(different, 0) << "pixels of the window's icon differ from the program's icon";
}

TEST_F(EndToEnd, FirstFigureHasItsAxesOriginLeftOfAndAboveTheImageCentre)
{
    // The world point (6, -3) lies at the image centre, so at 64 pixels a
    // unit the origin lies 384 pixels left of it and 192 above.
    EXPECT_TRUE(WaitForFigure("first figure", layout->ImageCentre() - QPoint(384, 192), std::nullopt));
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
}

struct TKeyPan {
    const char* key;
    // The pan of the view in world units.
    double dx, dy;
};

TEST_F(EndToEnd, KeysAndACtrlDragMoveThePictureByThePredictedPixels)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    QPoint origin = OriginWithCentreAt(6, -3);
    // Shift+left first brings the picture back from the far right, where a
    // Shift+right alone would push it off the image.
    const TKeyPan keys[] = {{"Return", 0, 0}, {"Right", 2, 0}, {"shift+Left", -20, 0}, {"shift+Right", 20, 0}, {"Up", 0, 2}};
    for (const TKeyPan& k : keys) {
        SCOPED_TRACE(k.key);
        XDoTool({"key", k.key});
        origin += PictureMove(k.dx, k.dy);
        // Each press redraws once: a step of the strip cycle.
        ASSERT_TRUE(WaitForFigure(std::string("after ") + k.key, origin, NextStripCount(stripsDrawn)));
    }

    // A drag of (30, -20) in moves that each wait for their picture; the
    // picture follows the pointer exactly.
    const QPoint start = OnScreen(layout->ImageCentre() + QPoint(200, 150));
    XDoTool(MoveTo(start));
    XDoTool({"keydown", "ctrl"});
    XDoTool({"mousedown", "1"});
    const QPoint moves[] = {{8, -5}, {7, -6}, {9, -4}, {6, -5}}; // (30, -20) in all
    QPoint pointer = start;
    for (QPoint move : moves) {
        pointer += move;
        origin += move;
        SCOPED_TRACE("drag by " + std::to_string(pointer.x() - start.x()) + ", " + std::to_string(pointer.y() - start.y()));
        XDoTool(MoveTo(pointer));
        EXPECT_TRUE(WaitForFigure("during the drag", origin, NextStripCount(stripsDrawn)));
    }
    XDoTool({"mouseup", "1"});
    XDoTool({"keyup", "ctrl"});
}

TEST_F(EndToEnd, ButtonBeginStepsThroughTheWholeStripCycle)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const QPoint origin = OriginWithCentreAt(6, -3);
    const QPoint button = layout->ButtonBegin().center();
    // From wherever start-up left the count, nine presses come round to it
    // again: 1, 3, 7, 15, 31, 63, 127, 255 and 1.
    for (int press = 1; press <= 9; ++press) {
        const std::int32_t strips = NextStripCount(stripsDrawn);
        SCOPED_TRACE("press " + std::to_string(press) + ", " + std::to_string(strips) + " strips");
        XDoTool(ClickAt(button));
        ASSERT_TRUE(WaitForFigure("press " + std::to_string(press), origin, strips));
    }
}

// A press on 終了 that slides off before the release clicks nothing; the
// Enter after it must step the figure, not close the window.
TEST_F(EndToEnd, EnterAfterAPressThatSlidOffButtonCloseStepsTheFigure)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const QPoint close = layout->ButtonClose().center();
    XDoTool(MoveTo(close));
    XDoTool({"mousedown", "1"});
    XDoTool(MoveTo(close - QPoint(0, 120)));
    XDoTool({"mouseup", "1"});
    XDoTool({"key", "Return"});
    EXPECT_TRUE(WaitForFigure("after Return", OriginWithCentreAt(6, -3), NextStripCount(stripsDrawn)));
    EXPECT_TRUE(program->Running()) << "the program ended";
    const auto shown = session->Command({"xwininfo", "-id", window});
    EXPECT_NE(shown.Output.find("Map State: IsViewable"), std::string::npos) << "the window is no longer mapped";
}

// Under the window manager the restored window has the size of the layout,
// lies wholly on the screen with both buttons, and maximising brings back
// the maximised layout with the figure's (6, -3) at the image centre.
TEST_F(EndToEnd, RestoredWindowHasTheLayoutsSizeOnTheScreenAndMaximisesBack)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const QRect maximised = layout->Client();

    XDoTool({"windowactivate", "--sync", window});
    Query({"wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz"});
    QRect client;
    ASSERT_TRUE(WaitForWindow([&] {
        client = ClientOf(window);
        return !Maximised() && client.size() == QSize(762, 531);
    })) << "the restored window's client area is " << client.width() << " x " << client.height() << " at " << client.x() << ", "
        << client.y();
    const QRect frame = FrameOf(window, client);
    EXPECT_TRUE(QRect(0, 0, screenWidth, screenHeight).contains(frame))
        << "the frame " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", " << frame.y() << " is not wholly on the screen";
    // Centred across the screen; FormResize has moved it to the top.
    EXPECT_LE(std::abs(client.center().x() - screenWidth / 2), 8);
    EXPECT_LE(client.top(), 31);
    const TWindowOnScreen restored(client);
    EXPECT_TRUE(WaitForScreen("restored window", [&](const TScreenShot& shot) {
        // The figure runs off the small image; the buttons and their panel must show.
        std::vector<std::string> wrong;
        for (const std::string& m : restored.Mismatches(shot))
            if (m.starts_with("ButtonBegin") || m.starts_with("ButtonClose") || m.starts_with("right panel"))
                wrong.push_back(m);
        return wrong;
    }));

    Query({"wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"});
    ASSERT_TRUE(WaitForWindow([&] {
        client = ClientOf(window);
        return Maximised() && client == maximised;
    })) << "the maximised window's client area is " << client.width() << " x " << client.height() << " at " << client.x() << ", "
        << client.y();
    EXPECT_TRUE(WaitForScreen("window layout", [&](const TScreenShot& shot) { return layout->Mismatches(shot); }));
    EXPECT_TRUE(WaitForFigure("maximised again", OriginWithCentreAt(6, -3), std::nullopt));
}

TEST_F(EndToEnd, ButtonCloseEndsTheProgramWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const QPoint button = layout->ButtonClose().center();
    XDoTool(ClickAt(button));
    const auto status = program->Wait(10s);
    ASSERT_TRUE(status) << "the program still runs 10 s after ButtonClose was pressed";
    EXPECT_TRUE(WIFEXITED(*status)) << "the program did not exit but ended with status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace
