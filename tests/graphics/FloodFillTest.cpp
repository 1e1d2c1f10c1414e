/*
 * Tests TCanvas::FloodFill on a 48 by 40 canvas in both modes: fsBorder spreads from the seed over
 * pixels not of the given colour, and fsSurface over pixels of that colour. A one-pixel diagonal
 * line stops a fill, so pixels join only through their four side neighbours. The fixture takes a
 * Snapshot of every pixel before a fill, and Changed compares the canvas with it afterwards, so
 * each test states exactly which pixels the fill touched. Hatched brushes paint only their pattern
 * pixels inside the region.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FloodFill : public ::testing::Test {
protected:
    FloodFill() : canvas(48, 40) {}

    // The red outline of the program's strips: (10,10) to (30,25).
    void DrawOutline(TColor color = clRed)
    {
        canvas.Pen.Color = color;
        // Each LineTo paints its start but not its end, and each segment starts where the last one
        // ended, so the four segments close the border x 10..30, y 10..25 without a gap.
        canvas.MoveTo(10, 10);
        canvas.LineTo(30, 10);
        canvas.LineTo(30, 25);
        canvas.LineTo(10, 25);
        canvas.LineTo(10, 10);
    }

    // Every pixel's colour, row by row.
    std::vector<TColor> Snapshot() const
    {
        // Row-major order with index y * Width + x, which Changed relies on to find the old
        // colour.
        std::vector<TColor> pixels;
        for (std::int32_t y = 0; y < canvas.Height(); ++y)
            for (std::int32_t x = 0; x < canvas.Width(); ++x)
                pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    }

    TPixelSet Changed(const std::vector<TColor>& before) const
    {
        TPixelSet changed;
        for (std::int32_t y = 0; y < canvas.Height(); ++y)
            for (std::int32_t x = 0; x < canvas.Width(); ++x)
                if (before[static_cast<std::size_t>(y * canvas.Width() + x)] != canvas.Pixel(x, y))
                    changed.insert({x, y});
        return changed;
    }

    static TPixelSet Interior()
    {
        // Half-open, so this is x 11..29 and y 11..24: the 19 by 14 pixels strictly inside the
        // outline.
        return PixelsOf(TRect{11, 11, 30, 25});
    }

    TCanvas canvas;
};

TEST_F(FloodFill, RedHatchInsideRedOutlineTurnsTheHatchPixelsRed)
{
    DrawOutline();
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clRed);
    canvas.Brush.SetStyle(bsBDiagonal);
    canvas.FloodFill(20, 17, clRed, fsBorder);

    TPixelSet expected;
    // The bsBDiagonal pattern sits on the pixels where (x + y) % 8 == 7, in canvas coordinates and
    // not relative to the seed.
    for (const auto& [x, y] : Interior())
        if ((x + y) % 8 == 7)
            expected.insert({x, y});
    // 33 of the 266 interior pixels lie on the pattern.
    EXPECT_EQ(expected.size(), 33u);
    EXPECT_EQ(Changed(before), expected);
    for (const auto& [x, y] : expected)
        EXPECT_EQ(canvas.Pixel(x, y), clRed);
}

TEST_F(FloodFill, SolidBrushOfTheBorderColourStaysInside)
{
    DrawOutline();
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clRed);
    // Red filled pixels look like the red border, yet a seed at the interior's bottom-left corner
    // must still cover the interior exactly and leak nowhere.
    canvas.FloodFill(11, 24, clRed, fsBorder);
    EXPECT_EQ(Changed(before), Interior());
}

TEST_F(FloodFill, BorderModeFillsThroughEveryOtherColour)
{
    DrawOutline(clRed);
    // A black line is not the border colour, so the fill must pass over it.
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(40, 0);
    canvas.LineTo(40, 40);
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clYellow);
    canvas.FloodFill(2, 2, clRed, fsBorder);
    TPixelSet outside = PixelsOf(canvas.ClipRect());
    // The outline together with its interior, x 10..30 and y 10..25, which a fill from outside
    // never reaches.
    for (const auto& pixel : PixelsOf(TRect{10, 10, 31, 26}))
        outside.erase(pixel);
    EXPECT_EQ(Changed(before), outside);
    EXPECT_EQ(canvas.Pixel(40, 20), clYellow);
    EXPECT_EQ(canvas.Pixel(47, 39), clYellow);
}

TEST_F(FloodFill, SurfaceModeFillsTheConnectedPixelsOfTheColour)
{
    canvas.Brush.SetColor(clYellow);
    // A yellow block with a one-row arm at y = 8 reaching to x = 19, and a separate yellow square
    // that touches neither.
    canvas.FillRect({5, 5, 15, 12});
    canvas.FillRect({15, 8, 20, 9});
    canvas.FillRect({30, 30, 35, 35});
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clGray);
    canvas.FloodFill(6, 6, clYellow, fsSurface);

    TPixelSet expected = PixelsOf(TRect{5, 5, 15, 12});
    const TPixelSet arm = PixelsOf(TRect{15, 8, 20, 9});
    expected.insert(arm.begin(), arm.end());
    EXPECT_EQ(Changed(before), expected);
    EXPECT_EQ(canvas.Pixel(19, 8), clGray);
    // The square is not connected to the seed, so it keeps its yellow.
    EXPECT_EQ(canvas.Pixel(32, 32), clYellow);
}

TEST_F(FloodFill, ADiagonalLineStopsIt)
{
    canvas.MoveTo(0, 0);
    canvas.LineTo(40, 40);
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clRed);
    // The seed lies below the diagonal; the line pixels x == y hold the fill to the pixels with x
    // < y.
    canvas.FloodFill(0, 39, clBlack, fsBorder);
    TPixelSet below;
    for (std::int32_t y = 0; y < 40; ++y)
        for (std::int32_t x = 0; x < y; ++x)
            below.insert({x, y});
    EXPECT_EQ(Changed(before), below);
}

TEST_F(FloodFill, SeedsThatCannotStartPaintNothing)
{
    DrawOutline();
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clGray);
    // Seeds that may not start a fill: one on the border colour, a white one in surface mode for
    // red, two just left and right of the 48-pixel width, and one on row 40, past the last row.
    canvas.FloodFill(10, 17, clRed, fsBorder);
    canvas.FloodFill(20, 17, clRed, fsSurface);
    canvas.FloodFill(-1, 17, clRed, fsBorder);
    canvas.FloodFill(48, 17, clRed, fsBorder);
    canvas.FloodFill(20, 40, clWhite, fsSurface);
    EXPECT_EQ(Changed(before), TPixelSet{});
}

TEST_F(FloodFill, ClearBrushPaintsNothing)
{
    DrawOutline();
    const std::vector<TColor> before = Snapshot();
    // With bsClear nothing is painted, even with a seed that could start a fill.
    canvas.Brush.SetStyle(bsClear);
    canvas.FloodFill(20, 17, clRed, fsBorder);
    EXPECT_EQ(Changed(before), TPixelSet{});
}

TEST_F(FloodFill, FillsTheWholeImage)
{
    canvas.Brush.SetColor(clFuchsia);
    // Black appears nowhere, so the border fill turns the whole canvas fuchsia.
    canvas.FloodFill(47, 39, clBlack, fsBorder);
    EXPECT_EQ(PaintedPixels(canvas, clFuchsia), TPixelSet{});

    canvas.Brush.SetColor(clYellow);
    canvas.Brush.SetStyle(bsDiagCross);
    canvas.FloodFill(0, 0, clFuchsia, fsSurface);
    for (std::int32_t y = 0; y < 40; ++y)
        for (std::int32_t x = 0; x < 48; ++x)
            EXPECT_EQ(canvas.Pixel(x, y), ((x + y) % 8 == 7 || (x - y + 48) % 8 == 0) ? clYellow : clFuchsia);
}

TEST_F(FloodFill, RepeatedFillsStartAfresh)
{
    DrawOutline();
    canvas.Brush.SetColor(clRed);
    canvas.FloodFill(20, 17, clRed, fsBorder);
    canvas.Brush.SetColor(clYellow);
    canvas.FloodFill(20, 17, clRed, fsSurface);
    // The red outline and red interior are one red area, and the surface fill turns all of it
    // yellow: the 266 interior pixels plus the 70 pixels of the 21 by 16 border, written as 4 * 20
    // - 10.
    EXPECT_EQ(PaintedPixels(canvas, clWhite).size(), Interior().size() + 4u * 20u - 10u);
    const std::vector<TColor> before = Snapshot();
    canvas.Brush.SetColor(clGray);
    // The seed is yellow, the border colour itself, so this fill cannot start.
    canvas.FloodFill(20, 17, clYellow, fsBorder);
    EXPECT_EQ(Changed(before), TPixelSet{});
    // From outside, everything that is not yellow fills gray: (31, 25), just right of the block,
    // turns gray, while the block stays yellow.
    canvas.FloodFill(2, 2, clYellow, fsBorder);
    EXPECT_EQ(canvas.Pixel(31, 25), clGray);
    EXPECT_EQ(canvas.Pixel(30, 25), clYellow);
    EXPECT_EQ(canvas.Pixel(20, 17), clYellow);
}

} // namespace
