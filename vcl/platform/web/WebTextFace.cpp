#include "vcl/platform/web/WebTextFace.h"

#include "vcl/platform/web/WebDom.h"

#include <algorithm>
#include <utility>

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

const TWebTextFace::TCoverage& TWebTextFace::CoverageOf(const std::string& text) const
{
    const auto known = coverage_.find(text);
    if (known != coverage_.end())
        return known->second;
    // A program that drew ever new texts would not fill the memory.
    if (coverage_.size() >= 256)
        coverage_.clear();
    // Glyphs may reach half the character height beyond the box.
    const std::int32_t pad = (pixelHeight_ + 1) / 2;
    const std::int32_t width = Width(text);
    const std::int32_t boxWidth = width + 2 * pad;
    const std::int32_t boxHeight = height_ + 2 * pad;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(boxWidth) * boxHeight);
    web_text_coverage(face_.Family, pixelHeight_, style_, text.c_str(), ascent_, width, height_, pad, alpha.data());
    TCoverage coverage;
    for (std::int32_t y = 0; y < boxHeight; ++y)
        for (std::int32_t x = 0; x < boxWidth; ++x)
            if (const std::uint8_t a = alpha[static_cast<std::size_t>(y) * boxWidth + x])
                coverage.push_back({x - pad, y - pad, a / 255.0});
    return coverage_.emplace(text, std::move(coverage)).first->second;
}

// Each channel moves toward the text's colour by the glyphs' coverage, and
// is stored rounded, as a canvas's image data is.
void TWebTextFace::Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const
{
    // The pixel's bytes in the bitmap's order, red first.
    const double colour[3] = {static_cast<double>(pixel & 0xFF), static_cast<double>((pixel >> 8) & 0xFF),
        static_cast<double>((pixel >> 16) & 0xFF)};
    for (const TCovered& covered : CoverageOf(text)) {
        const std::int64_t column = std::int64_t{x} + covered.X;
        const std::int64_t row = std::int64_t{y} + covered.Y;
        if (column < 0 || row < 0 || column >= target.Width || row >= target.Height)
            continue;
        auto* channel = reinterpret_cast<std::uint8_t*>(target.Bits + row * target.Stride + column);
        for (int i = 0; i < 3; ++i)
            channel[i] = static_cast<std::uint8_t>(channel[i] + ((colour[i] - channel[i]) * covered.Share + 0.5));
    }
}
