#pragma once
#include "vcl/controls/Button.h"
#include "vcl/controls/Control.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/ScrollBar.h"
#include "vcl/controls/TrackBar.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A form's layout as data, the way a form file describes it: the form's
// own properties and every control with its parent, place and properties.
// Events are named after the form's methods and bound when the form loads.

struct TPanelProperties {
    std::string Caption;
    TBevelCut BevelOuter = bvRaised;
};

struct TButtonProperties {
    std::string Caption;
    bool Default = false;
    std::string OnClick;
};

struct TTrackBarProperties {
    TTrackBarOrientation Orientation = trHorizontal;
    std::int32_t Min = 0;
    std::int32_t Max = 10;
    std::int32_t Position = 0;
    std::int32_t PageSize = 2;
    std::int32_t Frequency = 1;
    TTickMark TickMarks = tmBottomRight;
    TTickStyle TickStyle = tsAuto;
    std::string OnChange;
};

struct TScrollBarProperties {
    TScrollBarKind Kind = sbHorizontal;
    std::int32_t Min = 0;
    std::int32_t Max = 100;
    std::int32_t LargeChange = 1;
    std::string OnScroll;
};

struct TControlDescription {
    std::string Name;
    // The name of the parent control; empty for the form itself.
    std::string Parent;
    TAlign Align = alNone;
    TAnchors Anchors{akLeft, akTop};
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t TabOrder = 0;
    std::optional<bool> TabStop;
    bool Visible = true;
    bool Enabled = true;
    // Without a font of its own a control takes its parent's.
    std::optional<TControlFont> Font;
    std::string Hint;
    bool ShowHint = false;
    std::variant<TPanelProperties, TButtonProperties, TTrackBarProperties, TScrollBarProperties> Properties;
};

struct TFormDescription {
    std::string Caption;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    TColor Color = clBtnFace;
    TControlFont Font;
    bool KeyPreview = false;
    TPosition Position = poDesigned;
    TWindowState WindowState = wsNormal;
    std::string OnCreate;
    std::string OnResize;
    std::string OnKeyDown;
    std::string OnKeyUp;
    // In creation order; a parent comes before its children.
    std::vector<TControlDescription> Controls;
};

// The methods a form offers to its layout's events, by name.
struct TFormMethods {
    std::map<std::string, TNotifyEvent> Notify;
    std::map<std::string, TKeyEvent> Key;
    std::map<std::string, TScrollEvent> Scroll;
};

// Builds the form's controls, owned by the form, and sets the form's
// properties. Events are bound last, so that the properties set while
// loading run no handler.
void LoadForm(TForm& form, const TFormDescription& description, const TFormMethods& methods);

// The component the owner owns under that name, or nullptr.
TComponent* FindComponent(const TComponent& owner, const std::string& name);
