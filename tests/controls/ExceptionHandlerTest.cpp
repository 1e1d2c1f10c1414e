/*
 * Checks that an error thrown from a handler that the event loop runs is reported once through the
 * fixture's reports. The caption is the application title, and the text ends in a full stop. Show
 * shows the form and processes pending events, so the first resize handlers run inside it.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/TrackBar.h"
#include "vcl/core/Exceptions.h"

#include <stdexcept>

namespace {

class ExceptionHandler : public ApplicationFixture {
protected:
    void Show()
    {
        form.Show();
        ProcessEvents();
    }

    TForm form{nullptr};
};

TEST_F(ExceptionHandler, TitleIsTheExecutablesName)
{
    // The title is the name of this test's executable.
    EXPECT_EQ(Application->Title(), "controls_tests");
}

TEST_F(ExceptionHandler, ErrorInAKeyHandlerIsShownAndTheNextKeyIsHandled)
{
    // KeyPreview lets the form's OnKeyDown see each key typed on it.
    form.SetKeyPreview(true);
    std::vector<std::uint16_t> keys;
    form.OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
        keys.push_back(key);
        if (keys.size() == 1)
            throw ERangeError();
    };
    Show();
    TypeKey(form, VK_LEFT);
    TypeKey(form, VK_RIGHT);
    // The second key is still handled after the first handler threw.
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_LEFT, VK_RIGHT}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].caption, "controls_tests");
    EXPECT_EQ(reports[0].text, "範囲チェックエラー.");
}

// As in the program's first resize: the track bar's change runs inside the
// resize handler, and its error ends both.
TEST_F(ExceptionHandler, ErrorInOnChangeEndsTheResizeThatSetThePosition)
{
    auto* trackBar = new TTrackBar(&form);
    trackBar->SetParent(&form);
    trackBar->SetMax(63);
    trackBar->SetPosition(20);
    trackBar->OnChange = [](TObject*) { throw EIntOverflow(); };
    bool finished = false;
    form.OnResize = [&](TObject*) {
        trackBar->SetPosition(32);
        finished = true;
    };
    Show();
    EXPECT_FALSE(finished);
    // The position was set before OnChange threw, so it stays at 32; finished stays false because
    // the rest of the resize handler never ran.
    EXPECT_EQ(trackBar->Position(), 32);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "整数のオーバーフロー.");
}

TEST_F(ExceptionHandler, ErrorInAClickByTheUserIsShown)
{
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
    Show();
    ClickButton(*button);
    ASSERT_EQ(reports.size(), 1u);
    // A full stop is added to the text, which has none.
    EXPECT_EQ(reports[0].text, "boom.");
}

TEST_F(ExceptionHandler, TextEndingInAFullStopKeepsIt)
{
    // HandleException can also be called directly, outside any handler.
    Application->HandleException(std::runtime_error("done."));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "done.");
}

} // namespace
