#include "vcl/controls/Control.h"

#include "vcl/controls/QtColor.h"
#include "vcl/controls/WinControl.h"
#include "vcl/graphics/FontMap.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

TControl::TControl(TComponent* owner) : TComponent(owner)
{
}

// The owned components go first, while the widget they may sit on still
// exists; then the control leaves its parent, and its widget goes last.
TControl::~TControl()
{
    DestroyComponents();
    if (parent_)
        parent_->RemoveControl(this);
    delete widget_;
}

void TControl::AttachWidget(QWidget* widget)
{
    widget_ = widget;
    FontChanged();
    SetColor(color_);
    UpdateWidgetGeometry();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    widget_->setParent(parent_ ? parent_->Widget() : nullptr);
    UpdateWidgetGeometry();
    UpdateWidgetVisibility();
    FontChanged();
    if (parent_) {
        parent_->InsertControl(this);
        RememberAnchorDistances();
        parent_->Realign();
    }
}

void TControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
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
    const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
    bounds_ = bounds;
    UpdateWidgetGeometry();
    if (resized)
        Resized();
}

void TControl::AdoptBounds(const TRect& bounds)
{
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
    anchorRight_ = parent_->ClientWidth() - bounds_.Right;
    anchorBottom_ = parent_->ClientHeight() - bounds_.Bottom;
}

void TControl::UpdateWidgetGeometry()
{
    widget_->setGeometry(Left(), Top(), std::max(0, Width()), std::max(0, Height()));
}

void TControl::UpdateWidgetVisibility()
{
    // A widget without a parent would be a window of its own.
    widget_->setVisible(visible_ && parent_);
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
    UpdateWidgetVisibility();
    if (parent_)
        parent_->Realign();
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

const TControlFont& TControl::Font() const
{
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
    const TControlFont& font = Font();
    widget_->setFont(MakeQFont(font.Name, std::abs(font.Height), font.Style));
    QPalette palette = widget_->palette();
    const QColor text = ToQColor(font.Color);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    widget_->setPalette(palette);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(palette);
    widget_->update();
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
    widget_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}
