#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/TrackBar.h"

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
    *out << "key 0x" << std::hex << key.key << std::dec << (key.shift.Contains(ssShift) ? " shift" : "")
         << (key.shift.Contains(ssCtrl) ? " ctrl" : "") << (key.shift.Contains(ssAlt) ? " alt" : "");
}

// Keys are typed into the form's window, as the window system delivers
// them, and go from there to the widget that has the focus.
class KeyPreview : public ApplicationFixture {
protected:
    KeyPreview()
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
        trackBar->SetParent(panel);
        trackBar->SetBounds(10, 100, 150, 45);
    }

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        form.Show();
        form.Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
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
        QTest::keyClick(form.Widget()->windowHandle(), key, modifiers);
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TButton* first = new TButton(&form);
    TButton* second = new TButton(&form);
    TTrackBar* trackBar = new TTrackBar(&form);
    std::vector<Key> downs;
    std::vector<Key> ups;
    std::vector<std::string> clicks;
    bool clearKeys = false;
};

struct ArrowCase {
    Qt::Key qtKey;
    Qt::KeyboardModifiers modifiers;
    Key expected;
};

class ArrowKeys : public KeyPreview, public ::testing::WithParamInterface<ArrowCase> {};

// The key is left as it is, so it goes on to the button, which must not
// take it for a move of the focus.
TEST_P(ArrowKeys, ReachOnKeyDownWhileAButtonHasTheFocus)
{
    first->SetFocus();
    Type(GetParam().qtKey, GetParam().modifiers);
    EXPECT_EQ(downs, (std::vector<Key>{GetParam().expected}));
    EXPECT_EQ(form.ActiveControl(), first);
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowKeys,
    ::testing::Values(ArrowCase{Qt::Key_Left, Qt::NoModifier, {VK_LEFT, {}}},
        ArrowCase{Qt::Key_Right, Qt::ShiftModifier, {VK_RIGHT, {ssShift}}},
        ArrowCase{Qt::Key_Up, Qt::ControlModifier, {VK_UP, {ssCtrl}}},
        ArrowCase{Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier, {VK_DOWN, {ssShift, ssAlt}}}));

TEST_F(KeyPreview, EnterClicksTheDefaultButtonInsteadOfOnKeyDown)
{
    second->SetDefault(true);
    trackBar->SetFocus();
    Type(Qt::Key_Return);
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, EnterClicksTheFocusedButtonBeforeTheDefaultOne)
{
    second->SetDefault(true);
    first->SetFocus();
    Type(Qt::Key_Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
}

// A button that is no tab stop has the focus only from a mouse press, which
// need not have clicked it.
TEST_F(KeyPreview, EnterPassesOverAFocusedButtonThatIsNoTabStop)
{
    second->SetDefault(true);
    first->SetTabStop(false);
    first->SetFocus();
    ASSERT_EQ(form.ActiveControl(), first);
    Type(Qt::Key_Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST_F(KeyPreview, EnterSkipsAHiddenDefaultButton)
{
    second->SetDefault(true);
    second->SetVisible(false);
    trackBar->SetFocus();
    Type(Qt::Key_Return);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(downs, (std::vector<Key>{{VK_RETURN, {}}}));
}

TEST_F(KeyPreview, TabVisitsTheTabStopsInTabOrder)
{
    auto* noStop = new TButton(&form);
    Place(noStop, 200, "noStop");
    noStop->SetTabStop(false);
    auto* hidden = new TButton(&form);
    Place(hidden, 300, "hidden");
    hidden->SetVisible(false);
    auto* disabled = new TButton(&form);
    Place(disabled, 300, "disabled");
    disabled->SetEnabled(false);
    second->SetTabOrder(0);
    trackBar->SetTabOrder(1);
    first->SetTabOrder(2);
    second->SetFocus();

    std::vector<TWinControl*> visited;
    for (int i = 0; i < 3; ++i) {
        Type(Qt::Key_Tab);
        visited.push_back(form.ActiveControl());
    }
    for (int i = 0; i < 3; ++i) {
        Type(Qt::Key_Backtab, Qt::ShiftModifier);
        visited.push_back(form.ActiveControl());
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{trackBar, first, second, first, trackBar, second}));
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, KeySetToZeroReachesNoControl)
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

TEST_F(KeyPreview, ReleaseRunsOnKeyUp)
{
    Type(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(downs, (std::vector<Key>{{'A', {ssShift}}}));
    EXPECT_EQ(ups, (std::vector<Key>{{'A', {ssShift}}}));
}

TEST_F(KeyPreview, HeldKeyRepeatsItsPressOnly)
{
    // The window system sends a held key as repeated presses, each but the
    // first after a release, all marked as repeats.
    QWindow* window = form.Widget()->windowHandle();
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
    EXPECT_EQ(downs.size(), 3u);
    EXPECT_EQ(ups, (std::vector<Key>{{VK_RIGHT, {}}}));
}

TEST_F(KeyPreview, WithoutKeyPreviewTheFormHearsNoKeys)
{
    form.SetKeyPreview(false);
    first->SetFocus();
    Type(Qt::Key_Right);
    Type(Qt::Key_Space);
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
}

} // namespace
