// The one way the program writes a file: into a temporary file beside the
// target, synced, moved over the target only once complete, and the folder
// synced after the move, so neither a failed save nor a crash or a power cut
// leaves a half-written target. Temporaries an interrupted save left behind
// are removed by the next save of the same file.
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

// Several files that belong together (path, content), replaced as one: every
// one is written to its temporary file first; then the previous files are
// kept aside, an intent marker beside the first file records the change, the
// files are moved over their targets in the order given, and the marker and
// the kept files go. A failure before the marker leaves every target as it
// was; a failure or a crash after it is undone (RecoverInterruptedWrite), so
// the group reads as before or as after, never mixed.
bool WriteFilesSafely(const std::vector<std::pair<QString, QByteArray>>& files, QString* error = nullptr);

// Undoes a replacement of a group whose first file is firstPath that was
// interrupted after its intent marker was written: the previous files come
// back, files the group did not have before go. True when there was nothing
// to undo or it was undone; false, with the reason, when a marker is there
// that cannot be followed.
bool RecoverInterruptedWrite(const QString& firstPath, QString* error = nullptr);

// What the helper does, step by step ("write", "rename", "sync-folder",
// "link", "remove", each followed by a blank and the path or paths), for the
// tests that follow the order of the steps or stop a save at one of them.
std::function<void(const QString&)>& SafeWriteTrace();
