/*
 * Writes an image as a PNG through WriteWholeFile, encoding straight into the temporary file and
 * passing the writer's error text back as the reason when encoding fails.
 */
#include "cli/PngFile.h"

#include "cli/WholeFile.h"

#include <QImageWriter>

void WritePngFile(const QImage& image, const QString& path)
{
    WriteWholeFile(path, [&](QIODevice& device, QString& reason) {
        QImageWriter writer(&device, "png");
        if (writer.write(image))
            return true;
        reason = writer.errorString();
        return false;
    });
}
