#pragma once
#include "vcl/platform/web/WebControl.h"

// A window is the page: maximised, it fills the browser's viewport and
// follows its size; restored, it lies at its bounds on the page.
class TWebWindow : public TWebControl<TNativeWindow> {
public:
    explicit TWebWindow(TNativeEvents& events) : TWebControl(wekWindow, 0, events) {}

    void Show(TNativeWindowState state) override;
    void Hide() override;
    // The viewport, for both: a page has no task bars.
    TRect ScreenRect() const override;
    TRect WorkArea() const override;
};
