#pragma once
#include "output/ImageSize.h"
#include "vcl/controls/ScreenScale.h"

#include <QImage>

#include <cstdint>
#include <memory>

class TPanel;
class TMyImage;

// The window's figure outside the window: an image of the size of its
// drawing area, set up as the window's start-up sets up its own and showing
// the start-up figure; each drawing is then the figure a press of the
// window's button draws, for any number of strips. Needs the application.
class TFigureImage {
public:
    TFigureImage(TImageSize size, std::int32_t zoom, std::int32_t pixelsPerInch = TScreenScale::LayoutPixelsPerInch);
    ~TFigureImage();
    TFigureImage(const TFigureImage&) = delete;
    TFigureImage& operator=(const TFigureImage&) = delete;

    // The figure for n strips. The image returned keeps its pixels when
    // the next figure is drawn.
    QImage Draw(std::int32_t n);

private:
    // The image's owner and parent, never shown.
    std::unique_ptr<TPanel> host_;
    TMyImage* image_;
};
