#include "app/FigureDescription.h"
#include "tests/app/FormMainFixture.h"

#include <QAccessible>

namespace {

// The figure as a screen reader finds it: the image's accessible object.
// Qt tells the screen reader of each new name itself, and only to one that
// is there (at-spi's, not the offscreen platform's).
class FigureAccessible : public FormMainFixture {
protected:
    std::string Name() const
    {
        QAccessibleInterface* image = QAccessible::queryAccessibleInterface(WidgetOf(*form->Image));
        return image ? image->text(QAccessible::Name).toStdString() : "no accessible object";
    }
};

TEST_F(FigureAccessible, TheImageIsAGraphicNamedWithTheFigureDrawnAtStartUp)
{
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(WidgetOf(*form->Image));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(Name(), FigureDescription(0));
}

// A press of the button and a pan both draw the next count.
TEST_F(FigureAccessible, EveryRedrawNamesTheImageWithTheFigureItDrew)
{
    for (int redraw = 0; redraw < 4 && !HasFailure(); ++redraw) {
        const std::int32_t drawn = form->StripCount;
        SCOPED_TRACE("the redraw with " + std::to_string(drawn) + " strips");
        if (redraw % 2 == 0)
            QTest::mouseClick(WidgetOf(*form->ButtonBegin), Qt::LeftButton);
        else
            Type(Qt::Key_Right);
        ASSERT_NE(form->StripCount, drawn);
        EXPECT_EQ(Name(), FigureDescription(drawn));
    }
}

} // namespace
