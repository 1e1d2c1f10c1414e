#pragma once
#include "vcl/controls/WinControl.h"

#include <cstdint>

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

// A track bar. Position stays within Min..Max; whenever it changes, OnChange
// runs, inside SetPosition. The platforms show no track bar, so it is all
// logic: nothing but code moves it.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);

    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t min);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t max);
    std::int32_t Position() const { return position_; }
    void SetPosition(std::int32_t position);

    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    std::int32_t PageSize() const { return pageSize_; }
    void SetPageSize(std::int32_t pageSize);
    std::int32_t Frequency() const { return frequency_; }
    void SetFrequency(std::int32_t frequency);
    TTickMark TickMarks() const { return tickMarks_; }
    void SetTickMarks(TTickMark tickMarks);
    TTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TTickStyle tickStyle);

    TNotifyEvent OnChange;

private:
    std::int32_t min_ = 0;
    std::int32_t max_ = 10;
    std::int32_t position_ = 0;
    TTrackBarOrientation orientation_ = trHorizontal;
    std::int32_t pageSize_ = 2;
    std::int32_t frequency_ = 1;
    TTickMark tickMarks_ = tmBottomRight;
    TTickStyle tickStyle_ = tsAuto;
};
