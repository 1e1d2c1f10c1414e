#pragma once
#include "vcl/controls/ScreenScale.h"

#include <cstdint>

class TMyImage;

// The zoom the window starts at where the figure fits: the track bar's
// position, twice this many pixels per world unit at 96 pixels per inch.
constexpr std::int32_t StartUpZoom = 32;

// The scale a zoom gives an image of that many pixels per inch: the zoom's
// pixels are those of a screen at 96 to the inch, and an image with more,
// on a screen scaled by 125 % or 150 %, takes as many more, so that the
// figure keeps its size on the screen.
std::int32_t ScaleAtZoom(std::int32_t zoom, std::int32_t pixelsPerInch);

// Sets a new image up as the window's start-up sets up its own: the label
// font, the scale for the zoom (a track bar position, 1 to 63) at the
// image's pixels per inch with the label size that follows from it, the
// view centre (0, 0) at the image centre, and the redraw's shift added
// once. The image is white afterwards; the figure is drawn next.
void SetUpStartUpView(TMyImage& image, std::int32_t zoom, std::int32_t pixelsPerInch = TScreenScale::LayoutPixelsPerInch);
