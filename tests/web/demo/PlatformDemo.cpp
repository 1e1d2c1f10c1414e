// A page that drives the browser platform directly, without the layer: a
// window with a captioned panel, a button and an image showing a bitmap
// with a text drawn into it; every event is printed to the console and
// shown in a second panel.
#include "vcl/graphics/Raster.h"
#include "vcl/platform/Platform.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Lists the held modifiers, each after a space, from ssShift to ssDouble. Because names is indexed
// by the member's value, its order must follow the enumeration. An empty set gives an empty
// string.
std::string ShiftText(TShiftState shift)
{
    std::string text;
    const char* names[] = {"Shift", "Alt", "Ctrl", "Left", "Right", "Middle", "Double"};
    for (int m = ssShift; m <= ssDouble; ++m)
        if (shift.Contains(static_cast<TShiftStateMember>(m)))
            text += std::string(" ") + names[m];
    return text;
}

// Receives the window's own events; the button and image have their own receivers, and both panels
// are made with titleEvents_, whose handlers are the base ones.
class TDemo : public TNativeEvents {
public:
    void Start()
    {
        // Every child is made with the window as parent, so the window comes first; children get
        // their bounds only in NativeMoved, once the client size is known.
        window_ = Platform().MakeWindow(*this);
        window_->SetText("定積分");
        window_->SetColor(0xF0F0F0);
        title_ = Platform().MakePanel(*window_, titleEvents_);
        title_->SetText("定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)");
        title_->SetFont({"ＭＳ Ｐ明朝", 21, {fsBold}}, clBlack);
        title_->SetColor(0xF0F0F0);
        title_->SetBevel(nbRaised);
        title_->SetVisible(true);
        log_ = Platform().MakePanel(*window_, titleEvents_);
        log_->SetFont({"ＭＳ ゴシック", 13, {}}, clBlack);
        log_->SetColor(0xFFFFFF);
        log_->SetBevel(nbLowered);
        log_->SetVisible(true);
        button_ = Platform().MakeButton(*window_, buttonEvents_);
        button_->SetText("始め");
        button_->SetFont({"ＭＳ ゴシック", 16, {}}, clBlack);
        button_->SetDefault(true);
        button_->SetTabStop(true);
        button_->SetVisible(true);
        image_ = Platform().MakeImage(*window_, imageEvents_);
        image_->SetColor(0x808080);
        image_->SetVisible(true);
        window_->SetBounds({100, 100, 740, 580});
        window_->Show(nwsMaximized);
    }

    // Prints the line and replaces the log panel's text, so the panel shows only the latest event.
    void Log(const std::string& line)
    {
        std::printf("%s\n", line.c_str());
        log_->SetText(line);
    }

    // Keeps a 140-pixel column on the right for the button: at a client width of 740 the title and
    // image span 0 to 600 and the button 620 to 717. The bitmap is then redrawn 40 pixels smaller
    // each way than the image area.
    void NativeMoved(const TRect& client, TNativeWindowState) override
    {
        Log("moved " + std::to_string(client.Width()) + "x" + std::to_string(client.Height()));
        title_->SetBounds({0, 0, client.Width() - 140, 41});
        log_->SetBounds({0, 41, client.Width() - 140, 61});
        button_->SetBounds({client.Width() - 120, 224, client.Width() - 23, 257});
        image_->SetBounds({0, 61, client.Width() - 140, client.Height()});
        Paint(client.Width() - 140 - 40, client.Height() - 61 - 40);
    }

    void NativeStateChanged(TNativeWindowState state) override { Log("state " + std::to_string(state)); }
    void NativeExposed() override { Log("exposed"); }

    // Returns whether the key goes on to the focused native control. Enter becomes a click of the
    // button and goes no further, and the four arrows are kept back.
    bool NativeKeyDown(std::uint16_t key, TShiftState shift) override
    {
        Log("key down " + std::to_string(key) + ShiftText(shift));
        // Enter clicks the default button; the arrows stop here.
        if (key == VK_RETURN) {
            buttonEvents_.NativeClicked();
            return false;
        }
        return key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN;
    }

    bool NativeKeyUp(std::uint16_t key, TShiftState shift) override
    {
        // Every release goes on to the control.
        Log("key up " + std::to_string(key) + ShiftText(shift));
        return true;
    }

    // A bitmap of its own, smaller than the image: the image's colour
    // shows around it.
    void Paint(std::int32_t width, std::int32_t height)
    {
        // A client area of at most 180 pixels wide or 101 high gives no positive size; nothing is
        // drawn, and the image keeps its previous bitmap.
        if (width <= 0 || height <= 0)
            return;
        // The image is handed a pointer to raster_, which points into pixels_, so both are
        // members; raster_ is rebuilt after the assign, since that may move the storage.
        pixels_.assign(static_cast<std::size_t>(width) * height, PixelOf(clWhite));
        raster_ = {pixels_.data(), width, width, height};
        for (std::int32_t x = 0; x < width; ++x) {
            raster_.Row(height / 2)[x] = PixelOf(clRed);
            // For x below width, x * height / width is already below height: 300 * 200 / 400 =
            // 150.
            raster_.Row((x * height / width) % height)[x] = PixelOf(clBlack);
        }
        for (std::int32_t y = 0; y < height; ++y)
            raster_.Row(y)[width / 2] = PixelOf(clFuchsia);
        // A new face is made on each paint. Its Width and Height size a red underline one face
        // height below the y of 20 given to Draw, cut at the bitmap's right edge.
        const auto face = Platform().Text().MakeFace({"明朝", 25, {}});
        const std::string label = "y＝F(x)＝∫f(x)dx＝-(1/72)x^3+(1/4)x^2+C";
        face->Draw(raster_, 20, 20, label, PixelOf(clBlack));
        const std::int32_t w = face->Width(label);
        for (std::int32_t x = 20; x < 20 + w && x < width; ++x)
            raster_.Row(20 + face->Height())[x] = PixelOf(clRed);
        Log("text " + std::to_string(w) + "x" + std::to_string(face->Height()) + " ascent " + std::to_string(face->Ascent()));
        image_->SetBitmap(&raster_);
        image_->Repaint({0, 0, width, height});
    }

    class TButtonEvents : public TNativeEvents {
    public:
        explicit TButtonEvents(TDemo& demo) : demo_(demo) {}
        // Counts clicks from the mouse and from Enter, since NativeKeyDown calls this handler too.
        void NativeClicked() override { demo_.Log("clicked " + std::to_string(++clicks_)); }
        void NativeFocused() override { demo_.Log("button focused"); }

    private:
        TDemo& demo_;
        int clicks_ = 0;
    };

    class TImageEvents : public TNativeEvents {
    public:
        explicit TImageEvents(TDemo& demo) : demo_(demo) {}
        void NativeMouse(TNativeMouseAction action, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override
        {
            demo_.Log("mouse " + std::to_string(action) + " " + std::to_string(button) + ShiftText(shift) + " at " + std::to_string(x) +
                "," + std::to_string(y));
            // A press with Ctrl held throws out of the event handler to the platform.
            if (action == nmDown && shift.Contains(ssCtrl))
                throw std::runtime_error("整数のオーバーフロー");
        }

    private:
        TDemo& demo_;
    };

private:
    TNativeEvents titleEvents_;
    // These hold only a reference to the demo. Declared before the native objects, they outlive
    // them, since members are destroyed in reverse order.
    TButtonEvents buttonEvents_{*this};
    TImageEvents imageEvents_{*this};
    std::unique_ptr<TNativeWindow> window_;
    std::unique_ptr<TNativePanel> title_;
    std::unique_ptr<TNativePanel> log_;
    std::unique_ptr<TNativeButton> button_;
    std::unique_ptr<TNativeImage> image_;
    std::vector<std::uint32_t> pixels_;
    TRaster raster_;
};

} // namespace

int main(int argc, char** argv)
{
    // The platform is started before any native object is made; the demo stays on main's stack
    // while Run drives the loop.
    Platform().Start(argc, argv);
    TDemo demo;
    demo.Start();
    Platform().Run();
    return 0;
}
