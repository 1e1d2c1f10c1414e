#include "plot/QuickPixels.h"

#include <cmath>

// The mapping in extended precision rounds each product and sum to 64 bits,
// the matrix's result to a double, and the pixel to the nearest integer.
// Worked out in doubles instead, each step rounds to 53 bits. With u = 2^-53
// and A the sum of the magnitudes of a row's terms, the two results of a row
// differ by at most (4u + 3 * 2^-64) A, and the two pixels' values by that
// times the scale plus (2u + 2 * 2^-64) times the magnitudes of the pixel's
// own terms. The bounds here are twice that and more; a value below 2^-900
// stands for what a step below the normal range can lose. Where the double
// result lies farther from every half integer than the bound, both round to
// the same pixel, and no step of either can have failed.
namespace {

constexpr double kRelativeError = 0x1p-50;
constexpr double kAbsoluteError = 0x1p-900;
// Far from overflow in every step, and pixels well inside 32 bits.
constexpr double kMaxTerm = 0x1p60;
constexpr double kMaxPixel = 0x1p30;

struct TQuickValue {
    double Value;
    double Error;
};

bool QuickRow(const double (&row)[3], double X, double Y, TQuickValue& result)
{
    const double byX = row[0] * X;
    const double byY = row[1] * Y;
    const double magnitude = std::abs(byX) + std::abs(byY) + std::abs(row[2]);
    // A NaN anywhere fails the comparison too.
    if (!(magnitude < kMaxTerm))
        return false;
    result = {byX + byY + row[2], magnitude * kRelativeError + kAbsoluteError};
    return true;
}

// origin + scale * value, or origin - scale * value, rounded to a pixel.
bool QuickPixel(std::int32_t scale, const TQuickValue& value, std::int32_t origin, bool subtract, std::int32_t& pixel)
{
    const double scaled = scale * value.Value;
    const double sum = subtract ? origin - scaled : origin + scaled;
    if (!(std::abs(sum) < kMaxPixel))
        return false;
    const double error = std::abs(scale) * value.Error +
        (std::abs(scaled) + std::abs(origin) + std::abs(sum)) * kRelativeError + kAbsoluteError;
    const double nearest = std::nearbyint(sum);
    if (!(std::abs(sum - nearest) < 0.5 - error))
        return false;
    pixel = static_cast<std::int32_t>(nearest);
    return true;
}

} // namespace

bool QuickPixels(const double (&matrix)[2][3], std::int32_t scale, TPoint origin, double X, double Y, std::int32_t& PX,
    std::int32_t& PY)
{
    TQuickValue x, y;
    std::int32_t px, py;
    if (!QuickRow(matrix[0], X, Y, x) || !QuickRow(matrix[1], X, Y, y) || !QuickPixel(scale, x, origin.X, false, px) ||
        !QuickPixel(scale, y, origin.Y, true, py))
        return false;
    PX = px;
    PY = py;
    return true;
}
