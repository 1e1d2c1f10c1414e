#pragma once
#include "output/NumberTable.h"

#include <cstdint>
#include <vector>

// One row for each strip count: n, the strip width, the left sum, F(b) -
// F(a), their difference and the difference as a share of F(b) - F(a).
TNumberTable LeftSumTable(const std::vector<std::int32_t>& counts);

// One row for each of the n strips: k, its left end, f there, the area,
// the true increase of F and the gap between them; then a row of totals.
TNumberTable StripTable(std::int32_t n);
