/*
 * Starts QApplication with Qt's message handler replaced by one that holds every message. If the
 * platform fails, the program prints a single line about the display settings and exits instead.
 * That line is worked out before Qt starts, from four environment variables that DisplayProblem
 * judges. If construction returns, the previous handler is restored and receives the held messages
 * in order, and the list is emptied.
 */
#include "vcl/platform/qt/PlatformStart.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// An unset variable and an empty one both give an empty string.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first platform of a list such as "wayland;xcb" or "xcb:option".
std::string FirstPlatform(const std::string& platforms)
{
    // "wayland;xcb" gives "wayland" and "xcb:option" gives "xcb". With no separator, find_first_of
    // returns npos and the whole string is kept.
    return platforms.substr(0, platforms.find_first_of(";:"));
}

// A copy of a string of a message's context; a missing one stays missing.
class THeldString {
public:
    // held_ keeps null apart from an empty string, so the rebuilt context gets nullptr back where
    // Qt gave none.
    explicit THeldString(const char* s) : held_(s != nullptr), text_(s ? s : "") {}
    const char* Get() const { return held_ ? text_.c_str() : nullptr; }

private:
    bool held_;
    std::string text_;
};

struct THeldMessage {
    QtMsgType Type;
    THeldString File;
    int Line;
    THeldString Function;
    THeldString Category;
    QString Text;
};

// This is file-level state because HoldMessage, as a plain handler function, has no other way to
// reach StartQtApplication.
std::vector<THeldMessage> heldMessages;
std::string failureLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(failureLine.c_str(), stderr);
        std::fflush(stderr);
        // Not exit(): Qt is half made, and its statics must not be freed.
        std::_Exit(1);
    }
    // Every type other than fatal, warnings and debug output alike, is held for replay.
    heldMessages.push_back({type, THeldString(context.file), context.line, THeldString(context.function), THeldString(context.category), text});
}

} // namespace

TDisplaySettings TDisplaySettings::FromEnvironment()
{
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE")};
}

std::string DisplayProblem(const TDisplaySettings& s)
{
    const std::string platform = FirstPlatform(s.Platform);
    // Wayland is assumed when it is named first or, with no platform named, when the session type
    // says so or WAYLAND_DISPLAY is set.
    const bool wayland = platform == "wayland" || (platform.empty() && (s.SessionType == "wayland" || !s.WaylandDisplay.empty()));
    if (wayland) {
        // Asked for by name without xcb after it, Wayland is the only
        // platform Qt tries.
        const bool named = platform == "wayland" && s.Platform.find("xcb") == std::string::npos;
        // Names the setting that led to Wayland, checking QT_QPA_PLATFORM, then WAYLAND_DISPLAY,
        // then the session type.
        const std::string asking = platform == "wayland" ? "QT_QPA_PLATFORM=" + s.Platform
            : !s.WaylandDisplay.empty()                  ? "WAYLAND_DISPLAY=" + s.WaylandDisplay
                                                         : "XDG_SESSION_TYPE=wayland";
        // When Wayland is named without an xcb fallback, the X display is not mentioned, since Qt
        // would not try it.
        const std::string x = named ? ""
            : s.Display.empty()     ? " and no X display is set"
                                    : " and the X display " + s.Display + " does not answer";
        return "cannot open a window: " + asking + " asks for Wayland, but Qt finds no Wayland compositor to use (its Wayland plugin is in " +
            "the package qt6-wayland)" + x + "; start the program from the desktop session, or " +
            (named ? "set QT_QPA_PLATFORM=xcb to use an X display" : "set DISPLAY to a running X server");
    }
    // Any other named platform is reported by name; for example, QT_QPA_PLATFORM=eglfs names
    // "eglfs".
    if (!platform.empty() && platform != "xcb")
        return "cannot start the Qt platform \"" + platform + "\" that QT_QPA_PLATFORM names; set QT_QPA_PLATFORM=xcb for an X display, or "
            "QT_QPA_PLATFORM=offscreen to run without one";
    if (s.Display.empty())
        return "cannot open a window: DISPLAY is not set; start the program from a desktop session, or set DISPLAY to a running X "
            "server, for example DISPLAY=:0";
    // This is reached with xcb in effect and DISPLAY set, so the X server itself is the problem.
    return "cannot open a window on the display " + s.Display + ": no X server answers there, or it refuses the connection; check "
        "DISPLAY (and XAUTHORITY), or start the program from a desktop session";
}

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv)
{
    // Uses the file name with its extension, or "program" when argc is 0.
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "program";
    // The line is built before Qt starts, so a fatal message only has to write text that is
    // already prepared.
    failureLine = program + ": " + DisplayProblem(TDisplaySettings::FromEnvironment()) + "\n";
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // The handler is restored before the replay, so anything logged from here on goes straight to
    // the previous handler.
    qInstallMessageHandler(previous);
    for (const THeldMessage& m : heldMessages)
        previous(m.Type, QMessageLogContext(m.File.Get(), m.Line, m.Function.Get(), m.Category.Get()), m.Text);
    heldMessages.clear();
    return application;
}
