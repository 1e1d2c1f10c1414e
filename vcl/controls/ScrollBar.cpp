/*
 * Stores the bar's settings without touching any native widget. SetMin and SetMax pass the
 * position back through SetPosition so it stays in the new range.
 */
#include "vcl/controls/ScrollBar.h"

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    kind_ = kind;
}

void TScrollBar::SetMin(std::int32_t min)
{
    min_ = min;
    SetPosition(position_);
}

void TScrollBar::SetMax(std::int32_t max)
{
    max_ = max;
    SetPosition(position_);
}

void TScrollBar::SetPosition(std::int32_t position)
{
    // Max is applied before Min, so with Min above Max the position ends at Min.
    if (position > max_)
        position = max_;
    if (position < min_)
        position = min_;
    position_ = position;
}

void TScrollBar::SetSmallChange(std::int32_t smallChange)
{
    smallChange_ = smallChange;
}

void TScrollBar::SetLargeChange(std::int32_t largeChange)
{
    largeChange_ = largeChange;
}
