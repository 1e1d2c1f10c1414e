#pragma once
#include <QImage>
#include <QString>

// Writes the image as a PNG file, whole or not at all.
void WritePngFile(const QImage& image, const QString& path);
