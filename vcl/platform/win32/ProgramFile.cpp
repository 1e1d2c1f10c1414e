/*
 * Finds the running executable's full path, then strips the folder and the last extension from it.
 */
#include "vcl/platform/win32/ProgramFile.h"

#include "vcl/platform/win32/Win32Api.h"

std::wstring ProgramStem()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut short, so the buffer doubles
        // and asks again.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    // dot > 0 keeps a name that only begins with a dot whole instead of leaving it empty.
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}
