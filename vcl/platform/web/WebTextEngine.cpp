/*
 * Makes each requested font a face drawn through the page's canvas.
 */
#include "vcl/platform/web/WebTextEngine.h"

#include "vcl/platform/web/WebTextFace.h"

std::unique_ptr<TTextFace> TWebTextEngine::MakeFace(const TFontSpec& font)
{
    return std::make_unique<TWebTextFace>(font);
}
