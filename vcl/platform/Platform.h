#pragma once
#include "vcl/core/Types.h"
#include "vcl/platform/TextEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Names avoid those <windows.h> turns into macros (CreateWindow,
// MessageBox, TextOut).
//
// What a platform gives the layer: native windows and controls that show
// what the layer decides, a message box, a queue and the run loop; and what
// it gives back: plain input events. The layer decides every behaviour
// (focus, Tab and Enter, the default button, alignment, the window's state);
// a platform only creates, shows and forwards.

enum TNativeWindowState { nwsNormal, nwsMinimized, nwsMaximized };
enum TNativeMouseAction { nmDown, nmDoubleClick, nmMove, nmUp };
enum TNativeBevel { nbNone, nbLowered, nbRaised, nbSpace };
enum TMessageIcon { miStop, miWarning };

// The layer's side of a native thing: the platform calls these from its
// event loop. A platform catches nothing; the layer hands every error of a
// handler to the application's handler before it returns.
class TNativeEvents {
public:
    virtual ~TNativeEvents() = default;
    // A window's client area moved or changed size on screen, by the user,
    // the window manager or a state change; screen coordinates, with the
    // state the window shows at that moment (a window manager may report
    // the restored size before the change of state).
    virtual void NativeMoved([[maybe_unused]] const TRect& client, [[maybe_unused]] TNativeWindowState shownState) {}
    virtual void NativeStateChanged([[maybe_unused]] TNativeWindowState state) {}
    // The window's screen has another number of pixels per inch (it moved
    // to another monitor, or the user changed the scale); the move to the
    // new size follows.
    virtual void NativeScaleChanged([[maybe_unused]] std::int32_t pixelsPerInch) {}
    // The window's screen changed: its size, its work area, or the window
    // is on another screen now. The layer then chooses the figure's zoom
    // again and makes the image's bitmap for the screen's maximised client
    // area (see TNativeWindow::WorkArea). A change of pixels per inch comes
    // as NativeScaleChanged alone; the layer takes it as a change of screen
    // too.
    virtual void NativeScreenChanged() {}
    // The window is on the screen for the first time.
    virtual void NativeExposed() {}
    // The user asked to close the window; the layer closes it or not.
    virtual void NativeCloseRequested() {}
    // A key as a virtual-key code, at the window, before any native control
    // sees it; a held key repeats its press, not its release. Each returns
    // whether the key goes on to the native control that has the focus.
    virtual bool NativeKeyDown([[maybe_unused]] std::uint16_t key, [[maybe_unused]] TShiftState shift) { return true; }
    virtual bool NativeKeyUp([[maybe_unused]] std::uint16_t key, [[maybe_unused]] TShiftState shift) { return true; }
    // The mouse over an image; x and y on the image, the shift state with
    // the buttons held after the event.
    virtual void NativeMouse([[maybe_unused]] TNativeMouseAction action, [[maybe_unused]] TMouseButton button, [[maybe_unused]] TShiftState shift, [[maybe_unused]] std::int32_t x, [[maybe_unused]] std::int32_t y) {}
    // The native control took the focus by the user's doing (a click).
    virtual void NativeFocused() {}
    // The user pressed and released a button (mouse, Space, touch).
    virtual void NativeClicked() {}
};

// Every native thing: a window, or a child of one. Bounds are in the
// parent's client coordinates; a window's are those of its client area on
// the screen.
class TNativeControl {
public:
    virtual ~TNativeControl() = default;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The window's title, a panel's or a button's caption.
    virtual void SetText(const std::string& text) = 0;
    // Colour values are resolved RGB (0x00BBGGRR).
    virtual void SetFont(const TFontSpec& font, TColor textColor) = 0;
    virtual void SetColor(TColor color) = 0;
    // Tool tip; empty for none.
    virtual void SetHint(const std::string& hint) = 0;
    // A tab stop; the layer moves the focus on Tab itself, and a click
    // focuses a button whether it is a tab stop or not.
    virtual void SetTabStop(bool tabStop) = 0;
    // byKeyboard: by Tab, where platforms show a focus mark.
    virtual void SetFocus(bool byKeyboard) = 0;
};

class TNativeWindow : public TNativeControl {
public:
    // Opens the window, or changes its state. The window's restored client
    // area is the last one set with SetBounds.
    virtual void Show(TNativeWindowState state) = 0;
    virtual void Hide() = 0;
    // The whole screen and the part of it free for windows (without the
    // task bars), in screen coordinates.
    //
    // The layer reads a maximised window's client area from these: the
    // work area less the frame a maximised window keeps there (its title
    // bar). It learns the frame from the client area the window reports
    // while shown maximised (NativeMoved with nwsMaximized: the work area
    // less that client area), and takes the layout's title bar until then.
    // The figure's zoom is chosen for that area; an image's bitmap covers
    // it and TPlatform::MaximizedGrowth besides. The layer reads the work
    // area at every move while shown maximised, and again, from the loop,
    // after every NativeScreenChanged and NativeScaleChanged.
    virtual TRect ScreenRect() const = 0;
    virtual TRect WorkArea() const = 0;
    // Whether a maximised window may be given more of the work area after
    // the layer first lays it out (Wine at more than 96 pixels per inch
    // gives it its last rows later): an image's bitmap there is made for
    // the whole work area.
    virtual bool MaximizedClientMayGrow() const { return false; }
    // The pixels per inch of the window's screen. A platform that scales
    // for the program itself gives its own pixels at 96 to the inch.
    virtual std::int32_t PixelsPerInch() const { return 96; }
    // The pixels per inch of the screen's device pixels when its own are
    // those given: the same, unless the platform shows its own pixels at
    // another density (Qt at a device pixel ratio of 1.5: 144 for 96). An
    // image's bitmap has the device's pixels; the positions of everything,
    // the mouse's too, stay in the platform's own.
    virtual std::int32_t DevicePixelsPerInch(std::int32_t pixelsPerInch) const { return pixelsPerInch; }
};

class TNativePanel : public TNativeControl {
public:
    virtual void SetBevel(TNativeBevel bevel) = 0;
    // The bevel's width in the screen's pixels: the layout's one pixel at
    // the screen's scale.
    virtual void SetBevelWidth([[maybe_unused]] std::int32_t width) {}
};

class TNativeButton : public TNativeControl {
public:
    virtual void SetDefault(bool isDefault) = 0;
};

// Shows a bitmap the layer owns at the control's top-left corner; where
// the bitmap does not reach, the colour set with SetColor shows.
class TNativeImage : public TNativeControl {
public:
    // The bitmap stays the layer's and lives until it is replaced; nullptr
    // for none.
    virtual void SetBitmap(const TRaster* bitmap) = 0;
    // Shows the bitmap's rectangle anew, at the latest when the loop next
    // comes round.
    virtual void Repaint(const TRect& rect) = 0;
    // Each pixel of the bitmap covers a square of this many of the device's
    // pixels a side (see TNativeWindow::DevicePixelsPerInch); the mouse's
    // positions stay the screen's.
    virtual void SetPixelSize([[maybe_unused]] std::int32_t size) {}
    // What the bitmap shows, in words, for screen readers; a platform
    // without them leaves it.
    virtual void SetDescription([[maybe_unused]] const std::string& text) {}
};

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // Starts the platform with the program's arguments, once. A platform
    // that cannot show windows says why on standard error and ends the
    // program with status 1. Returns a warning for the user, to be shown
    // beside the main window (fonts the captions need and the system
    // lacks), or nothing.
    virtual std::string Start(int& argc, char** argv) = 0;
    // Ends the platform, once the layer has freed every native thing.
    virtual void Finish() = 0;
    // The program's file name without folder and extension.
    virtual std::string ProgramName() const = 0;
    // The icon of every window, and the name the desktop groups them under.
    virtual void SetIcon(const std::string& path) = 0;
    virtual void SetClassName(const std::string& name) = 0;

    virtual std::unique_ptr<TNativeWindow> MakeWindow(TNativeEvents& events) = 0;
    virtual std::unique_ptr<TNativePanel> MakePanel(TNativeControl& parent, TNativeEvents& events) = 0;
    virtual std::unique_ptr<TNativeButton> MakeButton(TNativeControl& parent, TNativeEvents& events) = 0;
    virtual std::unique_ptr<TNativeImage> MakeImage(TNativeControl& parent, TNativeEvents& events) = 0;

    // A message box with an OK button. A modal one returns when it is
    // closed, no other window taking input meanwhile; otherwise it stays
    // beside the window given (or none) and the call returns at once.
    virtual void ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal) = 0;
    // How much wider and taller than now a maximised window's client area
    // can become while the program runs, with no NativeScreenChanged: the
    // layer adds it to the work area less the maximised frame. A desktop's
    // maximised window is as large as its screen allows; a page's screen
    // may turn, and the browser's window around the page may grow.
    virtual TPoint MaximizedGrowth() const { return {}; }

    // Runs the call from the loop, after what is queued before it.
    virtual void Post(std::function<void()> call) = 0;
    // Runs the loop until Quit is called from inside it.
    virtual void Run() = 0;
    virtual void Quit() = 0;

    virtual TTextEngine& Text() = 0;
};

// The platform this program is built for; each platform's folder defines it.
TPlatform& Platform();
