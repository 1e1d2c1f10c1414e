/*
 * Chooses the embedded face for a program face name from a fixed table. It also turns the face's
 * font-unit metrics into whole pixels at a given height.
 */
#include "vcl/platform/web/WebFaces.h"

#include "WebFaceMetrics.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct TWebSubstitute {
    const char* Face;
    const char* Family;
};

constexpr TWebSubstitute substitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"明朝", "IPAMincho"},
};

const TWebFaceMetrics& Embedded(const char* family)
{
    const auto found = std::find_if(std::begin(webFaceMetrics), std::end(webFaceMetrics),
        [&](const TWebFaceMetrics& m) { return std::strcmp(m.Family, family) == 0; });
    // A family that is not in the embedded metrics gets the first entry.
    return found == std::end(webFaceMetrics) ? webFaceMetrics[0] : *found;
}

std::int32_t Pixels(std::int32_t units, const TWebFaceMetrics& face, std::int32_t pixelHeight)
{
    const std::int64_t scaled = std::int64_t{units} * pixelHeight;
    // Rounds to the nearest pixel in integers: 880 units of 1000 at 16 pixels is 14080, and (28160
    // + 1000) / 2000 gives 14.
    return static_cast<std::int32_t>((2 * scaled + face.UnitsPerEm) / (2 * std::int64_t{face.UnitsPerEm}));
}

} // namespace

const TWebFaceMetrics& WebFaceFor(const std::string& name)
{
    for (const TWebSubstitute& s : substitutes)
        if (name == s.Face || name == s.Family)
            return Embedded(s.Family);
    return Embedded("IPAPGothic");
}

std::int32_t WebFaceAscent(const TWebFaceMetrics& face, std::int32_t pixelHeight)
{
    return Pixels(face.Ascent, face, pixelHeight);
}

std::int32_t WebFaceHeight(const TWebFaceMetrics& face, std::int32_t pixelHeight)
{
    // Ascent and descent are rounded separately, so the height can differ by a pixel from rounding
    // their sum.
    return WebFaceAscent(face, pixelHeight) + Pixels(face.Descent, face, pixelHeight);
}

int WebStyleBits(TFontStyles style)
{
    int bits = 0;
    // Each style's bit is its enum value shifted into place.
    for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if (style.Contains(s))
            bits |= 1 << s;
    return bits;
}
