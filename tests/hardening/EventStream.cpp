/*
 * Drives the main window with a seeded random mix of synthetic keyboard, mouse, wheel,
 * begin-button, bounds, resize and window-state events, as a stress stream for the tests. Each
 * call to Next draws one weighted category and runs its sender, which builds the event and sends
 * it through Qt or the form. Next then tallies the category in sent_ and returns a readable
 * description. held_ carries the pressed mouse buttons from presses to releases and goes into
 * every mouse and wheel event, while dragExpected_ follows Ctrl-presses and releases. Every random
 * draw goes through random_ via Between, Chance or Pick, so the order of the draws fixes the
 * stream for a seed.
 */
#include "tests/hardening/EventStream.h"
#include "tests/support/QtWidgetOf.h"

#include "app/FormMain.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <array>

namespace {

// Larger than the full-HD screen the tests run on.
constexpr int largestWidth = 2880;
constexpr int largestHeight = 1620;

// The back button is one the image does not report.
constexpr std::array mouseButtons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};

constexpr std::array arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

constexpr std::array otherKeys = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_Q, Qt::Key_W, Qt::Key_X, Qt::Key_Z,
    Qt::Key_0, Qt::Key_9, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert,
    Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Menu, Qt::Key_Shift, Qt::Key_Control,
    Qt::Key_Alt, Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_F10, Qt::Key_F12, Qt::Key_Comma,
    Qt::Key_Minus, Qt::Key_yen};

// "%#x" gives a 0x prefix for nonzero values and plain "0" for zero; 16 bytes hold the longest
// 32-bit result, "0xffffffff", and its terminator.
std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

std::string Describe(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString name = QKeySequence(QKeyCombination(modifiers, key)).toString();
    // When Qt gives the combination no text, the raw key code is printed in hex instead.
    return name.isEmpty() ? Hex(key) : name.toStdString();
}

const char* TypeName(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress: return "press";
    case QEvent::MouseButtonDblClick: return "double click";
    case QEvent::MouseButtonRelease: return "release";
    // Mouse is only ever called with these three types or MouseMove, so the default covers moves.
    default: return "move";
    }
}

} // namespace

EventStream::EventStream(TFormMain& form, std::uint64_t seed) : form_(form), random_(seed)
{
}

std::string EventStream::Next()
{
    // Weights out of 1000, as in a lesson: the mouse moves most, the
    // window manager acts least.
    const int pick = Between(0, 999);
    if (pick < 150)
        return Count("arrow key", Arrow());
    if (pick < 170)
        return Count("held arrow key", HeldArrow());
    if (pick < 270)
        return Count("other key", OtherKey());
    if (pick < 300)
        return Count("Enter", Enter());
    if (pick < 330)
        return Count("Tab", Tab());
    if (pick < 410)
        return Count("mouse press", MousePress(false));
    if (pick < 420)
        return Count("mouse double click", MousePress(true));
    if (pick < 850)
        return Count("mouse move", MouseMove());
    if (pick < 860)
        return Count("mouse wheel", Wheel());
    if (pick < 940)
        return Count("mouse release", MouseRelease());
    if (pick < 970)
        return Count("press of the begin button", BeginPress());
    if (pick < 985)
        return Count("bounds set", SetBounds());
    if (pick < 993)
        return Count("resize by the window manager", ResizeByWindowManager());
    return Count("change of window state", ChangeState());
}

std::string EventStream::Count(const char* kind, std::string event)
{
    // operator[] inserts a zero count for a new kind, so its first event counts as 1.
    ++sent_[kind];
    return event;
}

std::string EventStream::Arrow()
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // This gives Shift 40% of the time and a random set 12% of the time (0.6 × 0.2); that set may
    // itself be empty.
    if (Chance(0.4))
        modifiers = Qt::ShiftModifier;
    else if (Chance(0.2))
        modifiers = AnyModifiers();
    return Key(Pick(arrows), modifiers);
}

// A key held down: the platform repeats its press and sends one release.
std::string EventStream::HeldArrow()
{
    const Qt::Key key = Pick(arrows);
    const Qt::KeyboardModifiers modifiers = Chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier;
    const int repeats = Between(2, 6);
    QWindow* window = WidgetOf(form_)->windowHandle();
    for (int i = 0; i < repeats; ++i) {
        // The last argument marks every press after the first as auto-repeat, and the events go
        // straight to the window rather than through QTest.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
        QCoreApplication::sendEvent(window, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(window, &release);
    return "key " + Describe(key, modifiers) + " held for " + std::to_string(repeats) + " presses";
}

std::string EventStream::OtherKey()
{
    return Key(Pick(otherKeys), Chance(0.7) ? Qt::NoModifier : AnyModifiers());
}

std::string EventStream::Enter()
{
    const Qt::Key key = Chance(0.8) ? Qt::Key_Return : Qt::Key_Enter;
    return Key(key, Chance(0.8) ? Qt::NoModifier : AnyModifiers());
}

std::string EventStream::Tab()
{
    if (Chance(0.3))
        return Key(Qt::Key_Backtab, Qt::ShiftModifier);
    return Key(Qt::Key_Tab, Chance(0.8) ? Qt::NoModifier : Qt::ControlModifier);
}

std::string EventStream::MousePress(bool doubleClick)
{
    const Qt::MouseButton button = AnyButton();
    const Qt::KeyboardModifiers modifiers = AnyModifiers();
    // held_ is updated before Mouse reads it, so the press event's button state already includes
    // the pressed button.
    held_ |= button;
    // The back button is left out here because the image does not report it.
    if (button != Qt::BackButton && modifiers.testFlag(Qt::ControlModifier))
        dragExpected_ = true;
    return Mouse(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button, modifiers);
}

std::string EventStream::MouseMove()
{
    return Mouse(QEvent::MouseMove, Qt::NoButton, Chance(0.5) ? Qt::NoModifier : AnyModifiers());
}

std::string EventStream::Wheel()
{
    QWidget* widget = WidgetOf(*form_.Image);
    const QPoint at = AnyPoint();
    // The vertical turn is always one notch (±120), and the horizontal one is 0 except 20% of the
    // time, when it is anywhere in -240..240.
    const QPoint angle(Chance(0.2) ? Between(-240, 240) : 0, Chance(0.5) ? 120 : -120);
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), angle, held_, AnyModifiers(), Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return "mouse wheel " + std::to_string(angle.x()) + ", " + std::to_string(angle.y()) + " at " + std::to_string(at.x()) +
        ", " + std::to_string(at.y());
}

// Now and then a release comes for a button that is not held, as when the
// press went to another window.
std::string EventStream::MouseRelease()
{
    Qt::MouseButton button = AnyButton();
    // 90% of the time the first held button in mouseButtons order (left, right, middle, back) is
    // released. Otherwise, or when none is held, the random button stays, held or not.
    if (Chance(0.9))
        for (Qt::MouseButton candidate : mouseButtons)
            if (held_.testFlag(candidate)) {
                button = candidate;
                break;
            }
    // Clearing a bit that is not set leaves held_ unchanged, and the release event then carries
    // the buttons still held.
    held_ &= ~button;
    if (button != Qt::BackButton)
        dragExpected_ = false;
    return Mouse(QEvent::MouseButtonRelease, button, Chance(0.5) ? Qt::NoModifier : AnyModifiers());
}

std::string EventStream::BeginPress()
{
    QTest::mouseClick(WidgetOf(*form_.ButtonBegin), Qt::LeftButton);
    return "press of the begin button";
}

std::string EventStream::SetBounds()
{
    // One size in five is tiny (1..40); positions may start off screen to the left or top.
    const int width = Chance(0.2) ? Between(1, 40) : Between(1, largestWidth);
    const int height = Chance(0.2) ? Between(1, 40) : Between(1, largestHeight);
    const int left = Between(-200, 1900);
    const int top = Between(-200, 1000);
    form_.SetBounds(left, top, width, height);
    return "bounds " + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) + " x " +
        std::to_string(height);
}

std::string EventStream::ResizeByWindowManager()
{
    const int width = Chance(0.2) ? Between(1, 40) : Between(1, largestWidth);
    const int height = Chance(0.2) ? Between(1, 40) : Between(1, largestHeight);
    // This goes through the QWindow, as the window manager would, bypassing the form's SetBounds.
    WidgetOf(form_)->windowHandle()->resize(width, height);
    return "window resized to " + std::to_string(width) + " x " + std::to_string(height);
}

std::string EventStream::ChangeState()
{
    static constexpr std::array formStates = {wsNormal, wsMaximized, wsMinimized};
    static constexpr std::array windowStates = {Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen};
    // Half the time the form's own state is set; otherwise the window gets a Qt state, including
    // full screen, which the form's list lacks.
    if (Chance(0.5)) {
        const TWindowState state = Pick(formStates);
        form_.SetWindowState(state);
        // The enum's numeric value is printed.
        return "window state set to " + std::to_string(state);
    }
    const Qt::WindowState state = Pick(windowStates);
    WidgetOf(form_)->windowHandle()->setWindowState(state);
    return "window manager state " + Hex(state);
}

std::string EventStream::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // keyClick sends both the press and the release.
    QTest::keyClick(WidgetOf(form_)->windowHandle(), key, modifiers);
    return "key " + Describe(key, modifiers);
}

std::string EventStream::Mouse(int type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWidget* widget = WidgetOf(*form_.Image);
    const QPoint at = AnyPoint();
    const auto eventType = static_cast<QEvent::Type>(type);
    // The global position is mapped from the same local point, so the two agree.
    QMouseEvent event(eventType, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held_, modifiers);
    QApplication::sendEvent(widget, &event);
    return std::string("mouse ") + TypeName(eventType) + " " + Hex(button) + " held " + Hex(held_.toInt()) + " mod " +
        Hex(modifiers.toInt()) + " at " + std::to_string(at.x()) + ", " + std::to_string(at.y());
}

Qt::KeyboardModifiers EventStream::AnyModifiers()
{
    static constexpr std::array<Qt::KeyboardModifiers::enum_type, 3> members = {
        Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    static constexpr std::array<Qt::KeyboardModifiers::enum_type, 2> rareMembers = {Qt::MetaModifier, Qt::KeypadModifier};
    Qt::KeyboardModifiers modifiers;
    // Shift, Ctrl and Alt are each drawn independently at 40%, Meta and Keypad at 10%; the result
    // may be no modifiers at all.
    for (auto member : members)
        if (Chance(0.4))
            modifiers |= member;
    for (auto member : rareMembers)
        if (Chance(0.1))
            modifiers |= member;
    return modifiers;
}

Qt::MouseButton EventStream::AnyButton()
{
    // Pick can also return left, so left comes out 70% of the time (0.6 + 0.4 × 0.25).
    return Chance(0.6) ? Qt::LeftButton : Pick(mouseButtons);
}

// Mostly on the drawing; now and then far off it, as while a drag goes on
// outside the window.
QPoint EventStream::AnyPoint()
{
    TCanvas& canvas = *form_.Image->Canvas();
    // This extends up to 5000 pixels past each edge of the canvas.
    if (Chance(0.15))
        return {Between(-5000, canvas.Width() + 5000), Between(-5000, canvas.Height() + 5000)};
    return {Between(0, canvas.Width() - 1), Between(0, canvas.Height() - 1)};
}

int EventStream::Between(int low, int high)
{
    // Both bounds are inclusive, and a new distribution is built for each draw from the shared
    // engine.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool EventStream::Chance(double p)
{
    return std::bernoulli_distribution(p)(random_);
}
