#pragma once
#include <cstdint>
#include <string>

// The figure with n strips in words, for screen readers: the count and
// the width Δx, the sum of the areas, F(b) - F(a) and their difference,
// read as the reading table gives them without trailing zeros.
std::string FigureDescription(std::int32_t n);
