#include "vcl/platform/qt/QtButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class TQtButtonWidget : public QPushButton {
public:
    TQtButtonWidget(QWidget* parent, TNativeEvents& events) : QPushButton(parent), events_(events)
    {
        connect(this, &QPushButton::clicked, this, [this] { events_.NativeClicked(); });
    }

protected:
    // Qt moves the focus between buttons with the arrow keys; here they go
    // on to the parent, as on the platform the program was made for.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            event->ignore();
            break;
        default:
            QPushButton::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPushButton::focusInEvent(event);
        if (event->reason() == Qt::MouseFocusReason)
            events_.NativeFocused();
    }

private:
    TNativeEvents& events_;
};

} // namespace

TQtButton::TQtButton(QWidget* parent, TNativeEvents& events) : TQtNativeControl(new TQtButtonWidget(parent, events))
{
}

void TQtButton::SetText(const std::string& text)
{
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(text));
}
