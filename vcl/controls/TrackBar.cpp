#include "vcl/controls/TrackBar.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/ControlWidget.h"

#include <QSignalBlocker>
#include <QSlider>

namespace {

class TTrackBarWidget : public QSlider, public TControlWidget {
public:
    explicit TTrackBarWidget(TTrackBar* trackBar) : QSlider(Qt::Horizontal), TControlWidget(trackBar) {}
};

QSlider* SliderOf(const TTrackBar& trackBar)
{
    return static_cast<QSlider*>(trackBar.Widget());
}

} // namespace

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner)
{
    auto* widget = new TTrackBarWidget(this);
    QObject::connect(widget, &QSlider::valueChanged, widget, [this](int value) {
        if (value != position_)
            DispatchEvent([this, value] { SetPosition(value); });
    });
    AttachWidget(widget);
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
    UpdateRange();
    UpdateTicks();
    widget->setPageStep(pageSize_);
}

void TTrackBar::SetMin(std::int32_t min)
{
    min_ = min;
    UpdateRange();
    SetPosition(position_);
}

void TTrackBar::SetMax(std::int32_t max)
{
    max_ = max;
    UpdateRange();
    SetPosition(position_);
}

void TTrackBar::SetPosition(std::int32_t position)
{
    if (position > max_)
        position = max_;
    if (position < min_)
        position = min_;
    if (position == position_)
        return;
    position_ = position;
    {
        const QSignalBlocker quiet(Widget());
        SliderOf(*this)->setValue(position_);
    }
    if (OnChange)
        OnChange(this);
}

void TTrackBar::UpdateRange()
{
    const QSignalBlocker quiet(Widget());
    SliderOf(*this)->setRange(min_, max_);
    SliderOf(*this)->setValue(position_);
}

// The platform's vertical track bar has its minimum at the top.
void TTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    orientation_ = orientation;
    SliderOf(*this)->setOrientation(orientation == trVertical ? Qt::Vertical : Qt::Horizontal);
    SliderOf(*this)->setInvertedAppearance(orientation == trVertical);
    UpdateTicks();
}

void TTrackBar::SetPageSize(std::int32_t pageSize)
{
    pageSize_ = pageSize;
    SliderOf(*this)->setPageStep(pageSize);
}

void TTrackBar::SetFrequency(std::int32_t frequency)
{
    frequency_ = frequency;
    UpdateTicks();
}

void TTrackBar::SetTickMarks(TTickMark tickMarks)
{
    tickMarks_ = tickMarks;
    UpdateTicks();
}

void TTrackBar::SetTickStyle(TTickStyle tickStyle)
{
    tickStyle_ = tickStyle;
    UpdateTicks();
}

void TTrackBar::UpdateTicks()
{
    QSlider* slider = SliderOf(*this);
    slider->setTickInterval(frequency_);
    if (tickStyle_ == tsNone)
        slider->setTickPosition(QSlider::NoTicks);
    else if (tickMarks_ == tmBoth)
        slider->setTickPosition(QSlider::TicksBothSides);
    else
        slider->setTickPosition(tickMarks_ == tmTopLeft ? QSlider::TicksAbove : QSlider::TicksBelow);
}
