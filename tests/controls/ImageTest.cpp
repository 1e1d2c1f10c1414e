#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"

#include <ostream>

namespace {

class Image : public ApplicationFixture {
protected:
    Image()
    {
        form.SetBounds(0, 0, 300 + 16, 200 + 39);
        panel->SetParent(&form);
        panel->SetAlign(alClient);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clYellow);
    }

    TImage* MakeImage()
    {
        auto* image = new TImage(panel);
        image->SetParent(panel);
        return image;
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
};

TEST_F(Image, StartsAt105By105)
{
    TImage* image = MakeImage();
    EXPECT_EQ(image->Width(), 105);
    EXPECT_EQ(image->Height(), 105);
    EXPECT_FALSE(image->HasBitmap());
    EXPECT_EQ(NativeOf(*image).Bitmap, nullptr);
}

TEST_F(Image, BitmapTakesTheSizeAtTheFirstCanvasAccessAndKeepsIt)
{
    TImage* image = MakeImage();
    image->SetAlign(alClient);
    TCanvas* canvas = image->Canvas();
    EXPECT_EQ(canvas->Width(), 300);
    EXPECT_EQ(canvas->Height(), 200);
    form.SetClientWidth(400);
    EXPECT_EQ(image->Width(), 400);
    EXPECT_EQ(NativeOf(*image).Bounds, (TRect{0, 0, 400, 200}));
    EXPECT_EQ(image->Canvas(), canvas);
    EXPECT_EQ(canvas->Width(), 300);
    EXPECT_EQ(canvas->Bitmap().Width, 300);
    EXPECT_EQ(canvas->Bitmap().Height, 200);
    EXPECT_EQ(NativeOf(*image).Bitmap, &canvas->Bitmap());
}

// A maximised window that may still grow, as a page's may when the screen
// turns, gets a bitmap for the largest size; a window that is not
// maximised gets the control's size, as everywhere on a desktop.
TEST_F(Image, BitmapInAMaximisedWindowCoversWhatTheWindowCanGrowBy)
{
    NullPlatform().Growth = {256, 128};
    for (TWindowState state : {wsMaximized, wsNormal}) {
        SCOPED_TRACE(state);
        form.SetWindowState(state);
        TImage* image = MakeImage();
        image->SetAlign(alClient);
        const TRect client = NativeOf(*image).Bounds;
        const TPoint growth = state == wsMaximized ? TPoint{256, 128} : TPoint{};
        EXPECT_EQ(image->Canvas()->Bitmap().Width, client.Width() + growth.X);
        EXPECT_EQ(image->Canvas()->Bitmap().Height, client.Height() + growth.Y);
        EXPECT_EQ(image->Width(), client.Width());
        delete image;
    }
    NullPlatform().Growth = {};
}

// Where the platform may give a maximised window its last rows after the
// first resize, as Wine does, the bitmap covers the image with the whole
// work area, so that the panel never shows below the figure; elsewhere
// it has the image's size.
TEST_F(Image, BitmapInAMaximisedWindowCoversTheWorkAreaWhereTheWindowMayGrow)
{
    for (bool mayGrow : {true, false}) {
        SCOPED_TRACE(mayGrow);
        NullPlatform().MaximizedClientMayGrow = mayGrow;
        form.SetWindowState(wsMaximized);
        TImage* image = MakeImage();
        image->SetAlign(alClient);
        const TRect work = NullPlatform().WorkArea;
        EXPECT_EQ(image->Canvas()->Width(), mayGrow ? work.Width() : 300);
        EXPECT_EQ(image->Canvas()->Height(), mayGrow ? work.Height() : 200);
        delete image;
    }
    NullPlatform().MaximizedClientMayGrow = false;
}

// The native image shows the canvas's own bitmap and is asked to show it
// anew after each drawing; the parent's colour shows where the bitmap ends.
TEST_F(Image, DrawingRepaintsTheBitmapOverTheParentsColour)
{
    TImage* image = MakeImage();
    image->SetBounds(0, 0, 50, 40);
    TCanvas* canvas = image->Canvas();
    image->SetBounds(0, 0, 100, 80);
    form.Show();
    ProcessEvents();
    const TNullControl& native = NativeOf(*image);
    ASSERT_EQ(native.Bitmap, &canvas->Bitmap());
    const std::int32_t repaints = native.Repaints;
    canvas->SetPixel(10, 10, clRed);
    EXPECT_GT(native.Repaints, repaints);
    EXPECT_EQ(native.Bitmap->Row(10)[10], PixelOf(clRed));
    EXPECT_EQ(native.Bounds, (TRect{0, 0, 100, 80}));
    EXPECT_EQ((TPoint{native.Bitmap->Width, native.Bitmap->Height}), (TPoint{50, 40}));
    EXPECT_EQ(native.Color, clYellow);
    panel->SetColor(clGray);
    EXPECT_EQ(native.Color, clGray);
}

struct MouseRecord {
    std::string event;
    TMouseButton button;
    TShiftState shift;
    std::int32_t x, y;
    bool operator==(const MouseRecord&) const = default;
};

void PrintTo(const MouseRecord& record, std::ostream* out)
{
    *out << record.event << " button " << record.button << " at " << record.x << ", " << record.y;
}

struct NativeMouseEvent {
    TNativeMouseAction action;
    TMouseButton button;
    TShiftState shift;
    std::int32_t x, y;
};

struct MouseCase {
    const char* name;
    std::vector<NativeMouseEvent> sent;
    std::vector<MouseRecord> expected;
};

void PrintTo(const MouseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ImageMouse : public Image, public ::testing::WithParamInterface<MouseCase> {
protected:
    void SetUp() override
    {
        Image::SetUp();
        image = MakeImage();
        image->SetBounds(20, 30, 200, 150);
        image->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
            EXPECT_EQ(sender, image);
            records.push_back({"down", button, shift, x, y});
        };
        image->OnMouseMove = [this](TObject* sender, TShiftState shift, std::int32_t x, std::int32_t y) {
            EXPECT_EQ(sender, image);
            records.push_back({"move", mbLeft, shift, x, y});
        };
        image->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
            EXPECT_EQ(sender, image);
            records.push_back({"up", button, shift, x, y});
        };
        form.Show();
        ProcessEvents();
    }

    TImage* image = nullptr;
    std::vector<MouseRecord> records;
};

// Positions are on the image, and the shift state names the buttons held
// after the event.
TEST_P(ImageMouse, ReachesTheHandlersAsThePlatformSendsIt)
{
    for (const NativeMouseEvent& event : GetParam().sent)
        NativeOf(*image).Events.NativeMouse(event.action, event.button, event.shift, event.x, event.y);
    EXPECT_EQ(records, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageMouse,
    ::testing::Values(
        MouseCase{"CtrlDragCarriesShiftStateAndPosition",
            {{nmDown, mbLeft, {ssCtrl, ssLeft}, 100, 100}, {nmMove, mbLeft, {ssLeft}, 130, 80}, {nmUp, mbLeft, {}, 130, 80}},
            {{"down", mbLeft, {ssCtrl, ssLeft}, 100, 100}, {"move", mbLeft, {ssLeft}, 130, 80}, {"up", mbLeft, {}, 130, 80}}},
        MouseCase{"MovesWithoutAButtonArriveToo", {{nmMove, mbLeft, {}, 5, 6}}, {{"move", mbLeft, {}, 5, 6}}},
        MouseCase{"RightButtonWithShift", {{nmDown, mbRight, {ssShift, ssRight}, 7, 8}, {nmUp, mbRight, {ssShift}, 7, 8}},
            {{"down", mbRight, {ssShift, ssRight}, 7, 8}, {"up", mbRight, {ssShift}, 7, 8}}},
        // The second press of a double click is a press marked as double.
        MouseCase{"DoubleClickIsASecondPressMarkedDouble",
            {{nmDown, mbLeft, {ssLeft}, 3, 4}, {nmUp, mbLeft, {}, 3, 4}, {nmDoubleClick, mbLeft, {ssLeft}, 3, 4},
                {nmUp, mbLeft, {}, 3, 4}},
            {{"down", mbLeft, {ssLeft}, 3, 4}, {"up", mbLeft, {}, 3, 4}, {"down", mbLeft, {ssLeft, ssDouble}, 3, 4},
                {"up", mbLeft, {}, 3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
