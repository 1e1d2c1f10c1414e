#pragma once
#include "vcl/graphics/TextEngine.h"

// Text by Qt's own rasteriser, the program's faces mapped to the IPA faces.
class TQtTextEngine : public TTextEngine {
public:
    std::unique_ptr<TTextFace> MakeFace(const TFontSpec& font) override;
};
