#include "plot/MyImageU.h"
#include "tests/plot/ImageFixture.h"
#include "tests/plot/RecordedFunction.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class Drawing : public ImageFixture {
protected:
    // The bounding box of the pixels that are not white.
    TRect PaintedBox(TMyImage& image)
    {
        TCanvas& c = *image.Canvas();
        TRect box{c.Width(), c.Height(), -1, -1};
        for (std::int32_t y = 0; y < c.Height(); ++y)
            for (std::int32_t x = 0; x < c.Width(); ++x)
                if (c.Pixel(x, y) != clWhite) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box;
    }

    int CountInRow(TMyImage& image, std::int32_t y, TColor color)
    {
        int n = 0;
        for (std::int32_t x = 0; x < image.Canvas()->Width(); ++x)
            n += image.Canvas()->Pixel(x, y) == color;
        return n;
    }

    int CountInColumn(TMyImage& image, std::int32_t x, TColor color)
    {
        int n = 0;
        for (std::int32_t y = 0; y < image.Canvas()->Height(); ++y)
            n += image.Canvas()->Pixel(x, y) == color;
        return n;
    }
};

struct PlacementCase {
    char h, v;
    std::int32_t dx, dy;
    // Expected top-left from the point (100, 100) and the text's size.
    std::int32_t (*left)(std::int32_t width);
    std::int32_t (*top)(std::int32_t height);
};

class TextPlacement : public Drawing, public ::testing::WithParamInterface<PlacementCase> {};

// A solid brush paints the text's whole box, so the painted box is where
// the text was put.
TEST_P(TextPlacement, PutsTheTextBoxByTheLettersAndOffsets)
{
    const PlacementCase& c = GetParam();
    TMyImage& image = MakeImage(200, 200);
    image.SetOrigin(100, 100);
    image.SetFontName("明朝");
    image.SetFontSize(19);
    image.SetBrushColor(clYellow);
    const std::string text = "F(a)";
    const std::int32_t width = image.Canvas()->TextWidth(text);
    const std::int32_t height = image.Canvas()->TextHeight(text);
    image.TextAt(0, 0, c.h, c.v, c.dx, c.dy, text);
    const TRect box = PaintedBox(image);
    EXPECT_EQ(box.Left, c.left(width));
    EXPECT_EQ(box.Top, c.top(height));
    EXPECT_EQ(box.Width(), width);
    EXPECT_EQ(box.Height(), height);
}

INSTANTIATE_TEST_SUITE_P(Table, TextPlacement,
    ::testing::Values(
        PlacementCase{'L', 'T', 3, 4, [](std::int32_t) { return 103; }, [](std::int32_t) { return 96; }},
        PlacementCase{'l', 't', 3, 4, [](std::int32_t) { return 103; }, [](std::int32_t) { return 96; }},
        PlacementCase{'R', 'B', -2, 5, [](std::int32_t w) { return 100 - w - 2; }, [](std::int32_t h) { return 100 - h - 5; }},
        PlacementCase{'r', 'b', 0, 0, [](std::int32_t w) { return 100 - w; }, [](std::int32_t h) { return 100 - h; }},
        PlacementCase{'C', 'C', 0, 0, [](std::int32_t w) { return 100 - w / 2; }, [](std::int32_t h) { return 100 - h / 2; }},
        PlacementCase{'M', 'x', 1, -1, [](std::int32_t w) { return 100 - w / 2 + 1; }, [](std::int32_t h) { return 100 - h / 2 + 1; }},
        // Only a to z are raised to capitals: an accented letter centres.
        PlacementCase{'\xe9', 'T', 0, 0, [](std::int32_t w) { return 100 - w / 2; }, [](std::int32_t) { return 100; }}));

TEST_F(Drawing, PutLabelChoosesTheSideFromTheOffsetsSigns)
{
    TMyImage& image = MakeImage(200, 200);
    image.SetOrigin(100, 100);
    image.SetBrushColor(clYellow);
    const std::int32_t w = image.Canvas()->TextWidth("O");
    const std::int32_t h = image.Canvas()->TextHeight("O");
    const struct {
        std::int32_t dx, dy, left, top;
    } cases[] = {
        {-2, -2, 100 - w - 2, 102},
        {2, 3, 102, 100 - h - 3},
        {0, 0, 100 - w / 2, 100 - h / 2},
        {0, -1, 100 - w / 2, 101},
        {-5, 0, 100 - w - 5, 100 - h / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        image.Clear();
        image.PutLabel(0, 0, c.dx, c.dy, "O");
        const TRect box = PaintedBox(image);
        EXPECT_EQ(box.Left, c.left);
        EXPECT_EQ(box.Top, c.top);
    }
}

TEST_F(Drawing, TextPlacementOverflowRaisesAndDrawsNothing)
{
    TMyImage& image = MakeImage(50, 50);
    image.SetOrigin(std::numeric_limits<std::int32_t>::max() - 1, 10);
    image.SetBrushColor(clYellow);
    EXPECT_THROW(image.TextAt(0, 0, 'L', 'T', 5, 0, "O"), EIntOverflow);
    EXPECT_EQ(PaintedBox(image).Right, -1);
}

TEST_F(Drawing, AxesHaveATickAtEveryWholeUnitWithinTheRanges)
{
    TMyImage& image = MakeImage(400, 520);
    image.SetOrigin(100, 140);
    image.SetScale(40); // ticks reach 2 pixels either side of the axis
    image.DrawAxes(-1.8, 7.3, -8.8, 3.2);
    // Just below the x axis only the ticks are painted (the tick at 0 lies on the y axis).
    EXPECT_EQ(CountInRow(image, 141, clBlack), 9);
    // Just right of the y axis only its ticks and the x axis cross.
    EXPECT_EQ(CountInColumn(image, 101, clBlack), 12);
    EXPECT_EQ(image.Canvas()->Pixel(100 + 7 * 40, 141), clBlack);
    EXPECT_EQ(image.Canvas()->Pixel(100 - 40, 141), clBlack);
    EXPECT_EQ(image.Canvas()->Pixel(100 - 2 * 40, 141), clWhite);
}

TEST_F(Drawing, AxisIsOmittedWhenItsRangeMissesZero)
{
    TMyImage& image = MakeImage(200, 200);
    image.SetOrigin(100, 150);
    image.SetScale(40);
    image.DrawAxes(-1, 1, 0.5, 2);
    EXPECT_EQ(CountInRow(image, 150, clBlack), 4); // no x axis: only the y axis's tick at 0
    EXPECT_EQ(CountInColumn(image, 101, clBlack), 3); // ticks at 0, 1 and 2
    image.Clear();
    image.DrawAxes(-1, 1, 0, 2);
    EXPECT_GE(CountInRow(image, 150, clBlack), 80); // a bound of exactly 0 reaches the axis
}

TEST_F(Drawing, AxisBoundBeyondThirtyTwoBitsStopsTheAxes)
{
    TMyImage& image = MakeImage(100, 100);
    image.SetScale(0); // every point lands on the origin, so only the truncation can fail
    EXPECT_THROW(image.DrawAxes(-1, 3e9, -1, 1), ERangeError);
    EXPECT_EQ(CountInColumn(image, 50, clBlack), 0); // the y axis was not drawn
    EXPECT_THROW(image.DrawAxes(-1, 1e19, -1, 1), EInvalidOp);
}

TEST_F(Drawing, PlotFunctionCallsFOncePerVertexInOrderAndEndsAtTheLastSum)
{
    TMyImage& image = MakeImage(100, 100);
    calls.clear();
    image.PlotFunction(Recorded, 256, -0.5, 5);
    ASSERT_EQ(calls.size(), 257u);
    for (std::size_t k = 0; k < calls.size(); ++k)
        ASSERT_EQ(calls[k], -0.5 + double(k) * 11 / 512) << k;
    EXPECT_EQ(calls.back(), 5.0);

    calls.clear();
    image.PlotFunction(Recorded, 1, 0.3, 0.7);
    EXPECT_EQ(calls, (std::vector<double>{0.3, 0.7}));

    calls.clear();
    image.PlotFunction(Recorded, 3, 1, 4.5);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_NE(calls.back(), 4.5); // repeated addition drifts in the last bits
}

TEST_F(Drawing, PlotFunctionWithNoSegmentsRaisesBeforeCallingF)
{
    TMyImage& image = MakeImage(100, 100);
    calls.clear();
    EXPECT_THROW(image.PlotFunction(Recorded, 0, 0, 1), EZeroDivide);
    EXPECT_THROW(image.PlotFunction(Recorded, 0, 1, 1), EInvalidOp);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Drawing, ClearWithKeepsTheBrushAsItWas)
{
    TMyImage& image = MakeImage(20, 20);
    image.SetBrushStyle(bsClear);
    image.ClearWith(clRed);
    EXPECT_EQ(image.Canvas()->Pixel(0, 0), clRed);
    EXPECT_EQ(image.Canvas()->Pixel(19, 19), clRed);
    EXPECT_EQ(image.Canvas()->Brush.Style(), bsClear);
    EXPECT_EQ(image.Canvas()->Brush.Color(), clWhite);

    image.SetBrushColor(clFuchsia);
    image.SetBrushStyle(bsBDiagonal);
    image.Clear();
    EXPECT_EQ(image.Canvas()->Pixel(7, 0), clWhite);
    EXPECT_EQ(image.Canvas()->Brush.Style(), bsBDiagonal);
    EXPECT_EQ(image.Canvas()->Brush.Color(), clFuchsia);
}

TEST_F(Drawing, LineMapsBothEndsAndLeavesTheEndPixel)
{
    TMyImage& image = MakeImage(100, 100);
    image.SetOrigin(10, 90);
    image.SetScale(10);
    image.Line(0, 0, 5, 0);
    EXPECT_EQ(image.Canvas()->Pixel(10, 90), clBlack);
    EXPECT_EQ(image.Canvas()->Pixel(59, 90), clBlack);
    EXPECT_EQ(image.Canvas()->Pixel(60, 90), clWhite);
    EXPECT_EQ(image.Canvas()->PenPos, (TPoint{60, 90}));
}

TEST_F(Drawing, FailedPointLeavesThePenWhereItWas)
{
    TMyImage& image = MakeImage(100, 100);
    image.MoveTo(0, 0);
    const TPoint before = image.Canvas()->PenPos;
    EXPECT_THROW(image.LineTo(1e9, 0), ERangeError);
    EXPECT_EQ(image.Canvas()->PenPos, before);
}

TEST_F(Drawing, FloodFillSeedsAtTheWorldPointWithTheBrush)
{
    TMyImage& image = MakeImage(100, 100);
    image.SetOrigin(0, 100);
    image.SetScale(10);
    image.SetPenColor(clRed);
    image.MoveTo(1, 1);
    image.LineTo(1, 4);
    image.LineTo(5, 4);
    image.LineTo(5, 1);
    image.LineTo(1, 1);
    image.SetBrushStyle(bsBDiagonal);
    image.SetBrushColor(clRed);
    image.FloodFill(3, 2.5, clRed, fsBorder);
    int hatched = 0;
    for (std::int32_t y = 61; y < 90; ++y)
        for (std::int32_t x = 11; x < 50; ++x) {
            const bool onHatch = (x + y) % 8 == 7;
            ASSERT_EQ(image.Canvas()->Pixel(x, y), onHatch ? clRed : clWhite) << x << "," << y;
            hatched += onHatch;
        }
    EXPECT_GT(hatched, 100);
    EXPECT_EQ(image.Canvas()->Pixel(0, 0), clWhite); // outside stays
    // A seed off the bitmap paints nothing.
    image.FloodFill(-3, 2.5, clRed, fsBorder);
    EXPECT_EQ(image.Canvas()->Pixel(7, 0), clWhite);
}

// A box from (-2, 1) to (3, 4), pixels -20..30 across and 60..90 down, cut
// by the bitmap's left edge, its inside split by a red column at x = 15;
// with a solid black brush every pixel a fill reaches turns black.
class FloodFillInsideBox : public Drawing {
protected:
    TMyImage& BoxImage()
    {
        TMyImage& image = MakeImage(100, 100);
        image.SetOrigin(0, 100);
        image.SetScale(10);
        image.SetPenColor(clRed);
        image.MoveTo(-2, 1);
        image.LineTo(-2, 4);
        image.LineTo(3, 4);
        image.LineTo(3, 1);
        image.LineTo(-2, 1);
        image.Line(1.5, 1, 1.5, 4);
        image.SetBrushColor(clBlack);
        return image;
    }

    int CountBlack(TMyImage& image, TRect box)
    {
        int n = 0;
        for (std::int32_t y = box.Top; y < box.Bottom; ++y)
            for (std::int32_t x = box.Left; x < box.Right; ++x)
                n += image.Canvas()->Pixel(x, y) == clBlack;
        return n;
    }

    std::vector<TColor> Pixels(TMyImage& image)
    {
        std::vector<TColor> pixels;
        for (std::int32_t y = 0; y < 100; ++y)
            for (std::int32_t x = 0; x < 100; ++x)
                pixels.push_back(image.Canvas()->Pixel(x, y));
        return pixels;
    }
};

TEST_F(FloodFillInsideBox, SeedOffTheBitmapStartsAtTheNearestPixelOfTheInsideOnIt)
{
    TMyImage& image = BoxImage();
    image.FloodFillInside(-1, 2.5, -2, 1, 3, 4, clRed, fsBorder);
    // The part of the inside left of the split, and nothing else.
    EXPECT_EQ(CountBlack(image, {0, 61, 15, 90}), 15 * 29);
    EXPECT_EQ(CountBlack(image, {0, 0, 100, 100}), 15 * 29);
}

TEST_F(FloodFillInsideBox, SeedOffTheBitmapOutsideTheBoxOrWithNoneOfItShowingPaintsNothing)
{
    struct Case {
        double x, y, x0, y0, x1, y1;
    };
    const Case cases[] = {
        {-1, 12, -2, 1, 3, 4}, // above the box and the bitmap
        {-1, 4, -2, 1, 3, 4}, // on the box's top side
        {-3, 2.5, -5, 1, -1, 4}, // in a box wholly left of the bitmap
        {-1, 2.5, -2, 1, 0, 4}, // in a box whose inside ends left of column 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " in " + std::to_string(c.x0) + ".." + std::to_string(c.x1));
        TMyImage& image = BoxImage();
        image.FloodFillInside(c.x, c.y, c.x0, c.y0, c.x1, c.y1, clRed, fsBorder);
        EXPECT_EQ(CountBlack(image, {0, 0, 100, 100}), 0);
    }
}

// On the bitmap the seed itself starts the fill, inside the box or not.
TEST_F(FloodFillInsideBox, SeedOnTheBitmapFillsAsFloodFill)
{
    for (const TPoint& seed : {TPoint{8, 8}, TPoint{2, 2}, TPoint{1, 3}, TPoint{0, 4}}) {
        SCOPED_TRACE(std::to_string(seed.X) + "," + std::to_string(seed.Y));
        TMyImage& plain = BoxImage();
        plain.FloodFill(seed.X, seed.Y, clRed, fsBorder);
        const std::vector<TColor> expected = Pixels(plain);
        TMyImage& inside = BoxImage();
        inside.FloodFillInside(seed.X, seed.Y, -2, 1, 3, 4, clRed, fsBorder);
        EXPECT_EQ(Pixels(inside), expected);
    }
}

} // namespace
