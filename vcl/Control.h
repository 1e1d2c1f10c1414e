#pragma once
#include "vcl/Component.h"
#include "vcl/Types.h"

#include <cstdint>

class QWidget;
class TWinControl;

// A control shown on its parent. Its bounds are in the parent's client
// coordinates; Align and Anchors decide how the parent places it.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    std::int32_t Left() const { return bounds_.Left; }
    std::int32_t Top() const { return bounds_.Top; }
    std::int32_t Width() const { return bounds_.Width(); }
    std::int32_t Height() const { return bounds_.Height(); }
    void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
    void SetLeft(std::int32_t left);
    void SetTop(std::int32_t top);
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The Qt widget behind the control; for the layer only.
    QWidget* Widget() const { return widget_; }

protected:
    // Subclasses make their widget in their constructor and hand it over.
    void AttachWidget(QWidget* widget);
    // Runs when the control's size has changed.
    virtual void Resized() {}

private:
    TWinControl* parent_ = nullptr;
    QWidget* widget_ = nullptr;
    TRect bounds_{0, 0, 0, 0};
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    bool visible_ = true;
    bool enabled_ = true;
};
