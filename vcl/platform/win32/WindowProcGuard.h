#pragma once
#include <exception>
#include <utility>

// A C++ exception must never leave a window procedure: Windows does not
// unwind through its own frames, and a 64-bit Windows may end the process
// there, while Wine loses it silently. The layer's handlers hand their
// errors to the application themselves; whatever still escapes the
// platform's own code is shown here the same way (the text with its full
// stop, the program's name, the stop icon) and the program goes on.
void ShowEscapedError(std::exception_ptr error) noexcept;

// Runs the call, and on an exception shows it and returns the result given.
template <typename Result, typename Call>
Result Guarded(Result failed, Call&& call) noexcept
{
    try {
        return std::forward<Call>(call)();
    } catch (...) {
        ShowEscapedError(std::current_exception());
        return failed;
    }
}
