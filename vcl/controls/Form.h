#pragma once
#include "vcl/controls/WinControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TButton;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };

using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TMonitorDpiChangedEvent = std::function<void(TObject* sender, std::int32_t oldDpi, std::int32_t newDpi)>;

// A top-level window. Its bounds are the outer bounds of the restored
// window, frame included; the controls align in the client area, which is
// 16 pixels narrower and 39 lower (8-pixel borders, a 31-pixel title bar
// with its border on top), as on the platform the layouts were made on.
//
// Keys: Tab and Shift+Tab move the focus among the tab stops and Enter
// clicks the focused button if it is a tab stop, or else the default
// button; the form acts on them before anything else sees them. With
// KeyPreview every other key runs OnKeyDown and OnKeyUp first, and a key
// they set to 0 reaches no control.
//
// OnResize runs from the event loop once the window is on screen, and then
// after each change of the client size; changes that follow each other
// before the loop comes round run it once, at the size the window has then.
// OnAfterMonitorDpiChanged runs from the loop after the window's screen
// has changed its pixels per inch, once the controls are at the new scale.
// OnScreenChange runs from the loop after the window's screen has changed
// in any way (its size, its work area, its pixels per inch, or the window
// is on another screen now), once the controls are at the new scale and
// place and the images have bitmaps for the screen; changes that follow
// each other before the loop comes round run it once.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    // poScreenCenter and poDesktopCenter centre the restored window on the
    // screen when it is shown; the others leave it where its bounds say.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState windowState);

    // While the window is shown maximised or minimised, bounds set from
    // code are kept for when it is restored: each side the call changes
    // from the shown bounds replaces that side of the restored bounds, so
    // that SetTop moves the restored window and keeps its restored size.
    void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;
    std::int32_t ClientWidth() const override;
    std::int32_t ClientHeight() const override;
    void SetClientWidth(std::int32_t width);
    void SetClientHeight(std::int32_t height);

    // The scale of the window's screen: the form and its controls keep the
    // layout's 96 pixels to the inch, and the screen shows them at its own.
    TScreenScale Scale() const { return scale_; }
    // The client area the window has maximised on its screen as it is now,
    // in the layout's pixels.
    TPoint MaximizedClientSize() const;
    // The client area as large as the work area, and whether the platform
    // may give a maximised window more than it first has, up to that.
    TPoint WorkAreaClientSize() const;
    bool MaximizedClientMayGrow() const;

    // The control inside the form that has the focus, or will have it when
    // the window is next active.
    TWinControl* ActiveControl() const { return focus_; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus to the next (or previous) tab stop after current.
    void SelectNext(TWinControl* current, bool forward);

    void Show();
    // Hides the window; closing the main form ends the application.
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TMonitorDpiChangedEvent OnAfterMonitorDpiChanged;
    TNotifyEvent OnScreenChange;

protected:
    void UpdateNativeBounds() override;
    void UpdateNativeVisibility() override;
    void Resized() override;
    void InitNative() override;

    void NativeMoved(const TRect& client, TNativeWindowState shownState) override;
    void NativeStateChanged(TNativeWindowState state) override;
    void NativeScaleChanged(std::int32_t pixelsPerInch) override;
    void NativeScreenChanged() override;
    void NativeExposed() override;
    void NativeCloseRequested() override;
    bool NativeKeyDown(std::uint16_t key, TShiftState shift) override;
    bool NativeKeyUp(std::uint16_t key, TShiftState shift) override;

private:
    friend class TApplication;
    friend class TControl;
    friend class TWinControl;

    TNativeWindow& Window() const;
    // The scale of a screen of that many pixels per inch, with the
    // device's own.
    TScreenScale ScaleAt(std::int32_t pixelsPerInch) const;
    void DoCreate();
    void ShowWindow();
    void ScheduleResize();
    void DeliverResize();
    void ScheduleScreenChange();
    // Posts the delivery to the loop unless it is posted already; it runs
    // only while the form lives.
    void PostOnce(bool& posted, void (TForm::*deliver)());
    void DeliverScreenChange();
    // Each returns whether the key goes on to the control that has the focus.
    bool KeyPressed(std::uint16_t key, TShiftState shift);
    bool KeyReleased(std::uint16_t key, TShiftState shift);
    TButton* ButtonForEnter() const;
    // Gives the control the focus, on the screen too.
    void FocusControl(TWinControl* control, bool byKeyboard = false);
    // The user's click has given the control the focus.
    void FocusTaken(TWinControl* control);
    // The control is hidden, disabled or leaves the form: the focus leaves
    // it and whatever lies inside it.
    void ControlLeaving(TControl* control);

    std::string caption_;
    bool keyPreview_ = false;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TRect restoredBounds_;
    TScreenScale scale_;
    TWinControl* focus_ = nullptr;
    bool shown_ = false;
    // The state the window shows, which may differ from WindowState while
    // the platform has not yet carried out a change.
    TNativeWindowState shownState_ = nwsNormal;
    bool exposed_ = false;
    // A resize posted to the loop runs only while the form lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool resizePosted_ = false;
    std::int32_t notifiedWidth_ = -1;
    std::int32_t notifiedHeight_ = -1;
    bool screenChangePosted_ = false;
    // What a maximised window's frame takes of the work area, in screen
    // pixels: learnt from the window shown maximised, the layout's title
    // bar until then.
    TPoint maximizedFrame_;
    bool maximizedFrameKnown_ = false;
};
