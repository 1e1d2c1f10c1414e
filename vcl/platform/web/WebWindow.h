#pragma once
#include "vcl/platform/web/WebControl.h"

// A window is the page: maximised, it fills the browser's viewport and
// follows its size; restored, it lies at its bounds on the page. Its
// pixels are the screen's device pixels, 96 to the inch at a device pixel
// ratio of 1.
class TWebWindow : public TWebControl<TNativeWindow> {
public:
    explicit TWebWindow(TNativeEvents& events) : TWebControl(wekWindow, 0, events) {}

    void Show(TNativeWindowState state) override;
    void Hide() override;
    // The viewport, for both: it is the page's screen, and a page has no
    // task bars.
    TRect ScreenRect() const override;
    TRect WorkArea() const override;
    std::int32_t PixelsPerInch() const override { return web_pixels_per_inch(); }
};
