#pragma once
#include "vcl/core/SoftExtended.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <stdexcept>

// Extended precision, a 64-bit significand rounded to nearest with ties to
// even, in which the system evaluates its real expressions. Where the
// compiler's long double is the x87's format, TExtended is that type;
// elsewhere, and wherever TEISEKIBUN_SOFT_EXTENDED=1 forces it, it is the
// software model of that format, which gives the same bits.
#if LDBL_MANT_DIG == 64 && !TEISEKIBUN_SOFT_EXTENDED
using TExtended = long double;
#else
using TExtended = TSoftExtended;
#endif

// The software model's functions for long double where it is the x87's
// format. They take a long double alone: a double argument cannot choose
// them in place of the model's.
template <std::same_as<long double> T>
T Sqrt(T x)
{
    return std::sqrt(x);
}

template <std::same_as<long double> T>
bool IsNan(T x)
{
    return std::isnan(x);
}

template <std::same_as<long double> T>
bool IsInfinite(T x)
{
    return std::isinf(x);
}

template <std::same_as<long double> T>
bool IsFinite(T x)
{
    return std::isfinite(x);
}

template <std::same_as<long double> T>
T Int(T x)
{
    return std::trunc(x);
}

// llrint rounds in the current mode, which is to nearest with ties to even;
// unlike nearbyint it need not save the floating-point state, which made it
// the costliest step of mapping a point.
template <std::same_as<long double> T>
std::int64_t RoundToInt64(T x)
{
    return std::llrint(x);
}

// A decimal constant in extended precision, such as 0.3_ext: its digits and
// the power of ten below them are both exact, so that their quotient rounds
// once, to the value the compiler gives 0.3L.
template <typename E>
constexpr E ExtendedDecimal(const char* literal)
{
    std::uint64_t digits = 0;
    std::int32_t places = -1;
    for (const char* c = literal; *c != '\0'; ++c) {
        if (*c == '.' && places < 0) {
            places = 0;
            continue;
        }
        const auto digit = static_cast<std::uint64_t>(*c - '0');
        if (*c < '0' || *c > '9' || digits > (UINT64_MAX - digit) / 10)
            throw std::invalid_argument("not a decimal whose digits fit 64 bits");
        digits = digits * 10 + digit;
        if (places >= 0)
            ++places;
    }
    // Powers of ten are exact up to 10^27.
    if (places > 27)
        throw std::invalid_argument("more than 27 decimal places");
    E power = 1;
    for (std::int32_t i = 0; i < places; ++i)
        power = power * 10;
    return E(digits) / power;
}

consteval TExtended operator""_ext(const char* literal)
{
    return ExtendedDecimal<TExtended>(literal);
}
