/*
 * Converts between UTF-8 and UTF-16 with the Windows code page functions. Each result is sized by
 * a first call that only counts, then filled by a second. Empty text returns empty without a call.
 */
#include "vcl/platform/win32/WideString.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/Win32Api.h"

#include <limits>

namespace {

int Length(std::size_t size)
{
    // The Windows functions take int lengths, so longer text throws instead of wrapping to a wrong
    // or negative length.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw Exception("text too long for Windows");
    return static_cast<int>(size);
}

} // namespace

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = Length(text.size());
    // The length is passed rather than -1, so embedded zeros convert too and no terminator is
    // added.
    const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    // With MB_ERR_INVALID_CHARS, a zero count means an invalid byte sequence, so malformed text
    // throws.
    if (wide == 0)
        throw Exception("text not UTF-8: " + text);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, result.data(), wide);
    return result;
}

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = Length(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), bytes, nullptr, nullptr);
    return result;
}
