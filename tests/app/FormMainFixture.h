#pragma once
#include "app/FormMain.h"
#include "app/IntegralFunctions.h"
#include "plot/MyImageU.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ProcessEvents()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// The real main window, created and shown as the application does, with
// the message box replaced by a recorder.
class FormMainFixture : public ::testing::Test {
protected:
    struct Report {
        std::string caption;
        std::string text;
    };

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        Application->Initialize(argc, argv);
        Application->SetErrorBox([this](const std::string& caption, const std::string& text) { reports.push_back({caption, text}); });
        form = new TFormMain(nullptr);
        if (form->OnCreate)
            form->OnCreate(form);
        form->Show();
        ProcessEvents();
        ASSERT_NE(form->Image, nullptr);
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    void TearDown() override
    {
        delete form;
        Application->SetErrorBox(nullptr);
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
        QTest::keyClick(form->Widget()->windowHandle(), key, modifiers);
        ProcessEvents();
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
    {
        QWidget* widget = form->Image->Widget();
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    TColor Pixel(TPoint p) { return form->Image->Canvas()->Pixel(p.X, p.Y); }

    TFormMain* form = nullptr;
    std::vector<Report> reports;
};
