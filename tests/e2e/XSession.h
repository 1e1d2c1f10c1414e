#pragma once
#include "tests/e2e/ChildProcess.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A private X server (Xvfb, on the first free display) with a window
// manager (openbox), for as long as the object lives. Programs run in it
// through Command and Start; the screen is read back as a PPM image.
class TXSession {
public:
    struct TGeometry {
        std::int32_t Left = 0;
        std::int32_t Top = 0;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
    };

    // Starts the server and the window manager. Started() says whether the
    // server came up; Problem() says why not. A window manager that does
    // not come up is an error of its own, reported by Problem() as well.
    // The window manager reads the configuration file given, or its own.
    TXSession(std::int32_t width, std::int32_t height, const std::string& managerConfig = {});
    ~TXSession();

    bool Started() const { return server_ != nullptr; }
    bool Ready() const { return Started() && manager_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    // ":N"
    const std::string& Display() const { return display_; }
    // DISPLAY and the Qt platform for programs on this server.
    TChildProcess::TEnvironment Environment() const;

    std::unique_ptr<TChildProcess> Start(const std::vector<std::string>& command, TChildProcess::TOptions options = {}) const;
    // Runs a client of this server (xdotool, xprop, ...) to its end.
    TChildProcess::TResult Command(const std::vector<std::string>& command) const;

    // The window of the process with the given title, once it is mapped.
    std::optional<std::string> FindWindow(pid_t pid, const std::string& title, TChildProcess::TDuration timeout) const;
    // The position and size of a window's client area on the screen.
    std::optional<TGeometry> Geometry(const std::string& window) const;
    // The whole screen as a binary PPM, or nothing if it could not be read.
    std::optional<std::string> ScreenPpm() const;

private:
    bool WindowManagerRunning(TChildProcess::TDuration timeout) const;

    std::unique_ptr<TChildProcess> server_;
    std::unique_ptr<TChildProcess> manager_;
    std::string display_;
    std::string problem_;
};
