#include "output/FigureImage.h"

#include "app/IntegralFigure.h"
#include "app/StartUpView.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Panel.h"
#include "vcl/core/Exceptions.h"
#include "vcl/platform/qt/QtRaster.h"

#include <new>
#include <string>

TFigureImage::TFigureImage(TImageSize size, std::int32_t zoom, std::int32_t pixelsPerInch) : host_(std::make_unique<TPanel>(nullptr))
{
    // Without a bevel the image fills the whole panel.
    host_->SetBevelOuter(bvNone);
    host_->SetBounds(0, 0, size.Width, size.Height);
    try {
        image_ = new TMyImage(host_.get());
    } catch (const std::bad_alloc&) {
        throw Exception("not enough memory for an image of " + std::to_string(size.Width) + "x" + std::to_string(size.Height) + " pixels");
    }
    SetUpStartUpView(*image_, zoom, pixelsPerInch);
    // The window's first figure, with no strips, on the canvas's first pen
    // and brush; every later figure starts from what the one before left,
    // as the window's do.
    Draw(0);
}

TFigureImage::~TFigureImage() = default;

QImage TFigureImage::Draw(std::int32_t n)
{
    DrawIntegrandFigureOn(*image_, n);
    DrawPrimitiveFigureOn(*image_, n);
    return ImageOver(image_->Canvas()->Bitmap()).copy();
}
