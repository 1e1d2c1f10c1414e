#pragma once
#include "vcl/controls/Control.h"

#include <cstdint>
#include <vector>

// A control that holds other controls and can take the focus. It places its
// children as the component library does: alTop and alBottom controls take
// their rows first, then alLeft and alRight their columns, then alClient
// controls the rest; hidden controls take no room.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // The children, in the order they were given this parent.
    const std::vector<TControl*>& Controls() const { return controls_; }

    // The area the children are aligned in, in the control's own coordinates.
    virtual TRect ClientRect() const;
    // The size of the area the children's bounds are measured in.
    virtual std::int32_t ClientWidth() const { return Width(); }
    virtual std::int32_t ClientHeight() const { return Height(); }

    // Places the children again; runs by itself whenever the client area or
    // a child's bounds, alignment or visibility change.
    void Realign();

    // Siblings are visited by Tab in increasing TabOrder, ties in child order.
    std::int32_t TabOrder() const { return tabOrder_; }
    void SetTabOrder(std::int32_t tabOrder) { tabOrder_ = tabOrder; }
    bool TabStop() const { return tabStop_; }
    // A control that is no tab stop still takes the focus when clicked.
    void SetTabStop(bool tabStop);

    // Visible and enabled, and so are all its parents.
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // Appends every windowed control inside this one, at any depth, in the
    // order Tab visits them.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;

protected:
    void Resized() override;
    void FontChanged() override;
    void ScaleChanged() override;
    // The children take their bounds and fonts at the screen's new scale.
    void ScaleChildren();
    void ScreenChanged() override;
    void ColorChanged() override;
    void InitNative() override;

private:
    friend class TControl;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    std::int32_t tabOrder_ = 0;
    bool tabStop_ = false;
    bool aligning_ = false;
    bool destroying_ = false;
};
