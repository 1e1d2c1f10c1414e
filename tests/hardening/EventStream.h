#pragma once
#include <QPoint>
#include <Qt>

#include <cstdint>
#include <map>
#include <random>
#include <string>

class TFormMain;

// A seeded stream of what a keyboard, a mouse and a window manager can send
// the main window: keys with any modifiers, mouse presses, moves, releases
// and wheel turns with any button, presses of the begin button, and changes of
// the window's size and state. The same seed gives the same stream.
class EventStream {
public:
    EventStream(TFormMain& form, std::uint64_t seed);

    // Sends the next event and says what it was.
    std::string Next();

    // Whether the window should be dragging the view now: since the last
    // release of a button the image reports, a press with Ctrl came.
    bool DragExpected() const { return dragExpected_; }

    // How many events of each kind went out.
    const std::map<std::string, int>& Sent() const { return sent_; }

private:
    std::string Arrow();
    std::string HeldArrow();
    std::string OtherKey();
    std::string Enter();
    std::string Tab();
    std::string MousePress(bool doubleClick);
    std::string MouseMove();
    std::string Wheel();
    std::string MouseRelease();
    std::string BeginPress();
    std::string SetBounds();
    std::string ResizeByWindowManager();
    std::string ChangeState();

    std::string Count(const char* kind, std::string event);
    std::string Key(Qt::Key key, Qt::KeyboardModifiers modifiers);
    std::string Mouse(int type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    Qt::KeyboardModifiers AnyModifiers();
    Qt::MouseButton AnyButton();
    QPoint AnyPoint();
    int Between(int low, int high);
    bool Chance(double p);
    template <typename Array>
    auto Pick(const Array& items)
    {
        return items[Between(0, static_cast<int>(items.size()) - 1)];
    }

    TFormMain& form_;
    std::mt19937_64 random_;
    Qt::MouseButtons held_;
    bool dragExpected_ = false;
    std::map<std::string, int> sent_;
};
