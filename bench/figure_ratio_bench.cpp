#include "app/IntegralFigure.h"
#include "app/StartUpView.h"
#include "bench/StartView.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Application.h"
#include "vcl/controls/Panel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The figure with the most strips drawn on a bare image of a page's bitmap
// at a device pixel ratio, for page_bench.py, which names each image as
// WxH@PPI (its pixels and pixels per inch) and draws the same on the page.
// Without a name, the image of a full-HD page at 1.5.

namespace {

constexpr std::int32_t mostStrips = 255;

struct TFigureImage {
    std::unique_ptr<TPanel> Host;
    TMyImage* Image;
};

void DrawFigure(benchmark::State& state, TMyImage* image)
{
    const TStartView start(*image);
    for (auto _ : state) {
        start.Restore(*image);
        DrawIntegrandFigureOn(*image, mostStrips);
        DrawPrimitiveFigureOn(*image, mostStrips);
        benchmark::ClobberMemory();
    }
}

// The image set up as the window's start-up sets up its own, at the
// start-up zoom.
TFigureImage MakeImage(std::int32_t width, std::int32_t height, std::int32_t pixelsPerInch)
{
    TFigureImage figure{std::make_unique<TPanel>(nullptr), nullptr};
    figure.Host->SetBevelOuter(bvNone);
    figure.Host->SetBounds(0, 0, width, height);
    figure.Image = new TMyImage(figure.Host.get());
    SetUpStartUpView(*figure.Image, StartUpZoom, pixelsPerInch);
    return figure;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    Application->Initialize(argc, argv);
    std::vector<std::string> names;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i)
        (argv[i][0] == '-' ? rest.push_back(argv[i]) : names.push_back(argv[i]));
    if (names.empty())
        names.push_back("2676x1555@144");
    std::vector<TFigureImage> images;
    for (const std::string& name : names) {
        int width = 0, height = 0, pixelsPerInch = 0;
        if (std::sscanf(name.c_str(), "%dx%d@%d", &width, &height, &pixelsPerInch) != 3 || width < 16 || height < 16 ||
            pixelsPerInch < TScreenScale::LayoutPixelsPerInch) {
            std::fprintf(stderr, "figure_ratio_bench: an image is WxH@PPI, not %s\n", name.c_str());
            return 2;
        }
        images.push_back(MakeImage(width, height, pixelsPerInch));
        benchmark::RegisterBenchmark(("Figure/" + name).c_str(), DrawFigure, images.back().Image);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
