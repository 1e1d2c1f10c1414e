/*
 * Writes files through QSaveFile, so that a failed write leaves any existing file untouched, and
 * makes folders. WriteWholeFile opens the temporary file, hands it to the caller's callback, and
 * then either cancels it or commits it. Each failure becomes EWriteError with the path and a
 * reason.
 */
#include "cli/WholeFile.h"

#include "cli/CommandLineErrors.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

void WriteWholeFile(const QString& path, const std::function<bool(QIODevice& device, QString& reason)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EWriteError(path.toStdString(), file.errorString().toStdString());
    QString reason;
    if (!write(file, reason)) {
        // The device's own error, such as a full disk, says more.
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        // Cancelling discards the temporary file, so the file of that name keeps its old contents.
        file.cancelWriting();
        throw EWriteError(path.toStdString(), reason.toStdString());
    }
    // Commit is the step that puts the temporary file in place, and it can still fail here.
    if (!file.commit())
        throw EWriteError(path.toStdString(), file.errorString().toStdString());
}

void MakeFolder(const QString& path)
{
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    // The error_code overload reports a failure instead of throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw EWriteError(path.toStdString(), error.message());
}
