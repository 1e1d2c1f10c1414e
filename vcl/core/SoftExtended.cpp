#include "vcl/core/SoftExtended.h"

namespace {

__extension__ typedef unsigned __int128 TWide;

struct TIntegerRoot {
    std::uint64_t root;
    TWide remainder;
};

// The integer square root of x, in [2^126, 2^128), digit by digit, with
// x less the root's square.
TIntegerRoot IntegerRoot(TWide x)
{
    TWide root = 0;
    for (TWide bit = TWide{1} << 126; bit != 0; bit >>= 2) {
        if (x >= root + bit) {
            x -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return {static_cast<std::uint64_t>(root), x};
}

} // namespace

// Correctly rounded, as the x87's fsqrt: no root lies exactly half way
// between two values of 64 bits, so the remainder tells which one is nearer.
TSoftExtended Sqrt(TSoftExtended x)
{
    if (x.IsNaN() || x.IsZero())
        return x;
    if (x.Negative())
        return TSoftExtended::DefaultNaN();
    if (IsInfinite(x))
        return x;
    const TSoftExtended::TParts parts = x.Unpacked();
    // The value as radicand * 2^scale with an even scale.
    const std::int32_t power = parts.exponent - TSoftExtended::bias;
    const bool odd = (power & 1) != 0;
    const TWide radicand = TWide{parts.significand} << (odd ? 64 : 63);
    const std::int32_t scale = odd ? power - 127 : power - 126;
    const TIntegerRoot r = IntegerRoot(radicand);
    // The bits below the root, as Rounded reads them: past half way or short of it.
    const std::uint64_t below = r.remainder > r.root ? TSoftExtended::half + 1 : 0;
    const TWide significand = (TWide{r.root} << 64) | below;
    return TSoftExtended::Rounded(false, scale / 2 + 63 + TSoftExtended::bias, significand);
}
