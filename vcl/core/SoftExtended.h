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

    // Normal operands, the usual case, take a short path inline, and so do
    // a zero with a normal operand, which the mapping meets in every point;
    // the other zeros, infinities, NaNs, denormals and results beyond the
    // normal range take a longer one out of line.
    [[gnu::always_inline]] friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNormal() && b.IsNormal())
            return SumOfNormals(a, b);
        if (b.IsZero() && a.IsNormal())
            return a;
        if (a.IsZero() && b.IsNormal())
            return b;
        return SumOfOthers(a, b);
    }

    [[gnu::always_inline]] friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b)
    {
        // A NaN passes on with its own sign.
        if (a.IsNaN() || b.IsNaN())
            return PassedNaN(a, b);
        return a + -b;
    }

    [[gnu::always_inline]] friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNormal() && b.IsNormal())
            return ProductOf(a.NormalParts(), b.NormalParts());
        if ((a.IsZero() && b.IsNormal()) || (b.IsZero() && a.IsNormal()))
            return Zero(a.Negative() != b.Negative());
        return ProductOfOthers(a, b);
    }

    [[gnu::always_inline]] friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsNormal() && b.IsNormal())
            return QuotientOf(a.NormalParts(), b.NormalParts());
        return QuotientOfOthers(a, b);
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
    constexpr bool IsNormal() const { return static_cast<std::uint32_t>(Exponent() - 1) < maxExponent - 1; }

    constexpr TParts NormalParts() const { return {Negative(), Exponent(), significand_}; }

    constexpr TParts Unpacked() const
    {
        if (Exponent() != 0)
            return {Negative(), Exponent(), significand_};
        const std::int32_t shift = std::countl_zero(significand_);
        return {Negative(), 1 - shift, significand_ << shift};
    }

    // Magnitudes order as their exponent and significand read as one
    // number; both zeros have the key 0.
    constexpr Wide MagnitudeKey() const { return (Wide{static_cast<std::uint16_t>(Exponent())} << 64) | significand_; }
    constexpr SignedWide OrderKey() const
    {
        const auto magnitude = static_cast<SignedWide>(MagnitudeKey());
        return Negative() ? -magnitude : magnitude;
    }

    // std::bit_cast is missing from the C++ library of Debian's emscripten;
    // the compilers' builtin behind it is in both GCC and Clang.
    static constexpr std::uint64_t BitsOfDouble(double d) { return __builtin_bit_cast(std::uint64_t, d); }
    static constexpr double DoubleOfBits(std::uint64_t bits) { return __builtin_bit_cast(double, bits); }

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

    // Whether kept, with the bits below it read as a fraction of its last
    // place, rounds up: past half way, or half way to an even kept. Exactly
    // then rest plus just under a half, plus kept's last bit, carries out of
    // 64 bits; as a carry it costs no branch, which the data would decide.
    static constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest)
    {
        const std::uint64_t addend = (half - 1) + (kept & 1);
        return rest + addend < rest;
    }

    // A normal significand with the 64 bits below it, rounded; the
    // exponent at least 1.
    static constexpr TSoftExtended RoundedNormal(bool negative, std::int32_t exponent, std::uint64_t kept, std::uint64_t rest)
    {
        kept += RoundsUp(kept, rest) ? 1 : 0;
        if (kept == 0) {
            kept = integerBit;
            ++exponent;
        }
        if (exponent >= maxExponent)
            return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>((negative ? signBit : 0) | exponent), kept);
    }

    // The value significand * 2^(exponent - bias - 127), the significand's
    // top bit set, rounded to nearest with ties to even at its 64th bit,
    // and to a denormal below the normal range.
    static constexpr TSoftExtended Rounded(bool negative, std::int32_t exponent, Wide significand)
    {
        if (exponent >= 1)
            return RoundedNormal(negative, exponent, static_cast<std::uint64_t>(significand >> 64), static_cast<std::uint64_t>(significand));
        return RoundedDenormal(negative, exponent, significand);
    }

    [[gnu::noinline]] static constexpr TSoftExtended RoundedDenormal(bool negative, std::int32_t exponent, Wide significand)
    {
        significand = ShiftedRightSticky(significand, 1 - exponent);
        auto kept = static_cast<std::uint64_t>(significand >> 64);
        if (RoundsUp(kept, static_cast<std::uint64_t>(significand)))
            ++kept;
        // A denormal that rounds up to the integer bit is the least normal.
        const std::uint16_t sign = negative ? signBit : 0;
        return FromBits(static_cast<std::uint16_t>(sign | (kept >> 63)), kept);
    }

    // Operands up to 63 places apart align in 64 bits, the bits shifted
    // out kept below, where a sum carries one place up and a difference of
    // operands two places apart or more borrows one place down, each a shift
    // by 0 or 1 rather than a branch. Closer differences, which may cancel
    // any number of places, operands farther apart and differences below
    // the normal range take the general path.
    [[gnu::always_inline]] static constexpr TSoftExtended SumOfNormals(TSoftExtended a, TSoftExtended b)
    {
        // Of equal exponents either comes first: their sum is the same, their
        // difference takes the general path.
        const bool swap = a.Exponent() < b.Exponent();
        const std::uint64_t larger = swap ? b.significand_ : a.significand_;
        const std::uint64_t smaller = swap ? a.significand_ : b.significand_;
        const std::uint16_t largerSignExponent = swap ? b.signExponent_ : a.signExponent_;
        std::int32_t exponent = largerSignExponent & maxExponent;
        const std::int32_t distance = exponent - ((swap ? a.signExponent_ : b.signExponent_) & maxExponent);
        const bool subtract = ((a.signExponent_ ^ b.signExponent_) & signBit) != 0;
        if (distance > 63 || (subtract && distance < 2))
            return SumOf(a.NormalParts(), b.NormalParts());
        const std::uint64_t aligned = smaller >> distance;
        const std::uint64_t lost = (smaller << (63 - distance)) << 1;
        std::uint64_t kept;
        std::uint64_t rest;
        if (subtract) {
            const std::uint64_t difference = larger - aligned - (lost != 0 ? 1 : 0);
            const std::uint64_t borrowed = 0 - lost;
            const std::uint64_t borrow = 1 - (difference >> 63);
            kept = (difference << borrow) | ((borrowed >> 63) & borrow);
            rest = borrowed << borrow;
            exponent -= static_cast<std::int32_t>(borrow);
            if (exponent < 1)
                return SumOf(a.NormalParts(), b.NormalParts());
        } else {
            const std::uint64_t sum = larger + aligned;
            const std::uint64_t carry = sum < larger ? 1 : 0;
            kept = (sum >> carry) | (carry << 63);
            rest = (lost >> carry) | ((sum << 63) & (0 - carry));
            exponent += static_cast<std::int32_t>(carry);
        }
        return RoundedNormal((largerSignExponent & signBit) != 0, exponent, kept, rest);
    }

    [[gnu::noinline]] static constexpr TSoftExtended SumOfOthers(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return SumOfSpecial(a, b);
        return SumOf(a.Unpacked(), b.Unpacked());
    }

    [[gnu::noinline]] static constexpr TSoftExtended ProductOfOthers(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return ProductOfSpecial(a, b);
        return ProductOf(a.Unpacked(), b.Unpacked());
    }

    [[gnu::noinline]] static constexpr TSoftExtended QuotientOfOthers(TSoftExtended a, TSoftExtended b)
    {
        if (a.IsZeroOrNotFinite() || b.IsZeroOrNotFinite())
            return QuotientOfSpecial(a, b);
        return QuotientOf(a.Unpacked(), b.Unpacked());
    }

    [[gnu::noinline]] static constexpr TSoftExtended SumOf(TParts a, TParts b)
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
        // The product of two normalised significands needs one place of
        // normalising or none: a shift by 0 or 1, not a branch.
        const Wide product = Wide{a.significand} * b.significand;
        const auto high = static_cast<std::uint64_t>(product >> 64);
        const auto low = static_cast<std::uint64_t>(product);
        const std::uint64_t shift = 1 - (high >> 63);
        const std::uint64_t kept = (high << shift) | ((low >> 63) & shift);
        const std::uint64_t rest = low << shift;
        const std::int32_t exponent = a.exponent + b.exponent - bias + 1 - static_cast<std::int32_t>(shift);
        const bool negative = a.negative != b.negative;
        if (exponent < 1)
            return RoundedDenormal(negative, exponent, (Wide{kept} << 64) | rest);
        return RoundedNormal(negative, exponent, kept, rest);
    }

    struct TQuotient {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };

    // dividend * 2^64 / divisor, the dividend below the divisor. A divisor
    // of 32 significant bits, as every small integer is, divides in two
    // steps of 64 bits by 32, which a compiler turns into multiplications
    // where the divisor is a constant; any other takes 128 bits by 64.
    [[gnu::always_inline]] static constexpr TQuotient DividedBySignificand(std::uint64_t dividend, std::uint64_t divisor)
    {
        if ((divisor & 0xFFFFFFFF) == 0) {
            const std::uint64_t shortDivisor = divisor >> 32;
            const std::uint64_t high = dividend / shortDivisor;
            const std::uint64_t partial = (dividend % shortDivisor) << 32;
            return {(high << 32) | (partial / shortDivisor), (partial % shortDivisor) << 32};
        }
        const Wide shifted = Wide{dividend} << 64;
        return {static_cast<std::uint64_t>(shifted / divisor), static_cast<std::uint64_t>(shifted % divisor)};
    }

    [[gnu::always_inline]] static constexpr TSoftExtended QuotientOf(TParts a, TParts b)
    {
        const bool negative = a.negative != b.negative;
        std::int32_t exponent = a.exponent - b.exponent + bias;
        // A power of two divides exactly.
        if (b.significand == integerBit)
            return Rounded(negative, exponent, Wide{a.significand} << 64);
        // The quotient of 64 bits, and its remainder, of a dividend below
        // the divisor: the quotient's leading 1 comes off first where a's
        // significand is the larger, else the quotient gains one place.
        const bool leadingOne = a.significand >= b.significand;
        const std::uint64_t dividend = leadingOne ? a.significand - b.significand : a.significand;
        if (!leadingOne)
            --exponent;
        const auto [quotient, remainder] = DividedBySignificand(dividend, b.significand);
        // The remainder's share of the last place, as far as rounding asks.
        std::uint64_t rest = remainder == 0 ? 0
            : remainder < b.significand - remainder ? 1
            : remainder == b.significand - remainder ? half
                                                     : half + 1;
        std::uint64_t kept = quotient;
        if (leadingOne) {
            kept = integerBit | (quotient >> 1);
            rest = (quotient << 63) | (remainder != 0 ? 1 : 0);
        }
        return Rounded(negative, exponent, (Wide{kept} << 64) | rest);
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
    const auto bits = BitsOfDouble(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & signBit);
    const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (static_cast<std::uint32_t>(exponent - 1) < 0x7FE) {
        signExponent_ = static_cast<std::uint16_t>(sign | (exponent - 1023 + bias));
        significand_ = integerBit | (fraction << 11);
    } else if (exponent == 0x7FF) {
        signExponent_ = static_cast<std::uint16_t>(sign | maxExponent);
        significand_ = integerBit | (fraction << 11) | (fraction != 0 ? quietBit : 0);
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
    std::int32_t exponent = Exponent() - bias + 1023;
    std::uint64_t significand = significand_;
    // Within double's normal range the integer bit adds one to the exponent
    // field, and a carry of the rounding runs on into it, up to infinity.
    if (static_cast<std::uint32_t>(exponent - 1) < 0x7FE) {
        const std::uint64_t bits = (static_cast<std::uint64_t>(exponent - 1) << 52) + (significand >> 11);
        return DoubleOfBits(sign | (bits + (RoundsUp(bits, significand << 53) ? 1 : 0)));
    }
    // An infinity, or a NaN keeping the top 52 bits of its fraction.
    if (Exponent() == maxExponent)
        return DoubleOfBits(sign | (std::uint64_t{0x7FF} << 52) | ((significand << 1) >> 12));
    if (exponent >= 0x7FF)
        return DoubleOfBits(sign | (std::uint64_t{0x7FF} << 52));
    if (IsZero())
        return DoubleOfBits(sign);
    const TParts x = Unpacked();
    exponent = x.exponent - bias + 1023;
    significand = x.significand;
    // A multiple of double's least denormal, 2^-1074; a carry into the
    // exponent field makes the least normal.
    const std::int32_t shift = 12 - exponent;
    if (shift > 64)
        return DoubleOfBits(sign);
    const std::uint64_t bits = shift == 64 ? 0 : significand >> shift;
    return DoubleOfBits(sign | (bits + (RoundsUp(bits, significand << (64 - shift)) ? 1 : 0)));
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
        if (TSoftExtended::RoundsUp(magnitude, parts.significand << (64 - fractionBits)))
            ++magnitude;
    }
    return static_cast<std::int64_t>(parts.negative ? 0 - magnitude : magnitude);
}
