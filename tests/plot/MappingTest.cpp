/*
 * Checks TMyImage's plane mapping: the defaults the constructor sets, how WorldToScreen carries a
 * world point through the 2 x 3 matrix, the integer scale and the origin to rounded pixels, how
 * ScreenToWorld undoes it, and which error each overflow, zero scale or singular matrix raises and
 * what it leaves written. Each test gets its image from MakeImage, so the parent panel exists
 * first and gives the image its size.
 */
#include "plot/MyImageU.h"
#include "tests/plot/ImageFixture.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

class Mapping : public ImageFixture {};

TEST_F(Mapping, ConstructorCentresTheOriginInTheParentsClientArea)
{
    TMyImage& image = MakeImage(627, 488);
    // The origin is half the client size with the odd half dropped: 627 gives 313, 488 gives 244.
    EXPECT_EQ(image.Origin, (TPoint{313, 244}));
    EXPECT_EQ(image.Scale, 60);
    const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(image.Matrix[r][c], identity[r][c]);
    EXPECT_EQ(image.Canvas()->Width(), 627);
    EXPECT_EQ(image.Canvas()->Height(), 488);
}

TEST_F(Mapping, BitmapKeepsItsSizeWhenTheParentResizes)
{
    TMyImage& image = MakeImage(300, 200);
    ResizeParent(500, 400);
    // The control follows the parent to 500 wide, but the canvas keeps the 300 x 200 it was given
    // at construction.
    EXPECT_EQ(image.Width(), 500);
    EXPECT_EQ(image.Canvas()->Width(), 300);
    EXPECT_EQ(image.Canvas()->Height(), 200);
}

struct PointCase {
    double x, y;
    std::int32_t px, py;
};

class WorldToScreenCases : public ImageFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(WorldToScreenCases, MapsThroughScaleAndOrigin)
{
    TMyImage& image = MakeImage(640, 480);
    image.SetOrigin(320, 240);
    image.SetScale(64);
    std::int32_t px = 0, py = 0;
    image.WorldToScreen(GetParam().x, GetParam().y, px, py);
    EXPECT_EQ(px, GetParam().px);
    EXPECT_EQ(py, GetParam().py);
}

// Each pixel is origin plus scale times x, and origin minus scale times y: (1, 1) gives 320 + 64
// and 240 - 64, (-2, 0.5) gives 320 - 128 and 240 - 32.
INSTANTIATE_TEST_SUITE_P(Table, WorldToScreenCases,
    ::testing::Values(PointCase{0, 0, 320, 240}, PointCase{1, 1, 384, 176}, PointCase{-2, 0.5, 192, 208}));

TEST_F(Mapping, PixelsRoundHalfToEven)
{
    TMyImage& image = MakeImage(64, 64);
    image.SetOrigin(0, 0);
    image.SetScale(2);
    // At scale 2 each x lands on a half: 0.5, 1.5, 2.5 and -0.5 go to their even neighbours 0, 2,
    // 2 and 0.
    const struct {
        double x;
        std::int32_t px;
    } cases[] = {{0.25, 0}, {0.75, 2}, {1.25, 2}, {-0.25, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        std::int32_t px, py;
        image.WorldToScreen(c.x, 0, px, py);
        EXPECT_EQ(px, c.px);
    }
    std::int32_t px, py;
    // Y is subtracted, so 0.75 gives -1.5, which also goes to the even -2.
    image.WorldToScreen(0, 0.75, px, py);
    EXPECT_EQ(py, -2);
}

TEST_F(Mapping, TranslateAccumulatesAndScreenToWorldInvertsIt)
{
    TMyImage& image = MakeImage(640, 480);
    image.Translate(-6, 3);
    double x, y;
    // Translate(-6, 3) puts -6 and 3 in the matrix's translation column, so world (6, -3) is the
    // point that lands on the origin pixel.
    image.ScreenToWorld(image.Origin.X, image.Origin.Y, x, y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, -3);
    std::int32_t px, py;
    image.WorldToScreen(6, -3, px, py);
    EXPECT_EQ((TPoint{px, py}), image.Origin);
    // A second Translate adds to the column rather than replacing it.
    image.Translate(-6, 3);
    EXPECT_EQ(image.Matrix[0][2], -12);
    EXPECT_EQ(image.Matrix[1][2], 6);
}

TEST_F(Mapping, RoundTripIsWithinHalfAPixel)
{
    TMyImage& image = MakeImage(640, 480);
    image.SetScale(64);
    image.Translate(0.3, -1.7);
    for (double x = -5; x <= 5; x += 0.37) {
        for (double y = -4; y <= 4; y += 0.41) {
            std::int32_t px, py;
            image.WorldToScreen(x, y, px, py);
            double bx, by;
            image.ScreenToWorld(px, py, bx, by);
            // Half a pixel at scale 64 is 1/128 of a world unit; the 1e-12 absorbs the double
            // arithmetic.
            ASSERT_LE(std::abs(bx - x), 1.0 / 128 + 1e-12) << x << "," << y;
            ASSERT_LE(std::abs(by - y), 1.0 / 128 + 1e-12) << x << "," << y;
        }
    }
}

TEST_F(Mapping, PixelOutsideThirtyTwoBitsIsARangeErrorAndLeavesPXWrittenWhenOnlyPYFails)
{
    TMyImage& image = MakeImage(64, 64);
    image.SetOrigin(0, 0);
    image.SetScale(60);
    std::int32_t px = 7, py = 7;
    // 60 times 4e7 is 2.4e9, past the int32 maximum, so PX keeps its 7.
    EXPECT_THROW(image.WorldToScreen(4e7, 0, px, py), ERangeError);
    EXPECT_EQ(px, 7);
    EXPECT_THROW(image.WorldToScreen(1, 4e7, px, py), ERangeError);
    // PX, 60 for x = 1, is stored before PY fails, so the caller is left with a half-written
    // result.
    EXPECT_EQ(px, 60);
    EXPECT_EQ(py, 7);
    // A pixel too large even for 64 bits raises EInvalidOp rather than ERangeError.
    EXPECT_THROW(image.WorldToScreen(1e300, 0, px, py), EInvalidOp);
}

TEST_F(Mapping, MoveOriginOverflowLeavesTheOrigin)
{
    TMyImage& image = MakeImage(64, 64);
    image.SetOrigin(int32Max, 5);
    EXPECT_THROW(image.MoveOrigin(1, 0), EIntOverflow);
    EXPECT_EQ(image.Origin, (TPoint{int32Max, 5}));
    image.SetOrigin(5, int32Max);
    EXPECT_THROW(image.MoveOrigin(0, 1), EIntOverflow);
    EXPECT_EQ(image.Origin, (TPoint{5, int32Max}));
}

TEST_F(Mapping, ScreenToWorldErrorsLeaveTheOutputsUnwritten)
{
    TMyImage& image = MakeImage(64, 64);
    double x = 42, y = 43;
    image.SetOrigin(-10, 0);
    // The screen x less the origin's -10 passes the int32 maximum.
    EXPECT_THROW(image.ScreenToWorld(int32Max, 0, x, y), EIntOverflow);
    image.SetOrigin(0, -10);
    EXPECT_THROW(image.ScreenToWorld(0, int32Max, x, y), EIntOverflow);
    image.SetOrigin(0, 0);
    image.SetScale(0);
    // With scale 0 the point (5, 5) needs 5 / 0, a zero divide, and the origin needs 0 / 0, an
    // invalid operation.
    EXPECT_THROW(image.ScreenToWorld(5, 5, x, y), EZeroDivide);
    EXPECT_THROW(image.ScreenToWorld(0, 0, x, y), EInvalidOp);
    image.SetScale(10);
    image.Matrix[0][0] = 0; // a singular linear part
    // A linear part with a zero determinant is reported like a zero scale.
    EXPECT_THROW(image.ScreenToWorld(5, 5, x, y), EZeroDivide);
    // None of the five failures wrote X or Y.
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 43);
}

} // namespace
