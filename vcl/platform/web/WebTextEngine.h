#pragma once
#include "vcl/graphics/TextEngine.h"

// Text through the page's Canvas 2D API in the embedded IPA faces.
class TWebTextEngine : public TTextEngine {
public:
    std::unique_ptr<TTextFace> MakeFace(const TFontSpec& font) override;
};
