#pragma once
#include "vcl/graphics/TextEngine.h"
#include "vcl/platform/win32/Win32Api.h"

#include <cstdint>

// Text by GDI. Faces measure and draw through one memory device context;
// a text is drawn by TextOutW into a 32-bit DIB section that holds a copy
// of the raster under the text's box, and the box is copied back.
class TGdiTextEngine : public TTextEngine {
public:
    TGdiTextEngine();
    ~TGdiTextEngine() override;
    TGdiTextEngine(const TGdiTextEngine&) = delete;
    TGdiTextEngine& operator=(const TGdiTextEngine&) = delete;

    std::unique_ptr<TTextFace> MakeFace(const TFontSpec& font) override;

    HDC Context() const { return context_; }
    // The scratch bitmap, selected into the context, at least width by
    // height pixels; its rows are Width() words apart.
    std::uint32_t* Scratch(std::int32_t width, std::int32_t height);
    std::int32_t ScratchWidth() const { return scratchWidth_; }

private:
    HDC context_;
    HBITMAP scratch_ = nullptr;
    HGDIOBJ firstBitmap_ = nullptr;
    std::uint32_t* scratchBits_ = nullptr;
    std::int32_t scratchWidth_ = 0;
    std::int32_t scratchHeight_ = 0;
};
