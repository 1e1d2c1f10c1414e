#pragma once
#include "vcl/controls/WinControl.h"

#include <string>

// A push button. A press by the user runs OnClick from the event loop;
// Click performs a press from code and runs OnClick inside the call.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Enter clicks the default button while no other button that is a tab
    // stop has the focus.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    void Click();

    TNotifyEvent OnClick;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    void InitNative() override;
    void NativeClicked() override;

private:
    std::string caption_;
    bool default_ = false;
};
