// The integral figure: the integrand with its strips above, the primitive
// with its tangent steps below.
#include "app/IntegralFigure.h"

#include "app/IntegralFunctions.h"
#include "app/Strips.h"
#include "plot/MyImageU.h"
#include "vcl/core/CheckedMath.h"

#include <algorithm>

namespace {

constexpr double a = IntervalStart;
constexpr double b = IntervalEnd;
constexpr std::uint16_t plotSegments = 256;
constexpr double plotFrom = -0.5;
constexpr double plotTo = 5.0;
constexpr double labelX = 5.0;
constexpr std::int32_t levelLabelsAbove = 128;
// Half the widest pen the figure draws with, rounded up: the stack's.
constexpr std::int32_t penReach = 2;

struct TFigureLabel {
    double X;
    double Y;
    std::int32_t DX;
    std::int32_t DY;
    const char* Text;
};

TFigureLabel IntegrandFormula()
{
    return {labelX, Integrand(labelX), 2, -2, "y＝f(x)＝F’(x)＝-(1/24)x^2+(1/2)x"};
}

TFigureLabel PrimitiveFormula()
{
    return {labelX, Primitive(labelX), 2, -2, "y＝F(x)＝∫f(x)dx＝-(1/72)x^3+(1/4)x^2+C"};
}

TFigureLabel LevelLabelA()
{
    return {0, Primitive(a), -2, 0, "F(a)"};
}

TFigureLabel LevelLabelB()
{
    return {0, Primitive(b), -2, 0, "F(b)"};
}

constexpr TFigureLabel originLabel{0, 0, -2, -2, "O"};
constexpr TFigureLabel labelA{a, 0, 0, -1, "a"};
constexpr TFigureLabel labelB{b, 0, 0, -1, "b"};
constexpr TFigureLabel constantLabel{0, -7, -5, -1, "C"};

void Put(TMyImage& image, const TFigureLabel& label)
{
    image.PutLabel(label.X, label.Y, label.DX, label.DY, label.Text);
}

TRect Union(const TRect& one, const TRect& other)
{
    return {std::min(one.Left, other.Left), std::min(one.Top, other.Top), std::max(one.Right, other.Right),
        std::max(one.Bottom, other.Bottom)};
}

// The pixels a graph's line covers: the box of its plotted points, widened
// by the pen.
TRect GraphBox(TMyImage& image, TRealFunction function)
{
    double low = function(plotFrom);
    double high = low;
    for (std::int32_t i = 1; i <= plotSegments; ++i) {
        const double y = function(plotFrom + (plotTo - plotFrom) * i / plotSegments);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    std::int32_t left, top, right, bottom;
    image.WorldToScreen(plotFrom, high, left, top);
    image.WorldToScreen(plotTo, low, right, bottom);
    return {left - penReach, top - penReach, right + penReach + 1, bottom + penReach + 1};
}

} // namespace

void DrawIntegrandFigureOn(TMyImage& image, std::int32_t n)
{
    image.Clear();
    image.SetPenColor(clBlack);
    image.SetPenWidth(1);
    image.DrawAxes(-1.8, 7.3, -8.8, HeldSum(Integrand(b), 1.8));
    Put(image, originLabel);
    image.SetPenWidth(2);
    image.PlotFunction(Integrand, plotSegments, plotFrom, plotTo);
    image.SetPenStyle(psDot);
    image.SetPenWidth(1);
    image.MoveTo(a, 0);
    image.LineTo(a, Integrand(a));
    image.MoveTo(b, 0);
    image.LineTo(b, Integrand(b));
    image.SetPenStyle(psSolid);
    image.SetBrushStyle(bsClear);
    Put(image, IntegrandFormula());
    Put(image, labelA);
    Put(image, labelB);
    if (n <= 0)
        return;
    image.SetBrushStyle(bsBDiagonal);
    image.SetPenColor(clRed);
    image.SetBrushColor(clRed);
    const double w = StripWidth(n);
    double x = a;
    for (std::int32_t strip = 0; strip < n; ++strip) {
        const double right = StripRightEdge(x, w);
        image.MoveTo(x, 0);
        // The strip's height, f(x), is worked out once for its four uses.
        const double height = Integrand(x);
        image.LineTo(x, height);
        image.LineTo(right, height);
        image.LineTo(right, 0);
        image.LineTo(x, 0);
        // A strip whose middle is off the image is filled from a pixel of
        // its inside that shows: nothing red lies inside its outline yet
        // (the graph crossing it is black), so the fill reaches all of the
        // inside on the image, hatched as it would be were all of it there.
        image.FloodFillInside(Held(x + static_cast<TExtended>(w) / 2), Held(static_cast<TExtended>(height) / 2), x, 0,
            right, height, clRed, fsBorder);
        x = right;
    }
    // The boundary at b, at exactly 4.5 wherever the repeated addition ended.
    image.MoveTo(b, 0);
    image.LineTo(b, Integrand(b));
}

void DrawPrimitiveFigureOn(TMyImage& image, std::int32_t n)
{
    image.SetPenColor(clBlack);
    image.SetPenWidth(2);
    image.PlotFunction(Primitive, plotSegments, plotFrom, plotTo);
    image.SetPenStyle(psDot);
    image.SetPenWidth(1);
    image.MoveTo(a, 0);
    image.LineTo(a, Primitive(a));
    image.MoveTo(b, 0);
    image.LineTo(b, Primitive(b));
    image.MoveTo(0, Primitive(a));
    image.LineTo(a, Primitive(a));
    image.MoveTo(0, Primitive(b));
    image.LineTo(b, Primitive(b));
    image.SetPenStyle(psSolid);
    image.SetBrushStyle(bsClear);
    Put(image, PrimitiveFormula());
    Put(image, constantLabel);
    if (n > levelLabelsAbove) {
        Put(image, LevelLabelA());
        Put(image, LevelLabelB());
    }
    if (n <= 0)
        return;
    const double w = StripWidth(n);
    image.SetPenWidth(1);
    image.SetPenStyle(psSolid);
    // F at each edge is worked out once: a strip's right edge is the next
    // one's left.
    double x = a;
    double atX = Primitive(a);
    for (std::int32_t strip = 0; strip < n; ++strip) {
        const double right = StripRightEdge(x, w);
        const double atRight = Primitive(right);
        image.SetPenColor(clBlack);
        image.SetPenWidth(1);
        image.MoveTo(right, atX);
        image.LineTo(right, atRight);
        // The rise f(x)·w, the strip's area, is formed first and then added.
        const double y1 = Held(atX + static_cast<TExtended>(Integrand(x)) * w);
        image.MoveTo(right, y1);
        image.SetPenColor(clFuchsia);
        image.LineTo(x, atX);
        image.SetPenColor(clGray);
        image.LineTo(right, atX);
        image.SetPenColor(clRed);
        image.SetPenWidth(3);
        image.LineTo(right, y1);
        image.MoveTo(0, atX);
        image.LineTo(0, y1);
        x = right;
        atX = atRight;
    }
}

// The strips and the tangent steps lie between the graphs' ends, the
// stack on the y axis within F's range: the graphs and the labels bound
// all of it.
TRect FigureExtentOn(TMyImage& image)
{
    TRect extent = Union(GraphBox(image, Integrand), GraphBox(image, Primitive));
    for (const TFigureLabel& label : {originLabel, IntegrandFormula(), labelA, labelB, PrimitiveFormula(), constantLabel,
             LevelLabelA(), LevelLabelB()})
        extent = Union(extent, image.LabelBox(label.X, label.Y, label.DX, label.DY, label.Text));
    return extent;
}
