#include "plot/QuickPixels.h"
#include "vcl/core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

// The pixels worked out in doubles against the mapping's extended
// operations: wherever the quick path answers, it must give their pixels.
namespace {

struct TView {
    double Matrix[2][3];
    std::int32_t Scale;
    TPoint Origin;
};

struct TPixels {
    std::int32_t X, Y;
    bool operator==(const TPixels&) const = default;
};

double ExtendedRow(const double (&row)[3], double X, double Y)
{
    return Stored(Sum(Sum(Product(row[0], X), Product(row[1], Y)), row[2]));
}

TPixels Extended(const TView& view, double X, double Y)
{
    const double x = ExtendedRow(view.Matrix[0], X, Y);
    const double y = ExtendedRow(view.Matrix[1], X, Y);
    return {Round(Sum(Product(view.Scale, x), view.Origin.X)), Round(Difference(view.Origin.Y, Product(view.Scale, y)))};
}

bool Quick(const TView& view, double X, double Y, TPixels& pixels)
{
    return QuickPixels(view.Matrix, view.Scale, view.Origin, X, Y, pixels.X, pixels.Y);
}

// A value of the given order of magnitude, either sign, with all 53 bits.
double Magnitude(std::mt19937_64& random, int lowExponent, int highExponent)
{
    std::uniform_real_distribution<double> unit(1, 2);
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent);
    const double value = std::ldexp(unit(random), exponent(random));
    return random() % 2 ? value : -value;
}

TEST(QuickPixels, AgreesWithTheExtendedOperationsWheneverItAnswers)
{
    std::mt19937_64 random(20261216);
    int answered = 0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        TView view{};
        // The window's views: the identity with a translation, a scale of a
        // few pixels to a few hundred, an origin near the image; and any
        // matrix now and then.
        const bool general = i % 8 == 0;
        view.Matrix[0][0] = general ? Magnitude(random, -4, 4) : 1;
        view.Matrix[0][1] = general ? Magnitude(random, -4, 4) : 0;
        view.Matrix[1][0] = general ? Magnitude(random, -4, 4) : 0;
        view.Matrix[1][1] = general ? Magnitude(random, -4, 4) : 1;
        view.Matrix[0][2] = Magnitude(random, -3, 12);
        view.Matrix[1][2] = Magnitude(random, -3, 12);
        view.Scale = static_cast<std::int32_t>(random() % 400) - 20;
        view.Origin = {static_cast<std::int32_t>(random() % 4000) - 1000, static_cast<std::int32_t>(random() % 4000) - 1000};
        const double X = Magnitude(random, -6, 6);
        const double Y = Magnitude(random, -6, 6);
        TPixels quick{7, 7};
        if (!Quick(view, X, Y, quick)) {
            EXPECT_EQ(quick, (TPixels{7, 7}));
            continue;
        }
        ++answered;
        ASSERT_EQ(quick, Extended(view, X, Y)) << "case " << i;
    }
    // The speed is in the answers: only near-ties and the odd case are left.
    EXPECT_GT(answered, count * 99 / 100);
}

// 0.25 + 2^-55 + 2^-72 is 0.25 + 2^-54 in doubles, but 0.25 + 2^-55 in 64
// bits and then, a tie, 0.25 when stored; at scale 2 the one is half a pixel
// and rounds to 0, the other a little more and would round to 1.
TEST(QuickPixels, DeclinesWhereDoubleRoundingPartsThePixels)
{
    const TView view{{{1, 1, 0}, {0, 1, 0}}, 2, {0, 0}};
    const double X = 0.25;
    const double Y = 0x1p-55 + 0x1p-72;
    ASSERT_EQ(Extended(view, X, Y).X, 0);
    ASSERT_EQ(std::nearbyint(2 * (X + Y)), 1);
    TPixels pixels{7, 7};
    EXPECT_FALSE(Quick(view, X, Y, pixels));
}

TEST(QuickPixels, ExactTiesAreLeftToTheExtendedRounding)
{
    const TView view{{{1, 0, 0}, {0, 1, 0}}, 2, {0, 0}};
    TPixels pixels{7, 7};
    for (const double X : {0.25, 0.75, -0.25})
        EXPECT_FALSE(Quick(view, X, 0, pixels)) << X;
    EXPECT_FALSE(Quick(view, 0, 0.75, pixels));
    EXPECT_EQ(pixels, (TPixels{7, 7}));
}

TEST(QuickPixels, DeclinesWhatIsNotFiniteOrOrdinary)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const TView identity{{{1, 0, 0}, {0, 1, 0}}, 60, {50, 50}};
    const struct {
        const char* name;
        double X, Y;
    } points[] = {
        {"NaN", nan, 0}, {"infinity", 0, -inf}, {"beyond the pixels", 4e7, 0}, {"beyond the range", 1e300, 1},
    };
    for (const auto& p : points) {
        TPixels pixels{7, 7};
        EXPECT_FALSE(Quick(identity, p.X, p.Y, pixels)) << p.name;
        EXPECT_EQ(pixels, (TPixels{7, 7})) << p.name;
    }
    TPixels pixels{};
    const TView nanMatrix{{{1, nan, 0}, {0, 1, 0}}, 60, {50, 50}};
    EXPECT_FALSE(Quick(nanMatrix, 1, 0, pixels));
    const TView infiniteShift{{{1, 0, 0}, {0, 1, inf}}, 60, {50, 50}};
    EXPECT_FALSE(Quick(infiniteShift, 1, 1, pixels));
    EXPECT_TRUE(Quick(identity, 1, 1, pixels));
    EXPECT_EQ(pixels, (TPixels{110, -10}));
}

} // namespace
