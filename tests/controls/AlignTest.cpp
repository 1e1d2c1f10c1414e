/*
 * Checks how the control layer places aligned and anchored children in a parent's client area, and
 * how it places them again when a child or the parent changes. The table tests build a panel from
 * a list of child specs and compare the bounds of each visible child. Realign changes a panel that
 * is already laid out and expects the new bounds at once, with no events processed. Anchoring
 * resizes a parent after a button is placed. ProgramLayout rebuilds the program's window from its
 * layout values and checks it at restored and enlarged sizes, native controls included.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/ScrollBar.h"
#include "vcl/controls/TrackBar.h"

#include <memory>

namespace {

// One child of a table case; expected is left, top, right, bottom, and is not checked when visible
// is false.
struct Child {
    TAlign align;
    std::int32_t width;
    std::int32_t height;
    bool visible;
    TRect expected;
};

struct AlignCase {
    const char* name;
    TBevelCut bevel;
    std::vector<Child> children;
};

class Alignment : public ApplicationFixture, public ::testing::WithParamInterface<AlignCase> {};

// The children are made in the order listed, inside a 200 x 100 panel.
TEST_P(Alignment, PlacesChildrenInTheClientArea)
{
    TPanel parent(nullptr);
    parent.SetBevelOuter(GetParam().bevel);
    parent.SetBounds(0, 0, 200, 100);
    std::vector<TPanel*> children;
    for (const Child& spec : GetParam().children) {
        auto* child = new TPanel(&parent);
        // Every child starts at 5, 5; only alNone keeps that place, as FixedPlaceStays shows.
        child->SetBounds(5, 5, spec.width, spec.height);
        child->SetVisible(spec.visible);
        child->SetAlign(spec.align);
        // The parent is set after the alignment, so each child must be placed as it joins.
        child->SetParent(&parent);
        children.push_back(child);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        if (GetParam().children[i].visible) {
            EXPECT_EQ(children[i]->BoundsRect(), GetParam().children[i].expected);
        }
    }
}

// In the first case the rows take the full width before the columns: the top gets 0 to 20 and the
// bottom 90 to 100, then the left gets x 0 to 30 and the right x 160 to 200, both over y 20 to 90.
// The client is left with {30, 20, 160, 90}. A second top stacks below the first, and a second
// bottom stacks above the first at 80 to 85.
INSTANTIATE_TEST_SUITE_P(Table, Alignment,
    ::testing::Values(
        AlignCase{"RowsThenColumnsThenClient", bvNone,
            {{alClient, 10, 10, true, {30, 20, 160, 90}}, {alRight, 40, 10, true, {160, 20, 200, 90}},
                {alLeft, 30, 10, true, {0, 20, 30, 90}}, {alBottom, 10, 10, true, {0, 90, 200, 100}},
                {alTop, 10, 20, true, {0, 0, 200, 20}}}},
        AlignCase{"RowsStackInChildOrder", bvNone,
            {{alTop, 10, 20, true, {0, 0, 200, 20}}, {alTop, 10, 30, true, {0, 20, 200, 50}},
                {alBottom, 10, 15, true, {0, 85, 200, 100}}, {alBottom, 10, 5, true, {0, 80, 200, 85}}}},
        AlignCase{"HiddenControlsTakeNoRoom", bvNone,
            {{alTop, 10, 20, false, {}}, {alLeft, 50, 10, false, {}}, {alClient, 10, 10, true, {0, 0, 200, 100}}}},
        AlignCase{"RaisedBevelInsetsByOnePixel", bvRaised,
            {{alTop, 10, 41, true, {1, 1, 199, 42}}, {alClient, 10, 10, true, {1, 42, 199, 99}}}},
        AlignCase{"FixedPlaceStays", bvRaised, {{alNone, 30, 20, true, {5, 5, 35, 25}}}}),
    [](const auto& info) { return std::string(info.param.name); });

class Realign : public ApplicationFixture {
protected:
    Realign()
    {
        // The top panel is 20 high and the client fills the other 80 rows.
        parent.SetBevelOuter(bvNone);
        parent.SetBounds(0, 0, 200, 100);
        top->SetParent(&parent);
        top->SetHeight(20);
        top->SetAlign(alTop);
        client->SetParent(&parent);
        client->SetAlign(alClient);
    }

    TPanel parent{nullptr};
    TPanel* top = new TPanel(&parent);
    TPanel* client = new TPanel(&parent);
};

TEST_F(Realign, FollowsVisibility)
{
    top->SetVisible(false);
    // Hiding the top panel gives its room to the client at once.
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 200, 100}));
    top->SetVisible(true);
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 20, 200, 100}));
}

TEST_F(Realign, FollowsAChildsHeightAndAlignment)
{
    top->SetHeight(35);
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 200, 35}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 35, 200, 100}));
    top->SetAlign(alBottom);
    // Bottom alignment keeps the height of 35, so the panel starts at 100 - 35 = 65.
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 65, 200, 100}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 200, 65}));
}

TEST_F(Realign, FollowsTheParentsSizeAndBevel)
{
    parent.SetBounds(0, 0, 300, 150);
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 300, 20}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 20, 300, 150}));
    parent.SetBevelOuter(bvRaised);
    // The raised bevel insets the client area by one pixel on each side: 20 + 1 = 21 and 150 - 1 =
    // 149.
    EXPECT_EQ(client->BoundsRect(), (TRect{1, 21, 299, 149}));
}

struct AnchorCase {
    const char* name;
    TAnchors anchors;
    TRect expected;
};

class Anchoring : public ApplicationFixture, public ::testing::WithParamInterface<AnchorCase> {};

// A 132 x 50 parent grows to 200 x 80 with a button at 20, 9, 96 x 30.
TEST_P(Anchoring, KeepsDistancesToAnchoredEdges)
{
    TPanel parent(nullptr);
    parent.SetBevelOuter(bvNone);
    parent.SetBounds(0, 0, 132, 50);
    auto* button = new TButton(&parent);
    button->SetParent(&parent);
    button->SetBounds(20, 9, 96, 30);
    button->SetAnchors(GetParam().anchors);
    // The parent grows by 68 across and 30 down. A right anchor shifts the button to 20 + 68 = 88,
    // and left plus right keep the left at 20 and stretch the right to 116 + 68 = 184. A bottom
    // anchor shifts the top to 9 + 30 = 39.
    parent.SetBounds(0, 0, 200, 80);
    EXPECT_EQ(button->BoundsRect(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Anchoring,
    ::testing::Values(AnchorCase{"TopLeftStays", {akLeft, akTop}, {20, 9, 116, 39}},
        AnchorCase{"TopRightFollowsTheRightEdge", {akTop, akRight}, {88, 9, 184, 39}},
        AnchorCase{"LeftAndRightStretch", {akLeft, akTop, akRight}, {20, 9, 184, 39}},
        AnchorCase{"BottomFollowsTheBottomEdge", {akLeft, akBottom}, {20, 39, 116, 69}}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's window, built the way its layout describes it.
class ProgramLayout : public ApplicationFixture {
protected:
    ProgramLayout()
    {
        // A 778 x 570 form has a client area of 762 x 531.
        form.SetBounds(500, 157, 778, 570);
        Place(panelImage, &form, alClient, {0, 0, 628, 531});
        Place(panelMain, &form, alRight, {628, 0, 134, 531});
        // The track bar and both scroll bars are hidden, so they take no room: the title starts at
        // 1, 1 and the image at 1, 42.
        Place(trackBar, panelImage, alLeft, {1, 42, 33, 471});
        trackBar->SetVisible(false);
        Place(scrollBarYoko, panelImage, alBottom, {1, 513, 626, 17});
        scrollBarYoko->SetVisible(false);
        scrollBarTate->SetKind(sbVertical);
        Place(scrollBarTate, panelImage, alRight, {610, 42, 17, 471});
        scrollBarTate->SetVisible(false);
        Place(panelTitle, panelImage, alTop, {1, 1, 626, 41});
        panelClose->SetBevelOuter(bvNone);
        Place(panelClose, panelMain, alBottom, {1, 480, 132, 50});
        // panelClose keeps its width of 132 when the form grows, so the right-anchored button
        // stays at 20, 9.
        Place(buttonClose, panelClose, alNone, {20, 9, 96, 30});
        buttonClose->SetAnchors({akTop, akRight});
        Place(buttonBegin, panelMain, alNone, {24, 224, 97, 33});
    }

    struct Bounds {
        std::int32_t left, top, width, height;
    };

    static void Place(TControl* control, TWinControl* parent, TAlign align, Bounds bounds)
    {
        // The bounds go in before the alignment, so the size along the free side survives it, such
        // as the 134 width of panelMain.
        control->SetParent(parent);
        control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
        control->SetAlign(align);
    }

    // Adds the image as the program does in its first resize.
    TImage* MakeImage()
    {
        auto* image = new TImage(panelImage);
        image->SetParent(panelImage);
        image->SetAlign(alClient);
        return image;
    }

    TForm form{nullptr};
    TPanel* panelImage = new TPanel(&form);
    TPanel* panelMain = new TPanel(&form);
    TTrackBar* trackBar = new TTrackBar(&form);
    TPanel* panelClose = new TPanel(&form);
    TButton* buttonClose = new TButton(&form);
    TScrollBar* scrollBarYoko = new TScrollBar(&form);
    TScrollBar* scrollBarTate = new TScrollBar(&form);
    TButton* buttonBegin = new TButton(&form);
    TPanel* panelTitle = new TPanel(&form);
};

TEST_F(ProgramLayout, RestoredSizeGivesTheLayoutsBounds)
{
    EXPECT_EQ(form.ClientWidth(), 762);
    EXPECT_EQ(form.ClientHeight(), 531);
    EXPECT_EQ(panelImage->BoundsRect(), (TRect{0, 0, 628, 531}));
    EXPECT_EQ(panelMain->BoundsRect(), (TRect{628, 0, 762, 531}));
    EXPECT_EQ(panelTitle->BoundsRect(), (TRect{1, 1, 627, 42}));
    EXPECT_EQ(panelClose->BoundsRect(), (TRect{1, 480, 133, 530}));
    EXPECT_EQ(buttonClose->BoundsRect(), (TRect{20, 9, 116, 39}));
    EXPECT_EQ(buttonBegin->BoundsRect(), (TRect{24, 224, 121, 257}));
    // The image fills panelImage inside its one-pixel bevel, below the 41-pixel title: {1, 42,
    // 627, 530}.
    EXPECT_EQ(MakeImage()->BoundsRect(), (TRect{1, 42, 627, 530}));
}

TEST_F(ProgramLayout, LargerWindowGrowsTheDrawingArea)
{
    TImage* image = MakeImage();
    form.SetClientWidth(1000);
    form.SetClientHeight(700);
    // panelMain keeps its 134 width, so it starts at 1000 - 134 = 866. panelClose sits on the
    // bottom bevel at 700 - 1 - 50 = 649.
    EXPECT_EQ(panelMain->BoundsRect(), (TRect{866, 0, 1000, 700}));
    EXPECT_EQ(panelImage->BoundsRect(), (TRect{0, 0, 866, 700}));
    EXPECT_EQ(panelTitle->BoundsRect(), (TRect{1, 1, 865, 42}));
    EXPECT_EQ(image->BoundsRect(), (TRect{1, 42, 865, 699}));
    EXPECT_EQ(panelClose->BoundsRect(), (TRect{1, 649, 133, 699}));
    EXPECT_EQ(buttonClose->BoundsRect(), (TRect{20, 9, 116, 39}));
    EXPECT_EQ(buttonBegin->BoundsRect(), (TRect{24, 224, 121, 257}));
    // The native controls are placed where the layer puts the controls.
    EXPECT_EQ(NativeOf(*image).Bounds, image->BoundsRect());
    EXPECT_EQ(NativeOf(*panelClose).Bounds, panelClose->BoundsRect());
}

} // namespace
