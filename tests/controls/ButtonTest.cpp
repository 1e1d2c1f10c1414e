/*
 * Checks a button's click, from code and by the user, and how its properties reach the native
 * button. The fixture puts one 80 x 30 button on a form that is not shown.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/core/Exceptions.h"

namespace {

class Button : public ApplicationFixture {
protected:
    Button()
    {
        button->SetParent(&form);
        button->SetBounds(10, 10, 80, 30);
    }

    TForm form{nullptr};
    TButton* button = new TButton(&form);
};

TEST_F(Button, ClickFromCodeRunsOnClickInsideTheCall)
{
    std::vector<TObject*> senders;
    button->OnClick = [&](TObject* sender) { senders.push_back(sender); };
    // Click calls OnClick at once, with the button as the sender.
    button->Click();
    EXPECT_EQ(senders, (std::vector<TObject*>{button}));
}

TEST_F(Button, ErrorInOnClickReachesTheCallerOfClick)
{
    button->OnClick = [](TObject*) { throw ERangeError(); };
    EXPECT_THROW(button->Click(), ERangeError);
    // An error from a click made by code goes to its caller and is not reported.
    EXPECT_TRUE(reports.empty());
}

// The click also gives the button the focus, tab stop or not.
TEST_F(Button, PressByTheUserRunsOnClick)
{
    button->SetTabStop(false);
    form.Show();
    // Events are processed so that the form is shown before the press.
    ProcessEvents();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ClickButton(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ActiveControl(), button);
}

// What is set before the button lies on a window reaches its native
// button when it does.
TEST_F(Button, PropertiesReachTheNativeButton)
{
    auto* close = new TButton(&form);
    close->SetCaption("閉じる");
    close->SetDefault(true);
    close->SetBounds(20, 9, 96, 30);
    // The parent is set last, after the caption, the default flag and the bounds.
    close->SetParent(&form);
    const TNullControl& native = NativeOf(*close);
    EXPECT_EQ(native.Text, "閉じる");
    EXPECT_TRUE(native.IsDefault);
    // TabStop is on although it was never set.
    EXPECT_TRUE(native.TabStop);
    // Bounds of 20, 9, 96 x 30 give a right of 116 and a bottom of 39.
    EXPECT_EQ(native.Bounds, (TRect{20, 9, 116, 39}));
    close->SetDefault(false);
    EXPECT_FALSE(native.IsDefault);
}

} // namespace
