#pragma once
#include "vcl/core/Types.h"

#include <cstdint>

// The zoom below which the figure is not made smaller to fit: labels of
// 9 pixels. On a smaller drawing area, a phone's, the figure is cut.
constexpr std::int32_t LeastFittedZoom = 15;
// The white the whole figure keeps from each edge of the drawing area.
constexpr std::int32_t FittedZoomMargin = 4;

// The zoom the window starts at on a drawing area of that many of the
// image's pixels, at the image's pixels per inch: StartUpZoom where the
// figure with the most strips fits with its margin, placed as the start-up
// places it (the view centre at the area's centre); otherwise the largest
// zoom at which it fits, and never less than LeastFittedZoom. Needs the
// application, for the label font's measures.
std::int32_t FittedZoom(TPoint drawingArea, std::int32_t pixelsPerInch);
