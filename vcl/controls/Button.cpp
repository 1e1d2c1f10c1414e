/*
 * A push button whose caption and default flag are stored on the control and pushed to a native
 * button made by the platform. The platform's press arrives through NativeClicked, which runs
 * Click inside DispatchEvent.
 */
#include "vcl/controls/Button.h"

#include "vcl/controls/Application.h"

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    // The default size is 75 by 25 pixels at the origin.
    SetBounds(0, 0, 75, 25);
}

std::unique_ptr<TNativeControl> TButton::MakeNative(TNativeControl& parent)
{
    return Platform().MakeButton(parent, *this);
}

void TButton::InitNative()
{
    TWinControl::InitNative();
    Native()->SetText(caption_);
    // The counterpart comes from MakeButton, so it is used here as a TNativeButton.
    static_cast<TNativeButton*>(Native())->SetDefault(default_);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (Native())
        Native()->SetText(caption_);
}

void TButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    if (Native())
        static_cast<TNativeButton*>(Native())->SetDefault(isDefault);
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TButton::NativeClicked()
{
    DispatchEvent([this] { Click(); });
}
