#include "vcl/platform/qt/QtImage.h"

#include "vcl/platform/qt/InputMap.h"
#include "vcl/platform/qt/QtRaster.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>

class TQtImageWidget : public QWidget {
public:
    TQtImageWidget(TQtImage* image, QWidget* parent, TNativeEvents& events) : QWidget(parent), image_(image), events_(events)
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
        if (const TRaster* bitmap = image_->bitmap_) {
            // From the device pixel nearest the widget's corner, at a device
            // pixel ratio of 1.5 too, where that corner may fall inside one:
            // no pixel of the bitmap is split between two device pixels.
            const QTransform device = painter.deviceTransform();
            const QPointF corner = device.map(QPointF(0, 0));
            const qreal size = image_->pixelSize_;
            const QTransform onDevice(size, 0, 0, size, std::round(corner.x()), std::round(corner.y()));
            const QTransform toWidget = device.inverted();
            painter.setWorldTransform(onDevice * toWidget);
            painter.drawImage(0, 0, ImageOver(*bitmap));
            painter.resetTransform();
            uncovered -= (onDevice * toWidget).mapRect(QRectF(0, 0, bitmap->Width, bitmap->Height)).toRect();
        }
        const QColor background = ToQColor(image_->background_);
        for (const QRect& r : uncovered)
            painter.fillRect(r, background);
    }
    void mousePressEvent(QMouseEvent* event) override { Forward(*event, nmDown); }
    // The second press of a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Forward(*event, nmDoubleClick); }
    void mouseMoveEvent(QMouseEvent* event) override { Forward(*event, nmMove); }
    void mouseReleaseEvent(QMouseEvent* event) override { Forward(*event, nmUp); }

private:
    // Presses and releases of buttons the layer has no name for go nowhere.
    void Forward(const QMouseEvent& event, TNativeMouseAction action)
    {
        const auto button = MouseButtonOf(event.button());
        if (action != nmMove && !button)
            return;
        const QPoint at = event.position().toPoint();
        events_.NativeMouse(action, button.value_or(mbLeft), ShiftStateOf(event.modifiers(), event.buttons()), at.x(), at.y());
    }

    TQtImage* image_;
    TNativeEvents& events_;
};

TQtImage::TQtImage(QWidget* parent, TNativeEvents& events) : TQtNativeControl(new TQtImageWidget(this, parent, events))
{
}

void TQtImage::SetColor(TColor color)
{
    background_ = color;
    Widget()->update();
}

void TQtImage::SetBitmap(const TRaster* bitmap)
{
    bitmap_ = bitmap;
    Widget()->update();
}

void TQtImage::SetPixelSize(std::int32_t size)
{
    pixelSize_ = size;
    Widget()->update();
}

void TQtImage::Repaint(const TRect&)
{
    if (repaintPending_)
        return;
    repaintPending_ = true;
    Widget()->update();
}
