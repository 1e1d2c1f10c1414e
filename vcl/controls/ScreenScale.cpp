/*
 * Converts lengths between layout pixels at 96 per inch and screen pixels, and from screen pixels
 * to an image's own pixels. The constructor clamps the screen to at least 96 pixels per inch and
 * the device to at least the screen's, so pixelSize_ is at least 1 and no divisor is zero.
 */
#include "vcl/controls/ScreenScale.h"

#include "vcl/graphics/WideInt.h"

#include <algorithm>

namespace {

// value * numerator / denominator, rounded half up, for values of either sign.
std::int32_t Scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    // Adding the denominator to the doubled product before a floor division rounds halves up:
    // ToScreen(1) at 144 gives floor(384 / 192) = 2, and ToScreen(-1) gives floor(-192 / 192) =
    // -1.
    return static_cast<std::int32_t>(FloorDiv(std::int64_t{value} * numerator * 2 + denominator, std::int64_t{denominator} * 2));
}

} // namespace

// pixelSize_ uses the already clamped device value, as members initialise in declaration order:
// 144 gives 1, 192 gives 2.
TScreenScale::TScreenScale(std::int32_t pixelsPerInch, std::int32_t devicePixelsPerInch)
    : pixelsPerInch_(std::max(pixelsPerInch, LayoutPixelsPerInch)), devicePixelsPerInch_(std::max(devicePixelsPerInch, pixelsPerInch_)),
      pixelSize_(devicePixelsPerInch_ / LayoutPixelsPerInch)
{
}

std::int32_t TScreenScale::ImagePixels(std::int32_t screen) const
{
    // At 192 pixels per inch, 100 screen pixels hold 100 * 192 / (192 * 2) = 50 image pixels; with
    // Qt at 96 and device 192, 100 * 192 / (96 * 2) = 100.
    return static_cast<std::int32_t>(FloorDiv(std::int64_t{screen} * devicePixelsPerInch_, std::int64_t{pixelsPerInch_} * pixelSize_));
}

std::int32_t TScreenScale::ToScreen(std::int32_t layout) const
{
    return Scaled(layout, pixelsPerInch_, LayoutPixelsPerInch);
}

TRect TScreenScale::ToScreen(const TRect& layout) const
{
    return {ToScreen(layout.Left), ToScreen(layout.Top), ToScreen(layout.Right), ToScreen(layout.Bottom)};
}

std::int32_t TScreenScale::FromScreen(std::int32_t screen) const
{
    return Scaled(screen, LayoutPixelsPerInch, pixelsPerInch_);
}

std::int32_t TScreenScale::FittedFromScreen(std::int32_t screen) const
{
    const std::int32_t layout = FromScreen(screen);
    // Rounding to nearest can overshoot: at 144, 100 screen pixels give layout 67, whose ToScreen
    // is 101, so 66 is returned.
    return ToScreen(layout) > screen ? layout - 1 : layout;
}

TRect TScreenScale::FromScreen(const TRect& screen) const
{
    return {FromScreen(screen.Left), FromScreen(screen.Top), FromScreen(screen.Right), FromScreen(screen.Bottom)};
}
