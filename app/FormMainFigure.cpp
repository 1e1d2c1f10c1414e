// The integral figure: the integrand with its strips above, the primitive
// with its tangent steps below, and the strip count's cycle.
#include "app/FormMain.h"

#include "app/IntegralFunctions.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Button.h"
#include "vcl/core/CheckedMath.h"

namespace {

constexpr double a = 1.0;
constexpr double b = 4.5;
// The strip width comes from a constant of its own, not from b - a.
constexpr double intervalLength = 3.5;
constexpr std::uint16_t plotSegments = 256;
constexpr double plotFrom = -0.5;
constexpr double plotTo = 5.0;
constexpr double labelX = 5.0;
constexpr std::int32_t levelLabelsAbove = 128;
constexpr std::int32_t restartFrom = 128;

double StripWidth(std::int32_t n)
{
    return Held(Divide(intervalLength, n));
}

double Sum(double x, double y)
{
    return Held(static_cast<long double>(x) + y);
}

} // namespace

void TFormMain::DrawIntegrandFigure(std::int32_t n)
{
    Image->Clear();
    Image->SetPenColor(clBlack);
    Image->SetPenWidth(1);
    Image->DrawAxes(-1.8, 7.3, -8.8, Sum(Integrand(b), 1.8));
    Image->PutLabel(0, 0, -2, -2, "O");
    Image->SetPenWidth(2);
    Image->PlotFunction(Integrand, plotSegments, plotFrom, plotTo);
    Image->SetPenStyle(psDot);
    Image->SetPenWidth(1);
    Image->MoveTo(a, 0);
    Image->LineTo(a, Integrand(a));
    Image->MoveTo(b, 0);
    Image->LineTo(b, Integrand(b));
    Image->SetPenStyle(psSolid);
    Image->SetBrushStyle(bsClear);
    Image->PutLabel(labelX, Integrand(labelX), 2, -2, "y＝f(x)＝F’(x)＝-(1/24)x^2+(1/2)x");
    Image->PutLabel(a, 0, 0, -1, "a");
    Image->PutLabel(b, 0, 0, -1, "b");
    if (n <= 0)
        return;
    Image->SetBrushStyle(bsBDiagonal);
    Image->SetPenColor(clRed);
    Image->SetBrushColor(clRed);
    const double w = StripWidth(n);
    double x = a;
    for (std::int32_t strip = 0; strip < n; ++strip) {
        const double right = Sum(x, w);
        Image->MoveTo(x, 0);
        Image->LineTo(x, Integrand(x));
        Image->LineTo(right, Integrand(x));
        Image->LineTo(right, 0);
        Image->LineTo(x, 0);
        Image->FloodFill(Held(x + static_cast<long double>(w) / 2), Held(static_cast<long double>(Integrand(x)) / 2), clRed, fsBorder);
        x = right;
    }
    // The boundary at b, at exactly 4.5 wherever the repeated addition ended.
    Image->MoveTo(b, 0);
    Image->LineTo(b, Integrand(b));
}

void TFormMain::DrawPrimitiveFigure(std::int32_t n)
{
    Image->SetPenColor(clBlack);
    Image->SetPenWidth(2);
    Image->PlotFunction(Primitive, plotSegments, plotFrom, plotTo);
    Image->SetPenStyle(psDot);
    Image->SetPenWidth(1);
    Image->MoveTo(a, 0);
    Image->LineTo(a, Primitive(a));
    Image->MoveTo(b, 0);
    Image->LineTo(b, Primitive(b));
    Image->MoveTo(0, Primitive(a));
    Image->LineTo(a, Primitive(a));
    Image->MoveTo(0, Primitive(b));
    Image->LineTo(b, Primitive(b));
    Image->SetPenStyle(psSolid);
    Image->SetBrushStyle(bsClear);
    Image->PutLabel(labelX, Primitive(labelX), 2, -2, "y＝F(x)＝∫f(x)dx＝-(1/72)x^3+(1/4)x^2+C");
    Image->PutLabel(0, -7, -5, -1, "C");
    if (n > levelLabelsAbove) {
        Image->PutLabel(0, Primitive(a), -2, 0, "F(a)");
        Image->PutLabel(0, Primitive(b), -2, 0, "F(b)");
    }
    if (n <= 0)
        return;
    const double w = StripWidth(n);
    Image->SetPenWidth(1);
    Image->SetPenStyle(psSolid);
    double x = a;
    for (std::int32_t strip = 0; strip < n; ++strip) {
        const double right = Sum(x, w);
        Image->SetPenColor(clBlack);
        Image->SetPenWidth(1);
        Image->MoveTo(right, Primitive(x));
        Image->LineTo(right, Primitive(right));
        // The rise f(x)·w, the strip's area, is formed first and then added.
        const double y1 = Held(Primitive(x) + static_cast<long double>(Integrand(x)) * w);
        Image->MoveTo(right, y1);
        Image->SetPenColor(clFuchsia);
        Image->LineTo(x, Primitive(x));
        Image->SetPenColor(clGray);
        Image->LineTo(right, Primitive(x));
        Image->SetPenColor(clRed);
        Image->SetPenWidth(3);
        Image->LineTo(right, y1);
        Image->MoveTo(0, Primitive(x));
        Image->LineTo(0, y1);
        x = right;
    }
}

void TFormMain::ButtonBeginClick(TObject*)
{
    DrawIntegrandFigure(StripCount);
    DrawPrimitiveFigure(StripCount);
    StripCount = StripCount >= restartFrom ? 1 : CheckedAdd(CheckedMul(2, StripCount), 1);
    ButtonBegin->SetCaption(StripCount <= 1 ? "始め" : "次");
}
