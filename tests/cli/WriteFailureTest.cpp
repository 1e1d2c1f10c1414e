/*
 * Checks that a failed write is reported as exactly one line, "teisekibun: cannot write '<path>':
 * <reason>", with status 1. Each test runs the program through RunProgram against its own
 * temporary folder. The cases are a path below a plain file, a missing folder, a folder without
 * write permission, a file size limit set in the child, and standard output sent to /dev/full. The
 * size limit case also checks that the old file keeps its content and that no other file is left
 * beside it.
 */
#include "tests/cli/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file or folder that cannot be written: one line naming it with the
// system's reason, status 1, and no file left half-written.
class WriteFailure : public ::testing::Test {
protected:
    void ExpectOneLineNaming(const TProgramRun& run, const QString& path, const QString& reason)
    {
        EXPECT_EQ(run.ExitCode, 1);
        // The assertion stops the check before the line is indexed when there is none, and prints
        // the whole standard error on failure.
        ASSERT_EQ(run.ErrorLines().size(), 1) << run.Errors.toStdString();
        EXPECT_EQ(run.ErrorLines()[0].toStdString(), ("teisekibun: cannot write '" + path + "': " + reason).toStdString());
    }

    void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // An assertion here returns only from this helper, so the test goes on with the file
        // unwritten.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Each test gets a fresh folder, which is removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(WriteFailure, FolderBelowAFile)
{
    WriteFile(folder.filePath("plain"), "not a folder");
    const QString figures = folder.filePath("plain/figures");
    ExpectOneLineNaming(RunProgram({"--export", figures, "--strips", "1"}), figures, "Not a directory");
}

TEST_F(WriteFailure, HandoutInAMissingFolder)
{
    const QString handout = folder.filePath("missing/handout.pdf");
    ExpectOneLineNaming(RunProgram({"--handout", handout}), handout, "No such file or directory");
}

TEST_F(WriteFailure, FolderWithoutWritePermission)
{
    // The superuser passes the permission bits, so the write would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QString locked = folder.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const TProgramRun run = RunProgram({"--export", locked, "--strips", "1"});
    EXPECT_EQ(run.ExitCode, 1);
    // Only the name of the first strip's file inside the folder is required in the message, not
    // the whole line.
    EXPECT_TRUE(run.Errors.contains(locked + "/teisekibun-1.png")) << run.Errors.toStdString();
    EXPECT_TRUE(QDir(locked).isEmpty());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A disk that fills up while a file is written: the limit on the size of
// files makes every write beyond 8 KiB fail, as a full disk does.
TEST_F(WriteFailure, FullDiskLeavesTheOldFileAndNoPieces)
{
    TProgramOptions limited;
    limited.InChild = [] {
        // Caps any file the child writes at 8192 bytes, so a write past that fails.
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Without ignoring SIGXFSZ, the child would be killed when it passes the limit; with it
        // ignored, the write fails with "File too large".
        signal(SIGXFSZ, SIG_IGN);
    };
    const struct {
        QString file;
        QStringList arguments;
    } cases[] = {
        {"teisekibun-7.png", {"--export", folder.path(), "--strips", "7"}},
        {"handout.pdf", {"--handout", folder.filePath("handout.pdf")}},
    };
    for (const auto& written : cases) {
        SCOPED_TRACE(written.file.toStdString());
        const QString old = folder.filePath(written.file);
        WriteFile(old, "last year's");
        ExpectOneLineNaming(RunProgram(written.arguments, limited), old, "File too large");
        // Hidden files are listed too, so a dot-named leftover from a half-done write would also
        // fail this.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({written.file}));
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "last year's");
        // The file is removed so that the next case starts from an empty folder.
        file.remove();
    }
}

TEST_F(WriteFailure, FullStandardOutput)
{
    TProgramOptions full;
    // /dev/full opens normally, but every write to it fails with "No space left on device".
    full.OutputFile = "/dev/full";
    ExpectOneLineNaming(RunProgram({"--strip-table", "255"}, full), "standard output", "No space left on device");
}

} // namespace
