#pragma once
#include "vcl/platform/qt/QtNativeControl.h"

// A push button; its clicks and the focus a click gives it go to the layer.
class TQtButton : public TQtNativeControl<TNativeButton> {
public:
    TQtButton(QWidget* parent, TNativeEvents& events);

    void SetText(const std::string& text) override;
    // Qt draws a default button apart and gives it Enter only in dialogs;
    // here the layer gives Enter to the default button, and the button
    // looks as any other.
    void SetDefault(bool) override {}
};
