/*
 * Passes the layer's bitmap to the page's image, or clears it when given null, and gathers repaint
 * rectangles into one request that the page takes at its next frame.
 */
#include "vcl/platform/web/WebImage.h"

#include <algorithm>

void TWebImage::SetBitmap(const TRaster* bitmap)
{
    if (bitmap)
        web_image_bitmap(Id(), bitmap->Bits, static_cast<int>(bitmap->Stride), bitmap->Width, bitmap->Height);
    else
        web_image_bitmap(Id(), nullptr, 0, 0, 0);
}

void TWebImage::Repaint(const TRect& rect)
{
    // A request is already out, so this one only widens it. For example, (0,0,10,10) and then
    // (5,5,20,20) leave (0,0,20,20) for the page.
    if (dirty_.Waiting) {
        dirty_.Left = std::min(dirty_.Left, rect.Left);
        dirty_.Top = std::min(dirty_.Top, rect.Top);
        dirty_.Right = std::max(dirty_.Right, rect.Right);
        dirty_.Bottom = std::max(dirty_.Bottom, rect.Bottom);
        return;
    }
    dirty_ = {rect.Left, rect.Top, rect.Right, rect.Bottom, 1};
    web_image_repaint(Id(), &dirty_.Left);
}
