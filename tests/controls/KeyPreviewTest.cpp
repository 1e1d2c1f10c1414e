/*
 * Tests how a form with key preview on handles keys typed into its window: which keys reach its
 * OnKeyDown and OnKeyUp handlers, which go on to the focused control, and which the form takes
 * itself for the default button and for moving the focus. The KeyPreview fixture builds one form
 * with a client-aligned panel holding two buttons and a track bar. It shows the form before each
 * test. It records every key event and button click in vectors that each test compares at the end.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/TrackBar.h"

#include <ostream>

namespace {

// Key and shift state as OnKeyDown or OnKeyUp saw them; the defaulted equality lets EXPECT_EQ
// compare whole vectors of them.
struct Key {
    std::uint16_t key;
    TShiftState shift;
    bool operator==(const Key&) const = default;
};

// GoogleTest finds this for Key values, so failures and parameter listings show the key in hex
// with its shift, ctrl and alt flags.
void PrintTo(const Key& key, std::ostream* out)
{
    *out << "key 0x" << std::hex << key.key << std::dec << (key.shift.Contains(ssShift) ? " shift" : "")
         << (key.shift.Contains(ssCtrl) ? " ctrl" : "") << (key.shift.Contains(ssAlt) ? " alt" : "");
}

// Keys are typed into the form's window, as the platform delivers them,
// and go from there to the native control that has the focus.
class KeyPreview : public ApplicationFixture {
protected:
    KeyPreview()
    {
        form.SetBounds(100, 100, 400, 300);
        form.SetKeyPreview(true);
        // Every key-down is recorded before clearKeys may zero it, so downs holds the key as it
        // arrived even when the form swallows it.
        form.OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            downs.push_back({key, shift});
            if (clearKeys)
                key = 0;
        };
        form.OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState shift) { ups.push_back({key, shift}); };
        panel->SetParent(&form);
        panel->SetAlign(alClient);
        Place(first, 10, "first");
        Place(second, 100, "second");
        trackBar->SetParent(panel);
        trackBar->SetBounds(10, 100, 150, 45);
    }

    // Showing the form and running the event loop before each test gives it a native window and an
    // initial focus, which the focus checks rely on.
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        form.Show();
        ProcessEvents();
    }

    void Place(TButton* button, std::int32_t left, const std::string& name)
    {
        button->SetParent(panel);
        button->SetBounds(left, 10, 80, 30);
        // name is captured by value, since the argument may be a temporary that is gone by the
        // time the button is clicked.
        button->OnClick = [this, name](TObject*) { clicks.push_back(name); };
    }

    // TypeKey gives both a down and an up, as ReleaseRunsOnKeyUp checks.
    void Type(std::uint16_t key, TShiftState shift = {}) { TypeKey(form, key, shift); }

    // Declared before the controls below, so it is built before their initialisers pass it as
    // owner.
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

TEST_F(KeyPreview, WindowOpensWithTheFocusOnItsFirstTabStop)
{
    EXPECT_EQ(form.ActiveControl(), first);
    EXPECT_EQ(NullPlatform().Focus(), &NativeOf(*first));
}

class ArrowKeys : public KeyPreview, public ::testing::WithParamInterface<Key> {};

// The key is left as it is, so it goes on to the button, and the focus
// stays where it is.
TEST_P(ArrowKeys, ReachOnKeyDownWhileAButtonHasTheFocus)
{
    second->SetFocus();
    EXPECT_TRUE(PressKey(form, GetParam().key, GetParam().shift));
    EXPECT_EQ(downs, (std::vector<Key>{GetParam()}));
    EXPECT_EQ(form.ActiveControl(), second);
    EXPECT_EQ(NullPlatform().Focus(), &NativeOf(*second));
}

// Plain and modified arrows alike, so no modifier makes the form move the focus itself.
INSTANTIATE_TEST_SUITE_P(Table, ArrowKeys,
    ::testing::Values(Key{VK_LEFT, {}}, Key{VK_RIGHT, {ssShift}}, Key{VK_UP, {ssCtrl}}, Key{VK_DOWN, {ssShift, ssAlt}}));

TEST_F(KeyPreview, EnterClicksTheDefaultButtonInsteadOfOnKeyDown)
{
    second->SetDefault(true);
    trackBar->SetFocus();
    // PressKey on Enter gives false yet already clicks the default button second; Type then clicks
    // it again, and OnKeyDown never sees Enter.
    EXPECT_FALSE(PressKey(form, VK_RETURN));
    Type(VK_RETURN);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, EnterClicksTheFocusedButtonBeforeTheDefaultOne)
{
    second->SetDefault(true);
    first->SetFocus();
    Type(VK_RETURN);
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
    Type(VK_RETURN);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST_F(KeyPreview, EnterSkipsAHiddenDefaultButton)
{
    second->SetDefault(true);
    // Hidden, the default button takes no Enter, so the key goes the ordinary way and reaches
    // OnKeyDown.
    second->SetVisible(false);
    trackBar->SetFocus();
    Type(VK_RETURN);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(downs, (std::vector<Key>{{VK_RETURN, {}}}));
}

TEST_F(KeyPreview, TabVisitsTheTabStopsInTabOrder)
{
    // The noStop, hidden and disabled buttons show that Tab passes over each kind; none of them
    // ends up in visited.
    auto* noStop = new TButton(&form);
    Place(noStop, 200, "noStop");
    noStop->SetTabStop(false);
    auto* hidden = new TButton(&form);
    Place(hidden, 300, "hidden");
    hidden->SetVisible(false);
    auto* disabled = new TButton(&form);
    Place(disabled, 300, "disabled");
    disabled->SetEnabled(false);
    // Explicit tab orders put second, trackBar and first in that order, unlike their order of
    // creation.
    second->SetTabOrder(0);
    trackBar->SetTabOrder(1);
    first->SetTabOrder(2);
    second->SetFocus();

    std::vector<TWinControl*> visited;
    for (int i = 0; i < 3; ++i) {
        Type(VK_TAB);
        visited.push_back(form.ActiveControl());
    }
    for (int i = 0; i < 3; ++i) {
        Type(VK_TAB, {ssShift});
        visited.push_back(form.ActiveControl());
    }
    // Three tabs from second wrap round to it, three shift-tabs run the same cycle backwards, and
    // the native focus ends on second too.
    EXPECT_EQ(visited, (std::vector<TWinControl*>{trackBar, first, second, first, trackBar, second}));
    EXPECT_EQ(NullPlatform().Focus(), &NativeOf(*second));
    // Tab is taken by the form, so OnKeyDown hears none of the six presses.
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, KeySetToZeroReachesNoControl)
{
    first->SetFocus();
    // Zeroing the key in OnKeyDown stops the space from clicking the focused button, while downs
    // still records it both times.
    clearKeys = true;
    Type(VK_SPACE);
    EXPECT_TRUE(clicks.empty());
    clearKeys = false;
    Type(VK_SPACE);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
    EXPECT_EQ(downs, (std::vector<Key>{{VK_SPACE, {}}, {VK_SPACE, {}}}));
}

TEST_F(KeyPreview, ReleaseRunsOnKeyUp)
{
    Type('A', {ssShift});
    EXPECT_EQ(downs, (std::vector<Key>{{'A', {ssShift}}}));
    EXPECT_EQ(ups, (std::vector<Key>{{'A', {ssShift}}}));
}

TEST_F(KeyPreview, WithoutKeyPreviewTheFormHearsNoKeys)
{
    // With preview off the focused button still gets the space and clicks, but neither form
    // handler runs.
    form.SetKeyPreview(false);
    first->SetFocus();
    Type(VK_RIGHT);
    Type(VK_SPACE);
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
    EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));
}

} // namespace
