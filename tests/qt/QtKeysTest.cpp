#include "tests/support/ApplicationFixture.h"
#include "tests/support/QtWidgetOf.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace {

struct Key {
    std::uint16_t key;
    TShiftState shift;
    bool operator==(const Key&) const = default;
};

void PrintTo(const Key& key, std::ostream* out)
{
    *out << "key 0x" << std::hex << key.key << std::dec << (key.shift.Contains(ssShift) ? " shift" : "");
}

// Keys as Qt delivers them to the form's window: the window hands each to
// the layer before the widget that has the focus sees it.
class QtKeys : public ApplicationFixture {
protected:
    QtKeys()
    {
        form.SetBounds(100, 100, 400, 300);
        form.SetKeyPreview(true);
        // QTest presses and releases the modifier keys around a key; they
        // are left out of the record.
        form.OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            if (!IsModifier(key))
                downs.push_back({key, shift});
            if (clearKeys)
                key = 0;
        };
        form.OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            if (!IsModifier(key))
                ups.push_back({key, shift});
        };
        panel->SetParent(&form);
        panel->SetAlign(alClient);
        Place(first, 10, "first");
        Place(second, 100, "second");
    }

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        form.Show();
        WidgetOf(form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    }

    static bool IsModifier(std::uint16_t key) { return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU; }

    void Place(TButton* button, std::int32_t left, const std::string& name)
    {
        button->SetParent(panel);
        button->SetBounds(left, 10, 80, 30);
        button->OnClick = [this, name](TObject*) { clicks.push_back(name); };
    }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(WidgetOf(form)->windowHandle(), key, modifiers);
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TButton* first = new TButton(&form);
    TButton* second = new TButton(&form);
    std::vector<Key> downs;
    std::vector<Key> ups;
    std::vector<std::string> clicks;
    bool clearKeys = false;
};

// Qt's buttons would move the focus to their neighbours on an arrow key.
TEST_F(QtKeys, ArrowKeysLeaveTheFocusOnTheButton)
{
    first->SetFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        Type(key);
    EXPECT_EQ(downs, (std::vector<Key>{{VK_RIGHT, {}}, {VK_DOWN, {}}, {VK_LEFT, {}}, {VK_UP, {}}}));
    EXPECT_TRUE(WidgetOf(*first)->hasFocus());
    EXPECT_EQ(form.ActiveControl(), first);
}

TEST_F(QtKeys, ReturnAndKeypadEnterClickTheDefaultButton)
{
    second->SetDefault(true);
    form.SetActiveControl(nullptr);
    Type(Qt::Key_Return);
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));
    EXPECT_TRUE(downs.empty());
}

// Shift+Tab arrives as Backtab. The layer moves the focus, Qt does not.
TEST_F(QtKeys, TabAndBacktabMoveTheFocusOnTheScreen)
{
    first->SetFocus();
    Type(Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), second);
    EXPECT_TRUE(WidgetOf(*second)->hasFocus());
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.ActiveControl(), first);
    EXPECT_TRUE(WidgetOf(*first)->hasFocus());
    EXPECT_TRUE(downs.empty());
}

// A press the form keeps never reaches the button, so its release does
// not click it either.
TEST_F(QtKeys, SpaceSetToZeroDoesNotClickTheFocusedButton)
{
    first->SetFocus();
    clearKeys = true;
    Type(Qt::Key_Space);
    EXPECT_TRUE(clicks.empty());
    clearKeys = false;
    Type(Qt::Key_Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
    EXPECT_EQ(downs, (std::vector<Key>{{VK_SPACE, {}}, {VK_SPACE, {}}}));
}

TEST_F(QtKeys, HeldKeyRepeatsItsPressOnly)
{
    // The window system sends a held key as repeated presses, each but the
    // first after a release, all marked as repeats.
    QWindow* window = WidgetOf(form)->windowHandle();
    const auto send = [window](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 2; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(downs, (std::vector<Key>(3, {VK_RIGHT, {}})));
    EXPECT_EQ(ups, (std::vector<Key>{{VK_RIGHT, {}}}));
}

} // namespace
