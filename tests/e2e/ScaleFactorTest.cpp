#include "tests/e2e/ScreenShot.h"
#include "tests/e2e/Waits.h"
#include "tests/e2e/WindowOnScreen.h"
#include "tests/e2e/XSession.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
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

// The program on the X server at a scale factor, maximised, with the
// figure for seven strips; nothing if it did not get there.
struct TScaledProgram {
    std::unique_ptr<TChildProcess> program;
    TXSession::TGeometry client;
};

std::optional<TScaledProgram> StartScaled(const TXSession& session, const std::string& factor)
{
    TChildProcess::TEnvironment environment = session.Environment();
    environment["QT_SCALE_FACTOR"] = factor;
    auto program = std::make_unique<TChildProcess>(std::vector<std::string>{TEISEKIBUN_BINARY}, environment, TChildProcess::TOptions{});
    const auto window = session.FindWindow(program->Pid(), "定積分", windowTimeout);
    if (!window)
        return std::nullopt;
    const auto deadline = Clock::now() + windowTimeout;
    while (session.Command({"xprop", "-id", *window, "_NET_WM_STATE"}).Output.find("_NET_WM_STATE_MAXIMIZED_HORZ") == std::string::npos) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(shotInterval);
    }
    if (!session.Command({"xdotool", "windowactivate", "--sync", *window}).Exited(0))
        return std::nullopt;
    for (int press = 0; press < 3; ++press)
        if (!session.Command({"xdotool", "key", "--window", *window, "Return"}).Exited(0))
            return std::nullopt;
    std::this_thread::sleep_for(shotInterval);
    const auto client = session.Geometry(*window);
    if (!client)
        return std::nullopt;
    return TScaledProgram{std::move(program), *client};
}

// The lengths of the runs of black and of white along a row, from one
// column to another.
std::vector<int> Runs(const TScreenShot& shot, int y, int from, int to)
{
    std::vector<int> runs;
    bool black = shot.Pixel(from, y) == ScreenColor::Black;
    int length = 0;
    for (int x = from; x <= to; ++x) {
        const bool now = shot.Pixel(x, y) == ScreenColor::Black;
        if (now != black) {
            runs.push_back(length);
            black = now;
            length = 0;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

// At a factor of 1.5, a desktop at 150 %, the image has a pixel for each
// of the screen's: the figure is the one the Linux build exports at the
// image's size in the screen's pixels and at the zoom that gives the same
// number of them to a unit (48 for the start-up's 32 at 96 pixels per
// inch), pixel for pixel, labels too; every dash of F(a)'s dotted guide is
// three pixels long, every gap three, as on a screen at 96 pixels per inch.
TEST(ScaleFactor, OneAndAHalfGivesTheImageAPixelForEachOfTheScreens)
{
    TXSession session(1920, 1080);
    if (!session.Started())
        GTEST_SKIP() << "No X server could be started: " << session.Problem();
    ASSERT_TRUE(session.Ready()) << session.Problem();
    const auto scaled = StartScaled(session, "1.5");
    ASSERT_TRUE(scaled) << "the window did not open maximised";
    const auto shot = SettledScreen(session);
    ASSERT_TRUE(shot) << "the screen did not settle";

    // The layout in the window's own pixels; the image's pixels are the
    // screen's from the screen pixel nearest its corner.
    const double factor = 1.5;
    const auto& client = scaled->client;
    const QRect logical = TWindowOnScreen(QRect(0, 0, std::lround(client.Width / factor), std::lround(client.Height / factor))).Image();
    const QSize size(static_cast<int>(logical.width() * factor), static_cast<int>(logical.height() * factor));
    const QPoint corner(client.Left + static_cast<int>(std::round(logical.left() * factor)), client.Top + static_cast<int>(std::round(logical.top() * factor)));

    QTemporaryDir folder;
    const auto exported = TChildProcess::Run({TEISEKIBUN_BINARY, "--export", folder.path().toStdString(), "--strips", "7", "--size",
                                                 std::to_string(size.width()) + "x" + std::to_string(size.height()), "--zoom", "48"},
        {{"QT_QPA_PLATFORM", "offscreen"}}, windowTimeout);
    ASSERT_TRUE(exported.Exited(0));
    const QImage figure = QImage(folder.filePath("teisekibun-7.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(figure.size(), size);
    int different = 0;
    std::string first;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const std::uint32_t onScreen = shot->Pixel(corner.x() + x, corner.y() + y);
            const std::uint32_t wanted = figure.pixel(x, y) & 0xFFFFFF;
            if (onScreen != wanted && different++ == 0)
                first = "image pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + ColorName(onScreen) + ", exported " + ColorName(wanted);
        }
    EXPECT_EQ(different, 0) << "pixels that differ from the export, first " << first;

    // F(a)'s guide runs from the y axis to a, one unit of 96 pixels, at
    // F(a) = -6.76 below the x axis; the world point (6, -3) is at the
    // image's centre.
    const QPoint origin = corner + QPoint(size.width() / 2 - 6 * 96, size.height() / 2 - 3 * 96);
    const int guide = origin.y() + static_cast<int>(std::nearbyint((7 - 1.0 / 4 + 1.0 / 72) * 96));
    const std::vector<int> runs = Runs(*shot, guide, origin.x() + 6, origin.x() + 90);
    ASSERT_GT(runs.size(), 10u) << "no dotted guide at row " << guide;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_EQ(runs[i], 3) << "run " << i << " along F(a)'s guide";
    if (HasFailure())
        shot->Save(std::string(E2E_OUTPUT_DIR) + "/ScaleFactor-1.5.png");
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
