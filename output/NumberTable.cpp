/*
 * Stores a table as its columns and rows of variant cells, and writes it as plain CSV, spreadsheet
 * CSV or Markdown. Text turns one cell into text for a format: whole numbers as they are, reals
 * with 17 significant digits in both CSVs or rounded in Markdown, and words in English or
 * Japanese. Both writers take every cell through Text. WriteMarkdown makes two passes, the first
 * for each column's width and the second for the padded rows.
 */
#include "output/NumberTable.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Seventeen digits for both CSVs, six for Markdown reals, and four for Markdown shares in percent.
constexpr int exactDigits = 17;
constexpr int readingDigits = 6;
constexpr int shareDigits = 4;

// to_chars, unlike printf, ignores the locale: a point is always a point.
std::string Chars(double value, std::chars_format format, int precision)
{
    // Four hundred characters hold any double in fixed notation with up to 20 decimals, which
    // comes to about 330 at most.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// Fixed notation with the given number of significant digits, so that a
// small gap reads 0.0000281234 rather than 2.81234e-05.
std::string Significant(double value, int digits)
{
    // Zero, infinities and NaN would break the log10 below, so they take the general form.
    if (value == 0 || !std::isfinite(value))
        return Chars(value, std::chars_format::general, digits);
    // For 0.0000281234 with 6 digits, the magnitude is floor(−4.55) = −5 and the precision is 6 −
    // 1 + 5 = 10 decimals. For 1234567 the precision clamps to 0, giving all seven digits.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return Chars(value, std::chars_format::fixed, std::clamp(digits - 1 - magnitude, 0, 20));
}

std::string RealText(double value, TColumnKind kind, TTableFormat format)
{
    // Both CSV forms get the same exact digits, and only Markdown is rounded.
    if (format != TTableFormat::Markdown)
        return Chars(value, std::chars_format::general, exactDigits);
    if (kind == TColumnKind::Share)
        return Significant(value * 100, shareDigits) + " %";
    return Significant(value, readingDigits);
}

// Characters as a terminal counts them: every character of the headers and
// numbers here takes one column.
std::size_t TerminalWidth(const std::string& text)
{
    // QString counts UTF-16 units, so a character such as Σ or ₖ counts as one, where
    // std::string::size would count its two or three UTF-8 bytes.
    return static_cast<std::size_t>(QString::fromStdString(text).size());
}

std::string Padded(const std::string& text, std::size_t width, bool right)
{
    // The min keeps the fill at zero when the text is wider than the width, instead of letting the
    // unsigned subtraction wrap around.
    const std::string fill(width - std::min(width, TerminalWidth(text)), ' ');
    return right ? fill + text : text + fill;
}

} // namespace

TNumberTable::TNumberTable(std::vector<TColumn> columns) : columns_(std::move(columns))
{
}

void TNumberTable::AddRow(std::vector<TCell> cells)
{
    // Every row must have exactly one cell per column, so that Text can index columns_ with any
    // cell's column.
    if (cells.size() != columns_.size())
        throw std::logic_error("a row of the wrong length");
    rows_.push_back(std::move(cells));
}

std::string TNumberTable::Text(std::size_t row, std::size_t column, TTableFormat format) const
{
    // The at calls throw out_of_range for a row or column that does not exist.
    const TCell& cell = rows_.at(row).at(column);
    if (const auto* count = std::get_if<std::int64_t>(&cell))
        return std::to_string(*count);
    if (const auto* real = std::get_if<double>(&cell))
        return RealText(*real, columns_[column].Kind, format);
    if (const auto* word = std::get_if<TWord>(&cell))
        return format == TTableFormat::Spreadsheet ? word->Japanese : word->Plain;
    // An empty cell gives empty text.
    return "";
}

void TNumberTable::Write(std::ostream& out, TTableFormat format) const
{
    if (format == TTableFormat::Markdown)
        WriteMarkdown(out);
    else
        WriteCsv(out, format == TTableFormat::Spreadsheet);
}

void TNumberTable::WriteCsv(std::ostream& out, bool spreadsheet) const
{
    const TTableFormat format = spreadsheet ? TTableFormat::Spreadsheet : TTableFormat::Csv;
    const char* const lineEnd = spreadsheet ? "\r\n" : "\n";
    // These bytes are the UTF-8 byte-order mark, written before any heading.
    if (spreadsheet)
        out << "\xEF\xBB\xBF";
    for (std::size_t c = 0; c < columns_.size(); ++c)
        out << (c ? "," : "") << (spreadsheet ? columns_[c].Heading : columns_[c].CsvName);
    out << lineEnd;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            out << (c ? "," : "") << Text(r, c, format);
        out << lineEnd;
    }
}

void TNumberTable::WriteMarkdown(std::ostream& out) const
{
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // A column is at least 3 characters wide, even when its title and cells are shorter.
        std::size_t width = std::max<std::size_t>(TerminalWidth(columns_[c].Title), 3);
        for (std::size_t r = 0; r < rows_.size(); ++r)
            width = std::max(width, TerminalWidth(Text(r, c, TTableFormat::Markdown)));
        widths.push_back(width);
    }
    for (std::size_t c = 0; c < columns_.size(); ++c)
        out << "| " << Padded(columns_[c].Title, widths[c], false) << ' ';
    out << "|\n";
    for (std::size_t c = 0; c < columns_.size(); ++c)
        out << "|" << std::string(widths[c] + 1, '-') << ':';
    out << "|\n";
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            out << "| " << Padded(Text(r, c, TTableFormat::Markdown), widths[c], true) << ' ';
        out << "|\n";
    }
}
