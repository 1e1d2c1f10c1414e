#include "tests/e2e/Waits.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// How long to listen for a second report after the message box is up.
constexpr auto quietTimeout = 3s;

// The program on an X server with a font configuration that lists no font
// folder, so that it finds none of the IPA faces, nor any other.
TEST(StartWithoutTheIpaFonts, OpensTheWindowAndNamesTheFontsAndPackagesOnce)
{
    TXSession session(1280, 800);
    if (!session.Started())
        GTEST_SKIP() << "No X server could be started: " << session.Problem();
    ASSERT_TRUE(session.Ready()) << session.Problem();

    char pattern[] = "/tmp/teisekibun-fonts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path config = folder / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                          << "<fontconfig><cachedir>" << (folder / "cache").string() << "</cachedir></fontconfig>\n";

    TChildProcess::TEnvironment environment = session.Environment();
    environment["FONTCONFIG_FILE"] = config.string();
    // The program's standard error comes through the report pipe.
    TChildProcess program({"sh", "-c", "exec \"$0\" 2>&3", TEISEKIBUN_BINARY}, environment, {.ReportPipe = true});

    std::string report;
    for (auto line = program.ReportLine(windowTimeout); line; line = program.ReportLine(windowTimeout))
        if (line->rfind("teisekibun: ", 0) == 0) {
            report = *line;
            break;
        }
    for (const char* word : {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho", "fonts-ipafont-gothic", "fonts-ipafont-mincho",
             "sudo apt install fonts-ipafont-gothic fonts-ipafont-mincho"})
        EXPECT_NE(report.find(word), std::string::npos) << "no \"" << word << "\" in: " << report;

    EXPECT_TRUE(session.FindWindow(program.Pid(), "定積分", windowTimeout)) << "the main window did not open";
    EXPECT_TRUE(session.FindWindow(program.Pid(), "teisekibun", windowTimeout)) << "no message box captioned teisekibun";
    for (auto line = program.ReportLine(quietTimeout); line; line = program.ReportLine(quietTimeout))
        EXPECT_EQ(line->find("IPA"), std::string::npos) << "said again: " << *line;
    EXPECT_TRUE(program.Running());

    program.Stop();
    std::error_code error;
    fs::remove_all(folder, error);
}

} // namespace
