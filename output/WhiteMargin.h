#pragma once
#include <QImage>

// The figure with its white margin cut down to the given width, or less
// where the image ends sooner. An all-white image stays as it is.
QImage TrimWhiteMargin(const QImage& image, int margin);
