/*
 * Drives the platform's message loop for the tests. RunUntil polls a condition from a 20 ms thread
 * timer and quits the loop once it holds or its deadline passes. RunQueued quits once what is
 * already posted has run. Answer closes a message box from another thread. The condition, deadline
 * and result live in file-level variables, so only one RunUntil can run at a time.
 */
#include "tests/windows/platform/Win32Fixture.h"

#include "vcl/platform/win32/WideString.h"

namespace {

const std::function<bool()>* runCondition = nullptr;
std::chrono::steady_clock::time_point runDeadline;
bool runReached = false;

void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD)
{
    // Runs on the loop's thread at each tick. It stores the result for RunUntil to return after
    // Run ends, so quitting on the deadline leaves it false.
    runReached = (*runCondition)();
    if (runReached || std::chrono::steady_clock::now() >= runDeadline)
        Platform().Quit();
}

// Appends the text of each Static child to the wstring behind texts. The class name is matched
// regardless of case, and longer texts are cut at 511 characters.
BOOL CALLBACK CollectText(HWND child, LPARAM texts)
{
    wchar_t name[32] = {};
    wchar_t text[512] = {};
    GetClassNameW(child, name, 32);
    if (lstrcmpiW(name, L"Static") == 0 && GetWindowTextW(child, text, 512) > 0)
        reinterpret_cast<std::wstring*>(texts)->append(text);
    return TRUE;
}

} // namespace

bool Win32Fixture::RunUntil(const std::function<bool()>& reached, TDuration timeout)
{
    // A condition that already holds returns without a timer or a loop run.
    if (reached())
        return true;
    runCondition = &reached;
    runDeadline = std::chrono::steady_clock::now() + timeout;
    runReached = false;
    // A timer with no window and a callback. Check fires only while Run dispatches messages.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, Check);
    Platform().Run();
    KillTimer(nullptr, timer);
    runCondition = nullptr;
    return runReached;
}

void Win32Fixture::RunQueued()
{
    Platform().Post([] { Platform().Quit(); });
    Platform().Run();
}

std::thread Win32Fixture::Answer(const std::wstring& caption, TAnsweredBox& box)
{
    // The caption is copied and the box is taken by reference, so the caller must join before the
    // box goes away.
    return std::thread([caption, &box] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // The box is filled in before it is shown.
            HWND found = FindWindowW(L"#32770", caption.c_str());
            if (found && IsWindowVisible(found)) {
                std::wstring text;
                EnumChildWindows(found, CollectText, reinterpret_cast<LPARAM>(&text));
                box.Text = Utf8(text);
                PostMessageW(found, WM_COMMAND, IDOK, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Done is set both when the box was answered and after ten seconds without one; in the
        // latter case Text stays empty.
        box.Done = true;
    });
}
