#pragma once
#include "vcl/core/Types.h"

#include <cstdint>

// The layouts were made at 96 pixels per inch, and the layer places and
// measures in those pixels on every screen. A screen of more pixels per
// inch shows each of them larger: bounds and font heights grow by the
// screen's pixels per inch over 96, each edge rounded to the nearest
// screen pixel, so that neighbours stay neighbours. An image shows each of
// its own pixels as a square of whole screen pixels, the largest number
// that the scale holds whole (2 at 200 %, 1 at 150 %), and has as many
// pixels of its own as fill its place: at 150 % it has more than the
// layout gives it, at 200 % as many.
//
// A platform that scales for the program (Qt at a device pixel ratio)
// has screen pixels of its own at 96 to the inch and device pixels finer
// than them: the image's squares are then of device pixels, and its
// pixels per inch those of the device's.
class TScreenScale {
public:
    static constexpr std::int32_t LayoutPixelsPerInch = 96;

    TScreenScale() = default;
    explicit TScreenScale(std::int32_t pixelsPerInch) : TScreenScale(pixelsPerInch, pixelsPerInch) {}
    TScreenScale(std::int32_t pixelsPerInch, std::int32_t devicePixelsPerInch);

    std::int32_t PixelsPerInch() const { return pixelsPerInch_; }
    std::int32_t ToScreen(std::int32_t layout) const;
    TRect ToScreen(const TRect& layout) const;
    std::int32_t FromScreen(std::int32_t screen) const;
    TRect FromScreen(const TRect& screen) const;
    // The largest length of the layout that the screen's length holds: a
    // window's controls must not reach past its client area.
    std::int32_t FittedFromScreen(std::int32_t screen) const;
    std::int32_t DevicePixelsPerInch() const { return devicePixelsPerInch_; }
    // The side of the square of device pixels an image's pixel covers.
    std::int32_t ImagePixelSize() const { return pixelSize_; }
    // An image's pixels per inch: those of the device over the pixel size.
    std::int32_t ImagePixelsPerInch() const { return devicePixelsPerInch_ / pixelSize_; }
    // The image's pixels that a length of the screen holds whole, and the
    // image's pixel under a place of the screen.
    std::int32_t ImagePixels(std::int32_t screen) const;
    bool operator==(const TScreenScale&) const = default;

private:
    std::int32_t pixelsPerInch_ = LayoutPixelsPerInch;
    std::int32_t devicePixelsPerInch_ = LayoutPixelsPerInch;
    std::int32_t pixelSize_ = 1;
};
