#pragma once
#include "vcl/platform/qt/QtNativeControl.h"

// Shows the layer's bitmap as it is, a Qt image over its pixels, each a
// square of whole device pixels, and forwards the mouse.
class TQtImage : public TQtNativeControl<TNativeImage> {
public:
    TQtImage(QWidget* parent, TNativeEvents& events);

    void SetColor(TColor color) override;
    void SetBitmap(const TRaster* bitmap) override;
    void Repaint(const TRect& rect) override;
    void SetPixelSize(std::int32_t size) override;

private:
    friend class TQtImageWidget;

    const TRaster* bitmap_ = nullptr;
    TColor background_ = 0xFFFFFF;
    std::int32_t pixelSize_ = 1;
    // A repaint has been asked for and not yet done: drawing calls come by
    // the thousand, and one request is enough.
    bool repaintPending_ = false;
};
