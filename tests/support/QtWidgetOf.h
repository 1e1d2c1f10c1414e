#pragma once
#include "vcl/controls/Control.h"
#include "vcl/platform/qt/QtNativeControl.h"

// The Qt widget that shows a control, for the tests that drive Qt itself.
inline QWidget* WidgetOf(const TControl& control)
{
    return dynamic_cast<TQtWidgetHolder&>(*control.Native()).Widget();
}
