/*
 * A child window that paints all of its client area itself: its brush, bevel rings and a caption
 * centred inside the bevel. Its window class is registered when the first panel is made. The
 * object is passed as the creation parameter and attached at WM_NCCREATE, after which Handle takes
 * the messages. The panel passes its buttons' BN_CLICKED on to TWin32Button::Clicked and gives
 * buttons its own brush, so their corners match the panel.
 */
#include "vcl/platform/win32/Win32Panel.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/Win32Button.h"
#include "vcl/platform/win32/WindowProcGuard.h"

#include <algorithm>

namespace {

// The bevel's colours as Windows 10 has them, as the layer's button face
// is Windows 10's (0xF0F0F0) and not the system's of the moment.
constexpr COLORREF bevelLight = RGB(255, 255, 255);
constexpr COLORREF bevelShadow = RGB(160, 160, 160);

// GDI's LineTo does not draw its end point, so each line stops one pixel short of (x1,y1).
void Line(HDC context, int x0, int y0, int x1, int y1)
{
    MoveToEx(context, x0, y0, nullptr);
    LineTo(context, x1, y1);
}

} // namespace

TWin32Panel::TWin32Panel(HWND parent, TNativeEvents& events) : TWin32Control(events)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!class_) {
        WNDCLASSEXW panelClass{};
        panelClass.cbSize = sizeof(panelClass);
        // A resize repaints the whole panel, because the bevel sits on the edges and the caption
        // is centred.
        panelClass.style = CS_HREDRAW | CS_VREDRAW;
        panelClass.lpfnWndProc = Procedure;
        panelClass.hInstance = instance;
        panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        panelClass.lpszClassName = L"TeisekibunPanel";
        class_ = RegisterClassExW(&panelClass);
        if (!class_)
            throw Exception("cannot register the panel class");
    }
    // WS_CLIPCHILDREN keeps the panel's fill from painting over its buttons.
    CreateWindowExW(0, MAKEINTATOM(class_), L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr, instance, this);
    if (!handle_)
        throw Exception("cannot make a panel");
}

void TWin32Panel::SetBevelWidth(std::int32_t width)
{
    // Widths below 1 become 1.
    bevelWidth_ = std::max(width, 1);
    InvalidateRect(handle_, nullptr, TRUE);
}

void TWin32Panel::SetBevel(TNativeBevel bevel)
{
    bevel_ = bevel;
    InvalidateRect(handle_, nullptr, TRUE);
}

TWin32Panel* TWin32Panel::Of(HWND handle)
{
    if (!handle || GetClassLongPtrW(handle, GCW_ATOM) != class_)
        return nullptr;
    return static_cast<TWin32Panel*>(reinterpret_cast<TWin32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
}

LRESULT CALLBACK TWin32Panel::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Guarded<LRESULT>(0, [&]() -> LRESULT {
        if (message == WM_NCCREATE)
            static_cast<TWin32Panel*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Attach(handle);
        TWin32Panel* panel = Of(handle);
        if (!panel)
            return DefWindowProcW(handle, message, wParam, lParam);
        // Windows destroys a parent's children with it; the objects stay.
        if (message == WM_NCDESTROY) {
            panel->Forget();
            return DefWindowProcW(handle, message, wParam, lParam);
        }
        return panel->Handle(message, wParam, lParam);
    });
}

LRESULT TWin32Panel::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC context = BeginPaint(handle_, &paint);
        Paint(context);
        EndPaint(handle_, &paint);
        return 0;
    }
    // Themed buttons ask their parent to paint what lies behind their corners.
    case WM_PRINTCLIENT:
        // wParam is the device context the button wants the panel's background drawn into.
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        // lParam is the window that sent the notification; Clicked ignores any window that is not
        // one of this platform's buttons.
        if (HIWORD(wParam) == BN_CLICKED)
            TWin32Button::Clicked(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORBTN:
        // The brush stays owned by the control, and the button uses it for its background.
        return reinterpret_cast<LRESULT>(Brush());
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// A raised bevel lights the top and left edges and shades the bottom and
// right ones, a lowered one the other way round.
void TWin32Panel::Paint(HDC context) const
{
    RECT client;
    GetClientRect(handle_, &client);
    FillRect(context, &client, Brush());
    if ((bevel_ == nbRaised || bevel_ == nbLowered) && client.right > 0 && client.bottom > 0) {
        const COLORREF light = bevelLight;
        const COLORREF shade = bevelShadow;
        // The stock DC pen takes its colour from SetDCPenColor, so no pens are made or deleted.
        const HGDIOBJ oldPen = SelectObject(context, GetStockObject(DC_PEN));
        // Ring by ring from the outside in, each one pixel wide.
        for (int i = 0; i < bevelWidth_; ++i) {
            // With a client of 100x50, ring 0 runs down the left at x 0 and across the top at y 0
            // to x 99, and the right edge is at x 99 and the bottom at y 49. Ring 1 lies one pixel
            // inside.
            const LONG right = client.right - i;
            const LONG bottom = client.bottom - i;
            SetDCPenColor(context, bevel_ == nbRaised ? light : shade);
            Line(context, i, bottom - 1, i, i);
            Line(context, i, i, right, i);
            SetDCPenColor(context, bevel_ == nbRaised ? shade : light);
            Line(context, right - 1, i, right - 1, bottom);
            Line(context, i, bottom - 1, right, bottom - 1);
        }
        SelectObject(context, oldPen);
    }
    if (bevel_ != nbNone)
        InflateRect(&client, -bevelWidth_, -bevelWidth_);
    if (Text().empty())
        return;
    const HGDIOBJ oldFont = SelectObject(context, Font());
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, TextColor());
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it
    // is rather than as an underline.
    DrawTextW(context, Text().c_str(), static_cast<int>(Text().size()), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The old font is put back so the device context is left as it was found.
    SelectObject(context, oldFont);
}
