#include "vcl/controls/Image.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/WinControl.h"
#include "vcl/graphics/WideInt.h"

#include <algorithm>

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    // The native image lets go of the bitmap before the bitmap goes.
    if (NativeImage())
        NativeImage()->SetBitmap(nullptr);
}

std::unique_ptr<TNativeControl> TImage::MakeNative(TNativeControl& parent)
{
    return Platform().MakeImage(parent, *this);
}

void TImage::InitNative()
{
    TControl::InitNative();
    NativeImage()->SetPixelSize(ScreenScale().ImagePixelSize());
    NativeImage()->SetBitmap(canvas_ ? &canvas_->Bitmap() : nullptr);
    NativeImage()->SetDescription(description_);
}

void TImage::SetDescription(std::string description)
{
    // A page's text alternative is read again whenever it changes.
    if (description == description_)
        return;
    description_ = std::move(description);
    if (NativeImage())
        NativeImage()->SetDescription(description_);
}

// Where the bitmap does not reach, the parent's colour shows.
void TImage::ColorChanged()
{
    if (Native())
        Native()->SetColor(ColorToRGB(Parent() ? Parent()->Color() : clWhite));
}

void TImage::ParentColorChanged()
{
    ColorChanged();
}

// On a screen where the image has other pixels per inch the bitmap is made
// anew for them, white, the canvas keeping its pen, brush and font; the
// same pixels shown as larger squares need no new bitmap.
void TImage::ScaleChanged()
{
    TControl::ScaleChanged();
    if (NativeImage())
        NativeImage()->SetPixelSize(ScreenScale().ImagePixelSize());
    if (!canvas_ || PixelsPerInch() == canvasPixelsPerInch_)
        return;
    RemakeBitmap(NewBitmapSize());
}

// On another screen, or a screen of another size, the bitmap grows to what
// the window maximised there shows, so that none of it is the panel's
// colour; a bitmap that covers that already stays.
void TImage::ScreenChanged()
{
    if (!canvas_)
        return;
    const TPoint maximized = MaximizedPixelSize();
    const TPoint needed = MaximizedBitmapSize({std::max(maximized.X, PixelWidth()), std::max(maximized.Y, PixelHeight())});
    if (canvas_->Width() < needed.X || canvas_->Height() < needed.Y)
        RemakeBitmap(needed);
}

void TImage::RemakeBitmap(TPoint size)
{
    std::unique_ptr<TCanvas> old = std::move(canvas_);
    MakeCanvas(size);
    canvas_->Pen = old->Pen;
    canvas_->Brush = old->Brush;
    canvas_->Font = old->Font;
    canvas_->PenPos = old->PenPos;
}

TPoint TImage::GrownPixelSize(TPoint size)
{
    const TPoint growth = Platform().MaximizedGrowth();
    const TScreenScale scale = ScreenScale();
    return {size.X + scale.ImagePixels(scale.ToScreen(growth.X)), size.Y + scale.ImagePixels(scale.ToScreen(growth.Y))};
}

TPoint TImage::MaximizedPixelSize()
{
    const TForm* form = ParentForm();
    return form ? PixelSizeAt(form->MaximizedClientSize()) : TPoint{PixelWidth(), PixelHeight()};
}

TPoint TImage::PixelSizeAt(TPoint formClient)
{
    TPoint size{PixelWidth(), PixelHeight()};
    const TForm* form = ParentForm();
    if (!form)
        return size;
    const TScreenScale scale = ScreenScale();
    size.X += scale.ImagePixels(scale.ToScreen(formClient.X) - scale.ToScreen(form->ClientWidth()));
    size.Y += scale.ImagePixels(scale.ToScreen(formClient.Y) - scale.ToScreen(form->ClientHeight()));
    return {std::max(size.X, 0), std::max(size.Y, 0)};
}

// Where the platform may give a maximised window more of its work area
// after the first resize, the bitmap covers the image with all of it.
TPoint TImage::MaximizedBitmapSize(TPoint size)
{
    if (const TForm* form = ParentForm(); form && form->MaximizedClientMayGrow()) {
        const TPoint bound = PixelSizeAt(form->WorkAreaClientSize());
        size = {std::max(size.X, bound.X), std::max(size.Y, bound.Y)};
    }
    return GrownPixelSize(size);
}

// In a maximised window the bitmap is made for the largest size the
// control can reach, so that whatever the window grows to is drawn.
TPoint TImage::NewBitmapSize()
{
    const TForm* form = ParentForm();
    const TPoint size{PixelWidth(), PixelHeight()};
    return form && form->WindowState() == wsMaximized ? MaximizedBitmapSize(size) : size;
}

std::int32_t TImage::PixelWidth()
{
    const TScreenScale scale = ScreenScale();
    return scale.ImagePixels(std::max(0, scale.ToScreen(Left() + Width()) - scale.ToScreen(Left())));
}

std::int32_t TImage::PixelHeight()
{
    const TScreenScale scale = ScreenScale();
    return scale.ImagePixels(std::max(0, scale.ToScreen(Top() + Height()) - scale.ToScreen(Top())));
}

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        MakeCanvas(NewBitmapSize());
    }
    return canvas_.get();
}

void TImage::MakeCanvas(TPoint size)
{
    canvas_ = std::make_unique<TCanvas>(size.X, size.Y);
    canvasPixelsPerInch_ = PixelsPerInch();
    canvas_->SetOnChange([this] { CanvasChanged(); });
    if (NativeImage())
        NativeImage()->SetBitmap(&canvas_->Bitmap());
}

void TImage::CanvasChanged()
{
    if (NativeImage())
        NativeImage()->Repaint({0, 0, canvas_->Width(), canvas_->Height()});
}

void TImage::NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t screenX, std::int32_t screenY)
{
    // The image's pixel under the screen's, also left of or above the image
    // while the mouse is captured.
    const TScreenScale scale = ScreenScale();
    const std::int32_t x = scale.ImagePixels(screenX);
    const std::int32_t y = scale.ImagePixels(screenY);
    switch (action) {
    case nmDoubleClick:
        shift.Include(ssDouble);
        [[fallthrough]];
    case nmDown:
        if (OnMouseDown)
            DispatchEvent([&] { OnMouseDown(this, button, shift, x, y); });
        break;
    case nmMove:
        if (OnMouseMove)
            DispatchEvent([&] { OnMouseMove(this, shift, x, y); });
        break;
    case nmUp:
        if (OnMouseUp)
            DispatchEvent([&] { OnMouseUp(this, button, shift, x, y); });
        break;
    }
}
