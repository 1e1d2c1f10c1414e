/*
 * Declares the window's state and handlers. The constructor finds the controls by name after the
 * layout loads, and FormResize creates the image. Each move or zoom ends in UpdateView. UpdateView
 * reads the world corners and view centre back from the image, then redraws through ButtonBegin's
 * click, which draws the figure for StripCount. Ctrl-drag and the arrow keys move the view centre,
 * and the trackbar sets the zoom.
 */
#pragma once
#include "vcl/controls/Form.h"
#include "vcl/controls/ScrollBar.h"

#include <cstdint>

class TPanel;
class TTrackBar;
class TButton;
class TScrollBar;
class TMyImage;

// The program's one window: the integral figure on the left, the buttons
// on the right. Its controls come from the form layout; the image is made
// in the first resize, when the drawing area has its real size.
class TFormMain : public TForm {
public:
    explicit TFormMain(TComponent* owner);

    TPanel* PanelImage = nullptr;
    TPanel* PanelMain = nullptr;
    TTrackBar* TrackBarUnit = nullptr;
    TPanel* PanelClose = nullptr;
    TButton* ButtonClose = nullptr;
    TScrollBar* ScrollBarYoko = nullptr;
    TScrollBar* ScrollBarTate = nullptr;
    TButton* ButtonBegin = nullptr;
    TPanel* PanelTitle = nullptr;

    // Null until the first FormResize creates it; FormResize and FormScreenChange test it to tell
    // the first resize from later ones.
    TMyImage* Image = nullptr;
    // Set only by a Ctrl-held mouse-down and cleared by any mouse-up. LastMouseX/Y hold where the
    // previous move left off, so each move pans by its own pixel delta.
    bool Dragging = false;
    std::int32_t LastMouseX = 0;
    std::int32_t LastMouseY = 0;
    // World coordinates of the image's corners, read back by UpdateView after every change of
    // view.
    double WorldLeft = 0.0;
    double WorldBottom = 0.0;
    double WorldRight = 0.0;
    double WorldTop = 0.0;
    // The world point kept at the image centre, which resize, zoom and key steps preserve by
    // moving the origin.
    double ViewCenterX = 0.0;
    double ViewCenterY = 0.0;
    std::int32_t ImageCenterX = 0;
    std::int32_t ImageCenterY = 0;
    // The count the next redraw draws; ButtonBeginClick advances it with NextStripCount once
    // drawn.
    std::int32_t StripCount = 0;

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FormScreenChange(TObject* Sender);
    void ButtonCloseClick(TObject* Sender);
    void ButtonBeginClick(TObject* Sender);
    void TrackBarUnitChange(TObject* Sender);
    void ScrollBarTateScroll(TObject* Sender, TScrollCode ScrollCode, std::int32_t& ScrollPos);

    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseMove(TObject* Sender, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);

    void UpdateView();
    void CenterOn(double x, double y);
    void Redraw();
    void DrawIntegrandFigure(std::int32_t n);
    void DrawPrimitiveFigure(std::int32_t n);

private:
    void CreateImage();
    std::int32_t ZoomForScreen();
    void KeepOriginNearCentre();
};
