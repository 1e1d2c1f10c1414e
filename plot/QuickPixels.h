#pragma once
#include "vcl/core/Types.h"

#include <cstdint>

// The pixel of a world point, as TMyImage2 maps it, worked out in doubles
// where that certainly gives the pixel its extended operations give, which
// are many times slower without the x87. Returns false, leaving PX and PY
// as they were, where it might not: a value that is not finite or is out
// of the ordinary range, or a result so near a half pixel that the two
// calculations' rounding could part. The extended operations then decide,
// with their errors.
bool QuickPixels(const double (&matrix)[2][3], std::int32_t scale, TPoint origin, double X, double Y, std::int32_t& PX,
    std::int32_t& PY);
