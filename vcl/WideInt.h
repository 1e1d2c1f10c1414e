#pragma once
#include <cstdint>

// Products of two pixel coordinates need up to 66 bits; the rasterisers
// work them out exactly in 128 bits, once per line.
__extension__ typedef __int128 TInt128;

// Quotients rounded toward minus and plus infinity; d > 0.
constexpr TInt128 FloorDiv(TInt128 n, TInt128 d)
{
    const TInt128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

constexpr TInt128 CeilDiv(TInt128 n, TInt128 d)
{
    const TInt128 q = n / d;
    return (n % d != 0 && n > 0) ? q + 1 : q;
}
