/*
 * Turns the program's arguments into a request, carries it out and maps the outcome to an exit
 * status. The arguments become a QStringList, ParseCommandLine turns them into a
 * TCommandLineRequest, and Run dispatches on its mode: the two table modes write straight to
 * standard output, while the modes that draw first start the application without a display. Every
 * failure arrives as an exception, which RunCommandLine prints after the program's name.
 */
#include "cli/CommandLine.h"

#include "cli/CommandLineErrors.h"
#include "cli/CommandLineRequest.h"
#include "cli/GuiWithoutDisplay.h"
#include "cli/Usage.h"
#include "output/FigureExport.h"
#include "output/IntegralTables.h"
#include "output/WriteError.h"
#include "print/Guide.h"
#include "print/Handout.h"
#include "print/Worksheet.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

// Each argument is decoded from the local 8-bit encoding, with the program's name left first, as
// the parser expects.
QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Run(const TCommandLineRequest& request, const char* programName)
{
    switch (request.Mode) {
    case TCommandMode::Help:
        std::cout << HelpText();
        break;
    case TCommandMode::Version:
        std::cout << VersionText();
        break;
    case TCommandMode::Table:
        LeftSumTable(request.Strips).Write(std::cout, request.Format);
        break;
    case TCommandMode::StripTable:
        StripTable(request.StripCount).Write(std::cout, request.Format);
        break;
    // The drawing modes need the application initialised before any image is made; the table modes
    // never start it.
    case TCommandMode::Export:
        StartGuiWithoutDisplay(programName);
        ExportFigures(request.Path, request.Strips, request.Size, request.Zoom, request.PixelsPerInch, request.Trim);
        break;
    case TCommandMode::Handout:
        StartGuiWithoutDisplay(programName);
        WriteHandout(request.Path, request.Strips);
        break;
    case TCommandMode::Worksheet:
        StartGuiWithoutDisplay(programName);
        WriteWorksheet(request.Path, request.Monochrome);
        break;
    case TCommandMode::Answers:
        StartGuiWithoutDisplay(programName);
        WriteAnswers(request.Path, request.Monochrome);
        break;
    case TCommandMode::Guide:
        StartGuiWithoutDisplay(programName);
        WriteGuide(request.Path, request.SourcePath);
        break;
    }
    // The flush makes a failed write to standard output show up here, reported with errno's text,
    // instead of going unnoticed at exit.
    std::cout.flush();
    if (!std::cout)
        throw EWriteError("standard output", std::strerror(errno));
}

} // namespace

int RunCommandLine(int argc, char** argv)
{
    try {
        Run(ParseCommandLine(Arguments(argc, argv)), argv[0]);
        return 0;
    } catch (const EUsageError& error) {
        std::cerr << "teisekibun: " << error.Message() << '\n' << UsageLine << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "teisekibun: " << error.what() << '\n';
        return 1;
    }
}
