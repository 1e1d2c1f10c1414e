/*
 * Pins down which pixels a width-1 solid line paints on a 48 by 48 canvas. The samples give exact
 * pixel sets for a few slopes. The sweeps check every direction within 9 or 12 steps of a centre:
 * the start pixel is painted, the end pixel is not, the count equals the larger of |dx| and |dy|,
 * and a line and its reverse differ only at their ends. The polyline test shows that segments
 * joined end to start leave no gap.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TLineSample {
    const char* Name;
    TPoint From;
    TPoint To;
    TPixelSet Pixels;
};

TPixelSet Row(std::int32_t y, std::int32_t x0, std::int32_t x1)
{
    // Both ends inclusive, hence the + 1 on the half-open rectangle.
    return PixelsOf(TRect{x0, y, x1 + 1, y + 1});
}

const std::vector<TLineSample>& LineSamples()
{
    static const std::vector<TLineSample> samples = {
        {"Rightwards", {10, 10}, {20, 10}, Row(10, 10, 19)},
        {"Leftwards", {20, 10}, {10, 10}, Row(10, 11, 20)},
        {"SlopeTwoFifths", {10, 10}, {20, 14},
            PixelsOf({{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 12}, {17, 13}, {18, 13}, {19, 14}})},
        {"SlopeOneHalf", {10, 10}, {20, 15},
            PixelsOf({{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 13}, {17, 13}, {18, 14}, {19, 14}})},
        {"SlopeOneHalfReversed", {20, 15}, {10, 10},
            PixelsOf({{11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 13}, {17, 13}, {18, 14}, {19, 14}, {20, 15}})},
        {"SteepTwoFifths", {10, 10}, {14, 20},
            PixelsOf({{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}, {12, 16}, {13, 17}, {13, 18}, {14, 19}})},
        {"SteepOneHalf", {10, 10}, {15, 20},
            PixelsOf({{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}, {13, 16}, {13, 17}, {14, 18}, {14, 19}})},
    };
    return samples;
}

TPixelSet DrawLine(TPoint from, TPoint to)
{
    TCanvas canvas(48, 48);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    return PaintedPixels(canvas);
}

TEST(ThinLine, PaintsExactlyTheMeasuredPixels)
{
    for (const TLineSample& sample : LineSamples()) {
        SCOPED_TRACE(sample.Name);
        EXPECT_EQ(DrawLine(sample.From, sample.To), sample.Pixels);
    }
}

TEST(ThinLine, PaintsTheStartAndNeverTheEndInAnyDirection)
{
    const TPoint centre{24, 24};
    for (std::int32_t dx = -9; dx <= 9; ++dx) {
        for (std::int32_t dy = -9; dy <= 9; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            const TPixelSet pixels = DrawLine(centre, {centre.X + dx, centre.Y + dy});
            EXPECT_TRUE(pixels.count({centre.X, centre.Y}));
            EXPECT_FALSE(pixels.count({centre.X + dx, centre.Y + dy}));
            EXPECT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
        }
    }
}

// Ties round the same way whichever end a line starts from, so a line and
// its reverse differ in their end pixels only.
TEST(ThinLine, ReverseDiffersOnlyInTheLeftOutEnd)
{
    const TPoint centre{24, 24};
    for (std::int32_t dx = -12; dx <= 12; ++dx) {
        for (std::int32_t dy = -12; dy <= 12; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            const TPoint end{centre.X + dx, centre.Y + dy};
            TPixelSet forward = DrawLine(centre, end);
            TPixelSet backward = DrawLine(end, centre);
            // Adding each drawing's left-out end to it must make the two sets equal.
            forward.insert({end.X, end.Y});
            backward.insert({centre.X, centre.Y});
            EXPECT_EQ(forward, backward);
        }
    }
}

TEST(ThinLine, ZeroLengthLinePaintsNothingAndKeepsThePen)
{
    TCanvas canvas(16, 16);
    canvas.MoveTo(5, 6);
    canvas.LineTo(5, 6);
    EXPECT_TRUE(PaintedPixels(canvas).empty());
    EXPECT_EQ(canvas.PenPos, (TPoint{5, 6}));
}

TEST(ThinLine, PolylineJoinsWithoutGaps)
{
    TCanvas canvas(32, 32);
    canvas.MoveTo(2, 2);
    canvas.LineTo(12, 2);
    canvas.LineTo(12, 12);
    canvas.LineTo(2, 2);
    // The closing segment brings the pen back to its start.
    EXPECT_EQ(canvas.PenPos, (TPoint{2, 2}));
    TPixelSet expected = Row(2, 2, 11);
    for (std::int32_t i = 0; i < 10; ++i) {
        // The vertical segment covers x = 12, y 2..11, and the diagonal runs (12,12) to (3,3);
        // (2,2) already belongs to the first segment.
        expected.insert({12, 2 + i});
        expected.insert({12 - i, 12 - i});
    }
    EXPECT_EQ(PaintedPixels(canvas), expected);
}

TEST(ThinLine, UsesThePenColour)
{
    TCanvas canvas(16, 16);
    canvas.Pen.Color = clFuchsia;
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    EXPECT_EQ(canvas.Pixel(1, 1), clFuchsia);
    EXPECT_EQ(canvas.Pixel(4, 1), clFuchsia);
    // clWindowText is resolved to black when the line is drawn.
    canvas.Pen.Color = clWindowText;
    canvas.MoveTo(1, 3);
    canvas.LineTo(5, 3);
    EXPECT_EQ(canvas.Pixel(2, 3), clBlack);
}

} // namespace
