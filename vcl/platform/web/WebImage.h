#pragma once
#include "vcl/platform/web/WebControl.h"

// An image is a <canvas> that shows the layer's bitmap as it lies in
// memory: the build lays pixels in the canvas's R, G, B, A byte order.
class TWebImage : public TWebControl<TNativeImage> {
public:
    TWebImage(int parent, TNativeEvents& events) : TWebControl(wekImage, parent, events) {}

    void SetBitmap(const TRaster* bitmap) override;
    void Repaint(const TRect& rect) override;
    void SetPixelSize(std::int32_t size) override { web_image_pixel_size(Id(), size); }
    // The canvas's text for screen readers, as an image's.
    void SetDescription(const std::string& text) override { web_image_description(Id(), text.c_str()); }

private:
    // The rectangle to show anew at the page's next frame, gathered here:
    // the layer repaints after every drawing call. The page reads it and
    // clears Waiting.
    struct TDirty {
        std::int32_t Left = 0;
        std::int32_t Top = 0;
        std::int32_t Right = 0;
        std::int32_t Bottom = 0;
        std::int32_t Waiting = 0;
    } dirty_;
};
