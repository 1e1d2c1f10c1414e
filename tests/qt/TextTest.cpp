/*
 * Tests the font and text layer. It covers TFont's defaults, its point-to-pixel rule and its
 * revision, and how MakeQFont maps the program's face names to installed families. It also covers
 * TCanvas measuring and TextOut, which the fixture checks by comparing the painted pixels with the
 * box that TextWidth and TextHeight give.
 */
#include "tests/graphics/PixelSet.h"

#include "vcl/graphics/Canvas.h"
#include "vcl/platform/qt/FontMap.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kText = "定積分 F(b)";

TEST(Text, DefaultFontIsTheProgramsGothicAtEightPoints)
{
    const TFont font;
    EXPECT_EQ(font.Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.PixelHeight(), 11);
}

TEST(Text, PixelHeightIsPointsAtNinetySixDotsPerInch)
{
    // Pixels are points times 96 / 72, rounded to the nearest. So 8 gives 10.67 and thus 11, and
    // 19 gives 25.33 and thus 25. Negative sizes keep their sign.
    const std::pair<std::int32_t, std::int32_t> sizes[] = {
        {8, 11}, {9, 12}, {10, 13}, {12, 16}, {19, 25}, {1, 1}, {-8, -11}, {0, 0}};
    for (const auto& [points, pixels] : sizes) {
        SCOPED_TRACE(points);
        TFont font;
        font.SetSize(points);
        EXPECT_EQ(font.PixelHeight(), pixels);
    }
}

TEST(Text, RevisionFollowsFaceStyleAndSizeButNotColour)
{
    TFont font;
    // The revision changes only with what alters the glyphs' shapes, and colour leaves it alone.
    const std::uint64_t start = font.Revision();
    font.SetColor(clRed);
    EXPECT_EQ(font.Revision(), start);
    font.SetSize(12);
    const std::uint64_t sized = font.Revision();
    EXPECT_NE(sized, start);
    font.SetStyle({fsBold});
    EXPECT_NE(font.Revision(), sized);
    TFont other;
    other.SetName("ＭＳ 明朝");
    EXPECT_NE(other.Revision(), font.Revision());
}

struct TFaceCase {
    const char* Name;
    const char* Family;
};

TEST(Text, ProgramFacesMapToTheIpaFaces)
{
    const TFaceCase faces[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ 明朝", "IPAMincho"}, {"明朝", "IPAMincho"}};
    for (const TFaceCase& face : faces) {
        SCOPED_TRACE(face.Name);
        const QFont font = MakeQFont(face.Name, 16, {});
        // QFontInfo reports the family Qt actually resolved, so this fails if Qt falls back to
        // another face.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(face.Family));
        EXPECT_EQ(font.pixelSize(), 16);
    }
}

TEST(Text, MakeQFontCarriesTheStyle)
{
    const QFont plain = MakeQFont("ＭＳ 明朝", 20, {});
    EXPECT_FALSE(plain.bold() || plain.italic() || plain.underline() || plain.strikeOut());
    const QFont styled = MakeQFont("ＭＳ 明朝", 20, {fsBold, fsItalic, fsUnderline, fsStrikeOut});
    EXPECT_TRUE(styled.bold() && styled.italic() && styled.underline() && styled.strikeOut());
}

TEST(Text, HeightIsTheLineHeightOfTheSize)
{
    TCanvas canvas(8, 8);
    canvas.Font.SetSize(12);
    const std::int32_t twelve = canvas.TextHeight(kText);
    EXPECT_GE(twelve, 16);
    EXPECT_LE(twelve, 22);
    canvas.Font.SetSize(19);
    const std::int32_t nineteen = canvas.TextHeight(kText);
    EXPECT_GE(nineteen, 25);
    EXPECT_LE(nineteen, 34);
    // The height is that of a line at the size, not of the glyphs drawn, so a single letter
    // measures as tall as the mixed text.
    EXPECT_EQ(canvas.TextHeight("x"), nineteen);
}

TEST(Text, WidthGrowsWithTheText)
{
    TCanvas canvas(8, 8);
    const std::int32_t one = canvas.TextWidth("定");
    EXPECT_GT(one, 5);
    // Widths of a repeated character add up exactly, and empty text measures zero.
    EXPECT_EQ(canvas.TextWidth("定定定"), 3 * one);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

class TextOut : public ::testing::Test {
protected:
    TextOut() : canvas(200, 80)
    {
        canvas.Font.SetSize(12);
    }

    TRect Box(std::int32_t x, std::int32_t y)
    {
        return {x, y, x + canvas.TextWidth(kText), y + canvas.TextHeight(kText)};
    }

    TCanvas canvas;
};

TEST_F(TextOut, DrawsTheGlyphsInsideTheBoxAtTheTopLeft)
{
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(20, 30, kText);
    const TPixelSet painted = PaintedPixels(canvas);
    const TRect box = Box(20, 30);
    EXPECT_GT(painted.size(), 40u);
    // The bounds start inverted, at the box's opposite edges, so the first painted pixel sets all
    // four. Right and bottom are exclusive, as they are in the box.
    std::int32_t left = box.Right, top = box.Bottom, right = box.Left, bottom = box.Top;
    for (const auto& [x, y] : painted) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    EXPECT_GE(left, box.Left);
    EXPECT_GE(top, box.Top);
    EXPECT_LE(right, box.Right);
    EXPECT_LE(bottom, box.Bottom);
    // The glyphs fill most of the box: it is the text's, not a larger one.
    EXPECT_LE(left - box.Left, 3);
    EXPECT_LE(box.Right - right, 3);
    EXPECT_LE(top - box.Top, 5);
}

TEST_F(TextOut, MovesWithThePoint)
{
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(20, 30, kText);
    TCanvas shifted(200, 80);
    shifted.Font.SetSize(12);
    shifted.Brush.SetStyle(bsClear);
    shifted.TextOut(27, 41, kText);
    TPixelSet moved;
    for (const auto& [x, y] : PaintedPixels(canvas))
        moved.insert({x + 7, y + 11});
    EXPECT_EQ(PaintedPixels(shifted), moved);
}

TEST_F(TextOut, SolidBrushPaintsTheBoxFirst)
{
    canvas.Brush.SetColor(clYellow);
    canvas.TextOut(20, 30, kText);
    const TRect box = Box(20, 30);
    // With a solid brush the whole box is painted and nothing outside it. The glyphs show as the
    // pixels in the box that are not yellow.
    EXPECT_EQ(PaintedPixels(canvas), PixelsOf(box));
    EXPECT_EQ(canvas.Pixel(box.Left, box.Top), clYellow);
    EXPECT_EQ(canvas.Pixel(box.Right - 1, box.Bottom - 1), clYellow);
    std::int32_t glyphs = 0;
    for (const auto& [x, y] : PixelsOf(box))
        glyphs += canvas.Pixel(x, y) != clYellow;
    EXPECT_GT(glyphs, 40);
}

TEST_F(TextOut, DrawsInTheFontColour)
{
    canvas.Brush.SetStyle(bsClear);
    canvas.Font.SetColor(clRed);
    canvas.Font.SetSize(19);
    canvas.TextOut(5, 5, "■");
    std::int32_t red = 0;
    // Between red and the white ground only green and blue, alike, vary.
    for (const auto& [x, y] : PaintedPixels(canvas)) {
        const TColor c = canvas.Pixel(x, y);
        // Red sits in the lowest byte and stays full. Blended edges toward white raise green and
        // blue together.
        EXPECT_EQ(c & 0xFFu, 0xFFu);
        EXPECT_EQ(c >> 8 & 0xFFu, c >> 16 & 0xFFu);
        red += c == clRed;
    }
    EXPECT_GT(red, 30);
}

TEST_F(TextOut, LeavesThePenAtTheRightEndOfTheTopEdge)
{
    canvas.TextOut(20, 30, kText);
    // The pen ends at the right end of the text's top edge, even far off the canvas.
    EXPECT_EQ(canvas.PenPos, (TPoint{20 + canvas.TextWidth(kText), 30}));
    canvas.TextOut(-500, 1000, kText);
    EXPECT_EQ(canvas.PenPos, (TPoint{-500 + canvas.TextWidth(kText), 1000}));
}

TEST_F(TextOut, FollowsFontChanges)
{
    canvas.Font.SetSize(8);
    const std::int32_t small = canvas.TextWidth(kText);
    canvas.Font.SetSize(19);
    EXPECT_GT(canvas.TextWidth(kText), small);
    // A fresh TFont brings back the 8-point default, so the width matches the one measured at 8.
    canvas.Font = TFont();
    EXPECT_EQ(canvas.TextWidth(kText), small);
}

} // namespace
