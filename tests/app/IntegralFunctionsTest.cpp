/*
 * Checks that f and F, and their quick forms wherever those answer, give the same doubles and
 * raise the same errors as their extended-precision forms. Each Function row bundles the three
 * forms. ExpectSame compares the outcomes as strings from DoubleOutcome, so a value and an error
 * compare alike. The inputs are random points over the plotted range, every strip edge of the
 * button's counts, random magnitudes of either sign, special values, and finally the error types
 * themselves.
 */
#include "app/IntegralFunctions.h"
#include "app/Strips.h"
#include "tests/core/DoubleOutcome.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

// f and F as the figure asks for them, against the same formulas carried
// out step by step in extended precision: the same doubles, bit for bit,
// and the same errors.
namespace {

// The quick form returns false when it gives no answer, and otherwise writes its result through
// the reference.
struct Function {
    const char* name;
    double (*value)(double);
    bool (*quick)(double, double&);
    double (*inExtended)(double);
};

const Function functions[] = {
    {"f", Integrand, QuickIntegrand, IntegrandInExtended},
    {"F", Primitive, QuickPrimitive, PrimitiveInExtended},
};

std::string Outcome(double (*function)(double), double x)
{
    return DoubleOutcome([&] { return function(x); });
}

// The function, and its quick form wherever that answers, give the
// extended result.
void ExpectSame(const Function& function, double x, int& answered)
{
    const std::string extended = Outcome(function.inExtended, x);
    ASSERT_EQ(Outcome(function.value, x), extended) << function.name << "(" << std::hexfloat << x << ")";
    // The quick result is compared only when the quick form answers; answered counts those
    // answers.
    double quick;
    if (!function.quick(x, quick))
        return;
    ++answered;
    ASSERT_EQ(DoubleOutcome([&] { return quick; }), extended) << function.name << "(" << std::hexfloat << x << ")";
}

TEST(IntegralFunctions, GiveTheExtendedResultsOverThePlottedRange)
{
    // A fixed seed makes every run sample the same points.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> plotted(-0.5, 5.0);
    for (const Function& function : functions) {
        int answered = 0;
        for (int i = 0; i < 200000; ++i)
            ExpectSame(function, plotted(random), answered);
        // The speed is in the answers: only the rare near-ties are left.
        EXPECT_GT(answered, 200000 * 95 / 100) << function.name;
    }
}

TEST(IntegralFunctions, GiveTheExtendedResultsAtEveryStripEdge)
{
    for (const Function& function : functions) {
        // n takes 1, 3, 7, …, 255, and the n + 1 edges from x = 1 include both ends of the
        // interval.
        for (std::int32_t n = 1; n <= 255; n = 2 * n + 1) {
            const double w = StripWidth(n);
            double x = 1;
            int answered = 0;
            for (std::int32_t strip = 0; strip <= n; ++strip, x = StripRightEdge(x, w))
                ExpectSame(function, x, answered);
        }
    }
}

TEST(IntegralFunctions, GiveTheExtendedResultsOverEveryMagnitude)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> unit(1, 2);
    for (const Function& function : functions) {
        int answered = 0;
        for (int i = 0; i < 100000; ++i) {
            // random() % 360 − 230 gives exponents from −230 to 129, so magnitudes run from 2⁻²³⁰
            // up to below 2¹³⁰; a second draw picks the sign.
            const double magnitude = std::ldexp(unit(random), static_cast<int>(random() % 360) - 230);
            ExpectSame(function, random() % 2 ? magnitude : -magnitude, answered);
        }
        for (const double x : {0.0, -0.0, 12.0, 6.0, 0x1p-1074, 0x1p-200, 0x1p100, 1e200, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
            ExpectSame(function, x, answered);
    }
}

TEST(IntegralFunctions, RaiseTheExtendedErrors)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const Function& function : functions) {
        SCOPED_TRACE(function.name);
        // NaN and infinity raise EInvalidOp, and 1e200 raises EOverflow, for f and F alike.
        EXPECT_THROW(function.value(std::nan("")), EInvalidOp);
        EXPECT_THROW(function.value(inf), EInvalidOp);
        EXPECT_THROW(function.value(1e200), EOverflow);
    }
}

} // namespace
