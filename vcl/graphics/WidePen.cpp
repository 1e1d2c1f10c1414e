#include "vcl/graphics/WidePen.h"

#include "vcl/graphics/WideInt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

// A wide line is a body and two round ends. With the end points ordered so
// that the line runs rightwards (downwards when vertical) and n the unit
// normal (-dy, dx) / |PQ|, the body is the parallelogram P+u, Q+u, Q+v, P+v
// with u = n*w/2 rounded to the nearest integers (halves upwards) and
// v = u - n*w rounded away from zero, componentwise. It is filled by the
// pixels whose integer points lie inside, a point on a left or top edge
// counting as inside and one on a right or bottom edge not. Each end is the
// disk of the w x w box starting at P - (w div 2, w div 2): the pixels whose
// doubled offsets (dx, dy) from the box centre have dx^2 + dy^2 <= w^2 - 2.
// These are the platform's shapes for widths 2 and 3, in every direction
// they were drawn in; wider pens follow the same rules.

namespace {

// Pens are held to this width, wider than any screen, so that the exact
// arithmetic stays within 128 bits.
constexpr std::int64_t kMaxWidth = 1 << 16;

std::int32_t Sign(TInt128 v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The sign of m * sqrt(lengthSquared) - v, exactly.
std::int32_t CompareScaled(std::int64_t m, TInt128 v, TInt128 lengthSquared)
{
    const std::int32_t sm = Sign(m);
    const std::int32_t sv = Sign(v);
    if (sm != sv || sm == 0)
        return sm != 0 ? sm : -sv;
    const TInt128 lhs = TInt128{m} * m * lengthSquared;
    const TInt128 rhs = v * v;
    return sm * Sign(lhs - rhs);
}

// |PQ|, exactly as its square and nearly as a double; and exactly where it
// is whole, as it is for a horizontal or vertical line, else 0.
struct TLength {
    TInt128 Squared;
    double Value;
    std::int64_t Whole;
};

std::int64_t Floor(double t)
{
    const auto k = static_cast<std::int64_t>(t);
    return static_cast<double>(k) > t ? k - 1 : k;
}

// Whether a quotient worked out in doubles is certainly on the same side of
// every integer as the exact one: its error is below 1e-10 for any line of
// 32-bit end points and a pen held to kMaxWidth.
bool ClearOfIntegers(double t)
{
    const double fraction = t - static_cast<double>(Floor(t));
    return fraction > 1e-6 && fraction < 1 - 1e-6;
}

// a * w / |PQ| rounded away from zero: the smallest k >= 0 with
// k |PQ| >= |a| w, signed as a.
std::int64_t RoundAway(std::int64_t a, std::int64_t w, const TLength& length)
{
    // A whole length divides exactly; its quotients are whole or halves,
    // which the estimate below could not place.
    if (length.Whole != 0 && IsNarrow(a)) {
        const std::int64_t k = CeilDiv(std::abs(a) * w, length.Whole);
        return a < 0 ? -k : k;
    }
    const double estimate = static_cast<double>(std::abs(a)) * static_cast<double>(w) / length.Value;
    std::int64_t k = Floor(estimate) + 1;
    if (!ClearOfIntegers(estimate)) {
        const TInt128 v = TInt128{std::abs(a)} * w;
        k = std::max<std::int64_t>(k, 0);
        while (k > 0 && CompareScaled(k - 1, v, length.Squared) >= 0)
            --k;
        while (CompareScaled(k, v, length.Squared) < 0)
            ++k;
    }
    return a < 0 ? -k : k;
}

// a * w / (2 |PQ|) rounded to the nearest integer, halves upwards: the
// largest k with (2k - 1) |PQ| <= a * w.
std::int64_t RoundHalfUp(std::int64_t a, std::int64_t w, const TLength& length)
{
    if (length.Whole != 0 && IsNarrow(a) && IsNarrow(length.Whole))
        return FloorDiv(a * w + length.Whole, 2 * length.Whole);
    const double estimate = static_cast<double>(a) * static_cast<double>(w) / (2 * length.Value) + 0.5;
    std::int64_t k = Floor(estimate);
    if (!ClearOfIntegers(estimate)) {
        const TInt128 v = TInt128{a} * w;
        while (CompareScaled(2 * k - 1, v, length.Squared) > 0)
            --k;
        while (CompareScaled(2 * k + 1, v, length.Squared) <= 0)
            ++k;
    }
    return k;
}

struct TPoint64 {
    std::int64_t X;
    std::int64_t Y;
};

// The non-horizontal edges of the body on one side, stepped row by row. At
// the current row edge i crosses at X[i] - Rem[i] / Den[i] exactly, so X[i]
// is the first pixel at or right of the crossing: a left edge starts the
// row's span there, a right edge ends it before X[i].
// Only the first Count entries are ever set or read.
struct TEdges {
    std::size_t Count = 0;
    std::array<std::int64_t, 4> X;
    std::array<std::int64_t, 4> Rem;
    std::array<std::int64_t, 4> Den;
    std::array<std::int64_t, 4> StepX;
    std::array<std::int64_t, 4> StepRem;

    void Add(TPoint64 a, TPoint64 b, std::int64_t y)
    {
        if (a.Y > b.Y)
            std::swap(a, b);
        const std::size_t i = Count++;
        const std::int64_t den = b.Y - a.Y;
        const std::int64_t d = b.X - a.X;
        if (IsNarrow(y - a.Y) && IsNarrow(d)) {
            const std::int64_t num = (y - a.Y) * d;
            const std::int64_t q = CeilDiv(num, den);
            X[i] = a.X + q;
            Rem[i] = q * den - num;
        } else {
            const TInt128 num = TInt128{y - a.Y} * d;
            const TInt128 q = CeilDiv<TInt128>(num, den);
            X[i] = a.X + static_cast<std::int64_t>(q);
            Rem[i] = static_cast<std::int64_t>(q * den - num);
        }
        Den[i] = den;
        StepX[i] = FloorDiv(d, den);
        StepRem[i] = d - StepX[i] * den;
    }

    void Next()
    {
        for (std::size_t i = 0; i < Count; ++i) {
            X[i] += StepX[i];
            Rem[i] -= StepRem[i];
            if (Rem[i] < 0) {
                Rem[i] += Den[i];
                ++X[i];
            }
        }
    }

    std::int64_t Max(std::int64_t from) const
    {
        for (std::size_t i = 0; i < Count; ++i)
            from = std::max(from, X[i]);
        return from;
    }

    std::int64_t Min(std::int64_t to) const
    {
        for (std::size_t i = 0; i < Count; ++i)
            to = std::min(to, X[i]);
        return to;
    }
};

// The sign of the outline's doubled area: its orientation, or 0 for none.
// Corners within the narrow bound have products of 60 bits and a sum of
// eight of them within 64; others take 128.
std::int32_t Orientation(const std::array<TPoint64, 4>& corners)
{
    bool narrow = true;
    for (const TPoint64& corner : corners)
        narrow = narrow && IsNarrow(corner.X) && IsNarrow(corner.Y);
    TInt128 area = 0;
    std::int64_t narrowArea = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPoint64 a = corners[i];
        const TPoint64 b = corners[(i + 1) % 4];
        if (narrow)
            narrowArea += a.X * b.Y - b.X * a.Y;
        else
            area += TInt128{a.X} * b.Y - TInt128{b.X} * a.Y;
    }
    return narrow ? (narrowArea > 0) - (narrowArea < 0) : Sign(area);
}

void FillBody(const TRaster& raster, const std::array<TPoint64, 4>& corners, std::uint32_t pixel)
{
    std::int64_t top = corners[0].Y;
    std::int64_t bottom = corners[0].Y;
    for (const TPoint64& corner : corners) {
        top = std::min(top, corner.Y);
        bottom = std::max(bottom, corner.Y);
    }
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, raster.Height);
    const std::int32_t orientation = Orientation(corners);
    if (firstRow >= endRow || orientation == 0)
        return;

    TEdges lefts;
    TEdges rights;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPoint64 a = corners[i];
        const TPoint64 b = corners[(i + 1) % 4];
        if (a.Y == b.Y)
            continue;
        // The inside lies toward larger x when the edge runs up on a
        // counter-clockwise outline (y down) or down on a clockwise one.
        if ((orientation > 0) == (b.Y < a.Y))
            lefts.Add(a, b, firstRow);
        else
            rights.Add(a, b, firstRow);
    }

    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const std::int64_t from = lefts.Max(0);
        const std::int64_t to = rights.Min(raster.Width);
        if (from < to)
            FillSpan(raster, y, from, to, pixel);
        lefts.Next();
        rights.Next();
    }
}

// The round ends at p and q, which share their shape: row l of either disk
// spans the columns k of its box with |2k + 1 - w| <= reach(l).
void FillEnds(const TRaster& raster, TPoint64 p, TPoint64 q, std::int64_t w, std::uint32_t pixel)
{
    const std::array<TPoint64, 2> corners{TPoint64{p.X - w / 2, p.Y - w / 2}, TPoint64{q.X - w / 2, q.Y - w / 2}};
    std::int64_t firstRow = w;
    std::int64_t endRow = 0;
    for (const TPoint64& corner : corners) {
        firstRow = std::min(firstRow, std::max<std::int64_t>(-corner.Y, 0));
        endRow = std::max(endRow, std::min<std::int64_t>(raster.Height - corner.Y, w));
    }
    for (std::int64_t l = firstRow; l < endRow; ++l) {
        const std::int64_t dy = 2 * l + 1 - w;
        const std::int64_t room = w * w - 2 - dy * dy;
        if (room < 0)
            continue;
        auto reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)));
        while (reach * reach > room)
            --reach;
        while ((reach + 1) * (reach + 1) <= room)
            ++reach;
        const std::int64_t from = CeilDiv<std::int64_t>(w - 1 - reach, 2);
        const std::int64_t to = FloorDiv<std::int64_t>(w - 1 + reach, 2) + 1;
        for (const TPoint64& corner : corners) {
            const std::int64_t y = corner.Y + l;
            const std::int64_t x0 = std::max<std::int64_t>(corner.X + from, 0);
            const std::int64_t x1 = std::min<std::int64_t>(corner.X + to, raster.Width);
            if (y >= 0 && y < raster.Height && x0 < x1)
                FillSpan(raster, y, x0, x1, pixel);
        }
    }
}

} // namespace

void DrawWideLine(const TRaster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
    std::int32_t width, std::uint32_t pixel)
{
    const std::int64_t w = std::min<std::int64_t>(width, kMaxWidth);
    TPoint64 p{x0, y0};
    TPoint64 q{x1, y1};
    if (q.X < p.X || (q.X == p.X && q.Y < p.Y))
        std::swap(p, q);
    const std::int64_t dx = q.X - p.X;
    const std::int64_t dy = q.Y - p.Y;
    if (dx != 0 || dy != 0) {
        const double x = static_cast<double>(dx);
        const double y = static_cast<double>(dy);
        // Narrow differences square within 64 bits.
        const TInt128 squared = IsNarrow(dx) && IsNarrow(dy) ? TInt128{dx * dx + dy * dy} : TInt128{dx} * dx + TInt128{dy} * dy;
        const std::int64_t whole = dx == 0 || dy == 0 ? std::abs(dx) + std::abs(dy) : 0;
        const TLength length{squared, std::sqrt(x * x + y * y), whole};
        const TPoint64 u{RoundHalfUp(-dy, w, length), RoundHalfUp(dx, w, length)};
        const TPoint64 v{u.X - RoundAway(-dy, w, length), u.Y - RoundAway(dx, w, length)};
        const std::array<TPoint64, 4> body{TPoint64{p.X + u.X, p.Y + u.Y}, TPoint64{q.X + u.X, q.Y + u.Y},
            TPoint64{q.X + v.X, q.Y + v.Y}, TPoint64{p.X + v.X, p.Y + v.Y}};
        FillBody(raster, body, pixel);
    }
    FillEnds(raster, p, q, w, pixel);
}
