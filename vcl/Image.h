#pragma once
#include "vcl/Canvas.h"
#include "vcl/Control.h"

#include <functional>
#include <memory>

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, std::int32_t x, std::int32_t y)>;

// An image control. Its bitmap is made at the first access to Canvas, with
// the control's size at that moment, and keeps that size; the control shows
// it at its top-left corner and repaints from it after drawing.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TCanvas* Canvas();
    bool HasBitmap() const { return canvas_ != nullptr; }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

private:
    std::unique_ptr<TCanvas> canvas_;
};
