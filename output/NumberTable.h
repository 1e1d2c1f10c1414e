#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

enum class TTableFormat { Csv, Spreadsheet, Markdown };

enum class TColumnKind { Count, Real, Share };

struct TColumn {
    // The header in CSV, plain words for scripts.
    std::string CsvName;
    // The header for reading, in the notation of the figure.
    std::string Title;
    // The header in Japanese, for a spreadsheet and a printed page.
    std::string Heading;
    TColumnKind Kind = TColumnKind::Real;
};

// A word in a cell, in plain English for scripts and in Japanese.
struct TWord {
    std::string Plain;
    std::string Japanese;
};

// An empty cell, a whole number, a real or a word.
using TCell = std::variant<std::monostate, std::int64_t, double, TWord>;

// A table of numbers, written as CSV with 17 significant digits, which give
// each double back exactly; as CSV for a spreadsheet, the same numbers
// under Japanese headings in UTF-8 with a byte-order mark and CRLF line
// ends, which Excel on a Japanese Windows opens without garbled text; or as
// a Markdown table rounded for reading.
class TNumberTable {
public:
    explicit TNumberTable(std::vector<TColumn> columns);

    void AddRow(std::vector<TCell> cells);

    const std::vector<TColumn>& Columns() const { return columns_; }
    std::size_t RowCount() const { return rows_.size(); }
    // For reading, reals have six significant digits and shares are in
    // percent with four.
    std::string Text(std::size_t row, std::size_t column, TTableFormat format) const;

    void Write(std::ostream& out, TTableFormat format) const;

private:
    void WriteCsv(std::ostream& out, bool spreadsheet) const;
    void WriteMarkdown(std::ostream& out) const;

    std::vector<TColumn> columns_;
    std::vector<std::vector<TCell>> rows_;
};
