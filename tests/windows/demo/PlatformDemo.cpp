// The Win32 platform driven directly, without the layer: a window with a
// captioned panel, a default button and an image of a raster; every event
// is printed. Tab moves the focus to the other button, Escape closes the
// window, a click on the image draws a cross there.
#include "vcl/graphics/Raster.h"
#include "vcl/platform/Platform.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Joins the held modifiers with plus signs, or gives a dash when none is held, so each printed
// line keeps its fields; Shift with Ctrl gives Shift+Ctrl.
std::string ShiftText(TShiftState shift)
{
    std::string text;
    const char* names[] = {"Shift", "Alt", "Ctrl", "Left", "Right", "Middle", "Double"};
    for (int m = ssShift; m <= ssDouble; ++m)
        if (shift.Contains(static_cast<TShiftStateMember>(m)))
            text += std::string(text.empty() ? "" : "+") + names[m];
    return text.empty() ? "-" : text;
}

// Prints each event it overrides under its own name; keys and the mouse reach the base handlers
// unless a subclass overrides them.
class TPrinted : public TNativeEvents {
public:
    explicit TPrinted(const char* name) : name_(name) {}
    void NativeMoved(const TRect& r, TNativeWindowState s) override { Say("moved %d,%d %dx%d in state %d", r.Left, r.Top, r.Width(), r.Height(), s); }
    void NativeStateChanged(TNativeWindowState s) override { Say("state %d", s); }
    void NativeExposed() override { Say("exposed"); }
    void NativeFocused() override { Say("focused"); }
    void NativeClicked() override { Say("clicked"); }

protected:
    // Passes the values straight to printf, so the format must match their types, and strings go
    // as c_str(). Each line is flushed so it shows at once even through a pipe.
    template <typename... T>
    void Say(const char* format, T... values) const
    {
        std::printf("%s: ", name_);
        std::printf(format, values...);
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    const char* name_;
};

// Declared ahead because the handlers keep a reference to it, and the bodies that use its members
// follow its definition.
struct TDemo;

class TWindowEvents : public TPrinted {
public:
    explicit TWindowEvents(TDemo& demo) : TPrinted("window"), demo_(demo) {}
    void NativeCloseRequested() override;
    bool NativeKeyDown(std::uint16_t key, TShiftState shift) override;
    bool NativeKeyUp(std::uint16_t key, TShiftState shift) override
    {
        Say("key up 0x%02X %s", key, ShiftText(shift).c_str());
        // Only Space's release goes on to the control, as with its press.
        return key == VK_SPACE;
    }

private:
    TDemo& demo_;
};

class TImageEvents : public TPrinted {
public:
    explicit TImageEvents(TDemo& demo) : TPrinted("image"), demo_(demo) {}
    void NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;

private:
    TDemo& demo_;
};

// The receivers come before the native objects, so they are destroyed after them. pixels and
// raster must live as long as image shows raster. focusOnOk records which button Tab last gave the
// focus, starting with OK.
struct TDemo {
    TWindowEvents windowEvents{*this};
    TPrinted panelEvents{"panel"};
    TPrinted okEvents{"OK"};
    TPrinted otherEvents{"other"};
    TImageEvents imageEvents{*this};
    std::unique_ptr<TNativeWindow> window;
    std::unique_ptr<TNativePanel> panel;
    std::unique_ptr<TNativeButton> ok;
    std::unique_ptr<TNativeButton> other;
    std::unique_ptr<TNativeImage> image;
    std::vector<std::uint32_t> pixels;
    TRaster raster;
    bool focusOnOk = true;

    // Draws an 11-pixel cross and skips each pixel outside the raster, so a click near an edge
    // draws part of one. The repaint rectangle's x + 6 is its excluded right edge, covering x - 5
    // to x + 5.
    void Cross(std::int32_t x, std::int32_t y)
    {
        for (std::int32_t d = -5; d <= 5; ++d) {
            if (raster.Contains(x + d, y))
                raster.Row(y)[x + d] = PixelOf(clRed);
            if (raster.Contains(x, y + d))
                raster.Row(y + d)[x] = PixelOf(clRed);
        }
        image->Repaint({x - 5, y - 5, x + 6, y + 6});
    }
};

void TWindowEvents::NativeCloseRequested()
{
    Say("close requested");
    Platform().Quit();
}

// Only Space goes on to the focused control. Escape closes as the close box would, Tab toggles
// focusOnOk and focuses that button, and Enter shows a stop box.
bool TWindowEvents::NativeKeyDown(std::uint16_t key, TShiftState shift)
{
    Say("key down 0x%02X %s", key, ShiftText(shift).c_str());
    if (key == VK_ESCAPE)
        NativeCloseRequested();
    if (key == VK_TAB) {
        demo_.focusOnOk = !demo_.focusOnOk;
        (demo_.focusOnOk ? demo_.ok : demo_.other)->SetFocus(true);
    }
    if (key == VK_RETURN)
        Platform().ShowMessage(demo_.window.get(), "デモ", "Enter は既定のボタンを押します", miStop, true);
    // Space goes on to the button with the focus.
    return key == VK_SPACE;
}

void TImageEvents::NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)
{
    // Indexed by the action's value, so the order must follow the enumeration; moves are not
    // printed, and only a press draws a cross.
    const char* actions[] = {"down", "double", "move", "up"};
    if (action != nmMove)
        Say("mouse %s %d %s at %d,%d", actions[action], button, ShiftText(shift).c_str(), x, y);
    if (action == nmDown)
        demo_.Cross(x, y);
}

// Stripes of the pixel order the layer writes: red, green, blue, then the
// text of the platform's engine in black.
void Fill(TDemo& demo, std::int32_t width, std::int32_t height)
{
    // Makes a white raster; the top 60 rows hold 40-pixel stripes cycling through three colours,
    // so column 85 gets stripes[2].
    demo.pixels.assign(static_cast<std::size_t>(width) * height, PixelOf(clWhite));
    demo.raster = {demo.pixels.data(), width, width, height};
    const TColor stripes[] = {clRed, 0x00FF00, 0xFF0000};
    for (std::int32_t y = 0; y < 60; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            demo.raster.Row(y)[x] = PixelOf(stripes[(x / 40) % 3]);
    // Two faces draw their text at y 80 and 120, both from x 10.
    const auto face = Platform().Text().MakeFace({"明朝", 19, {}});
    face->Draw(demo.raster, 10, 80, "y＝f(x)＝F’(x)＝-(1/24)x^2+(1/2)x", PixelOf(clBlack));
    const auto bold = Platform().Text().MakeFace({"ＭＳ Ｐ明朝", 21, {fsBold}});
    bold->Draw(demo.raster, 10, 120, "定積分 ∫[a≦x≦b] ｆ(x) dx", PixelOf(clBlack));
}

} // namespace

int wmain()
{
    // Start gets argc zero and a null argv, and the string it returns is printed.
    int argc = 0;
    std::printf("start: %s\n", Platform().Start(argc, nullptr).c_str());
    TDemo demo;
    // The window is made before its children, which name it as parent.
    demo.window = Platform().MakeWindow(demo.windowEvents);
    demo.window->SetText("定積分");
    demo.window->SetColor(0xF0F0F0);
    demo.window->SetBounds({100, 100, 740, 580});

    demo.panel = Platform().MakePanel(*demo.window, demo.panelEvents);
    demo.panel->SetBounds({0, 0, 640, 41});
    demo.panel->SetBevel(nbRaised);
    demo.panel->SetColor(0xF0F0F0);
    demo.panel->SetFont({"ＭＳ Ｐ明朝", 21, {fsBold}}, clBlack);
    demo.panel->SetText("定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）");
    demo.panel->SetVisible(true);

    demo.ok = Platform().MakeButton(*demo.window, demo.okEvents);
    demo.other = Platform().MakeButton(*demo.window, demo.otherEvents);
    // Both buttons share one font; only OK is the default.
    for (auto* button : {demo.ok.get(), demo.other.get()})
        button->SetFont({"ＭＳ ゴシック", 16, {}}, clBlack);
    demo.ok->SetText("始め");
    demo.ok->SetDefault(true);
    demo.ok->SetBounds({540, 200, 637, 233});
    demo.ok->SetVisible(true);
    demo.other->SetText("終了");
    demo.other->SetBounds({540, 440, 636, 470});
    demo.other->SetVisible(true);

    demo.image = Platform().MakeImage(*demo.window, demo.imageEvents);
    demo.image->SetBounds({0, 41, 520, 480});
    demo.image->SetColor(0xC0C0C0);
    // The raster is 480 by 400 inside an image of 520 by 439, so the image's grey shows along the
    // right and bottom.
    Fill(demo, 480, 400);
    demo.image->SetBitmap(&demo.raster);
    demo.image->SetVisible(true);

    demo.window->Show(nwsNormal);
    std::printf("screen %d x %d\n", demo.window->ScreenRect().Width(), demo.window->ScreenRect().Height());
    // The call is handed to the loop that Run then drives.
    Platform().Post([] { std::printf("posted call ran\n"); });
    Platform().Run();
    return 0;
}
