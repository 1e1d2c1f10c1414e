/*
 * Builds the tables of the integral's numbers from TStripSums, either one row for each strip count
 * or one row for each strip of a single count followed by a row of totals. The cells are whole
 * numbers, reals or empty, and the table is returned whole for the caller to write out.
 */
#include "cli/IntegralTables.h"

#include "app/StripSums.h"

namespace {

TCell WidthCell(const TStripSums& sums)
{
    // When Width gives nothing for this count, the cell stays empty instead of holding a number.
    if (const auto w = sums.Width())
        return *w;
    return {};
}

} // namespace

TNumberTable LeftSumTable(const std::vector<std::int32_t>& counts)
{
    TNumberTable table({
        {"n", "n", TColumnKind::Count},
        {"w", "w", TColumnKind::Real},
        {"left_sum", "Σ f(xᵢ)·w", TColumnKind::Real},
        {"exact", "F(b) − F(a)", TColumnKind::Real},
        {"difference", "difference", TColumnKind::Real},
        {"share", "share", TColumnKind::Share},
    });
    for (std::int32_t n : counts) {
        const TStripSums sums(n);
        table.AddRow({std::int64_t{n}, WidthCell(sums), sums.LeftSum(), TStripSums::Exact(), sums.Difference(), sums.Share()});
    }
    return table;
}

TNumberTable StripTable(std::int32_t n)
{
    TNumberTable table({
        {"i", "i", TColumnKind::Count},
        {"x", "xᵢ", TColumnKind::Real},
        {"f", "f(xᵢ)", TColumnKind::Real},
        {"area", "f(xᵢ)·w", TColumnKind::Real},
        {"increase", "F(xᵢ + w) − F(xᵢ)", TColumnKind::Real},
        {"gap", "gap", TColumnKind::Real},
    });
    const TStripSums sums(n);
    for (const TStripNumbers& strip : sums.Strips())
        table.AddRow({std::int64_t{strip.Index}, strip.Left, strip.Height, strip.Area, strip.Increase, strip.Gap});
    // The totals row puts a word in the index column and leaves x and f empty, so that only the
    // area, increase and gap columns carry sums.
    table.AddRow({std::string("total"), {}, {}, sums.LeftSum(), sums.TotalIncrease(), sums.TotalGap()});
    return table;
}
