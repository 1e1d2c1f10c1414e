#include "app/IntegralFigure.h"
#include "app/IntegralFunctions.h"
#include "app/StartUpView.h"
#include "app/Strips.h"
#include "tests/app/FormMainFixture.h"
#include "vcl/core/CheckedMath.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

// A strip whose middle is off the image is still hatched where it shows:
// each view below, with strips cut by the image's edges, must be the same
// figure drawn where every strip lies wholly on the image, cut down to the
// view. The two views differ by a shift of whole hatch tiles, 8 pixels, so
// that their hatches line up.

namespace {

// The pixels of a canvas, kept while the canvas draws on.
struct Picture {
    explicit Picture(const TCanvas& canvas) : width(canvas.Width()), height(canvas.Height())
    {
        const TRaster& raster = canvas.Bitmap();
        for (std::int32_t y = 0; y < height; ++y)
            pixels.insert(pixels.end(), raster.Row(y), raster.Row(y) + width);
    }

    const std::uint32_t* Row(std::int32_t y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    std::int32_t width, height;
    std::vector<std::uint32_t> pixels;
};

// The first pixel p of the view's first rows, row by row, that differs
// from the reference's pixel p + shift, which must be on the reference.
std::optional<TPoint> FirstDifference(const Picture& view, const Picture& reference, TPoint shift, std::int32_t rows)
{
    for (std::int32_t y = 0; y < rows; ++y) {
        const std::uint32_t* ours = view.Row(y);
        const std::uint32_t* theirs = reference.Row(y + shift.Y) + shift.X;
        if (std::memcmp(ours, theirs, sizeof(std::uint32_t) * view.width) == 0)
            continue;
        for (std::int32_t x = 0; x < view.width; ++x)
            if (ours[x] != theirs[x])
                return TPoint{x, y};
    }
    return std::nullopt;
}

std::string Hex(std::uint32_t pixel)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(pixel));
    return text;
}

// Where the view's pixel p differs from the reference's p + shift, in words.
std::string DescribeDifference(const Picture& view, const Picture& reference, TPoint shift, TPoint p)
{
    return "pixel " + std::to_string(p.X) + "," + std::to_string(p.Y) + " is " + Hex(view.Row(p.Y)[p.X]) +
        ", in the whole figure " + Hex(reference.Row(p.Y + shift.Y)[p.X + shift.X]);
}

struct StripBox {
    TPoint bottomLeft, topRight, seed;
};

// Each strip's corners and seed in the image's pixels, for n strips.
std::vector<StripBox> StripBoxes(TMyImage& image, std::int32_t n)
{
    std::vector<StripBox> boxes;
    const double w = StripWidth(n);
    double x = IntervalStart;
    for (std::int32_t i = 0; i < n; ++i) {
        const double right = StripRightEdge(x, w);
        const double height = Integrand(x);
        StripBox box;
        image.WorldToScreen(x, 0, box.bottomLeft.X, box.bottomLeft.Y);
        image.WorldToScreen(right, height, box.topRight.X, box.topRight.Y);
        image.WorldToScreen(Held(x + static_cast<TExtended>(w) / 2), Held(static_cast<TExtended>(height) / 2), box.seed.X,
            box.seed.Y);
        boxes.push_back(box);
        x = right;
    }
    return boxes;
}

bool OnBitmap(const TCanvas& canvas, TPoint p)
{
    return p.X >= 0 && p.Y >= 0 && p.X < canvas.Width() && p.Y < canvas.Height();
}

// The strips whose seed is off the image while some of their inside, the
// pixels within the outline, is on it; and the red pixels there.
struct CutStrips {
    int count = 0;
    int redInside = 0;
};

CutStrips CountCutStrips(TMyImage& image, std::int32_t n)
{
    const TCanvas& canvas = *image.Canvas();
    CutStrips cut;
    for (const StripBox& box : StripBoxes(image, n)) {
        if (OnBitmap(canvas, box.seed))
            continue;
        const std::int32_t left = std::max(box.bottomLeft.X + 1, 0);
        const std::int32_t right = std::min(box.topRight.X - 1, canvas.Width() - 1);
        const std::int32_t top = std::max(box.topRight.Y + 1, 0);
        const std::int32_t bottom = std::min(box.bottomLeft.Y - 1, canvas.Height() - 1);
        if (left > right || top > bottom)
            continue;
        ++cut.count;
        for (std::int32_t y = top; y <= bottom; ++y)
            for (std::int32_t x = left; x <= right; ++x)
                cut.redInside += canvas.Pixel(x, y) == clRed;
    }
    return cut;
}

struct ViewCase {
    const char* name;
    std::int32_t width, height, zoom;
    // The pan from the start-up view of an image of that size, in pixels.
    std::int32_t dx, dy;
    // Whether some strip is cut with its seed off the image.
    bool cutsStrips;
};

void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.name;
}

class StripsCutByTheEdges : public ApplicationFixture, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The start-up view of an image of the size, at the zoom, panned.
    TMyImage& MakeView(std::int32_t width, std::int32_t height, std::int32_t zoom, std::int32_t dx, std::int32_t dy)
    {
        auto& host = hosts.emplace_back(std::make_unique<TPanel>(nullptr));
        host->SetBevelOuter(bvNone);
        host->SetBounds(0, 0, width, height);
        TMyImage& image = *new TMyImage(host.get());
        SetUpStartUpView(image, zoom);
        image.MoveOrigin(dx, dy);
        // The first figure, with no strips, sets the canvas as the window's.
        DrawIntegrandFigureOn(image, 0);
        DrawPrimitiveFigureOn(image, 0);
        return image;
    }

    std::vector<std::unique_ptr<TPanel>> hosts;
};

// The whole figure's view has this margin on every side of the view's.
constexpr std::int32_t margin = 512;

TEST_P(StripsCutByTheEdges, ShowWhatTheWholeFigureShowsThere)
{
    const ViewCase& c = GetParam();
    TMyImage& view = MakeView(c.width, c.height, c.zoom, c.dx, c.dy);
    TMyImage& whole = MakeView(c.width + 2 * margin, c.height + 2 * margin, c.zoom, c.dx, c.dy);
    ASSERT_EQ(whole.Origin.X, view.Origin.X + margin);
    ASSERT_EQ(whole.Origin.Y, view.Origin.Y + margin);
    CutStrips cut;
    for (std::int32_t n : {1, 3, 7, 31, 255}) {
        SCOPED_TRACE(std::to_string(n) + " strips");
        for (const StripBox& box : StripBoxes(whole, n)) {
            ASSERT_TRUE(OnBitmap(*whole.Canvas(), box.bottomLeft));
            ASSERT_TRUE(OnBitmap(*whole.Canvas(), box.topRight));
        }
        DrawIntegrandFigureOn(view, n);
        DrawPrimitiveFigureOn(view, n);
        DrawIntegrandFigureOn(whole, n);
        DrawPrimitiveFigureOn(whole, n);
        const Picture shown(*view.Canvas());
        const Picture reference(*whole.Canvas());
        const std::optional<TPoint> difference = FirstDifference(shown, reference, {margin, margin}, shown.height);
        EXPECT_FALSE(difference) << DescribeDifference(shown, reference, {margin, margin}, *difference);
        const CutStrips now = CountCutStrips(view, n);
        cut.count += now.count;
        cut.redInside += now.redInside;
    }
    if (c.cutsStrips) {
        EXPECT_GT(cut.count, 0);
        EXPECT_GT(cut.redInside, 0);
    } else {
        EXPECT_EQ(cut.count, 0);
    }
    EXPECT_TRUE(reports.empty());
}

// 1784 x 1037 is the maximised window's image on a full-HD screen; the
// start-up view puts the x axis at row 326 and a, b at columns 572, 796.
INSTANTIATE_TEST_SUITE_P(Views, StripsCutByTheEdges,
    ::testing::Values(ViewCase{"TopEdge", 1784, 1037, 32, 0, -320, true},
        ViewCase{"BottomEdge", 1784, 1037, 32, 0, 728, true}, ViewCase{"LeftEdge", 1784, 1037, 32, -720, 0, true},
        ViewCase{"RightEdge", 1784, 1037, 32, 1104, 0, true}, ViewCase{"TopLeftCorner", 1784, 1037, 32, -720, -320, true},
        // A page at twice the browser's zoom: half as many pixels, the
        // taller strips' middles above the top.
        ViewCase{"HalfSizePage", 800, 440, 32, 0, 0, true},
        // At the largest zoom strips are twice as large.
        ViewCase{"LargestZoom", 1784, 1037, 63, 0, -96, true},
        // Strips wholly off the image paint nothing there.
        ViewCase{"StripsOffTheRight", 1784, 1037, 32, 1296, 0, false}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

// The way a user gets there: a Ctrl-drag that moves the upper figure to the
// top edge of the window leaves every strip's part on screen hatched as the
// same strips were before the drag.
using StripsAfterADrag = FormMainFixture;

TEST_F(StripsAfterADrag, AreHatchedAsBeforeIt)
{
    DrawStrips(31);
    const Picture before(*form->Image->Canvas());
    const TPoint axes = AxesOrigin();
    // Up by whole hatch tiles, to the x axis 4 to 11 pixels below the top.
    const std::int32_t up = (axes.Y - 4) / 8 * 8;
    Mouse(QEvent::MouseButtonPress, {600, 700}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseMove, {600, 700 - up}, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, {600, 700 - up}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    ASSERT_EQ(AxesOrigin().Y, axes.Y - up);
    DrawStrips(31);
    EXPECT_EQ(CountCutStrips(*form->Image, 31).count, 31);
    // Each row of the view is the old view's row `up` lower, as far as the
    // old view reaches.
    const Picture after(*form->Image->Canvas());
    const std::optional<TPoint> difference = FirstDifference(after, before, {0, up}, after.height - up);
    EXPECT_FALSE(difference) << DescribeDifference(after, before, {0, up}, *difference);
}

} // namespace
