#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/win32/Win32Api.h"

#include <deque>
#include <functional>
#include <string>

// The Win32 platform: a window class each for the form, the panels and
// the image, BUTTON controls, MessageBoxW, and a message loop that shows
// every key to its window's events before it is dispatched. Calls posted
// from the layer run in a message-only window, so that they run in a
// message box's loop as well.
class TWin32Platform : public TPlatform {
public:
    std::string Start(int& argc, char** argv) override;
    void Finish() override;
    std::string ProgramName() const override;
    void SetIcon(const std::string& path) override;
    void SetClassName(const std::string& name) override;

    std::unique_ptr<TNativeWindow> MakeWindow(TNativeEvents& events) override;
    std::unique_ptr<TNativePanel> MakePanel(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeButton> MakeButton(TNativeControl& parent, TNativeEvents& events) override;
    std::unique_ptr<TNativeImage> MakeImage(TNativeControl& parent, TNativeEvents& events) override;

    void ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal) override;

    void Post(std::function<void()> call) override;
    void Run() override;
    void Quit() override;

    TTextEngine& Text() override;

private:
    static LRESULT CALLBACK PostProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    HWND PostWindow();

    std::wstring className_ = L"Teisekibun";
    HICON icon_ = nullptr;
    HWND postWindow_ = nullptr;
    bool com_ = false;
    std::deque<std::function<void()>> posted_;
};
