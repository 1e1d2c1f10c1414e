#include "app/ExactStripSums.h"
#include "app/IntegralFunctions.h"
#include "app/StripSums.h"
#include "app/Strips.h"
#include "tests/cli/HandWorkedNumbers.h"
#include "tests/cli/ProgramRun.h"
#include "vcl/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double exact = 2051.0 / 576;

// A CSV table as rows of fields, the header first.
std::vector<QStringList> Csv(const QString& text)
{
    std::vector<QStringList> rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        rows.push_back(line.split(','));
    return rows;
}

double Real(const QString& field)
{
    return std::strtod(field.toStdString().c_str(), nullptr);
}

TEST(StripSums, LeftSumsGrowTowardsTheIntegral)
{
    EXPECT_NEAR(TStripSums::Exact(), exact, 1e-15);
    double previousDifference = exact;
    for (std::int32_t n : {1, 3, 7, 15, 31, 63, 127, 255, 65535}) {
        SCOPED_TRACE(n);
        const TStripSums sums(n);
        // f rises on [a, b], so every rectangle lies under the graph.
        EXPECT_GT(sums.Difference(), 0);
        EXPECT_LT(sums.Difference(), previousDifference);
        EXPECT_NEAR(sums.LeftSum() + sums.Difference(), TStripSums::Exact(), 1e-15);
        EXPECT_NEAR(sums.Share(), sums.Difference() / exact, 1e-15);
        previousDifference = sums.Difference();
    }
    // The left sum's error falls as 1/n: f(b) - f(a) times w / 2, nearly.
    EXPECT_NEAR(TStripSums(65535).Difference(), (Integrand(4.5) - Integrand(1)) * 3.5 / 65535 / 2, 1e-8);
}

TEST(StripSums, SevenStripsOfHalfAUnit)
{
    const TStripSums sums(7);
    ASSERT_EQ(sums.Strips().size(), 7u);
    EXPECT_EQ(sums.Width(), 0.5);
    // (f(1) + f(1.5) + ... + f(4)) / 2 = 637/192.
    EXPECT_NEAR(sums.LeftSum(), 637.0 / 192, 1e-15);
    for (std::size_t i = 0; i < 7; ++i) {
        const TStripNumbers& strip = sums.Strips()[i];
        EXPECT_EQ(strip.Left, 1 + 0.5 * static_cast<double>(i));
        EXPECT_NEAR(strip.Increase, Primitive(strip.Left + 0.5) - Primitive(strip.Left), 1e-15);
        EXPECT_NEAR(strip.Gap, strip.Increase - strip.Area, 1e-15);
    }
    // The increases add up to F(b) - F(a): the gaps are the whole difference.
    EXPECT_NEAR(sums.TotalIncrease(), exact, 1e-14);
    EXPECT_NEAR(sums.TotalGap(), sums.Difference(), 1e-14);
}

// The left edges go by repeated addition, as the figure's do, and so the
// last right edge misses b in the last bits.
TEST(StripSums, EdgesByRepeatedAddition)
{
    const TStripSums sums(255);
    EXPECT_EQ(StripRightEdge(sums.Strips().back().Left, *sums.Width()), 4.499999999999988);
    const TStripSums three(3);
    EXPECT_EQ(StripRightEdge(three.Strips().back().Left, *three.Width()), 4.500000000000001);
}

TEST(StripSums, NoStripsHaveNoWidthAndNoSum)
{
    const TStripSums sums(0);
    EXPECT_FALSE(sums.Width());
    EXPECT_TRUE(sums.Strips().empty());
    EXPECT_EQ(sums.LeftSum(), 0);
    EXPECT_EQ(sums.Share(), 1);
}

// A double as the fraction it is.
TFraction Exactly(double value)
{
    int exponent = 0;
    auto numerator = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), 53));
    int shift = 53 - exponent;
    for (; shift > 0 && numerator % 2 == 0; --shift)
        numerator /= 2;
    if (shift <= 0)
        return TFraction(numerator) * TFraction(std::int64_t{1} << -shift);
    EXPECT_LE(shift, 62) << value;
    return TFraction(numerator, std::int64_t{1} << shift);
}

TEST(ExactStripSums, AreTheNumbersWorkedByHand)
{
    for (const THandWorked& hand : handWorked) {
        SCOPED_TRACE(hand.Count);
        const TExactStripSums exact(hand.Count);
        EXPECT_EQ(exact.Width(), hand.Width);
        ASSERT_EQ(exact.Strips().size(), hand.Strips.size());
        for (std::size_t k = 0; k < hand.Strips.size(); ++k) {
            SCOPED_TRACE(k);
            const TExactStrip& strip = exact.Strips()[k];
            EXPECT_EQ(strip.Index, static_cast<std::int32_t>(k));
            EXPECT_EQ(strip.Left, hand.Strips[k].Left);
            EXPECT_EQ(strip.Height, hand.Strips[k].Height);
            EXPECT_EQ(strip.Area, hand.Strips[k].Area);
            EXPECT_EQ(strip.Increase, hand.Strips[k].Increase);
            EXPECT_EQ(strip.Gap, hand.Strips[k].Gap);
        }
        EXPECT_EQ(exact.LeftSum(), hand.LeftSum);
        EXPECT_EQ(exact.TotalIncrease(), handExact);
        EXPECT_EQ(exact.TotalGap(), hand.Difference);
        EXPECT_EQ(exact.Difference(), hand.Difference);
    }
    EXPECT_EQ(TExactStripSums::PrimitiveAtStart(), handStartValue);
    EXPECT_EQ(TExactStripSums::PrimitiveAtEnd(), handEndValue);
    EXPECT_EQ(TExactStripSums::Exact(), handExact);
    const TExactStripSums none(0);
    EXPECT_FALSE(none.Width());
    EXPECT_EQ(none.Difference(), handExact);
}

TEST(ExactStripSums, TooManyStripsRaiseIntegerOverflowRatherThanRound)
{
    EXPECT_NO_THROW(TExactStripSums(65535));
    EXPECT_THROW(TExactStripSums(1000000), EIntOverflow);
}

// The tables hold each number as the double nearest to the exact operation
// on the held doubles it is made from. So Δx, x_k, f(x_k) and F at the
// ends, each made in one step from exact values, are the doubles nearest
// to their fractions; the others miss theirs by what their held operands
// carry: f(1)Δx, for one, is a unit in the last place off the double
// nearest 77/48, since f(1) is held before it is multiplied, and the
// increases and gaps, differences of values of F near -5, keep F's
// rounding of about 4e-16.
TEST(TableMode, NumbersAreTheExactOnesRoundedWhereTheTablesHoldThem)
{
    const TProgramRun table = RunProgram({"--table", "--strips", "1,7"});
    ASSERT_EQ(table.ExitCode, 0) << table.Errors.toStdString();
    const std::vector<QStringList> sums = Csv(table.Output);
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(Primitive(IntervalStart), TExactStripSums::PrimitiveAtStart().ToDouble());
    EXPECT_EQ(Primitive(IntervalEnd), TExactStripSums::PrimitiveAtEnd().ToDouble());
    const double exactHeld = Real(sums[1][3]);
    EXPECT_EQ(exactHeld, (Exactly(Primitive(IntervalEnd)) - Exactly(Primitive(IntervalStart))).ToDouble());
    for (std::size_t row = 1; row < sums.size(); ++row) {
        const std::int32_t n = sums[row][0].toInt();
        SCOPED_TRACE(n);
        const TExactStripSums exact(n);
        const double w = Real(sums[row][1]);
        EXPECT_EQ(w, exact.Width()->ToDouble());
        const TProgramRun stripRun = RunProgram({"--strip-table", QString::number(n)});
        const std::vector<QStringList> strips = Csv(stripRun.Output);
        ASSERT_EQ(strips.size(), static_cast<std::size_t>(n) + 2);
        TFraction areas;
        TFraction increases;
        TFraction gaps;
        for (std::size_t k = 0; k < exact.Strips().size(); ++k) {
            SCOPED_TRACE(k);
            const QStringList& strip = strips[k + 1];
            const double x = Real(strip[1]);
            const double f = Real(strip[2]);
            EXPECT_EQ(x, exact.Strips()[k].Left.ToDouble());
            EXPECT_EQ(f, exact.Strips()[k].Height.ToDouble());
            const double right = StripRightEdge(x, w);
            EXPECT_EQ(Primitive(right), ExactPrimitive(Exactly(right)).ToDouble());
            const TFraction area = Exactly(f) * Exactly(w);
            const TFraction increase = Exactly(Primitive(right)) - Exactly(Primitive(x));
            EXPECT_EQ(Real(strip[3]), area.ToDouble());
            EXPECT_EQ(Real(strip[4]), increase.ToDouble());
            EXPECT_EQ(Real(strip[5]), (increase - area).ToDouble());
            areas += area;
            increases += increase;
            gaps += increase - area;
        }
        const QStringList& total = strips.back();
        EXPECT_EQ(Real(total[3]), areas.ToDouble());
        EXPECT_EQ(Real(total[4]), increases.ToDouble());
        EXPECT_EQ(Real(total[5]), gaps.ToDouble());
        EXPECT_EQ(Real(sums[row][2]), areas.ToDouble());
        EXPECT_EQ(Real(sums[row][4]), (Exactly(exactHeld) - Exactly(Real(sums[row][2]))).ToDouble());
    }
}

TEST(TableMode, CsvRowsGiveTheFigureNumbersBackExactly)
{
    const TProgramRun run = RunProgram({"--table"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const std::vector<QStringList> rows = Csv(run.Output);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], QStringList({"n", "w", "left_sum", "exact", "difference", "share"}));
    std::vector<std::int32_t> cycle = StripCycle();
    cycle.erase(cycle.begin());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        SCOPED_TRACE(row.join(',').toStdString());
        ASSERT_EQ(row.size(), 6);
        const std::int32_t n = row[0].toInt();
        EXPECT_EQ(n, cycle[r - 1]);
        // Seventeen digits read back to the very doubles.
        const TStripSums sums(n);
        EXPECT_EQ(Real(row[1]), *sums.Width());
        EXPECT_EQ(Real(row[2]), sums.LeftSum());
        EXPECT_EQ(Real(row[3]), TStripSums::Exact());
        EXPECT_EQ(Real(row[4]), sums.Difference());
        EXPECT_EQ(Real(row[5]), sums.Share());
        EXPECT_NEAR(Real(row[3]), exact, 1e-15);
        EXPECT_NEAR(Real(row[2]) + Real(row[4]), exact, 1e-15);
    }
}

TEST(TableMode, StripRowsAddUpToTheTablesRow)
{
    const TProgramRun table = RunProgram({"--table", "--strips", "63"});
    const TProgramRun strips = RunProgram({"--strip-table", "63"});
    ASSERT_EQ(table.ExitCode, 0) << table.Errors.toStdString();
    ASSERT_EQ(strips.ExitCode, 0) << strips.Errors.toStdString();
    const QStringList sum = Csv(table.Output).at(1);
    const std::vector<QStringList> rows = Csv(strips.Output);
    ASSERT_EQ(rows.size(), 1 + 63 + 1u);
    EXPECT_EQ(rows[0], QStringList({"i", "x", "f", "area", "increase", "gap"}));
    double areas = 0;
    double gaps = 0;
    for (std::size_t r = 1; r <= 63; ++r) {
        EXPECT_EQ(rows[r][0].toInt(), static_cast<int>(r) - 1);
        areas += Real(rows[r][3]);
        gaps += Real(rows[r][5]);
    }
    EXPECT_NEAR(areas, Real(sum[2]), 1e-14);
    const QStringList& total = rows.back();
    EXPECT_EQ(total[0], "total");
    EXPECT_EQ(total[3], sum[2]);
    EXPECT_NEAR(gaps, Real(total[5]), 1e-15);
    // The increases add up to F of the last right edge less F(a); that edge
    // misses b by a few units in the last place, which f(b) ~ 1.4 carries
    // into the total, so it is F(b) - F(a) to about 1e-14.
    EXPECT_NEAR(Real(total[4]), exact, 1e-13);
    EXPECT_NEAR(Real(total[5]), Real(sum[4]), 1e-13);
}

TEST(TableMode, MarkdownIsRoundedForReading)
{
    const TProgramRun run = RunProgram({"--table", "--strips", "7,0", "--format", "markdown"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QStringList lines = run.Output.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains("| Δx ") && lines[0].contains("| Σ f(xₖ)Δx ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("|-") && lines[1].endsWith(":|")) << lines[1].toStdString();
    // 637/192 = 3.3177083..., 2051/576 = 3.5607638..., the difference 35/144,
    // its share 140/2051.
    const QStringList seven = lines[2].split('|', Qt::SkipEmptyParts);
    ASSERT_EQ(seven.size(), 6);
    EXPECT_EQ(seven[0].trimmed(), "7");
    EXPECT_EQ(seven[1].trimmed(), "0.500000");
    EXPECT_EQ(seven[2].trimmed(), "3.31771");
    EXPECT_EQ(seven[3].trimmed(), "3.56076");
    EXPECT_EQ(seven[4].trimmed(), "0.243056");
    EXPECT_EQ(seven[5].trimmed(), "6.826 %");
    // No strips: no width, and the whole integral is missing.
    const QStringList none = lines[3].split('|', Qt::SkipEmptyParts);
    ASSERT_EQ(none.size(), 6);
    EXPECT_EQ(none[1].trimmed(), "");
    EXPECT_EQ(none[2].trimmed(), "0");
    EXPECT_EQ(none[5].trimmed(), "100.0 %");
}

} // namespace
