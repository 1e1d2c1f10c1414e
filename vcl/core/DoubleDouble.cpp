#include "vcl/core/DoubleDouble.h"

#include <cmath>
#include <cstdint>

bool CertainlyNearest(TDoubleDouble value, double error, double& held)
{
    const double magnitude = std::abs(value.Hi);
    if (!(magnitude >= 0x1p-900 && magnitude < 0x1p900))
        return false;
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, magnitude);
    // A power of two has a finer spacing below it; those few go the long way.
    if ((bits & ((std::uint64_t{1} << 52) - 1)) == 0)
        return false;
    // Half the spacing of doubles about Hi, a power of two; a margin covers
    // the rounding of the comparison.
    const double halfSpacing = __builtin_bit_cast(double, bits & (std::uint64_t{0x7FF} << 52)) * 0x1p-53;
    if (!(std::abs(value.Lo) + error < halfSpacing * (1 - 0x1p-20)))
        return false;
    held = value.Hi;
    return true;
}
