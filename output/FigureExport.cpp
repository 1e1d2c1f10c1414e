/*
 * Exports the figure for each strip count as a PNG in one folder. The folder is made first, then a
 * single TFigureImage draws every count in turn, and each image, trimmed if asked, is written
 * whole under FigureFileName. Because the figure object is reused, each drawing starts from what
 * the one before it left, so the order of counts matters.
 */
#include "output/FigureExport.h"

#include "output/FigureImage.h"
#include "output/PngFile.h"
#include "output/WhiteMargin.h"
#include "output/WholeFile.h"

#include <QDir>

namespace {

// The white border kept around the figure by --trim, in pixels.
constexpr int trimmedMargin = 16;

} // namespace

QString FigureFileName(std::int32_t n)
{
    return QString("teisekibun-%1.png").arg(n);
}

void ExportFigures(const QString& folder, const std::vector<std::int32_t>& counts, TImageSize size, std::int32_t zoom,
    std::int32_t pixelsPerInch, bool trim)
{
    MakeFolder(folder);
    const QDir target(folder);
    TFigureImage figure(size, zoom, pixelsPerInch);
    // A failed write throws and ends the loop, so the files already written for earlier counts
    // stay in place.
    for (std::int32_t n : counts) {
        const QImage image = figure.Draw(n);
        WritePngFile(trim ? TrimWhiteMargin(image, trimmedMargin) : image, target.filePath(FigureFileName(n)));
    }
}
