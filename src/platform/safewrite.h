// The one way the program writes a file: into a temporary file beside the
// target, moved over the target only once complete. A failed or aborted save
// leaves the previous file as it was and no temporary file behind.
#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Writes data as the whole new content of path. On failure returns false and,
// when error is given, stores a readable reason there.
bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error = nullptr);

// Streaming form: writer fills the device; returning false aborts the save.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer,
                     QString* error = nullptr);

// Several files that belong together (path, content): every one is written
// to its temporary file first, and they are moved over their targets, in the
// order given, only when all were written; a failure before that leaves every
// target as it was.
bool WriteFilesSafely(const std::vector<std::pair<QString, QByteArray>>& files, QString* error = nullptr);
