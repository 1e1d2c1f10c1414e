#include "tests/windows/e2e/WineFixture.h"

#include "tests/windows/e2e/FigureAgainstExport.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

constexpr auto exportTimeout = 60s;
constexpr auto closeTimeout = 10s;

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
    sharedSession_.reset();
}

void WineFixture::SetUp()
{
    session = sharedSession_ ? std::move(sharedSession_) : std::make_unique<TXSession>(screenWidth, screenHeight);
    ASSERT_TRUE(session->Ready()) << session->Problem();
    program = session->Start({"bash", TEISEKIBUN_SOURCE_DIR "/cmake/wine-run.sh", WindowsBuild() + "/wine", Program()});
    ASSERT_NO_FATAL_FAILURE(WaitForMaximisedWindow());
}

// The program ends with its test, closed as the user closes it: a signal
// in the middle of Wine's work may leave the next program a desktop half
// torn down. The server stays for the next test.
void WineFixture::TearDown()
{
    if (program && program->Running() && !window.empty()) {
        session->Command({"wmctrl", "-i", "-c", window});
        program->Wait(closeTimeout);
    }
    program.reset();
    sharedSession_ = std::move(session);
}

const QImage& WineFixture::Exported(std::int32_t n)
{
    const auto known = exports_.find(n);
    if (known != exports_.end())
        return known->second;
    QTemporaryDir folder;
    const QSize size = layout->Image().size();
    const auto result = TChildProcess::Run({TEISEKIBUN_BINARY, "--export", folder.path().toStdString(), "--strips", std::to_string(n), "--size",
                                               std::to_string(size.width()) + "x" + std::to_string(size.height())},
        {{"QT_QPA_PLATFORM", "offscreen"}}, exportTimeout);
    EXPECT_TRUE(result.Exited(0)) << "the Linux build's --export failed with status " << result.Status;
    QImage image(folder.filePath(QString("teisekibun-%1.png").arg(n)));
    EXPECT_FALSE(image.isNull()) << "no export for " << n << " strips";
    return exports_.emplace(n, image.convertToFormat(QImage::Format_RGB32)).first->second;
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
