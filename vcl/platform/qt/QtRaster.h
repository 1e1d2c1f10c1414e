#pragma once
#include "vcl/graphics/Raster.h"

#include <QImage>

#include <cstdint>

// A Qt image over the raster's own pixels, which the layer lays down in
// Qt's 32-bit RGB order: no copy, valid while the raster's pixels are.
inline QImage ImageOver(const TRaster& raster)
{
    return QImage(reinterpret_cast<uchar*>(raster.Bits), raster.Width, raster.Height,
        raster.Stride * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32);
}
