#pragma once
#include "vcl/platform/qt/QtNativeControl.h"

class QObject;

// A top-level widget for a form. Its geometry is the form's client area;
// its window's key events reach the layer before any widget.
class TQtWindow : public TQtNativeControl<TNativeWindow> {
public:
    explicit TQtWindow(TNativeEvents& events);
    ~TQtWindow() override;

    void SetText(const std::string& text) override;
    void SetFocus(bool byKeyboard) override;
    void Show(TNativeWindowState state) override;
    void Hide() override;
    TRect ScreenRect() const override;
    TRect WorkArea() const override;

private:
    TNativeEvents& events_;
    QObject* windowFilter_;
    bool filterInstalled_ = false;
};
