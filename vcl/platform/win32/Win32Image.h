#pragma once
#include "vcl/platform/win32/Win32Control.h"

#include <memory>
#include <string>

// A child window that shows the layer's bitmap as a 32-bit top-down DIB,
// straight from its rows, each pixel a square of whole screen pixels, and
// reports the mouse over it. A pressed button
// captures the mouse until every button is up, so that a drag goes on
// outside the window. Screen readers read the description as the
// window's accessible name.
class TWin32Image : public TWin32Control<TNativeImage> {
public:
    TWin32Image(HWND parent, TNativeEvents& events);

    void SetBitmap(const TRaster* bitmap) override;
    void Repaint(const TRect& rect) override;
    void SetPixelSize(std::int32_t size) override;
    void SetDescription(const std::string& text) override;

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    static TWin32Image* Of(HWND handle);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC context, const RECT& area) const;
    void Mouse(TNativeMouseAction action, TMouseButton button, WPARAM wParam, LPARAM lParam);

    static inline ATOM class_ = 0;
    const TRaster* bitmap_ = nullptr;
    LONG pixelSize_ = 1;
    // Shared with the accessible objects handed out, which may outlive
    // the window.
    std::shared_ptr<std::wstring> description_ = std::make_shared<std::wstring>();
};
