/*
 * Runs a headless X server and an openbox window manager as child processes, and wraps the X
 * client tools the tests use on that display. The constructor starts Xvfb, reads the display
 * number it reports, then starts openbox with a startup command that sets a root property, and
 * polls until that property appears. Any failure records a message in problem_ and returns early.
 * Later commands get DISPLAY and the xcb platform through Environment, and display_ is set only
 * once Xvfb has reported its number.
 */
#include "tests/e2e/XSession.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto serverTimeout = 10s;
constexpr auto managerTimeout = 10s;
constexpr auto commandTimeout = 10s;
constexpr auto screenTimeout = 20s;
constexpr auto retryInterval = 20ms;
// Openbox runs its startup command once it manages windows; until then a
// window mapped early may never be shown. The command marks the root.
const std::string readyMark = "_WINDOW_MANAGER_STARTED";

std::optional<std::int32_t> Field(const std::string& text, const std::string& name)
{
    // The first "name:" followed by a whole number, as xwininfo prints it.
    const std::string key = name + ":";
    // Each match of the key is tried in turn: strtol skips the space after the colon, and a match
    // with no digits after it (end == start) is passed over, so "Width: 134" gives 134.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const char* start = text.c_str() + at + key.size();
        char* end = nullptr;
        const long value = std::strtol(start, &end, 10);
        if (end != start)
            return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

} // namespace

TXSession::TXSession(std::int32_t width, std::int32_t height, const std::string& managerConfig)
{
    // For example 640 and 480 give "640x480x24", a 24-bit screen.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -br: a black root, so that anything a window shows stands out.
    try {
        // -displayfd 3 makes Xvfb pick a free display and write its number to descriptor 3, and
        // ReportLine below reads that number.
        server_ = std::make_unique<TChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-br", "-noreset"},
            TChildProcess::TEnvironment{}, TChildProcess::TOptions{.Quiet = true, .ReportPipe = true});
    } catch (const std::exception& error) {
        problem_ = std::string("Xvfb could not be run: ") + error.what();
        return;
    }
    const auto number = server_->ReportLine(serverTimeout);
    // A missing or empty line leaves the session not started: server_ is reset, so Started()
    // returns false.
    if (!number || number->empty()) {
        problem_ = "Xvfb did not report a display within " + std::to_string(serverTimeout.count()) + " s";
        server_.reset();
        return;
    }
    // A report of "99" gives the display ":99".
    display_ = ":" + *number;

    try {
        // Openbox runs the startup command only once it manages windows, so the root property it
        // sets is the signal WindowManagerRunning waits for; "8s" sets it as an 8-bit string.
        std::vector<std::string> command{"openbox", "--sm-disable", "--startup", "xprop -root -f " + readyMark + " 8s -set " + readyMark + " yes"};
        if (!managerConfig.empty())
            command.insert(command.end(), {"--config-file", managerConfig});
        // Start passes display_ in the environment, so openbox connects to this server. If openbox
        // fails here, server_ is kept, so Started() stays true while Ready() is false.
        manager_ = Start(command, {.Quiet = true});
    } catch (const std::exception& error) {
        problem_ = std::string("openbox could not be run: ") + error.what();
        return;
    }
    // On a timeout only manager_ is reset, which leaves the session started but not ready.
    if (!WindowManagerRunning(managerTimeout)) {
        problem_ = "openbox did not take over the screen of " + display_;
        manager_.reset();
    }
}

TXSession::~TXSession()
{
    // Stops openbox before Xvfb, the reverse of the order in which they were started.
    manager_.reset();
    server_.reset();
}

TChildProcess::TEnvironment TXSession::Environment() const
{
    return {{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}};
}

std::unique_ptr<TChildProcess> TXSession::Start(const std::vector<std::string>& command, TChildProcess::TOptions options) const
{
    return std::make_unique<TChildProcess>(command, Environment(), options);
}

TChildProcess::TResult TXSession::Command(const std::vector<std::string>& command) const
{
    return TChildProcess::Run(command, Environment(), commandTimeout);
}

bool TXSession::WindowManagerRunning(TChildProcess::TDuration timeout) const
{
    const auto deadline = Clock::now() + timeout;
    // The do-while checks at least once, even with a zero timeout. Each try runs xprop to its end,
    // for up to commandTimeout, and then sleeps for retryInterval.
    do {
        const auto result = Command({"xprop", "-root", readyMark});
        // xprop prints string values in quotes, so "yes" in quotes means the startup command has
        // set the property.
        if (result.Exited(0) && result.Output.find("\"yes\"") != std::string::npos)
            return true;
        std::this_thread::sleep_for(retryInterval);
    } while (Clock::now() < deadline);
    return false;
}

std::optional<std::string> TXSession::FindWindow(pid_t pid, const std::string& title, TChildProcess::TDuration timeout) const
{
    // --sync makes xdotool wait until a visible window of that process exists, for up to timeout.
    // The name is a regular expression, so ^ and $ make only the exact title match.
    const auto result = TChildProcess::Run(
        {"xdotool", "search", "--sync", "--onlyvisible", "--all", "--pid", std::to_string(pid), "--name", "^" + title + "$"},
        Environment(), timeout);
    if (!result.Exited(0))
        return std::nullopt;
    // xdotool prints one window id per line; only the first is kept, and output with no id yields
    // nothing.
    const std::string first = result.Output.substr(0, result.Output.find('\n'));
    if (first.empty())
        return std::nullopt;
    return first;
}

std::optional<TXSession::TGeometry> TXSession::Geometry(const std::string& window) const
{
    const auto result = Command({"xwininfo", "-id", window});
    if (!result.Exited(0))
        return std::nullopt;
    // xwininfo gives the absolute upper-left fields in root coordinates, which are also the
    // coordinates of the screen shot.
    const auto left = Field(result.Output, "Absolute upper-left X");
    const auto top = Field(result.Output, "Absolute upper-left Y");
    const auto width = Field(result.Output, "Width");
    const auto height = Field(result.Output, "Height");
    if (!left || !top || !width || !height)
        return std::nullopt;
    return TGeometry{*left, *top, *width, *height};
}

std::optional<std::string> TXSession::ScreenPpm() const
{
    // ImageMagick's import grabs the root window at 8 bits per channel and writes a PPM to
    // standard output, which becomes Output.
    const auto result = TChildProcess::Run({"import", "-window", "root", "-depth", "8", "ppm:-"}, Environment(), screenTimeout);
    if (!result.Exited(0) || result.Output.empty())
        return std::nullopt;
    return result.Output;
}
