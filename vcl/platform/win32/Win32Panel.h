#pragma once
#include "vcl/platform/win32/Win32Control.h"

// A child window painted as a panel: its colour, a bevel one pixel wide,
// the caption centred in its font and text colour. It hands its buttons'
// clicks on and paints the corners round them in its own colour.
class TWin32Panel : public TWin32Control<TNativePanel> {
public:
    TWin32Panel(HWND parent, TNativeEvents& events);

    void SetBevel(TNativeBevel bevel) override;
    void SetBevelWidth(std::int32_t width) override;

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    static TWin32Panel* Of(HWND handle);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC context) const;

    static inline ATOM class_ = 0;
    TNativeBevel bevel_ = nbNone;
    int bevelWidth_ = 1;
};
