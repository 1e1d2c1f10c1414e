#include "app/FittedZoom.h"
#include "app/FormMain.h"
#include "bench/RatioReporter.h"
#include "bench/StartView.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The main window with the drawing area of a maximised full-HD window,
// 1784 x 1037 pixels; every figure is read as a ratio to clearing it.

namespace {

TFormMain* form = nullptr;

// Alternate colours, so that every clear fills the whole bitmap.
void ClearBitmap(benchmark::State& state)
{
    bool white = false;
    for (auto _ : state) {
        form->Image->ClearWith(white ? clWhite : clBlack);
        white = !white;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearBitmap);

// Every redraw shifts the drawing; the view goes back to the start-up one
// before each, so that every redraw draws the figure the user sees first.
void Redraw(benchmark::State& state)
{
    const auto strips = static_cast<std::int32_t>(state.range(0));
    const TStartView start(*form->Image);
    for (auto _ : state) {
        start.Restore(*form->Image);
        form->StripCount = strips;
        form->Redraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Redraw)->Arg(0)->Arg(7)->Arg(255);

// One mouse move of a Ctrl-drag: re-centre and redraw, the strip count
// going round its cycle as it does while the user drags.
void DragStep(benchmark::State& state)
{
    form->Dragging = true;
    form->LastMouseX = 500;
    form->LastMouseY = 500;
    std::int32_t step = 1;
    for (auto _ : state) {
        form->ImageMouseMove(form->Image, {ssCtrl}, 500 + step, 500 - step);
        step = -step;
        benchmark::ClobberMemory();
    }
    form->Dragging = false;
}
BENCHMARK(DragStep);

// The start-up's choice of zoom: one measure of the figure where it fits
// at once (full HD), a few on an XGA projector, every zoom down to the
// least on a phone held upright; beside the first figure's redraw, which
// the start-up draws next.
void ChooseZoom(benchmark::State& state)
{
    const TPoint area{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    for (auto _ : state)
        benchmark::DoNotOptimize(FittedZoom(area, 96));
}
BENCHMARK(ChooseZoom)->Args({1784, 1037})->Args({888, 662})->Args({224, 540});

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BENCH_SCREEN_CONFIG);
    // The benchmark owns the Qt application, as the tests do: it must be
    // gone before the program's static objects are.
    QApplication qtApplication(argc, argv);
    Application->Initialize(argc, argv);
    form = new TFormMain(nullptr);
    // The client area of a maximised full-HD window, without a title bar.
    form->SetClientWidth(1920);
    form->SetClientHeight(1080);
    form->Show();
    for (int i = 0; i < 5 && !form->Image; ++i)
        QCoreApplication::processEvents();
    if (!form->Image || form->Image->Width() != 1784 || form->Image->Height() != 1037) {
        std::fprintf(stderr, "the drawing area is not 1784 x 1037\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("ClearBitmap");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    delete form;
    return 0;
}
