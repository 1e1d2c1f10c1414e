#include "app/StartUpView.h"

#include "plot/MyImageU.h"
#include "vcl/core/CheckedMath.h"

std::int32_t ScaleAtZoom(std::int32_t zoom, std::int32_t pixelsPerInch)
{
    return CheckedMul(CheckedMul(2, zoom), pixelsPerInch) / TScreenScale::LayoutPixelsPerInch;
}

// The steps of the window's first resize, its zoom and its first redraw, in
// their order, less what only the window has (the mouse events, the hidden
// scroll bars).
void SetUpStartUpView(TMyImage& image, std::int32_t zoom, std::int32_t pixelsPerInch)
{
    image.Clear();
    image.SetFontStyle({});
    image.SetFontName("明朝");
    image.SetScale(ScaleAtZoom(zoom, pixelsPerInch));
    image.SetFontSize(Round(image.Scale * 0.3_ext));
    std::int32_t px, py;
    image.WorldToScreen(0, 0, px, py);
    image.MoveOrigin(CheckedSub(image.PixelWidth() / 2, px), CheckedSub(image.PixelHeight() / 2, py));
    image.Clear();
    image.Translate(-6, 3);
}
