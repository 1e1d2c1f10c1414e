#include "cli/FigureImage.h"

#include "app/IntegralFigure.h"
#include "app/StartUpView.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Panel.h"
#include "vcl/core/Exceptions.h"

#include <string>

TFigureImage::TFigureImage(TImageSize size, std::int32_t zoom) : host_(std::make_unique<TPanel>(nullptr))
{
    // Without a bevel the image fills the whole panel.
    host_->SetBevelOuter(bvNone);
    host_->SetBounds(0, 0, size.Width, size.Height);
    image_ = new TMyImage(host_.get());
    if (image_->Canvas()->Bitmap().isNull())
        throw Exception("not enough memory for an image of " + std::to_string(size.Width) + "x" + std::to_string(size.Height) + " pixels");
    SetUpStartUpView(*image_, zoom);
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
    return image_->Canvas()->Bitmap();
}
