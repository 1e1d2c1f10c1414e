/*
 * Code shared by every kind of control, compiled once for each native kind by the explicit
 * instantiations at the end. Each object owns its window, its tool tip, its font and its
 * background brush. The kinds' own procedures read the caption, font, text colour and brush
 * through the protected getters when they paint. Attach links a window to its object through
 * GWLP_USERDATA, and the destructor clears that link before destroying the window.
 */
#include "vcl/platform/win32/Win32Control.h"

#include "vcl/platform/win32/WideString.h"
#include "vcl/platform/win32/Win32Window.h"

template <typename Native>
TWin32Control<Native>::~TWin32Control()
{
    // The tip is created with handle_ as its owner, and it is destroyed first, while the window it
    // belongs to still exists.
    if (tip_)
        DestroyWindow(tip_);
    if (handle_) {
        // Messages of the destruction find no object any more.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    // A brush exists from construction on, and SetColor only ever replaces it, so the destructor
    // always has one to delete.
    DeleteObject(brush_);
}

template <typename Native>
void TWin32Control<Native>::Attach(HWND handle)
{
    handle_ = handle;
    // The kinds' Of functions read this pointer back as a TWin32Control of their own kind.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

template <typename Native>
void TWin32Control<Native>::SetBounds(const TRect& bounds)
{
    SetWindowPos(handle_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

template <typename Native>
void TWin32Control<Native>::SetVisible(bool visible)
{
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

template <typename Native>
void TWin32Control<Native>::SetEnabled(bool enabled)
{
    EnableWindow(handle_, enabled);
}

template <typename Native>
void TWin32Control<Native>::SetText(const std::string& text)
{
    // The wide copy is kept for controls that paint their own caption. Wide throws on text that is
    // not UTF-8 before the window is changed.
    text_ = Wide(text);
    SetWindowTextW(handle_, text_.c_str());
    InvalidateRect(handle_, nullptr, TRUE);
}

template <typename Native>
void TWin32Control<Native>::SetFont(const TFontSpec& font, TColor textColor)
{
    // The new font is made and set on the window before the old one is released, so the window
    // never holds a deleted font.
    auto made = std::make_unique<TGdiFont>(font);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(made->Handle()), TRUE);
    font_ = std::move(made);
    textColor_ = textColor;
    InvalidateRect(handle_, nullptr, TRUE);
}

template <typename Native>
void TWin32Control<Native>::SetColor(TColor color)
{
    // As with the font, the new brush exists before the old one is deleted.
    HBRUSH brush = CreateSolidBrush(color);
    DeleteObject(brush_);
    brush_ = brush;
    InvalidateRect(handle_, nullptr, TRUE);
}

template <typename Native>
void TWin32Control<Native>::SetHint(const std::string& hint)
{
    if (!tip_) {
        // An empty hint on a control that has no tip yet makes no tip window.
        if (hint.empty())
            return;
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    std::wstring text = Wide(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // TTF_IDISHWND makes uId the tool's window handle; TTF_SUBCLASS lets the tip watch that
    // window's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(handle_) ? GetParent(handle_) : handle_;
    tool.uId = reinterpret_cast<UINT_PTR>(handle_);
    tool.lpszText = text.data();
    // The old tool is removed first, so a new hint replaces it. For example, "Save" followed by ""
    // removes the tool and adds nothing, while the tip window stays.
    SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!hint.empty())
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

template <typename Native>
void TWin32Control<Native>::SetTabStop(bool tabStop)
{
    const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    SetWindowLongPtrW(handle_, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}

template <typename Native>
void TWin32Control<Native>::SetFocus(bool byKeyboard)
{
    TWin32Window::FocusFromProgram(handle_);
    // Windows hides the focus mark until the keyboard is used.
    if (byKeyboard)
        SendMessageW(RootOf(handle_), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// GA_ROOT climbs the parent chain to the top-level window. A null handle gives null, so callers
// can pass on a handle that is already gone.
HWND RootOf(HWND handle)
{
    return handle ? GetAncestor(handle, GA_ROOT) : nullptr;
}

// The template's members are defined only in this file, so every kind that is used must be
// instantiated here.
template class TWin32Control<TNativeWindow>;
template class TWin32Control<TNativePanel>;
template class TWin32Control<TNativeButton>;
template class TWin32Control<TNativeImage>;
