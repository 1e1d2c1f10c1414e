#include "output/WholeFile.h"

#include "output/WriteError.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system at once and a
    // failed one is seen here: a write left in the buffer fails unnoticed
    // when commit flushes it, and the short file would take the name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EWriteError(path.toStdString(), file.errorString().toStdString());
    // A short write, as on a full disk, is continued; the next one fails
    // with the system's reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            throw EWriteError(path.toStdString(), reason);
        }
        done += written;
    }
    if (!file.commit())
        throw EWriteError(path.toStdString(), file.errorString().toStdString());
}

void MakeFolder(const QString& path)
{
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(folder, error);
    if (error)
        throw EWriteError(path.toStdString(), error.message());
}
