#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/qt/FontMap.h"
#include "vcl/platform/qt/QtColor.h"

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

// The widget of a native control, where children go.
class TQtWidgetHolder {
public:
    virtual ~TQtWidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};

// What every native control of Qt does to its widget. A widget goes with
// its native control, unless Qt has freed it already with its parent.
template <typename Base>
class TQtNativeControl : public Base, public TQtWidgetHolder {
public:
    explicit TQtNativeControl(QWidget* widget) : widget_(widget) {}
    ~TQtNativeControl() override { delete widget_.data(); }

    QWidget* Widget() const override { return widget_; }

    void SetBounds(const TRect& bounds) override { widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()); }
    void SetVisible(bool visible) override
    {
        // Qt would hand the focus of a hidden widget to the next one; the
        // layer decides where the focus goes.
        if (!visible && widget_->hasFocus())
            widget_->clearFocus();
        widget_->setVisible(visible);
    }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetText(const std::string&) override {}
    void SetFont(const TFontSpec& font, TColor textColor) override
    {
        widget_->setFont(MakeQFont(font.Name, font.PixelHeight, font.Style));
        QPalette palette = widget_->palette();
        const QColor text = ToQColor(textColor);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
        widget_->setPalette(palette);
    }
    void SetColor(TColor color) override
    {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        widget_->setPalette(palette);
        widget_->update();
    }
    void SetHint(const std::string& hint) override { widget_->setToolTip(QString::fromStdString(hint)); }
    void SetTabStop(bool tabStop) override
    {
        if (widget_->focusPolicy() != Qt::NoFocus)
            widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    void SetFocus(bool byKeyboard) override { widget_->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason); }

private:
    QPointer<QWidget> widget_;
};
