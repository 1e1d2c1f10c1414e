/*
 * Creates a GDI font handle from the layer's font spec and deletes it on destruction. A face name
 * that does not fit the face field, or a font GDI refuses, throws an Exception.
 */
#include "vcl/platform/win32/GdiFont.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/WideString.h"

#include <cwchar>

TGdiFont::TGdiFont(const TFontSpec& font)
{
    LOGFONTW log{};
    // A negative height asks for the character height, so a 16 pixel face becomes -16.
    log.lfHeight = -font.PixelHeight;
    log.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = font.Style.Contains(fsItalic);
    log.lfUnderline = font.Style.Contains(fsUnderline);
    log.lfStrikeOut = font.Style.Contains(fsStrikeOut);
    log.lfCharSet = SHIFTJIS_CHARSET;
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring name = Wide(font.Name);
    // LF_FACESIZE counts the terminating zero.
    if (name.size() >= LF_FACESIZE)
        throw Exception("font name too long: " + font.Name);
    // The terminator is copied too, so the name ends inside the fixed array.
    std::wmemcpy(log.lfFaceName, name.c_str(), name.size() + 1);
    handle_ = CreateFontIndirectW(&log);
    if (!handle_)
        throw Exception("cannot make the font " + font.Name);
}

TGdiFont::~TGdiFont()
{
    DeleteObject(handle_);
}
