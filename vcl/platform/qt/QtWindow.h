#pragma once
#include "vcl/platform/qt/QtNativeControl.h"

#include <QMetaObject>

class QObject;
class QScreen;

// A top-level widget for a form. Its geometry is the form's client area;
// its window's key events reach the layer before any widget. It tells of
// a change of its screen: another screen, or the screen's size or free
// area changed.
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
    std::int32_t DevicePixelsPerInch(std::int32_t pixelsPerInch) const override;

private:
    void WatchScreen(QScreen* screen);

    TNativeEvents& events_;
    QObject* windowFilter_;
    bool filterInstalled_ = false;
    QMetaObject::Connection screenGeometry_;
    QMetaObject::Connection screenWorkArea_;
};
