#pragma once
#include <string>

// The layer's texts are UTF-8; the wide Win32 functions take UTF-16. A
// text that is not UTF-8 raises an Exception.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);
