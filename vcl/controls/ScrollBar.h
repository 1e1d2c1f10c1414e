#pragma once
#include "vcl/controls/WinControl.h"

#include <cstdint>
#include <functional>

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

// The handler may change scrollPos, the position the bar then takes.
using TScrollEvent = std::function<void(TObject* sender, TScrollCode scrollCode, std::int32_t& scrollPos)>;

// A scroll bar. Position stays within Min..Max. OnScroll would run only
// when the user operates the bar, never when the position is set from
// code; the platforms show no scroll bar, so it never runs.
class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* owner);

    // Changing the kind leaves the bounds as they are.
    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t min);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t max);
    std::int32_t Position() const { return position_; }
    void SetPosition(std::int32_t position);
    std::int32_t SmallChange() const { return smallChange_; }
    void SetSmallChange(std::int32_t smallChange);
    std::int32_t LargeChange() const { return largeChange_; }
    void SetLargeChange(std::int32_t largeChange);

    TScrollEvent OnScroll;

private:
    TScrollBarKind kind_ = sbHorizontal;
    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t position_ = 0;
    std::int32_t smallChange_ = 1;
    std::int32_t largeChange_ = 1;
};
