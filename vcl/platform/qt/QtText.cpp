/*
 * Gives the layer faces that measure and draw text with Qt. Each face builds a QFont from the font
 * spec once and keeps its metrics. It draws straight into the caller's raster through a Qt image
 * over the raster's pixels.
 */
#include "vcl/platform/qt/QtText.h"

#include "vcl/platform/qt/FontMap.h"
#include "vcl/platform/qt/QtRaster.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

// Measured on an image, as the text is drawn on one.
QFontMetrics MetricsOnImage(const QFont& font)
{
    // A one-pixel image is enough, since only its resolution matters to the metrics.
    QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device);
}

class TQtTextFace : public TTextFace {
public:
    explicit TQtTextFace(const TFontSpec& spec)
        : font_(MakeQFont(spec.Name, spec.PixelHeight, spec.Style)), metrics_(MetricsOnImage(font_))
    {
    }

    std::int32_t Ascent() const override { return metrics_.ascent(); }
    std::int32_t Height() const override { return metrics_.height(); }
    std::int32_t Width(const std::string& text) const override { return metrics_.horizontalAdvance(QString::fromStdString(text)); }

    void Draw(const TRaster& target, std::int32_t x, std::int32_t y, const std::string& text, std::uint32_t pixel) const override
    {
        QImage image = ImageOver(target);
        // Declared after the image, the painter ends before the image goes.
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(pixel));
        // y is the top of the line, but Qt draws text from its baseline, one ascent lower.
        painter.drawText(QPoint(x, y + metrics_.ascent()), QString::fromStdString(text));
    }

private:
    QFont font_;
    QFontMetrics metrics_;
};

} // namespace

std::unique_ptr<TTextFace> TQtTextEngine::MakeFace(const TFontSpec& font)
{
    return std::make_unique<TQtTextFace>(font);
}
