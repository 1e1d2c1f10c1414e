#include "app/FormMain.h"
#include "bench/RatioReporter.h"
#include "plot/MyImageU.h"
#include "tests/e2e/XSession.h"
#include "vcl/controls/Application.h"
#include "tests/support/QtWidgetOf.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

// A step of a Ctrl-drag as the user feels it: from the mouse-move event
// delivered to the image to the repaint finished on a real X server (Xvfb,
// full HD, openbox, the window maximised), read as a ratio to repainting
// the unchanged bitmap in the same run. The drawing alone and a bare clear
// before each repaint show what dominates.

namespace {

using namespace std::chrono_literals;

TFormMain* form = nullptr;
const QPoint dragStart(500, 500);

void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* widget = WidgetOf(*form->Image);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::ControlModifier);
    QApplication::sendEvent(widget, &event);
}

// Runs the pending repaint and waits until the X server has carried out
// every request sent so far.
void FinishOnScreen()
{
    QGuiApplication::sync();
}

void BareRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        WidgetOf(*form->Image)->update();
        FinishOnScreen();
    }
}
BENCHMARK(BareRepaint)->UseRealTime();

// The pointer moves one pixel to and fro; every move re-centres and draws
// the whole figure, the strip count going round its cycle as in a drag.
template <bool onScreen>
void Drag(benchmark::State& state)
{
    SendMouse(QEvent::MouseButtonPress, dragStart, Qt::LeftButton, Qt::LeftButton);
    QPoint at = dragStart;
    for (auto _ : state) {
        at.rx() = at.x() == dragStart.x() ? dragStart.x() + 1 : dragStart.x();
        SendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        if (onScreen)
            FinishOnScreen();
    }
    SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    FinishOnScreen();
}

void DragStep(benchmark::State& state)
{
    Drag<true>(state);
}
BENCHMARK(DragStep)->UseRealTime();

void DragStepDrawingOnly(benchmark::State& state)
{
    Drag<false>(state);
}
BENCHMARK(DragStepDrawingOnly)->UseRealTime();

// A whole-bitmap write before each repaint, in alternating colours so that
// none is skipped: what a drag step costs beyond its repaint when the
// figure's own lines are left out.
void ClearThenRepaint(benchmark::State& state)
{
    bool white = false;
    for (auto _ : state) {
        form->Image->ClearWith(white ? clWhite : clBlack);
        white = !white;
        FinishOnScreen();
    }
}
BENCHMARK(ClearThenRepaint)->UseRealTime();

// Until the window is maximised with its image, and a little longer for
// the resizes that come with it.
bool WaitForMaximisedWindow()
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        QWindow* window = WidgetOf(*form)->windowHandle();
        if (form->Image && window && window->isExposed() && window->windowStates().testFlag(Qt::WindowMaximized)) {
            for (int i = 0; i < 20; ++i) {
                QGuiApplication::sync();
                std::this_thread::sleep_for(10ms);
            }
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    TXSession session(1920, 1080);
    if (!session.Ready()) {
        std::printf("screen_bench: skipped, no X server with a window manager: %s\n", session.Problem().c_str());
        return 0;
    }
    qputenv("DISPLAY", session.Display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication qtApplication(argc, argv);
        Application->Initialize(argc, argv);
        form = new TFormMain(nullptr);
        if (form->OnCreate)
            form->OnCreate(form);
        form->Show();
        if (!WaitForMaximisedWindow()) {
            std::fprintf(stderr, "screen_bench: the window did not open maximised\n");
            result = 1;
        } else {
            std::printf("image %d x %d on %s\n", form->Image->Width(), form->Image->Height(), session.Display().c_str());
            benchmark::Initialize(&argc, argv);
            RatioReporter reporter("BareRepaint/real_time");
            benchmark::RunSpecifiedBenchmarks(&reporter);
        }
        delete form;
    }
    return result;
}
