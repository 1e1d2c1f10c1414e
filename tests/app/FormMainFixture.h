#pragma once
#include "app/FormMain.h"
#include "app/IntegralFunctions.h"
#include "plot/MyImageU.h"
#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Panel.h"
#include "tests/support/QtWidgetOf.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

// The real main window, created and shown as the application does, with
// the message box replaced by a recorder.
class FormMainFixture : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        form = new TFormMain(nullptr);
        if (form->OnCreate)
            form->OnCreate(form);
        form->Show();
        ProcessEvents();
        ASSERT_NE(form->Image, nullptr);
        WidgetOf(*form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*form)));
    }

    void TearDown() override
    {
        delete form;
        ApplicationFixture::TearDown();
    }

    // Each click draws with the strip count it finds, so this steps the
    // cycle until the count wanted is the next one and then clicks.
    void DrawStrips(std::int32_t n)
    {
        for (int guard = 0; form->StripCount != n && guard < 10; ++guard)
            form->ButtonBegin->Click();
        ASSERT_EQ(form->StripCount, n);
        form->ButtonBegin->Click();
    }

    TPoint PixelOf(double x, double y)
    {
        TPoint p;
        form->Image->WorldToScreen(x, y, p.X, p.Y);
        return p;
    }

    // Where the figure's world origin, the axes' crossing, is drawn.
    TPoint AxesOrigin() { return PixelOf(0, 0); }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(WidgetOf(*form)->windowHandle(), key, modifiers);
        ProcessEvents();
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
    {
        QWidget* widget = WidgetOf(*form->Image);
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    // Pans right and left in turn; each pan must move the picture by exactly
    // one step, 128 pixels across and none up or down. Returns where the
    // axes' origin ends.
    TPoint PanToAndFroExactly(int count)
    {
        TPoint last = AxesOrigin();
        for (int i = 0; i < count && !HasFailure(); ++i) {
            Type(i % 2 ? Qt::Key_Left : Qt::Key_Right);
            const TPoint now = AxesOrigin();
            EXPECT_EQ(now.X - last.X, i % 2 ? 128 : -128) << "pan " << i;
            EXPECT_EQ(now.Y, last.Y) << "pan " << i;
            last = now;
        }
        return last;
    }

    TColor Pixel(TPoint p) { return form->Image->Canvas()->Pixel(p.X, p.Y); }

    TFormMain* form = nullptr;
};
