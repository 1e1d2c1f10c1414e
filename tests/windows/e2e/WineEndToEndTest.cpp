#include "tests/e2e/PointerCommands.h"
#include "tests/e2e/Waits.h"
#include "tests/windows/e2e/WineFixture.h"

#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class WineEndToEnd : public WineFixture {
protected:
    bool Maximised()
    {
        const std::string state = Query({"xprop", "-id", window, "_NET_WM_STATE"});
        return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos && state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
    }

    QRect Client()
    {
        const auto geometry = session->Geometry(window);
        return geometry ? QRect(geometry->Left, geometry->Top, geometry->Width, geometry->Height) : QRect();
    }

    bool WaitForWindow(const std::function<bool()>& reached)
    {
        const auto deadline = Clock::now() + screenTimeout;
        while (!reached()) {
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    void Restore() { Query({"wmctrl", "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz"}); }
    void Maximise() { Query({"wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"}); }
};

TEST_F(WineEndToEnd, OpensMaximisedWithTheTitleAcrossTheDrawingAndTheButtonsOnTheRight)
{
    EXPECT_EQ(Query({"xdotool", "getwindowname", window}), "定積分\n");
    const QRect client = layout->Client();
    EXPECT_EQ(client.left(), 0);
    EXPECT_EQ(client.width(), screenWidth);
    EXPECT_GT(client.top(), 0);
    EXPECT_EQ(client.bottom(), screenHeight - 1);
    EXPECT_TRUE(WaitForScreen("window layout", [&](const TScreenShot& shot) { return layout->Mismatches(shot); }));
}

struct TKeyPan {
    const char* key;
    // The pan of the view in world units.
    double dx, dy;
};

// GDI draws the labels with other metrics than Qt; everything else is the
// rasterisers' and must be the same pixels.
TEST_F(WineEndToEnd, FiguresAtStartUpAfterEnterAndAfterTheArrowsEqualTheLinuxExportOutsideTheLabels)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    QPoint origin = OriginWithCentreAt(6, -3);
    QPoint pan;
    ASSERT_TRUE(WaitForExportedFigure("first figure", origin, stripsDrawn, pan));
    const TKeyPan keys[] = {{"Return", 0, 0}, {"Right", 2, 0}, {"shift+Left", -20, 0}, {"Up", 0, 2}, {"shift+Down", 0, -20}};
    for (const TKeyPan& k : keys) {
        SCOPED_TRACE(k.key);
        XDoTool({"key", k.key});
        origin += PictureMove(k.dx, k.dy);
        pan += PictureMove(k.dx, k.dy);
        ASSERT_TRUE(WaitForExportedFigure(std::string("after ") + k.key, origin, NextStripCount(stripsDrawn), pan));
    }
}

TEST_F(WineEndToEnd, ACtrlDragMovesThePictureByThePointersMovement)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    QPoint origin = OriginWithCentreAt(6, -3);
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
    // Released, the mouse pans no more.
    XDoTool(MoveTo(pointer + QPoint(40, 40)));
    XDoTool({"key", "Return"});
    EXPECT_TRUE(WaitForFigure("after the drag", origin, NextStripCount(stripsDrawn)));
}

// A press on 終了 that slides off before the release clicks nothing; the
// Enter after it must step the figure, not close the window.
TEST_F(WineEndToEnd, EnterAfterAPressThatSlidOffButtonCloseStepsTheFigure)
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
}

// Wine moves the window to the full screen before it says maximised: each
// restore must still give the layout's size back.
TEST_F(WineEndToEnd, EachOfThreeRestoresHasTheLayoutsSizeAtTheTopAndMaximisesBack)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const QRect maximised = layout->Client();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("restore " + std::to_string(round));
        Restore();
        QRect client;
        ASSERT_TRUE(WaitForWindow([&] {
            client = Client();
            return !Maximised() && client.size() == QSize(762, 531);
        })) << "the restored window's client area is " << client.width() << " x " << client.height();
        // Centred across the screen; FormResize has moved it to the top.
        EXPECT_TRUE(WaitForWindow([&] {
            client = Client();
            return std::abs(client.center().x() - screenWidth / 2) <= 8 && client.top() <= 31;
        })) << "the restored window's client area lies at " << client.x() << ", " << client.y();

        Maximise();
        ASSERT_TRUE(WaitForWindow([&] { return Maximised() && Client() == maximised; }));
    }
    EXPECT_TRUE(WaitForScreen("window layout", [&](const TScreenShot& shot) { return layout->Mismatches(shot); }));
    EXPECT_TRUE(WaitForFigure("maximised again", OriginWithCentreAt(6, -3), std::nullopt));
}

struct TClosing {
    const char* name;
    // The key that closes the window, or none for a click on ButtonClose.
    const char* key;
};

class WineClosing : public WineEndToEnd, public ::testing::WithParamInterface<TClosing> {};

// The window manager leaves Alt+F4 to the program here: the program's own
// key handling must let the system turn it into a close.
TEST_P(WineClosing, EndsTheProgramWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    if (GetParam().key)
        XDoTool({"key", GetParam().key});
    else
        XDoTool(ClickAt(layout->ButtonClose().center()));
    const auto status = program->Wait(20s);
    ASSERT_TRUE(status) << "the program still runs 20 s after " << GetParam().name;
    EXPECT_TRUE(WIFEXITED(*status)) << "the program did not exit but ended with status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

const TClosing closings[] = {{"ButtonClose", nullptr}, {"AltF4", "alt+F4"}};

INSTANTIATE_TEST_SUITE_P(ByTheUser, WineClosing, ::testing::ValuesIn(closings), [](const auto& info) { return std::string(info.param.name); });

// The program whose resize handler fails once, when the window is first
// restored: the error is shown in a message box with the stop icon, and
// once it is answered the program goes on.
class WineErrorInResize : public WineEndToEnd {
protected:
    std::string Program() const override { return WindowsBuild() + "/tests/windows/error_in_resize.exe"; }
};

TEST_F(WineErrorInResize, ShowsTheStopBoxAndTheProgramGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(WaitForFirstFigure());
    const std::int32_t strips = stripsDrawn;
    Restore();
    // The caption is the program's name.
    const auto box = session->FindWindow(program->Pid(), "error_in_resize", windowTimeout);
    ASSERT_TRUE(box) << "no message box within " << windowTimeout.count() << " s";
    const auto boxGeometry = session->Geometry(*box);
    ASSERT_TRUE(boxGeometry);
    const QRect area(boxGeometry->Left, boxGeometry->Top, boxGeometry->Width, boxGeometry->Height);
    EXPECT_TRUE(WaitForScreen("the message box", [&](const TScreenShot& shot) {
        std::vector<std::string> wrong;
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const std::uint32_t p = shot.Pixel(x, y);
                red += (p >> 16) > 0xC0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
            }
        if (red < 40)
            wrong.push_back("no stop icon: " + std::to_string(red) + " red pixels");
        if (shot.DarkPixels(area) < 40)
            wrong.push_back("no text in the box");
        return wrong;
    }));
    XDoTool({"windowactivate", "--sync", *box});
    XDoTool({"key", "Return"});
    ASSERT_TRUE(WaitForWindow([&] { return !session->Geometry(*box); })) << "the message box is still there";

    // The failed resize drew nothing; the next one draws the next figure.
    EXPECT_EQ(stripsDrawn, strips);
    Maximise();
    ASSERT_TRUE(WaitForWindow([&] { return Maximised(); }));
    EXPECT_TRUE(WaitForFigure("maximised again", OriginWithCentreAt(6, -3), NextStripCount(strips)));
    XDoTool({"key", "Return"});
    EXPECT_TRUE(WaitForFigure("after Return", OriginWithCentreAt(6, -3), NextStripCount(stripsDrawn)));
    EXPECT_TRUE(program->Running());
}

} // namespace
