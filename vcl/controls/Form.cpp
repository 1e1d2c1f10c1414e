/*
 * Keeps a top-level form's bounds, window state and focus in step with a native window. The bounds
 * include a fixed frame, and the border constants subtract it to give the client area.
 * UpdateNativeBounds sends the client rectangle to the screen at scale_, and NativeMoved turns the
 * reported screen rectangle back into layout pixels and adds the frame. restoredBounds_ holds the
 * normal-state bounds while the window is maximised or minimised, and ShowWindow, SetBounds,
 * NativeMoved and NativeStateChanged read or rewrite it. Resize and screen-change notices are
 * posted to the loop at most once at a time through PostOnce, guarded by a weak pointer to alive_.
 */
#include "vcl/controls/Form.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Button.h"

#include <algorithm>

namespace {

// The frame of a window on the platform the layouts were made on.
constexpr std::int32_t borderLeft = 8;
// With 8-pixel sides and bottom and a 31-pixel top, the constructor's 320x240 form has a client
// area of 320-16=304 by 240-39=201.
constexpr std::int32_t borderTop = 31;
constexpr std::int32_t borderRight = 8;
constexpr std::int32_t borderBottom = 8;

// Any native state other than minimised or maximised maps to wsNormal.
TWindowState WindowStateOf(TNativeWindowState state)
{
    switch (state) {
    case nwsMinimized: return wsMinimized;
    case nwsMaximized: return wsMaximized;
    default: return wsNormal;
    }
}

// True when inner is outer or lies anywhere below it in the Parent chain; a null inner gives
// false.
bool Contains(const TControl* outer, const TControl* inner)
{
    for (const TControl* control = inner; control; control = control->Parent())
        if (control == outer)
            return true;
    return false;
}

} // namespace

// ScaleAt reads the window, so AttachNative must come first; SetBounds then also records the
// 320x240 default as the restored bounds, since shown_ is still false.
TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    AttachNative(Platform().MakeWindow(*this));
    scale_ = ScaleAt(Window().PixelsPerInch());
    SetBounds(0, 0, 320, 240);
}

// If this form is the application's main form, the application's pointer is cleared so it no
// longer names a destroyed form.
TForm::~TForm()
{
    focus_ = nullptr;
    if (Application->mainForm_ == this)
        Application->mainForm_ = nullptr;
}

// The downcast relies on the native part being the window that MakeWindow returned in the
// constructor.
TNativeWindow& TForm::Window() const
{
    return static_cast<TNativeWindow&>(*Native());
}

void TForm::InitNative()
{
    TWinControl::InitNative();
    // After the base initialisation the native window is given the caption stored in caption_.
    Native()->SetText(caption_);
}

void TForm::DoCreate()
{
    // OnCreate runs through DispatchEvent only when a handler is bound.
    if (OnCreate)
        DispatchEvent([this] { OnCreate(this); });
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Native()->SetText(caption_);
}

void TForm::SetWindowState(TWindowState windowState)
{
    if (windowState == windowState_)
        return;
    windowState_ = windowState;
    // Before the first show the state is only stored; ShowWindow applies it when the window opens.
    if (shown_)
        ShowWindow();
}

void TForm::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    if (shown_ && windowState_ != wsNormal) {
        // SetLeft, SetTop, SetWidth and SetHeight pass on the other three
        // as the window shows them now, maximised: what the call changes
        // goes to the restored bounds, what it leaves keeps its restored value.
        const TRect shown = BoundsRect();
        // Example: shown maximised at 0,0 1920x1080 with restored 100,100 400x300, SetTop(50)
        // passes 0,50,1920,1080; only the top differs, so the restored bounds become 100,50
        // 400x300 and the shown bounds stay as they are.
        const TRect kept = restoredBounds_;
        const std::int32_t newLeft = left != shown.Left ? left : kept.Left;
        const std::int32_t newTop = top != shown.Top ? top : kept.Top;
        const std::int32_t newWidth = width != shown.Width() ? width : kept.Width();
        const std::int32_t newHeight = height != shown.Height() ? height : kept.Height();
        restoredBounds_ = {newLeft, newTop, newLeft + newWidth, newTop + newHeight};
        return;
    }
    // In the normal state, or before the first show, the call moves the form at once and also
    // becomes the restored bounds.
    restoredBounds_ = {left, top, left + width, top + height};
    TWinControl::SetBounds(left, top, width, height);
}

std::int32_t TForm::ClientWidth() const
{
    // Never negative: a form narrower than its 16-pixel frame has a client width of 0.
    return std::max(0, Width() - borderLeft - borderRight);
}

std::int32_t TForm::ClientHeight() const
{
    // Never negative: a form lower than its 39-pixel frame has a client height of 0.
    return std::max(0, Height() - borderTop - borderBottom);
}

void TForm::SetClientWidth(std::int32_t width)
{
    // Adds the frame back, e.g. a client width of 304 sets Width to 320.
    SetWidth(width + borderLeft + borderRight);
}

void TForm::SetClientHeight(std::int32_t height)
{
    SetHeight(height + borderTop + borderBottom);
}

void TForm::UpdateNativeBounds()
{
    if (!Native())
        return;
    const std::int32_t left = Left() + borderLeft;
    const std::int32_t top = Top() + borderTop;
    // Only the client area goes to the native window: a form at 0,0 sized 320x240 gives the client
    // rectangle 8,31 to 312,232, which scale_ converts to screen pixels.
    Window().SetBounds(scale_.ToScreen(TRect{left, top, left + ClientWidth(), top + ClientHeight()}));
}

void TForm::UpdateNativeVisibility()
{
    if (!Native())
        return;
    if (Visible()) {
        ShowWindow();
    } else {
        Window().Hide();
        // Clearing shown_ makes the next show take ShowWindow's opening path again, re-centring
        // for the centring positions.
        shown_ = false;
    }
}

void TForm::Show()
{
    SetVisible(true);
}

void TForm::Close()
{
    SetVisible(false);
    // The window is hidden first; only the main form also ends the application.
    if (Application->MainForm() == this)
        Application->Terminate();
}

void TForm::ShowWindow()
{
    const bool opening = !shown_;
    // On opening, the restored bounds are applied, centred first for the two centring positions.
    if (opening) {
        TRect restored = restoredBounds_;
        if (position_ == poScreenCenter || position_ == poDesktopCenter) {
            const TRect screen = scale_.FromScreen(Window().ScreenRect());
            // Example: a 1920x1080 screen in layout pixels and a 320x240 form give left
            // (1920-320)/2=800 and top (1080-240)/2=420.
            const std::int32_t left = screen.Left + (screen.Width() - restored.Width()) / 2;
            const std::int32_t top = screen.Top + (screen.Height() - restored.Height()) / 2;
            restored = {left, top, left + restored.Width(), top + restored.Height()};
        }
        restoredBounds_ = restored;
        ChangeBounds(restored);
        shown_ = true;
    }
    switch (windowState_) {
    case wsMaximized:
        Window().Show(nwsMaximized);
        break;
    case wsMinimized:
        Window().Show(nwsMinimized);
        break;
    case wsNormal: {
        // The platform may restore a size it kept, not the one set since.
        const TRect restored = restoredBounds_;
        Window().Show(nwsNormal);
        ChangeBounds(restored);
        // Stored again after ChangeBounds, so restoredBounds_ holds the bounds saved before the
        // show, whatever ChangeBounds or the show changed in between.
        restoredBounds_ = restored;
        break;
    }
    }
    // A window opens with the focus on its first tab stop.
    if (opening && !ActiveControl())
        SelectNext(nullptr, true);
}

TScreenScale TForm::ScaleAt(std::int32_t pixelsPerInch) const
{
    return TScreenScale(pixelsPerInch, Window().DevicePixelsPerInch(pixelsPerInch));
}

TPoint TForm::WorkAreaClientSize() const
{
    const TRect work = Window().WorkArea();
    // The whole work area, converted to layout pixels, with no frame taken off.
    return {scale_.FittedFromScreen(work.Width()), scale_.FittedFromScreen(work.Height())};
}

bool TForm::MaximizedClientMayGrow() const
{
    return Window().MaximizedClientMayGrow();
}

TPoint TForm::MaximizedClientSize() const
{
    const TRect work = Window().WorkArea();
    // Until a maximised window has reported its client area, the frame is taken as no width and
    // the 31-8=23 pixels of height, converted to screen pixels.
    const TPoint frame = maximizedFrameKnown_ ? maximizedFrame_ : TPoint{0, scale_.ToScreen(borderTop - borderBottom)};
    return {scale_.FittedFromScreen(std::max(0, work.Width() - frame.X)), scale_.FittedFromScreen(std::max(0, work.Height() - frame.Y))};
}

void TForm::NativeMoved(const TRect& screenClient, TNativeWindowState shownState)
{
    if (shownState == nwsMaximized) {
        const TRect work = Window().WorkArea();
        // The maximised frame is learnt as what the work area holds beyond the reported client
        // area, never negative.
        maximizedFrame_ = {std::max(0, work.Width() - screenClient.Width()), std::max(0, work.Height() - screenClient.Height())};
        maximizedFrameKnown_ = true;
    }
    // The inverse of UpdateNativeBounds: at a scale of 1, a client area at 8,31 sized 304x201
    // gives bounds 0,0 to 320,240.
    const std::int32_t left = scale_.FromScreen(screenClient.Left);
    const std::int32_t top = scale_.FromScreen(screenClient.Top);
    const TRect client{left, top, left + scale_.FittedFromScreen(screenClient.Width()), top + scale_.FittedFromScreen(screenClient.Height())};
    AdoptBounds({client.Left - borderLeft, client.Top - borderTop, client.Right + borderRight, client.Bottom + borderBottom});
    // A window manager may report the restored geometry before the change
    // of state; the form takes the change of state as the moment of restoring.
    if (shownState == nwsNormal && windowState_ == wsNormal && shown_)
        restoredBounds_ = BoundsRect();
}

void TForm::NativeStateChanged(TNativeWindowState state)
{
    const TWindowState before = windowState_;
    // The native state is taken over directly rather than through SetWindowState, so no show is
    // sent back to the platform.
    windowState_ = WindowStateOf(state);
    // A window manager may restore the window to the size it opened with.
    if (before != wsNormal && windowState_ == wsNormal)
        ChangeBounds(restoredBounds_);
}

// The window's own place follows from the move the platform reports at
// the new scale.
void TForm::NativeScaleChanged(std::int32_t pixelsPerInch)
{
    // The old pixels per inch is kept before scale_ changes, so the event can report both values.
    const TScreenScale before = scale_;
    const std::int32_t old = before.PixelsPerInch();
    scale_ = ScaleAt(pixelsPerInch);
    // An unchanged scale does nothing, so a repeated report of the same pixels per inch posts no
    // events.
    if (scale_ == before)
        return;
    ScaleChildren();
    // Unlike the screen change, this event is not coalesced: each scale change posts one. The new
    // value is read from scale_ when the post runs, and the weak pointer stops the post once the
    // form is destroyed.
    Platform().Post([this, alive = std::weak_ptr<bool>(alive_), old] {
        if (!alive.expired() && OnAfterMonitorDpiChanged)
            DispatchEvent([&] { OnAfterMonitorDpiChanged(this, old, scale_.PixelsPerInch()); });
    });
    // The screen change is also scheduled and merges with any that is already pending.
    ScheduleScreenChange();
}

void TForm::NativeScreenChanged()
{
    ScheduleScreenChange();
}

// Posted behind the moves a platform reports with the change, so that it
// finds the window at its new place and size.
void TForm::ScheduleScreenChange()
{
    PostOnce(screenChangePosted_, &TForm::DeliverScreenChange);
}

void TForm::PostOnce(bool& posted, void (TForm::*deliver)())
{
    // The flag stays set until the deliver method clears it, so calls made before the loop reaches
    // the post add nothing; each deliver method must reset its own flag.
    if (posted)
        return;
    posted = true;
    // alive_ belongs to the form, so the weak pointer expires with it and a post still queued
    // after destruction does nothing.
    Platform().Post([this, alive = std::weak_ptr<bool>(alive_), deliver] {
        if (!alive.expired())
            (this->*deliver)();
    });
}

void TForm::DeliverScreenChange()
{
    // The flag is cleared before the controls react, so a change they cause schedules a fresh
    // delivery.
    screenChangePosted_ = false;
    TWinControl::ScreenChanged();
    if (OnScreenChange)
        DispatchEvent([this] { OnScreenChange(this); });
}

void TForm::NativeCloseRequested()
{
    // The platform's close request goes through Close, so it hides the form or, for the main form,
    // ends the application.
    DispatchEvent([this] { Close(); });
}

void TForm::Resized()
{
    TWinControl::Resized();
    // Every resize schedules a notice; ScheduleResize holds it back until the window has been
    // exposed.
    ScheduleResize();
}

void TForm::NativeExposed()
{
    // Only the first exposure counts; it delivers the resize that was held back while the window
    // was not on screen.
    if (exposed_)
        return;
    exposed_ = true;
    ScheduleResize();
}

void TForm::ScheduleResize()
{
    // Before exposure nothing is posted and the flag stays clear, so NativeExposed can still post
    // later.
    if (exposed_)
        PostOnce(resizePosted_, &TForm::DeliverResize);
}

void TForm::DeliverResize()
{
    resizePosted_ = false;
    // The notified sizes start at -1, so the first delivery always fires; a size changed and
    // changed back before the loop runs, e.g. 304x201 to 400x300 to 304x201, fires nothing.
    if (ClientWidth() == notifiedWidth_ && ClientHeight() == notifiedHeight_)
        return;
    notifiedWidth_ = ClientWidth();
    notifiedHeight_ = ClientHeight();
    if (OnResize)
        DispatchEvent([this] { OnResize(this); });
}

void TForm::SetActiveControl(TWinControl* control)
{
    // A control takes the focus through its own SetFocus; nullptr empties focus_ and gives the
    // screen focus to the form's window.
    if (control)
        control->SetFocus();
    else
        FocusControl(nullptr);
}

void TForm::FocusControl(TWinControl* control, bool byKeyboard)
{
    focus_ = control;
    // focus_ changes even for a control with no native part, and then the form's window takes the
    // screen focus.
    if (control && control->Native())
        control->Native()->SetFocus(byKeyboard);
    else
        Native()->SetFocus(byKeyboard);
}

void TForm::FocusTaken(TWinControl* control)
{
    // Records a focus the platform already gave, so nothing is sent back to the native side.
    focus_ = control;
}

void TForm::ControlLeaving(TControl* control)
{
    // Clears the focus when the leaving control is the focused one or any of its ancestors.
    if (focus_ && Contains(control, focus_))
        focus_ = nullptr;
}

void TForm::SelectNext(TWinControl* current, bool forward)
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const auto count = list.size();
    if (count == 0)
        return;
    const auto found = std::find(list.begin(), list.end(), current);
    // Without current in the list the search starts just outside it: forward from the last index
    // so index 0 comes first, backward from index 0 so the last comes first.
    const std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin()) : forward ? count - 1 : 0;
    for (std::size_t step = 1; step <= count; ++step) {
        // Example with 4 entries and current at index 1: forward tries 2, 3, 0, 1; backward tries
        // 0, 3, 2, 1.
        TWinControl* candidate = list[forward ? (start + step) % count : (start + count - step) % count];
        if (candidate == current)
            return;
        if (candidate->TabStop() && candidate->CanFocus()) {
            FocusControl(candidate, true);
            return;
        }
    }
}

bool TForm::NativeKeyDown(std::uint16_t key, TShiftState shift)
{
    // A key whose handler fails reaches no control.
    bool passOn = false;
    DispatchEvent([&] { passOn = KeyPressed(key, shift); });
    return passOn;
}

bool TForm::NativeKeyUp(std::uint16_t key, TShiftState shift)
{
    bool passOn = false;
    DispatchEvent([&] { passOn = KeyReleased(key, shift); });
    return passOn;
}

bool TForm::KeyPressed(std::uint16_t virtualKey, TShiftState shift)
{
    if (virtualKey == VK_TAB && !shift.Contains(ssCtrl)) {
        // Ctrl+Tab is left to the controls; Tab moves forward and Shift+Tab backward, and either
        // way the key goes no further.
        SelectNext(ActiveControl(), !shift.Contains(ssShift));
        return false;
    }
    // Enter with any modifier, or with no button to take it, falls through to the preview
    // handling.
    if (virtualKey == VK_RETURN && shift.Empty()) {
        if (TButton* button = ButtonForEnter()) {
            button->Click();
            return false;
        }
    }
    // Without KeyPreview or a handler, or for key 0, the key goes straight on.
    if (!keyPreview_ || virtualKey == 0 || !OnKeyDown)
        return true;
    std::uint16_t key = virtualKey;
    OnKeyDown(this, key, shift);
    // Only whether the handler set the key to 0 matters here; a changed non-zero value is not
    // passed back.
    return key != 0;
}

bool TForm::KeyReleased(std::uint16_t virtualKey, TShiftState shift)
{
    // Tab and Enter get no handling on release; only the preview handler can stop the key.
    if (!keyPreview_ || virtualKey == 0 || !OnKeyUp)
        return true;
    std::uint16_t key = virtualKey;
    OnKeyUp(this, key, shift);
    return key != 0;
}

// The focused button takes Enter, as the platform's buttons do; otherwise
// the default button does. A button that is no tab stop has the focus only
// from a press of the mouse, which may have slid off it without a click:
// it does not take Enter away from the default button.
TButton* TForm::ButtonForEnter() const
{
    if (auto* focused = dynamic_cast<TButton*>(ActiveControl()); focused && focused->TabStop() && focused->CanFocus())
        return focused;
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    // The first default button in tab order that can take the focus wins, so with two default
    // buttons the earlier one takes Enter.
    for (TWinControl* control : list)
        if (auto* button = dynamic_cast<TButton*>(control); button && button->Default() && button->CanFocus())
            return button;
    return nullptr;
}
