#include "tests/support/ApplicationFixture.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

    // What the window shows on the screen at a pixel of the image.
    QRgb Shown(const TImage& image, int x, int y)
    {
        const QPoint at = image.Widget()->mapTo(form.Widget(), QPoint(x, y));
        return form.Widget()->screen()->grabWindow(form.Widget()->winId()).toImage().pixel(at);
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
    EXPECT_EQ(image->Canvas(), canvas);
    EXPECT_EQ(canvas->Width(), 300);
    EXPECT_EQ(canvas->Bitmap().size(), QSize(300, 200));
}

// Drawing schedules the repaint; the parent shows where the bitmap ends.
TEST_F(Image, WindowShowsTheDrawingOnceTheLoopComesRound)
{
    TImage* image = MakeImage();
    image->SetBounds(0, 0, 50, 40);
    TCanvas* canvas = image->Canvas();
    image->SetBounds(0, 0, 100, 80);
    form.Show();
    ProcessEvents();
    ASSERT_NE(Shown(*image, 10, 10), qRgb(255, 0, 0));
    canvas->SetPixel(10, 10, clRed);
    ProcessEvents();
    EXPECT_EQ(Shown(*image, 10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(Shown(*image, 70, 60), qRgb(255, 255, 0));
}

struct MouseRecord {
    std::string event;
    TMouseButton button;
    TShiftState shift;
    std::int32_t x, y;
    bool operator==(const MouseRecord&) const = default;
};

class ImageMouse : public Image {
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
        image->OnMouseMove = [this](TObject*, TShiftState shift, std::int32_t x, std::int32_t y) {
            records.push_back({"move", mbLeft, shift, x, y});
        };
        image->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
            records.push_back({"up", button, shift, x, y});
        };
        form.Show();
        ProcessEvents();
    }

    TImage* image = nullptr;
    std::vector<MouseRecord> records;
};

TEST_F(ImageMouse, CtrlDragCarriesShiftStateAndPositionOnTheImage)
{
    QWidget* widget = image->Widget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 100));
    QTest::mouseMove(widget, QPoint(130, 80));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(130, 80));
    EXPECT_EQ(records, (std::vector<MouseRecord>{{"down", mbLeft, {ssCtrl, ssLeft}, 100, 100},
                           {"move", mbLeft, {ssLeft}, 130, 80}, {"up", mbLeft, {}, 130, 80}}));
}

// Qt drops a move to where the pointer already is, which an earlier test
// may have left it, so the second move is the one looked at; its modifiers
// are whatever QTest last pressed.
TEST_F(ImageMouse, MovesWithoutAButtonArriveToo)
{
    QTest::mouseMove(image->Widget(), QPoint(40, 41));
    QTest::mouseMove(image->Widget(), QPoint(5, 6));
    ASSERT_FALSE(records.empty());
    const MouseRecord& move = records.back();
    EXPECT_EQ(move.event, "move");
    EXPECT_EQ((TPoint{move.x, move.y}), (TPoint{5, 6}));
    for (auto held : {ssLeft, ssRight, ssMiddle})
        EXPECT_FALSE(move.shift.Contains(held));
}

TEST_F(ImageMouse, RightButtonWithShift)
{
    QTest::mouseClick(image->Widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(7, 8));
    EXPECT_EQ(records, (std::vector<MouseRecord>{{"down", mbRight, {ssShift, ssRight}, 7, 8}, {"up", mbRight, {ssShift}, 7, 8}}));
}

} // namespace
