#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The window keeps nothing: with its home and every folder a desktop
// program keeps its settings, caches, data and run-time files in made
// empty ones of the test's own, the program stepped through the whole
// cycle, panned and closed leaves them empty.
TEST(NoFilesWritten, TheWindowLeavesItsHomeAndRunTimeFoldersEmpty)
{
    TXSession session(1280, 800);
    if (!session.Started())
        GTEST_SKIP() << "No X server could be started: " << session.Problem();
    ASSERT_TRUE(session.Ready()) << session.Problem();

    char pattern[] = "/tmp/teisekibun-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path home = folder / "home";
    const fs::path runtime = folder / "run";
    fs::create_directory(home);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    TChildProcess::TEnvironment environment = session.Environment();
    environment["HOME"] = home.string();
    environment["XDG_CONFIG_HOME"] = (home / ".config").string();
    environment["XDG_CACHE_HOME"] = (home / ".cache").string();
    environment["XDG_DATA_HOME"] = (home / ".local/share").string();
    environment["XDG_STATE_HOME"] = (home / ".local/state").string();
    environment["XDG_RUNTIME_DIR"] = runtime.string();
    TChildProcess program({TEISEKIBUN_BINARY}, environment, {.Quiet = true});

    const auto window = session.FindWindow(program.Pid(), "定積分", 15s);
    ASSERT_TRUE(window) << "no window captioned 定積分";
    std::vector<std::string> keys{"xdotool", "windowactivate", "--sync", *window, "key", "--delay", "50"};
    for (int press = 0; press < 10; ++press)
        keys.push_back("Return");
    for (const char* key : {"Left", "Up", "shift+Right"})
        keys.push_back(key);
    EXPECT_TRUE(session.Command(keys).Exited(0));
    // Closed as the window manager's close button closes it.
    EXPECT_TRUE(session.Command({"wmctrl", "-i", "-c", *window}).Exited(0));
    const auto status = program.Wait(10s);
    ASSERT_TRUE(status) << "the program still runs 10 s after its window was closed";

    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path() != home && entry.path() != runtime)
            written.push_back(entry.path().string());
    EXPECT_EQ(written, std::vector<std::string>{});
    fs::remove_all(folder);
}

} // namespace
