#pragma once
#include <QByteArray>
#include <QString>

// Writes the bytes to the file at path whole or not at all: to a temporary
// file in the same folder first, which replaces the file only once every
// byte is written. A failure raises EWriteError with the system's reason,
// and any file of that name is left as it was.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// Makes the folder, and those above it, unless it exists.
void MakeFolder(const QString& path);
