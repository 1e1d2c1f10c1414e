/*
 * Runs the built program once as a child process with no display and returns its exit code,
 * standard output and standard error as text. A caller may pass a hook that runs in the child
 * before the program starts, and a file that takes standard output. A run that outlasts two
 * minutes is killed and reported through Errors alone.
 */
#include "tests/cli/ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

QStringList TProgramRun::ErrorLines() const
{
    // Empty lines are dropped, so a trailing newline adds no line: "a\n" gives one line.
    return Errors.split('\n', Qt::SkipEmptyParts);
}

TProgramRun RunProgram(const QStringList& arguments, const TProgramOptions& options)
{
    // Qt warns on standard error without a runtime folder; a session has one.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    if (options.InChild)
        process.setChildProcessModifier(options.InChild);
    if (!options.OutputFile.isEmpty())
        process.setStandardOutputFile(options.OutputFile);
    process.start(TEISEKIBUN_BINARY, arguments);
    TProgramRun run;
    // On a timeout, Output stays empty and ExitCode stays -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits again after the kill so the child has ended before the QProcess goes out of scope.
        process.waitForFinished();
        run.Errors = "the program did not end within two minutes";
        return run;
    }
    // A crash leaves ExitCode at -1.
    if (process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
