/*
 * Owns one memory device context for text and one scratch DIB section selected into it. The
 * scratch grows on demand and never shrinks, and all faces share both. PlatformTextEngine gives
 * the process one engine.
 */
#include "vcl/platform/win32/GdiTextEngine.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/GdiTextFace.h"

#include <algorithm>

TGdiTextEngine::TGdiTextEngine() : context_(CreateCompatibleDC(nullptr))
{
    if (!context_)
        throw Exception("cannot make a device context for text");
    // Text leaves the pixels between its strokes as they are, and is placed by its top left
    // corner.
    SetBkMode(context_, TRANSPARENT);
    SetTextAlign(context_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

TGdiTextEngine::~TGdiTextEngine()
{
    if (scratch_) {
        // The context's own bitmap goes back in first, since GDI does not delete a bitmap that is
        // still selected.
        SelectObject(context_, firstBitmap_);
        DeleteObject(scratch_);
    }
    DeleteDC(context_);
}

std::unique_ptr<TTextFace> TGdiTextEngine::MakeFace(const TFontSpec& font)
{
    return std::make_unique<TGdiTextFace>(*this, font);
}

std::uint32_t* TGdiTextEngine::Scratch(std::int32_t width, std::int32_t height)
{
    if (scratch_ && width <= scratchWidth_ && height <= scratchHeight_)
        return scratchBits_;
    // Each side takes the larger of the request and the old size: 100 by 20, then 50 by 40, gives
    // 100 by 40.
    const std::int32_t newWidth = std::max(width, scratchWidth_);
    const std::int32_t newHeight = std::max(height, scratchHeight_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = newWidth;
    // Top-down, as the raster's rows run.
    info.bmiHeader.biHeight = -newHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(context_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        throw Exception("cannot make a bitmap for text");
    HGDIOBJ previous = SelectObject(context_, bitmap);
    // Only the first selection returns the context's own bitmap. Later ones return the old
    // scratch, now free to delete.
    if (scratch_)
        DeleteObject(scratch_);
    else
        firstBitmap_ = previous;
    scratch_ = bitmap;
    scratchBits_ = static_cast<std::uint32_t*>(bits);
    scratchWidth_ = newWidth;
    scratchHeight_ = newHeight;
    return scratchBits_;
}

TTextEngine& PlatformTextEngine()
{
    static TGdiTextEngine engine;
    return engine;
}
