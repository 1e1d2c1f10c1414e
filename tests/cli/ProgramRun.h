#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The built program run to its end as a child process, with no display:
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken from its
// environment, so the modes must find their platform themselves.
struct TProgramRun {
    // -1 unless the program exited normally.
    int ExitCode = -1;
    QString Output;
    QString Errors;
    QStringList ErrorLines() const;
};

struct TProgramOptions {
    // Runs in the child before the program starts, to set its limits.
    std::function<void()> InChild;
    // Sends the standard output there instead of reading it.
    QString OutputFile;
};

TProgramRun RunProgram(const QStringList& arguments, const TProgramOptions& options = {});
