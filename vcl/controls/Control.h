#pragma once
#include "vcl/controls/Component.h"
#include "vcl/controls/ScreenScale.h"
#include "vcl/core/Types.h"
#include "vcl/platform/Platform.h"

#include <cstdint>
#include <memory>
#include <string>

class TForm;
class TWinControl;

// A control's font as a form layout gives it. Height is the character
// height in pixels, internal leading not counted, written negative as the
// layout writes it.
struct TControlFont {
    std::string Name = "ＭＳ Ｐゴシック";
    std::int32_t Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;
    bool operator==(const TControlFont&) const = default;
};

// A control shown on its parent. Its bounds are in the parent's client
// coordinates; Align and Anchors decide how the parent places it.
//
// A control that the platform shows has a native counterpart, made when
// the control first has a parent that has one, and made anew on a change
// of parent; the control puts every property of its own on it. Controls
// the platform never shows have none.
class TControl : public TComponent, protected TNativeEvents {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    std::int32_t Left() const { return bounds_.Left; }
    std::int32_t Top() const { return bounds_.Top; }
    std::int32_t Width() const { return bounds_.Width(); }
    std::int32_t Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    virtual void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
    void SetLeft(std::int32_t left);
    void SetTop(std::int32_t top);
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    // With akRight (or akBottom) the control keeps its distance to that edge
    // of the parent when the parent resizes; with both akLeft and akRight it
    // stretches.
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The font in effect: the parent's while ParentFont is set.
    const TControlFont& Font() const;
    // Gives the control a font of its own, clearing ParentFont.
    void SetFont(const TControlFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The tool tip, shown only while ShowHint is set.
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);

    // The native counterpart, or nullptr; for the layer and its tests.
    TNativeControl* Native() const { return native_.get(); }
    // The form the control lies on, itself for a form; nullptr while it
    // lies on none.
    TForm* ParentForm();
    // The scale of the screen the control is shown on.
    TScreenScale ScreenScale();

protected:
    // Makes the native counterpart on the parent's; nullptr for controls
    // the platform does not show.
    virtual std::unique_ptr<TNativeControl> MakeNative([[maybe_unused]] TNativeControl& parent) { return nullptr; }
    // Gives the control its native counterpart: a form makes its window in
    // its constructor.
    void AttachNative(std::unique_ptr<TNativeControl> native);
    // Puts every property of the control on a new native counterpart.
    virtual void InitNative();
    // Runs when the control's size has changed.
    virtual void Resized() {}
    // Puts the control's bounds on its native counterpart.
    virtual void UpdateNativeBounds();
    // Shows or hides the native counterpart as Visible says.
    virtual void UpdateNativeVisibility();
    // Runs when the font in effect may have changed.
    virtual void FontChanged();
    // Runs when the screen's scale has changed: the native counterpart
    // takes the control's bounds and font at the new scale.
    virtual void ScaleChanged();
    // Runs when the form's screen has changed (its size, its work area, its
    // scale, or the form is on another screen now), once the controls are
    // at the new scale and place.
    virtual void ScreenChanged() {}
    // Runs when the control's or, for a control without a colour of its
    // own to show, the parent's colour changes.
    virtual void ColorChanged();
    // Runs when the parent's colour changes.
    virtual void ParentColorChanged() {}
    void NativeFocused() override;
    // Takes new bounds: the widget follows, and a change of size runs Resized.
    void ChangeBounds(const TRect& bounds);
    // Takes bounds the platform has already given the widget.
    void AdoptBounds(const TRect& bounds);

private:
    friend class TWinControl;

    // The parent places an aligned or anchored child through these.
    void PlaceInParent(const TRect& bounds);
    void FollowAnchors(std::int32_t parentWidth, std::int32_t parentHeight);
    void RememberAnchorDistances();
    void UpdateToolTip();
    // Makes the native counterparts of the control and everything inside
    // it anew on the parent's, or drops them.
    void RecreateNative();
    void ReleaseNative();
    void MakeNatives();

    TWinControl* parent_ = nullptr;
    std::unique_ptr<TNativeControl> native_;
    TRect bounds_{0, 0, 0, 0};
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    bool visible_ = true;
    bool enabled_ = true;
    TControlFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    std::string hint_;
    bool showHint_ = false;
    // Distances to the parent's right and bottom edges, for the anchors.
    std::int32_t anchorRight_ = 0;
    std::int32_t anchorBottom_ = 0;
};
