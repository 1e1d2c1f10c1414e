#include "plot/MyImageU.h"
#include "tests/plot/ImageFixture.h"
#include "tests/plot/RecordedFunction.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// Infinite and NaN coordinates, in world points and in the matrix: which
// error each operation raises, at which step, and what it leaves. An
// operation without a real result (0 times infinity, infinity less
// infinity) and a pixel that is no finite number are invalid operations; a
// finite value beyond double's range is an overflow; Translate refuses
// nothing.
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

constexpr const char* invalidOp = "不正な浮動小数点数演算命令";
constexpr const char* zeroDivide = "0 による浮動小数点数除算";
constexpr const char* overflow = "浮動小数点数のオーバーフロー";

// What an operation may write besides the image: the out arguments start
// as 7 and 42 so that a write shows.
struct Outputs {
    std::int32_t px = 7, py = 7;
    double x = 42, y = 42;
};

struct NonFiniteCase {
    const char* name;
    // On a 100 x 100 image with its origin at (50, 50), scale 60, the identity.
    std::function<void(TMyImage&, Outputs&)> run;
    // The error's text, or nullptr for none.
    const char* error;
    std::function<void(TMyImage&, const Outputs&)> check;
};

int Painted(TMyImage& image)
{
    TCanvas& c = *image.Canvas();
    int n = 0;
    for (std::int32_t y = 0; y < c.Height(); ++y)
        for (std::int32_t x = 0; x < c.Width(); ++x)
            n += c.Pixel(x, y) != clWhite;
    return n;
}

// Nothing drawn, and the pen where the first MoveTo of the case put it.
auto NothingDrawnPenAt(TPoint pen)
{
    return [pen](TMyImage& image, const Outputs&) {
        EXPECT_EQ(Painted(image), 0);
        EXPECT_EQ(image.Canvas()->PenPos, pen);
    };
}

auto CallsWere(std::vector<double> expected)
{
    return [expected](TMyImage& image, const Outputs&) {
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t k = 0; k < calls.size(); ++k)
            EXPECT_TRUE(calls[k] == expected[k] || (std::isnan(calls[k]) && std::isnan(expected[k]))) << "call " << k << ": " << calls[k];
        EXPECT_EQ(Painted(image), 0);
    };
}

auto PXWas(std::int32_t px)
{
    return [px](TMyImage&, const Outputs& out) {
        EXPECT_EQ(out.px, px);
        EXPECT_EQ(out.py, 7);
    };
}

const TPoint centre{50, 50};
// The pixel of x = 1 at scale 60.
constexpr std::int32_t pixelOfOne = 110;

const NonFiniteCase cases[] = {
    // The transformed y of an infinite x is 0 times infinity: PX is never reached.
    {"WorldToScreenInfiniteX", [](TMyImage& i, Outputs& o) { i.WorldToScreen(inf, 0, o.px, o.py); }, invalidOp, PXWas(7)},
    {"WorldToScreenInfiniteY", [](TMyImage& i, Outputs& o) { i.WorldToScreen(0, -inf, o.px, o.py); }, invalidOp, PXWas(7)},
    {"WorldToScreenNaNX", [](TMyImage& i, Outputs& o) { i.WorldToScreen(nan, 1, o.px, o.py); }, invalidOp, PXWas(7)},
    // Only PY is no number: PX is written.
    {"WorldToScreenInfiniteTranslationY",
        [](TMyImage& i, Outputs& o) {
            i.Translate(0, inf);
            i.WorldToScreen(1, 1, o.px, o.py);
        },
        invalidOp, PXWas(pixelOfOne)},
    {"WorldToScreenNaNTranslationY",
        [](TMyImage& i, Outputs& o) {
            i.Translate(0, nan);
            i.WorldToScreen(1, 1, o.px, o.py);
        },
        invalidOp, PXWas(pixelOfOne)},
    {"WorldToScreenPixelYBeyondSixtyFourBits", [](TMyImage& i, Outputs& o) { i.WorldToScreen(1, 1e300, o.px, o.py); }, invalidOp,
        PXWas(pixelOfOne)},
    // Finite operands whose transformed x exceeds double when it is held.
    {"WorldToScreenTransformedXBeyondDouble",
        [](TMyImage& i, Outputs& o) {
            i.Translate(1e308, 0);
            i.WorldToScreen(1e308, 0, o.px, o.py);
        },
        overflow, PXWas(7)},

    {"TranslateTakesInfinitiesAndNaNs",
        [](TMyImage& i, Outputs&) {
            i.Translate(inf, nan);
            i.Translate(-inf, 0);
        },
        nullptr,
        [](TMyImage& i, const Outputs&) {
            EXPECT_TRUE(std::isnan(i.Matrix[0][2]));
            EXPECT_TRUE(std::isnan(i.Matrix[1][2]));
        }},
    {"TranslateBeyondDoubleHoldsAnInfinity",
        [](TMyImage& i, Outputs&) {
            i.Translate(1e308, -1e308);
            i.Translate(1e308, -1e308);
        },
        nullptr,
        [](TMyImage& i, const Outputs&) {
            EXPECT_EQ(i.Matrix[0][2], inf);
            EXPECT_EQ(i.Matrix[1][2], -inf);
        }},

    // Y takes 0 times the infinite u.
    {"ScreenToWorldInfiniteTranslationX",
        [](TMyImage& i, Outputs& o) {
            i.Translate(inf, 0);
            i.ScreenToWorld(50, 50, o.x, o.y);
        },
        invalidOp,
        [](TMyImage&, const Outputs& o) {
            EXPECT_EQ(o.x, 42);
            EXPECT_EQ(o.y, 42);
        }},
    {"ScreenToWorldNaNTranslationX",
        [](TMyImage& i, Outputs& o) {
            i.Translate(nan, 0);
            i.ScreenToWorld(50, 50, o.x, o.y);
        },
        nullptr,
        [](TMyImage&, const Outputs& o) {
            EXPECT_TRUE(std::isnan(o.x));
            EXPECT_TRUE(std::isnan(o.y));
        }},

    {"MoveToInfinite",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.MoveTo(inf, 0);
        },
        invalidOp, NothingDrawnPenAt(centre)},
    {"LineToNaN",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.LineTo(0, nan);
        },
        invalidOp, NothingDrawnPenAt(centre)},
    {"LineToInfiniteEnd", [](TMyImage& i, Outputs&) { i.Line(0, 0, inf, 0); }, invalidOp, NothingDrawnPenAt(centre)},
    {"FloodFillInfiniteSeed",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.SetBrushColor(clRed);
            i.FloodFill(-inf, 0, clRed, fsBorder);
        },
        invalidOp, NothingDrawnPenAt(centre)},
    {"TextAtInfinite",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.SetBrushColor(clRed);
            i.TextAt(inf, 0, 'L', 'T', 0, 0, "x");
        },
        invalidOp, NothingDrawnPenAt(centre)},
    {"PutLabelNaN",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.SetBrushColor(clRed);
            i.PutLabel(0, nan, 2, 2, "x");
        },
        invalidOp, NothingDrawnPenAt(centre)},

    // The x axis fails at its first point or its last, and the y axis is not drawn.
    {"DrawAxesInfiniteLowBound",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.DrawAxes(-inf, 1, -1, 1);
        },
        invalidOp, NothingDrawnPenAt(centre)},
    {"DrawAxesInfiniteHighBound", [](TMyImage& i, Outputs&) { i.DrawAxes(-1, inf, -1, 1); }, invalidOp, NothingDrawnPenAt({-10, 50})},
    // A NaN bound reaches no axis; the y axis fails at its NaN end.
    {"DrawAxesNaNYBound",
        [](TMyImage& i, Outputs&) {
            i.MoveTo(0, 0);
            i.DrawAxes(-1, 1, nan, 1);
        },
        invalidOp, NothingDrawnPenAt(centre)},

    // An infinite or NaN step is held; the first vertex it reaches fails
    // after F has been called for it.
    {"PlotFunctionInfiniteEnd", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 4, 0, inf); }, invalidOp, CallsWere({0, inf})},
    {"PlotFunctionNaNEnd", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 4, 0, nan); }, invalidOp, CallsWere({0, nan})},
    {"PlotFunctionBothEndsInfinite", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 4, inf, inf); }, invalidOp, CallsWere({})},
    {"PlotFunctionStepBeyondDouble", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 1, -1e308, 1e308); }, overflow, CallsWere({})},
    // No segments: a division by zero unless the ends are equal.
    {"PlotFunctionNoSegmentsInfiniteEnd", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 0, 0, inf); }, zeroDivide,
        CallsWere({})},
    {"PlotFunctionNoSegmentsNaNEnd", [](TMyImage& i, Outputs&) { i.PlotFunction(Recorded, 0, 0, nan); }, zeroDivide, CallsWere({})},
};

void PrintTo(const NonFiniteCase& c, std::ostream* out)
{
    *out << c.name;
}

class NonFinite : public ImageFixture, public ::testing::WithParamInterface<NonFiniteCase> {};

TEST_P(NonFinite, RaisesTheErrorOfItsStepAndLeavesTheState)
{
    const NonFiniteCase& c = GetParam();
    TMyImage& image = MakeImage(100, 100);
    calls.clear();
    Outputs outputs;
    std::string raised;
    try {
        c.run(image, outputs);
    } catch (const Exception& error) {
        raised = error.Message();
    }
    EXPECT_EQ(raised, c.error ? c.error : "");
    c.check(image, outputs);
}

INSTANTIATE_TEST_SUITE_P(Table, NonFinite, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return std::string(info.param.name); });

} // namespace
