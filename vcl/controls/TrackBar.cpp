/*
 * Keeps the track bar's range and position; the look settings only store their values. SetMin and
 * SetMax pass the current position back through SetPosition, so narrowing the range can fire
 * OnChange.
 */
#include "vcl/controls/TrackBar.h"

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetMin(std::int32_t min)
{
    min_ = min;
    SetPosition(position_);
}

void TTrackBar::SetMax(std::int32_t max)
{
    max_ = max;
    SetPosition(position_);
}

void TTrackBar::SetPosition(std::int32_t position)
{
    if (position > max_)
        position = max_;
    if (position < min_)
        position = min_;
    // A position that clamps to the current one returns before OnChange, so setting the same value
    // twice fires it once.
    if (position == position_)
        return;
    position_ = position;
    if (OnChange)
        OnChange(this);
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    orientation_ = orientation;
}

void TTrackBar::SetPageSize(std::int32_t pageSize)
{
    pageSize_ = pageSize;
}

void TTrackBar::SetFrequency(std::int32_t frequency)
{
    frequency_ = frequency;
}

void TTrackBar::SetTickMarks(TTickMark tickMarks)
{
    tickMarks_ = tickMarks;
}

void TTrackBar::SetTickStyle(TTickStyle tickStyle)
{
    tickStyle_ = tickStyle;
}
