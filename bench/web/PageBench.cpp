// The program's window in the page, with the redraw and the drag step of
// figure_bench timed inside the page, for page_bench.py.
#include "app/FormMain.h"
#include "app/IntegralFigure.h"
#include "app/MainWindow.h"
#include "bench/StartView.h"
#include "plot/MyImageU.h"

#include <emscripten.h>

namespace {

// The view the page started with, kept at the first measurement.
const TStartView& StartView()
{
    static const TStartView view(*FormMain->Image);
    return view;
}

} // namespace

extern "C" {

// Milliseconds a redraw with the given strip count takes, the mean of the
// given number, each from the view the page started with, as figure_bench's.
EMSCRIPTEN_KEEPALIVE double bench_redraw(int strips, int count)
{
    const TStartView& view = StartView();
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        view.Restore(*FormMain->Image);
        FormMain->StripCount = strips;
        FormMain->Redraw();
    }
    return (emscripten_get_now() - start) / count;
}

// Milliseconds the figure alone takes, drawn as a redraw draws it with the
// given strip count, the mean of the given number: figure_ratio_bench's
// drawing on an image of the bitmap's size at its pixels per inch.
EMSCRIPTEN_KEEPALIVE double bench_figure(int strips, int count)
{
    const TStartView& view = StartView();
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        view.Restore(*FormMain->Image);
        DrawIntegrandFigureOn(*FormMain->Image, strips);
        DrawPrimitiveFigureOn(*FormMain->Image, strips);
    }
    return (emscripten_get_now() - start) / count;
}

// The bitmap's size and pixels per inch, as figure_ratio_bench names an
// image, and the image's pixels a unit.
EMSCRIPTEN_KEEPALIVE int bench_bitmap_width()
{
    return FormMain->Image ? FormMain->Image->Canvas()->Width() : 0;
}

EMSCRIPTEN_KEEPALIVE int bench_bitmap_height()
{
    return FormMain->Image ? FormMain->Image->Canvas()->Height() : 0;
}

EMSCRIPTEN_KEEPALIVE int bench_pixels_per_inch()
{
    return FormMain->Image ? FormMain->Image->PixelsPerInch() : 0;
}

EMSCRIPTEN_KEEPALIVE int bench_scale()
{
    return FormMain->Image ? FormMain->Image->Scale : 0;
}

// A drag under way from (500, 500), as figure_bench's drag step starts; the
// page's moves then come as pointer events.
EMSCRIPTEN_KEEPALIVE void bench_start_drag()
{
    FormMain->Dragging = true;
    FormMain->LastMouseX = 500;
    FormMain->LastMouseY = 500;
}

EMSCRIPTEN_KEEPALIVE int bench_image_width()
{
    return FormMain->Image ? FormMain->Image->Width() : 0;
}

EMSCRIPTEN_KEEPALIVE int bench_image_height()
{
    return FormMain->Image ? FormMain->Image->Height() : 0;
}

// The bitmap is made for the largest viewport the screen gives the page.
EMSCRIPTEN_KEEPALIVE int bench_bitmap_pixels()
{
    return FormMain->Image ? FormMain->Image->Canvas()->Width() * FormMain->Image->Canvas()->Height() : 0;
}
}

int main(int argc, char** argv)
{
    RunMainWindow(argc, argv, {});
    return 0;
}
