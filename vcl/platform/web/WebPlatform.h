#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/web/WebTextEngine.h"

#include <deque>

// The browser: the page's elements, its message box and its event loop.
// The page's loop never blocks, so a modal message box returns at once; it
// keeps every input from the page's window until its OK. The page's
// viewport is its screen: a maximised window grows only with a change of
// screen, so MaximizedGrowth stays none.
class TWebPlatform : public TPlatform {
public:
    std::string Start(int& argc, char** argv) override;
    // The page's elements go with the layer's; the page stays.
    void Finish() override {}
    std::string ProgramName() const override;
    // The page carries its own icon, and a page has no class.
    void SetIcon(const std::string&) override {}
    void SetClassName(const std::string&) override {}

    std::unique_ptr<TNativeWindow> MakeWindow(TNativeEvents& events) override;
    std::unique_ptr<TNativePanel> MakePanel(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeButton> MakeButton(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeImage> MakeImage(TNativeControl& parent, TNativeEvents& events) override;

    void ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal) override;

    void Post(std::function<void()> call) override;
    // Runs the next posted call, for the page's loop.
    void RunPosted();
    // Leaves main for the page's loop, keeping everything main made alive:
    // it never returns.
    void Run() override;
    // Shows that the program has ended and offers to start it again.
    void Quit() override;

    TTextEngine& Text() override { return text_; }

private:
    TWebTextEngine text_;
    std::deque<std::function<void()>> posted_;
};
