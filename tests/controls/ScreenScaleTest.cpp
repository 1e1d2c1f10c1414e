#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"

namespace {

// A form laid out at 96 pixels per inch on a screen of another scale: a
// panel down the right with a button, and an image filling the rest.
class ScreenScale : public ApplicationFixture {
protected:
    void TearDown() override
    {
        form.reset();
        NullPlatform().PixelsPerInch = 96;
        ApplicationFixture::TearDown();
    }

    // Made on the screen of the pixels per inch given.
    void Build(std::int32_t ppi)
    {
        NullPlatform().PixelsPerInch = ppi;
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(500, 157, 778, 570);
        form->SetFont({"ＭＳ ゴシック", -16, {}, clWindowText});
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetAlign(alRight);
        panel->SetWidth(134);
        button = new TButton(panel);
        button->SetParent(panel);
        button->SetBounds(24, 224, 97, 33);
        auto* area = new TPanel(form.get());
        area->SetParent(form.get());
        area->SetAlign(alClient);
        area->SetBevelOuter(bvNone);
        image = new TImage(area);
        image->SetParent(area);
        image->SetAlign(alClient);
        form->SetWindowState(wsMaximized);
        form->Show();
        ProcessEvents();
    }

    std::unique_ptr<TForm> form;
    TButton* button = nullptr;
    TImage* image = nullptr;
};

struct TScaleCase {
    std::int32_t ppi;
    // The layout's pixels the maximised window's client area has.
    std::int32_t clientWidth, clientHeight;
    TRect button;
    std::int32_t fontHeight;
    // The panel's bevel, the layout's one pixel on the screen.
    std::int32_t bevelWidth;
    std::int32_t pixelSize;
};

// The work area is 1920 x 1040 screen pixels at every scale.
const TScaleCase cases[] = {
    {96, 1920, 1040, {1810, 224, 1907, 257}, 16, 1, 1},
    {120, 1536, 832, {1783, 280, 1904, 321}, 20, 1, 1},
    {144, 1280, 693, {1755, 336, 1901, 386}, 24, 2, 1},
    {192, 960, 520, {1700, 448, 1894, 514}, 32, 2, 2},
};

// The layout grows with the screen's scale, text with it; the image has
// the pixels that fill its place, each a square of whole screen pixels.
TEST_F(ScreenScale, TheLayoutAndItsFontsGrowWithTheScreensPixelsPerInch)
{
    for (const TScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.ppi) + " pixels per inch");
        Build(c.ppi);
        EXPECT_EQ(form->ClientWidth(), c.clientWidth);
        EXPECT_EQ(form->ClientHeight(), c.clientHeight);
        // The button's bounds on the screen, in the window's client area.
        const TRect panel = NativeOf(*button->Parent()).Bounds;
        const TRect onScreen = NativeOf(*button).Bounds;
        EXPECT_EQ((TRect{panel.Left + onScreen.Left, onScreen.Top, panel.Left + onScreen.Right, onScreen.Bottom}), c.button);
        EXPECT_EQ(NativeOf(*button).Font.PixelHeight, c.fontHeight);
        EXPECT_EQ(NativeOf(*button->Parent()).BevelWidth, c.bevelWidth);
        EXPECT_EQ(NativeOf(*image).PixelSize, c.pixelSize);
        const TRect imageOnScreen = NativeOf(*image).Bounds;
        EXPECT_EQ(image->PixelWidth(), imageOnScreen.Width() / c.pixelSize);
        EXPECT_EQ(image->PixelHeight(), imageOnScreen.Height() / c.pixelSize);
        EXPECT_EQ(image->PixelsPerInch(), c.ppi / c.pixelSize);
        EXPECT_EQ(image->Canvas()->Width(), image->PixelWidth());
        form.reset();
    }
}

TEST_F(ScreenScale, TheMouseOnTheImageIsInTheImagesPixels)
{
    Build(192);
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    image->OnMouseMove = [&](TObject*, TShiftState, std::int32_t x, std::int32_t y) { seen.emplace_back(x, y); };
    for (auto [x, y] : {std::pair{201, 99}, std::pair{-1, -4}})
        NativeOf(*image).Events.NativeMouse(nmMove, mbLeft, {}, x, y);
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 49}, {-1, -2}}));
}

// Moved to a screen of twice the pixels per inch, the controls and their
// fonts take the new scale, the window's move at the new size is read at
// it, and the image shows its bitmap's pixels twice as large. The form
// tells of the change once, from the loop.
TEST_F(ScreenScale, AChangeOfScaleWhileShownIsFollowed)
{
    Build(96);
    std::vector<std::pair<std::int32_t, std::int32_t>> told;
    form->OnAfterMonitorDpiChanged = [&](TObject* sender, std::int32_t oldDpi, std::int32_t newDpi) {
        EXPECT_EQ(sender, form.get());
        told.emplace_back(oldDpi, newDpi);
    };
    image->Canvas();
    const TRaster* bitmap = NativeOf(*image).Bitmap;
    const TRect before = NativeOf(*button).Bounds;
    NativeOf(*form).Events.NativeScaleChanged(192);
    NativeOf(*form).Events.NativeMoved(NullPlatform().WorkArea, nwsMaximized);
    NativeOf(*form).Events.NativeScaleChanged(192);
    ProcessEvents();
    EXPECT_EQ(form->ClientWidth(), 960);
    const TRect after = NativeOf(*button).Bounds;
    EXPECT_EQ(after.Width(), 2 * before.Width());
    EXPECT_EQ(after.Height(), 2 * before.Height());
    EXPECT_EQ(after.Top, 2 * before.Top);
    EXPECT_EQ(NativeOf(*button).Font.PixelHeight, 32);
    EXPECT_EQ(NativeOf(*image).PixelSize, 2);
    EXPECT_EQ(NativeOf(*image).Bitmap, bitmap) << "the same pixels need no new bitmap";
    EXPECT_EQ(told, (std::vector<std::pair<std::int32_t, std::int32_t>>{{96, 192}}));
}

// At 150 % the image has half as many pixels again: its bitmap is made
// anew at them, the canvas keeping its pen.
TEST_F(ScreenScale, TheImageHasANewBitmapForOtherPixelsPerInch)
{
    Build(96);
    image->Canvas()->Pen.Width = 3;
    NativeOf(*form).Events.NativeScaleChanged(144);
    ProcessEvents();
    const TRect onScreen = NativeOf(*image).Bounds;
    EXPECT_EQ(image->Canvas()->Width(), onScreen.Width());
    EXPECT_EQ(image->Canvas()->Height(), onScreen.Height());
    EXPECT_EQ(NativeOf(*image).Bitmap, &image->Canvas()->Bitmap());
    EXPECT_EQ(image->Canvas()->Pen.Width, 3);
    EXPECT_EQ(image->PixelsPerInch(), 144);
}

// At 96 pixels per inch the screen shows the layout's pixels themselves.
TEST(ScreenScaleArithmetic, RoundsEachEdgeToTheNearestScreenPixelAndBack)
{
    const TScreenScale scale(120);
    EXPECT_EQ(scale.ToScreen(TRect{1, 2, 3, -3}), (TRect{1, 3, 4, -4}));
    EXPECT_EQ(scale.FromScreen(TRect{1, 3, 4, -4}), (TRect{1, 2, 3, -3}));
    EXPECT_EQ(TScreenScale(96).ToScreen(TRect{-7, 0, 1919, 1039}), (TRect{-7, 0, 1919, 1039}));
    EXPECT_EQ(scale.FittedFromScreen(3), 2);
    EXPECT_EQ(scale.FittedFromScreen(4), 3);
    EXPECT_EQ(TScreenScale(192).FittedFromScreen(1061), 530);
    EXPECT_EQ(TScreenScale(144).ImagePixelSize(), 1);
    EXPECT_EQ(TScreenScale(288).ImagePixelSize(), 3);
    EXPECT_EQ(TScreenScale(240).ImagePixelsPerInch(), 120);
}

} // namespace
