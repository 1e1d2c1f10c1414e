/*
 * Checks parent fonts. A control with ParentFont set takes its parent's font and follows it when
 * it changes, a font of its own stops that, and the native control gets the resolved font. The
 * fixture sets windowFont on the form and puts a panel on the form and a button in the panel.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"

namespace {

// What the native control is given: the height as a positive pixel count,
// the colour resolved.
TFontSpec Shown(const TControlFont& font)
{
    // The fonts store the height as -16, so the native control is given 16.
    return {font.Name, -font.Height, font.Style};
}

// clYellow reaches the native control unchanged, while clWindowText goes through ColorToRGB first.
const TControlFont windowFont{"ＭＳ Ｐゴシック", -16, {}, clYellow};
const TControlFont mainFont{"ＭＳ ゴシック", -16, {}, clWindowText};
const TControlFont closeFont{"ＭＳ ゴシック", -16, {fsBold}, clWindowText};

class ParentFont : public ApplicationFixture {
protected:
    ParentFont()
    {
        form.SetFont(windowFont);
        panel->SetParent(&form);
        button->SetParent(panel);
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    // The button is owned by the form but placed in the panel, so its font comes from the panel.
    TButton* button = new TButton(&form);
};

TEST_F(ParentFont, ControlWithoutAFontOfItsOwnTakesItsParents)
{
    // A new control starts with ParentFont set.
    EXPECT_TRUE(button->ParentFont());
    EXPECT_EQ(button->Font(), windowFont);
    EXPECT_EQ(NativeOf(*button).Font, Shown(windowFont));
    EXPECT_EQ(NativeOf(*button).TextColor, clYellow);
    panel->SetFont(mainFont);
    EXPECT_EQ(button->Font(), mainFont);
    EXPECT_EQ(NativeOf(*button).Font, Shown(mainFont));
    EXPECT_EQ(NativeOf(*button).TextColor, ColorToRGB(clWindowText));
}

TEST_F(ParentFont, OwnFontStaysWhenTheParentsChanges)
{
    // Setting a font of its own clears ParentFont.
    button->SetFont(closeFont);
    EXPECT_FALSE(button->ParentFont());
    panel->SetFont(mainFont);
    EXPECT_EQ(button->Font(), closeFont);
    EXPECT_EQ(NativeOf(*button).Font, Shown(closeFont));
    button->SetParentFont(true);
    EXPECT_EQ(button->Font(), mainFont);
    EXPECT_EQ(NativeOf(*button).Font, Shown(mainFont));
}

TEST_F(ParentFont, LeavingTheParentsFontKeepsItAsTheControlsOwn)
{
    // Clearing ParentFont keeps the font inherited at that moment, windowFont, though the panel
    // changes afterwards.
    button->SetParentFont(false);
    panel->SetFont(mainFont);
    EXPECT_EQ(button->Font(), windowFont);
}

TEST_F(ParentFont, NewParentGivesItsFont)
{
    auto* other = new TPanel(&form);
    other->SetParent(&form);
    other->SetFont(closeFont);
    // Moving to another parent takes that parent's font at once.
    button->SetParent(other);
    EXPECT_EQ(button->Font(), closeFont);
    EXPECT_EQ(NativeOf(*button).Font, Shown(closeFont));
}

} // namespace
