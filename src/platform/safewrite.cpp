#include "platform/safewrite.h"

#include <QSaveFile>

namespace {

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    return WriteFileSafely(
        path, [&data](QIODevice& device) { return device.write(data) == data.size(); }, error);
}

bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer,
                     QString* error)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what this
    // helper exists to avoid.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    if (!writer(file)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("writing aborted");
        file.cancelWriting();
        return Fail(error, QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
    }
    if (!file.commit())
        return Fail(error, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return true;
}
