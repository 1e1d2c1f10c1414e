#include "output/PngFile.h"

#include "output/WholeFile.h"
#include "output/WriteError.h"

#include <QBuffer>
#include <QImageWriter>

// Encoded in memory first: libpng would print a failed write to standard
// error itself, where only the program's own line belongs.
void WritePngFile(const QImage& image, const QString& path)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw EWriteError(path.toStdString(), writer.errorString().toStdString());
    WriteWholeFile(path, encoded);
}
