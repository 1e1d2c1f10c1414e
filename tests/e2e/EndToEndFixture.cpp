/*
 * Supplies the shared steps of the end-to-end tests. SetUp starts an X session and the program,
 * waits for a maximised window and records its layout. Tests then send xdotool input and call
 * WaitForScreen, which retakes screenshots until a check finds no mismatch or the timeout passes.
 * WaitForFigure and WaitForFirstFigure build such checks from the figure's axes and red strip
 * sides. They record the strip count seen in stripsDrawn, so NextStripCount can predict the figure
 * after the next redraw.
 */
#include "tests/e2e/EndToEndFixture.h"
#include "tests/e2e/Waits.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t reportedMismatches = 12;
// The counts NextStripCount passes through starting from 0. The first figure must match one of
// them.
constexpr std::int32_t cycle[] = {0, 1, 3, 7, 15, 31, 63, 127, 255};

// Prints the count and at most the first 12 columns; for 20 columns that is "20 {c1 ... c12 ...}".
std::string Columns(const std::set<std::int32_t>& columns)
{
    std::ostringstream text;
    text << columns.size() << " {";
    std::size_t shown = 0;
    for (std::int32_t c : columns) {
        if (shown++ == 12) {
            text << " ...";
            break;
        }
        text << (shown > 1 ? " " : "") << c;
    }
    text << "}";
    return text.str();
}

// Each byte that is not a letter or digit becomes '-', so "after shift+Left" gives
// "after-shift-Left". Each byte of a multi-byte character is replaced too.
std::string FileName(const std::string& what)
{
    std::string name;
    for (char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name;
}

} // namespace

void EndToEndFixture::SetUp()
{
    session = std::make_unique<TXSession>(screenWidth, screenHeight);
    // Without an X server the test is skipped, not failed.
    if (!session->Started())
        GTEST_SKIP() << "No X server could be started, so the program is not tried on one: " << session->Problem();
    ASSERT_TRUE(session->Ready()) << session->Problem();
    program = session->Start({TEISEKIBUN_BINARY});
    ASSERT_NO_FATAL_FAILURE(WaitForMaximisedWindow());
}

void EndToEndFixture::WaitForMaximisedWindow()
{
    const auto found = session->FindWindow(program->Pid(), "定積分", windowTimeout);
    ASSERT_TRUE(found) << "no window captioned 定積分 within " << windowTimeout.count() << " s";
    window = *found;

    // The window manager marks the window maximised once it has fitted it
    // to the screen.
    const auto deadline = Clock::now() + windowTimeout;
    std::string state;
    do {
        state = Query({"xprop", "-id", window, "_NET_WM_STATE"});
        if (state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos && state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos)
            break;
        std::this_thread::sleep_for(shotInterval);
    } while (Clock::now() < deadline);
    ASSERT_LT(Clock::now(), deadline) << "the window is not maximised: " << state;

    const auto geometry = session->Geometry(window);
    ASSERT_TRUE(geometry) << "xwininfo knows no window " << window;
    layout.emplace(QRect(geometry->Left, geometry->Top, geometry->Width, geometry->Height));
    // The --sync option waits until the window is active, so the keys xdotool sends later go to
    // it.
    XDoTool({"windowactivate", "--sync", window});
}

void EndToEndFixture::TearDown()
{
    // The program is ended first, while the session it runs in still exists.
    program.reset();
    session.reset();
}

void EndToEndFixture::XDoTool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto result = session->Command(command);
    std::string line;
    for (const std::string& a : arguments)
        line += " " + a;
    // EXPECT records the failure but lets the test carry on.
    EXPECT_TRUE(result.Exited(0)) << "xdotool" << line << " failed with status " << result.Status;
}

std::string EndToEndFixture::Query(const std::vector<std::string>& command)
{
    const auto result = session->Command(command);
    // The output is returned even when the command failed.
    EXPECT_TRUE(result.Exited(0)) << command.front() << " failed with status " << result.Status;
    return result.Output;
}

bool EndToEndFixture::WaitForScreen(const std::string& what, const TCheck& check)
{
    const auto deadline = Clock::now() + screenTimeout;
    for (;;) {
        const auto shot = TScreenShot::Take(*session);
        // An unreadable screen counts as a mismatch, so the loop retries instead of passing.
        const std::vector<std::string> wrong = shot ? check(*shot) : std::vector<std::string>{"the screen could not be read"};
        if (wrong.empty())
            return true;
        // The deadline is checked only after a check, so at least one screenshot is always
        // compared. At most 12 mismatches are listed, and 20 would give 12 lines and "and 8 more".
        if (Clock::now() >= deadline) {
            std::string report;
            for (std::size_t i = 0; i < std::min(wrong.size(), reportedMismatches); ++i)
                report += "\n  " + wrong[i];
            if (wrong.size() > reportedMismatches)
                report += "\n  and " + std::to_string(wrong.size() - reportedMismatches) + " more";
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string saved = std::string(E2E_OUTPUT_DIR) + "/" + FileName(test->name()) + "-" + FileName(what) + ".png";
            if (shot && shot->Save(saved))
                report += "\n  the screen is saved as " + saved;
            ADD_FAILURE() << what << ": after " << screenTimeout.count() << " s the screen still differs:" << report;
            return false;
        }
        std::this_thread::sleep_for(shotInterval);
    }
}

bool EndToEndFixture::WaitForFigure(const std::string& what, QPoint origin, std::optional<std::int32_t> strips)
{
    const TFigureOnScreen figure(layout->Image(), origin);
    const bool shown = WaitForScreen(what, [&](const TScreenShot& shot) {
        std::vector<std::string> wrong = figure.AxesMismatches(shot);
        // Red sides are compared only when a strip count is expected and sides were found;
        // otherwise only the axes are checked.
        const auto sides = strips ? figure.RedSides(shot) : std::nullopt;
        if (sides && *sides != TFigureOnScreen::PredictedSides(*strips))
            wrong.push_back("red sides at columns " + Columns(*sides) + ", but " + std::to_string(*strips) + " strips have theirs at " +
                Columns(TFigureOnScreen::PredictedSides(*strips)));
        return wrong;
    });
    // stripsDrawn changes only when the figure with the given strips was actually seen.
    if (shown && strips)
        stripsDrawn = *strips;
    return shown;
}

void EndToEndFixture::WaitForFirstFigure()
{
    const QPoint origin = OriginWithCentreAt(6, -3);
    const TFigureOnScreen figure(layout->Image(), origin);
    std::optional<std::set<std::int32_t>> sides;
    ASSERT_TRUE(WaitForScreen("first figure", [&](const TScreenShot& shot) {
        // The sides are kept from the last screenshot checked, which is the one that passed.
        sides = figure.RedSides(shot);
        return figure.AxesMismatches(shot);
    }));
    ASSERT_TRUE(sides) << "the strips of the first figure are not on the image";
    // However many times the window was resized while it opened, the
    // figure on the screen is one of the cycle.
    for (std::int32_t n : cycle)
        if (TFigureOnScreen::PredictedSides(n) == *sides)
            stripsDrawn = n;
    ASSERT_GE(stripsDrawn, 0) << "the first figure's red sides lie at columns " << Columns(*sides) << ", those of no strip count";
}

std::int32_t EndToEndFixture::NextStripCount(std::int32_t n)
{
    // Doubles and adds one, wrapping after 255: 0→1, 127→255, and 255→1 because 255 ≥ 128.
    return n >= 128 ? 1 : 2 * n + 1;
}

QPoint EndToEndFixture::OriginWithCentreAt(double x, double y) const
{
    // The origin lies left of the centre by x's pixels and, because screen y grows downward, below
    // it by y's pixels; for (6, -3) the tests expect the centre minus (384, 192).
    return layout->ImageCentre() + QPoint(-TFigureOnScreen::Pixels(x), TFigureOnScreen::Pixels(y));
}

QPoint EndToEndFixture::PictureMove(double dx, double dy)
{
    return {-TFigureOnScreen::Pixels(dx), TFigureOnScreen::Pixels(dy)};
}

QPoint EndToEndFixture::OnScreen(QPoint imagePixel) const
{
    // Converts a pixel of the image into screen coordinates by adding the image's top-left corner.
    return layout->Image().topLeft() + imagePixel;
}
