#include "tests/e2e/ChildProcess.h"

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
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// An install into a prefix of its own. It installs the default component
// under its own name, so that its manifest does not replace the one a real
// "make install" left in the build tree for "make uninstall".
class Install : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/teisekibun-install-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        prefix = pattern;
        manifest = fs::path(TEISEKIBUN_BUILD_DIR) / "install_manifest_" DEFAULT_COMPONENT ".txt";
        const auto result = TChildProcess::Run(
            {CMAKE_COMMAND, "--install", TEISEKIBUN_BUILD_DIR, "--prefix", prefix.string(), "--component", DEFAULT_COMPONENT}, {}, 120s);
        ASSERT_TRUE(result.Exited(0)) << "cmake --install failed:\n" << result.Output;
    }

    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(prefix, error);
        fs::remove(manifest, error);
    }

    fs::path prefix;
    fs::path manifest;
};

TEST_F(Install, PutsTheProgramItsMenuEntryAndItsIconsUnderThePrefix)
{
    const fs::path binary = prefix / "bin/teisekibun";
    ASSERT_TRUE(fs::is_regular_file(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(Read(binary), Read(TEISEKIBUN_BINARY));

    const auto entry = Lines(Read(prefix / "share/applications/teisekibun.desktop"));
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front(), "[Desktop Entry]");
    EXPECT_TRUE(HasLine(entry, "Type=Application"));
    EXPECT_TRUE(HasLine(entry, "Name=定積分"));
    EXPECT_TRUE(HasLine(entry, "Exec=teisekibun"));
    EXPECT_TRUE(HasLine(entry, "Icon=teisekibun"));
    EXPECT_TRUE(HasLine(entry, "StartupWMClass=teisekibun"));
    const auto has = [&](const std::string& start) {
        return std::any_of(entry.begin(), entry.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0 && l.size() > start.size(); });
    };
    EXPECT_TRUE(has("Comment="));
    EXPECT_TRUE(has("Comment[ja]="));
    EXPECT_TRUE(HasLine(entry, "Categories=Education;Math;"));

    EXPECT_EQ(Read(prefix / "share/icons/hicolor/scalable/apps/teisekibun.svg").rfind("<svg", 0), 0u);
    const QImage icon(QString::fromStdString((prefix / "share/icons/hicolor/48x48/apps/teisekibun.png").string()));
    EXPECT_EQ(icon.size(), QSize(48, 48));
    // Where the installed program looks for its window icon.
    EXPECT_TRUE(fs::equivalent(binary.parent_path() / TEISEKIBUN_ICON, prefix / "share/icons/hicolor/48x48/apps/teisekibun.png"));
}

TEST_F(Install, ManifestListsEveryFileAndUninstallTakesThemAllBack)
{
    const auto listed = Lines(Read(manifest));
    const std::set<fs::path> files(listed.begin(), listed.end());
    std::set<fs::path> installed;
    for (const auto& item : fs::recursive_directory_iterator(prefix))
        if (item.is_regular_file())
            installed.insert(item.path());
    EXPECT_EQ(files, installed);
    EXPECT_EQ(files.size(), 4u);

    // "make uninstall" reads the manifest in the build tree it is given.
    const fs::path build = prefix / "build";
    fs::create_directory(build);
    fs::copy_file(manifest, build / "install_manifest.txt");
    const auto result = TChildProcess::Run({"make", "-C", TEISEKIBUN_SOURCE_DIR, "uninstall", "BUILD=" + build.string()}, {{"MAKEFLAGS", ""}, {"MAKELEVEL", ""}}, 60s);
    ASSERT_TRUE(result.Exited(0)) << "make uninstall failed:\n" << result.Output;
    for (const fs::path& file : files)
        EXPECT_FALSE(fs::exists(file)) << file << " is still there";
}

} // namespace
