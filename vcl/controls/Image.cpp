#include "vcl/controls/Image.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/ControlWidget.h"
#include "vcl/controls/InputMap.h"
#include "vcl/controls/QtColor.h"
#include "vcl/controls/WinControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QPainter>
#include <QWidget>

class TImageWidget : public QWidget, public TControlWidget {
public:
    explicit TImageWidget(TImage* image) : TControlWidget(image), image_(image)
    {
        setMouseTracking(true);
        // The widget paints every pixel itself, so Qt need not paint the
        // parent beneath it first: that would double the cost of a repaint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        image_->repaintPending_ = false;
        QPainter painter(this);
        QRegion uncovered = event->region();
        if (image_->HasBitmap()) {
            const QImage& bitmap = image_->canvas_->Bitmap();
            painter.drawImage(0, 0, bitmap);
            uncovered -= QRect(QPoint(0, 0), bitmap.size());
        }
        // Where the bitmap does not reach, the parent's colour shows.
        const QColor background = ToQColor(image_->Parent() ? image_->Parent()->Color() : clWhite);
        for (const QRect& r : uncovered)
            painter.fillRect(r, background);
    }
    void mousePressEvent(QMouseEvent* event) override { Press(*event, false); }
    // The second press of a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(*event, true); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
        if (image_->OnMouseMove)
            DispatchEvent([&] { image_->OnMouseMove(image_, shift, at.x(), at.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const auto button = MouseButtonOf(event->button());
        const QPoint at = event->position().toPoint();
        const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
        if (button && image_->OnMouseUp)
            DispatchEvent([&] { image_->OnMouseUp(image_, *button, shift, at.x(), at.y()); });
    }

private:
    void Press(const QMouseEvent& event, bool doubleClick)
    {
        const auto button = MouseButtonOf(event.button());
        const QPoint at = event.position().toPoint();
        TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
        if (doubleClick)
            shift.Include(ssDouble);
        if (button && image_->OnMouseDown)
            DispatchEvent([&] { image_->OnMouseDown(image_, *button, shift, at.x(), at.y()); });
    }

    TImage* image_;
};

TImage::TImage(TComponent* owner) : TControl(owner)
{
    AttachWidget(new TImageWidget(this));
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(Width(), Height());
        canvas_->SetOnChange([this] { CanvasChanged(); });
    }
    return canvas_.get();
}

// Drawing calls come by the thousand; one request for a repaint is enough
// until the repaint has happened.
void TImage::CanvasChanged()
{
    if (repaintPending_)
        return;
    repaintPending_ = true;
    Widget()->update();
}
