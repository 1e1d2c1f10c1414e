#include "tests/windows/e2e/FigureAgainstExport.h"

#include "tests/e2e/ScreenShot.h"

#include <algorithm>
#include <cmath>

namespace {

// The labels' font: 明朝 of 19 points, 25 pixels at 96 pixels an inch.
constexpr int em = 25;
constexpr int reach = 2 * em;
constexpr int far = 100000;
constexpr std::size_t reported = 8;

double Integrand(double x)
{
    return -x * x / 24 + x / 2;
}

double Primitive(double x)
{
    return -x * x * x / 72 + x * x / 4 - 7;
}

// A label as the figure puts it: its anchor in world units and its offsets
// in pixels, whose signs choose the alignment, as PutLabel does.
struct TLabel {
    double X, Y;
    int DX, DY;
};

const TLabel labels[] = {
    {0, 0, -2, -2},             // O
    {5, Integrand(5), 2, -2},   // y＝f(x)＝F’(x)＝…
    {1, 0, 0, -1},              // a
    {4.5, 0, 0, -1},            // b
    {5, Primitive(5), 2, -2},   // y＝F(x)＝∫f(x)dx＝…
    {0, -7, -5, -1},            // C
    {0, Primitive(1), -2, 0},   // F(a), with more than 128 strips
    {0, Primitive(4.5), -2, 0}, // F(b)
};

// The box of a label in pixels of the image, relative to the world origin,
// rounded as the mapping rounds; a lesser zoom's smaller font stays inside.
QRect Box(const TLabel& l, std::int32_t unit)
{
    const int px = static_cast<int>(std::nearbyint(l.X * unit));
    const int py = -static_cast<int>(std::nearbyint(l.Y * unit));
    int left, right, top, bottom;
    if (l.DX > 0) {
        left = px + l.DX;
        right = far;
    } else if (l.DX < 0) {
        left = -far;
        right = px + l.DX;
    } else {
        // The centred labels are single letters.
        left = px - em;
        right = px + em;
    }
    if (l.DY < 0) {
        top = py - l.DY;
        bottom = top + reach;
    } else if (l.DY > 0) {
        bottom = py - l.DY;
        top = bottom - reach;
    } else {
        top = py - em;
        bottom = py + em;
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

TFigureAgainstExport::TFigureAgainstExport(const QRect& image, QPoint origin, QPoint shift, std::int32_t unit)
    : image_(image), origin_(origin), shift_(shift)
{
    for (const TLabel& l : labels)
        labels_.push_back(Box(l, unit).translated(origin_));
}

bool TFigureAgainstExport::InLabel(QPoint imagePixel) const
{
    return std::any_of(labels_.begin(), labels_.end(), [&](const QRect& box) { return box.contains(imagePixel); });
}

std::vector<std::string> TFigureAgainstExport::Differences(const TScreenShot& shot, const QImage& exported) const
{
    std::vector<std::string> out;
    if (exported.size() != image_.size()) {
        out.push_back("the export is " + std::to_string(exported.width()) + " x " + std::to_string(exported.height()) + ", the image " +
            std::to_string(image_.width()) + " x " + std::to_string(image_.height()));
        return out;
    }
    int different = 0;
    int compared = 0;
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            const QPoint from = QPoint(x, y) - shift_;
            if (!exported.rect().contains(from) || InLabel({x, y}))
                continue;
            ++compared;
            const std::uint32_t onScreen = shot.Pixel(image_.left() + x, image_.top() + y);
            const std::uint32_t wanted = exported.pixel(from) & 0xFFFFFF;
            if (onScreen == wanted)
                continue;
            if (different++ < static_cast<int>(reported))
                out.push_back("image pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + ColorName(onScreen) + ", exported " +
                    ColorName(wanted));
        }
    if (different > static_cast<int>(reported))
        out.push_back("and " + std::to_string(different - static_cast<int>(reported)) + " more");
    if (different > 0)
        out.push_back(std::to_string(different) + " of the " + std::to_string(compared) + " pixels compared differ");
    return out;
}
