#pragma once
#include "plot/MyImageU.h"

#include <algorithm>

// An image's view, kept to be put back: every redraw shifts the drawing, so
// a benchmark that redraws again and again would soon draw it out of sight.
class TStartView {
public:
    explicit TStartView(const TMyImage& image) : origin_(image.Origin)
    {
        std::copy(&image.Matrix[0][0], &image.Matrix[0][0] + 6, &matrix_[0][0]);
    }

    void Restore(TMyImage& image) const
    {
        image.Origin = origin_;
        std::copy(&matrix_[0][0], &matrix_[0][0] + 6, &image.Matrix[0][0]);
    }

private:
    TPoint origin_;
    double matrix_[2][3];
};
