/*
 * Declares a GDI text face. It keeps a reference to the shared engine for its context and scratch,
 * owns its font, and reads the ascent and height once when made.
 */
#pragma once
#include "vcl/graphics/TextEngine.h"
#include "vcl/platform/win32/GdiFont.h"

class TGdiTextEngine;

class TGdiTextFace : public TTextFace {
public:
    TGdiTextFace(TGdiTextEngine& engine, const TFontSpec& font);

    std::int32_t Ascent() const override { return ascent_; }
    std::int32_t Height() const override { return height_; }
    std::int32_t Width(const std::string& text) const override;
    void Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const override;

private:
    /* Not owned, so the engine must outlive every face it makes. */
    TGdiTextEngine& engine_;
    TGdiFont font_;
    std::int32_t ascent_ = 0;
    std::int32_t height_ = 0;
};
