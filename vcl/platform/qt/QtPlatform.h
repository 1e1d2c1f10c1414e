#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/qt/QtText.h"

#include <memory>

class QApplication;

// The layer's platform on Qt Widgets: the Linux desktop, and Qt's
// offscreen platform where there is no display.
class TQtPlatform : public TPlatform {
public:
    TQtPlatform();
    ~TQtPlatform() override;

    // Makes the Qt application unless one exists already (a test's) and
    // installs the font substitutes; names the substitute fonts missing.
    std::string Start(int& argc, char** argv) override;
    // Frees the Qt application if Start made it.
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
    TTextEngine& Text() override { return text_; }

private:
    std::unique_ptr<QApplication> application_;
    TQtTextEngine text_;
};
