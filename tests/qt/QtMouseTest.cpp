#include "tests/support/ApplicationFixture.h"
#include "tests/support/QtWidgetOf.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"

#include <QTest>
#include <QWidget>

namespace {

struct MouseRecord {
    std::string event;
    TMouseButton button;
    TShiftState shift;
    std::int32_t x, y;
    bool operator==(const MouseRecord&) const = default;
};

// The mouse as Qt delivers it to the widgets of an image and a button.
class QtMouse : public ApplicationFixture {
protected:
    QtMouse()
    {
        form.SetBounds(0, 0, 400, 300);
        image->SetParent(&form);
        image->SetBounds(20, 30, 200, 150);
        image->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
            records.push_back({"down", button, shift, x, y});
        };
        image->OnMouseMove = [this](TObject*, TShiftState shift, std::int32_t x, std::int32_t y) {
            records.push_back({"move", mbLeft, shift, x, y});
        };
        image->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
            records.push_back({"up", button, shift, x, y});
        };
        button->SetParent(&form);
        button->SetBounds(250, 30, 80, 30);
        button->SetTabStop(false);
    }

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        form.Show();
        WidgetOf(form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    }

    TForm form{nullptr};
    TImage* image = new TImage(&form);
    TButton* button = new TButton(&form);
    std::vector<MouseRecord> records;
};

// Positions are on the image; the shift state names the buttons held after
// each event.
TEST_F(QtMouse, CtrlDragOnTheImageCarriesShiftStateAndPosition)
{
    QWidget* widget = WidgetOf(*image);
    QTest::mousePress(widget, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 100));
    QTest::mouseMove(widget, QPoint(130, 80));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(130, 80));
    EXPECT_EQ(records, (std::vector<MouseRecord>{{"down", mbLeft, {ssCtrl, ssLeft}, 100, 100},
                           {"move", mbLeft, {ssLeft}, 130, 80}, {"up", mbLeft, {}, 130, 80}}));
}

// Qt drops a move to where the pointer already is, which an earlier test
// may have left it, so the second move is the one looked at; its modifiers
// are whatever QTest last pressed.
TEST_F(QtMouse, MovesWithoutAButtonReachTheImage)
{
    QTest::mouseMove(WidgetOf(*image), QPoint(40, 41));
    QTest::mouseMove(WidgetOf(*image), QPoint(5, 6));
    ASSERT_FALSE(records.empty());
    const MouseRecord& move = records.back();
    EXPECT_EQ(move.event, "move");
    EXPECT_EQ((TPoint{move.x, move.y}), (TPoint{5, 6}));
    for (auto held : {ssLeft, ssRight, ssMiddle})
        EXPECT_FALSE(move.shift.Contains(held));
}

TEST_F(QtMouse, RightButtonWithShiftOnTheImage)
{
    QTest::mouseClick(WidgetOf(*image), Qt::RightButton, Qt::ShiftModifier, QPoint(7, 8));
    EXPECT_EQ(records, (std::vector<MouseRecord>{{"down", mbRight, {ssShift, ssRight}, 7, 8}, {"up", mbRight, {ssShift}, 7, 8}}));
}

// A click gives the button the focus, though it is no tab stop.
TEST_F(QtMouse, ClickOnAButtonRunsOnClickAndFocusesIt)
{
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ActiveControl(), button);
}

} // namespace
