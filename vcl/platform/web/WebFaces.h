#pragma once
#include "vcl/core/Types.h"

#include <cstdint>
#include <string>

// A face the page embeds, with its ascent and descent in font units (the
// OS/2 table's Windows metrics), which are what the desktop's text engine
// measures lines by and what a page cannot ask its browser for.
struct TWebFaceMetrics {
    const char* Family;
    std::int32_t UnitsPerEm;
    std::int32_t Ascent;
    std::int32_t Descent;
};

// The embedded face that shows a face name of the program: the Windows
// faces map to the metric-compatible IPA faces; any other name gets the
// proportional gothic, as a desktop falls back to its default face.
const TWebFaceMetrics& WebFaceFor(const std::string& name);

// Ascent and height in whole pixels at a character height in pixels, each
// rounded to the nearest pixel as the desktop's engine rounds them.
std::int32_t WebFaceAscent(const TWebFaceMetrics& face, std::int32_t pixelHeight);
std::int32_t WebFaceHeight(const TWebFaceMetrics& face, std::int32_t pixelHeight);

// A font style as the page's functions take it: one bit for each member.
int WebStyleBits(TFontStyles style);
