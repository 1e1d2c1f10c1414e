/*
 * Keeps a control's own properties (bounds, alignment, anchors, visibility, font, colour, hint)
 * and mirrors each onto its native counterpart whenever one exists. A change of parent drops the
 * native counterparts of the control and of everything inside it, then rebuilds them top-down on
 * the new parent's counterpart. Bounds flow through ChangeBounds, which updates the counterpart
 * and runs Resized only on a change of size. Anchor distances are recorded from the parent's
 * client size and replayed by FollowAnchors. Changes that take a control off view or out of use
 * tell its form through ControlLeaving.
 */
#include "vcl/controls/Control.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/WinControl.h"

#include <algorithm>
#include <cstdlib>

TControl::TControl(TComponent* owner) : TComponent(owner)
{
}

// The owned components go first, while the native counterpart they may sit
// on still exists; then the control leaves its parent, and its native
// counterpart goes last.
TControl::~TControl()
{
    DestroyComponents();
    if (parent_)
        parent_->RemoveControl(this);
    native_.reset();
}

TForm* TControl::ParentForm()
{
    TControl* control = this;
    // The top of the parent chain is a form only if the dynamic_cast succeeds; a chain ending in
    // any other control gives nullptr.
    while (control->parent_)
        control = control->parent_;
    return dynamic_cast<TForm*>(control);
}

void TControl::AttachNative(std::unique_ptr<TNativeControl> native)
{
    native_ = std::move(native);
    // InitNative dereferences native_ unchecked, so it runs only for a non-null counterpart; a
    // null one just leaves the control without one.
    if (native_)
        InitNative();
}

void TControl::InitNative()
{
    // Visibility is applied last, after bounds, font, colour, enabled state and tool tip are on
    // the counterpart.
    UpdateNativeBounds();
    FontChanged();
    ColorChanged();
    native_->SetEnabled(enabled_);
    UpdateToolTip();
    UpdateNativeVisibility();
}

void TControl::RecreateNative()
{
    ReleaseNative();
    // With no parent, or a parent without a counterpart, MakeNatives attaches nothing, so the
    // whole subtree stays without counterparts.
    MakeNatives();
}

// Children's counterparts go before their parent's, which they lie on.
void TControl::ReleaseNative()
{
    if (auto* windowed = dynamic_cast<TWinControl*>(this))
        for (TControl* child : windowed->Controls())
            child->ReleaseNative();
    native_.reset();
}

void TControl::MakeNatives()
{
    // The parent is built before its children, so each child finds its parent's counterpart
    // already in place.
    if (parent_ && parent_->Native())
        AttachNative(MakeNative(*parent_->Native()));
    if (auto* windowed = dynamic_cast<TWinControl*>(this))
        for (TControl* child : windowed->Controls())
            child->MakeNatives();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    // The form is told while the control still lies on it; a form is never told about itself.
    if (TForm* form = ParentForm(); form && form != this)
        form->ControlLeaving(this);
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    RecreateNative();
    if (parent_) {
        parent_->InsertControl(this);
        // Distances are recorded after insertion, from the new parent's client size.
        RememberAnchorDistances();
        parent_->Realign();
    }
}

void TControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    // Width and height become right and bottom: (10, 20, 75, 25) gives {10, 20, 85, 45}. The
    // anchor distances are then taken again, so a later resize of the parent keeps the new place.
    // Only an aligned control makes the parent redo its layout.
    ChangeBounds({left, top, left + width, top + height});
    if (!parent_)
        return;
    RememberAnchorDistances();
    if (align_ != alNone)
        parent_->Realign();
}

void TControl::SetLeft(std::int32_t left)
{
    SetBounds(left, Top(), Width(), Height());
}

void TControl::SetTop(std::int32_t top)
{
    SetBounds(Left(), top, Width(), Height());
}

void TControl::SetWidth(std::int32_t width)
{
    SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(std::int32_t height)
{
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::ChangeBounds(const TRect& bounds)
{
    if (bounds == bounds_)
        return;
    // A pure move updates the counterpart but does not run Resized.
    const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
    bounds_ = bounds;
    UpdateNativeBounds();
    if (resized)
        Resized();
}

void TControl::AdoptBounds(const TRect& bounds)
{
    // Unlike ChangeBounds, this does not call UpdateNativeBounds.
    if (bounds == bounds_)
        return;
    const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
    bounds_ = bounds;
    if (resized)
        Resized();
}

void TControl::PlaceInParent(const TRect& bounds)
{
    ChangeBounds(bounds);
}

void TControl::FollowAnchors(std::int32_t parentWidth, std::int32_t parentHeight)
{
    TRect bounds = bounds_;
    // Example: parent width 400, anchorRight_ 10, width 75 and only akRight give Right 390 and
    // Left 315. With akLeft as well, Left is kept and the width stretches to fill.
    if (anchors_.Contains(akRight)) {
        bounds.Right = parentWidth - anchorRight_;
        if (!anchors_.Contains(akLeft))
            bounds.Left = bounds.Right - Width();
    }
    if (anchors_.Contains(akBottom)) {
        bounds.Bottom = parentHeight - anchorBottom_;
        if (!anchors_.Contains(akTop))
            bounds.Top = bounds.Bottom - Height();
    }
    ChangeBounds(bounds);
}

void TControl::RememberAnchorDistances()
{
    // With client width 300 and Right 290 this gives 10. It reads parent_ unchecked, so every
    // caller tests parent_ first.
    anchorRight_ = parent_->ClientWidth() - bounds_.Right;
    anchorBottom_ = parent_->ClientHeight() - bounds_.Bottom;
}

void TControl::UpdateNativeBounds()
{
    // A negative width or height is sent as zero, so the counterpart never gets a right edge left
    // of its left edge.
    if (native_)
        native_->SetBounds(ScreenScale().ToScreen(TRect{Left(), Top(), Left() + std::max(0, Width()), Top() + std::max(0, Height())}));
}

TScreenScale TControl::ScreenScale()
{
    TForm* form = ParentForm();
    // Off any form, the default TScreenScale is used.
    return form ? form->Scale() : TScreenScale{};
}

void TControl::ScaleChanged()
{
    UpdateNativeBounds();
    FontChanged();
}

void TControl::UpdateNativeVisibility()
{
    if (native_)
        native_->SetVisible(visible_);
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    if (!parent_)
        return;
    RememberAnchorDistances();
    parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    anchors_ = anchors;
    if (parent_)
        RememberAnchorDistances();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Only hiding tells the form; showing again does not.
    if (!visible)
        if (TForm* form = ParentForm(); form && form != this)
            form->ControlLeaving(this);
    UpdateNativeVisibility();
    if (parent_)
        parent_->Realign();
}

void TControl::SetEnabled(bool enabled)
{
    // There is no equality test here, so disabling an already disabled control tells the form
    // again.
    enabled_ = enabled;
    if (!enabled)
        if (TForm* form = ParentForm(); form && form != this)
            form->ControlLeaving(this);
    if (native_)
        native_->SetEnabled(enabled);
}

const TControlFont& TControl::Font() const
{
    // Without a parent the control's own font applies even while ParentFont is set; with one, the
    // lookup climbs through every parent that also uses ParentFont.
    return parentFont_ && parent_ ? parent_->Font() : font_;
}

void TControl::SetFont(const TControlFont& font)
{
    font_ = font;
    parentFont_ = false;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_)
        return;
    // Leaving the parent's font keeps it as the control's own.
    if (!parentFont)
        font_ = Font();
    parentFont_ = parentFont;
    FontChanged();
}

void TControl::FontChanged()
{
    if (!native_)
        return;
    const TControlFont& font = Font();
    // The height is kept negative, so its absolute value is scaled: -11 becomes 11 pixels before
    // ToScreen.
    native_->SetFont({font.Name, ScreenScale().ToScreen(std::abs(font.Height)), font.Style}, ColorToRGB(font.Color));
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    ColorChanged();
}

void TControl::ColorChanged()
{
    if (native_)
        native_->SetColor(ColorToRGB(color_));
}

void TControl::SetHint(std::string hint)
{
    hint_ = std::move(hint);
    UpdateToolTip();
}

void TControl::SetShowHint(bool showHint)
{
    showHint_ = showHint;
    UpdateToolTip();
}

void TControl::UpdateToolTip()
{
    // Turning ShowHint off sends an empty tip but keeps hint_, so turning it on again restores the
    // text.
    if (native_)
        native_->SetHint(showHint_ ? hint_ : std::string());
}

void TControl::NativeFocused()
{
    // Only windowed controls on a form report taking the focus.
    if (auto* windowed = dynamic_cast<TWinControl*>(this))
        if (TForm* form = ParentForm())
            form->FocusTaken(windowed);
}
