#include "vcl/platform/win32/GdiTextFace.h"

#include "vcl/platform/win32/GdiTextEngine.h"
#include "vcl/platform/win32/WideString.h"

#include <algorithm>
#include <cstring>

TGdiTextFace::TGdiTextFace(TGdiTextEngine& engine, const TFontSpec& font) : engine_(engine), font_(font)
{
    SelectObject(engine_.Context(), font_.Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(engine_.Context(), &metrics);
    ascent_ = metrics.tmAscent;
    height_ = metrics.tmHeight;
}

std::int32_t TGdiTextFace::Width(const std::string& text) const
{
    const std::wstring wide = Wide(text);
    SelectObject(engine_.Context(), font_.Handle());
    SIZE size{};
    GetTextExtentPoint32W(engine_.Context(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

// GDI draws into a copy of the raster under the box, blending its smoothed
// edges with what lies there, and the box goes back. GDI leaves 0 in the
// alpha byte of the pixels it draws, where the rasterisers write 0xFF; the
// copy back sets it again, so that the flood fill's comparisons see one
// value for one colour.
void TGdiTextFace::Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const
{
    const std::wstring wide = Wide(text);
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + Width(text), target.Width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + height_, target.Height);
    if (left >= right || top >= bottom)
        return;
    const auto width = static_cast<std::int32_t>(right - left);
    const auto height = static_cast<std::int32_t>(bottom - top);
    std::uint32_t* const scratch = engine_.Scratch(width, height);
    const std::int64_t stride = engine_.ScratchWidth();
    for (std::int32_t row = 0; row < height; ++row)
        std::memcpy(scratch + row * stride, target.Row(top + row) + left, static_cast<std::size_t>(width) * sizeof(std::uint32_t));

    const HDC context = engine_.Context();
    SelectObject(context, font_.Handle());
    SetTextColor(context, ColorOf(pixel));
    const RECT clip{0, 0, width, height};
    ExtTextOutW(context, static_cast<int>(x - left), static_cast<int>(y - top), ETO_CLIPPED, &clip, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
    GdiFlush();

    for (std::int32_t row = 0; row < height; ++row) {
        const std::uint32_t* from = scratch + row * stride;
        std::uint32_t* to = target.Row(top + row) + left;
        for (std::int32_t column = 0; column < width; ++column)
            to[column] = from[column] | 0xFF000000u;
    }
}
