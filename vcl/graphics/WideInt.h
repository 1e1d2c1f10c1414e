#pragma once
#include <cstdint>

// Products of two pixel coordinates need up to 66 bits; the rasterisers
// work them out exactly in 128 bits when they must, and in 64 bits when the
// operands are small enough, as they are for any line on screen.
__extension__ typedef __int128 TInt128;

// Operands below this bound multiply, doubled, within 64 bits.
constexpr std::int64_t kNarrowBound = std::int64_t{1} << 30;

constexpr bool IsNarrow(std::int64_t v)
{
    return v > -kNarrowBound && v < kNarrowBound;
}

// Quotients rounded toward minus and plus infinity; d > 0.
template <typename TInt>
constexpr TInt FloorDiv(TInt n, TInt d)
{
    const TInt q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

template <typename TInt>
constexpr TInt CeilDiv(TInt n, TInt d)
{
    const TInt q = n / d;
    return (n % d != 0 && n > 0) ? q + 1 : q;
}
