#include "tests/app/FormMainFixture.h"

namespace {

// Each click draws with the strip count it finds, so a test steps the
// cycle until the count it wants is the next one and then clicks.
class Figure : public FormMainFixture {
protected:
    void DrawStrips(std::int32_t n)
    {
        for (int guard = 0; form->StripCount != n && guard < 10; ++guard)
            form->ButtonBegin->Click();
        ASSERT_EQ(form->StripCount, n);
        form->ButtonBegin->Click();
    }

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
