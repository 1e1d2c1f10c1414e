#include "vcl/controls/Image.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/WinControl.h"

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

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        // In a maximised window the bitmap is made for the largest size the
        // control can reach, so that whatever the window grows to is drawn.
        const TForm* form = ParentForm();
        const TPoint growth = form && form->WindowState() == wsMaximized ? Platform().MaximizedGrowth() : TPoint{};
        canvas_ = std::make_unique<TCanvas>(Width() + growth.X, Height() + growth.Y);
        canvas_->SetOnChange([this] { CanvasChanged(); });
        if (NativeImage())
            NativeImage()->SetBitmap(&canvas_->Bitmap());
    }
    return canvas_.get();
}

void TImage::CanvasChanged()
{
    if (NativeImage())
        NativeImage()->Repaint({0, 0, canvas_->Width(), canvas_->Height()});
}

void TImage::NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)
{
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
