#include "print/MonochromeFigure.h"

#include "vcl/core/Types.h"

namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;

QRgb Rgb(TColor color)
{
    return 0xFF000000 | (static_cast<QRgb>(color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// A tangent: five pixels on and three off along x, a dash no dotted guide has.
bool TangentDash(int x) { return x % 8 < 5; }
// A run: one pixel in three.
bool RunDot(int x) { return x % 3 == 0; }

QRgb Monochrome(QRgb pixel, int x)
{
    pixel |= 0xFF000000;
    if (pixel == white)
        return white;
    if (pixel == Rgb(clRed))
        return black;
    if (pixel == Rgb(clFuchsia))
        return TangentDash(x) ? black : white;
    if (pixel == Rgb(clGray))
        return RunDot(x) ? black : white;
    return qGray(pixel) < 160 ? black : white;
}

} // namespace

QImage MonochromeFigure(const QImage& figure)
{
    QImage image = figure.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = Monochrome(row[x], x);
    }
    return image;
}
