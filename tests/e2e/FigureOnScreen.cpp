#include "tests/e2e/FigureOnScreen.h"

#include "tests/e2e/ScreenShot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double scale = 64;
constexpr double axisLeft = -1.8;
constexpr double axisRight = 7.3;
constexpr double axisBottom = -8.8;
constexpr double a = 1.0;
constexpr double b = 4.5;
constexpr double tickHalf = 0.05;

double Integrand(double x)
{
    return -x * x / 24 + x / 2;
}

double Primitive(double x)
{
    return -x * x * x / 72 + x * x / 4 - 7;
}

// The sides are looked for over this many rows above the x axis, fewer
// than the lowest strip is high (f(a) = 11/24, 29 pixels): there a side is
// a red column, while the hatch inside a strip only crosses it.
constexpr std::int32_t sideRows = 20;
constexpr std::int32_t sideMargin = 16;

using namespace ScreenColor;

std::int32_t Px(double units)
{
    return TFigureOnScreen::Pixels(units);
}

} // namespace

std::int32_t TFigureOnScreen::Pixels(double units)
{
    return static_cast<std::int32_t>(std::nearbyint(scale * units));
}

TFigureOnScreen::TFigureOnScreen(const QRect& image, QPoint origin) : image_(image), origin_(origin)
{
}

QPoint TFigureOnScreen::Origin() const
{
    return image_.topLeft() + origin_;
}

bool TFigureOnScreen::OnImage(std::int32_t dx, std::int32_t dy) const
{
    return image_.contains(Origin() + QPoint(dx, dy));
}

std::uint32_t TFigureOnScreen::Pixel(const TScreenShot& shot, std::int32_t dx, std::int32_t dy) const
{
    const QPoint p = Origin() + QPoint(dx, dy);
    return shot.Pixel(p.x(), p.y());
}

void TFigureOnScreen::Expect(const TScreenShot& shot, std::int32_t dx, std::int32_t dy, std::initializer_list<std::uint32_t> colors,
    const char* what, std::vector<std::string>& out) const
{
    if (!OnImage(dx, dy))
        return;
    const std::uint32_t found = Pixel(shot, dx, dy);
    if (std::find(colors.begin(), colors.end(), found) != colors.end())
        return;
    std::string expected;
    for (std::uint32_t c : colors)
        expected += (expected.empty() ? "" : " or ") + ColorName(c);
    out.push_back(std::string(what) + " at origin + (" + std::to_string(dx) + ", " + std::to_string(dy) + "): " + ColorName(found) +
        ", not " + expected);
}

// The strips stand on the x axis between a and b and paint its row red
// there; the first strip's left side and the closing line at b hide the
// dotted lines at a and b; the rises of the lower figure lie red on the y
// axis between F(a) and F(b). Everything else on the axes is black.
std::vector<std::string> TFigureOnScreen::AxesMismatches(const TScreenShot& shot) const
{
    std::vector<std::string> out;
    const std::int32_t left = Px(axisLeft);
    // A line leaves its end pixel undrawn.
    const std::int32_t right = Px(axisRight) - 1;
    const std::int32_t stripsFrom = Px(a);
    const std::int32_t stripsTo = Px(b);
    auto onStrips = [&](std::int32_t dx) { return dx >= stripsFrom && dx <= stripsTo; };

    for (std::int32_t dx = left; dx <= right; ++dx)
        Expect(shot, dx, 0, onStrips(dx) ? std::initializer_list<std::uint32_t>{Black, Red} : std::initializer_list<std::uint32_t>{Black},
            "x axis", out);
    Expect(shot, left - 1, 0, {White}, "left of the x axis", out);
    Expect(shot, right + 1, 0, {White}, "right of the x axis", out);
    // The axis is one pixel thick: halfway between ticks the rows next to
    // it are clear (above it only off the strips).
    for (std::int32_t i = -1; i <= 6; ++i) {
        const std::int32_t dx = Px(i) + Px(0.25);
        Expect(shot, dx, 1, {White}, "below the x axis", out);
        if (!onStrips(dx))
            Expect(shot, dx, -1, {White}, "above the x axis", out);
    }

    // Ticks at every whole x of the axis, from -0.05 to 0.05: rows -2 to 3,
    // red on the axis and above it where a strip's side stands on it.
    const std::int32_t tickTop = -Px(tickHalf) + 1;
    const std::int32_t tickBottom = Px(tickHalf);
    for (auto i = static_cast<std::int32_t>(std::trunc(axisLeft)); i <= static_cast<std::int32_t>(std::trunc(axisRight)); ++i) {
        const std::int32_t dx = Px(i);
        for (std::int32_t dy = tickTop; dy <= tickBottom; ++dy)
            Expect(shot, dx, dy, dy <= 0 && onStrips(dx) ? std::initializer_list<std::uint32_t>{Black, Red} : std::initializer_list<std::uint32_t>{Black},
                "tick", out);
        // The y axis runs through the tick at 0, the dotted lines at a
        // through the one at 1; strips cover the upper halves up to b.
        if (i == 0 || i == 1)
            continue;
        Expect(shot, dx, tickBottom + 1, {White}, "below a tick", out);
        Expect(shot, dx - 1, tickBottom, {White}, "left of a tick", out);
        Expect(shot, dx + 1, tickBottom, {White}, "right of a tick", out);
        if (!onStrips(dx))
            Expect(shot, dx, tickTop - 1, {White}, "above a tick", out);
    }

    const std::int32_t top = -Px(Integrand(b) + 1.8) + 1;
    const std::int32_t bottom = -Px(axisBottom);
    const std::int32_t risesFrom = -Px(Primitive(b)) - 2;
    const std::int32_t risesTo = -Px(Primitive(a)) + 2;
    for (std::int32_t dy = top; dy <= bottom; ++dy)
        Expect(shot, 0, dy, dy >= risesFrom && dy <= risesTo ? std::initializer_list<std::uint32_t>{Black, Red} : std::initializer_list<std::uint32_t>{Black},
            "y axis", out);
    Expect(shot, 0, top - 1, {White}, "above the y axis", out);
    Expect(shot, 0, bottom + 1, {White}, "below the y axis", out);
    for (std::int32_t dy : {-Px(1.5), Px(1.5)}) {
        Expect(shot, -1, dy, {White}, "left of the y axis", out);
        Expect(shot, 1, dy, {White}, "right of the y axis", out);
    }
    return out;
}

std::optional<std::set<std::int32_t>> TFigureOnScreen::RedSides(const TScreenShot& shot) const
{
    const std::int32_t from = Px(a) - sideMargin;
    const std::int32_t to = Px(b) + sideMargin;
    if (!OnImage(from, -sideRows) || !OnImage(to, 0))
        return std::nullopt;
    std::set<std::int32_t> sides;
    for (std::int32_t dx = from; dx <= to; ++dx) {
        bool red = true;
        for (std::int32_t dy = -1; dy >= -sideRows && red; --dy)
            red = Pixel(shot, dx, dy) == Red;
        if (red)
            sides.insert(dx);
    }
    return sides;
}

// Strip k of n has its left side at a + k (b - a) / n; the last right side
// and the closing line lie at b. Sides closer than a pixel (255 strips, 0.88
// pixels apart) fill every column from a to b. No side lies within a
// thousandth of a pixel of a rounding tie for any n of the cycle, so the
// strips' repeated addition rounds to the same columns.
std::set<std::int32_t> TFigureOnScreen::PredictedSides(std::int32_t n)
{
    std::set<std::int32_t> sides;
    for (std::int32_t k = 0; k <= n && n > 0; ++k)
        sides.insert(Px(a + k * (b - a) / n));
    return sides;
}
