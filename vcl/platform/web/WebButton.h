#pragma once
#include "vcl/platform/web/WebControl.h"

// A button is a <button>, so that keyboards, screen readers and touch
// work with it as with any button of the page.
class TWebButton : public TWebControl<TNativeButton> {
public:
    TWebButton(int parent, TNativeEvents& events) : TWebControl(wekButton, parent, events) {}

    void SetDefault(bool isDefault) override { web_button_default(Id(), isDefault); }
    // A button has the browser's own face, as on the desktop the system's.
    void SetColor(TColor) override {}
};
