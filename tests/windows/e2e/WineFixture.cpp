#include "tests/windows/e2e/WineFixture.h"

#include "tests/windows/e2e/FigureAgainstExport.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace std::chrono_literals;

constexpr auto exportTimeout = 60s;
constexpr auto closeTimeout = 10s;
// A new prefix takes about 10 s; Wine's desktop and services start with
// the first program of a server.
constexpr auto wineTimeout = 120s;

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Openbox's own configuration less its Alt+F4, which it would otherwise
// take for itself: the program is to see that key.
std::string ManagerConfig()
{
    const std::string path = std::string(E2E_OUTPUT_DIR) + "/openbox-without-alt-f4.xml";
    const std::string config = Contents("/etc/xdg/openbox/rc.xml");
    std::ofstream(path) << std::regex_replace(config, std::regex(R"(<keybind key="A-F4">[\s\S]*?</keybind>)"), "");
    return path;
}

// A Wine command on the session's display, in the prefix, without the
// test's pipes: the services it may start outlive it.
TChildProcess::TResult RunWine(const TXSession& session, const std::string& prefix, const std::string& command)
{
    TChildProcess::TEnvironment environment = session.Environment();
    environment["WINEPREFIX"] = prefix;
    environment["WINEDEBUG"] = "-all";
    return TChildProcess::Run({"bash", "-c", command + " </dev/null >/dev/null 2>&1"}, environment, wineTimeout);
}

} // namespace

std::string WineFixture::WindowsBuild()
{
    const char* named = std::getenv("TEISEKIBUN_WINDOWS_BUILD");
    return named && *named ? named : TEISEKIBUN_SOURCE_DIR "/build-windows";
}

std::string WineFixture::Program() const
{
    return WindowsBuild() + "/teisekibun.exe";
}

void WineFixture::TearDownTestSuite()
{
    if (sharedSession_)
        EndWine();
    sharedSession_.reset();
}

// A Wine server started on one X server and programs on another may end
// with an X error of the desktop's windows: each session has its own.
bool WineFixture::StartWine(const TXSession& session)
{
    EndWine();
    sharedPixelsPerInch_ = 0;
    return RunWine(session, Prefix(), "wineserver -p").Exited(0);
}

void WineFixture::EndWine()
{
    TChildProcess::Run({"bash", "-c", "wineserver -k; wineserver -w"}, {{"WINEPREFIX", Prefix()}}, wineTimeout);
}

// Wine reads the pixels per inch at each program's start.
bool WineFixture::SetPixelsPerInch(const TXSession& session, std::int32_t ppi)
{
    const std::string command = "bash " TEISEKIBUN_SOURCE_DIR "/cmake/wine-run.sh '" + Prefix() +
                                "' reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " + std::to_string(ppi) + " /f";
    if (!RunWine(session, Prefix(), command).Exited(0))
        return false;
    sharedPixelsPerInch_ = ppi;
    return true;
}

void WineFixture::SetUp()
{
    if (sharedSession_ && sharedScreenSize_ != ScreenSize()) {
        EndWine();
        sharedSession_.reset();
    }
    if (sharedSession_) {
        session = std::move(sharedSession_);
    } else {
        session = std::make_unique<TXSession>(ScreenSize().width(), ScreenSize().height(), ManagerConfig());
        sharedScreenSize_ = ScreenSize();
        ASSERT_TRUE(session->Ready()) << session->Problem();
        ASSERT_TRUE(StartWine(*session)) << "no Wine server could be started";
    }
    StartProgram();
}

void WineFixture::StartProgram()
{
    if (PixelsPerInch() != sharedPixelsPerInch_) {
        ASSERT_TRUE(SetPixelsPerInch(*session, PixelsPerInch())) << "Wine could not be set to " << PixelsPerInch() << " pixels per inch";
    }
    program = session->Start({"bash", TEISEKIBUN_SOURCE_DIR "/cmake/wine-run.sh", Prefix(), Program()}, {.ErrorFile = ErrorFile()});
    ASSERT_NO_FATAL_FAILURE(WaitForMaximisedWindow());
}

std::string WineFixture::ErrorFile() const
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(PixelsPerInch());
    for (char& c : name)
        if (c == '/')
            c = '-';
    return std::string(E2E_OUTPUT_DIR) + "/" + name + ".stderr";
}

// Xlib's own handler prints the error and ends the program with status 1.
void WineFixture::CheckErrorOutput() const
{
    const std::string output = Contents(ErrorFile());
    EXPECT_EQ(output.find("X Error"), std::string::npos) << "the program printed an X error:\n" << output;
}

// The program ends with its test, closed as the user closes it: a signal
// in the middle of Wine's work may leave the next program a desktop half
// torn down. The server stays for the next test.
void WineFixture::TearDown()
{
    CloseProgram();
    sharedSession_ = std::move(session);
}

void WineFixture::CloseProgram()
{
    if (program && program->Running() && !window.empty()) {
        session->Command({"wmctrl", "-i", "-c", window});
        program->Wait(closeTimeout);
    }
    if (program)
        CheckErrorOutput();
    program.reset();
    window.clear();
}

const QImage& WineFixture::Exported(std::int32_t n)
{
    return Exported(n, layout->Image().size());
}

const QImage& WineFixture::Exported(std::int32_t n, QSize size, std::int32_t zoom)
{
    const auto key = std::tuple(n, size.width(), size.height(), zoom);
    const auto known = exports_.find(key);
    if (known != exports_.end())
        return known->second;
    QTemporaryDir folder;
    const auto result = TChildProcess::Run({TEISEKIBUN_BINARY, "--export", folder.path().toStdString(), "--strips", std::to_string(n), "--size",
                                               std::to_string(size.width()) + "x" + std::to_string(size.height()), "--zoom", std::to_string(zoom)},
        {{"QT_QPA_PLATFORM", "offscreen"}}, exportTimeout);
    EXPECT_TRUE(result.Exited(0)) << "the Linux build's --export failed with status " << result.Status;
    QImage image(folder.filePath(QString("teisekibun-%1.png").arg(n)));
    EXPECT_FALSE(image.isNull()) << "no export for " << n << " strips";
    return exports_.emplace(key, image.convertToFormat(QImage::Format_RGB32)).first->second;
}

bool WineFixture::WaitForExportedFigure(const std::string& what, QPoint origin, std::int32_t n, QPoint pan)
{
    const QImage& exported = Exported(n);
    const TFigureOnScreen axes(layout->Image(), origin);
    const TFigureAgainstExport figure(layout->Image(), origin, pan);
    const bool shown = WaitForScreen(what, [&](const TScreenShot& shot) {
        std::vector<std::string> wrong = axes.AxesMismatches(shot);
        if (wrong.empty())
            wrong = figure.Differences(shot, exported);
        return wrong;
    });
    if (shown)
        stripsDrawn = n;
    return shown;
}
