#pragma once
#include "plot/MyImageU.h"
#include "vcl/controls/Panel.h"

#include <gtest/gtest.h>

#include <memory>

// An image in a borderless panel whose client area has the given size; the
// panel owns the image, as the window's panel does.
class ImageFixture : public ::testing::Test {
protected:
    TMyImage& MakeImage(std::int32_t width, std::int32_t height)
    {
        parent_ = std::make_unique<TPanel>(nullptr);
        parent_->SetBevelOuter(bvNone);
        parent_->SetBounds(0, 0, width, height);
        return *new TMyImage(parent_.get());
    }

    void ResizeParent(std::int32_t width, std::int32_t height) { parent_->SetBounds(0, 0, width, height); }

private:
    std::unique_ptr<TPanel> parent_;
};
