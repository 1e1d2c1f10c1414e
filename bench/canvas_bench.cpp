#include "RatioReporter.h"

#include "vcl/graphics/Canvas.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// The canvas of a maximised window. Every figure is read as a ratio to
// clearing the whole bitmap with memset, measured in the same run.

namespace {

constexpr std::int32_t kWidth = 1784;
constexpr std::int32_t kHeight = 1037;

void MemsetBitmap(benchmark::State& state)
{
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        std::memset(bits.data(), 0xFF, bits.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bits.size() * sizeof(std::uint32_t)));
}
BENCHMARK(MemsetBitmap);

// A pixel drawn between the fills keeps each fill from being skipped as
// the clear of a bitmap that has that colour already.
void FillRectWhole(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Brush.SetColor(static_cast<TColor>(state.range(0)));
    for (auto _ : state) {
        canvas.SetPixel(0, 0, clRed);
        canvas.FillRect(canvas.ClipRect());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t{kWidth} * kHeight * 4);
}
BENCHMARK(FillRectWhole)->Arg(clWhite)->Arg(clBtnFace);

struct TSegment {
    std::int32_t X0, Y0, X1, Y1;
};

std::vector<TSegment> ShortSegments()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> x(0, kWidth - 1);
    std::uniform_int_distribution<std::int32_t> y(0, kHeight - 1);
    std::uniform_int_distribution<std::int32_t> step(-20, 20);
    std::vector<TSegment> segments(2000);
    for (TSegment& s : segments) {
        s.X0 = x(random);
        s.Y0 = y(random);
        s.X1 = s.X0 + step(random);
        s.Y1 = s.Y0 + step(random);
    }
    return segments;
}

void ShortLines(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Pen.Width = static_cast<std::int32_t>(state.range(0));
    const std::vector<TSegment> segments = ShortSegments();
    for (auto _ : state) {
        for (const TSegment& s : segments) {
            canvas.MoveTo(s.X0, s.Y0);
            canvas.LineTo(s.X1, s.Y1);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments.size()));
}
BENCHMARK(ShortLines)->Arg(1)->Arg(3);

// The same number of short lines joined into one polyline, as a graph is
// drawn: the pixels stay in cache, so this is the rasterising alone.
void ShortPolyline(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Pen.Width = static_cast<std::int32_t>(state.range(0));
    std::vector<TSegment> segments = ShortSegments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::int32_t x = 100 + static_cast<std::int32_t>(i % 200) * 8;
        segments[i] = {x, 500 + static_cast<std::int32_t>(i % 7) * 3, 0, 0};
    }
    for (auto _ : state) {
        canvas.MoveTo(segments.front().X0, segments.front().Y0);
        for (const TSegment& s : segments)
            canvas.LineTo(s.X0, s.Y0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments.size()));
}
BENCHMARK(ShortPolyline)->Arg(1)->Arg(3);

// A dotted line across the bitmap with opaque gaps, and one whose ends lie
// two thousand million pixels away.
void LongDottedLine(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Pen.Style = psDot;
    canvas.Brush.SetColor(clYellow);
    const bool far = state.range(0) != 0;
    for (auto _ : state) {
        if (far) {
            canvas.MoveTo(-2000000000, -1000000000);
            canvas.LineTo(2000000000, 1000001000);
        } else {
            canvas.MoveTo(0, 0);
            canvas.LineTo(kWidth - 1, kHeight - 1);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(LongDottedLine)->Arg(0)->Arg(1);

// One strip of the figure: a red outline filled with a red hatch. The fill
// turns hatch pixels into border pixels, so each round first clears the
// inside again; FillRectStrip is that clearing alone.
void DrawStripOutline(TCanvas& canvas)
{
    canvas.Pen.Color = clRed;
    canvas.MoveTo(400, 300);
    canvas.LineTo(625, 300);
    canvas.LineTo(625, 330);
    canvas.LineTo(400, 330);
    canvas.LineTo(400, 300);
}

void FillRectStrip(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    DrawStripOutline(canvas);
    for (auto _ : state) {
        canvas.Brush.SetColor(clWhite);
        canvas.Brush.SetStyle(bsSolid);
        canvas.FillRect({401, 301, 625, 330});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FillRectStrip);

void FloodFillStrip(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    DrawStripOutline(canvas);
    for (auto _ : state) {
        canvas.Brush.SetColor(clWhite);
        canvas.Brush.SetStyle(bsSolid);
        canvas.FillRect({401, 301, 625, 330});
        canvas.Brush.SetColor(clRed);
        canvas.Brush.SetStyle(bsBDiagonal);
        canvas.FloodFill(500, 315, clRed, fsBorder);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloodFillStrip);

// The whole image up to a border colour it does not contain, so that every
// round fills the same region.
void FloodFillWhole(benchmark::State& state)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(state.range(0) != 0 ? bsBDiagonal : bsSolid);
    for (auto _ : state) {
        canvas.FloodFill(kWidth / 2, kHeight / 2, clBlack, fsBorder);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloodFillWhole)->Arg(1)->Arg(0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("MemsetBitmap");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
