#pragma once
#include "vcl/platform/web/WebControl.h"

// An image is a <canvas> that shows the layer's bitmap as it lies in
// memory: the build lays pixels in the canvas's R, G, B, A byte order.
class TWebImage : public TWebControl<TNativeImage> {
public:
    TWebImage(int parent, TNativeEvents& events) : TWebControl(wekImage, parent, events) {}

    void SetBitmap(const TRaster* bitmap) override;
    void Repaint(const TRect& rect) override;
    // The canvas's text for screen readers, as an image's.
    void SetDescription(const std::string& text) override { web_image_description(Id(), text.c_str()); }
};
