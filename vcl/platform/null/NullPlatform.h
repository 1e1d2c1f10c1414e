#pragma once
#include "vcl/platform/Platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

enum TNullKind { nkWindow, nkPanel, nkButton, nkImage };

// What a native thing of the null platform keeps: it shows nothing and
// keeps what the layer put on it, for a test to read, and the layer's side
// of it, for a test to send events to.
struct TNullControl {
    TNullControl(TNullKind kind, TNullControl* parent, TNativeEvents& events) : Kind(kind), Parent(parent), Events(events) {}

    const TNullKind Kind;
    TNullControl* const Parent;
    TNativeEvents& Events;

    TRect Bounds;
    bool Visible = false;
    bool Enabled = true;
    std::string Text;
    TFontSpec Font;
    TColor TextColor = 0;
    TColor Color = 0;
    std::string Hint;
    bool TabStop = false;
    bool IsDefault = false;
    TNativeBevel Bevel = nbNone;
    std::int32_t BevelWidth = 1;
    const TRaster* Bitmap = nullptr;
    std::int32_t Repaints = 0;
    // The screen pixels an image's pixel covers, a side.
    std::int32_t PixelSize = 1;
    // A window's state as last shown.
    TNativeWindowState State = nwsNormal;

    // On the screen: visible, and so is every parent up to the window.
    bool Showing() const;
};

// The record of a native control the layer made on the null platform.
TNullControl& NullControlOf(TNativeControl& native);

// A message box the layer asked for.
struct TNullMessage {
    std::string Caption;
    std::string Text;
    TMessageIcon Icon;
    bool Modal;
};

// The platform of the layer's own tests: no windows, events sent by the
// test, what the layer asked for kept. The loop runs what is posted when
// the test lets it.
class TNullPlatform : public TPlatform {
public:
    std::string Start(int& argc, char** argv) override;
    void Finish() override {}
    std::string ProgramName() const override { return programName_; }
    void SetIcon(const std::string& path) override { Icon = path; }
    void SetClassName(const std::string& name) override { ClassName = name; }

    std::unique_ptr<TNativeWindow> MakeWindow(TNativeEvents& events) override;
    std::unique_ptr<TNativePanel> MakePanel(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeButton> MakeButton(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeImage> MakeImage(TNativeControl& parent, TNativeEvents& events) override;

    void ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal) override;
    void Post(std::function<void()> call) override { posted_.push_back(std::move(call)); }
    // Runs what is posted until Quit, or until nothing is left: a test
    // has no user to wait for.
    void Run() override;
    void Quit() override { quit_ = true; }
    TTextEngine& Text() override;
    TPoint MaximizedGrowth() const override { return Growth; }

    // Runs what is posted, including what that posts in turn.
    void ProcessEvents();

    // A key typed at a window, as a keyboard sends it: the press and the
    // release; a Space the window passes on clicks the focused button.
    void TypeKey(TNullControl& window, std::uint16_t key, TShiftState shift = {});
    // The screen changes as a desktop's does when its resolution or its
    // task bar changes: each maximised window takes the new work area, and
    // every window hears of the change from the loop.
    void ChangeScreen(const TRect& screen, const TRect& workArea);
    // A click of the mouse on a button: it takes the focus and clicks.
    void ClickButton(TNullControl& button);
    // The native things alive, oldest first.
    const std::vector<TNullControl*>& Controls() const { return controls_; }
    // The one of that kind whose text is that.
    TNullControl* Find(TNullKind kind, const std::string& text) const;
    TNullControl* Focus() const { return focus_; }

    std::vector<TNullMessage> Messages;
    std::string Icon;
    std::string ClassName;
    TRect Screen{0, 0, 1920, 1080};
    TRect WorkArea{0, 0, 1920, 1040};
    // The screen's, for windows made after it is set.
    std::int32_t PixelsPerInch = 96;
    TPoint Growth;
    bool MaximizedClientMayGrow = false;

    // For the native things themselves.
    void Register(TNullControl* control);
    void Unregister(TNullControl* control);
    void SetFocus(TNullControl* control);
    // The focus leaves a control that is hidden or disabled.
    void DropFocusOutside();
    // Posts a call that runs only while the control lives.
    void PostFor(TNullControl* control, std::function<void()> call);

private:
    std::vector<TNullControl*> controls_;
    TNullControl* focus_ = nullptr;
    std::deque<std::function<void()>> posted_;
    std::string programName_;
    bool quit_ = false;
};

TNullPlatform& NullPlatform();
