/*
 * Turns a form description into live controls on a form and binds their events by name. LoadForm
 * sets the form's own properties, then a Loader makes each control in list order, sets its common
 * properties and gives it its parent. Each Make overload handles one kind in the properties
 * variant and queues its event binding. The queued bindings run only after every control exists,
 * and the form's own events are bound last.
 */
#include "vcl/controls/FormLayout.h"

#include <stdexcept>

namespace {

template <typename Event>
Event Bound(const std::map<std::string, Event>& methods, const std::string& name)
{
    // An empty name binds no handler; a name missing from the map throws std::logic_error, so the
    // load stops at that point.
    if (name.empty())
        return {};
    const auto found = methods.find(name);
    if (found == methods.end())
        throw std::logic_error("the form has no method " + name);
    return found->second;
}

struct Loader {
    TForm& form;
    const TFormMethods& methods;
    std::vector<std::function<void()>> bindings;

    TControl* Make(const TPanelProperties& p)
    {
        auto* panel = new TPanel(&form);
        panel->SetCaption(p.Caption);
        panel->SetBevelOuter(p.BevelOuter);
        return panel;
    }

    TControl* Make(const TButtonProperties& p)
    {
        auto* button = new TButton(&form);
        button->SetCaption(p.Caption);
        button->SetDefault(p.Default);
        // The properties are copied into the binding, which runs later when LoadForm works through
        // the queue.
        bindings.push_back([this, button, p] { button->OnClick = Bound(methods.Notify, p.OnClick); });
        return button;
    }

    TControl* Make(const TTrackBarProperties& p)
    {
        auto* trackBar = new TTrackBar(&form);
        trackBar->SetOrientation(p.Orientation);
        trackBar->SetMin(p.Min);
        trackBar->SetMax(p.Max);
        trackBar->SetPosition(p.Position);
        trackBar->SetPageSize(p.PageSize);
        trackBar->SetFrequency(p.Frequency);
        trackBar->SetTickMarks(p.TickMarks);
        trackBar->SetTickStyle(p.TickStyle);
        bindings.push_back([this, trackBar, p] { trackBar->OnChange = Bound(methods.Notify, p.OnChange); });
        return trackBar;
    }

    TControl* Make(const TScrollBarProperties& p)
    {
        auto* scrollBar = new TScrollBar(&form);
        scrollBar->SetKind(p.Kind);
        scrollBar->SetMin(p.Min);
        scrollBar->SetMax(p.Max);
        scrollBar->SetLargeChange(p.LargeChange);
        bindings.push_back([this, scrollBar, p] { scrollBar->OnScroll = Bound(methods.Scroll, p.OnScroll); });
        return scrollBar;
    }

    TWinControl* ParentOf(const TControlDescription& d)
    {
        if (d.Parent.empty())
            return &form;
        // Only components the form owns directly are searched, and the parent must be a windowed
        // control; controls load in list order, so a parent listed after its child is not found
        // and throws.
        auto* parent = dynamic_cast<TWinControl*>(FindComponent(form, d.Parent));
        if (!parent)
            throw std::logic_error("the layout names no container " + d.Parent);
        return parent;
    }

    void Load(const TControlDescription& d)
    {
        // std::visit picks the Make overload for the kind the variant holds.
        TControl* control = std::visit([this](const auto& p) { return Make(p); }, d.Properties);
        control->SetName(d.Name);
        control->SetVisible(d.Visible);
        control->SetEnabled(d.Enabled);
        control->SetBounds(d.Left, d.Top, d.Width, d.Height);
        if (d.Font)
            control->SetFont(*d.Font);
        control->SetHint(d.Hint);
        control->SetShowHint(d.ShowHint);
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            windowed->SetTabOrder(d.TabOrder);
            // An unset TabStop leaves the control's own default.
            if (d.TabStop)
                windowed->SetTabStop(*d.TabStop);
        }
        // Bounds are set before SetParent; anchors and alignment are set only after it.
        control->SetParent(ParentOf(d));
        control->SetAnchors(d.Anchors);
        control->SetAlign(d.Align);
    }
};

} // namespace

void LoadForm(TForm& form, const TFormDescription& description, const TFormMethods& methods)
{
    form.SetCaption(description.Caption);
    form.SetBounds(description.Left, description.Top, description.Width, description.Height);
    form.SetColor(description.Color);
    form.SetFont(description.Font);
    form.SetKeyPreview(description.KeyPreview);
    form.SetPosition(description.Position);
    form.SetWindowState(description.WindowState);

    Loader loader{form, methods, {}};
    for (const TControlDescription& control : description.Controls)
        loader.Load(control);
    // A binding that names an unknown method throws here, after every control has already been
    // created.
    for (const auto& bind : loader.bindings)
        bind();
    form.OnCreate = Bound(methods.Notify, description.OnCreate);
    form.OnResize = Bound(methods.Notify, description.OnResize);
    form.OnKeyDown = Bound(methods.Key, description.OnKeyDown);
    form.OnKeyUp = Bound(methods.Key, description.OnKeyUp);
}

TComponent* FindComponent(const TComponent& owner, const std::string& name)
{
    // A linear search; with duplicate names, the first in the owner's component order wins.
    for (TComponent* component : owner.Components())
        if (component->Name() == name)
            return component;
    return nullptr;
}
