#pragma once
#include "vcl/graphics/TextEngine.h"
#include "vcl/platform/win32/Win32Api.h"

// A GDI font for a face as the layer names it: the character height (a
// negative height, internal leading not counted), the Shift-JIS character
// set the program's faces are made for, the style; the system's own
// smoothing, as the program has always been drawn with.
class TGdiFont {
public:
    explicit TGdiFont(const TFontSpec& font);
    ~TGdiFont();
    TGdiFont(const TGdiFont&) = delete;
    TGdiFont& operator=(const TGdiFont&) = delete;

    HFONT Handle() const { return handle_; }

private:
    HFONT handle_;
};
