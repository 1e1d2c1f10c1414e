/*
 * Wraps a system BUTTON child window and links it to its object through the window's user data,
 * the same way the other controls are linked. The window is subclassed so that focus and
 * destruction are seen here, while clicks arrive at the parent as BN_CLICKED and come back through
 * Clicked. Clicked finds the object with Of, which checks the class name before it trusts the user
 * data.
 */
#include "vcl/platform/win32/Win32Button.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/WindowProcGuard.h"
#include "vcl/platform/win32/Win32Window.h"

namespace {

// Together with Procedure, this id names the subclass, and RemoveWindowSubclass must be given the
// same pair.
constexpr UINT_PTR subclassId = 1;

} // namespace

TWin32Button::TWin32Button(HWND parent, TNativeEvents& events) : TWin32Control(events)
{
    // The button is made with no size and without WS_VISIBLE, so it stays unseen until SetBounds
    // and SetVisible are called.
    const HWND handle = CreateWindowExW(0, WC_BUTTONW, L"", WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, 0, 0, 0, parent, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        throw Exception("cannot make a button");
    Attach(handle);
    // The object pointer becomes the subclass's reference data and comes back to Procedure as
    // self.
    SetWindowSubclass(handle, Procedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

void TWin32Button::SetDefault(bool isDefault)
{
    // With TRUE as lParam the button redraws at once, so the thick default border appears or goes
    // without waiting for another paint.
    SendMessageW(handle_, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// Only this platform's own buttons are children of its panels and windows.
TWin32Button* TWin32Button::Of(HWND handle)
{
    wchar_t name[16] = {};
    // The comparison ignores case. A null handle or a failed GetClassNameW returns nullptr, and a
    // longer class name is cut to fit the buffer, so it cannot equal the button's.
    if (!handle || !GetClassNameW(handle, name, 16) || lstrcmpiW(name, WC_BUTTONW) != 0)
        return nullptr;
    // Attach stored the TWin32Control pointer, so the cast goes back through that type before the
    // static_cast down to the button.
    return static_cast<TWin32Button*>(reinterpret_cast<TWin32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
}

void TWin32Button::Clicked(HWND handle)
{
    if (TWin32Button* button = Of(handle))
        button->Events().NativeClicked();
}

LRESULT CALLBACK TWin32Button::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, [[maybe_unused]] UINT_PTR id, DWORD_PTR self)
{
    return Guarded<LRESULT>(0, [&]() -> LRESULT {
        auto* button = reinterpret_cast<TWin32Button*>(self);
        switch (message) {
        case WM_SETFOCUS:
            if (TWin32Window* window = TWin32Window::Of(RootOf(handle)))
                window->Focused(handle);
            if (!TWin32Window::FocusingFromProgram())
                button->Events().NativeFocused();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(handle, Procedure, subclassId);
            // After WM_NCDESTROY the handle is no longer valid, and clearing it keeps the
            // destructor from destroying the window a second time.
            button->Forget();
            break;
        }
        return DefSubclassProc(handle, message, wParam, lParam);
    });
}
