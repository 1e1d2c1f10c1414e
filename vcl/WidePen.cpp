#include "vcl/WidePen.h"

#include "vcl/WideInt.h"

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

// a * w / |PQ| rounded away from zero.
std::int64_t RoundAway(std::int64_t a, std::int64_t w, TInt128 lengthSquared)
{
    const TInt128 v = TInt128{std::abs(a)} * w;
    auto k = static_cast<std::int64_t>(std::ceil(static_cast<long double>(v) / std::sqrt(static_cast<long double>(lengthSquared))));
    while (k > 0 && CompareScaled(k - 1, v, lengthSquared) >= 0)
        --k;
    while (CompareScaled(k, v, lengthSquared) < 0)
        ++k;
    return a < 0 ? -k : k;
}

// a * w / (2 |PQ|) rounded to the nearest integer, halves upwards: the
// largest k with (2k - 1) |PQ| <= a * w.
std::int64_t RoundHalfUp(std::int64_t a, std::int64_t w, TInt128 lengthSquared)
{
    const TInt128 v = TInt128{a} * w;
    auto k = static_cast<std::int64_t>(std::floor(static_cast<long double>(v) / (2 * std::sqrt(static_cast<long double>(lengthSquared))) + 0.5L));
    while (CompareScaled(2 * k - 1, v, lengthSquared) > 0)
        --k;
    while (CompareScaled(2 * k + 1, v, lengthSquared) <= 0)
        ++k;
    return k;
}

struct TPoint64 {
    std::int64_t X;
    std::int64_t Y;
};

// A non-horizontal edge of the body, stepped row by row. At the current row
// it crosses at X - Rem / Den exactly, so X is the first pixel at or right
// of the crossing; a left edge starts the row's span there, a right edge
// ends it before X.
struct TEdge {
    bool Left = false;
    std::int64_t X = 0;
    std::int64_t Rem = 0;
    std::int64_t Den = 0;
    std::int64_t StepX = 0;
    std::int64_t StepRem = 0;

    void Start(TPoint64 a, TPoint64 b, std::int64_t y)
    {
        if (a.Y > b.Y)
            std::swap(a, b);
        Den = b.Y - a.Y;
        const std::int64_t d = b.X - a.X;
        const TInt128 num = TInt128{y - a.Y} * d;
        const TInt128 q = CeilDiv(num, Den);
        X = a.X + static_cast<std::int64_t>(q);
        Rem = static_cast<std::int64_t>(q * Den - num);
        StepX = static_cast<std::int64_t>(FloorDiv(d, Den));
        StepRem = d - StepX * Den;
    }

    void Next()
    {
        X += StepX;
        Rem -= StepRem;
        if (Rem < 0) {
            Rem += Den;
            ++X;
        }
    }
};

void FillBody(const TRaster& raster, const std::array<TPoint64, 4>& corners, std::uint32_t pixel)
{
    std::int64_t top = corners[0].Y;
    std::int64_t bottom = corners[0].Y;
    TInt128 area = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPoint64 a = corners[i];
        const TPoint64 b = corners[(i + 1) % 4];
        top = std::min(top, a.Y);
        bottom = std::max(bottom, a.Y);
        area += TInt128{a.X} * b.Y - TInt128{b.X} * a.Y;
    }
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, raster.Height);
    if (firstRow >= endRow || area == 0)
        return;

    std::array<TEdge, 4> edges;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPoint64 a = corners[i];
        const TPoint64 b = corners[(i + 1) % 4];
        if (a.Y == b.Y)
            continue;
        TEdge& edge = edges[count++];
        // The inside lies toward larger x when the edge runs up on a
        // counter-clockwise outline (y down) or down on a clockwise one.
        edge.Left = (area > 0) == (b.Y < a.Y);
        edge.Start(a, b, firstRow);
    }

    for (std::int64_t y = firstRow; y < endRow; ++y) {
        std::int64_t from = 0;
        std::int64_t to = raster.Width;
        for (std::size_t i = 0; i < count; ++i) {
            if (edges[i].Left)
                from = std::max(from, edges[i].X);
            else
                to = std::min(to, edges[i].X);
            edges[i].Next();
        }
        if (from < to)
            FillSpan(raster, y, from, to, pixel);
    }
}

void FillDisk(const TRaster& raster, TPoint64 centre, std::int64_t w, std::uint32_t pixel)
{
    const std::int64_t left = centre.X - w / 2;
    const std::int64_t top = centre.Y - w / 2;
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(top + w, raster.Height);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const std::int64_t dy = 2 * (y - top) + 1 - w;
        const std::int64_t room = w * w - 2 - dy * dy;
        if (room < 0)
            continue;
        auto reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)));
        while (reach * reach > room)
            --reach;
        while ((reach + 1) * (reach + 1) <= room)
            ++reach;
        // Columns k of the box with |2k + 1 - w| <= reach.
        const std::int64_t from = std::max<std::int64_t>(left + CeilDiv(w - 1 - reach, 2), 0);
        const std::int64_t to = std::min<std::int64_t>(left + FloorDiv(w - 1 + reach, 2) + 1, raster.Width);
        if (from < to)
            FillSpan(raster, y, from, to, pixel);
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
        const TInt128 lengthSquared = TInt128{dx} * dx + TInt128{dy} * dy;
        const TPoint64 u{RoundHalfUp(-dy, w, lengthSquared), RoundHalfUp(dx, w, lengthSquared)};
        const TPoint64 v{u.X - RoundAway(-dy, w, lengthSquared), u.Y - RoundAway(dx, w, lengthSquared)};
        FillBody(raster, {TPoint64{p.X + u.X, p.Y + u.Y}, TPoint64{q.X + u.X, q.Y + u.Y}, TPoint64{q.X + v.X, q.Y + v.Y}, TPoint64{p.X + v.X, p.Y + v.Y}}, pixel);
    }
    FillDisk(raster, p, w, pixel);
    FillDisk(raster, q, w, pixel);
}
