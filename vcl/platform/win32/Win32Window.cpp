#include "vcl/platform/win32/Win32Window.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/Win32Button.h"
#include "vcl/platform/win32/WindowProcGuard.h"

namespace {

constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD windowExStyle = WS_EX_APPWINDOW;
// Posted to the window after it is first shown, and after a change of state.
constexpr UINT exposedMessage = WM_APP + 1;
constexpr UINT stateMessage = WM_APP + 2;

TShiftState KeyShiftState()
{
    TShiftState shift;
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    if (held(VK_SHIFT))
        shift.Include(ssShift);
    if (held(VK_CONTROL))
        shift.Include(ssCtrl);
    if (held(VK_MENU))
        shift.Include(ssAlt);
    if (held(VK_LBUTTON))
        shift.Include(ssLeft);
    if (held(VK_RBUTTON))
        shift.Include(ssRight);
    if (held(VK_MBUTTON))
        shift.Include(ssMiddle);
    return shift;
}

TRect RectOf(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

TWin32Window::TWin32Window(TNativeEvents& events, const std::wstring& className, HICON icon) : TWin32Control(events)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!class_) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = icon;
        windowClass.hIconSm = icon;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = className.c_str();
        class_ = RegisterClassExW(&windowClass);
        if (!class_)
            throw Exception("cannot register the window class");
    }
    CreateWindowExW(windowExStyle, MAKEINTATOM(class_), L"", windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
        nullptr, instance, this);
    if (!handle_)
        throw Exception("cannot make a window");
}

TWin32Window* TWin32Window::Of(HWND handle)
{
    if (!handle || GetClassLongPtrW(handle, GCW_ATOM) != class_)
        return nullptr;
    return static_cast<TWin32Window*>(reinterpret_cast<TWin32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
}

LRESULT CALLBACK TWin32Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Guarded<LRESULT>(0, [&]() -> LRESULT {
        if (message == WM_NCCREATE) {
            auto* window = static_cast<TWin32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            window->Attach(handle);
        }
        TWin32Window* window = Of(handle);
        if (!window)
            return DefWindowProcW(handle, message, wParam, lParam);
        // Windows destroys a parent's children with it; the objects stay.
        if (message == WM_NCDESTROY) {
            window->Forget();
            return DefWindowProcW(handle, message, wParam, lParam);
        }
        return window->Handle(message, wParam, lParam);
    });
}

LRESULT TWin32Window::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND handle = handle_;
    switch (message) {
    case WM_SIZE:
        Sized(wParam);
        return 0;
    case WM_MOVE:
        Moved();
        return 0;
    case exposedMessage:
        Events().NativeExposed();
        return 0;
    case stateMessage:
        Events().NativeStateChanged(static_cast<TNativeWindowState>(wParam));
        return 0;
    case WM_CLOSE:
        Events().NativeCloseRequested();
        return 0;
    case WM_DPICHANGED: {
        // The layer scales the controls first; the place Windows suggests
        // then brings the window's own size at the new scale.
        Events().NativeScaleChanged(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left, suggested.bottom - suggested.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    // Another resolution, a task bar moved or resized: Windows has given
    // maximised windows the new work area by now.
    case WM_DISPLAYCHANGE:
        Events().NativeScreenChanged();
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA)
            Events().NativeScreenChanged();
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && FocusBack())
            return 0;
        break;
    case WM_SETFOCUS:
        if (FocusBack())
            return 0;
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(handle, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Brush());
        return 1;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            TWin32Button::Clicked(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(Brush());
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

void TWin32Window::Sized(WPARAM kind)
{
    // SIZE_MAXSHOW and SIZE_MAXHIDE tell of other windows.
    if (!shown_ || (kind != SIZE_MAXIMIZED && kind != SIZE_MINIMIZED && kind != SIZE_RESTORED))
        return;
    const TNativeWindowState state = kind == SIZE_MAXIMIZED ? nwsMaximized : kind == SIZE_MINIMIZED ? nwsMinimized : nwsNormal;
    // The change is told once the loop comes round: a window manager under
    // Wine sends the restored place after the change of state, and the
    // place the layer then gives the window must come after it.
    if (state != state_) {
        state_ = state;
        PostMessageW(handle_, stateMessage, state, 0);
    }
    Moved();
}

void TWin32Window::Moved()
{
    if (!shown_ || IsIconic(handle_))
        return;
    const TRect client = Client();
    if (client == reported_)
        return;
    reported_ = client;
    // The state the window has now, which the state message may not have
    // told yet: on a maximise under Wine the move to the full screen comes
    // before the size message that says maximised.
    Events().NativeMoved(client, IsZoomed(handle_) ? nwsMaximized : nwsNormal);
    // Moved to another monitor: one of the same scale sends no
    // WM_DPICHANGED, but may be of another size.
    const HMONITOR monitor = MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST);
    if (monitor_ && monitor != monitor_)
        Events().NativeScreenChanged();
    monitor_ = monitor;
}

bool TWin32Window::FocusBack()
{
    if (!lastFocus_ || !IsWindow(lastFocus_) || !IsChild(handle_, lastFocus_) || !IsWindowEnabled(lastFocus_) || !IsWindowVisible(lastFocus_))
        return false;
    FocusFromProgram(lastFocus_);
    return true;
}

TRect TWin32Window::Client() const
{
    RECT client;
    GetClientRect(handle_, &client);
    MapWindowPoints(handle_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return RectOf(client);
}

MONITORINFO TWin32Window::Monitor() const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

// The bounds are the client area's; a maximised or minimised window keeps
// them as its restored place, which Windows holds in workspace
// coordinates, measured from the work area's corner.
void TWin32Window::SetBounds(const TRect& bounds)
{
    RECT frame{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, windowExStyle, GetDpiForWindow(handle_));
    if (!IsZoomed(handle_) && !IsIconic(handle_)) {
        SetWindowPos(handle_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const MONITORINFO monitor = Monitor();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(handle_, &placement);
    OffsetRect(&frame, monitor.rcMonitor.left - monitor.rcWork.left, monitor.rcMonitor.top - monitor.rcWork.top);
    placement.rcNormalPosition = frame;
    placement.showCmd = IsZoomed(handle_) ? SW_SHOWMAXIMIZED : SW_SHOWMINIMIZED;
    if (!IsWindowVisible(handle_))
        placement.showCmd = SW_HIDE;
    SetWindowPlacement(handle_, &placement);
}

void TWin32Window::SetFocus([[maybe_unused]] bool byKeyboard)
{
    lastFocus_ = nullptr;
    FocusFromProgram(handle_);
}

void TWin32Window::Show(TNativeWindowState state)
{
    if (!shown_) {
        shown_ = true;
        reported_ = Client();
        ShowWindow(handle_, state == nwsMaximized ? SW_SHOWMAXIMIZED : state == nwsMinimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
        PostMessageW(handle_, exposedMessage, 0, 0);
        return;
    }
    ShowWindow(handle_, state == nwsMaximized ? SW_MAXIMIZE : state == nwsMinimized ? SW_MINIMIZE : SW_SHOWNORMAL);
}

void TWin32Window::Hide()
{
    ShowWindow(handle_, SW_HIDE);
}

TRect TWin32Window::ScreenRect() const
{
    return RectOf(Monitor().rcMonitor);
}

TRect TWin32Window::WorkArea() const
{
    return RectOf(Monitor().rcWork);
}

std::int32_t TWin32Window::PixelsPerInch() const
{
    return static_cast<std::int32_t>(GetDpiForWindow(handle_));
}

bool TWin32Window::PreviewKey(const MSG& message)
{
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (!down && !up)
        return false;
    TWin32Window* window = Of(RootOf(message.hwnd));
    if (!window)
        return false;
    const auto key = static_cast<std::uint16_t>(message.wParam);
    const TShiftState shift = KeyShiftState();
    const bool goesOn = Guarded(true, [&] { return down ? window->Events().NativeKeyDown(key, shift) : window->Events().NativeKeyUp(key, shift); });
    // The system's keys (Alt with a key, F10) go on to the system whatever
    // the layer says, which it says for its controls: DefWindowProc makes
    // Alt+F4 a close and Alt+Space and F10 the window menu.
    const bool systemKey = message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP;
    return !goesOn && !systemKey;
}

void TWin32Window::FocusFromProgram(HWND handle)
{
    const bool focusing = focusingFromProgram_;
    focusingFromProgram_ = true;
    ::SetFocus(handle);
    focusingFromProgram_ = focusing;
}
