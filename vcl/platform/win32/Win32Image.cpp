/*
 * A child window that draws the layer's raster scaled by a whole pixel size and turns mouse
 * messages into the layer's mouse events. Its window class is registered when the first image is
 * made and is shared by all images. The object goes to CreateWindowExW as the creation parameter,
 * and Procedure attaches it at WM_NCCREATE. From then on Handle receives the messages: painting
 * goes to Paint, mouse messages to Mouse, and WM_GETOBJECT gives screen readers an object that
 * shares the description string.
 */
#include "vcl/platform/win32/Win32Image.h"

#include "vcl/core/Exceptions.h"
#include "vcl/platform/win32/ExtendedPrecision.h"
#include "vcl/platform/win32/ImageAccessible.h"
#include "vcl/platform/win32/WideString.h"
#include "vcl/platform/win32/WindowProcGuard.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// Capture is released only when none of these buttons is still held after a button goes up.
constexpr WPARAM anyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The buttons and keys held after the event, as the message says them.
TShiftState MouseShiftState(WPARAM wParam)
{
    TShiftState shift;
    if (wParam & MK_SHIFT)
        shift.Include(ssShift);
    if (wParam & MK_CONTROL)
        shift.Include(ssCtrl);
    // Mouse messages carry no Alt flag in wParam, so the key state at the time of the message is
    // read instead; a negative value means the key is down.
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    if (wParam & MK_LBUTTON)
        shift.Include(ssLeft);
    if (wParam & MK_RBUTTON)
        shift.Include(ssRight);
    if (wParam & MK_MBUTTON)
        shift.Include(ssMiddle);
    return shift;
}

} // namespace

TWin32Image::TWin32Image(HWND parent, TNativeEvents& events) : TWin32Control(events)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // If registration fails, class_ stays zero and the next image tries to register again.
    if (!class_) {
        WNDCLASSEXW imageClass{};
        imageClass.cbSize = sizeof(imageClass);
        // Without CS_DBLCLKS the window would receive no double-click messages.
        imageClass.style = CS_DBLCLKS;
        imageClass.lpfnWndProc = Procedure;
        imageClass.hInstance = instance;
        imageClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        imageClass.lpszClassName = L"TeisekibunImage";
        class_ = RegisterClassExW(&imageClass);
        if (!class_)
            throw Exception("cannot register the image class");
    }
    CreateWindowExW(0, MAKEINTATOM(class_), L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr, instance, this);
    // handle_ is set only by Attach at WM_NCCREATE, so it is still null here if the window never
    // reached that message.
    if (!handle_)
        throw Exception("cannot make an image");
}

void TWin32Image::SetBitmap(const TRaster* bitmap)
{
    // The raster is not owned and must stay valid while it is shown. No erase is asked for,
    // because Paint covers the whole client area.
    bitmap_ = bitmap;
    InvalidateRect(handle_, nullptr, FALSE);
}

void TWin32Image::SetPixelSize(std::int32_t size)
{
    // Sizes below 1 become 1, so Paint never divides by zero; for example, 0 or -3 both give 1.
    pixelSize_ = std::max<LONG>(size, 1);
    InvalidateRect(handle_, nullptr, FALSE);
}

void TWin32Image::SetDescription(const std::string& text)
{
    *description_ = Wide(text);
    // A screen reader reads the name again when told that it changed.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle_, OBJID_CLIENT, CHILDID_SELF);
}

void TWin32Image::Repaint(const TRect& rect)
{
    // Bitmap pixels are turned into client pixels. With size 4, the rect (2,3,5,6) becomes
    // (8,12,20,24).
    const RECT area{rect.Left * pixelSize_, rect.Top * pixelSize_, rect.Right * pixelSize_, rect.Bottom * pixelSize_};
    InvalidateRect(handle_, &area, FALSE);
}

TWin32Image* TWin32Image::Of(HWND handle)
{
    // Images are recognised by the class atom, so a handle of any other class gives null.
    if (!handle || GetClassLongPtrW(handle, GCW_ATOM) != class_)
        return nullptr;
    return static_cast<TWin32Image*>(reinterpret_cast<TWin32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
}

LRESULT CALLBACK TWin32Image::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Guarded<LRESULT>(0, [&]() -> LRESULT {
        // Messages that come before WM_NCCREATE find the user data still zero, so Of gives null
        // and they go to DefWindowProcW.
        if (message == WM_NCCREATE)
            static_cast<TWin32Image*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Attach(handle);
        TWin32Image* image = Of(handle);
        if (!image)
            return DefWindowProcW(handle, message, wParam, lParam);
        // Windows destroys a parent's children with it; the objects stay.
        if (message == WM_NCDESTROY) {
            image->Forget();
            return DefWindowProcW(handle, message, wParam, lParam);
        }
        // This Handle is the member that handles messages, not TWin32Handle::Handle.
        return image->Handle(message, wParam, lParam);
    });
}

LRESULT TWin32Image::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC context = BeginPaint(handle_, &paint);
        Paint(context, paint.rcPaint);
        EndPaint(handle_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased; Paint covers every pixel, so there is no
        // flicker.
        return 1;
    case WM_LBUTTONDOWN: Mouse(nmDown, mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: Mouse(nmDown, mbRight, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: Mouse(nmDown, mbMiddle, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: Mouse(nmDoubleClick, mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONDBLCLK: Mouse(nmDoubleClick, mbRight, wParam, lParam); return 0;
    case WM_MBUTTONDBLCLK: Mouse(nmDoubleClick, mbMiddle, wParam, lParam); return 0;
    // A move has no button of its own. mbLeft fills the slot, and the buttons actually held are in
    // the shift state.
    case WM_MOUSEMOVE: Mouse(nmMove, mbLeft, wParam, lParam); return 0;
    case WM_LBUTTONUP: Mouse(nmUp, mbLeft, wParam, lParam); return 0;
    case WM_RBUTTONUP: Mouse(nmUp, mbRight, wParam, lParam); return 0;
    case WM_MBUTTONUP: Mouse(nmUp, mbMiddle, wParam, lParam); return 0;
    // The client area's object is the image's; the frame's and UI
    // Automation's own stay the system's.
    case WM_GETOBJECT:
        // OBJID_CLIENT is negative, and comparing it as a LONG matches whether or not the 64-bit
        // lParam was sign-extended.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            const LRESULT object = ImageAccessibleObject(handle_, wParam, description_);
            // The first object handed out loads COM's marshalling.
            EnsureExtendedPrecision();
            return object;
        }
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// The bitmap's rows go to the screen as they are: a top-down DIB of the
// rows under the area, as wide as the bitmap's stride, each pixel repeated
// over its square. Beside and below the bitmap the control's colour shows.
void TWin32Image::Paint(HDC context, const RECT& area) const
{
    RECT client;
    GetClientRect(handle_, &client);
    const LONG size = pixelSize_;
    const LONG width = bitmap_ ? bitmap_->Width : 0;
    const LONG height = bitmap_ ? bitmap_->Height : 0;
    // The strips beside and below the bitmap use the control's brush. With size 3, a bitmap 10
    // wide and a client 40 wide, the right strip runs from x 30 to 40.
    const RECT right{width * size, 0, client.right, client.bottom};
    const RECT below{0, height * size, std::min(width * size, client.right), client.bottom};
    FillRect(context, &right, Brush());
    FillRect(context, &below, Brush());
    // The painted area is turned into a range of bitmap pixels: the start is rounded down and the
    // end up, so partly covered pixels are drawn. With size 3, area.left 4 gives 1 and area.right
    // 8 gives (8+2)/3 = 3, limited to the width.
    const LONG left = std::max<LONG>(area.left / size, 0);
    const LONG top = std::max<LONG>(area.top / size, 0);
    const LONG end = std::min<LONG>((area.right + size - 1) / size, width);
    const LONG bottom = std::min<LONG>((area.bottom + size - 1) / size, height);
    // With no bitmap, the width and height are 0 and this returns, so bitmap_ is not null below.
    if (left >= end || top >= bottom)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    // The stride is used as the width so that every row lines up with the raster's memory; only
    // the columns up to end are drawn.
    info.bmiHeader.biWidth = static_cast<LONG>(bitmap_->Stride);
    // A negative height makes the DIB top-down. It starts at Row(top), so the DIB's row 0 is
    // bitmap row top, and the source y below is 0.
    info.bmiHeader.biHeight = -(bottom - top);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (size == 1) {
        SetDIBitsToDevice(context, left, top, static_cast<DWORD>(end - left), static_cast<DWORD>(bottom - top), left, 0, 0,
            static_cast<UINT>(bottom - top), bitmap_->Row(top), &info, DIB_RGB_COLORS);
        return;
    }
    // A whole factor with the nearest pixel: no pixel is blended.
    SetStretchBltMode(context, COLORONCOLOR);
    // Both the destination position and its size are multiplied by size, matching the source
    // rectangle pixel for pixel.
    StretchDIBits(context, left * size, top * size, (end - left) * size, (bottom - top) * size, left, 0, end - left, bottom - top,
        bitmap_->Row(top), &info, DIB_RGB_COLORS, SRCCOPY);
}

void TWin32Image::Mouse(TNativeMouseAction action, TMouseButton button, WPARAM wParam, LPARAM lParam)
{
    // Capturing on a press or a double click keeps moves and the release coming when the pointer
    // leaves the window.
    if (action == nmDown || action == nmDoubleClick)
        SetCapture(handle_);
    else if (action == nmUp && !(wParam & anyButton))
        ReleaseCapture();
    TShiftState shift = MouseShiftState(wParam);
    if (action == nmDoubleClick)
        shift.Include(ssDouble);
    // The coordinates are in client pixels, not bitmap pixels. Under capture they are signed and
    // can be negative when the pointer is left of or above the window.
    Events().NativeMouse(action, button, shift, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
