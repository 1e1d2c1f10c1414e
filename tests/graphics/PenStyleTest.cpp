/*
 * Tests the dash patterns of pen styles on a 64 by 64 canvas cleared to yellow. Steps draws one
 * line and reads back each of its steps as a character, so a pattern is compared as text. Each
 * pattern has a 24-step period and appears twice along 48-step horizontal, vertical and diagonal
 * lines. Gaps stay untouched under a clear brush and take a solid brush's colour otherwise;
 * patterns restart at each LineTo, count along the major axis, and are dropped for a pen wider
 * than 1.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The canvas starts yellow, so that untouched gaps are told from gaps
// painted in the brush's white or red.
class PenStyle : public ::testing::Test {
protected:
    PenStyle() : canvas(64, 64)
    {
        canvas.Brush.SetColor(clYellow);
        canvas.FillRect(canvas.ClipRect());
        canvas.Pen.Color = clBlack;
    }

    // What the line from (x0, y0) to (x1, y1) leaves at its steps: '#' for
    // the pen, 'r' for red, '.' for untouched yellow.
    std::string Steps(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
    {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        // Stepping one unit per axis only follows horizontal, vertical and 45-degree lines, which
        // are the only ones passed in.
        const std::int32_t dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
        const std::int32_t dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
        std::string steps;
        // The loop stops before (x1, y1), matching LineTo, which leaves its end unpainted.
        for (std::int32_t x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) {
            const TColor c = canvas.Pixel(x, y);
            // '?' marks any other colour, so a stray colour makes the comparison fail.
            steps += c == clBlack ? '#' : (c == clRed ? 'r' : (c == clYellow ? '.' : '?'));
        }
        return steps;
    }

    TCanvas canvas;
};

struct TPatternCase {
    const char* Name;
    TPenStyle Style;
    const char* Period;
};

void PrintTo(const TPatternCase& pattern, std::ostream* out)
{
    *out << pattern.Name;
}

class PenPattern : public PenStyle, public ::testing::WithParamInterface<TPatternCase> {};

TEST_P(PenPattern, RepeatsAlongTheLineFromAnOnStart)
{
    canvas.Pen.Style = GetParam().Style;
    // A clear brush leaves the gaps yellow, which shows as '.'.
    canvas.Brush.SetStyle(bsClear);
    const std::string period = GetParam().Period;
    EXPECT_EQ(Steps(2, 3, 50, 3), period + period);
    EXPECT_EQ(Steps(60, 2, 60, 50), period + period);
    EXPECT_EQ(Steps(58, 58, 10, 10), period + period);
}

TEST_P(PenPattern, PaintsGapsInTheColourOfASolidBrush)
{
    canvas.Pen.Style = GetParam().Style;
    canvas.Brush.SetColor(clRed);
    std::string period = GetParam().Period;
    // Under a solid red brush the gaps are painted red, so each '.' of the period becomes 'r'.
    for (char& c : period)
        if (c == '.')
            c = 'r';
    EXPECT_EQ(Steps(2, 3, 50, 3), period + period);
}

INSTANTIATE_TEST_SUITE_P(Styles, PenPattern,
    ::testing::Values(TPatternCase{"Solid", psSolid, "########################"},
        TPatternCase{"InsideFrame", psInsideFrame, "########################"},
        TPatternCase{"Dot", psDot, "###...###...###...###..."},
        TPatternCase{"Dash", psDash, "##################......"},
        TPatternCase{"DashDot", psDashDot, "#########......###......"},
        TPatternCase{"DashDotDot", psDashDotDot, "#########...###...###..."}),
    [](const ::testing::TestParamInfo<TPatternCase>& info) { return std::string(info.param.Name); });

TEST_F(PenStyle, DotsCountAlongTheMajorAxis)
{
    canvas.Pen.Style = psDot;
    canvas.Brush.SetStyle(bsClear);
    canvas.MoveTo(0, 0);
    canvas.LineTo(24, 8);
    // Along the line (0,0) to (24,8) the dots follow x: on where x % 6 < 3, and the rounded y is
    // (x + 1) / 3, so x = 1 gives 0 and x = 2 gives 1.
    for (std::int32_t x = 0; x < 24; ++x) {
        SCOPED_TRACE(x);
        const std::int32_t y = (x + 1) / 3;
        EXPECT_EQ(canvas.Pixel(x, y), x % 6 < 3 ? clBlack : clYellow);
    }
}

TEST_F(PenStyle, DotsRestartAtEveryLineTo)
{
    canvas.Pen.Style = psDot;
    canvas.Brush.SetStyle(bsClear);
    canvas.MoveTo(2, 3);
    canvas.LineTo(6, 3);
    canvas.LineTo(20, 3);
    std::string steps;
    for (std::int32_t x = 2; x < 20; ++x)
        steps += canvas.Pixel(x, 3) == clBlack ? '#' : '.';
    // The second segment restarts the pattern at x = 6 and does not continue it: '###.' from the
    // first, then '###...###...##'.
    EXPECT_EQ(steps, "###.###...###...##");
}

TEST_F(PenStyle, ClearPenDrawsNothingButMovesThePen)
{
    canvas.Pen.Style = psClear;
    canvas.MoveTo(2, 3);
    canvas.LineTo(40, 30);
    EXPECT_EQ(PaintedPixels(canvas, clYellow), TPixelSet{});
    // A clear pen still moves PenPos to the end point.
    EXPECT_EQ(canvas.PenPos, (TPoint{40, 30}));
    canvas.Pen.Width = 3;
    canvas.LineTo(10, 10);
    EXPECT_EQ(PaintedPixels(canvas, clYellow), TPixelSet{});
}

TEST_F(PenStyle, StyledWidePenDrawsSolid)
{
    TCanvas solid(64, 64);
    solid.Pen.Width = 3;
    solid.MoveTo(5, 7);
    solid.LineTo(50, 30);
    for (TPenStyle style : {psDot, psDash, psDashDot, psDashDotDot, psInsideFrame}) {
        SCOPED_TRACE(style);
        TCanvas styled(64, 64);
        styled.Pen.Width = 3;
        styled.Pen.Style = style;
        // With a clear brush, any gap in a styled wide line would stay white and differ from the
        // solid line.
        styled.Brush.SetStyle(bsClear);
        styled.MoveTo(5, 7);
        styled.LineTo(50, 30);
        EXPECT_EQ(PaintedPixels(styled), PaintedPixels(solid));
    }
}

} // namespace
