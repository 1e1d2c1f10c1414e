/*
 * Checks the window as the fixture creates it: maximised, with a single TMyImage in its panel, the
 * start-up zoom, font and view centre, the image laid out under the title panel, and a first
 * figure with no strips whose axes' origin is offset from the image centre.
 */
#include "tests/app/FormMainFixture.h"
#include "vcl/controls/TrackBar.h"

namespace {

class StartUp : public FormMainFixture {};

TEST_F(StartUp, OpensMaximisedWithOneImageAtTheStartZoom)
{
    EXPECT_EQ(form->WindowState(), wsMaximized);
    int images = 0;
    // Only components that are TMyImage count, so a second image in the panel fails the check.
    for (TComponent* c : form->PanelImage->Components())
        images += dynamic_cast<TMyImage*>(c) != nullptr;
    EXPECT_EQ(images, 1);
    EXPECT_EQ(form->TrackBarUnit->Position(), 32);
    EXPECT_EQ(form->Image->Scale, 64);
    TCanvas& canvas = *form->Image->Canvas();
    EXPECT_EQ(canvas.Font.Name(), "明朝");
    EXPECT_EQ(canvas.Font.Size(), 19);
    EXPECT_TRUE(canvas.Font.Style().Empty());
    EXPECT_EQ(form->ViewCenterX, 0);
    EXPECT_EQ(form->ViewCenterY, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StartUp, ImageFillsThePanelBelowTheTitle)
{
    const TRect client = form->PanelImage->ClientRect();
    EXPECT_EQ(form->PanelMain->Width(), 134);
    EXPECT_EQ(form->PanelTitle->Height(), 41);
    EXPECT_EQ(form->Image->Left(), client.Left);
    // The image sits below the 41-pixel title and fills the rest of the panel, and its canvas has
    // the image's size.
    EXPECT_EQ(form->Image->Top(), client.Top + 41);
    EXPECT_EQ(form->Image->Width(), client.Width());
    EXPECT_EQ(form->Image->Height(), client.Height() - 41);
    EXPECT_EQ(form->Image->Canvas()->Width(), form->Image->Width());
    EXPECT_EQ(form->Image->Canvas()->Height(), form->Image->Height());
    EXPECT_EQ(form->ButtonBegin->Top(), 224);
}

TEST_F(StartUp, FirstFigureHasNoStripsAndTheAxesOriginSitsUpLeftOfTheCentre)
{
    // The count is already 1 while the caption is still 始め: the figure shown has no strips, and 1
    // is the count the next click draws.
    EXPECT_EQ(form->StripCount, 1);
    EXPECT_EQ(form->ButtonBegin->Caption(), "始め");
    const TPoint origin = AxesOrigin();
    // 384 and 192 pixels are 6 and 3 units at scale 64.
    EXPECT_EQ(origin.X, form->ImageCenterX - 384);
    EXPECT_EQ(origin.Y, form->ImageCenterY - 192);
    EXPECT_EQ(Pixel(origin), clBlack);
    // No strip was filled: the middle of the one strip to come is white.
    EXPECT_EQ(Pixel(PixelOf(2.75, 11.0 / 48)), clWhite);
}

} // namespace
