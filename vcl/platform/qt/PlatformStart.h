#pragma once
#include <memory>
#include <string>

class QApplication;

// What decides where Qt opens its windows: QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY and XDG_SESSION_TYPE.
struct TDisplaySettings {
    std::string Platform;
    std::string Display;
    std::string WaylandDisplay;
    std::string SessionType;

    static TDisplaySettings FromEnvironment();
};

// Why no window can be opened with these settings, and what to do about
// it, in one line.
std::string DisplayProblem(const TDisplaySettings& settings);

// Makes the Qt application. Qt ends a program whose platform does not
// start with a page of advice and an abort, which leaves a core dump. Here
// Qt's messages are held back while the platform starts: if it fails, the
// program prints one line instead, "<program>: <the problem>", and exits
// with status 1; if it starts, the messages are passed on.
std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv);
