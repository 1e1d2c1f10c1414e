#pragma once
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

// The x87's extended format at 64-bit precision, in software, bit for bit:
// a sign, a 15-bit exponent biased by 16383 and a 64-bit significand whose
// top bit is the integer bit, laid out as the x87 lays them out. Each
// operation rounds once, to nearest with ties to even, as the x87 does with
// its exceptions masked: an overflow gives an infinity, an underflow a
// denormal, an operation without a result the x87's default NaN, and a NaN
// operand passes on. The x87's own misfits (unnormals, pseudo-NaNs) are
// never formed; signalling NaNs neither, since the conversion from double
// quiets them.
class TSoftExtended {
public:
    constexpr TSoftExtended() = default;

    // Exact, as every double and every integer of up to 64 bits is.
    constexpr TSoftExtended(double value);
    template <std::integral I>
    constexpr TSoftExtended(I value);
    // A long double would pass through double and lose its last bits.
    TSoftExtended(long double) = delete;

    static constexpr TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        TSoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // One rounding to nearest with ties to even, to a denormal where the
    // value lies below double's normal range, to an infinity beyond it.
    explicit constexpr operator double() const;

    friend constexpr TSoftExtended operator-(TSoftExtended x)
    {
        x.signExponent_ ^= signBit;
        return x;
    }

    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return SumOfSpecial(a, b);
        return SumOf(a.Unpacked(), b.Unpacked());
    }

    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b)
    {
        // A NaN passes on with its own sign.
        if (a.IsNaN() || b.IsNaN())
            return PassedNaN(a, b);
        return a + -b;
    }

    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return ProductOfSpecial(a, b);
        return ProductOf(a.Unpacked(), b.Unpacked());
    }

    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return QuotientOfSpecial(a, b);
        return QuotientOf(a.Unpacked(), b.Unpacked());
    }

    constexpr TSoftExtended& operator+=(TSoftExtended b) { return *this = *this + b; }

    // NaNs are unordered and unequal to everything; -0 equals +0.
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b)
    {
        return !a.IsNaN() && !b.IsNaN() && a.OrderKey() == b.OrderKey();
    }
    friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return std::partial_ordering::unordered;
        return a.OrderKey() <=> b.OrderKey();
    }

    friend constexpr bool IsNan(TSoftExtended x) { return x.IsNaN(); }
    friend constexpr bool IsInfinite(TSoftExtended x) { return x.Exponent() == maxExponent && !x.IsNaN(); }
    friend constexpr bool IsFinite(TSoftExtended x) { return x.Exponent() != maxExponent; }

    // The integer part, truncated toward zero, keeping the sign of a zero.
    friend constexpr TSoftExtended Int(TSoftExtended x);

    // The nearest integer, ties to even, of a value in [-2^63, 2^63 - 1].
    friend constexpr std::int64_t RoundToInt64(TSoftExtended x);

    friend TSoftExtended Sqrt(TSoftExtended x);

private:
    // Products and aligned sums need 128 bits, which GCC and Clang offer
    // on every target of the system, WebAssembly included.
    __extension__ typedef unsigned __int128 Wide;
    __extension__ typedef __int128 SignedWide;

    static constexpr std::uint16_t signBit = 0x8000;
    static constexpr std::int32_t maxExponent = 0x7FFF;
    static constexpr std::int32_t bias = 16383;
    static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;
    static constexpr std::uint64_t half = integerBit;

    // A finite non-zero value as significand * 2^(exponent - bias - 63),
    // its significand normalised; a denormal's exponent drops below 1.
    struct TParts {
        bool negative;
        std::int32_t exponent;
        std::uint64_t significand;
    };

    constexpr bool Negative() const { return (signExponent_ & signBit) != 0; }
    constexpr std::int32_t Exponent() const { return signExponent_ & maxExponent; }
    constexpr bool IsNaN() const { return Exponent() == maxExponent && (significand_ << 1) != 0; }
    constexpr bool IsZero() const { return significand_ == 0; }
    constexpr bool IsZeroOrNotFinite() const { return significand_ == 0 || Exponent() == maxExponent; }

    constexpr TParts Unpacked() const
    {
        if (Exponent() != 0)
            return {Negative(), Exponent(), significand_};
        const std::int32_t shift = std::countl_zero(significand_);
        return {Negative(), 1 - shift, significand_ << shift};
    }

    // Magnitudes order as their exponent and significand read as one
    // number; both zeros have the key 0.
    constexpr SignedWide OrderKey() const
    {
        const auto magnitude = static_cast<SignedWide>((Wide{static_cast<std::uint16_t>(Exponent())} << 64) | significand_);
        return Negative() ? -magnitude : magnitude;
    }

    static constexpr TSoftExtended Zero(bool negative) { return FromBits(negative ? signBit : 0, 0); }
    static constexpr TSoftExtended Infinity(bool negative)
    {
        return FromBits(static_cast<std::uint16_t>((negative ? signBit : 0) | maxExponent), integerBit);
    }
    // The x87's "real indefinite", the result of an invalid operation.
    static constexpr TSoftExtended DefaultNaN() { return FromBits(signBit | maxExponent, integerBit | quietBit); }

    // Of two NaNs the x87 passes on the one with the larger significand,
    // the positive one where the significands are equal.
    static constexpr TSoftExtended PassedNaN(TSoftExtended a, TSoftExtended b)
    {
        if (!b.IsNaN())
            return a;
        if (!a.IsNaN() || b.significand_ > a.significand_)
            return b;
        if (a.significand_ > b.significand_ || !a.Negative())
            return a;
        return b;
    }

    static constexpr int LeadingZeros(Wide x)
    {
        const auto high = static_cast<std::uint64_t>(x >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
    }

    // x shifted right, the bits shifted out kept as one sticky bit.
    static constexpr Wide ShiftedRightSticky(Wide x, std::int32_t shift)
    {
        if (shift <= 0)
            return x;
        if (shift >= 128)
            return x != 0;
        return (x >> shift) | ((x << (128 - shift)) != 0);
    }

    // The value significand * 2^(exponent - bias - 127), the significand's
    // top bit set, rounded to nearest with ties to even at its 64th bit.
    static constexpr TSoftExtended Rounded(bool negative, std::int32_t exponent, Wide significand)
    {
        if (exponent < 1) {
            significand = ShiftedRightSticky(significand, 1 - exponent);
            exponent = 0;
        }
        auto kept = static_cast<std::uint64_t>(significand >> 64);
        const auto rest = static_cast<std::uint64_t>(significand);
        if (rest > half || (rest == half && (kept & 1) != 0)) {
            ++kept;
            if (kept == 0) {
                kept = integerBit;
                ++exponent;
            }
        }
        // A denormal that rounds up to the integer bit is the least normal.
        if (exponent == 0 && (kept & integerBit) != 0)
            exponent = 1;
        if (exponent >= maxExponent)
            return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>((negative ? signBit : 0) | exponent), kept);
    }

    static constexpr TSoftExtended SumOf(TParts a, TParts b)
    {
        if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
            const TParts larger = b;
            b = a;
            a = larger;
        }
        // A bit to spare above for a carry, 63 below for the rounding; only
        // an operand shifted by two places or more can lose bits, and its
        // sum with the other cannot cancel by more than two.
        const Wide larger = Wide{a.significand} << 63;
        const Wide smaller = ShiftedRightSticky(Wide{b.significand} << 63, a.exponent - b.exponent);
        const Wide sum = a.negative == b.negative ? larger + smaller : larger - smaller;
        if (sum == 0)
            return Zero(false);
        const int shift = LeadingZeros(sum);
        return Rounded(a.negative, a.exponent + 1 - shift, sum << shift);
    }

    static constexpr TSoftExtended ProductOf(TParts a, TParts b)
    {
        Wide product = Wide{a.significand} * b.significand;
        std::int32_t exponent = a.exponent + b.exponent - bias + 1;
        if ((product >> 127) == 0) {
            product <<= 1;
            --exponent;
        }
        return Rounded(a.negative != b.negative, exponent, product);
    }

    static constexpr TSoftExtended QuotientOf(TParts a, TParts b)
    {
        // 127 bits of the quotient in two steps of 64, and a sticky bit for
        // the remainder.
        const Wide dividend = Wide{a.significand} << 63;
        const Wide high = dividend / b.significand;
        const Wide rest = (dividend % b.significand) << 64;
        const Wide low = rest / b.significand;
        Wide quotient = (high << 64) | low | (rest % b.significand != 0);
        std::int32_t exponent = a.exponent - b.exponent + bias;
        if ((quotient >> 127) == 0) {
            quotient <<= 1;
            --exponent;
        }
        return Rounded(a.negative != b.negative, exponent, quotient);
    }

    static constexpr TSoftExtended SumOfSpecial(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return PassedNaN(a, b);
        if (IsInfinite(a))
            return IsInfinite(b) && a.Negative() != b.Negative() ? DefaultNaN() : a;
        if (IsInfinite(b))
            return b;
        if (a.IsZero())
            return b.IsZero() ? Zero(a.Negative() && b.Negative()) : b;
        return a;
    }

    static constexpr TSoftExtended ProductOfSpecial(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return PassedNaN(a, b);
        const bool negative = a.Negative() != b.Negative();
        if (IsInfinite(a) || IsInfinite(b))
            return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
        return Zero(negative);
    }

    static constexpr TSoftExtended QuotientOfSpecial(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return PassedNaN(a, b);
        const bool negative = a.Negative() != b.Negative();
        if (IsInfinite(a))
            return IsInfinite(b) ? DefaultNaN() : Infinity(negative);
        if (IsInfinite(b))
            return Zero(negative);
        if (b.IsZero())
            return a.IsZero() ? DefaultNaN() : Infinity(negative);
        return Zero(negative);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

constexpr TSoftExtended::TSoftExtended(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & signBit);
    const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        signExponent_ = static_cast<std::uint16_t>(sign | maxExponent);
        significand_ = integerBit | (fraction << 11) | (fraction != 0 ? quietBit : 0);
    } else if (exponent != 0) {
        signExponent_ = static_cast<std::uint16_t>(sign | (exponent - 1023 + bias));
        significand_ = integerBit | (fraction << 11);
    } else if (fraction != 0) {
        const int shift = std::countl_zero(fraction);
        signExponent_ = static_cast<std::uint16_t>(sign | (bias - 1011 - shift));
        significand_ = fraction << shift;
    } else {
        signExponent_ = sign;
    }
}

template <std::integral I>
constexpr TSoftExtended::TSoftExtended(I value)
{
    if (value == 0)
        return;
    bool negative = false;
    auto magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<I>) {
        negative = value < 0;
        if (negative)
            magnitude = 0 - magnitude;
    }
    const int shift = std::countl_zero(magnitude);
    signExponent_ = static_cast<std::uint16_t>((negative ? signBit : 0) | (bias + 63 - shift));
    significand_ = magnitude << shift;
}

constexpr TSoftExtended::operator double() const
{
    const std::uint64_t sign = static_cast<std::uint64_t>(signExponent_ & signBit) << 48;
    if (Exponent() == maxExponent) // an infinity, or a NaN keeping its top 52 fraction bits
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | ((significand_ << 1) >> 12));
    if (IsZero())
        return std::bit_cast<double>(sign);
    const TParts x = Unpacked();
    const std::int32_t exponent = x.exponent - bias + 1023;
    if (exponent >= 0x7FF)
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    std::uint64_t bits;
    std::uint64_t rest;
    if (exponent >= 1) {
        // The integer bit adds one to the exponent field.
        bits = (static_cast<std::uint64_t>(exponent - 1) << 52) + (x.significand >> 11);
        rest = x.significand << 53;
    } else {
        // A multiple of double's least denormal, 2^-1074.
        const std::int32_t shift = 12 - exponent;
        if (shift > 64)
            return std::bit_cast<double>(sign);
        bits = shift == 64 ? 0 : x.significand >> shift;
        rest = x.significand << (64 - shift);
    }
    // A carry runs on into the exponent field, up to the infinity.
    if (rest > half || (rest == half && (bits & 1) != 0))
        ++bits;
    return std::bit_cast<double>(sign | bits);
}

constexpr TSoftExtended Int(TSoftExtended x)
{
    const std::int32_t exponent = x.Exponent();
    if (exponent >= TSoftExtended::bias + 63)
        return x;
    if (exponent < TSoftExtended::bias)
        return TSoftExtended::Zero(x.Negative());
    x.significand_ &= ~std::uint64_t{0} << (TSoftExtended::bias + 63 - exponent);
    return x;
}

constexpr std::int64_t RoundToInt64(TSoftExtended x)
{
    if (x.IsZero())
        return 0;
    const TSoftExtended::TParts parts = x.Unpacked();
    const std::int32_t fractionBits = TSoftExtended::bias + 63 - parts.exponent;
    std::uint64_t magnitude = 0;
    if (fractionBits == 0) {
        magnitude = parts.significand;
    } else if (fractionBits <= 64) {
        magnitude = fractionBits == 64 ? 0 : parts.significand >> fractionBits;
        const std::uint64_t fraction = parts.significand << (64 - fractionBits);
        if (fraction > TSoftExtended::half || (fraction == TSoftExtended::half && (magnitude & 1) != 0))
            ++magnitude;
    }
    return static_cast<std::int64_t>(parts.negative ? 0 - magnitude : magnitude);
}
