#pragma once
#include "vcl/core/Types.h"
#include "vcl/graphics/Raster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPen {
public:
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    std::int32_t Width = 1;
};

// The brush couples its colour and style as the platform's does: a colour
// makes a clear brush solid, and a clear style makes the colour white.
class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    void SetColor(TColor color);
    void SetStyle(TBrushStyle style);

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// Size is in points at 96 pixels per inch: the characters are
// MulDiv(Size, 96, 72) pixels high, internal leading not counted.
class TFont {
public:
    const std::string& Name() const { return name_; }
    TFontStyles Style() const { return style_; }
    std::int32_t Size() const { return size_; }
    TColor Color() const { return color_; }
    void SetName(std::string name);
    void SetStyle(TFontStyles style);
    void SetSize(std::int32_t size);
    void SetColor(TColor color);
    std::int32_t PixelHeight() const;
    // Changes whenever the face, style or size changes.
    std::uint64_t Revision() const { return revision_; }

private:
    std::string name_ = "ＭＳ Ｐゴシック";
    TFontStyles style_;
    std::int32_t size_ = 8;
    TColor color_ = clWindowText;
    std::uint64_t revision_ = 0;
};

// A drawing surface over a 32-bit bitmap, laying down pixels by the rules
// of the platform the program was first drawn on:
// - LineTo paints the pen position and leaves the end pixel undrawn, for
//   pens of width 1; wider pens are solid, whatever their style, with round
//   ends that cover both end points. A clear pen only moves.
// - The gaps of dotted and dashed lines are painted in the brush colour when
//   the brush is solid and left alone otherwise.
// - Hatches are anchored at the bitmap's (0, 0) and leave their gaps alone.
// - FillRect fills the rectangle without its right column and bottom row.
// - FloodFill fills a 4-connected region: in border mode the pixels not of
//   the colour, in surface mode those of it.
// - TextOut puts the top-left of the text's box, TextWidth by TextHeight, at
//   the pixel, a solid brush painting the box first, and leaves the pen at
//   the box's top-right corner.
// Everything is clipped to the bitmap; end points may lie anywhere.
class TCanvas {
public:
    TCanvas(std::int32_t width, std::int32_t height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    TRect ClipRect() const { return {0, 0, width_, height_}; }

    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    void FillRect(const TRect& rect);
    void FloodFill(std::int32_t x, std::int32_t y, TColor color, TFillStyle style);
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text);
    std::int32_t TextWidth(const std::string& text);
    std::int32_t TextHeight(const std::string& text);

    // Outside the bitmap there is no colour, and every bit is set.
    TColor Pixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, TColor color);

    // Runs after every drawing call, so that a control showing the bitmap
    // can schedule its repaint.
    void SetOnChange(std::function<void()> onChange);

    // The pixels, in the platform's own order, Width by Height words.
    const TRaster& Bitmap() const;

private:
    void Changed();

    // The bitmap, the face of the font and the fill's buffers.
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::int32_t width_;
    std::int32_t height_;
};
