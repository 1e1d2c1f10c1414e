/*
 * Shows and hides the page's window. Screen and work area are both the viewport, from 0,0.
 */
#include "vcl/platform/web/WebWindow.h"

void TWebWindow::Show(TNativeWindowState state)
{
    web_window_show(Id(), state);
}

void TWebWindow::Hide()
{
    web_window_hide(Id());
}

TRect TWebWindow::ScreenRect() const
{
    return {0, 0, web_viewport_width(), web_viewport_height()};
}

TRect TWebWindow::WorkArea() const
{
    return ScreenRect();
}
