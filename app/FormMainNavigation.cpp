// Which part of the world the image shows, and the redraw after every change.
#include "app/FormMain.h"

#include "app/StartUpView.h"

#include "plot/MyImageU.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/ScrollBar.h"
#include "vcl/controls/TrackBar.h"
#include "vcl/core/CheckedMath.h"

namespace {

// Every redraw shifts the drawing by this many world units.
constexpr double redrawShiftX = -6;
constexpr double redrawShiftY = 3;

// How far the pixel origin may stray from the image centre before whole
// units are folded back into the matrix.
constexpr std::int32_t originFoldBound = 1 << 24;

// A stray may span the whole 32-bit range, whose least value has no
// negation: it is compared with the bound, never negated.
bool StraysFar(std::int32_t stray)
{
    return stray > originFoldBound || stray < -originFoldBound;
}

} // namespace

void TFormMain::UpdateView()
{
    Image->ScreenToWorld(0, 0, WorldLeft, WorldTop);
    Image->ScreenToWorld(Image->PixelWidth(), Image->PixelHeight(), WorldRight, WorldBottom);
    Image->ScreenToWorld(ImageCenterX, ImageCenterY, ViewCenterX, ViewCenterY);
    ScrollBarTate->SetPosition(Round(ViewCenterY));
    ScrollBarYoko->SetPosition(Round(ViewCenterX));
    Redraw();
}

void TFormMain::CenterOn(double x, double y)
{
    std::int32_t px, py;
    Image->WorldToScreen(x, y, px, py);
    Image->MoveOrigin(CheckedSub(ImageCenterX, px), CheckedSub(ImageCenterY, py));
    UpdateView();
}

void TFormMain::Redraw()
{
    Image->Clear();
    Image->Translate(redrawShiftX, redrawShiftY);
    KeepOriginNearCentre();
    ButtonBegin->Click();
}

// Each redraw's shift makes the next re-centring move the origin further
// out, by 6 and 3 units' worth of pixels; left alone it would overflow
// after a few million redraws. Moving the origin back by K units while the
// matrix moves forward by K leaves every world point on its pixel.
void TFormMain::KeepOriginNearCentre()
{
    const std::int32_t scale = Image->Scale;
    if (scale <= 0)
        return;
    const std::int32_t strayX = CheckedSub(Image->Origin.X, ImageCenterX);
    const std::int32_t strayY = CheckedSub(Image->Origin.Y, ImageCenterY);
    const std::int32_t unitsX = StraysFar(strayX) ? strayX / scale : 0;
    const std::int32_t unitsY = StraysFar(strayY) ? strayY / scale : 0;
    if (unitsX == 0 && unitsY == 0)
        return;
    // K units' worth of pixels are no more than the stray, so the origin
    // less them fits, where the negated amount for MoveOrigin might not.
    Image->SetOrigin(Image->Origin.X - unitsX * scale, Image->Origin.Y - unitsY * scale);
    Image->Translate(unitsX, -unitsY);
}

void TFormMain::TrackBarUnitChange(TObject*)
{
    Image->SetScale(ScaleAtZoom(TrackBarUnit->Position(), Image->PixelsPerInch()));
    Image->SetFontSize(Round(Image->Scale * 0.3_ext));
    std::int32_t px, py;
    Image->WorldToScreen(ViewCenterX, ViewCenterY, px, py);
    Image->MoveOrigin(CheckedSub(ImageCenterX, px), CheckedSub(ImageCenterY, py));
    UpdateView();
}

void TFormMain::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift)
{
    std::int32_t stepX = 0;
    std::int32_t stepY = 0;
    switch (Key) {
    case VK_LEFT: stepX = -2; break;
    case VK_RIGHT: stepX = 2; break;
    case VK_UP: stepY = 2; break;
    case VK_DOWN: stepY = -2; break;
    default: break;
    }
    if (Shift.Contains(ssShift)) {
        stepX = CheckedMul(stepX, 10);
        stepY = CheckedMul(stepY, 10);
    }
    if (stepX != 0 || stepY != 0) {
        const double x = Held(static_cast<TExtended>(ViewCenterX) + stepX);
        const double y = Held(static_cast<TExtended>(ViewCenterY) + stepY);
        CenterOn(x, y);
    }
    // Every key ends here, so that no control acts on it.
    Key = 0;
}

void TFormMain::FormKeyUp(TObject*, std::uint16_t&, TShiftState)
{
}

void TFormMain::ImageMouseDown(TObject*, TMouseButton, TShiftState Shift, std::int32_t X, std::int32_t Y)
{
    if (!Shift.Contains(ssCtrl))
        return;
    Dragging = true;
    LastMouseX = X;
    LastMouseY = Y;
}

void TFormMain::ImageMouseMove(TObject*, TShiftState, std::int32_t X, std::int32_t Y)
{
    if (!Dragging)
        return;
    const std::int32_t dx = CheckedSub(X, LastMouseX);
    const std::int32_t dy = CheckedSub(Y, LastMouseY);
    // x before y: with a zero scale each division has an error of its own.
    const double x = Held(ViewCenterX - Divide(dx, Image->Scale));
    const double y = Held(ViewCenterY + Divide(dy, Image->Scale));
    CenterOn(x, y);
    LastMouseX = X;
    LastMouseY = Y;
}

void TFormMain::ImageMouseUp(TObject*, TMouseButton, TShiftState, std::int32_t, std::int32_t)
{
    Dragging = false;
}

void TFormMain::ScrollBarTateScroll(TObject*, TScrollCode, std::int32_t&)
{
}
