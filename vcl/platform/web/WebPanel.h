#pragma once
#include "vcl/platform/web/WebControl.h"

// A panel is a <div> with its caption centred.
class TWebPanel : public TWebControl<TNativePanel> {
public:
    TWebPanel(int parent, TNativeEvents& events) : TWebControl(wekPanel, parent, events) {}

    void SetBevel(TNativeBevel bevel) override { web_panel_bevel(Id(), bevel); }
    void SetBevelWidth(std::int32_t width) override { web_panel_bevel_width(Id(), width); }
};
