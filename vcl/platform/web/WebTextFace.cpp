#include "vcl/platform/web/WebTextFace.h"

#include "vcl/platform/web/WebDom.h"

#include <algorithm>

// A character height below one pixel shows as one, as on the desktop.
TWebTextFace::TWebTextFace(const TFontSpec& font)
    : face_(WebFaceFor(font.Name)), pixelHeight_(std::max(font.PixelHeight, 1)), style_(WebStyleBits(font.Style)),
      ascent_(WebFaceAscent(face_, pixelHeight_)), height_(WebFaceHeight(face_, pixelHeight_))
{
}

std::int32_t TWebTextFace::Width(const std::string& text) const
{
    const auto known = widths_.find(text);
    if (known != widths_.end())
        return known->second;
    const std::int32_t width = web_text_width(face_.Family, pixelHeight_, style_, text.c_str());
    widths_.emplace(text, width);
    return width;
}

void TWebTextFace::Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const
{
    web_text_draw(face_.Family, pixelHeight_, style_, text.c_str(), ascent_, height_, target.Bits, static_cast<int>(target.Stride),
        target.Width, target.Height, x, y, pixel);
}
