#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/WindowOnScreen.h"
#include "tests/e2e/XSession.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Start-up as the user sees it, on a real X server (Xvfb, full HD,
// openbox): from launching the program to its first figure on the screen,
// against launching a program that shows an empty, white Qt window,
// maximised as the program's is, in the same run. The launches alternate;
// each result is the median over the rounds. The time until the program's
// window first shows anything at all tells the window's share from the
// figure's; a white window with one line of the title tells the fonts'.
//   startup_bench [rounds]

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using TProbe = std::function<bool(const QImage&)>;

constexpr auto launchTimeout = 30s;
constexpr auto pollInterval = 1ms;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

// The reference: a white window and nothing in it. With a caption, one
// line of the program's title in its font, it also tells what the first
// use of the Japanese fonts costs.
int ShowWhiteWindow(int argc, char** argv, bool caption)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("empty");
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel title(QString::fromUtf8("定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）"), &window);
    QFont font("IPAPMincho");
    font.setPixelSize(21);
    font.setBold(true);
    title.setFont(font);
    title.move(300, 10);
    title.setVisible(caption);
    window.showMaximized();
    return application.exec();
}

std::uint32_t At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

bool All(const QImage& image, int row, std::uint32_t color)
{
    for (int x = 0; x < image.width(); ++x)
        if (At(image, x, row) != color)
            return false;
    return true;
}

// A piece of the x axis left of the origin, three rows high: the axis
// black in the middle row, white above and below it.
bool ShowsTheFigure(const QImage& probe)
{
    return All(probe, 0, white) && All(probe, 1, black) && All(probe, 2, white);
}

bool ShowsAWhiteWindow(const QImage& probe)
{
    return All(probe, 0, white) && All(probe, 1, white) && All(probe, 2, white);
}

// The root is black: anything else is a window.
bool ShowsAnything(const QImage& probe)
{
    return !(All(probe, 0, black) && All(probe, 1, black) && All(probe, 2, black));
}

class TStartUp {
public:
    TStartUp(const TXSession& session, QScreen& screen, QRect probe) : session_(session), screen_(screen), probe_(probe) {}

    // Milliseconds from the launch to each probe's first success, in order;
    // nothing if one of them did not succeed in time.
    std::optional<std::vector<double>> Launch(const std::vector<std::string>& command, const std::vector<TProbe>& probes)
    {
        const auto start = Clock::now();
        auto program = session_.Start(command, {.Quiet = true});
        std::vector<double> times;
        for (const TProbe& probe : probes) {
            if (!WaitFor(probe, start + launchTimeout))
                return std::nullopt;
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        program->Stop();
        if (!WaitFor([](const QImage& p) { return !ShowsAnything(p); }, Clock::now() + launchTimeout))
            return std::nullopt;
        return times;
    }

private:
    bool WaitFor(const TProbe& probe, Clock::time_point deadline)
    {
        while (!probe(Grab())) {
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(pollInterval);
        }
        return true;
    }

    QImage Grab() { return screen_.grabWindow(0, probe_.x(), probe_.y(), probe_.width(), probe_.height()).toImage(); }

    const TXSession& session_;
    QScreen& screen_;
    QRect probe_;
};

// Where the x axis lies on the screen, from the program's window as the
// window manager placed it.
std::optional<QRect> FindProbe(const TXSession& session)
{
    auto program = session.Start({TEISEKIBUN_BINARY}, {.Quiet = true});
    const auto window = session.FindWindow(program->Pid(), "定積分", launchTimeout);
    if (!window)
        return std::nullopt;
    std::string state;
    const auto deadline = Clock::now() + launchTimeout;
    while (state.find("MAXIMIZED_HORZ") == std::string::npos && Clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        state = session.Command({"xprop", "-id", *window, "_NET_WM_STATE"}).Output;
    }
    const auto geometry = session.Geometry(*window);
    if (!geometry)
        return std::nullopt;
    const TWindowOnScreen layout(QRect(geometry->Left, geometry->Top, geometry->Width, geometry->Height));
    // The world point (6, -3) lies at the image centre, 64 pixels a unit.
    const QPoint origin = layout.Image().topLeft() + layout.ImageCentre() - QPoint(384, 192);
    return QRect(origin.x() - 60, origin.y() - 1, 41, 3);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--empty-window") == 0)
        return ShowWhiteWindow(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--captioned-window") == 0)
        return ShowWhiteWindow(argc, argv, true);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    TXSession session(1920, 1080);
    if (!session.Ready()) {
        std::printf("startup_bench: skipped, no X server with a window manager: %s\n", session.Problem().c_str());
        return 0;
    }
    qputenv("DISPLAY", session.Display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);

    const auto probe = FindProbe(session);
    if (!probe) {
        std::fprintf(stderr, "startup_bench: the program's window did not open maximised\n");
        return 1;
    }
    TStartUp startUp(session, *application.primaryScreen(), *probe);
    // The first launch of each only warms the caches.
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::vector<double> empty, captioned, shown, figure;
    for (int round = 0; round <= rounds; ++round) {
        const auto e = startUp.Launch({self, "--empty-window"}, {ShowsAWhiteWindow});
        const auto c = startUp.Launch({self, "--captioned-window"}, {ShowsAWhiteWindow});
        const auto p = startUp.Launch({TEISEKIBUN_BINARY}, {ShowsAnything, ShowsTheFigure});
        if (!e || !c || !p) {
            std::fprintf(stderr, "startup_bench: a window did not show within %lld s\n", static_cast<long long>(launchTimeout.count()));
            return 1;
        }
        if (round == 0)
            continue;
        empty.push_back((*e)[0]);
        captioned.push_back((*c)[0]);
        shown.push_back((*p)[0]);
        figure.push_back((*p)[1]);
    }
    std::printf("Start-up on %s, median of %d launches each:\n", session.Display().c_str(), rounds);
    std::printf("  empty Qt window on screen        %8.1f ms   1.00\n", Median(empty));
    std::printf("  the same with a line of the title %8.1f ms   %.2f\n", Median(captioned), Median(captioned) / Median(empty));
    std::printf("  teisekibun, window on screen     %8.1f ms   %.2f\n", Median(shown), Median(shown) / Median(empty));
    std::printf("  teisekibun, first figure         %8.1f ms   %.2f\n", Median(figure), Median(figure) / Median(empty));
    return 0;
}
