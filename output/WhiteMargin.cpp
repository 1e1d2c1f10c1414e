/*
 * Crops an image to its non-white content plus a margin. Rows are scanned in from the top and
 * bottom, then columns in from the left and right within the rows that remain, and the box found
 * is widened by the margin and clipped to the image. The scan uses an RGB32 view, while the crop
 * comes from the original.
 */
#include "output/WhiteMargin.h"

#include <QRect>

#include <algorithm>

namespace {

bool RowIsWhite(const QImage& image, int y, int left, int right)
{
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Only the colour bits are compared, so the alpha byte of an RGB32 pixel does not matter.
    return std::all_of(row + left, row + right, [](QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; });
}

bool ColumnIsWhite(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
            return false;
    return true;
}

} // namespace

QImage TrimWhiteMargin(const QImage& original, int margin)
{
    // The RGB32 copy lets scan lines be read as QRgb, while the result is cut from the original so
    // its format is kept.
    const QImage image = original.format() == QImage::Format_RGB32 ? original : original.convertToFormat(QImage::Format_RGB32);
    int top = 0;
    int bottom = image.height();
    while (top < bottom && RowIsWhite(image, top, 0, image.width()))
        ++top;
    // An all-white image, and one with no rows, comes back unchanged.
    if (top == bottom)
        return original;
    // These loops need no bound, because a non-white row and column lie between the edges and stop
    // each scan.
    while (RowIsWhite(image, bottom - 1, 0, image.width()))
        --bottom;
    int left = 0;
    int right = image.width();
    while (ColumnIsWhite(image, left, top, bottom))
        ++left;
    while (ColumnIsWhite(image, right - 1, top, bottom))
        --right;
    // With content in columns 100 to 199 and a margin of 16, the rectangle runs from 84 to 215,
    // 132 pixels wide before clipping.
    const QRect figure = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).adjusted(-margin, -margin, margin, margin);
    return original.copy(figure.intersected(original.rect()));
}
