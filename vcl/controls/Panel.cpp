/*
 * Maps the panel's caption and outer bevel onto its native widget, both when the widget is made
 * and whenever either changes later. It keeps the drawn bevel at one layout pixel scaled to the
 * screen. ClientRect takes bevelWidth off each side while any bevel is set, so a bevel change must
 * realign the children.
 */
#include "vcl/controls/Panel.h"

namespace {

// The inset ClientRect takes off each side of the client area when a bevel is set.
constexpr std::int32_t bevelWidth = 1;

TNativeBevel NativeBevelOf(TBevelCut bevel)
{
    switch (bevel) {
    case bvRaised: return nbRaised;
    case bvLowered: return nbLowered;
    case bvSpace: return nbSpace;
    // Any value outside the four cuts gives no bevel.
    default: return nbNone;
    }
}

} // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
}

std::unique_ptr<TNativeControl> TPanel::MakeNative(TNativeControl& parent)
{
    return Platform().MakePanel(parent, *this);
}

void TPanel::InitNative()
{
    TWinControl::InitNative();
    Native()->SetText(caption_);
    static_cast<TNativePanel*>(Native())->SetBevel(NativeBevelOf(bevelOuter_));
    static_cast<TNativePanel*>(Native())->SetBevelWidth(ScreenScale().ToScreen(1));
}

void TPanel::ScaleChanged()
{
    TWinControl::ScaleChanged();
    if (Native())
        static_cast<TNativePanel*>(Native())->SetBevelWidth(ScreenScale().ToScreen(1));
}

void TPanel::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (Native())
        Native()->SetText(caption_);
}

void TPanel::SetBevelOuter(TBevelCut bevelOuter)
{
    bevelOuter_ = bevelOuter;
    if (Native())
        static_cast<TNativePanel*>(Native())->SetBevel(NativeBevelOf(bevelOuter_));
    // Realign runs even with no native widget, since the client area grows or shrinks by
    // bevelWidth per side between bvNone and any other cut.
    Realign();
}

TRect TPanel::ClientRect() const
{
    TRect rect = TWinControl::ClientRect();
    // bvSpace counts as a bevel here too: a 185 by 41 panel aligns children in 1,1 to 184,40.
    if (bevelOuter_ != bvNone) {
        rect.Left += bevelWidth;
        rect.Top += bevelWidth;
        rect.Right -= bevelWidth;
        rect.Bottom -= bevelWidth;
    }
    return rect;
}
