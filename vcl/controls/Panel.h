#pragma once
#include "vcl/controls/WinControl.h"

#include <string>

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A panel: a filled area with a one-pixel outer bevel and a caption
// centred in it. The bevel takes its pixel off each side of the area the
// children are aligned in.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevelOuter);

    TRect ClientRect() const override;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    void InitNative() override;
    void ScaleChanged() override;

private:

    std::string caption_;
    TBevelCut bevelOuter_ = bvRaised;
};
