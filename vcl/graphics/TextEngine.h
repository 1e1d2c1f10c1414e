#pragma once
#include "vcl/core/Types.h"
#include "vcl/graphics/Raster.h"

#include <cstdint>
#include <memory>
#include <string>

// A face as the layer names it: the face name the program uses, the
// character height in pixels (internal leading not counted) and the style.
struct TFontSpec {
    std::string Name;
    std::int32_t PixelHeight = 0;
    TFontStyles Style;
    bool operator==(const TFontSpec&) const = default;
};

// One face made ready by the platform's text rasteriser. Measures are whole
// pixels; a text's box is Width(text) wide and Height() high, its baseline
// Ascent() below the box's top.
class TTextFace {
public:
    virtual ~TTextFace() = default;
    virtual std::int32_t Ascent() const = 0;
    virtual std::int32_t Height() const = 0;
    virtual std::int32_t Width(const std::string& text) const = 0;
    // Draws the glyphs alone, the top-left of the text's box at (x, y), in
    // the pixel value given (the bitmap's own order). Clipped to the raster;
    // the box may lie anywhere.
    virtual void Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const = 0;
};

// Text is the platform's: each platform maps the program's faces to fonts
// it has and rasterises with its own engine.
class TTextEngine {
public:
    virtual ~TTextEngine() = default;
    virtual std::unique_ptr<TTextFace> MakeFace(const TFontSpec& font) = 0;
};

// The engine of the platform this program is built for.
TTextEngine& PlatformTextEngine();
