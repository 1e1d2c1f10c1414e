#pragma once
#include "vcl/controls/Control.h"
#include "vcl/graphics/Canvas.h"

#include <functional>
#include <memory>
#include <string>

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, std::int32_t x, std::int32_t y)>;

// An image control. Its bitmap is made at the first access to Canvas, with
// the control's size at that moment (in a maximised window, with what the
// platform says that window can still grow by, or for the whole work area
// where the platform may give the window more of it later), and keeps that size until
// the image's pixels per inch change with the screen's, or the screen
// changes and the bitmap does not cover the image in the window maximised
// there; the control shows it at its top-left corner and repaints from it
// after drawing. Where the bitmap does not reach, the parent shows through.
//
// The mouse events give the pixel position on the image and the shift
// state with the buttons held; moves arrive with no button held too.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TCanvas* Canvas();
    bool HasBitmap() const { return canvas_ != nullptr; }
    // The image's size in its own pixels, the bitmap's: its place on the
    // screen over the side of the square each pixel covers there.
    std::int32_t PixelWidth();
    std::int32_t PixelHeight();
    // The image's size in its own pixels in its window maximised on the
    // screen as it is now: it grows and shrinks with the window's client
    // area, as an aligned image does.
    TPoint MaximizedPixelSize();
    // The image's own pixels per inch.
    std::int32_t PixelsPerInch() { return ScreenScale().ImagePixelsPerInch(); }

    // What the image shows, in words, for screen readers.
    const std::string& Description() const { return description_; }
    void SetDescription(std::string description);

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    void InitNative() override;
    void ColorChanged() override;
    void ScaleChanged() override;
    void ScreenChanged() override;
    void ParentColorChanged() override;
    void NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;

private:
    TNativeImage* NativeImage() const { return static_cast<TNativeImage*>(Native()); }
    void CanvasChanged();
    void MakeCanvas(TPoint size);
    // A new white bitmap of that size, the canvas keeping its pen, brush
    // and font.
    void RemakeBitmap(TPoint size);
    // What a bitmap must cover in a maximised window: the largest size the
    // control can reach there.
    TPoint GrownPixelSize(TPoint size);
    // The image's size with its form's client area at that size.
    TPoint PixelSizeAt(TPoint formClient);
    // The bitmap's size in a maximised window for the image of that size.
    TPoint MaximizedBitmapSize(TPoint size);
    // The size of a bitmap made now: the image's, or in a maximised window
    // what the image can reach there.
    TPoint NewBitmapSize();

    std::unique_ptr<TCanvas> canvas_;
    // The image's pixels per inch when the bitmap was made.
    std::int32_t canvasPixelsPerInch_ = 0;
    std::string description_;
};
