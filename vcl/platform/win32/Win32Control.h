#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/win32/GdiFont.h"
#include "vcl/platform/win32/Win32Api.h"

#include <memory>
#include <string>

// The window of a native control, whatever its kind: the message box and
// the focus find a control's window through it.
class TWin32Handle {
public:
    virtual ~TWin32Handle() = default;
    HWND Handle() const { return handle_; }
    // The handle is gone once Windows has destroyed the window, as it
    // destroys a parent's children with it.
    void Forget() { handle_ = nullptr; }

protected:
    HWND handle_ = nullptr;
};

// What every control of this platform does alike: its place, visibility,
// caption, font, colours, tool tip, tab stop and focus. The kinds differ in
// how they are made and painted.
template <typename Native>
class TWin32Control : public Native, public TWin32Handle {
public:
    ~TWin32Control() override;
    TWin32Control(const TWin32Control&) = delete;
    TWin32Control& operator=(const TWin32Control&) = delete;

    TNativeEvents& Events() const { return events_; }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const std::string& text) override;
    void SetFont(const TFontSpec& font, TColor textColor) override;
    void SetColor(TColor color) override;
    void SetHint(const std::string& hint) override;
    void SetTabStop(bool tabStop) override;
    void SetFocus(bool byKeyboard) override;

protected:
    explicit TWin32Control(TNativeEvents& events) : events_(events) {}
    // Called by a window procedure at WM_NCCREATE with the object that
    // made the window.
    void Attach(HWND handle);

    const std::wstring& Text() const { return text_; }
    HFONT Font() const { return font_ ? font_->Handle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }
    TColor TextColor() const { return textColor_; }
    HBRUSH Brush() const { return brush_; }

private:
    TNativeEvents& events_;
    std::wstring text_;
    std::unique_ptr<TGdiFont> font_;
    TColor textColor_ = 0;
    HBRUSH brush_ = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    HWND tip_ = nullptr;
};

// The top-level window that holds a handle, or nothing.
HWND RootOf(HWND handle);
