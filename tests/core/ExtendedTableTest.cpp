#include "tests/core/ErrorLetter.h"
#include "tests/core/ExtendedBits.h"
#include "vcl/core/CheckedMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The software model of extended precision against the x87's own results,
// row by row of the table in core/data, bit for bit, errors included. The
// model runs here whether or not it is the build's TExtended.

namespace {

using E = TSoftExtended;
using Checked = TCheckedReal<E>;
using TRow = std::vector<std::string>;

// The table's rows by their kind, each split at its spaces, the kind dropped.
const std::map<char, std::vector<TRow>>& Table()
{
    static const std::map<char, std::vector<TRow>> table = [] {
        std::map<char, std::vector<TRow>> rows;
        std::ifstream file(EXTENDED_TABLE);
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            TRow row;
            for (std::string field; fields >> field;)
                row.push_back(field);
            rows[kind[0]].push_back(row);
        }
        return rows;
    }();
    return table;
}

std::uint64_t Hex(const std::string& text, std::size_t from, std::size_t digits)
{
    std::uint64_t value = 0;
    std::from_chars(text.data() + from, text.data() + from + digits, value, 16);
    return value;
}

E Extended(const std::string& text)
{
    return ExtendedFromBits<E>({static_cast<std::uint16_t>(Hex(text, 0, 4)), Hex(text, 4, 16)});
}

double Double(const std::string& text)
{
    return __builtin_bit_cast(double, Hex(text, 0, 16));
}

std::string Text(E x)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X%016llX", x.SignExponent(), static_cast<unsigned long long>(x.Significand()));
    return text;
}

std::string Text(double d)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(__builtin_bit_cast(std::uint64_t, d)));
    return text;
}

// An operation's result as text, or the letter of the error it raises.
std::string Outcome(const std::function<std::string()>& operation)
{
    std::string result;
    const char error = Raised([&] { result = operation(); });
    return error == '-' ? result : std::string(1, error);
}

// The table writes an integer as eight hex digits.
std::string Text(std::int32_t n)
{
    char text[12];
    std::snprintf(text, sizeof text, "%08X", static_cast<std::uint32_t>(n));
    return text;
}

// The outcome the table gives as a letter, '-' for the plain result.
std::string Expected(char letter, const std::string& result)
{
    return letter == '-' ? result : std::string(1, letter);
}

// Runs check on every row of a kind; check names what differs, if
// anything. The first few differences are reported with their rows.
void CheckRows(char kind, const std::function<std::string(const TRow&)>& check)
{
    const auto rows = Table().find(kind);
    ASSERT_NE(rows, Table().end()) << "no rows of kind " << kind << " in " << EXTENDED_TABLE;
    int failures = 0;
    for (const TRow& row : rows->second) {
        const std::string difference = check(row);
        if (difference.empty())
            continue;
        if (++failures <= 10) {
            std::string text(1, kind);
            for (const std::string& field : row)
                text += " " + field;
            ADD_FAILURE() << text << "\n  " << difference;
        }
    }
    EXPECT_EQ(failures, 0) << "rows of kind " << kind << " that differ, of " << rows->second.size();
}

std::string Differs(const std::string& what, const std::string& got, const std::string& expected)
{
    return got == expected ? "" : what + " gives " + got + ", the x87 " + expected + "; ";
}

TEST(ExtendedTable, ConversionFromDoubleIsExact)
{
    CheckRows('d', [](const TRow& row) { return Differs("extended", Text(E(Double(row[0]))), row[1]); });
}

TEST(ExtendedTable, ConversionToDoubleAndToIntegers)
{
    CheckRows('u', [](const TRow& row) {
        const E x = Extended(row[0]);
        return Differs("double", Text(static_cast<double>(x)), row[1]) +
            Differs("Held", Outcome([&] { return Text(Checked::Held(x)); }), Expected(row[2][0], row[1])) +
            Differs("Stored", Outcome([&] { return Text(Checked::Stored(x)); }), Expected(row[2][1], row[1])) +
            Differs("Round", Outcome([&] { return Text(Checked::Round(x)); }), row[3]) +
            Differs("Trunc", Outcome([&] { return Text(Checked::Trunc(x)); }), row[4]);
    });
}

TEST(ExtendedTable, SquareRoot)
{
    CheckRows('u', [](const TRow& row) { return Differs("Sqrt", Text(Sqrt(Extended(row[0]))), row[5]); });
}

TEST(ExtendedTable, Arithmetic)
{
    CheckRows('b', [](const TRow& row) {
        const E a = Extended(row[0]);
        const E b = Extended(row[1]);
        return Differs("a + b", Text(a + b), row[2]) + Differs("a - b", Text(a - b), row[3]) +
            Differs("a * b", Text(a * b), row[4]) + Differs("a / b", Text(a / b), row[5]);
    });
}

// The x87's relation, one of < = > or u for unordered, read through all
// six operators.
TEST(ExtendedTable, Comparisons)
{
    CheckRows('b', [](const TRow& row) {
        const E a = Extended(row[0]);
        const E b = Extended(row[1]);
        const char relation = row[6][0];
        const std::string got = {a < b, a <= b, a == b, a != b, a >= b, a > b};
        const std::string expected = {relation == '<', relation == '<' || relation == '=', relation == '=', relation != '=',
            relation == '>' || relation == '=', relation == '>'};
        return got == expected ? "" : std::string("the operators disagree with the relation ") + relation;
    });
}

// The checked operations raise exactly where the x87 does and otherwise
// give the plain operation's result.
TEST(ExtendedTable, CheckedOperations)
{
    CheckRows('b', [](const TRow& row) {
        const E a = Extended(row[0]);
        const E b = Extended(row[1]);
        const std::string& raised = row[6];
        return Differs("Sum", Outcome([&] { return Text(Checked::Sum(a, b)); }), Expected(raised[1], row[2])) +
            Differs("Difference", Outcome([&] { return Text(Checked::Difference(a, b)); }), Expected(raised[2], row[3])) +
            Differs("Product", Outcome([&] { return Text(Checked::Product(a, b)); }), Expected(raised[3], row[4])) +
            Differs("Divide", Outcome([&] { return Text(Checked::Divide(a, b)); }), Expected(raised[4], row[5]));
    });
}

TEST(ExtendedTable, MappingShape)
{
    CheckRows('m', [](const TRow& row) {
        const double result = static_cast<double>(E(Double(row[0])) * Double(row[1]) + E(Double(row[2])) * Double(row[3]) + Double(row[4]));
        return Differs("a*b + c*d + e", Text(result), row[5]);
    });
}

} // namespace
