/*
 * Runs the project's install script into a temporary prefix and checks what lands there, then runs
 * make uninstall on that prefix and checks that the tree returns to exactly its earlier state.
 * Each test gets its own folder from mkdtemp in SetUp, and TearDown removes it with everything
 * under it. Tree turns a folder into a set of relative paths, so a snapshot taken before can be
 * compared with one taken after. The record of an install lies in the prefix at
 * share/teisekibun/install-manifest, and one test tampers with it.
 */
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/InstalledFiles.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Read(const fs::path& file)
{
    // Binary mode keeps the bytes as they are, so the installed program can be compared byte for
    // byte with the built one.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// Every file and folder under a folder, by its path relative to it.
std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> paths;
    for (const auto& item : fs::recursive_directory_iterator(root))
        paths.insert(fs::relative(item.path(), root).string() + (item.is_directory() ? "/" : ""));
    return paths;
}

// "make install" and "make uninstall" into a prefix of their own, below a
// folder of the test's; the build tree is that of the suite.
class Install : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/teisekibun-install-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }

    void TearDown() override
    {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(root, error);
    }

    // What "make install" runs once the program is built.
    void InstallInto(const fs::path& prefix)
    {
        const auto result = TChildProcess::Run(
            {"bash", TEISEKIBUN_SOURCE_DIR "/scripts/install-prefix.sh", TEISEKIBUN_BUILD_DIR, prefix.string()}, {}, 120s);
        ASSERT_TRUE(result.Exited(0)) << "install failed:\n" << result.Output;
    }

    // The test does not assert here; each caller checks the exit status and the output itself.
    TChildProcess::TResult UninstallFrom(const fs::path& prefix)
    {
        // Standard error too, to see that nothing is said.
        return TChildProcess::Run({"sh", "-c", "exec make -s -C \"$0\" uninstall PREFIX=\"$1\" 2>&1", TEISEKIBUN_SOURCE_DIR, prefix.string()},
            {{"MAKEFLAGS", ""}, {"MAKELEVEL", ""}}, 60s);
    }

    fs::path root;
};

TEST_F(Install, PutsTheProgramItsMenuEntryIconsAndDocumentsUnderThePrefix)
{
    const fs::path prefix = root / "usr";
    InstallInto(prefix);

    std::set<std::string> expected{"bin/teisekibun", "share/applications/teisekibun.desktop", "share/icons/hicolor/scalable/apps/teisekibun.svg",
        "share/man/man1/teisekibun.1.gz", "share/metainfo/io.github.teisekibun.metainfo.xml", "share/doc/teisekibun/copyright",
        "share/doc/teisekibun/changelog.gz", "share/teisekibun/install-manifest"};
    for (int size : iconSizes)
        expected.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/teisekibun.png");
    std::set<std::string> files;
    // Only files are compared; the trailing slash marks the folders that Tree also lists.
    for (const std::string& path : Tree(prefix))
        if (path.back() != '/')
            files.insert(path);
    EXPECT_EQ(files, expected);

    const fs::path binary = prefix / "bin/teisekibun";
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(Read(binary), Read(TEISEKIBUN_BINARY));

    const auto entry = Lines(Read(prefix / "share/applications/teisekibun.desktop"));
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front(), "[Desktop Entry]");
    for (const char* line : {"Type=Application", "Name=Definite Integral", "Name[ja]=定積分", "Exec=teisekibun", "Icon=teisekibun",
             "StartupWMClass=teisekibun", "Categories=Education;Math;", "Keywords=integral;calculus;Riemann sum;積分;定積分;区分求積;"})
        EXPECT_TRUE(HasLine(entry, line)) << line;
    const auto has = [&](const std::string& start) {
        // rfind(start, 0) == 0 tests for a prefix, and the length check demands a value after it,
        // so a bare "Comment=" line fails.
        return std::any_of(entry.begin(), entry.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0 && l.size() > start.size(); });
    };
    for (const char* key : {"GenericName=", "GenericName[ja]=", "Comment=", "Comment[ja]="})
        EXPECT_TRUE(has(key)) << key;

    EXPECT_EQ(Read(prefix / "share/icons/hicolor/scalable/apps/teisekibun.svg").rfind("<svg", 0), 0u);
    for (int size : iconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const QImage icon(QString::fromStdString((prefix / "share/icons/hicolor" / name / "apps/teisekibun.png").string()));
        EXPECT_EQ(icon.size(), QSize(size, size)) << name;
    }
    // Where the installed program looks for its window icon.
    EXPECT_TRUE(fs::equivalent(binary.parent_path() / TEISEKIBUN_ICON, prefix / "share/icons/hicolor/48x48/apps/teisekibun.png"));
}

// The build tree plays no part: the record of the install is in the prefix.
TEST_F(Install, UninstallTakesBackExactlyWhatInstallAddedAndTheFoldersItMade)
{
    const fs::path prefix = root / "usr";
    fs::create_directories(prefix / "share/applications");
    std::ofstream(prefix / "share/applications/other.desktop") << "[Desktop Entry]\n";
    const std::set<std::string> before = Tree(root);

    InstallInto(prefix);
    // Installing twice over the same prefix: one uninstall must still restore the tree, keeping
    // other.desktop and the folder it sits in, which the install did not make.
    InstallInto(prefix);
    // Without this check the final comparison would also pass if the install had written nothing.
    ASSERT_NE(Tree(root), before);
    const auto result = UninstallFrom(prefix);
    ASSERT_TRUE(result.Exited(0)) << "make uninstall failed:\n" << result.Output;
    EXPECT_EQ(Tree(root), before);
}

TEST_F(Install, UninstallRemovesAPrefixAndParentsThatInstallCreated)
{
    const fs::path prefix = root / "opt/teisekibun";
    InstallInto(prefix);
    ASSERT_TRUE(fs::is_regular_file(prefix / "bin/teisekibun"));
    const auto result = UninstallFrom(prefix);
    ASSERT_TRUE(result.Exited(0)) << "make uninstall failed:\n" << result.Output;
    // The empty set means root itself is bare, so the opt folder that the install created for the
    // prefix is gone too.
    EXPECT_EQ(Tree(root), std::set<std::string>{});
}

// The record lies in the prefix, where anyone who can write the prefix can
// change it; an entry that climbs out of the prefix removes nothing.
TEST_F(Install, UninstallRemovesNothingOutsideThePrefix)
{
    const fs::path prefix = root / "usr";
    InstallInto(prefix);
    std::ofstream(root / "outside") << "kept\n";
    // Two entries leave the prefix through "..", one at the start and one in the middle of the
    // path; neither may touch the file beside the prefix.
    std::ofstream(prefix / "share/teisekibun/install-manifest", std::ios::app) << "file ../outside\nfile share/../../outside\n";
    const auto result = UninstallFrom(prefix);
    ASSERT_TRUE(result.Exited(0)) << "make uninstall failed:\n" << result.Output;
    EXPECT_EQ(Tree(root), std::set<std::string>{"outside"});
}

TEST_F(Install, UninstallWithNothingInstalledSucceedsQuietly)
{
    // "missing" is never created, while "empty" is created on each pass (create_directories does
    // nothing the second time).
    for (const fs::path& prefix : {root / "empty", root / "missing"}) {
        SCOPED_TRACE(prefix.string());
        fs::create_directories(root / "empty");
        const auto result = UninstallFrom(prefix);
        EXPECT_TRUE(result.Exited(0));
        EXPECT_EQ(result.Output, "");
    }
    // Only the empty folder remains, so uninstalling from a missing prefix created nothing.
    EXPECT_EQ(Tree(root), std::set<std::string>{"empty/"});
}

} // namespace
