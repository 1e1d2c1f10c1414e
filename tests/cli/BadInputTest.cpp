/*
 * Runs the program with command lines it must reject and checks how each one fails: exit code 2,
 * nothing on standard output, and exactly two lines on standard error. The first line starts with
 * "teisekibun: " and names the offending value or option, and the second is the fixed usage line.
 * No file may appear in the test's temporary folder. Each BadInput case has its "DIR" and "FILE"
 * placeholders replaced with paths in a fresh folder before RunProgram, so any write shows up
 * there. A second test checks that --help and --version print to standard output and exit 0.
 */
#include "tests/cli/ProgramRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The second error line must equal this text exactly, so any change to the program's usage text
// has to be made here too.
const QString usageLine =
    "Usage: teisekibun [--export DIR | --table | --strip-table N | --handout FILE.pdf | --worksheet FILE.pdf | --answers FILE.pdf | "
    "--guide FILE.pdf] [OPTION]... (teisekibun --help lists them)";

// The name becomes the generated test's name through the lambda at the end of the instantiation,
// so it must be unique and hold only letters and digits.
struct BadInput {
    const char* name;
    // "DIR" and "FILE" stand for a folder and a file in the test's folder.
    QStringList arguments;
    // What the one line must name.
    QString named;
};

// gtest calls this to print a parameter in failure messages; printing just the name avoids a raw
// byte dump of the struct.
void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.name;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, NameTheValueExitTwoAndWriteNothing)
{
    QTemporaryDir folder;
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << (argument == "DIR" ? folder.filePath("figures") : argument == "FILE" ? folder.filePath("handout.pdf") : argument);
    const TProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Output, "");
    const QStringList lines = run.ErrorLines();
    // The assert stops the test before lines[1] is read when the count is wrong, and prints the
    // whole error text.
    ASSERT_EQ(lines.size(), 2) << run.Errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith("teisekibun: ")) << lines[0].toStdString();
    // For a bad value this is the quoted value, e.g. "'65536'"; for a clash it is only the option;
    // for HandoutTooFull it is the strip count, 13 for thirteen listed strips.
    EXPECT_TRUE(lines[0].contains(GetParam().named)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], usageLine);
    // The folder stays empty only if the program rejects the arguments before creating the export
    // folder or the PDF.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CommandLine, BadInputs, ::testing::Values(
    BadInput{"UnknownOption", {"--export", "DIR", "--colour", "red"}, "'--colour'"},
    BadInput{"UnknownShortOption", {"-x"}, "'-x'"},
    BadInput{"MissingValue", {"--export"}, "'--export'"},
    BadInput{"ValueForAFlag", {"--table", "--trim=yes"}, "'--trim'"},
    BadInput{"StrayArgument", {"--table", "figures"}, "'figures'"},
    BadInput{"NoMode", {"--strips", "1,3"}, "no mode"},
    BadInput{"EmptyList", {"--export", "DIR", "--strips", ""}, "empty strip list"},
    BadInput{"EmptyItem", {"--table", "--strips", "1,,3"}, "'1,,3'"},
    BadInput{"TrailingComma", {"--table", "--strips", "1,3,"}, "'1,3,'"},
    BadInput{"NotANumber", {"--export", "DIR", "--strips", "1,seven"}, "'seven'"},
    BadInput{"Fraction", {"--table", "--strips", "2.5"}, "'2.5'"},
    BadInput{"CountBelowZero", {"--table", "--strips", "-1"}, "'-1'"},
    BadInput{"CountAboveLimit", {"--export", "DIR", "--strips", "7,65536"}, "'65536'"},
    BadInput{"HugeCount", {"--table", "--strips", "99999999999999999999"}, "'99999999999999999999'"},
    BadInput{"StripTableCount", {"--strip-table", "70000"}, "'70000'"},
    BadInput{"StripTableNotANumber", {"--strip-table", "many"}, "'many'"},
    BadInput{"SizeTooNarrow", {"--export", "DIR", "--size", "15x100"}, "'15x100'"},
    BadInput{"SizeTooTall", {"--export", "DIR", "--size", "100x16385"}, "'100x16385'"},
    BadInput{"SizeMalformed", {"--export", "DIR", "--size", "1784*1037"}, "'1784*1037'"},
    BadInput{"ZoomZero", {"--export", "DIR", "--zoom", "0"}, "'0'"},
    BadInput{"ZoomTooLarge", {"--export", "DIR", "--zoom", "64"}, "'64'"},
    BadInput{"PixelsPerInchBelowTheLayouts", {"--export", "DIR", "--ppi", "95"}, "'95'"},
    BadInput{"PixelsPerInchTooMany", {"--export", "DIR", "--ppi", "481"}, "'481'"},
    BadInput{"PixelsPerInchWithATable", {"--table", "--ppi", "144"}, "--ppi"},
    BadInput{"UnknownFormat", {"--table", "--format", "xml"}, "'xml'"},
    BadInput{"TwoModes", {"--export", "DIR", "--table"}, "--table"},
    BadInput{"HandoutAndExport", {"--handout", "FILE", "--export", "DIR"}, "--export"},
    BadInput{"HelpAndVersion", {"--help", "--version"}, "--version"},
    BadInput{"ModeTwice", {"--table", "--table"}, "--table"},
    BadInput{"OptionTwice", {"--export", "DIR", "--zoom", "8", "--zoom", "9"}, "--zoom"},
    BadInput{"SizeWithATable", {"--table", "--size", "640x480"}, "--size"},
    BadInput{"TrimWithAHandout", {"--handout", "FILE", "--trim"}, "--trim"},
    BadInput{"FormatWithAnExport", {"--export", "DIR", "--format", "csv"}, "--format"},
    BadInput{"StripsWithAStripTable", {"--strip-table", "7", "--strips", "7"}, "--strips"},
    BadInput{"EmptyFolderName", {"--export", ""}, "empty folder name"},
    BadInput{"GuideWithoutItsText", {"--guide", "FILE"}, "--source"},
    BadInput{"EmptyTextName", {"--guide", "FILE", "--source", ""}, "--source"},
    BadInput{"TextWithAWorksheet", {"--worksheet", "FILE", "--source", "guide.md"}, "--source"},
    BadInput{"MonochromeWithAHandout", {"--handout", "FILE", "--monochrome"}, "--monochrome"},
    BadInput{"EmptyWorksheetName", {"--worksheet", ""}, "empty file name"},
    BadInput{"HandoutTooFull", {"--handout", "FILE", "--strips", "1,1,1,1,1,1,1,1,1,1,1,1,1"}, "13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpAndVersion, PrintToStandardOutputAndExitZero)
{
    const TProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Errors, "");
    // Each option is checked together with its argument placeholder, so the help text must spell
    // them exactly this way.
    for (const char* option : {"--export DIR", "--table", "--strip-table N", "--handout FILE.pdf", "--help", "--version",
             "--worksheet FILE.pdf", "--answers FILE.pdf", "--guide FILE.pdf",
             "--strips LIST", "--size WxH", "--zoom P", "--ppi N", "--trim", "--format FORMAT", "spreadsheet", "--monochrome", "--source FILE.md"})
        EXPECT_TRUE(help.Output.contains(option)) << option;

    const TProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    // TEISEKIBUN_VERSION is a string literal joined at compile time, so this line follows the
    // version the build defines.
    EXPECT_EQ(version.Output, "teisekibun " TEISEKIBUN_VERSION "\n");
    EXPECT_EQ(version.Errors, "");
}

} // namespace
