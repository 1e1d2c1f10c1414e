/*
 * Resolves a colour through ColorToRGB, then unpacks its low byte as red, then green, then blue.
 */
#include "vcl/platform/qt/QtColor.h"

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
