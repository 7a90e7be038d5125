#include "platform/safewrite.h"

#include <QBuffer>
#include <QSaveFile>
#include <memory>

namespace {

bool Fail(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
    return false;
}

// Unbuffered writes, each checked: a buffered QFileDevice may lose the tail
// of a short write (disk full, file size limit) and still report success.
bool WriteAll(QSaveFile& file, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.size() == data.size();
}

} // namespace

bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what this
    // helper exists to avoid.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(error, path, file.errorString());
    if (!WriteAll(file, data)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("incomplete write");
        file.cancelWriting();
        return Fail(error, path, reason);
    }
    if (!file.commit())
        return Fail(error, path, file.errorString());
    return true;
}

// The writer fills memory first, so a writer that ignores the results of its
// writes cannot leave a short file behind unnoticed.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer,
                     QString* error)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!writer(buffer))
        return Fail(error, path, QStringLiteral("writing aborted"));
    buffer.close();
    return WriteFileSafely(path, data, error);
}

bool WriteFilesSafely(const std::vector<std::pair<QString, QByteArray>>& files, QString* error)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto& [path, data] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        file->setDirectWriteFallback(false);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return Fail(error, path, file->errorString());
        if (!WriteAll(*file, data)) {
            file->cancelWriting();
            return Fail(error, path, QStringLiteral("incomplete write"));
        }
        written.push_back(std::move(file));
    }
    for (const auto& file : written) {
        if (!file->commit())
            return Fail(error, file->fileName(), file->errorString());
    }
    return true;
}
