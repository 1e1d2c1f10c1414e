#pragma once
#include <cstdint>

class TMyImage;

// The zoom the window starts at: the track bar's position, twice this many
// pixels per world unit.
constexpr std::int32_t StartUpZoom = 32;

// Sets a new image up as the window's start-up sets up its own: the label
// font, the scale for the zoom (a track bar position, 1 to 63) with the
// label size that follows from it, the view centre (0, 0) at the image
// centre, and the redraw's shift added once. The image is white afterwards;
// the figure is drawn next.
void SetUpStartUpView(TMyImage& image, std::int32_t zoom);
