/*
 * Checks the Debian package that CPack built: its control fields, its list of files, the stripped
 * program, lintian's report, the metainfo and desktop-entry validators, the PNG icons against the
 * SVG, and the manual page. SetUp unpacks the package with dpkg-deb -x into a folder named after
 * the process id, beside the package, so test processes running side by side do not share a tree.
 * TearDown removes that folder. Output runs each outside tool with standard error merged in, fails
 * the test on a non-zero exit and still returns the text for the checks.
 */
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/InstalledFiles.h"

#include <QImage>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a command and fails the test unless it exits with 0; its output, with
// standard error, for the checks.
std::string Output(const std::vector<std::string>& command)
{
    // The second "sh" becomes $0, so "$@" is the command alone; exec leaves the exit status to the
    // command itself.
    std::vector<std::string> shell{"sh", "-c", "exec \"$@\" 2>&1", "sh"};
    shell.insert(shell.end(), command.begin(), command.end());
    const auto result = TChildProcess::Run(shell, {}, 300s);
    EXPECT_TRUE(result.Exited(0)) << command.front() << " failed:\n" << result.Output;
    return result.Output;
}

// The package that the set-up test of the suite made with CPack from this
// build, unpacked for each test in a folder of its own: they run side by
// side.
class Package : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This precondition fails early with a hint when the package step has not run.
        ASSERT_TRUE(fs::is_regular_file(TEISEKIBUN_PACKAGE)) << TEISEKIBUN_PACKAGE << " was not made; run ctest -L package";
        root = fs::path(TEISEKIBUN_PACKAGE).parent_path() / ("unpacked-" + std::to_string(getpid()));
        fs::create_directories(root);
        const auto result = TChildProcess::Run({"dpkg-deb", "-x", TEISEKIBUN_PACKAGE, (root / "tree").string()}, {}, 60s);
        ASSERT_TRUE(result.Exited(0)) << "dpkg-deb -x failed";
    }

    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(root, error);
    }

    // dpkg-deb -f prints the value followed by a newline, which is why each expected value ends in
    // "\n".
    static std::string Field(const std::string& name) { return Output({"dpkg-deb", "-f", TEISEKIBUN_PACKAGE, name}); }

    fs::path root;
};

TEST_F(Package, ControlNamesTheVersionTheLibrariesAndTheFonts)
{
    EXPECT_EQ(Field("Package"), "teisekibun\n");
    EXPECT_EQ(Field("Version"), TEISEKIBUN_VERSION "\n");
    // Both outputs end in a newline, so the whole strings can be compared.
    EXPECT_EQ(Field("Architecture"), Output({"dpkg", "--print-architecture"}));
    EXPECT_EQ(Field("Section"), "education\n");
    const std::string depends = Field("Depends");
    // A substring search passes whatever version constraints follow each name.
    for (const char* package : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-ipafont-gothic", "fonts-ipafont-mincho"})
        EXPECT_NE(depends.find(package), std::string::npos) << "Depends lacks " << package << ": " << depends;
}

TEST_F(Package, HoldsTheStrippedProgramAndItsFilesUnderUsr)
{
    std::set<std::string> expected{"/usr/bin/teisekibun", "/usr/share/applications/teisekibun.desktop",
        "/usr/share/icons/hicolor/scalable/apps/teisekibun.svg", "/usr/share/man/man1/teisekibun.1.gz",
        "/usr/share/metainfo/io.github.teisekibun.metainfo.xml", "/usr/share/doc/teisekibun/copyright", "/usr/share/doc/teisekibun/changelog.gz"};
    for (int size : iconSizes)
        expected.insert("/usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/teisekibun.png");
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root / "tree"))
        if (!item.is_directory())
            files.insert("/" + fs::relative(item.path(), root / "tree").string());
    EXPECT_EQ(files, expected);

    // readelf -S lists the section headers; a stripped program has neither the symbol table nor
    // the debug information.
    const std::string sections = Output({"readelf", "-S", (root / "tree/usr/bin/teisekibun").string()});
    for (const char* section : {".symtab", ".debug_info"})
        EXPECT_EQ(sections.find(section), std::string::npos) << "the program keeps " << section;
}

TEST_F(Package, LintianFindsNoErrorAndNoWarning)
{
    // --fail-on turns an error or a warning into a non-zero exit, which fails the test inside
    // Output; the loop then names each offending line.
    const std::string report = Output({"lintian", "--fail-on", "error,warning", TEISEKIBUN_PACKAGE});
    for (const std::string& line : Lines(report))
        EXPECT_TRUE(line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0) << line;
}

TEST_F(Package, MetainfoAndDesktopEntryPassTheirValidators)
{
    const fs::path metainfo = root / "tree/usr/share/metainfo/io.github.teisekibun.metainfo.xml";
    // --no-net keeps the validation offline; --pedantic also reports minor issues.
    EXPECT_NE(Output({"appstreamcli", "validate", "--no-net", "--pedantic", metainfo.string()}).find("Validation was successful"), std::string::npos);
    // desktop-file-validate prints nothing when the entry is valid.
    EXPECT_EQ(Output({"desktop-file-validate", (root / "tree/usr/share/applications/teisekibun.desktop").string()}), "");
    // The release the metainfo names is the package's.
    EXPECT_NE(Output({"cat", metainfo.string()}).find("<release version=\"" TEISEKIBUN_VERSION "\""), std::string::npos);
}

TEST_F(Package, EachPngIconIsTheSvgRenderedAtItsSize)
{
    const fs::path icons = root / "tree/usr/share/icons/hicolor";
    const fs::path rendered = root / "rendered.png";
    for (int size : iconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        SCOPED_TRACE(name);
        Output({"rsvg-convert", "-w", std::to_string(size), "-h", std::to_string(size), (icons / "scalable/apps/teisekibun.svg").string(), "-o",
            rendered.string()});
        // Both images are converted to ARGB32 so that a difference in stored format alone cannot
        // make them unequal; the comparison is then pixel for pixel.
        const QImage want = QImage(QString::fromStdString(rendered.string())).convertToFormat(QImage::Format_ARGB32);
        const QImage icon = QImage(QString::fromStdString((icons / name / "apps/teisekibun.png").string())).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon == want) << "the icon is not the SVG as it renders now";
    }
}

TEST_F(Package, ManualPageNamesEveryModeAndTheEnvironment)
{
    const std::string page = Output({"gzip", "-dc", (root / "tree/usr/share/man/man1/teisekibun.1.gz").string()});
    // The page is searched as roff source, so hyphens are written in their escaped form, "\-".
    for (const char* word : {".TH TEISEKIBUN 1", "\\-\\-export", "\\-\\-strips", "\\-\\-size", "\\-\\-zoom", "\\-\\-trim", "\\-\\-table", "\\-\\-format",
             "\\-\\-strip\\-table", "\\-\\-handout", "\\-\\-help", "\\-\\-version", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "始め", "終了",
             "fonts\\-ipafont\\-gothic"})
        EXPECT_NE(page.find(word), std::string::npos) << "the manual page lacks " << word;
}

} // namespace
