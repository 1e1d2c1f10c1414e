/*
 * Checks the basic contract of TCanvas: how ColorToRGB resolves colours, the state of a new
 * canvas, how SetPixel and Pixel store a colour in the bitmap's bytes, what happens off the bitmap
 * or on an empty one, and that drawing calls fire the change callback. PaintedPixels collects
 * every pixel that does not read back as the background colour, so an empty set means nothing was
 * drawn. The change tests register a counting lambda with SetOnChange and reset the count before
 * each call, so each call is measured on its own while the canvas keeps what earlier calls drew.
 */
#include "PixelSet.h"

#include "vcl/graphics/Canvas.h"


#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(ColorToRGB, ResolvesTheSystemColoursAndMasksTheRest)
{
    // Each pair is an input colour and the value expected back: clBtnFace must give 0xF0F0F0 and
    // clWindowText clBlack, plain colours come back unchanged, and for the other values only the
    // low 24 bits survive, so 0x12345678 gives 0x345678.
    const std::pair<TColor, TColor> colours[] = {{clBtnFace, 0xF0F0F0}, {clWindowText, clBlack}, {clRed, clRed},
        {clFuchsia, clFuchsia}, {0x12345678, 0x345678}, {0x80000005, 0x000005}};
    for (const auto& [colour, rgb] : colours) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(ColorToRGB(colour), rgb);
    }
}

TEST(Canvas, StartsWhiteWithTheDefaultTools)
{
    const TCanvas canvas(30, 20);
    EXPECT_EQ(canvas.Bitmap().Width, 30);
    EXPECT_EQ(canvas.Bitmap().Height, 20);
    // Only a lower bound is checked, so rows may be longer than the width in pixels.
    EXPECT_GE(canvas.Bitmap().Stride, 30);
    EXPECT_EQ(canvas.Width(), 30);
    EXPECT_EQ(canvas.Height(), 20);
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 30, 20}));
    // Every pixel of a new canvas reads back as clWhite.
    EXPECT_EQ(PaintedPixels(canvas), TPixelSet{});
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Brush.Color(), clWhite);
    EXPECT_EQ(canvas.Brush.Style(), bsSolid);
    EXPECT_EQ(canvas.PenPos, (TPoint{0, 0}));
}

// The bitmap's bytes in the order the platform shows them, alpha set: B,
// G, R, A as a DIB section and a QImage hold them; R, G, B, A as a
// canvas's image data does.
#if TEISEKIBUN_RGBA_PIXELS
constexpr std::uint8_t shownBytes[] = {0x99, 0x66, 0x33, 0xFF};
#else
// Traced for 0x00336699 in this B, G, R, A order: the bytes read 0x33, 0x66, 0x99, so the colour's
// low byte 0x99 is the red channel.
constexpr std::uint8_t shownBytes[] = {0x33, 0x66, 0x99, 0xFF};
#endif

TEST(Canvas, PixelsKeepTheirChannels)
{
    TCanvas canvas(4, 4);
    canvas.SetPixel(1, 2, 0x00336699);
    EXPECT_EQ(canvas.Pixel(1, 2), 0x00336699u);
    // Row(2)[1] is the pixel at x = 1 in row 2; its four bytes are read in memory order, so this
    // checks the stored layout and not only the Pixel round trip.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&canvas.Bitmap().Row(2)[1]);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 4), std::vector<std::uint8_t>(std::begin(shownBytes), std::end(shownBytes)));
    // A system colour is resolved when it is written, so Pixel returns 0xF0F0F0 and not clBtnFace.
    canvas.SetPixel(2, 2, clBtnFace);
    EXPECT_EQ(canvas.Pixel(2, 2), 0xF0F0F0u);
}

TEST(Canvas, OutsideTheBitmapThereIsNoPixel)
{
    TCanvas canvas(4, 4);
    canvas.SetPixel(-1, 0, clRed);
    canvas.SetPixel(4, 3, clRed);
    EXPECT_EQ(PaintedPixels(canvas), TPixelSet{});
    // Writes off the bitmap are dropped, and reads there return 0xFFFFFFFF.
    EXPECT_EQ(canvas.Pixel(4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.Pixel(0, -1), 0xFFFFFFFFu);
}

TEST(Canvas, EveryDrawingCallReportsOneChange)
{
    TCanvas canvas(40, 40);
    std::int32_t changes = 0;
    canvas.SetOnChange([&changes] { ++changes; });
    // The wide-line entry leaves Pen.Width at 3, so the entries after it run with that pen.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"LineTo", [&] { canvas.LineTo(30, 20); }},
        {"WideLineTo", [&] { canvas.Pen.Width = 3; canvas.LineTo(3, 9); }},
        {"FillRect", [&] { canvas.FillRect({1, 1, 5, 5}); }},
        {"FloodFill", [&] { canvas.FloodFill(20, 30, clBlack, fsBorder); }},
        {"TextOut", [&] { canvas.TextOut(2, 2, "abc"); }},
        {"SetPixel", [&] { canvas.SetPixel(3, 3, clRed); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        changes = 0;
        call();
        EXPECT_EQ(changes, 1);
    }
    // MoveTo and TextWidth change no pixel, so neither may fire the callback.
    changes = 0;
    canvas.MoveTo(5, 5);
    canvas.TextWidth("abc");
    EXPECT_EQ(changes, 0);
}

// A clear of a bitmap already cleared to that colour may be skipped, but
// never after anything was drawn, nor without its change being reported.
TEST(Canvas, ClearAfterAnyDrawingClearsAgain)
{
    TCanvas canvas(40, 40);
    std::int32_t changes = 0;
    canvas.SetOnChange([&changes] { ++changes; });
    // A clear fills the whole clip rectangle with a yellow brush.
    const auto clear = [&canvas] {
        canvas.Brush.SetColor(clYellow);
        canvas.FillRect(canvas.ClipRect());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
        {"LineTo", [&] { canvas.MoveTo(0, 0); canvas.LineTo(30, 20); }},
        {"WideLineTo", [&] { canvas.Pen.Width = 3; canvas.MoveTo(0, 0); canvas.LineTo(3, 9); canvas.Pen.Width = 1; }},
        {"FillRect", [&] { canvas.Brush.SetColor(clRed); canvas.FillRect({1, 1, 5, 5}); }},
        {"FloodFill", [&] { canvas.Brush.SetColor(clRed); canvas.FloodFill(20, 30, clBlack, fsBorder); }},
        {"TextOut", [&] { canvas.Brush.SetStyle(bsClear); canvas.TextOut(2, 2, "abc"); }},
        {"SetPixel", [&] { canvas.SetPixel(3, 3, clRed); }},
    };
    for (const auto& [name, draw] : drawings) {
        SCOPED_TRACE(name);
        // The second clear meets a canvas already yellow, which is the case a skip is allowed for;
        // the drawing that follows must end that allowance.
        clear();
        clear();
        draw();
        // The drawing must leave some non-yellow pixel, or the repaint check below would prove
        // nothing.
        EXPECT_NE(PaintedPixels(canvas, clYellow), TPixelSet{});
        changes = 0;
        clear();
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(PaintedPixels(canvas, clYellow), TPixelSet{});
        // This clear meets an all-yellow canvas again, so it may skip the fill, but it must still
        // count as a change.
        clear();
        EXPECT_EQ(changes, 2);
    }
}

TEST(Canvas, EmptyBitmapTakesEveryCall)
{
    // A 0 by 0 canvas must take each call, and Pixel(0, 0) lies off it and reads 0xFFFFFFFF.
    TCanvas canvas(0, 0);
    canvas.MoveTo(-5, -5);
    canvas.LineTo(5, 5);
    canvas.Pen.Width = 2;
    canvas.LineTo(0, 0);
    canvas.FillRect({0, 0, 5, 5});
    canvas.FloodFill(0, 0, clBlack, fsBorder);
    canvas.TextOut(0, 0, "x");
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.Bitmap().Width, 0);
    EXPECT_EQ(canvas.Bitmap().Height, 0);
}

} // namespace
