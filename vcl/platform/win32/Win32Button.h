#pragma once
#include "vcl/platform/win32/Win32Control.h"

// A BUTTON control. Its clicks come to its parent as BN_CLICKED, which the
// parent hands on with Clicked; the focus it takes by a click is reported,
// and its window learns that it had the focus.
class TWin32Button : public TWin32Control<TNativeButton> {
public:
    TWin32Button(HWND parent, TNativeEvents& events);

    void SetDefault(bool isDefault) override;

    // The user clicked the button with this handle, if it is one of these.
    static void Clicked(HWND handle);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    static TWin32Button* Of(HWND handle);
};
