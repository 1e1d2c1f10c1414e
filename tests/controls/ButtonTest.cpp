#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/core/Exceptions.h"

#include <QTest>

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
    button->Click();
    EXPECT_EQ(senders, (std::vector<TObject*>{button}));
}

TEST_F(Button, ErrorInOnClickReachesTheCallerOfClick)
{
    button->OnClick = [](TObject*) { throw ERangeError(); };
    EXPECT_THROW(button->Click(), ERangeError);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Button, PressByTheUserRunsOnClick)
{
    form.Show();
    ProcessEvents();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
