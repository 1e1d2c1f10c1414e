/*
 * Parses the command line into a TCommandLineRequest, raising EUsageError for any mistake before
 * anything is run. Two tables drive it: modeOptions holds the options that pick a mode, and
 * settingOptions holds the options that refine one, each with the modes it may accompany.
 * ParseCommandLine registers both with a QCommandLineParser and finds the single mode. It then
 * checks that every setting goes with that mode and fills the request from the values. Anything
 * not given keeps the request's defaults or a per-mode default strip list.
 */
#include "cli/CommandLineRequest.h"

#include "app/Strips.h"
#include "cli/CommandLineErrors.h"
#include "cli/OptionValues.h"
#include "print/Handout.h"

#include <QCommandLineParser>

#include <algorithm>
#include <string>

namespace {

// An option that selects a mode; a null ValueName makes it a flag, otherwise it is the placeholder
// of the value it takes.
struct TModeOption {
    const char* Name;
    const char* ValueName;
    TCommandMode Mode;
};

// ParseCommandLine treats a ValueName of exactly "FILE.pdf" as meaning the mode's value is an
// output file, so changing a placeholder here changes which modes get a Path.
const TModeOption modeOptions[] = {
    {"export", "DIR", TCommandMode::Export},
    {"table", nullptr, TCommandMode::Table},
    {"strip-table", "N", TCommandMode::StripTable},
    {"handout", "FILE.pdf", TCommandMode::Handout},
    {"worksheet", "FILE.pdf", TCommandMode::Worksheet},
    {"answers", "FILE.pdf", TCommandMode::Answers},
    {"guide", "FILE.pdf", TCommandMode::Guide},
    {"help", nullptr, TCommandMode::Help},
    {"version", nullptr, TCommandMode::Version},
};

// The options that refine a mode, each with the modes it goes with.
struct TSettingOption {
    const char* Name;
    const char* ValueName;
    std::vector<TCommandMode> Modes;
};

const TSettingOption settingOptions[] = {
    {"strips", "LIST", {TCommandMode::Export, TCommandMode::Table, TCommandMode::Handout}},
    {"size", "WxH", {TCommandMode::Export}},
    {"zoom", "P", {TCommandMode::Export}},
    {"ppi", "N", {TCommandMode::Export}},
    {"trim", nullptr, {TCommandMode::Export}},
    {"format", "FORMAT", {TCommandMode::Table, TCommandMode::StripTable}},
    {"monochrome", nullptr, {TCommandMode::Worksheet, TCommandMode::Answers}},
    {"source", "FILE.md", {TCommandMode::Guide}},
};

// One letter gets one dash, a longer name two: "h" becomes "-h", "strips" becomes "--strips".
std::string Dashed(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

// With no value name the option is a flag, and only isSet is read of it.
QCommandLineOption Option(const char* name, const char* valueName)
{
    return valueName ? QCommandLineOption(name, QString(), valueName) : QCommandLineOption(name);
}

// Qt's own message, such as "Missing value after '--export'.", as one
// clause of ours.
std::string AsClause(QString message)
{
    // "Missing value after '--export'." becomes "missing value after '--export'".
    if (message.endsWith('.'))
        message.chop(1);
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    return message.toStdString();
}

void Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    for (const TModeOption& option : modeOptions)
        parser.addOption(Option(option.Name, option.ValueName));
    for (const TSettingOption& option : settingOptions)
        parser.addOption(Option(option.Name, option.ValueName));
    // Unknown options are reported by name in our own wording; any other parse error reuses Qt's
    // text.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw EUsageError("unknown option '" + Dashed(unknown.first()) + "'");
        throw EUsageError(AsClause(parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty())
        throw EUsageError("unexpected argument '" + parser.positionalArguments().first().toStdString() + "'");
    // optionNames lists an option once for each time it is given, so a count above one means
    // repetition: "--zoom 2 --zoom 3" is refused.
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1)
            throw EUsageError(Dashed(name) + " is given more than once");
}

// Setting options are not in modeOptions and are skipped. The first mode found is kept, and a
// second one raises naming both: "--table --export" gives "--table cannot be combined with
// --export".
const TModeOption& TheMode(const QCommandLineParser& parser)
{
    const TModeOption* mode = nullptr;
    for (const QString& name : parser.optionNames()) {
        const auto found = std::find_if(std::begin(modeOptions), std::end(modeOptions),
            [&](const TModeOption& option) { return name == option.Name; });
        if (found == std::end(modeOptions))
            continue;
        if (mode)
            throw EUsageError(Dashed(mode->Name) + " cannot be combined with " + Dashed(found->Name));
        mode = &*found;
    }
    if (!mode)
        throw EUsageError("no mode given: --export, --table, --strip-table, --handout, --worksheet, --answers, --guide, --help or --version");
    return *mode;
}

// Each setting that is given must list the chosen mode: "--zoom 2 --table" fails with "--zoom does
// not go with --table".
void CheckSettingsGoWith(const QCommandLineParser& parser, const TModeOption& mode)
{
    for (const TSettingOption& option : settingOptions)
        if (parser.isSet(option.Name) && std::find(option.Modes.begin(), option.Modes.end(), mode.Mode) == option.Modes.end())
            throw EUsageError(Dashed(option.Name) + " does not go with " + Dashed(mode.Name));
}

// The mode option's own value is the path, so an empty value such as --handout "" is refused here.
QString PathOf(const QCommandLineParser& parser, const TModeOption& mode, const char* what)
{
    const QString path = parser.value(mode.Name);
    if (path.isEmpty())
        throw EUsageError(std::string("empty ") + what + " name for " + Dashed(mode.Name));
    return path;
}

// Export draws the whole StripCycle, Table drops the cycle's first entry, and Handout uses three
// fixed counts. Every other mode gets an empty list.
std::vector<std::int32_t> DefaultStrips(TCommandMode mode)
{
    std::vector<std::int32_t> cycle = StripCycle();
    switch (mode) {
    case TCommandMode::Export:
        return cycle;
    case TCommandMode::Table:
        cycle.erase(cycle.begin());
        return cycle;
    case TCommandMode::Handout:
        return {1, 7, 255};
    default:
        return {};
    }
}

} // namespace

TCommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    Parse(parser, arguments);
    const TModeOption& mode = TheMode(parser);
    CheckSettingsGoWith(parser, mode);

    TCommandLineRequest request;
    request.Mode = mode.Mode;
    if (mode.Mode == TCommandMode::Export)
        request.Path = PathOf(parser, mode, "folder");
    // The FILE.pdf check covers --handout, --worksheet, --answers and --guide.
    if (mode.ValueName && std::string(mode.ValueName) == "FILE.pdf")
        request.Path = PathOf(parser, mode, "file");
    // The guide also needs its Markdown source, which must be given and not empty.
    if (mode.Mode == TCommandMode::Guide) {
        if (!parser.isSet("source"))
            throw EUsageError("--guide needs --source FILE.md, the guide's text");
        request.SourcePath = parser.value("source");
        if (request.SourcePath.isEmpty())
            throw EUsageError("empty file name for --source");
    }
    if (mode.Mode == TCommandMode::StripTable)
        request.StripCount = ParseStripCount(parser.value(mode.Name));
    // A --strips list replaces the default list entirely rather than adding to it.
    request.Strips = parser.isSet("strips") ? ParseStripList(parser.value("strips")) : DefaultStrips(mode.Mode);
    // A handout holds at most HandoutFigureLimit figures, so a longer list is refused with its
    // actual length.
    if (mode.Mode == TCommandMode::Handout && request.Strips.size() > HandoutFigureLimit)
        throw EUsageError("--handout takes at most " + std::to_string(HandoutFigureLimit) + " strip counts, not " +
            std::to_string(request.Strips.size()));
    // Settings that are not given keep the defaults set in TCommandLineRequest.
    if (parser.isSet("size"))
        request.Size = ParseImageSize(parser.value("size"));
    if (parser.isSet("zoom"))
        request.Zoom = ParseZoom(parser.value("zoom"));
    if (parser.isSet("ppi"))
        request.PixelsPerInch = ParsePixelsPerInch(parser.value("ppi"));
    request.Trim = parser.isSet("trim");
    request.Monochrome = parser.isSet("monochrome");
    if (parser.isSet("format"))
        request.Format = ParseTableFormat(parser.value("format"));
    return request;
}
