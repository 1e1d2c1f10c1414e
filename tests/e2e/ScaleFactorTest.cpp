#include "tests/e2e/ScreenShot.h"
#include "tests/e2e/Waits.h"
#include "tests/e2e/WindowOnScreen.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int factor = 2;
constexpr auto settleTimeout = 20s;

// The screen once two shots in a row agree.
std::optional<TScreenShot> SettledScreen(const TXSession& session)
{
    std::optional<std::string> previous;
    const auto deadline = Clock::now() + settleTimeout;
    while (Clock::now() < deadline) {
        const auto ppm = session.ScreenPpm();
        if (!ppm)
            return std::nullopt;
        if (previous == ppm)
            return TScreenShot::Take(session);
        previous = ppm;
        std::this_thread::sleep_for(shotInterval);
    }
    return std::nullopt;
}

// On a projector the window is enlarged with QT_SCALE_FACTOR; at a whole
// factor each pixel of the figure must become a square of factor × factor
// pixels of one colour: no blur, and every line the same width throughout.
TEST(ScaleFactor, TwoDoublesEveryPixelOfTheFigure)
{
    TXSession session(1920, 1080);
    if (!session.Started())
        GTEST_SKIP() << "No X server could be started: " << session.Problem();
    ASSERT_TRUE(session.Ready()) << session.Problem();
    TChildProcess::TEnvironment environment = session.Environment();
    environment["QT_SCALE_FACTOR"] = std::to_string(factor);
    TChildProcess program({TEISEKIBUN_BINARY}, environment, {});

    const auto window = session.FindWindow(program.Pid(), "定積分", windowTimeout);
    ASSERT_TRUE(window) << "no window captioned 定積分";
    // Once the window manager has fitted the window to the screen, its
    // place stays.
    const auto deadline = Clock::now() + windowTimeout;
    while (session.Command({"xprop", "-id", *window, "_NET_WM_STATE"}).Output.find("_NET_WM_STATE_MAXIMIZED_HORZ") == std::string::npos) {
        ASSERT_LT(Clock::now(), deadline) << "the window is not maximised";
        std::this_thread::sleep_for(shotInterval);
    }
    ASSERT_TRUE(session.Command({"xdotool", "windowactivate", "--sync", *window}).Exited(0));
    // Seven strips: red hatches and sides, black and fuchsia lines, text.
    for (int press = 0; press < 3; ++press)
        ASSERT_TRUE(session.Command({"xdotool", "key", "--window", *window, "Return"}).Exited(0));
    std::this_thread::sleep_for(shotInterval);
    const auto shot = SettledScreen(session);
    ASSERT_TRUE(shot) << "the screen did not settle";
    const auto client = session.Geometry(*window);
    ASSERT_TRUE(client);

    // The layout in the window's own pixels, then on the screen.
    const QRect logical = TWindowOnScreen(QRect(0, 0, client->Width / factor, client->Height / factor)).Image();
    const QRect image(client->Left + logical.left() * factor, client->Top + logical.top() * factor, logical.width() * factor,
        logical.height() * factor);
    ASSERT_GT(image.width(), 400);
    int uneven = 0;
    int red = 0;
    int black = 0;
    std::string first;
    for (int y = image.top(); y + 1 <= image.bottom(); y += factor)
        for (int x = image.left(); x + 1 <= image.right(); x += factor) {
            const std::uint32_t colour = shot->Pixel(x, y);
            red += colour == ScreenColor::Red;
            black += colour == ScreenColor::Black;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    if (shot->Pixel(x + dx, y + dy) != colour && uneven++ == 0)
                        first = "(" + std::to_string(x + dx) + ", " + std::to_string(y + dy) + ") is " + ColorName(shot->Pixel(x + dx, y + dy)) +
                            " beside " + ColorName(colour);
        }
    EXPECT_GT(red, 1000) << "no strips on the image";
    EXPECT_GT(black, 1000) << "no axes or graphs on the image";
    EXPECT_EQ(uneven, 0) << "pixels that differ from the rest of their square, first " << first;
    if (HasFailure())
        shot->Save(std::string(E2E_OUTPUT_DIR) + "/ScaleFactor-2.png");
}

} // namespace
