#include "vcl/platform/win32/Win32Platform.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/ExtendedPrecision.h"
#include "vcl/platform/win32/ProgramFile.h"
#include "vcl/platform/win32/WideString.h"
#include "vcl/platform/win32/Win32Button.h"
#include "vcl/platform/win32/Win32Image.h"
#include "vcl/platform/win32/Win32Panel.h"
#include "vcl/platform/win32/Win32Window.h"
#include "vcl/platform/win32/WindowProcGuard.h"

#include <objbase.h>

#include <thread>

namespace {

// The program's icon, the first of its resources.
constexpr WORD iconResource = 1;
constexpr UINT postedMessage = WM_APP;

HWND HandleOf(TNativeControl& control)
{
    return dynamic_cast<TWin32Handle&>(control).Handle();
}

} // namespace

std::string TWin32Platform::Start([[maybe_unused]] int& argc, [[maybe_unused]] char** argv)
{
    // The image's accessible object goes to screen readers through COM,
    // which may load DLLs of its own: before the precision is set.
    com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    EnsureExtendedPrecision();
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconResource));
    if (!icon_)
        icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    return {};
}

// Windows frees what is left of the program's windows and classes with the
// process.
void TWin32Platform::Finish()
{
    if (postWindow_)
        DestroyWindow(postWindow_);
    postWindow_ = nullptr;
    if (com_)
        CoUninitialize();
    com_ = false;
}

std::string TWin32Platform::ProgramName() const
{
    return Utf8(ProgramStem());
}

// The icon is the program's own resource; an icon file given here takes
// its place.
void TWin32Platform::SetIcon(const std::string& path)
{
    const auto icon = static_cast<HICON>(LoadImageW(nullptr, Wide(path).c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
    if (icon)
        icon_ = icon;
}

void TWin32Platform::SetClassName(const std::string& name)
{
    className_ = Wide(name);
}

std::unique_ptr<TNativeWindow> TWin32Platform::MakeWindow(TNativeEvents& events)
{
    return std::make_unique<TWin32Window>(events, className_, icon_);
}

std::unique_ptr<TNativePanel> TWin32Platform::MakePanel(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWin32Panel>(HandleOf(parent), events);
}

std::unique_ptr<TNativeButton> TWin32Platform::MakeButton(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWin32Button>(HandleOf(parent), events);
}

std::unique_ptr<TNativeImage> TWin32Platform::MakeImage(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TWin32Image>(HandleOf(parent), events);
}

// A modal box disables its owner's window, or with none every window of
// the program, until it is closed; the owner then gets the focus back to
// the control that had it. A box that is not modal runs in a thread of its
// own, beside the program's windows.
void TWin32Platform::ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal)
{
    const UINT style = MB_OK | (icon == miStop ? MB_ICONSTOP : MB_ICONWARNING);
    std::wstring wideCaption = Wide(caption);
    std::wstring wideText = Wide(text);
    if (!modal) {
        std::thread([wideCaption, wideText, style] { MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(), style | MB_SETFOREGROUND); }).detach();
        return;
    }
    const HWND window = owner ? RootOf(HandleOf(*owner)) : nullptr;
    MessageBoxW(window, wideText.c_str(), wideCaption.c_str(), style | (window ? 0 : MB_TASKMODAL));
}

HWND TWin32Platform::PostWindow()
{
    if (postWindow_)
        return postWindow_;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW postClass{};
    postClass.cbSize = sizeof(postClass);
    postClass.lpfnWndProc = PostProcedure;
    postClass.hInstance = instance;
    postClass.lpszClassName = L"TeisekibunPosted";
    if (!RegisterClassExW(&postClass))
        throw Exception("cannot register the class of posted calls");
    postWindow_ = CreateWindowExW(0, postClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!postWindow_)
        throw Exception("cannot make the window of posted calls");
    SetWindowLongPtrW(postWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return postWindow_;
}

void TWin32Platform::Post(std::function<void()> call)
{
    posted_.push_back(std::move(call));
    PostMessageW(PostWindow(), postedMessage, 0, 0);
}

LRESULT CALLBACK TWin32Platform::PostProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Guarded<LRESULT>(0, [&]() -> LRESULT {
        auto* platform = reinterpret_cast<TWin32Platform*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
        if (message != postedMessage || !platform || platform->posted_.empty())
            return DefWindowProcW(handle, message, wParam, lParam);
        const std::function<void()> call = std::move(platform->posted_.front());
        platform->posted_.pop_front();
        call();
        return 0;
    });
}

void TWin32Platform::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TWin32Window::PreviewKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TWin32Platform::Quit()
{
    PostQuitMessage(0);
}

TTextEngine& TWin32Platform::Text()
{
    return PlatformTextEngine();
}

TPlatform& Platform()
{
    static TWin32Platform platform;
    return platform;
}
