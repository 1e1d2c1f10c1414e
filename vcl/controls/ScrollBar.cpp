#include "vcl/controls/ScrollBar.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/ControlWidget.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <optional>

class TScrollBarWidget : public QScrollBar, public TControlWidget {
public:
    explicit TScrollBarWidget(TScrollBar* scrollBar) : QScrollBar(Qt::Horizontal), TControlWidget(scrollBar)
    {
        // Qt tells of the user's actions before it moves the bar, with the
        // position the action leads to; the bar then takes the handler's.
        connect(this, &QAbstractSlider::actionTriggered, this, [this, scrollBar](int action) {
            if (const auto code = CodeOf(action))
                DispatchEvent([&] { scrollBar->UserScrolled(*code, sliderPosition()); });
            setSliderPosition(scrollBar->Position());
        });
        connect(this, &QAbstractSlider::sliderReleased, this, [this, scrollBar] {
            DispatchEvent([&] {
                scrollBar->UserScrolled(scPosition, sliderPosition());
                scrollBar->UserScrolled(scEndScroll, scrollBar->Position());
            });
        });
    }

private:
    static std::optional<TScrollCode> CodeOf(int action)
    {
        switch (action) {
        case SliderSingleStepAdd: return scLineDown;
        case SliderSingleStepSub: return scLineUp;
        case SliderPageStepAdd: return scPageDown;
        case SliderPageStepSub: return scPageUp;
        case SliderToMinimum: return scTop;
        case SliderToMaximum: return scBottom;
        case SliderMove: return scTrack;
        default: return std::nullopt;
        }
    }
};

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    AttachWidget(new TScrollBarWidget(this));
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
    UpdateWidget();
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    kind_ = kind;
    static_cast<QScrollBar*>(Widget())->setOrientation(kind == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TScrollBar::SetMin(std::int32_t min)
{
    min_ = min;
    SetPosition(position_);
    UpdateWidget();
}

void TScrollBar::SetMax(std::int32_t max)
{
    max_ = max;
    SetPosition(position_);
    UpdateWidget();
}

void TScrollBar::SetPosition(std::int32_t position)
{
    if (position > max_)
        position = max_;
    if (position < min_)
        position = min_;
    position_ = position;
    UpdateWidget();
}

void TScrollBar::SetSmallChange(std::int32_t smallChange)
{
    smallChange_ = smallChange;
    UpdateWidget();
}

void TScrollBar::SetLargeChange(std::int32_t largeChange)
{
    largeChange_ = largeChange;
    UpdateWidget();
}

void TScrollBar::UserScrolled(TScrollCode scrollCode, std::int32_t scrollPos)
{
    if (OnScroll)
        OnScroll(this, scrollCode, scrollPos);
    SetPosition(scrollPos);
}

void TScrollBar::UpdateWidget()
{
    auto* bar = static_cast<QScrollBar*>(Widget());
    const QSignalBlocker quiet(bar);
    bar->setRange(min_, max_);
    bar->setSingleStep(smallChange_);
    bar->setPageStep(largeChange_);
    bar->setValue(position_);
}
