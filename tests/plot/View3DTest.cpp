/*
 * Checks TMyImage's 3D view: the default view, the rotation built from the view direction and the
 * up vector, the eye's place in view coordinates and the projection rows it gives, and that a zero
 * direction is refused with every part of the view left as it was. The fixture makes a fresh 64 x
 * 64 image for each test and adds dot and cross products to test the rotation's properties.
 */
#include "plot/MyImageU.h"
#include "tests/plot/ImageFixture.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Row = std::array<double, 3>;

class View3D : public ImageFixture {
protected:
    // Initialised when the fixture is constructed, after its base, so MakeImage's panel is ready
    // before any test body runs.
    TMyImage& image = MakeImage(64, 64);

    static Row Cross(const Row& a, const Row& b)
    {
        // Used to check the rotation is proper: its first row must equal the cross of the second
        // and third.
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    static double Dot(const Row& a, const Row& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
    static Row AsRow(const TPoint3D& p) { return {p.X, p.Y, p.Z}; }
};

TEST_F(View3D, ConstructorSetsTheDefaultView)
{
    EXPECT_EQ(image.ViewDirection(), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(image.ViewUp(), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(image.Rotation(), (TRotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    EXPECT_EQ(image.Center3D(), (TPoint3D{0, 0, 0}));
    const double root3 = 1.7320508075688772;
    // With the identity rotation and the centre at 0, the eye in view coordinates is the eye
    // itself.
    EXPECT_EQ(image.Eye(), (TPoint3D{root3, 1, 6}));
    EXPECT_EQ(image.EyeInView(), (TPoint3D{root3, 1, 6}));
    EXPECT_EQ(image.Projection()[0], (TPlanePoint{1, 0}));
    EXPECT_EQ(image.Projection()[1], (TPlanePoint{0, 1}));
    // The third projection row is minus the eye's x and y over its z: -√3/6 and -1/6 for the
    // default eye.
    EXPECT_EQ(image.Projection()[2], (TPlanePoint{-(root3 / 6), -(1.0 / 6)}));
    EXPECT_TRUE(image.ViewReady());
}

struct RotationCase {
    TPoint3D direction;
    TPoint3D up;
    TRotation rotation;
};

class Rotations : public View3D, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotations, BuildTheRotationFromDirectionAndUp)
{
    image.SetViewUp(GetParam().up.X, GetParam().up.Y, GetParam().up.Z);
    image.SetViewDirection(GetParam().direction.X, GetParam().direction.Y, GetParam().direction.Z);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(image.Rotation()[i][k], GetParam().rotation[i][k], 1e-15) << i << k;
}

// In every case the third row is the direction at unit length, so the rotation turns it to z;
// direction (0, 0, 5) and up (0, 2, 0) both give the identity, and a direction along up still
// yields a proper rotation.
INSTANTIATE_TEST_SUITE_P(Table, Rotations,
    ::testing::Values(RotationCase{{0, 0, 5}, {0, 1, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        RotationCase{{1, 0, 0}, {0, 1, 0}, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
        RotationCase{{-1, 0, 0}, {0, 1, 0}, {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}},
        RotationCase{{0, 0, -1}, {0, 1, 0}, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}},
        RotationCase{{0, 1, 0}, {0, 1, 0}, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
        RotationCase{{0, 0, 1}, {0, 2, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}));

TEST_F(View3D, RotationIsProperAndTurnsTheDirectionToZAndUpToY)
{
    const TPoint3D directions[] = {{1, 2, 3}, {-0.3, 0.1, -2}, {1e-12, 1e-11, 1}, {1, 1e-12, 0}, {1, 0, 1e-11},
        {-5, 4, 1e-9}, {0.577, -0.577, 0.577}};
    const TPoint3D ups[] = {{0, 1, 0}, {0.2, 0.3, -1}, {1, 1, 1}};
    for (const TPoint3D& up : ups) {
        for (const TPoint3D& d : directions) {
            SCOPED_TRACE(testing::Message() << d.X << "," << d.Y << "," << d.Z << " up " << up.X << "," << up.Y << "," << up.Z);
            image.SetViewUp(up.X, up.Y, up.Z);
            image.SetViewDirection(d.X, d.Y, d.Z);
            const TRotation& r = image.Rotation();
            // The rows must be orthonormal: each with itself gives 1, each distinct pair 0.
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(Dot(r[i], r[k]), i == k ? 1.0 : 0.0, 1e-12);
            const Row cross = Cross(r[1], r[2]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(cross[k], r[0][k], 1e-12);
            // Below the threshold of 1e-10 a rotation step is skipped, so a
            // nearly axial direction lands that close to the z axis, no closer.
            const Row dir = AsRow(image.ViewDirection());
            EXPECT_NEAR(Dot(r[0], dir), 0, 2e-10);
            EXPECT_NEAR(Dot(r[1], dir), 0, 2e-10);
            // A dot of 1 with the third row also shows that ViewDirection returns the direction
            // scaled to length one.
            EXPECT_NEAR(Dot(r[2], dir), 1, 1e-12);
            const Row u = AsRow(image.ViewUp());
            const double along = Dot(u, dir);
            const double perpendicular = std::sqrt(std::max(0.0, Dot(u, u) - along * along));
            // An up vector nearly along the direction fixes no vertical, so up is only checked
            // when more than 1e-6 of it lies across the direction.
            if (perpendicular > 1e-6) {
                EXPECT_NEAR(Dot(r[0], u), 0, 1e-12);
                // Up must lie in the view's y-z plane and point to positive y, not negative.
                EXPECT_GT(Dot(r[1], u), 0);
            }
        }
    }
}

TEST_F(View3D, ViewUpIsStoredUnscaled)
{
    image.SetViewUp(0, 2, 0);
    // Unlike the direction, up keeps the length it was given.
    EXPECT_EQ(image.ViewUp(), (TPoint3D{0, 2, 0}));
    EXPECT_EQ(image.Rotation(), (TRotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
}

TEST_F(View3D, EyeOnAndOffTheViewPlane)
{
    image.SetEye(0, 0, 6);
    EXPECT_EQ(image.Projection()[2], (TPlanePoint{0, 0}));
    for (const TPoint3D& eye : {TPoint3D{0, 0, 0}, TPoint3D{1, 1, 0}}) {
        image.SetEye(eye.X, eye.Y, eye.Z);
        EXPECT_EQ(image.Projection()[0], (TPlanePoint{1, 0}));
        EXPECT_EQ(image.Projection()[1], (TPlanePoint{0, 1}));
        // An eye with z of 0 lies in the view plane: the third row becomes (-1e20, -1e20) while
        // the first two stay the identity.
        EXPECT_EQ(image.Projection()[2], (TPlanePoint{-1e20, -1e20}));
    }
}

TEST_F(View3D, CentreAndEyeLeaveTheRotationButDirectionRecomputesTheProjection)
{
    image.SetViewDirection(1, 0, 0);
    const TRotation rotation = image.Rotation();
    image.SetCenter3D(1, 2, 3);
    image.SetEye(4, 2, 3);
    EXPECT_EQ(image.Rotation(), rotation);
    // With direction (1, 0, 0) the eye less the centre, (3, 0, 0), rotates to (0, 0, 3).
    EXPECT_EQ(image.EyeInView(), (TPoint3D{0, 0, 3}));
    image.SetViewDirection(0, 0, 1);
    EXPECT_EQ(image.EyeInView(), (TPoint3D{3, 0, 0})); // the eye now lies in the view plane
    EXPECT_EQ(image.Projection()[2], (TPlanePoint{-1e20, -1e20}));
    double vx, vy, vz;
    image.WorldToView(2, 2, 5, vx, vy, vz);
    // With the identity rotation, (2, 2, 5) less the centre (1, 2, 3) is (1, 0, 2).
    EXPECT_EQ((TPoint3D{vx, vy, vz}), (TPoint3D{1, 0, 2}));
}

TEST_F(View3D, ZeroDirectionIsInvalidAndLeavesTheViewAsItWas)
{
    image.SetViewDirection(1, 2, 3);
    const TPoint3D direction = image.ViewDirection();
    const TRotation rotation = image.Rotation();
    const TPoint3D eyeInView = image.EyeInView();
    const TProjection projection = image.Projection();
    // After the invalid operation, direction, rotation, eye in view and projection are all as they
    // were.
    EXPECT_THROW(image.SetViewDirection(0, 0, 0), EInvalidOp);
    EXPECT_EQ(image.ViewDirection(), direction);
    EXPECT_EQ(image.Rotation(), rotation);
    EXPECT_EQ(image.EyeInView(), eyeInView);
    EXPECT_EQ(image.Projection(), projection);
}

} // namespace
