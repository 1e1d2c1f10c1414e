/*
 * Turns an exception that escaped platform code into a message box with a stop icon, titled with
 * the program's stem, and then returns so the program goes on.
 */
#include "vcl/platform/win32/WindowProcGuard.h"

#include "vcl/platform/win32/ProgramFile.h"
#include "vcl/platform/win32/WideString.h"
#include "vcl/platform/win32/Win32Api.h"

#include <string>

namespace {

std::string Text(std::exception_ptr error)
{
    try {
        // Rethrowing is how the exception inside the pointer is reached; a type not derived from
        // std::exception gets a fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void ShowEscapedError(std::exception_ptr error) noexcept
{
    try {
        std::string text = Text(error);
        // An empty text gets no full stop; "disk full" becomes "disk full.".
        if (!text.empty() && text.back() != '.')
            text += '.';
        std::wstring wide;
        try {
            wide = Wide(text);
        } catch (...) {
            // A text that cannot be widened still shows a fixed message instead of none.
            wide = L"error.";
        }
        MessageBoxW(GetActiveWindow(), wide.c_str(), ProgramStem().c_str(), MB_OK | MB_ICONSTOP);
    } catch (...) {
        // Nothing is left to show it with; the program goes on.
    }
}
