#pragma once

class QWidget;
class TControl;

// The layer's widgets know the control they show, so that the focus and
// the target of an event can be traced back to a control.
class TControlWidget {
public:
    explicit TControlWidget(TControl* control) : control_(control) {}
    virtual ~TControlWidget() = default;
    TControl* Control() const { return control_; }

    // The control of the widget, or of its nearest parent widget that has one.
    static TControl* ControlOf(const QWidget* widget);

private:
    TControl* control_;
};
