/*
 * Lays out a windowed control's children and passes font, scale, screen and colour changes down to
 * them. Realign cuts the client area into rows and columns for aligned children in a fixed order
 * and lets unaligned ones follow their anchors. Each windowed child's tab order is the count of
 * windowed siblings present at insertion, and GetTabOrderList walks the tree depth first by it.
 * Focus goes through the parent form.
 */
#include "vcl/controls/WinControl.h"

#include "vcl/controls/Form.h"

#include <algorithm>

namespace {

// Cuts the room of one aligned control off the rest of the client area.
TRect TakeRoom(TRect& rest, TAlign align, std::int32_t width, std::int32_t height)
{
    // alClient and alNone take the whole rest without shrinking it.
    TRect room = rest;
    switch (align) {
    case alTop:
        room.Bottom = rest.Top + height;
        rest.Top = room.Bottom;
        break;
    case alBottom:
        room.Top = rest.Bottom - height;
        rest.Bottom = room.Top;
        break;
    case alLeft:
        room.Right = rest.Left + width;
        rest.Left = room.Right;
        break;
    case alRight:
        room.Left = rest.Right - width;
        rest.Right = room.Left;
        break;
    default:
        break;
    }
    // A control reached after the rest is already inverted gets an empty room, not one of negative
    // size.
    room.Right = std::max(room.Right, room.Left);
    room.Bottom = std::max(room.Bottom, room.Top);
    return room;
}

} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner)
{
}

// Children the control does not own go with it too, as their widgets would.
TWinControl::~TWinControl()
{
    // Set first, so children leaving during destruction do not make Realign lay out a
    // half-destroyed parent.
    destroying_ = true;
    DestroyComponents();
    // The loop relies on each deleted child taking itself off controls_.
    while (!controls_.empty())
        delete controls_.back();
}

TRect TWinControl::ClientRect() const
{
    return {0, 0, ClientWidth(), ClientHeight()};
}

void TWinControl::Realign()
{
    // aligning_ blocks re-entry when placing a child changes its bounds and asks for a new
    // Realign.
    if (aligning_ || destroying_)
        return;
    aligning_ = true;
    TRect rest = ClientRect();
    // The order sets priority: a 200 by 100 client with a 20-high alTop and a 30-wide alLeft gives
    // top 0,0 to 200,20, left 0,20 to 30,100, and client 30,20 to 200,100.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* control : controls_)
            if (control->Visible() && control->Align() == align)
                control->PlaceInParent(TakeRoom(rest, align, control->Width(), control->Height()));
    // Unaligned children are visited even when hidden, and use the full client size, not the rest.
    for (TControl* control : controls_)
        if (control->Align() == alNone)
            control->FollowAnchors(ClientWidth(), ClientHeight());
    aligning_ = false;
}

void TWinControl::Resized()
{
    Realign();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    // Only children that follow the parent's font hear of it, while ColorChanged tells every
    // child.
    for (TControl* control : controls_)
        if (control->ParentFont())
            control->FontChanged();
}

void TWinControl::ScaleChanged()
{
    TControl::ScaleChanged();
    ScaleChildren();
}

void TWinControl::ScaleChildren()
{
    for (TControl* control : controls_)
        control->ScaleChanged();
}

void TWinControl::ScreenChanged()
{
    for (TControl* control : controls_)
        control->ScreenChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* control : controls_)
        control->ParentColorChanged();
}

void TWinControl::InitNative()
{
    TControl::InitNative();
    Native()->SetTabStop(tabStop_);
}

void TWinControl::InsertControl(TControl* control)
{
    // The first windowed child gets 0 and the next 1; non-windowed children are not counted.
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->tabOrder_ = static_cast<std::int32_t>(std::count_if(controls_.begin(), controls_.end(),
            [](TControl* c) { return dynamic_cast<TWinControl*>(c) != nullptr; }));
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // The remaining aligned children take back any room the removed one held.
    Realign();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    // ParentForm is not const, hence the cast; a control with no form is never focused.
    const TForm* form = const_cast<TWinControl*>(this)->ParentForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (TForm* form = ParentForm())
        form->FocusControl(this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    std::vector<TWinControl*> children;
    for (TControl* control : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            children.push_back(windowed);
    // A stable sort keeps child order among equal TabOrder values.
    std::stable_sort(children.begin(), children.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* child : children) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (Native())
        Native()->SetTabStop(tabStop);
}
