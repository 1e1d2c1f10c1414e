#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class TScreenShot;

// The figure on the screen held against the same figure exported by the
// Linux build, pixel by pixel, outside the boxes of the figure's labels:
// their text is each platform's own. A box's edges at its anchor are
// known from the layout of the labels; how far a box reaches from there
// depends on the platform's font metrics, so it is taken to reach two
// character heights down or up, and to the image's edge across, or an em
// either side of a centred label.
class TFigureAgainstExport {
public:
    // image: the image's rectangle on the screen; origin: the world origin
    // in pixels of the image on the screen; shift: how far the picture on
    // the screen lies from the exported one, which was drawn at start-up;
    // unit: the pixels from one world unit to the next.
    TFigureAgainstExport(const QRect& image, QPoint origin, QPoint shift, std::int32_t unit = 64);

    // Every pixel outside the labels' boxes that differs, as a few
    // examples and the count.
    std::vector<std::string> Differences(const TScreenShot& shot, const QImage& exported) const;
    // Whether a pixel of the image lies in a label's box.
    bool InLabel(QPoint imagePixel) const;

private:
    QRect image_;
    QPoint origin_;
    QPoint shift_;
    std::vector<QRect> labels_;
};
