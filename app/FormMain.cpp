// The window's start-up, its first resize (which makes the image) and closing.
#include "app/FormMain.h"

#include "app/FittedZoom.h"
#include "app/FormMainLayout.h"
#include "plot/MyImageU.h"
#include "vcl/core/CheckedMath.h"

namespace {

template <typename T>
T* Field(TFormMain& form, const char* name)
{
    return dynamic_cast<T*>(FindComponent(form, name));
}

} // namespace

TFormMain::TFormMain(TComponent* owner) : TForm(owner)
{
    TFormMethods methods;
    methods.Notify = {
        {"FormCreate", [this](TObject* s) { FormCreate(s); }},
        {"FormResize", [this](TObject* s) { FormResize(s); }},
        {"ButtonCloseClick", [this](TObject* s) { ButtonCloseClick(s); }},
        {"ButtonBeginClick", [this](TObject* s) { ButtonBeginClick(s); }},
        {"TrackBarUnitChange", [this](TObject* s) { TrackBarUnitChange(s); }},
    };
    methods.Key = {
        {"FormKeyDown", [this](TObject* s, std::uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); }},
        {"FormKeyUp", [this](TObject* s, std::uint16_t& k, TShiftState sh) { FormKeyUp(s, k, sh); }},
    };
    methods.Scroll = {
        {"ScrollBarTateScroll", [this](TObject* s, TScrollCode c, std::int32_t& p) { ScrollBarTateScroll(s, c, p); }},
    };
    LoadForm(*this, FormMainLayout(), methods);
    OnScreenChange = [this](TObject* s) { FormScreenChange(s); };

    PanelImage = Field<TPanel>(*this, "PanelImage");
    PanelMain = Field<TPanel>(*this, "PanelMain");
    TrackBarUnit = Field<TTrackBar>(*this, "TrackBarUnit");
    PanelClose = Field<TPanel>(*this, "PanelClose");
    ButtonClose = Field<TButton>(*this, "ButtonClose");
    ScrollBarYoko = Field<TScrollBar>(*this, "ScrollBarYoko");
    ScrollBarTate = Field<TScrollBar>(*this, "ScrollBarTate");
    ButtonBegin = Field<TButton>(*this, "ButtonBegin");
    PanelTitle = Field<TPanel>(*this, "PanelTitle");
}

void TFormMain::FormCreate(TObject*)
{
    SetWindowState(wsMaximized);
}

void TFormMain::FormResize(TObject*)
{
    if (Image) {
        std::int32_t px, py;
        Image->WorldToScreen(ViewCenterX, ViewCenterY, px, py);
        ImageCenterX = Image->PixelWidth() / 2;
        ImageCenterY = Image->PixelHeight() / 2;
        Image->MoveOrigin(CheckedSub(ImageCenterX, px), CheckedSub(ImageCenterY, py));
        UpdateView();
        return;
    }
    SetTop(0);
    CreateImage();
    ImageCenterX = Image->PixelWidth() / 2;
    ImageCenterY = Image->PixelHeight() / 2;
    // The change of position runs TrackBarUnitChange, which zooms and draws
    // the first figure.
    TrackBarUnit->SetPosition(ZoomForScreen());
}

// The zoom is chosen for the screen, not for the window: a restored window
// keeps it and shows part of the figure, a change of screen chooses again.
std::int32_t TFormMain::ZoomForScreen()
{
    return FittedZoom(Image->MaximizedPixelSize(), Image->PixelsPerInch());
}

// On another screen, or one of another size or scale, the image may have a
// new bitmap: the zoom is chosen again and the figure drawn anew, the view
// centre kept at the image's centre.
void TFormMain::FormScreenChange(TObject*)
{
    if (!Image)
        return;
    ImageCenterX = Image->PixelWidth() / 2;
    ImageCenterY = Image->PixelHeight() / 2;
    const std::int32_t zoom = ZoomForScreen();
    if (zoom != TrackBarUnit->Position())
        TrackBarUnit->SetPosition(zoom);
    else
        TrackBarUnitChange(this);
}

void TFormMain::CreateImage()
{
    Image = new TMyImage(PanelImage);
    Image->Clear();
    Image->SetFontStyle({});
    Image->SetFontName("明朝");
    Image->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, std::int32_t x, std::int32_t y) {
        ImageMouseDown(s, b, sh, x, y);
    };
    Image->OnMouseMove = [this](TObject* s, TShiftState sh, std::int32_t x, std::int32_t y) { ImageMouseMove(s, sh, x, y); };
    Image->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, std::int32_t x, std::int32_t y) {
        ImageMouseUp(s, b, sh, x, y);
    };
}

void TFormMain::ButtonCloseClick(TObject*)
{
    Close();
}
