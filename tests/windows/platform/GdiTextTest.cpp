#include "vcl/graphics/Raster.h"
#include "vcl/platform/Platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t untouched = 0xFF123456;
constexpr std::uint32_t red = 0xFFFF0000;

struct TBitmap {
    TBitmap(std::int32_t width, std::int32_t height, std::int32_t stride)
        : pixels(static_cast<std::size_t>(stride) * height, untouched), raster{pixels.data(), stride, width, height}
    {
    }
    std::vector<std::uint32_t> pixels;
    TRaster raster;
};

std::unique_ptr<TTextFace> Face(const char* name, std::int32_t height, TFontStyles style = {})
{
    return Platform().Text().MakeFace({name, height, style});
}

struct TLayoutFace {
    const char* name;
    std::int32_t height;
    TFontStyles style;
};

// The faces of the layout and of the figure's labels.
const TLayoutFace layoutFaces[] = {
    {"ＭＳ Ｐゴシック", 16, {}},
    {"ＭＳ ゴシック", 16, {}},
    {"ＭＳ ゴシック", 16, {fsBold}},
    {"ＭＳ ゴシック", 13, {fsBold}},
    {"ＭＳ Ｐ明朝", 21, {fsBold}},
    {"明朝", 19, {}},
};

TEST(GdiText, TheLayoutsFacesMeasureInWholePixelsWithTheirCharacterHeight)
{
    for (const TLayoutFace& f : layoutFaces) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.height));
        const auto face = Face(f.name, f.height, f.style);
        EXPECT_GT(face->Ascent(), 0);
        // The character height leaves out the internal leading.
        EXPECT_GE(face->Height(), f.height);
        EXPECT_LT(face->Ascent(), face->Height());
        EXPECT_EQ(face->Width(""), 0);
        EXPECT_GT(face->Width("定積分"), face->Width("定積"));
    }
    // The Gothic the buttons use is monospaced: a full-width character is
    // one em wide, a half-width one half of it.
    const auto gothic = Face("ＭＳ ゴシック", 16);
    EXPECT_EQ(gothic->Width("始め"), 32);
    EXPECT_EQ(gothic->Width("F(b)"), 32);
}

// GDI leaves 0 in the alpha byte of what it draws; the box must come back
// with the rasterisers' 0xFF everywhere, and nothing outside it may change.
TEST(GdiText, DrawsOpaquePixelsInsideTheTextsBoxAndNothingOutside)
{
    TBitmap bitmap(90, 50, 100);
    const auto face = Face("ＭＳ ゴシック", 16, {fsBold});
    const std::string text = "■終了";
    const std::int32_t x = 7, y = 9;
    face->Draw(bitmap.raster, x, y, text, red);
    const std::int32_t right = x + face->Width(text);
    const std::int32_t bottom = y + face->Height();
    int glyphPixels = 0;
    for (std::int32_t row = 0; row < bitmap.raster.Height; ++row)
        for (std::int32_t column = 0; column < bitmap.raster.Stride; ++column) {
            const std::uint32_t pixel = bitmap.raster.Row(row)[column];
            const bool inBox = column >= x && column < right && row >= y && row < bottom;
            if (!inBox) {
                ASSERT_EQ(pixel, untouched) << "outside the box at " << column << ", " << row;
                continue;
            }
            ASSERT_EQ(pixel >> 24, 0xFFu) << "alpha at " << column << ", " << row;
            glyphPixels += pixel == red;
        }
    // The square is solid: its inside is the text's colour exactly.
    EXPECT_GT(glyphPixels, 8 * 8);
}

TEST(GdiText, ABoxOffTheRastersEdgesIsClippedToThem)
{
    TBitmap bitmap(40, 20, 48);
    const auto face = Face("ＭＳ ゴシック", 16);
    for (const auto& [x, y] : {std::pair{-12, -9}, std::pair{30, 12}, std::pair{-500, 3}, std::pair{41, 0}})
        face->Draw(bitmap.raster, x, y, "■■■", red);
    int glyphPixels = 0;
    for (std::int32_t row = 0; row < bitmap.raster.Height; ++row)
        for (std::int32_t column = 0; column < bitmap.raster.Stride; ++column) {
            const std::uint32_t pixel = bitmap.raster.Row(row)[column];
            // The padding beyond the width belongs to no pixel.
            if (column >= bitmap.raster.Width) {
                ASSERT_EQ(pixel, untouched) << "padding at " << column << ", " << row;
            }
            glyphPixels += pixel == red;
        }
    // Both corners the boxes reach show squares.
    EXPECT_EQ(bitmap.raster.Row(0)[0], red);
    EXPECT_EQ(bitmap.raster.Row(19)[39], red);
    EXPECT_GT(glyphPixels, 0);
}

} // namespace
