#pragma once
#include "vcl/platform/win32/Win32Control.h"

// A top-level window for a form. It reports its moves, sizes and state
// changes once it is shown, changes of its screen (resolution, work area,
// another monitor), the close button and, through the loop, every
// key before the control with the focus sees it. It keeps the control that
// last had the focus and gives the focus back to it whenever the window is
// activated again (after a message box, or from another window).
class TWin32Window : public TWin32Control<TNativeWindow> {
public:
    // The class is registered under the name given, with the program's icon.
    TWin32Window(TNativeEvents& events, const std::wstring& className, HICON icon);

    void SetBounds(const TRect& bounds) override;
    void SetFocus(bool byKeyboard) override;
    void Show(TNativeWindowState state) override;
    void Hide() override;
    TRect ScreenRect() const override;
    TRect WorkArea() const override;
    bool MaximizedClientMayGrow() const override { return true; }
    std::int32_t PixelsPerInch() const override;

    // The window of the class made here that holds the handle, or nothing.
    static TWin32Window* Of(HWND handle);
    // A key message of one of these windows goes to its events first;
    // returns whether it ends there, which a system key never does.
    static bool PreviewKey(const MSG& message);
    // Gives the focus to a window without reporting it as the user's doing.
    static void FocusFromProgram(HWND handle);
    // Whether the focus is being given by the program just now.
    static bool FocusingFromProgram() { return focusingFromProgram_; }
    // A control of this window took the focus.
    void Focused(HWND control) { lastFocus_ = control; }

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Sized(WPARAM kind);
    void Moved();
    bool FocusBack();
    TRect Client() const;
    MONITORINFO Monitor() const;

    static inline bool focusingFromProgram_ = false;
    static inline ATOM class_ = 0;
    bool shown_ = false;
    TNativeWindowState state_ = nwsNormal;
    TRect reported_;
    HWND lastFocus_ = nullptr;
    // The monitor the window was on at its last move.
    HMONITOR monitor_ = nullptr;
};
