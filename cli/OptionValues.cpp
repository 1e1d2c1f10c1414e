/*
 * Turns the text of command-line option values into checked counts, sizes, zooms, densities and
 * formats. Each parser either returns a value within its fixed range or throws EUsageError quoting
 * the text it got. The bounded whole numbers all go through ParseBounded, which checks the shape
 * with a pattern before it checks the range, and ParseStripList passes each comma-separated item
 * to ParseStripCount.
 */
#include "cli/OptionValues.h"

#include "app/Strips.h"
#include "cli/CommandLineErrors.h"

#include <QRegularExpression>

#include <string>

namespace {

// Bounds for each side of --size, in pixels.
constexpr std::int32_t minSide = 16;
constexpr std::int32_t maxSide = 16384;
// Bounds for --zoom, a track bar position.
constexpr std::int32_t minZoom = 1;
constexpr std::int32_t maxZoom = 63;
// From 100 % to 500 % of a display's scale.
constexpr std::int32_t minPixelsPerInch = 96;
constexpr std::int32_t maxPixelsPerInch = 480;

std::string Quoted(const QString& text)
{
    return "'" + text.toStdString() + "'";
}

// A whole number, optionally signed, within [least, most]; anything else
// raises the error that what names.
std::int32_t ParseBounded(const QString& text, std::int32_t least, std::int32_t most, const std::string& what)
{
    // The shape is checked first, so that spaces, decimals or empty text are reported as malformed
    // rather than out of range.
    static const QRegularExpression integer("^[+-]?[0-9]+$");
    if (!integer.match(text).hasMatch())
        throw EUsageError("malformed " + what + " " + Quoted(text) + ": not a whole number");
    bool fits = false;
    // Twenty nines match the pattern but do not fit a qlonglong, so fits turns false and the text
    // is reported as outside the range.
    const qlonglong value = text.toLongLong(&fits);
    if (!fits || value < least || value > most)
        throw EUsageError(what + " " + Quoted(text) + " is outside " + std::to_string(least) + " to " + std::to_string(most));
    // The cast keeps the value, which already lies within [least, most].
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t ParseStripCount(const QString& text)
{
    // Zero strips is accepted, and the upper bound is MostStrips.
    return ParseBounded(text, 0, MostStrips, "strip count");
}

std::vector<std::int32_t> ParseStripList(const QString& text)
{
    // "1,7,255" gives {1, 7, 255}. Text of spaces alone is rejected here, "1,,7" or a trailing
    // comma fails on its empty item, and " 7" fails in ParseBounded as malformed.
    if (text.trimmed().isEmpty())
        throw EUsageError("empty strip list " + Quoted(text));
    std::vector<std::int32_t> counts;
    for (const QString& item : text.split(',')) {
        if (item.isEmpty())
            throw EUsageError("malformed strip list " + Quoted(text) + ": an empty item");
        counts.push_back(ParseStripCount(item));
    }
    return counts;
}

TImageSize ParseImageSize(const QString& text)
{
    // Only a lowercase x separates the sides, and no sign or space is allowed.
    static const QRegularExpression size("^([0-9]+)x([0-9]+)$");
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        throw EUsageError("malformed size " + Quoted(text) + ": expected WxH, such as 1784x1037");
    bool fits = false;
    const qlonglong width = match.captured(1).toLongLong(&fits);
    // Height is read only when width fitted, so fits stays false if either side overflows.
    const qlonglong height = fits ? match.captured(2).toLongLong(&fits) : 0;
    const auto inRange = [](qlonglong side) { return side >= minSide && side <= maxSide; };
    // "8x600" fails here because 8 is below 16.
    if (!fits || !inRange(width) || !inRange(height))
        throw EUsageError("size " + Quoted(text) + " has a side outside " + std::to_string(minSide) + " to " + std::to_string(maxSide));
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

std::int32_t ParseZoom(const QString& text)
{
    return ParseBounded(text, minZoom, maxZoom, "zoom");
}

std::int32_t ParsePixelsPerInch(const QString& text)
{
    return ParseBounded(text, minPixelsPerInch, maxPixelsPerInch, "pixels per inch");
}

TTableFormat ParseTableFormat(const QString& text)
{
    // The match is exact and case-sensitive, so "CSV" is an unknown format.
    if (text == "csv")
        return TTableFormat::Csv;
    if (text == "spreadsheet")
        return TTableFormat::Spreadsheet;
    if (text == "markdown")
        return TTableFormat::Markdown;
    throw EUsageError("unknown format " + Quoted(text) + ": csv, spreadsheet or markdown");
}
