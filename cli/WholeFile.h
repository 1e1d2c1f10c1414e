#pragma once
#include <QIODevice>
#include <QString>

#include <functional>

// Writes the file at path whole or not at all: write fills a temporary file
// in the same folder, which replaces the file only once write has
// succeeded. A failure raises EWriteError with the system's reason, and
// any file of that name is left as it was. write returns false with its
// reason when it fails.
void WriteWholeFile(const QString& path, const std::function<bool(QIODevice& device, QString& reason)>& write);

// Makes the folder, and those above it, unless it exists.
void MakeFolder(const QString& path);
