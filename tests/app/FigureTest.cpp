#include "tests/app/FormMainFixture.h"

namespace {

class Figure : public FormMainFixture {
protected:
    bool IsHatch(TPoint p) { return (p.X + p.Y) % 8 == 7; }

    // Checks the strip [left, left + w] under f: red outline, red hatch
    // inside and white between, a margin away from the outline and the graph.
    void ExpectHatchedStrip(double left, double w)
    {
        const double height = Integrand(left);
        const TPoint bottomLeft = PixelOf(left, 0);
        const TPoint topRight = PixelOf(left + w, height);
        EXPECT_EQ(Pixel({bottomLeft.X, (bottomLeft.Y + topRight.Y) / 2}), clRed);
        EXPECT_EQ(Pixel({topRight.X, (bottomLeft.Y + topRight.Y) / 2}), clRed);
        EXPECT_EQ(Pixel({(bottomLeft.X + topRight.X) / 2, topRight.Y}), clRed);
        int hatched = 0;
        for (std::int32_t y = topRight.Y + 3; y <= bottomLeft.Y - 3; ++y)
            for (std::int32_t x = bottomLeft.X + 3; x <= topRight.X - 3; ++x) {
                const TPoint p{x, y};
                ASSERT_EQ(Pixel(p), IsHatch(p) ? clRed : clWhite) << x << "," << y;
                hatched += IsHatch(p);
            }
        EXPECT_GT(hatched, 0);
    }

    int NonWhiteIn(TRect box)
    {
        int n = 0;
        for (std::int32_t y = box.Top; y < box.Bottom; ++y)
            for (std::int32_t x = box.Left; x < box.Right; ++x)
                n += Pixel({x, y}) != clWhite;
        return n;
    }

    // The middle of the box a level label left of the y axis would take,
    // clear of the axis's ticks and of the label "C".
    TRect LevelLabelBox(double level)
    {
        TCanvas& canvas = *form->Image->Canvas();
        const TPoint at = PixelOf(0, level);
        const std::int32_t w = canvas.TextWidth("F(a)");
        const std::int32_t h = canvas.TextHeight("F(a)");
        return {at.X - 2 - w, at.Y - h / 4, at.X - 4, at.Y + h / 4};
    }

    // A guide from one world point to another, straight down, up or across:
    // black, one pixel wide, and dotted, 3 pixels on and 3 off from its
    // start, checked over the stretch from pixel `from` to pixel `to` of it,
    // which nothing else crosses.
    void ExpectDottedGuide(double x0, double y0, double x1, double y1, std::int32_t from, std::int32_t to)
    {
        const TPoint start = PixelOf(x0, y0);
        const TPoint end = PixelOf(x1, y1);
        const TPoint step{(end.X > start.X) - (end.X < start.X), (end.Y > start.Y) - (end.Y < start.Y)};
        const TPoint side{step.Y != 0, step.X != 0};
        ASSERT_LT(to, std::max(std::abs(end.X - start.X), std::abs(end.Y - start.Y)));
        for (std::int32_t k = from; k <= to; ++k) {
            const TPoint p{start.X + k * step.X, start.Y + k * step.Y};
            ASSERT_EQ(Pixel(p), k % 6 < 3 ? clBlack : clWhite) << "pixel " << k << " of the guide, at " << p.X << "," << p.Y;
            ASSERT_EQ(Pixel({p.X - side.X, p.Y - side.Y}), clWhite) << "beside pixel " << k << " of the guide";
            ASSERT_EQ(Pixel({p.X + side.X, p.Y + side.Y}), clWhite) << "beside pixel " << k << " of the guide";
        }
    }

    // The pixel or one of its neighbours above and below has the colour:
    // a line may round a pixel away from the mapped point.
    bool NearColor(TPoint p, TColor color)
    {
        return Pixel(p) == color || Pixel({p.X, p.Y - 1}) == color || Pixel({p.X, p.Y + 1}) == color;
    }
};

TEST_F(Figure, ButtonStepsTheCycleTwiceRound)
{
    const std::int32_t counts[] = {3, 7, 15, 31, 63, 127, 255, 1, 3, 7, 15, 31, 63, 127, 255, 1};
    ASSERT_EQ(form->StripCount, 1);
    for (std::int32_t expected : counts) {
        form->ButtonBegin->Click();
        EXPECT_EQ(form->StripCount, expected);
        EXPECT_EQ(form->ButtonBegin->Caption(), expected <= 1 ? "始め" : "次");
    }
}

TEST_F(Figure, DirectPressDoesNotMoveTheView)
{
    const TPoint before = AxesOrigin();
    const double m13 = form->Image->Matrix[0][2];
    form->ButtonBegin->Click();
    EXPECT_EQ(AxesOrigin(), before);
    EXPECT_EQ(form->Image->Matrix[0][2], m13);
}

TEST_F(Figure, OneStripIsAHatchedRectangleUnderTheGraph)
{
    DrawStrips(1);
    ExpectHatchedStrip(1, 3.5);
}

TEST_F(Figure, SevenStripsAreHalfUnitsWideAndEachHatched)
{
    DrawStrips(7);
    for (double left : {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}) {
        SCOPED_TRACE(left);
        ExpectHatchedStrip(left, 0.5);
    }
}

TEST_F(Figure, ThinStripsAreNotFilledAndNoFillLeaksOut)
{
    DrawStrips(255);
    // Strips under a pixel wide: the outlines alone make the area red...
    const TPoint from = PixelOf(1.5, 0.1);
    const TPoint to = PixelOf(4.0, 0.4);
    for (std::int32_t y = to.Y; y <= from.Y; ++y)
        for (std::int32_t x = from.X; x <= to.X; ++x)
            ASSERT_EQ(Pixel({x, y}), clRed) << x << "," << y;
    // ...and the white above the graph has no hatch from a seed gone astray.
    const TPoint above = PixelOf(2, 2.5);
    EXPECT_EQ(NonWhiteIn({above.X, above.Y, above.X + 60, above.Y + 30}), 0);
}

// Without strips every guide shows: nothing red covers the one at a or the
// one at b. The stretches checked keep clear of the axes, the graphs, the
// labels "a" and "b" and the crossing of two guides.
TEST_F(Figure, GuidesAtAAndBAreBlackDottedAndOnePixelWide)
{
    // The cycle comes back to 1, not to 0.
    form->DrawIntegrandFigure(0);
    form->DrawPrimitiveFigure(0);
    {
        SCOPED_TRACE("up to f at a");
        ExpectDottedGuide(1, 0, 1, Integrand(1), 4, 24);
    }
    {
        SCOPED_TRACE("up to f at b");
        ExpectDottedGuide(4.5, 0, 4.5, Integrand(4.5), 4, 84);
    }
    {
        SCOPED_TRACE("down to F at a");
        ExpectDottedGuide(1, 0, 1, Primitive(1), 40, 190);
    }
    {
        SCOPED_TRACE("down to F at b");
        ExpectDottedGuide(4.5, 0, 4.5, Primitive(4.5), 40, 195);
    }
    {
        SCOPED_TRACE("across to F(a)");
        ExpectDottedGuide(0, Primitive(1), 1, Primitive(1), 6, 54);
    }
    {
        SCOPED_TRACE("across to F(b)");
        ExpectDottedGuide(0, Primitive(4.5), 4.5, Primitive(4.5), 70, 270);
    }
}

// The last strip's right side stops at f of its left edge; above it, up to
// the graph, only the closing line at b is red, solid and one pixel wide.
TEST_F(Figure, ClosingLineAtBRunsUpToTheGraphWithStrips)
{
    for (std::int32_t n : {1, 3}) {
        SCOPED_TRACE(std::to_string(n) + " strips");
        DrawStrips(n);
        const double lastLeft = 1 + (n - 1) * 3.5 / n;
        const TPoint low = PixelOf(4.5, Integrand(lastLeft));
        const TPoint high = PixelOf(4.5, Integrand(4.5));
        ASSERT_GT(low.Y - high.Y, 8);
        for (std::int32_t y = high.Y + 3; y <= low.Y - 2; ++y) {
            ASSERT_EQ(Pixel({low.X, y}), clRed) << low.X << "," << y;
            ASSERT_EQ(Pixel({low.X - 1, y}), clWhite) << low.X - 1 << "," << y;
            ASSERT_EQ(Pixel({low.X + 1, y}), clWhite) << low.X + 1 << "," << y;
        }
    }
}

TEST_F(Figure, LevelLabelsOnlyWithTheMostStrips)
{
    DrawStrips(127);
    EXPECT_EQ(NonWhiteIn(LevelLabelBox(Primitive(1))), 0);
    EXPECT_EQ(NonWhiteIn(LevelLabelBox(Primitive(4.5))), 0);
    form->ButtonBegin->Click(); // 255 strips
    EXPECT_GT(NonWhiteIn(LevelLabelBox(Primitive(1))), 10);
    EXPECT_GT(NonWhiteIn(LevelLabelBox(Primitive(4.5))), 10);
    EXPECT_EQ(form->ButtonBegin->Caption(), "始め");
}

TEST_F(Figure, RisesAreLaidOnTheYAxisInRed)
{
    DrawStrips(7);
    const double w = 0.5;
    for (double x = 1; x < 4.4; x += w) {
        SCOPED_TRACE(x);
        const double y1 = Primitive(x) + Integrand(x) * w;
        const TPoint low = PixelOf(0, Primitive(x));
        const TPoint high = PixelOf(0, y1);
        for (std::int32_t py = high.Y + 1; py < low.Y; ++py)
            for (std::int32_t px = low.X - 1; px <= low.X + 1; ++px)
                ASSERT_EQ(Pixel({px, py}), clRed) << px << "," << py;
        // The same rise stands at the strip's right edge.
        const TPoint edge = PixelOf(x + w, (Primitive(x) + y1) / 2);
        EXPECT_EQ(Pixel(edge), clRed);
    }
}

TEST_F(Figure, OneStripsPrimitiveHasTheTangentStep)
{
    DrawStrips(1);
    const double y1 = -743.0 / 144;
    EXPECT_DOUBLE_EQ(Primitive(1) + Integrand(1) * 3.5, y1);
    // Black increment above the rise, the grey run, the fuchsia tangent.
    EXPECT_EQ(Pixel(PixelOf(4.5, (y1 + Primitive(4.5)) / 2)), clBlack);
    EXPECT_EQ(Pixel(PixelOf(2.75, Primitive(1))), clGray);
    EXPECT_TRUE(NearColor(PixelOf(2.75, (Primitive(1) + y1) / 2), clFuchsia));
}

} // namespace
