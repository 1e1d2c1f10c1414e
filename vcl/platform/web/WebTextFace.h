#pragma once
#include "vcl/graphics/TextEngine.h"
#include "vcl/platform/web/WebFaces.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One embedded face at one size and style. The line's measures come from
// the face's own metrics; widths from the browser, each character's
// advance rounded to whole pixels.
class TWebTextFace : public TTextFace {
public:
    explicit TWebTextFace(const TFontSpec& font);

    std::int32_t Ascent() const override { return ascent_; }
    std::int32_t Height() const override { return height_; }
    std::int32_t Width(const std::string& text) const override;
    void Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const override;

private:
    const TWebFaceMetrics& face_;
    std::int32_t pixelHeight_;
    int style_;
    std::int32_t ascent_;
    std::int32_t height_;
    // The pixels a text's glyphs cover, by their place from the text box's
    // top left corner; most of the box is bare.
    struct TCovered {
        std::int32_t X;
        std::int32_t Y;
        // The coverage as a share of the whole, alpha / 255.
        double Share;
    };
    using TCoverage = std::vector<TCovered>;

    const TCoverage& CoverageOf(const std::string& text) const;

    // A label is measured twice a drawing and drawn once, the same at every
    // redraw; only its place changes.
    mutable std::unordered_map<std::string, std::int32_t> widths_;
    mutable std::unordered_map<std::string, TCoverage> coverage_;
};
