/*
 * Captures the session's screen as a Qt image and measures the dark ink in it. Take asks the
 * session for a PPM, decodes it and converts it to 32-bit RGB, so Pixel reads 0xRRGGBB. DarkPixels
 * counts the pixels below the limit on all three channels within a rectangle.
 */
#include "tests/e2e/ScreenShot.h"

#include "tests/e2e/XSession.h"

#include <cstdio>

namespace {

// Anti-aliased strokes of text are grey at their edges; their cores are
// darker than this on every channel.
constexpr int darkLimit = 96;

} // namespace

std::optional<TScreenShot> TScreenShot::Take(const TXSession& session)
{
    const auto ppm = session.ScreenPpm();
    if (!ppm)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(ppm->data()), static_cast<int>(ppm->size()), "PPM"))
        return std::nullopt;
    return TScreenShot(image.convertToFormat(QImage::Format_RGB32));
}

std::int32_t TScreenShot::DarkPixels(const QRect& area, QRect* box) const
{
    std::int32_t count = 0;
    QRect found;
    // Clipping to the image keeps pixel() in range; an area wholly off the screen gives zero and
    // an empty box.
    const QRect inside = area & image_.rect();
    for (std::int32_t y = inside.top(); y <= inside.bottom(); ++y)
        for (std::int32_t x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image_.pixel(x, y);
            if (qRed(p) < darkLimit && qGreen(p) < darkLimit && qBlue(p) < darkLimit) {
                ++count;
                // Uniting with the default empty rectangle gives the pixel itself, so the box
                // grows from the first dark pixel.
                found |= QRect(x, y, 1, 1);
            }
        }
    if (box)
        *box = found;
    return count;
}

std::string ColorName(std::uint32_t color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
    return text;
}
