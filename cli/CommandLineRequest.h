#pragma once
#include "app/StartUpView.h"
#include "output/ImageSize.h"
#include "output/NumberTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

enum class TCommandMode { Export, Table, StripTable, Handout, Worksheet, Answers, Guide, Help, Version };

// What one run of the command line is to do, every value checked.
struct TCommandLineRequest {
    TCommandMode Mode = TCommandMode::Help;
    // The folder of --export or the file of --handout, --worksheet,
    // --answers or --guide.
    QString Path;
    // The guide's text, in Markdown.
    QString SourcePath;
    std::vector<std::int32_t> Strips;
    // The N of --strip-table.
    std::int32_t StripCount = 0;
    TImageSize Size{1784, 1037};
    std::int32_t Zoom = StartUpZoom;
    // The pixels per inch of the screen the exported figure is drawn for.
    std::int32_t PixelsPerInch = TScreenScale::LayoutPixelsPerInch;
    bool Trim = false;
    bool Monochrome = false;
    TTableFormat Format = TTableFormat::Csv;
};

// Reads the arguments, the program's name first, by the GNU conventions.
// A mistake raises EUsageError naming the bad value; nothing is done
// before all of them are known to be good.
TCommandLineRequest ParseCommandLine(const QStringList& arguments);
