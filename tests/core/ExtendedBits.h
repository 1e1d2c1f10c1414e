#pragma once
#include "vcl/core/SoftExtended.h"

#include <cstdint>
#include <cstring>

// An extended value as its two fields, the sign and exponent and the
// significand, as the table of the x87's results writes them.
struct TExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const TExtendedBits&) const = default;
};

inline TExtendedBits BitsOf(TSoftExtended x)
{
    return {x.SignExponent(), x.Significand()};
}

// A long double in the x87's format keeps its significand in its first
// eight bytes and its sign and exponent in the two after them.
inline TExtendedBits BitsOf(long double x)
{
    TExtendedBits bits;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand, sizeof bits.signExponent);
    return bits;
}

template <typename E>
E ExtendedFromBits(TExtendedBits bits);

template <>
inline TSoftExtended ExtendedFromBits<TSoftExtended>(TExtendedBits bits)
{
    return TSoftExtended::FromBits(bits.signExponent, bits.significand);
}

template <>
inline long double ExtendedFromBits<long double>(TExtendedBits bits)
{
    long double x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof bits.significand, &bits.signExponent, sizeof bits.signExponent);
    return x;
}
