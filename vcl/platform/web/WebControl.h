/*
 * Implements the setters shared by every page control by passing the element number and the values
 * to the page's functions. TWebElement creates and destroys the element.
 */
#pragma once
#include "vcl/platform/Platform.h"
#include "vcl/platform/web/WebDom.h"
#include "vcl/platform/web/WebElement.h"
#include "vcl/platform/web/WebFaces.h"

// What every native control of the page does alike, over its element.
template <typename Interface>
class TWebControl : public Interface, public TWebElement {
public:
    TWebControl(TWebElementKind kind, int parent, TNativeEvents& events) : TWebElement(kind, parent, events) {}

    void SetBounds(const TRect& bounds) override { web_set_bounds(Id(), bounds.Left, bounds.Top, bounds.Width(), bounds.Height()); }
    void SetVisible(bool visible) override { web_set_visible(Id(), visible); }
    void SetEnabled(bool enabled) override { web_set_enabled(Id(), enabled); }
    // The page gets the text as UTF-8 through a pointer into the string, which is valid only
    // during the call.
    void SetText(const std::string& text) override { web_set_text(Id(), text.c_str()); }
    void SetFont(const TFontSpec& font, TColor textColor) override
    {
        // The family sent is the embedded face that stands for the font's name, and a height below
        // one pixel is sent as one.
        web_set_font(Id(), WebFaceFor(font.Name).Family, font.PixelHeight < 1 ? 1 : font.PixelHeight, WebStyleBits(font.Style), textColor);
    }
    void SetColor(TColor color) override { web_set_color(Id(), color); }
    void SetHint(const std::string& hint) override { web_set_hint(Id(), hint.c_str()); }
    void SetTabStop(bool tabStop) override { web_set_tab_stop(Id(), tabStop); }
    void SetFocus(bool byKeyboard) override { web_focus(Id(), byKeyboard); }
};
