#pragma once
#include "vcl/platform/win32/Win32Api.h"

#include <memory>
#include <string>

// The answer to WM_GETOBJECT for an image's client area: the system's own
// accessible object of the window, which screen readers and UI Automation
// read, named with the image's description and in a graphic's role. The
// object reads the description as it is when asked: a screen reader may
// keep the object and read it again after each change.
LRESULT ImageAccessibleObject(HWND image, WPARAM wParam, std::shared_ptr<const std::wstring> description);
