#pragma once
#include <cstdint>
#include <vector>

// The interval [a, b] of the figure cut into n equal strips, and the
// window's cycle of strip counts. The figure and the numbers printed beside
// it take both from here, so that they agree to the last bit.

constexpr double IntervalStart = 1.0;
constexpr double IntervalEnd = 4.5;

// 3.5 / n, from a constant of its own rather than from b - a; n >= 1.
double StripWidth(std::int32_t n);

// The right edge x + w of the strip whose left edge is x, held as a double:
// it is the next strip's left edge, so the edges go by repeated addition
// and the last one may miss b in the last bits.
double StripRightEdge(double x, double w);

// The strip count that follows n in the cycle 0, 1, 3, 7, ..., 255, 1.
std::int32_t NextStripCount(std::int32_t n);

// The window's cycle of strip counts from the start: 0, 1, 3, ..., 255.
std::vector<std::int32_t> StripCycle();

// The most strips a figure or a table is made for.
constexpr std::int32_t MostStrips = 65535;
