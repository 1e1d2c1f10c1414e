#include "app/FittedZoom.h"

#include "app/IntegralFigure.h"
#include "app/StartUpView.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Panel.h"

namespace {

// The figure's pixels from the centre at the zoom fit on the side of
// length less the margin either side; the centre is the length over 2,
// truncated, as the window's image centre is.
bool Fits(std::int32_t from, std::int32_t to, std::int32_t length)
{
    const std::int32_t centre = length / 2;
    return centre + from >= FittedZoomMargin && centre + to <= length - FittedZoomMargin;
}

} // namespace

std::int32_t FittedZoom(TPoint drawingArea, std::int32_t pixelsPerInch)
{
    // An image of one pixel has its centre at (0, 0): the figure's extent
    // on it is the extent from the centre. Only the view and the font's
    // measures are read; nothing is drawn.
    TPanel host(nullptr);
    host.SetBevelOuter(bvNone);
    host.SetBounds(0, 0, 1, 1);
    auto& image = *new TMyImage(&host);
    std::int32_t zoom = StartUpZoom;
    for (; zoom > LeastFittedZoom; --zoom) {
        SetUpStartUpView(image, zoom, pixelsPerInch);
        const TRect extent = FigureExtentOn(image);
        if (Fits(extent.Left, extent.Right, drawingArea.X) && Fits(extent.Top, extent.Bottom, drawingArea.Y))
            break;
    }
    return zoom;
}
