/*
 * Builds the tables of the integral's numbers from TStripSums, either one row for each strip count
 * or one row for each strip of a single count followed by a row of totals. Each column carries
 * three headers, one for each way TNumberTable writes the table. A word cell holds both an English
 * and a Japanese form, and Text chooses between them by format.
 */
#include "output/IntegralTables.h"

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
    // In each column the first header is the CSV name, the second the Markdown title and the third
    // the spreadsheet heading, and the share column is shown in percent in Markdown.
    TNumberTable table({
        {"n", "n", "分割数 n", TColumnKind::Count},
        {"w", "Δx", "短冊の幅 Δx", TColumnKind::Real},
        {"left_sum", "Σ f(xₖ)Δx", "短冊の面積の和", TColumnKind::Real},
        {"exact", "F(b) − F(a)", "定積分 F(b)−F(a)", TColumnKind::Real},
        {"difference", "difference", "差（定積分−面積の和）", TColumnKind::Real},
        {"share", "share", "差の割合", TColumnKind::Share},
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
        {"i", "k", "番号 k", TColumnKind::Count},
        {"x", "xₖ", "左端 xₖ", TColumnKind::Real},
        {"f", "f(xₖ)", "高さ f(xₖ)", TColumnKind::Real},
        {"area", "f(xₖ)Δx", "面積 f(xₖ)Δx", TColumnKind::Real},
        {"increase", "F(xₖ + Δx) − F(xₖ)", "F の増加 F(xₖ＋Δx)−F(xₖ)", TColumnKind::Real},
        {"gap", "gap", "差（増加−面積）", TColumnKind::Real},
    });
    const TStripSums sums(n);
    for (const TStripNumbers& strip : sums.Strips())
        table.AddRow({std::int64_t{strip.Index}, strip.Left, strip.Height, strip.Area, strip.Increase, strip.Gap});
    // The TWord reads "total" in CSV and Markdown and "合計" in the spreadsheet form, while x and f
    // stay empty because only areas, increases and gaps are summed.
    table.AddRow({TWord{"total", "合計"}, {}, {}, sums.LeftSum(), sums.TotalIncrease(), sums.TotalGap()});
    return table;
}
