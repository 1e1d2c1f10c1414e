/*
 * Checks that lines reaching past the bitmap paint inside it exactly the pixels the whole line
 * would. ClippedLine draws each case on a 64 by 48 canvas and again, shifted by 600, on a 1300 by
 * 1300 canvas that holds it whole, and requires the two to agree pixel for pixel for each pen
 * style and width it is instantiated with. The FarLine tests move end points out to the int32
 * limits. ExpectedVisible recomputes the visible pixels of a width-1 line from its definition in
 * 128-bit arithmetic, and wide lines are compared with a near line on the same carrier line.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 64;
constexpr std::int32_t kHeight = 48;

struct TClipCase {
    TPoint From;
    TPoint To;
};

std::string Name(const TClipCase& c)
{
    return "(" + std::to_string(c.From.X) + "," + std::to_string(c.From.Y) + ")->(" + std::to_string(c.To.X) + ","
        + std::to_string(c.To.Y) + ")";
}

void Draw(TCanvas& canvas, TPoint from, TPoint to)
{
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// Lines leaving the small bitmap on every side, drawn again, shifted, on a
// bitmap that holds them whole: the small one must show the same pixels.
class ClippedLine : public ::testing::TestWithParam<std::tuple<TPenStyle, std::int32_t>> {
protected:
    void ExpectSameAsWhole(const TClipCase& line)
    {
        SCOPED_TRACE(Name(line));
        // Every case lies within -500..590, so after the shift it falls within 100..1190, inside
        // the 1300 by 1300 canvas.
        constexpr std::int32_t shift = 600;
        TCanvas small(kWidth, kHeight);
        TCanvas whole(1300, 1300);
        for (TCanvas* canvas : {&small, &whole}) {
            canvas->Pen.Style = std::get<0>(GetParam());
            canvas->Pen.Width = std::get<1>(GetParam());
            // A red brush paints the gaps of styled pens, so gaps must match on both canvases as
            // well as dashes.
            canvas->Brush.SetColor(clRed);
        }
        Draw(small, line.From, line.To);
        Draw(whole, {line.From.X + shift, line.From.Y + shift}, {line.To.X + shift, line.To.Y + shift});
        std::int32_t differences = 0;
        for (std::int32_t y = 0; y < kHeight; ++y)
            for (std::int32_t x = 0; x < kWidth; ++x)
                differences += small.Pixel(x, y) != whole.Pixel(x + shift, y + shift);
        EXPECT_EQ(differences, 0);
    }
};

TEST_P(ClippedLine, ShowsThePixelsOfTheWholeLine)
{
    const std::vector<TClipCase> lines = {
        {{-500, 20}, {560, 31}},
        {{560, 31}, {-500, 20}},
        {{30, -400}, {21, 590}},
        {{21, 590}, {30, -400}},
        {{-300, -310}, {500, 490}},
        {{500, -480}, {-430, 517}},
        {{-5, 47}, {63, -20}},
        {{-77, 12}, {20, 11}},
        {{70, 10}, {-3, 44}},
        {{10, 10}, {580, 300}},
        {{-450, 590}, {45, -10}},
        {{0, 0}, {63, 47}},
    };
    for (const TClipCase& line : lines)
        ExpectSameAsWhole(line);
}

INSTANTIATE_TEST_SUITE_P(Pens, ClippedLine,
    ::testing::Values(std::make_tuple(psSolid, 1), std::make_tuple(psDot, 1), std::make_tuple(psDashDotDot, 1),
        std::make_tuple(psSolid, 2), std::make_tuple(psSolid, 3), std::make_tuple(psSolid, 6)),
    [](const ::testing::TestParamInfo<std::tuple<TPenStyle, std::int32_t>>& info) {
        // The pen style enum prints as its number, so the test names read like Style0Width1.
        return "Style" + std::to_string(std::get<0>(info.param)) + "Width" + std::to_string(std::get<1>(info.param));
    });

// The visible pixels of a width-1 line by its definition: the minor
// coordinate of step i is the exact one rounded to nearest, ties toward the
// smaller coordinate, and the dot pattern is on for i mod 6 < 3.
TPixelSet ExpectedVisible(TPoint from, TPoint to, bool dotted, bool on)
{
    // __int128 is a GCC and Clang extension; __extension__ keeps pedantic builds from warning
    // about it.
    __extension__ typedef __int128 Int128;
    // Differences of int32 end points need 64 bits: lo to hi spans 2^32 - 1.
    const std::int64_t dx = std::int64_t{to.X} - from.X;
    const std::int64_t dy = std::int64_t{to.Y} - from.Y;
    // When |dx| == |dy| the line counts as x-major.
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t major = xMajor ? dx : dy;
    const std::int64_t minor = xMajor ? dy : dx;
    const std::int64_t n = major < 0 ? -major : major;
    const std::int64_t size = xMajor ? kWidth : kHeight;
    const std::int64_t start = xMajor ? from.X : from.Y;
    const std::int64_t minorStart = xMajor ? from.Y : from.X;
    TPixelSet expected;
    // Only the positions on the bitmap along the major axis are walked, so even a line of 2^32
    // steps costs at most 64 iterations.
    for (std::int64_t position = 0; position < size; ++position) {
        const std::int64_t i = major > 0 ? position - start : start - position;
        // Steps 0..n - 1 are painted; step n, the end point, never is.
        if (i < 0 || i >= n)
            continue;
        if (dotted && (i % 6 < 3) != on)
            continue;
        // ceil((2 * minor * i - n) / (2 * n)), exactly.
        const Int128 num = Int128{2} * minor * i - n;
        const Int128 den = Int128{2} * n;
        Int128 q = num / den;
        // Division truncates toward zero, which is the ceiling for negative quotients; positive
        // quotients with a remainder need the extra one.
        if (num % den != 0 && num > 0)
            ++q;
        const std::int64_t other = minorStart + static_cast<std::int64_t>(q);
        const std::int64_t x = xMajor ? position : other;
        const std::int64_t y = xMajor ? other : position;
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
            expected.insert({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    return expected;
}

TEST(FarLine, ShowsTheVisiblePartExactly)
{
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    const std::vector<TClipCase> lines = {
        {{lo, 20}, {hi, 30}},
        {{hi, 30}, {lo, 20}},
        {{lo, lo}, {hi, hi}},
        {{hi, lo}, {lo, hi}},
        {{25, lo}, {40, hi}},
        {{40, hi}, {25, lo}},
        {{lo, 1000000000}, {hi, -1000000000}},
        {{-2000000000, 17}, {33, 21}},
        {{33, 21}, {-2000000000, 17}},
        {{hi, hi}, {10, 10}},
    };
    for (const TClipCase& line : lines) {
        SCOPED_TRACE(Name(line));
        TCanvas solid(kWidth, kHeight);
        Draw(solid, line.From, line.To);
        EXPECT_EQ(PaintedPixels(solid), ExpectedVisible(line.From, line.To, false, true));

        TCanvas dotted(kWidth, kHeight);
        dotted.Pen.Style = psDot;
        dotted.Brush.SetColor(clRed);
        Draw(dotted, line.From, line.To);
        // Against white, the red gaps count as painted too, so the dotted line must cover the same
        // pixels as the solid one.
        EXPECT_EQ(PaintedPixels(dotted, clWhite), ExpectedVisible(line.From, line.To, false, true));
        TPixelSet dots;
        // Only the black pixels are the dots themselves.
        for (const auto& p : PaintedPixels(dotted, clWhite))
            if (dotted.Pixel(p.first, p.second) == clBlack)
                dots.insert(p);
        EXPECT_EQ(dots, ExpectedVisible(line.From, line.To, true, true));
    }
}

// A wide line's body depends only on its direction and the line it lies
// on, so a far line through the same points shows what a near one does
// away from the ends.
TEST(FarLine, WidePenShowsTheBodyOfANearLine)
{
    const std::vector<std::tuple<TPoint, TPoint, std::int32_t>> directions = {
        {{3, 1}, {30, 20}, 2}, {{6, -1}, {30, 20}, 3}, {{1, 1}, {30, 25}, 3}, {{-2, 7}, {31, 20}, 2},
        {{1, 0}, {30, 20}, 3}, {{0, 1}, {30, 20}, 2}, {{5, 3}, {10, 40}, 5},
    };
    for (const auto& [direction, centre, width] : directions) {
        SCOPED_TRACE(std::to_string(direction.X) + "," + std::to_string(direction.Y));
        // Direction components reach 7 in magnitude, so far * 7 plus a centre of at most 40 stays
        // below 2^31 - 1.
        const std::int32_t far = 2000000000 / 7;
        // At 100 steps each way, both ends of every listed near line lie off the bitmap, so no end
        // shows on either canvas.
        const std::int32_t near = 100;
        TCanvas farCanvas(kWidth, kHeight);
        TCanvas nearCanvas(kWidth, kHeight);
        farCanvas.Pen.Width = width;
        nearCanvas.Pen.Width = width;
        Draw(farCanvas, {centre.X - far * direction.X, centre.Y - far * direction.Y},
            {centre.X + far * direction.X, centre.Y + far * direction.Y});
        Draw(nearCanvas, {centre.X - near * direction.X, centre.Y - near * direction.Y},
            {centre.X + near * direction.X, centre.Y + near * direction.Y});
        // A non-empty near line keeps the equality below from passing on two blank canvases.
        EXPECT_FALSE(PaintedPixels(nearCanvas).empty());
        EXPECT_EQ(PaintedPixels(farCanvas), PaintedPixels(nearCanvas));
    }
}

TEST(FarLine, WidePenEndingOffTheBitmapLeavesItUntouched)
{
    TCanvas canvas(kWidth, kHeight);
    canvas.Pen.Width = 5;
    // A width-5 pen centred on row -10 reaches no row of the bitmap.
    Draw(canvas, {std::numeric_limits<std::int32_t>::min(), -10}, {std::numeric_limits<std::int32_t>::max(), -10});
    Draw(canvas, {-2000000000, -2000000000}, {-3, 2000000000});
    EXPECT_EQ(PaintedPixels(canvas), TPixelSet{});
}

} // namespace
