/*
 * Implements the pen, brush, font and canvas. The canvas owns its pixel buffer through Impl, with
 * a raster view over it. Each drawing call clips, then hands its work to the brush painter, flood
 * fill, line rasteriser or text face, and ends in Changed, which drops the uniform-colour shortcut
 * and runs the change callback. Font revisions decide when the cached text face must be rebuilt.
 */
#include "vcl/graphics/Canvas.h"

#include "vcl/graphics/BrushPainter.h"
#include "vcl/graphics/FloodFill.h"
#include "vcl/graphics/LineRaster.h"
#include "vcl/graphics/TextEngine.h"
#include "vcl/graphics/WidePen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

void TBrush::SetColor(TColor color)
{
    color_ = color;
    if (style_ == bsClear)
        style_ = bsSolid;
}

void TBrush::SetStyle(TBrushStyle style)
{
    style_ = style;
    if (style == bsClear)
        color_ = clWhite;
}

namespace {

// One counter for all fonts: two fonts share a revision only when one is a
// copy of the other, so a canvas can key its cache on the revision alone.
std::uint64_t NextFontRevision()
{
    // The first revision handed out is 1, so no setter ever yields the 0 that every unmodified
    // font carries.
    static std::uint64_t last = 0;
    return ++last;
}

// a * b / c rounded to the nearest integer, halves away from zero.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    // The product is taken in 64 bits so that two large 32-bit factors cannot overflow.
    const std::int64_t product = std::int64_t{a} * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    // Rounds on the remainder's magnitude: MulDiv(8, 96, 72) gives product 768, quotient 10,
    // remainder 48, and 96 >= 72 makes it 11; with -8 the result is -11.
    if (2 * std::abs(remainder) >= c)
        quotient += product < 0 ? -1 : 1;
    return static_cast<std::int32_t>(quotient);
}

// Used for the pen position after TextOut, where x plus the text width can pass the 32-bit range.
std::int32_t Saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void TFont::SetName(std::string name)
{
    name_ = std::move(name);
    // Name, style and size feed the text face, so each of these setters takes a new revision.
    revision_ = NextFontRevision();
}

void TFont::SetStyle(TFontStyles style)
{
    style_ = style;
    revision_ = NextFontRevision();
}

void TFont::SetSize(std::int32_t size)
{
    size_ = size;
    revision_ = NextFontRevision();
}

void TFont::SetColor(TColor color)
{
    // Colour is not part of the face, so it leaves the revision alone and the cached face stays.
    color_ = color;
}

std::int32_t TFont::PixelHeight() const
{
    // Points to pixels at 96 per inch: the default size 8 gives 11 pixels.
    return MulDiv(size_, 96, 72);
}

struct TCanvas::Impl {
    std::vector<std::uint32_t> pixels;
    TRaster raster;
    std::function<void()> onChange;
    TFloodFill floodFill;
    // Empty until the first face is built, so even a font still at revision 0 gets one on first
    // use.
    std::optional<std::uint64_t> fontRevision;
    std::unique_ptr<TTextFace> face;
    // The one colour every pixel has, while the bitmap has been filled
    // whole with it and nothing drawn since.
    std::optional<std::uint32_t> uniform;

    // The returned face stays valid only until a call with a font of another revision replaces it.
    const TTextFace& Face(const TFont& from)
    {
        if (fontRevision != from.Revision()) {
            face = PlatformTextEngine().MakeFace({from.Name(), from.PixelHeight(), from.Style()});
            fontRevision = from.Revision();
        }
        return *face;
    }

    // Takes 64-bit edges so that TextOut can pass x plus a width unclipped. A rectangle with no
    // rows simply runs the row loop zero times.
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
        const TBrushPainter& brush)
    {
        const std::int64_t x0 = std::max<std::int64_t>(left, 0);
        const std::int64_t x1 = std::min<std::int64_t>(right, raster.Width);
        const std::int64_t y0 = std::max<std::int64_t>(top, 0);
        const std::int64_t y1 = std::min<std::int64_t>(bottom, raster.Height);
        if (x0 >= x1)
            return;
        for (std::int64_t y = y0; y < y1; ++y)
            brush.Span(raster, y, x0, x1);
    }
};

// Negative sizes become an empty bitmap. The bitmap starts all white and is marked uniform.
TCanvas::TCanvas(std::int32_t width, std::int32_t height)
    : impl_(std::make_unique<Impl>()), width_(std::max(width, 0)), height_(std::max(height, 0))
{
    impl_->pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), PixelOf(clWhite));
    impl_->uniform = PixelOf(clWhite);
    // No later call reassigns pixels, so the raster's pointer into it stays valid for the canvas's
    // life.
    impl_->raster = {impl_->pixels.data(), width_, width_, height_};
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    PenPos = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    // The pen position moves even when nothing is drawn.
    const TPoint from = PenPos;
    PenPos = {x, y};
    if (Pen.Style != psClear) {
        const TRaster& raster = impl_->raster;
        const std::uint32_t pixel = PixelOf(ColorToRGB(Pen.Color));
        // Widths of 0 or below take the thin path, like width 1.
        if (Pen.Width > 1) {
            DrawWideLine(raster, from.X, from.Y, x, y, Pen.Width, pixel);
        } else {
            const TThinPen pen{pixel, DashesOf(Pen.Style), Brush.Style() == bsSolid,
                PixelOf(ColorToRGB(Brush.Color()))};
            DrawThinLine(raster, from.X, from.Y, x, y, pen);
        }
    }
    Changed();
}

void TCanvas::FillRect(const TRect& rect)
{
    const bool whole = Brush.Style() == bsSolid && rect.Left <= 0 && rect.Top <= 0 && rect.Right >= width_ &&
        rect.Bottom >= height_;
    const std::uint32_t pixel = PixelOf(ColorToRGB(Brush.Color()));
    // A figure is cleared twice before each drawing; the second clear of a
    // bitmap that is all that colour already would change no pixel.
    if (!whole || impl_->uniform != pixel)
        impl_->FillRect(rect.Left, rect.Top, rect.Right, rect.Bottom,
            TBrushPainter(Brush.Style(), ColorToRGB(Brush.Color())));
    // Changed clears uniform, so uniform can only be recorded after it.
    Changed();
    if (whole)
        impl_->uniform = pixel;
}

void TCanvas::FloodFill(std::int32_t x, std::int32_t y, TColor color, TFillStyle style)
{
    const TBrushPainter brush(Brush.Style(), ColorToRGB(Brush.Color()));
    // A clear brush skips the fill, but the call still counts as a change.
    if (!brush.PaintsNothing())
        impl_->floodFill.Fill(impl_->raster, x, y, ColorToRGB(color), style == fsBorder, brush);
    Changed();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text)
{
    const TTextFace& face = impl_->Face(Font);
    const std::int64_t right = std::int64_t{x} + face.Width(text);
    const std::int64_t bottom = std::int64_t{y} + face.Height();
    // Only a solid brush paints the box; a hatched brush leaves the background alone.
    if (Brush.Style() == bsSolid)
        impl_->FillRect(x, y, right, bottom, TBrushPainter(bsSolid, ColorToRGB(Brush.Color())));
    // A box wholly outside the bitmap is skipped; otherwise the face gets the unclipped position.
    if (right > 0 && bottom > 0 && x < width_ && y < height_)
        face.Draw(impl_->raster, x, y, text, PixelOf(ColorToRGB(Font.Color())));
    PenPos = {Saturate(right), y};
    Changed();
}

std::int32_t TCanvas::TextWidth(const std::string& text)
{
    return impl_->Face(Font).Width(text);
}

// Every string gets the face's height; the text does not matter.
std::int32_t TCanvas::TextHeight(const std::string&)
{
    return impl_->Face(Font).Height();
}

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0xFFFFFFFF;
    return ColorOf(impl_->raster.Row(y)[x]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color)
{
    const TRaster& raster = impl_->raster;
    // A pixel outside the bitmap is dropped, yet the change callback still runs.
    if (raster.Contains(x, y))
        raster.Row(y)[x] = PixelOf(ColorToRGB(color));
    Changed();
}

void TCanvas::SetOnChange(std::function<void()> onChange)
{
    impl_->onChange = std::move(onChange);
}

void TCanvas::Changed()
{
    // Any drawing call ends the uniform state, even one that painted nothing.
    impl_->uniform.reset();
    if (impl_->onChange)
        impl_->onChange();
}

const TRaster& TCanvas::Bitmap() const
{
    return impl_->raster;
}
