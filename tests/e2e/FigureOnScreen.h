#pragma once
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TScreenShot;

// Where the figure must be on the screen when the world origin, the axes'
// crossing, lies at a given pixel of the image: every position is worked
// out from the mapping (64 pixels a unit, y up) and the figure's own
// numbers (the axes' ranges, the ticks, [a, b]).
class TFigureOnScreen {
public:
    // image: the image's rectangle on the screen; origin: the world origin
    // in pixels of the image.
    TFigureOnScreen(const QRect& image, QPoint origin);

    // A length in world units in pixels, rounded as the mapping rounds: to
    // nearest, ties to even.
    static std::int32_t Pixels(double units);

    // Every pixel of the axes and their ticks that is not as drawn; those
    // off the image are not looked at.
    std::vector<std::string> AxesMismatches(const TScreenShot& shot) const;

    // The columns, relative to the origin, of the strips' red sides that
    // the screen shows; nothing while the strips are not wholly on the image.
    std::optional<std::set<std::int32_t>> RedSides(const TScreenShot& shot) const;
    // The columns where the sides of n strips must be.
    static std::set<std::int32_t> PredictedSides(std::int32_t n);

private:
    // The world origin on the screen.
    QPoint Origin() const;
    std::uint32_t Pixel(const TScreenShot& shot, std::int32_t dx, std::int32_t dy) const;
    bool OnImage(std::int32_t dx, std::int32_t dy) const;
    void Expect(const TScreenShot& shot, std::int32_t dx, std::int32_t dy, std::initializer_list<std::uint32_t> colors,
        const char* what, std::vector<std::string>& out) const;

    QRect image_;
    QPoint origin_;
};
