#include "vcl/controls/Form.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/ControlWidget.h"
#include "vcl/controls/InputMap.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame of a window on the platform the layouts were made on.
constexpr std::int32_t borderLeft = 8;
constexpr std::int32_t borderTop = 31;
constexpr std::int32_t borderRight = 8;
constexpr std::int32_t borderBottom = 8;

} // namespace

class TFormWidget : public QWidget, public TControlWidget {
public:
    explicit TFormWidget(TForm* form) : TControlWidget(form), form_(form) { setAutoFillBackground(true); }

protected:
    void resizeEvent(QResizeEvent*) override { form_->WidgetGeometryChanged(); }
    void moveEvent(QMoveEvent*) override { form_->WidgetGeometryChanged(); }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            form_->WidgetStateChanged();
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        form_->WidgetClosed();
    }

private:
    TForm* form_;
};

// Watches the form's window: its first exposure, and every key event
// before Qt hands it to the widget that has the focus.
class TFormWindowFilter : public QObject {
public:
    explicit TFormWindowFilter(TForm* form) : form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (static_cast<QWindow*>(watched)->isExposed())
                form_->Exposed();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A key whose handler fails reaches no control.
            bool passOn = false;
            const auto& key = static_cast<const QKeyEvent&>(*event);
            DispatchEvent([&] { passOn = event->type() == QEvent::KeyPress ? form_->KeyPressed(key) : form_->KeyReleased(key); });
            return !passOn;
        }
        default:
            return false;
        }
    }

private:
    TForm* form_;
};

TForm::TForm(TComponent* owner) : TWinControl(owner), windowFilter_(new TFormWindowFilter(this))
{
    AttachWidget(new TFormWidget(this));
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    delete windowFilter_;
    if (Application->mainForm_ == this)
        Application->mainForm_ = nullptr;
}

void TForm::DoCreate()
{
    if (OnCreate)
        DispatchEvent([this] { OnCreate(this); });
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Widget()->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::SetWindowState(TWindowState windowState)
{
    if (windowState == windowState_)
        return;
    windowState_ = windowState;
    if (Widget()->isVisible())
        ShowWindow();
}

void TForm::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    if (Widget()->isVisible() && windowState_ != wsNormal) {
        // SetLeft, SetTop, SetWidth and SetHeight pass on the other three
        // as the window shows them now, maximised: what the call changes
        // goes to the restored bounds, what it leaves keeps its restored value.
        const TRect shown = BoundsRect();
        const TRect kept = restoredBounds_;
        const std::int32_t newLeft = left != shown.Left ? left : kept.Left;
        const std::int32_t newTop = top != shown.Top ? top : kept.Top;
        const std::int32_t newWidth = width != shown.Width() ? width : kept.Width();
        const std::int32_t newHeight = height != shown.Height() ? height : kept.Height();
        restoredBounds_ = {newLeft, newTop, newLeft + newWidth, newTop + newHeight};
        return;
    }
    restoredBounds_ = {left, top, left + width, top + height};
    TWinControl::SetBounds(left, top, width, height);
}

std::int32_t TForm::ClientWidth() const
{
    return std::max(0, Width() - borderLeft - borderRight);
}

std::int32_t TForm::ClientHeight() const
{
    return std::max(0, Height() - borderTop - borderBottom);
}

void TForm::SetClientWidth(std::int32_t width)
{
    SetWidth(width + borderLeft + borderRight);
}

void TForm::SetClientHeight(std::int32_t height)
{
    SetHeight(height + borderTop + borderBottom);
}

void TForm::UpdateWidgetGeometry()
{
    Widget()->setGeometry(Left() + borderLeft, Top() + borderTop, ClientWidth(), ClientHeight());
}

void TForm::UpdateWidgetVisibility()
{
    if (Visible())
        ShowWindow();
    else
        Widget()->hide();
}

void TForm::Show()
{
    SetVisible(true);
}

void TForm::Close()
{
    Widget()->close();
}

void TForm::ShowWindow()
{
    QWidget* widget = Widget();
    const bool opening = !widget->isVisible();
    if (opening) {
        TRect restored = restoredBounds_;
        if (position_ == poScreenCenter || position_ == poDesktopCenter) {
            const QRect screen = widget->screen()->geometry();
            const std::int32_t left = screen.x() + (screen.width() - restored.Width()) / 2;
            const std::int32_t top = screen.y() + (screen.height() - restored.Height()) / 2;
            restored = {left, top, left + restored.Width(), top + restored.Height()};
        }
        restoredBounds_ = restored;
        ChangeBounds(restored);
        // The window must exist before its events can be watched.
        widget->winId();
        widget->windowHandle()->installEventFilter(windowFilter_);
    }
    switch (windowState_) {
    case wsMaximized:
        widget->setWindowState(Qt::WindowMaximized);
        // Qt has kept the restored geometry for later. Without a window
        // manager nothing would maximise the window, so it opens over the
        // screen's free area; a window manager then fits it with its frame.
        if (opening)
            widget->setGeometry(widget->screen()->availableGeometry());
        widget->show();
        break;
    case wsMinimized:
        widget->showMinimized();
        break;
    case wsNormal: {
        // Qt restores the geometry it kept, which is not the one set since.
        const TRect restored = restoredBounds_;
        widget->showNormal();
        ChangeBounds(restored);
        restoredBounds_ = restored;
        break;
    }
    }
    // A window opens with the focus on its first tab stop.
    if (opening && !ActiveControl())
        SelectNext(nullptr, true);
}

void TForm::WidgetGeometryChanged()
{
    const QRect client = Widget()->geometry();
    AdoptBounds({client.left() - borderLeft, client.top() - borderTop, client.left() + client.width() + borderRight,
        client.top() + client.height() + borderBottom});
    // A window manager may report the restored geometry before the change
    // of state; the form takes the change of state as the moment of restoring.
    const bool restored = !(Widget()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (restored && windowState_ == wsNormal && Widget()->isVisible())
        restoredBounds_ = BoundsRect();
}

void TForm::WidgetStateChanged()
{
    const Qt::WindowStates state = Widget()->windowState();
    const TWindowState before = windowState_;
    windowState_ = state & Qt::WindowMinimized ? wsMinimized : state & Qt::WindowMaximized ? wsMaximized : wsNormal;
    // A window manager may restore the window to the size it opened with.
    if (before != wsNormal && windowState_ == wsNormal)
        ChangeBounds(restoredBounds_);
}

void TForm::WidgetClosed()
{
    SetVisible(false);
    if (Application->MainForm() == this)
        Application->Terminate();
}

void TForm::Resized()
{
    TWinControl::Resized();
    ScheduleResize();
}

void TForm::Exposed()
{
    if (exposed_)
        return;
    exposed_ = true;
    ScheduleResize();
}

void TForm::ScheduleResize()
{
    if (!exposed_ || resizePosted_)
        return;
    resizePosted_ = true;
    QMetaObject::invokeMethod(
        Widget(), [this] { DeliverResize(); }, Qt::QueuedConnection);
}

void TForm::DeliverResize()
{
    resizePosted_ = false;
    if (ClientWidth() == notifiedWidth_ && ClientHeight() == notifiedHeight_)
        return;
    notifiedWidth_ = ClientWidth();
    notifiedHeight_ = ClientHeight();
    if (OnResize)
        DispatchEvent([this] { OnResize(this); });
}

TWinControl* TForm::ActiveControl() const
{
    auto* control = dynamic_cast<TWinControl*>(TControlWidget::ControlOf(Widget()->focusWidget()));
    return control == this ? nullptr : control;
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control)
        control->SetFocus();
    else if (QWidget* focus = Widget()->focusWidget())
        focus->clearFocus();
}

void TForm::SelectNext(TWinControl* current, bool forward)
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const auto count = list.size();
    if (count == 0)
        return;
    const auto found = std::find(list.begin(), list.end(), current);
    const std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin()) : forward ? count - 1 : 0;
    for (std::size_t step = 1; step <= count; ++step) {
        TWinControl* candidate = list[forward ? (start + step) % count : (start + count - step) % count];
        if (candidate == current)
            return;
        if (candidate->TabStop() && candidate->CanFocus()) {
            candidate->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool TForm::KeyPressed(const QKeyEvent& event)
{
    const std::uint16_t virtualKey = VirtualKeyOf(event);
    const TShiftState shift = ShiftStateOf(event.modifiers());
    if (virtualKey == VK_TAB && !shift.Contains(ssCtrl)) {
        SelectNext(ActiveControl(), !shift.Contains(ssShift));
        return false;
    }
    if (virtualKey == VK_RETURN && shift.Empty()) {
        if (TButton* button = ButtonForEnter()) {
            button->Click();
            return false;
        }
    }
    if (!keyPreview_ || virtualKey == 0 || !OnKeyDown)
        return true;
    std::uint16_t key = virtualKey;
    OnKeyDown(this, key, shift);
    return key != 0;
}

bool TForm::KeyReleased(const QKeyEvent& event)
{
    // Holding a key down repeats its press, not its release.
    if (event.isAutoRepeat())
        return true;
    const std::uint16_t virtualKey = VirtualKeyOf(event);
    if (!keyPreview_ || virtualKey == 0 || !OnKeyUp)
        return true;
    std::uint16_t key = virtualKey;
    OnKeyUp(this, key, ShiftStateOf(event.modifiers()));
    return key != 0;
}

// The focused button takes Enter, as the platform's buttons do; otherwise
// the default button does. A button that is no tab stop has the focus only
// from a press of the mouse, which may have slid off it without a click:
// it does not take Enter away from the default button.
TButton* TForm::ButtonForEnter() const
{
    if (auto* focused = dynamic_cast<TButton*>(ActiveControl()); focused && focused->TabStop() && focused->CanFocus())
        return focused;
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    for (TWinControl* control : list)
        if (auto* button = dynamic_cast<TButton*>(control); button && button->Default() && button->CanFocus())
            return button;
    return nullptr;
}
