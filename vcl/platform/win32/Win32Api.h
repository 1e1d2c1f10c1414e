#pragma once
// <windows.h> for this folder alone. The layer's headers come first: the
// API's VK_ macros would otherwise rewrite the layer's key constants of the
// same names, and CreateWindow and MessageBox, which the API defines as
// macros, are names of the platform interface; this folder calls the wide
// functions by their own names.
#include "vcl/core/Types.h"
#include "vcl/platform/Platform.h"

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <commctrl.h>

#undef CreateWindow
#undef MessageBox
