/*
 * Holds the fixed texts the command line prints: the one-line usage shown after a mistake, the
 * full help for --help, and the version line. The help text repeats by hand the ranges and
 * defaults that the option parsers enforce. These are sides of 16 to 16384, zoom 1 to 63, 96 to
 * 480 pixels per inch and counts of 0 to 65535, so it must change along with them.
 */
#include "cli/Usage.h"

// The mode list here is written separately from the one in HelpText, so a new mode has to be added
// to both.
const char* const UsageLine =
    "Usage: teisekibun [--export DIR | --table | --strip-table N | --handout FILE.pdf | --worksheet FILE.pdf | --answers FILE.pdf | --guide FILE.pdf] [OPTION]... (teisekibun --help lists them)";

// The raw string literal is printed exactly as written, so its descriptions start at column 25 to
// keep wrapped lines aligned. The exit statuses 0, 1 and 2 it lists have to match what the program
// returns. In the --ppi formula, zoom 32 on a screen of 144 pixels per inch gives 2 × 32 × 144 /
// 96 = 96 pixels a unit.
std::string HelpText()
{
    return R"(Usage: teisekibun [MODE [OPTION]...]
The definite integral on one worked example. Without arguments the program
opens its window; a mode gives its pictures and numbers for a worksheet.

Modes:
  --export DIR           write DIR/teisekibun-<n>.png for each n: the figure
                         as the window draws it for n strips after start-up
  --table                one row for each n: n, the strip width dx, the sum
                         of the areas f(x_k)*dx, F(b) - F(a), their
                         difference, and the difference as a share of
                         F(b) - F(a)
  --strip-table N        one row for each of the N strips: k, its left end
                         x_k, f(x_k), the area f(x_k)*dx, the true increase
                         F(x_k + dx) - F(x_k) and the gap between them; then
                         the totals
  --handout FILE.pdf     one A4 page: the theorem, the figure for each n with
                         its sum of the areas, and the table of those counts
  --worksheet FILE.pdf   the pupils' worksheet in Japanese, two A4 pages: the
                         figures for 1 and 7 strips and questions with boxes
  --answers FILE.pdf     the worksheet with its boxes filled in
  --guide FILE.pdf       the teacher's guide as A4 pages, from --source
  --help                 print this help
  --version              print the version

Options:
  --strips LIST          strip counts separated by commas, each 0 to 65535;
                         by default the cycle 0,1,3,7,...,255 for --export,
                         the same without 0 for --table, and 1,7,255 for
                         --handout
  --size WxH             with --export: the drawing area, 16 to 16384 pixels
                         a side (default 1784x1037, that of a maximised
                         full-HD window)
  --zoom P               with --export: the zoom, 1 to 63, for 2P pixels a
                         unit (default 32)
  --ppi N                with --export: the figure as a screen of N pixels
                         per inch shows it, 96 to 480 (default 96): 2P x N /
                         96 pixels a unit, as the window draws it there
  --trim                 with --export: cut the white margin down to 16
                         pixels
  --format FORMAT        with --table and --strip-table: csv, CSV with 17
                         significant digits (the default); markdown, a
                         Markdown table rounded for reading; or spreadsheet,
                         the CSV with Japanese headings, CRLF line ends and a
                         UTF-8 byte-order mark, for Excel on a Japanese
                         Windows
  --monochrome           with --worksheet and --answers: the figures in black
                         alone, their parts told apart by width, dash and
                         hatch, for a black-only printer
  --source FILE.md       with --guide: the guide's text in Markdown; an image
                         teisekibun-<n>.png in it is the figure for n strips,
                         and a paragraph {{table}} the table of the sums

Files are written whole or not at all. Without a display the modes run on
Qt's offscreen platform by themselves.
Exit status: 0 done, 1 a file could not be written, 2 a mistake in the
arguments.
)";
}

// The line ends with a newline, so the caller can print it as it stands.
std::string VersionText()
{
    return std::string("teisekibun ") + TEISEKIBUN_VERSION + "\n";
}
