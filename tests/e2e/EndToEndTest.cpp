#include "tests/e2e/EndToEndFixture.h"

#include <QImage>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

namespace {

using namespace std::chrono_literals;

class EndToEnd : public EndToEndFixture {};

std::vector<std::string> MoveTo(QPoint p)
{
    return {"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y())};
}

// No --sync: it would wait for ever when the pointer is there already. The
// server takes the move and the click in order anyway.
std::vector<std::string> ClickAt(QPoint p)
{
    return {"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"};
}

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
