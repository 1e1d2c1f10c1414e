/*
 * Walks up from a widget through its parent widgets and returns the control of the first one
 * linked to a control.
 */
#include "vcl/controls/ControlWidget.h"

#include <QWidget>

TControl* TControlWidget::ControlOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* link = dynamic_cast<const TControlWidget*>(widget))
            return link->Control();
    return nullptr;
}
