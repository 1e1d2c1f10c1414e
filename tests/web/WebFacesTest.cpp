/*
 * Checks that the web platform maps each face name the program uses to an IPA family, and scales
 * that family's metrics to the ascent and height the desktop measures. There is one parameterised
 * case per face and pixel size, and each case looks the face up once and compares its family,
 * ascent and height. A second test covers names outside that set.
 */
#include "vcl/platform/web/WebFaces.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The program's faces and sizes, with the ascent and height the desktop's
// text engine measures for their IPA substitutes: the captions' 13, 16 and
// 21 pixels, the labels' 16 and 25, the canvas's default 11.
struct FaceCase {
    const char* name;
    std::int32_t pixelHeight;
    const char* family;
    std::int32_t ascent;
    std::int32_t height;
};

// Lets gtest print a failing case as its face and size instead of the struct's raw bytes.
void PrintTo(const FaceCase& c, std::ostream* out)
{
    *out << c.name << " at " << c.pixelHeight << " pixels";
}

class WebFaceMeasures : public ::testing::TestWithParam<FaceCase> {};

TEST_P(WebFaceMeasures, AreThoseOfTheDesktop)
{
    const FaceCase& c = GetParam();
    const TWebFaceMetrics& face = WebFaceFor(c.name);
    EXPECT_STREQ(face.Family, c.family);
    EXPECT_EQ(WebFaceAscent(face, c.pixelHeight), c.ascent);
    EXPECT_EQ(WebFaceHeight(face, c.pixelHeight), c.height);
}

INSTANTIATE_TEST_SUITE_P(Layout, WebFaceMeasures,
    ::testing::Values(FaceCase{"ＭＳ Ｐゴシック", 16, "IPAPGothic", 14, 17}, FaceCase{"ＭＳ Ｐゴシック", 11, "IPAPGothic", 10, 12},
        FaceCase{"ＭＳ ゴシック", 13, "IPAGothic", 11, 14}, FaceCase{"ＭＳ ゴシック", 16, "IPAGothic", 14, 17},
        FaceCase{"ＭＳ Ｐ明朝", 21, "IPAPMincho", 18, 23}, FaceCase{"ＭＳ 明朝", 16, "IPAMincho", 14, 18},
        FaceCase{"明朝", 16, "IPAMincho", 14, 18}, FaceCase{"明朝", 25, "IPAMincho", 22, 28}),
    [](const ::testing::TestParamInfo<FaceCase>& info) {
        // Test names may hold only letters, digits and underscores, so the ASCII family and size
        // make the name; the index keeps names unique, since IPAMincho16 comes from two cases.
        return std::string(info.param.family) + std::to_string(info.param.pixelHeight) + "_" + std::to_string(info.index);
    });

TEST(WebFaces, OtherNamesFallBackToTheProportionalGothic)
{
    EXPECT_STREQ(WebFaceFor("Arial").Family, "IPAPGothic");
    EXPECT_STREQ(WebFaceFor("").Family, "IPAPGothic");
    // A family's own name resolves to that family, not to the fallback.
    EXPECT_STREQ(WebFaceFor("IPAMincho").Family, "IPAMincho");
}

} // namespace
