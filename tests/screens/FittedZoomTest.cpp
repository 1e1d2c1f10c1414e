#include "app/FittedZoom.h"
#include "app/IntegralFigure.h"
#include "app/StartUpView.h"
#include "tests/screens/FigureMargin.h"
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Panel.h"

#include <string>

namespace {

struct TFitCase {
    const char* screen;
    // The maximised window's image, in its own pixels, and their density.
    TPoint area;
    std::int32_t pixelsPerInch;
    std::int32_t zoom;
};

// The images of maximised windows on the screens of a class: full HD at
// 100 %, 125 % and 150 % and a 4K screen at 200 % (whose image has 96
// pixels to the inch, each two by two on the screen), a 1366 x 768 laptop
// at 100 % and at 125 % with a taskbar of 48 pixels, an XGA projector, and
// a phone held upright.
const TFitCase fitCases[] = {
    {"1920 x 1080 at 96", {1784, 997}, 96, 32},
    {"1920 x 1080 at 120", {1426, 800}, 120, 32},
    {"1920 x 1080 at 144", {1716, 933}, 144, 32},
    {"3840 x 2160 at 192", {1784, 997}, 96, 32},
    {"1366 x 768 at 96", {1230, 662}, 96, 32},
    {"1366 x 768 at 120, 48-pixel taskbar", {1195, 636}, 120, 27},
    {"1024 x 768 at 96", {888, 662}, 96, 30},
    {"360 x 640 at 96", {224, 540}, 96, LeastFittedZoom},
};

class FittedZoomRule : public ApplicationFixture {};

// At the zoom chosen the whole figure with the most strips, drawn as the
// window draws it, leaves the margin white; the zoom is the start-up's
// wherever the figure fits there, and smaller only where it does not.
TEST_F(FittedZoomRule, KeepsTheStartUpZoomWhereTheFigureFitsAndShrinksItWhereItDoesNot)
{
    for (const TFitCase& c : fitCases) {
        SCOPED_TRACE(c.screen);
        const std::int32_t zoom = FittedZoom(c.area, c.pixelsPerInch);
        EXPECT_EQ(zoom, c.zoom);
        TPanel host(nullptr);
        host.SetBevelOuter(bvNone);
        host.SetBounds(0, 0, c.area.X, c.area.Y);
        auto& image = *new TMyImage(&host);
        SetUpStartUpView(image, zoom, c.pixelsPerInch);
        DrawIntegrandFigureOn(image, 255);
        DrawPrimitiveFigureOn(image, 255);
        if (zoom > LeastFittedZoom) {
            EXPECT_EQ(PixelsInTheMargin(image, c.area, FittedZoomMargin), 0);
        }
    }
}

// More room never gives a smaller figure.
TEST_F(FittedZoomRule, GrowsWithTheDrawingArea)
{
    std::int32_t last = LeastFittedZoom;
    for (std::int32_t width = 200; width <= 1400; width += 100) {
        const std::int32_t zoom = FittedZoom({width, width * 3 / 4}, 96);
        EXPECT_GE(zoom, last) << width;
        last = zoom;
    }
    EXPECT_EQ(last, StartUpZoom);
}

} // namespace
