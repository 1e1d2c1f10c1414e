#pragma once
#include "vcl/core/Fraction.h"

#include <cstdint>
#include <vector>

// The worksheet's numbers for 1 and 7 strips, worked by hand from the
// formulas: f(x) = -(1/24)x² + (1/2)x and F(x) = -(1/72)x³ + (1/4)x² - 7 at
// x_k = 1 + kΔx, Δx = (7/2)/n. For Δx = 1/2 the increase of F over a strip
// is (-12x² + 138x + 35)/576.
struct THandStrip {
    TFraction Left;
    TFraction Height;
    TFraction Area;
    TFraction Increase;
    TFraction Gap;
};

struct THandWorked {
    std::int32_t Count;
    TFraction Width;
    std::vector<THandStrip> Strips;
    TFraction LeftSum;
    TFraction Difference;
};

// F(1), F(4.5) and F(4.5) - F(1).
inline const TFraction handStartValue(-487, 72);
inline const TFraction handEndValue(-205, 64);
inline const TFraction handExact(2051, 576);

inline const THandWorked handWorked[] = {
    {1, {7, 2}, {{1, {11, 24}, {77, 48}, {2051, 576}, {1127, 576}}}, {77, 48}, {1127, 576}},
    {7, {1, 2},
        {
            {1, {11, 24}, {11, 48}, {161, 576}, {29, 576}},
            {{3, 2}, {21, 32}, {21, 64}, {215, 576}, {13, 288}},
            {2, {5, 6}, {5, 12}, {263, 576}, {23, 576}},
            {{5, 2}, {95, 96}, {95, 192}, {305, 576}, {5, 144}},
            {3, {9, 8}, {9, 16}, {341, 576}, {17, 576}},
            {{7, 2}, {119, 96}, {119, 192}, {371, 576}, {7, 288}},
            {4, {4, 3}, {2, 3}, {395, 576}, {11, 576}},
        },
        {637, 192}, {35, 144}},
};
