#include "vcl/controls/Button.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/ControlWidget.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class TButtonWidget : public QPushButton, public TControlWidget {
public:
    explicit TButtonWidget(TButton* button) : TControlWidget(button) {}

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
};

} // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto* widget = new TButtonWidget(this);
    QObject::connect(widget, &QPushButton::clicked, widget, [this] { DispatchEvent([this] { Click(); }); });
    AttachWidget(widget);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption_));
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}
