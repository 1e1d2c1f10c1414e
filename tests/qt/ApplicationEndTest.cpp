#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The program initialises the application and returns without running
// the loop: Qt must end before its own statics go.
TEST(ApplicationEnd, ProgramThatNeverRunsTheLoopEndsCleanly)
{
    QProcess program;
    program.start(INITIALIZE_ONLY_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
