/*
 * Tests TBrush's defaults and the way its colour and style reset each other, then
 * TCanvas::FillRect on a 40 by 30 canvas first filled with yellow. Each fill test paints in red
 * and compares PaintedPixels against the yellow background with the set of pixels it expects, so
 * any stray pixel fails the test. The Hatch suite runs once per brush style. Each case gives a
 * predicate for the pixels its 8-pixel tile paints, and Expected applies that predicate to a
 * rectangle's pixels.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <limits>
#include <ostream>

namespace {

TEST(Brush, StartsWhiteAndSolid)
{
    const TBrush brush;
    EXPECT_EQ(brush.Color(), clWhite);
    EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(Brush, ColourMakesAClearBrushSolid)
{
    TBrush brush;
    brush.SetStyle(bsClear);
    // Setting a colour on a clear brush makes it solid, but a hatch style set before the colour is
    // kept.
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(brush.Color(), clRed);

    brush.SetStyle(bsBDiagonal);
    brush.SetColor(clGray);
    EXPECT_EQ(brush.Style(), bsBDiagonal);
}

TEST(Brush, ClearStyleMakesTheColourWhite)
{
    TBrush brush;
    brush.SetColor(clRed);
    // Choosing the clear style resets the colour to white, while a hatch style keeps the colour.
    brush.SetStyle(bsClear);
    EXPECT_EQ(brush.Color(), clWhite);

    brush.SetColor(clRed);
    brush.SetStyle(bsCross);
    EXPECT_EQ(brush.Color(), clRed);
}

class FillRect : public ::testing::Test {
protected:
    // Each test starts from a canvas that is yellow everywhere, so any pixel that is no longer
    // yellow was painted by the test.
    FillRect() : canvas(40, 30)
    {
        canvas.Brush.SetColor(clYellow);
        canvas.FillRect(canvas.ClipRect());
    }

    TCanvas canvas;
};

TEST_F(FillRect, FillsLeftAndTopButNotRightAndBottom)
{
    canvas.Brush.SetColor(clRed);
    canvas.FillRect({3, 4, 10, 8});
    // The right and bottom edges are exclusive: {3, 4, 10, 8} covers x 3 to 9 and y 4 to 7, which
    // is 7 by 4 pixels, and (3, 4) is the first of them.
    EXPECT_EQ(PaintedPixels(canvas, clYellow), PixelsOf(TRect{3, 4, 10, 8}));
    EXPECT_EQ(canvas.Pixel(3, 4), clRed);
}

TEST_F(FillRect, IsClippedToTheBitmap)
{
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    canvas.Brush.SetColor(clRed);
    // Coordinates at the ends of the int32 range must clip to the canvas, so only the 5 by 3
    // corner at the origin and the 5 by 3 corner from (35, 27) to the canvas edge change.
    canvas.FillRect({lo, lo, 5, 3});
    canvas.FillRect({35, 27, hi, hi});
    TPixelSet expected = PixelsOf(TRect{0, 0, 5, 3});
    const TPixelSet corner = PixelsOf(TRect{35, 27, 40, 30});
    expected.insert(corner.begin(), corner.end());
    EXPECT_EQ(PaintedPixels(canvas, clYellow), expected);
}

TEST_F(FillRect, EmptyOrInvertedRectanglesFillNothing)
{
    canvas.Brush.SetColor(clRed);
    // A zero width, a zero height, an inverted rectangle and a rectangle wholly right of the
    // 40-pixel canvas each paint nothing.
    canvas.FillRect({5, 5, 5, 9});
    canvas.FillRect({5, 5, 9, 5});
    canvas.FillRect({9, 9, 5, 5});
    canvas.FillRect({50, 5, 60, 9});
    EXPECT_EQ(PaintedPixels(canvas, clYellow), TPixelSet{});
}

TEST_F(FillRect, ClearBrushFillsNothing)
{
    canvas.Brush.SetStyle(bsClear);
    canvas.FillRect(canvas.ClipRect());
    EXPECT_EQ(PaintedPixels(canvas, clYellow), TPixelSet{});
}

TEST_F(FillRect, ResolvesSystemColours)
{
    canvas.Brush.SetColor(clBtnFace);
    canvas.FillRect({0, 0, 2, 2});
    // The system colour must reach the pixel as its resolved RGB value.
    EXPECT_EQ(canvas.Pixel(1, 1), 0xF0F0F0u);
}

struct THatchCase {
    const char* Name;
    TBrushStyle Style;
    // Takes canvas coordinates and says whether the style's pattern paints pixel (x, y).
    std::function<bool(std::int32_t x, std::int32_t y)> Painted;
};

void PrintTo(const THatchCase& hatch, std::ostream* out)
{
    *out << hatch.Name;
}

class Hatch : public FillRect, public ::testing::WithParamInterface<THatchCase> {
protected:
    TPixelSet Expected(TRect rect) const
    {
        TPixelSet expected;
        // Keeps only the rectangle's pixels that the predicate marks, so the expected pattern
        // follows the same tile wherever the rectangle lies.
        for (const auto& [x, y] : PixelsOf(rect))
            if (GetParam().Painted(x, y))
                expected.insert({x, y});
        return expected;
    }
};

TEST_P(Hatch, PaintsTheTileAnchoredAtTheOrigin)
{
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(GetParam().Style);
    canvas.FillRect(canvas.ClipRect());
    EXPECT_EQ(PaintedPixels(canvas, clYellow), Expected(canvas.ClipRect()));
}

TEST_P(Hatch, LinesUpWhateverTheRectangle)
{
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(GetParam().Style);
    // Spans wider and narrower than the tile, from every column of it.
    for (TRect rect : {TRect{3, 5, 14, 11}, TRect{17, 1, 22, 29}, TRect{-6, 20, 9, 35}, TRect{29, 13, 37, 17},
             TRect{23, 2, 24, 12}, TRect{25, 3, 31, 7}, TRect{32, 1, 39, 9}, TRect{30, 20, 33, 30}})
        canvas.FillRect(rect);
    // The expected rectangles are the filled ones clipped to the 40 by 30 canvas; only {-6, 20, 9,
    // 35} changes, becoming {0, 20, 9, 30}.
    TPixelSet expected;
    for (TRect rect : {TRect{3, 5, 14, 11}, TRect{17, 1, 22, 29}, TRect{0, 20, 9, 30}, TRect{29, 13, 37, 17},
             TRect{23, 2, 24, 12}, TRect{25, 3, 31, 7}, TRect{32, 1, 39, 9}, TRect{30, 20, 33, 30}}) {
        const TPixelSet part = Expected(rect);
        expected.insert(part.begin(), part.end());
    }
    EXPECT_EQ(PaintedPixels(canvas, clYellow), expected);
    // Each expected pixel must hold the brush colour itself, not merely some colour other than
    // yellow.
    for (const auto& [x, y] : expected)
        EXPECT_EQ(canvas.Pixel(x, y), clRed);
}

std::int32_t Mod8(std::int32_t v)
{
    // C++ % keeps the sign of the dividend, so -3 % 8 is -3; adding 8 and taking % 8 again gives
    // 5, so the tile repeats across negative coordinates too.
    return ((v % 8) + 8) % 8;
}

// BDiagonal paints where (x + y) mod 8 is 7, e.g. (3, 4); FDiagonal where x and y agree mod 8,
// e.g. (9, 1); Horizontal and Vertical paint row and column 7 of each tile; Cross and DiagCross
// are unions of those; Solid paints every pixel. The last lambda names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(Styles, Hatch,
    ::testing::Values(
        THatchCase{"BDiagonal", bsBDiagonal, [](std::int32_t x, std::int32_t y) { return Mod8(x + y) == 7; }},
        THatchCase{"FDiagonal", bsFDiagonal, [](std::int32_t x, std::int32_t y) { return Mod8(x - y) == 0; }},
        THatchCase{"Horizontal", bsHorizontal, [](std::int32_t, std::int32_t y) { return Mod8(y) == 7; }},
        THatchCase{"Vertical", bsVertical, [](std::int32_t x, std::int32_t) { return Mod8(x) == 7; }},
        THatchCase{"Cross", bsCross, [](std::int32_t x, std::int32_t y) { return Mod8(x) == 7 || Mod8(y) == 7; }},
        THatchCase{"DiagCross", bsDiagCross,
            [](std::int32_t x, std::int32_t y) { return Mod8(x + y) == 7 || Mod8(x - y) == 0; }},
        THatchCase{"Solid", bsSolid, [](std::int32_t, std::int32_t) { return true; }}),
    [](const ::testing::TestParamInfo<THatchCase>& info) { return std::string(info.param.Name); });

} // namespace
