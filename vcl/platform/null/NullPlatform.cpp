/*
 * Implements a platform that shows nothing. Each window, panel, button or image that the factory
 * methods make is a TNullControl record. The record is registered with the one TNullPlatform from
 * NullPlatform() when its native is built and removed when it is destroyed, so Controls(), Find
 * and Focus see exactly the live records. Setters only store values, and changes of visibility or
 * enabling recheck the focus. A window's reactions are queued with PostFor and reach the layer
 * only when a test calls Run or ProcessEvents. TypeKey, ClickButton and ChangeScreen drive the
 * layer's TNativeEvents directly, and text uses a face whose measures come from the font's pixel
 * height alone.
 */
#include "vcl/platform/null/NullPlatform.h"

#include <algorithm>
#include <filesystem>

namespace {

// Lets NullControlOf reach the record behind any native interface without knowing which Base the
// TNullNative was built on.
class TNullHolder {
public:
    virtual ~TNullHolder() = default;
    virtual TNullControl& Record() = 0;
};

// What every native thing of the null platform does: keep what it is given.
template <typename Base>
class TNullNative : public Base, public TNullHolder {
public:
    // A parent must itself be a null native, because its record is found through NullControlOf; a
    // window passes nullptr and so has no Parent.
    TNullNative(TNullKind kind, TNativeControl* parent, TNativeEvents& events)
        : record_(kind, parent ? &NullControlOf(*parent) : nullptr, events)
    {
        // The address of record_ is registered here and removed in the destructor, so the
        // platform's list holds records only while their natives live.
        NullPlatform().Register(&record_);
    }
    ~TNullNative() override { NullPlatform().Unregister(&record_); }

    TNullControl& Record() override { return record_; }

    void SetBounds(const TRect& bounds) override { record_.Bounds = bounds; }
    void SetVisible(bool visible) override
    {
        record_.Visible = visible;
        // This runs after the flag is stored, so Showing() already sees the new value when the
        // focus is checked.
        NullPlatform().DropFocusOutside();
    }
    void SetEnabled(bool enabled) override
    {
        record_.Enabled = enabled;
        // This drops the focus only when the focused record's own Enabled is now false.
        NullPlatform().DropFocusOutside();
    }
    void SetText(const std::string& text) override { record_.Text = text; }
    void SetFont(const TFontSpec& font, TColor textColor) override
    {
        record_.Font = font;
        record_.TextColor = textColor;
    }
    void SetColor(TColor color) override { record_.Color = color; }
    void SetHint(const std::string& hint) override { record_.Hint = hint; }
    void SetTabStop(bool tabStop) override { record_.TabStop = tabStop; }
    // A window cannot hold the focus: focusing one clears it, while any other kind becomes the
    // focused record. The bool argument is ignored.
    void SetFocus(bool) override { NullPlatform().SetFocus(record_.Kind == nkWindow ? nullptr : &record_); }

protected:
    // This is the state a test reads back through NullControlOf; its address is what the platform
    // stores and compares.
    TNullControl record_;
};

// A window as a window manager treats it: what it does about a change of
// state arrives from the loop, as on a real screen.
class TNullWindow : public TNullNative<TNativeWindow> {
public:
    // A window has no parent record.
    explicit TNullWindow(TNativeEvents& events) : TNullNative(nkWindow, nullptr, events) {}

    void Show(TNativeWindowState state) override
    {
        // Only a call on a hidden window counts as opening, so a second Show with another state
        // posts no second expose.
        const bool opening = !record_.Visible;
        record_.Visible = true;
        record_.State = state;
        // A maximised window takes the current WorkArea at once, for example 0,0,1920,1040 by
        // default, and the posted NativeMoved later reports those bounds.
        if (state == nwsMaximized)
            record_.Bounds = NullPlatform().WorkArea;
        // The lambdas capture the record's address rather than this. PostFor drops them if the
        // record has been unregistered before the loop runs them.
        TNullControl* record = &record_;
        NullPlatform().PostFor(record, [record, state] {
            record->Events.NativeStateChanged(state);
            // Bounds are read when the call runs, not when it is posted, so a ChangeScreen in
            // between is reflected.
            record->Events.NativeMoved(record->Bounds, state);
        });
        // The expose is queued after the state and move calls, so the layer hears the size before
        // it is asked to paint.
        if (opening)
            NullPlatform().PostFor(record, [record] { record->Events.NativeExposed(); });
    }
    void Hide() override
    {
        // Unlike Show, Hide posts nothing; only the flag changes and the focus is rechecked.
        record_.Visible = false;
        NullPlatform().DropFocusOutside();
    }
    // These read the platform's public fields at call time, so a test that changes Screen,
    // WorkArea, PixelsPerInch or MaximizedClientMayGrow affects every later query.
    TRect ScreenRect() const override { return NullPlatform().Screen; }
    TRect WorkArea() const override { return NullPlatform().WorkArea; }
    bool MaximizedClientMayGrow() const override { return NullPlatform().MaximizedClientMayGrow; }
    std::int32_t PixelsPerInch() const override { return NullPlatform().PixelsPerInch; }
};

class TNullPanel : public TNullNative<TNativePanel> {
public:
    TNullPanel(TNativeControl& parent, TNativeEvents& events) : TNullNative(nkPanel, &parent, events) {}
    void SetBevel(TNativeBevel bevel) override { record_.Bevel = bevel; }
    void SetBevelWidth(std::int32_t width) override { record_.BevelWidth = width; }
};

class TNullButton : public TNullNative<TNativeButton> {
public:
    TNullButton(TNativeControl& parent, TNativeEvents& events) : TNullNative(nkButton, &parent, events) {}
    void SetDefault(bool isDefault) override { record_.IsDefault = isDefault; }
};

class TNullImage : public TNullNative<TNativeImage> {
public:
    TNullImage(TNativeControl& parent, TNativeEvents& events) : TNullNative(nkImage, &parent, events) {}
    // Only the pointer is stored; the raster itself is not copied here.
    void SetBitmap(const TRaster* bitmap) override { record_.Bitmap = bitmap; }
    // This counts requests instead of drawing, and the rectangle is ignored, so a test sees only
    // how many repaints were asked for.
    void Repaint(const TRect&) override { ++record_.Repaints; }
    void SetPixelSize(std::int32_t size) override { record_.PixelSize = size; }
};

// Whole-pixel measures that depend on the face's height and the number of
// characters alone: half the height for a character of ASCII, the height
// for any other. The glyphs are a line along the baseline.
class TNullTextFace : public TTextFace {
public:
    // A pixel height of zero or less becomes 1, so every measure below is at least 1.
    explicit TNullTextFace(const TFontSpec& font) : height_(std::max(font.PixelHeight, 1)) {}

    std::int32_t Ascent() const override { return height_; }
    // The line height adds a quarter of the height plus one; for example, height 12 gives 12 + 3 +
    // 1 = 16. The ascent is the whole height, so the rest is descent.
    std::int32_t Height() const override { return height_ + height_ / 4 + 1; }
    // Width is counted per UTF-8 lead byte. ASCII adds half the height rounded up, bytes from 0xC0
    // add the full height, and 0x80 to 0xBF add nothing. With height 10, "aé" (0x61, 0xC3, 0xA9)
    // gives 5 + 10 + 0 = 15.
    std::int32_t Width(const std::string& text) const override
    {
        std::int32_t width = 0;
        for (const unsigned char c : text) {
            if (c < 0x80)
                width += (height_ + 1) / 2;
            else if (c >= 0xC0)
                width += height_;
        }
        return width;
    }
    // Sets one row of target pixels, at y plus the ascent, from x across the text's width.
    void Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const override
    {
        // 64-bit arithmetic keeps y + Ascent and x + Width from overflowing 32 bits; a row outside
        // the target draws nothing.
        const std::int64_t row = std::int64_t{y} + Ascent();
        if (row < 0 || row >= target.Height)
            return;
        // For example, x = -3 with a text width of 15 on a target 10 wide fills columns 0 to 9.
        // Text wholly outside leaves from >= to and draws nothing.
        const std::int64_t from = std::max<std::int64_t>(x, 0);
        const std::int64_t to = std::min<std::int64_t>(std::int64_t{x} + Width(text), target.Width);
        for (std::int64_t column = from; column < to; ++column)
            target.Row(row)[column] = pixel;
    }

private:
    std::int32_t height_;
};

class TNullTextEngine : public TTextEngine {
public:
    // Each call makes a new face owned by the caller; the engine itself keeps no state.
    std::unique_ptr<TTextFace> MakeFace(const TFontSpec& font) override { return std::make_unique<TNullTextFace>(font); }
};

} // namespace

// The dynamic_cast to a reference throws std::bad_cast if the native was not made by this
// platform.
TNullControl& NullControlOf(TNativeControl& native)
{
    return dynamic_cast<TNullHolder&>(native).Record();
}

// Walks up from this record through Parent. Any hidden record on the way gives false, so a visible
// button in a hidden window is not showing.
bool TNullControl::Showing() const
{
    for (const TNullControl* control = this; control; control = control->Parent)
        if (!control->Visible)
            return false;
    return true;
}

std::string TNullPlatform::Start(int& argc, char** argv)
{
    // Keeps the file name without directory or extension, so "/opt/app/demo.bin" gives "demo". An
    // argc of 0 gives an empty name, and argc and argv are left unchanged.
    programName_ = argc > 0 ? std::filesystem::path(argv[0]).stem().string() : std::string();
    // Always returns an empty string.
    return {};
}

// Each factory hands ownership of its native to the caller, whose eventual destruction of it
// unregisters the record.
std::unique_ptr<TNativeWindow> TNullPlatform::MakeWindow(TNativeEvents& events)
{
    return std::make_unique<TNullWindow>(events);
}

std::unique_ptr<TNativePanel> TNullPlatform::MakePanel(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TNullPanel>(parent, events);
}

std::unique_ptr<TNativeButton> TNullPlatform::MakeButton(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TNullButton>(parent, events);
}

std::unique_ptr<TNativeImage> TNullPlatform::MakeImage(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TNullImage>(parent, events);
}

// The owner is ignored. The message is only appended to Messages for a test to inspect, and
// nothing waits even when modal is true.
void TNullPlatform::ShowMessage(TNativeControl*, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal)
{
    Messages.push_back({caption, text, icon, modal});
}

void TNullPlatform::Run()
{
    // This is reset first, so a Quit left over from before does not end this run at once.
    quit_ = false;
    // Calls are taken from the front one at a time, so calls posted while running go to the back
    // and still run in this loop.
    while (!quit_ && !posted_.empty()) {
        // Each call is moved out and popped before it runs, so a call that posts more does not
        // disturb the deque entry being run.
        auto call = std::move(posted_.front());
        posted_.pop_front();
        call();
    }
    // This is reset afterwards, so a Quit made during this run does not carry over to the next.
    quit_ = false;
}

TTextEngine& TNullPlatform::Text()
{
    // One engine is shared by all callers and made on first use.
    static TNullTextEngine engine;
    return engine;
}

// Unlike Run, this ignores Quit and always empties the queue.
void TNullPlatform::ProcessEvents()
{
    while (!posted_.empty()) {
        auto call = std::move(posted_.front());
        posted_.pop_front();
        call();
    }
}

void TNullPlatform::TypeKey(TNullControl& window, std::uint16_t key, TShiftState shift)
{
    // NativeKeyDown's result tells whether the layer passes the key on; only then can Space reach
    // the focused button.
    const bool passOn = window.Events.NativeKeyDown(key, shift);
    // The click happens only when the focus is a button; otherwise Space sends just the down and
    // up events. The key-up follows in every case.
    if (passOn && key == VK_SPACE && focus_ && focus_->Kind == nkButton)
        focus_->Events.NativeClicked();
    window.Events.NativeKeyUp(key, shift);
}

// The fields change at once, while the windows' notifications wait for the loop.
void TNullPlatform::ChangeScreen(const TRect& screen, const TRect& workArea)
{
    Screen = screen;
    WorkArea = workArea;
    for (TNullControl* window : controls_) {
        // Hidden windows and records of other kinds are skipped and hear nothing.
        if (window->Kind != nkWindow || !window->Visible)
            continue;
        if (window->State == nwsMaximized) {
            window->Bounds = workArea;
            // For a maximised window the move is queued before the screen change, so the layer
            // hears the new bounds first.
            PostFor(window, [window] { window->Events.NativeMoved(window->Bounds, nwsMaximized); });
        }
        PostFor(window, [window] { window->Events.NativeScreenChanged(); });
    }
}

void TNullPlatform::ClickButton(TNullControl& button)
{
    // A disabled button, or one hidden itself or through an ancestor, ignores the click and gets
    // neither focus nor click.
    if (!button.Showing() || !button.Enabled)
        return;
    // NativeFocused fires only when the focus actually moves, so a second click on the same button
    // sends just the click.
    if (focus_ != &button) {
        focus_ = &button;
        button.Events.NativeFocused();
    }
    button.Events.NativeClicked();
}

// Scans in registration order, so with two matches the oldest wins; it returns nullptr when none
// matches.
TNullControl* TNullPlatform::Find(TNullKind kind, const std::string& text) const
{
    for (TNullControl* control : controls_)
        if (control->Kind == kind && control->Text == text)
            return control;
    return nullptr;
}

void TNullPlatform::Register(TNullControl* control)
{
    controls_.push_back(control);
}

void TNullPlatform::Unregister(TNullControl* control)
{
    // Removes every entry with that address. Clearing the focus as well keeps Focus() from
    // pointing at a destroyed record.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (focus_ == control)
        focus_ = nullptr;
}

// There are no checks here; TNullNative::SetFocus already turns a window into nullptr.
void TNullPlatform::SetFocus(TNullControl* control)
{
    focus_ = control;
}

void TNullPlatform::DropFocusOutside()
{
    // This uses Showing, so a control loses the focus when its window or any ancestor is hidden.
    if (focus_ && (!focus_->Showing() || !focus_->Enabled))
        focus_ = nullptr;
}

// The liveness check runs when the call leaves the queue, not when it is posted, so a control
// destroyed in between gets nothing.
void TNullPlatform::PostFor(TNullControl* control, std::function<void()> call)
{
    // The control is captured as an address and only compared until it is found in controls_.
    Post([this, control, call = std::move(call)] {
        if (std::find(controls_.begin(), controls_.end(), control) != controls_.end())
            call();
    });
}

// Every platform entry point returns the same static TNullPlatform.
TPlatform& Platform()
{
    return NullPlatform();
}

TTextEngine& PlatformTextEngine()
{
    return NullPlatform().Text();
}

TNullPlatform& NullPlatform()
{
    // This is made on first use and lives until the program exits; every record registers with
    // this one instance.
    static TNullPlatform platform;
    return platform;
}
