/*
 * Makes a form's top-level Qt widget and passes what happens to it on to the layer's events. The
 * widget reports moves, resizes, state changes and close requests. A filter on its native window
 * reports exposure and sees key events first, and connections to the current screen report screen
 * changes. Show installs the filter once, the first time the window is shown, since the native
 * window must exist first. The filter is also the context object of every connection, so deleting
 * it in the destructor ends them all.
 */
#include "vcl/platform/qt/QtWindow.h"

#include "vcl/platform/qt/InputMap.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

TNativeWindowState StateOf(Qt::WindowStates state)
{
    // Minimised wins over every other state bit, and full screen counts as maximised.
    if (state & Qt::WindowMinimized)
        return nwsMinimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return nwsMaximized;
    return nwsNormal;
}

TRect RectOf(const QRect& r)
{
    // The right and bottom edges lie just past the widget: QRect(10, 20, 100, 50) gives {10, 20,
    // 110, 70}.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

class TQtWindowWidget : public QWidget {
public:
    // Filling the background lets the palette colour that SetColor sets show.
    explicit TQtWindowWidget(TNativeEvents& events) : events_(events) { setAutoFillBackground(true); }

protected:
    void resizeEvent(QResizeEvent*) override { Moved(); }
    void moveEvent(QMoveEvent*) override { Moved(); }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            events_.NativeStateChanged(StateOf(windowState()));
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Once accepted, the close goes on in Qt whatever the layer does with the request.
        event->accept();
        events_.NativeCloseRequested();
    }

private:
    void Moved() { events_.NativeMoved(RectOf(geometry()), StateOf(windowState())); }

    TNativeEvents& events_;
};

// Watches the window: its first exposure, and every key event before Qt
// hands it to the widget that has the focus.
class TQtWindowFilter : public QObject {
public:
    explicit TQtWindowFilter(TNativeEvents& events) : events_(events) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            // An expose event also comes when the window stops being visible; only a visible
            // window counts.
            if (static_cast<QWindow*>(watched)->isExposed())
                events_.NativeExposed();
            return false;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // A key the layer does not let go on is consumed here, and no widget sees it.
            return !events_.NativeKeyDown(VirtualKeyOf(key), ShiftStateOf(key.modifiers()));
        }
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Holding a key down repeats its press, not its release.
            if (key.isAutoRepeat())
                return false;
            return !events_.NativeKeyUp(VirtualKeyOf(key), ShiftStateOf(key.modifiers()));
        }
        default:
            return false;
        }
    }

private:
    TNativeEvents& events_;
};

} // namespace

TQtWindow::TQtWindow(TNativeEvents& events)
    : TQtNativeControl(new TQtWindowWidget(events)), events_(events), windowFilter_(new TQtWindowFilter(events))
{
}

TQtWindow::~TQtWindow()
{
    delete windowFilter_;
}

void TQtWindow::SetText(const std::string& text)
{
    Widget()->setWindowTitle(QString::fromStdString(text));
}

void TQtWindow::SetFocus(bool)
{
    // byKeyboard does not matter here: the focus leaves whichever child widget had it.
    if (QWidget* focus = Widget()->focusWidget())
        focus->clearFocus();
}

void TQtWindow::Show(TNativeWindowState state)
{
    QWidget* widget = Widget();
    // This is taken before any show below, so it tells a first opening from a change of state.
    const bool opening = !widget->isVisible();
    if (!filterInstalled_) {
        // The window must exist before its events can be watched.
        widget->winId();
        widget->windowHandle()->installEventFilter(windowFilter_);
        filterInstalled_ = true;
        // Another screen may have another device pixel ratio.
        QObject::connect(widget->windowHandle(), &QWindow::screenChanged, windowFilter_, [this](QScreen* screen) {
            WatchScreen(screen);
            events_.NativeScaleChanged(PixelsPerInch());
            events_.NativeScreenChanged();
        });
        WatchScreen(widget->screen());
    }
    switch (state) {
    case nwsMaximized:
        widget->setWindowState(Qt::WindowMaximized);
        // Qt has kept the restored geometry for later. Without a window
        // manager nothing would maximise the window, so it opens over the
        // screen's free area; a window manager then fits it with its frame.
        if (opening)
            widget->setGeometry(widget->screen()->availableGeometry());
        widget->show();
        break;
    case nwsMinimized:
        widget->showMinimized();
        break;
    case nwsNormal:
        widget->showNormal();
        break;
    }
}

void TQtWindow::Hide()
{
    Widget()->hide();
}

void TQtWindow::WatchScreen(QScreen* screen)
{
    // Drops the connections to the previous screen first; with no screen, no new ones are made.
    QObject::disconnect(screenGeometry_);
    QObject::disconnect(screenWorkArea_);
    if (!screen)
        return;
    screenGeometry_ = QObject::connect(screen, &QScreen::geometryChanged, windowFilter_, [this] { events_.NativeScreenChanged(); });
    screenWorkArea_ = QObject::connect(screen, &QScreen::availableGeometryChanged, windowFilter_, [this] { events_.NativeScreenChanged(); });
}

std::int32_t TQtWindow::DevicePixelsPerInch(std::int32_t pixelsPerInch) const
{
    // Scales by the widget's device pixel ratio and rounds: 96 at a ratio of 1.25 gives 120, and
    // at 1.1 gives 106.
    return static_cast<std::int32_t>(std::lround(pixelsPerInch * Widget()->devicePixelRatioF()));
}

TRect TQtWindow::ScreenRect() const
{
    return RectOf(Widget()->screen()->geometry());
}

TRect TQtWindow::WorkArea() const
{
    return RectOf(Widget()->screen()->availableGeometry());
}
