// Writes the table of the x87's results that the software model of extended
// precision must reproduce: operands and results as bit patterns, computed
// here in long double, which on x86-64 is the x87's extended format at
// 64-bit precision. The operands come from a fixed seed, so that the same
// machine writes the same table; each draw is a statement of its own, since
// the order in which a compiler evaluates the operands of one expression is
// its own choice.
//
//   make_extended_table FILE
#include "tests/core/ErrorLetter.h"
#include "tests/core/ExtendedBits.h"
#include "vcl/core/CheckedMath.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the table is made on the x87's extended format");

namespace {

using TBits = TExtendedBits;
using Checked = TCheckedReal<long double>;

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint16_t signBit = 0x8000;
constexpr std::int32_t bias = 16383;
constexpr std::int32_t maxFinite = 0x7FFE;

std::mt19937_64 random(20260116);

std::uint64_t Below(std::uint64_t n)
{
    return random() % n;
}

bool Coin()
{
    return (random() & 1) != 0;
}

std::int32_t Between(std::int32_t lo, std::int32_t hi)
{
    return lo + static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(hi - lo + 1)));
}

// Significands with all their bits random, or with few bits set, whose
// results come out exact or close to a tie more often.
std::uint64_t RandomSignificand()
{
    switch (Below(4)) {
    case 0: return random() & random() & random();
    case 1: return random() | random() | random();
    default: return random();
    }
}

TBits Normal(bool negative, std::int32_t exponent, std::uint64_t significand)
{
    return {static_cast<std::uint16_t>((negative ? signBit : 0) | exponent), significand | integerBit};
}

// A normal value of either sign, the sign drawn after the arguments.
TBits SignedNormal(std::int32_t exponent, std::uint64_t significand)
{
    return Normal(Coin(), exponent, significand);
}

TBits RandomNormal(std::int32_t lo, std::int32_t hi)
{
    const std::int32_t exponent = Between(lo, hi);
    return SignedNormal(exponent, RandomSignificand());
}

// Over the whole range, with more weight at its ends and on denormals.
TBits RandomExtended()
{
    switch (Below(16)) {
    case 0: {
        const auto sign = static_cast<std::uint16_t>(Coin() ? signBit : 0);
        const std::uint64_t significand = RandomSignificand() & ~integerBit;
        return {sign, significand >> Below(64)};
    }
    case 1: return RandomNormal(maxFinite - 70, maxFinite);
    case 2: return RandomNormal(1, 70);
    default: return RandomNormal(1, maxFinite);
    }
}

double DoubleFromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

// A double as the program meets them: a few units up or down by a few
// powers of two, or any finite double at all.
double RandomDouble()
{
    const std::uint64_t sign = Coin() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t fraction = RandomSignificand() >> 12;
    const std::uint64_t exponent = Below(4) == 0 ? Below(0x7FF) : static_cast<std::uint64_t>(Between(1023 - 40, 1023 + 40));
    return DoubleFromBits(sign | (exponent << 52) | fraction);
}

TBits FromDouble(double d)
{
    return BitsOf(static_cast<long double>(d));
}

long double Value(TBits bits)
{
    return ExtendedFromBits<long double>(bits);
}

// The values at the edges of the format and of double's range, the
// infinities and the quiet NaNs, among them the x87's default NaN and two
// that differ in their sign alone.
std::vector<TBits> SpecialValues()
{
    std::vector<TBits> values = {
        {0x0000, 0}, {0x8000, 0},
        {0x7FFF, integerBit}, {0xFFFF, integerBit},
        {0xFFFF, 0xC000000000000000}, {0x7FFF, 0xC000000000000001}, {0x7FFF, 0xE123456789ABCDEF}, {0xFFFF, 0xE123456789ABCDEF},
        {0x0000, 1}, {0x8000, 1}, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x8000, 0x4000000000000000},
        {0x0001, integerBit}, {0x8001, 0xFFFFFFFFFFFFFFFF},
        {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, {0x7FFE, integerBit},
        {0x3FFF, integerBit}, {0xBFFF, integerBit}, {0x4000, integerBit}, {0x3FFE, integerBit}, {0x3FFF, 0xC000000000000000},
        {0x3FFF, integerBit | 1}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x401E, integerBit}, {0xC03E, integerBit}, {0x403D, 0xFFFFFFFFFFFFFFFF},
    };
    for (const double d : {DBL_MAX, -DBL_MIN, DBL_MIN / 4, 0.1, -1e300, 1e-300})
        values.push_back(FromDouble(d));
    return values;
}

std::string Hex(TBits bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X%016llX", bits.signExponent, static_cast<unsigned long long>(bits.significand));
    return text;
}

std::string Hex(double d)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
    return text;
}

// An integer result as eight hex digits, or the error's letter.
std::string IntegerOutcome(const std::function<std::int32_t()>& operation)
{
    std::int32_t result = 0;
    const char error = Raised([&] { result = operation(); });
    if (error != '-')
        return std::string(1, error);
    char text[12];
    std::snprintf(text, sizeof text, "%08X", static_cast<std::uint32_t>(result));
    return text;
}

char Relation(long double a, long double b)
{
    if (a < b)
        return '<';
    if (a == b)
        return '=';
    if (a > b)
        return '>';
    return 'u';
}

std::vector<std::string> rows;

void AddDouble(double d)
{
    rows.push_back("d " + Hex(d) + " " + Hex(FromDouble(d)));
}

void AddUnary(TBits bits)
{
    const long double x = Value(bits);
    rows.push_back("u " + Hex(bits) + " " + Hex(static_cast<double>(x)) + " " + Raised([&] { Checked::Held(x); }) +
        Raised([&] { Checked::Stored(x); }) + " " + IntegerOutcome([&] { return Checked::Round(x); }) + " " +
        IntegerOutcome([&] { return Checked::Trunc(x); }) + " " + Hex(BitsOf(Sqrt(x))));
}

void AddBinary(TBits aBits, TBits bBits)
{
    const long double a = Value(aBits);
    const long double b = Value(bBits);
    rows.push_back("b " + Hex(aBits) + " " + Hex(bBits) + " " + Hex(BitsOf(a + b)) + " " + Hex(BitsOf(a - b)) + " " +
        Hex(BitsOf(a * b)) + " " + Hex(BitsOf(a / b)) + " " + Relation(a, b) + Raised([&] { Checked::Sum(a, b); }) +
        Raised([&] { Checked::Difference(a, b); }) + Raised([&] { Checked::Product(a, b); }) +
        Raised([&] { Checked::Divide(a, b); }));
}

// The shape of the mapping, two products and two sums, rounded once.
void AddMapping(double a, double b, double c, double d, double e)
{
    const double result = static_cast<double>(static_cast<long double>(a) * b + static_cast<long double>(c) * d + e);
    rows.push_back("m " + Hex(a) + " " + Hex(b) + " " + Hex(c) + " " + Hex(d) + " " + Hex(e) + " " + Hex(result));
}

void AddConversions()
{
    for (const double d : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, DBL_MAX, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN})
        AddDouble(d);
    // Quiet and signalling NaNs; the x87 quiets the second kind as it loads them.
    for (const std::uint64_t nan : {0x7FF8000000000000u, 0xFFF8000000000001u, 0x7FF0000000000001u, 0xFFF4000000000000u, 0x7FFFFFFFFFFFFFFFu})
        AddDouble(DoubleFromBits(nan));
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t sign = Coin() ? std::uint64_t{1} << 63 : 0;
        const std::uint64_t fraction = RandomSignificand();
        AddDouble(DoubleFromBits(sign | (fraction >> (12 + Below(52)))));
    }
    for (int i = 0; i < 1200; ++i)
        AddDouble(RandomDouble());
}

// A value whose lowest `bits` bits, those a rounding drops, read 1000...0,
// exactly half way, or a little above or below it.
std::uint64_t TieSignificand(std::int32_t bits)
{
    const std::uint64_t kept = (random() | integerBit) & (~std::uint64_t{0} << bits);
    const std::uint64_t tie = kept | (std::uint64_t{1} << (bits - 1));
    switch (Below(4)) {
    case 0: return tie + 1;
    case 1: return tie - 1;
    default: return tie;
    }
}

void AddUnaryRows()
{
    for (const TBits& s : SpecialValues())
        AddUnary(s);
    for (int i = 0; i < 600; ++i)
        AddUnary(RandomExtended());
    for (int i = 0; i < 600; ++i)
        AddUnary(RandomNormal(bias - 70, bias + 70));
    // To double: ties at its 53rd bit, at the top of its range, where it
    // overflows, across its denormals and below its least denormal.
    for (int i = 0; i < 500; ++i) {
        const std::int32_t exponent = Between(bias - 1022, bias + 1023);
        AddUnary(SignedNormal(exponent, TieSignificand(11)));
    }
    for (int i = 0; i < 100; ++i) {
        const std::int32_t exponent = bias + 1023 + Between(0, 1);
        AddUnary(SignedNormal(exponent, TieSignificand(Between(10, 12))));
    }
    for (int i = 0; i < 500; ++i) {
        const std::int32_t exponent = Between(bias - 1022 - 54, bias - 1022);
        // The bits a double of this exponent drops, 11 for a normal one.
        const std::int32_t dropped = bias - 1011 - exponent;
        AddUnary(SignedNormal(exponent, dropped <= 63 ? TieSignificand(dropped) : RandomSignificand()));
    }
    // To integers: ties, the edges of the 32-bit range and of the 64-bit one.
    for (int i = 0; i < 500; ++i) {
        const std::int32_t exponent = Between(bias - 2, bias + 62);
        const std::int32_t fractionBits = bias + 63 - exponent;
        AddUnary(SignedNormal(exponent, fractionBits <= 63 ? TieSignificand(fractionBits) : RandomSignificand()));
    }
    for (const long double edge : {2147483647.5L, -2147483648.5L, 2147483648.0L, -2147483649.0L, 9223372036854775807.5L,
             9223372036854775808.0L, -9223372036854775808.0L, -9223372036854775809.0L, -9223372036854775807.5L}) {
        const TBits bits = BitsOf(edge);
        for (std::int64_t step = -3; step <= 3; ++step) {
            const std::uint64_t near = bits.significand + static_cast<std::uint64_t>(step);
            if ((near & integerBit) != 0)
                AddUnary({bits.signExponent, near});
        }
    }
    // Square roots: of squares, of their neighbours, of denormals.
    for (int i = 0; i < 300; ++i) {
        // A root of 32 bits squares exactly.
        const std::int32_t exponent = Between(bias - 8000, bias + 8000);
        const long double root = Value(Normal(false, exponent, random() & 0xFFFFFFFF00000000));
        const TBits square = BitsOf(root * root);
        const std::uint64_t near = square.significand + Below(3) - 1;
        AddUnary({square.signExponent, (near & integerBit) != 0 ? near : square.significand});
    }
    for (int i = 0; i < 300; ++i) {
        const TBits x = RandomExtended();
        AddUnary({static_cast<std::uint16_t>(x.signExponent & ~signBit), x.significand});
    }
    for (int i = 0; i < 300; ++i)
        AddUnary(FromDouble(RandomDouble()));
}

// Operands of a sum a tie or near it apart: b is a half of a's last place,
// times an odd number, or a little off that.
TBits HalfPlaceFrom(TBits a)
{
    const std::int32_t exponent = a.signExponent & 0x7FFF;
    const std::int32_t shift = Between(0, 10);
    const std::uint64_t odd = (std::uint64_t{1} << shift) | (random() & ((std::uint64_t{1} << shift) - 1)) | 1;
    std::uint64_t significand = odd << (63 - shift);
    if (Below(4) == 0)
        significand += Coin() ? 1 : -1;
    return SignedNormal(exponent - 64 + shift, significand);
}

// Odd factors whose exact product has 65 bits, a tie at the 64th, or 66.
std::pair<TBits, TBits> TieFactors()
{
    const std::int32_t aBits = Between(2, 63);
    const std::int32_t bBits = 65 - aBits + Between(0, 1);
    const auto factor = [](std::int32_t bits) {
        const std::uint64_t odd = ((random() | 1) & (~std::uint64_t{0} >> (64 - bits))) | (std::uint64_t{1} << (bits - 1));
        return odd << (64 - bits);
    };
    std::int32_t exponent = Between(bias - 400, bias + 400);
    std::int32_t other = Between(bias - 400, bias + 400);
    // A quarter of the products fall near or into the denormals.
    if (Below(4) == 0) {
        exponent = Between(1, bias - 80);
        other = bias + Between(-70, 10) - exponent;
    }
    const TBits a = SignedNormal(exponent, factor(aBits));
    const TBits b = SignedNormal(other, factor(bBits));
    return {a, b};
}

void AddBinaryRows()
{
    const std::vector<TBits> specials = SpecialValues();
    for (const TBits& a : specials)
        for (const TBits& b : specials)
            AddBinary(a, b);
    for (int i = 0; i < 1200; ++i) {
        const TBits a = RandomExtended();
        AddBinary(a, RandomExtended());
    }
    for (int i = 0; i < 800; ++i) {
        const TBits a = RandomNormal(bias - 40, bias + 40);
        AddBinary(a, RandomNormal(bias - 40, bias + 40));
    }
    for (int i = 0; i < 1200; ++i) {
        const double a = RandomDouble();
        AddBinary(FromDouble(a), FromDouble(RandomDouble()));
    }
    // Exponents close together, for sums that lose bits and cancel.
    for (int i = 0; i < 800; ++i) {
        const TBits a = RandomExtended();
        const std::int32_t exponent = std::max(0, std::min(maxFinite, (a.signExponent & 0x7FFF) + Between(-70, 70)));
        const TBits b = exponent == 0 ? TBits{0, random() >> 1} : SignedNormal(exponent, RandomSignificand());
        AddBinary(a, b);
    }
    for (int i = 0; i < 600; ++i) {
        const TBits a = RandomExtended();
        const std::uint64_t near = a.significand + Below(5) - 2;
        const std::uint64_t integer = (a.signExponent & 0x7FFF) != 0 ? integerBit : 0;
        const TBits b = {static_cast<std::uint16_t>(a.signExponent ^ (Coin() ? signBit : 0)), (near & ~integerBit) | integer};
        AddBinary(a, b);
    }
    for (int i = 0; i < 600; ++i) {
        const TBits a = RandomNormal(65, maxFinite);
        AddBinary(a, HalfPlaceFrom(a));
    }
    for (int i = 0; i < 800; ++i) {
        const auto [a, b] = TieFactors();
        AddBinary(a, b);
    }
    // Products and quotients into the denormals, by powers of two, with a
    // tie or near it where the denormal's last place falls.
    for (int i = 0; i < 400; ++i) {
        const std::int32_t shift = Between(1, 66);
        const std::int32_t exponent = Between(1, 40);
        const TBits a = SignedNormal(exponent, shift <= 63 ? TieSignificand(shift) : RandomSignificand());
        const std::int32_t down = exponent - 1 + shift;
        if (Coin())
            AddBinary(a, SignedNormal(bias - down, 0));
        else
            AddBinary(a, SignedNormal(bias + down, 0));
    }
    // Results at the ends of the range.
    for (int i = 0; i < 500; ++i) {
        const std::int32_t exponent = Between(1, maxFinite);
        const std::int32_t target = Coin() ? maxFinite + Between(-2, 2) : Between(-66, 2);
        const std::int32_t other = std::max(1, std::min(maxFinite, Coin() ? target + bias - exponent : exponent - target + bias));
        const TBits a = SignedNormal(exponent, RandomSignificand());
        AddBinary(a, SignedNormal(other, RandomSignificand()));
    }
}

void AddMappingRows()
{
    for (int i = 0; i < 1500; ++i) {
        double operands[5];
        for (double& operand : operands)
            operand = RandomDouble();
        AddMapping(operands[0], operands[1], operands[2], operands[3], operands[4]);
    }
}

bool Write(const std::string& path)
{
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file)
        return false;
    std::fputs("# The x87's results at 64-bit precision, written by tests/core/generator/MakeExtendedTable.cpp.\n"
               "# Extended values in hex: 4 digits of sign and exponent, 16 of significand; doubles: 16 digits.\n"
               "# Errors: I invalid operation, Z division by zero, O overflow, R range check; - none.\n"
               "# d double extended\n"
               "# u x double(x) Held,Stored Round Trunc Sqrt(x)\n"
               "# b a b a+b a-b a*b a/b relation,Sum,Difference,Product,Divide\n"
               "# m a b c d e double(a*b+c*d+e), all doubles\n",
        file);
    for (const std::string& row : rows)
        std::fprintf(file, "%s\n", row.c_str());
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_extended_table FILE\n");
        return 2;
    }
    AddConversions();
    AddUnaryRows();
    AddBinaryRows();
    AddMappingRows();
    if (!Write(argv[1])) {
        std::fprintf(stderr, "make_extended_table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
