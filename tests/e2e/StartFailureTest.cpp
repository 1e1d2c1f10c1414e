#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TNoDisplayCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Variables;
    // Words the line must hold: the cause, and what to do.
    std::vector<const char*> Words;
};

// The program started where no window can open: with none of the display
// variables but those of the case.
QProcess* StartWithout(const TNoDisplayCase& c)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(name);
    for (const auto& [name, value] : c.Variables)
        environment.insert(name, value);
    auto* program = new QProcess;
    program->setProcessEnvironment(environment);
    program->start(TEISEKIBUN_BINARY, {});
    return program;
}

TEST(StartWithoutDisplay, SaysWhyInOneLineAndExitsWithStatusOne)
{
    // No X server listens on display 917 of this machine.
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X917"));
    const TNoDisplayCase cases[] = {
        {"no DISPLAY", {}, {"DISPLAY is not set", "DISPLAY="}},
        {"a DISPLAY with no server", {{"DISPLAY", ":917"}}, {":917", "no X server answers", "DISPLAY"}},
        {"a Wayland session with no compositor and no X", {{"WAYLAND_DISPLAY", "wayland-917"}, {"XDG_SESSION_TYPE", "wayland"}},
            {"WAYLAND_DISPLAY=wayland-917", "no Wayland compositor", "no X display", "set DISPLAY"}},
    };
    for (const TNoDisplayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QProcess> program(StartWithout(c));
        ASSERT_TRUE(program->waitForFinished(30'000));
        // Not an abort: Qt's own ending would be a signal, with a core.
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 1);
        EXPECT_EQ(program->readAllStandardOutput(), "");
        const QString error = QString::fromUtf8(program->readAllStandardError());
        const QStringList lines = error.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << error.toStdString();
        EXPECT_TRUE(lines[0].startsWith("teisekibun: cannot open a window")) << lines[0].toStdString();
        for (const char* word : c.Words)
            EXPECT_TRUE(lines[0].contains(QString::fromUtf8(word))) << "no \"" << word << "\" in: " << lines[0].toStdString();
    }
}

} // namespace
