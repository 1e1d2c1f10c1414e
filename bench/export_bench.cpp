#include "app/Strips.h"
#include "bench/RatioReporter.h"
#include "output/FigureExport.h"
#include "output/FigureImage.h"
#include "output/PngFile.h"
#include "vcl/controls/Application.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The export of the whole cycle at the size of a maximised full-HD window's
// drawing area, read as a ratio to encoding and writing the same nine
// images drawn beforehand: what the drawing adds to the files' cost.

namespace {

const TImageSize drawingArea{1784, 1037};
QTemporaryDir* folder = nullptr;

void EncodeOnly(benchmark::State& state)
{
    std::vector<std::pair<std::int32_t, QImage>> images;
    TFigureImage figure(drawingArea, 32);
    for (std::int32_t n : StripCycle())
        images.emplace_back(n, figure.Draw(n));
    const QDir target(folder->path());
    for (auto _ : state)
        for (const auto& [n, image] : images)
            WritePngFile(image, target.filePath(FigureFileName(n)));
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond);

// The drawing alone, for the share it takes of the export.
void DrawOnly(benchmark::State& state)
{
    const std::vector<std::int32_t> cycle = StripCycle();
    TFigureImage figure(drawingArea, 32);
    for (auto _ : state)
        for (std::int32_t n : cycle)
            benchmark::DoNotOptimize(figure.Draw(n));
}
BENCHMARK(DrawOnly)->Unit(benchmark::kMillisecond);

void ExportCycle(benchmark::State& state)
{
    const std::vector<std::int32_t> cycle = StripCycle();
    for (auto _ : state)
        ExportFigures(folder->path(), cycle, drawingArea, 32, TScreenScale::LayoutPixelsPerInch, false);
}
BENCHMARK(ExportCycle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The benchmark owns the Qt application, as the tests do.
    QApplication qtApplication(argc, argv);
    Application->Initialize(argc, argv);
    QTemporaryDir temporary;
    folder = &temporary;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("EncodeOnly");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
