#include "vcl/platform/web/WebImage.h"

void TWebImage::SetBitmap(const TRaster* bitmap)
{
    if (bitmap)
        web_image_bitmap(Id(), bitmap->Bits, static_cast<int>(bitmap->Stride), bitmap->Width, bitmap->Height);
    else
        web_image_bitmap(Id(), nullptr, 0, 0, 0);
}

void TWebImage::Repaint(const TRect& rect)
{
    web_image_repaint(Id(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}
