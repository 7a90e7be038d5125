/*
 * Replaces files so that an interrupted save leaves the old content or the new, not a part of it.
 * The data goes to a locked temporary beside the target, is synced and is then renamed over it. A
 * group of files also keeps each previous file under a second name and records the whole group in
 * a marker file before the first rename. Removing the marker completes the group; a marker found
 * later means the group was cut off, and its files are put back. The order of these steps and
 * syncs is what makes recovery possible.
 */
#include "platform/safewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>

namespace {

// The names the helper gives its own files beside a target; nothing else is
// ever removed by it.
const QString kTymczasowy = QStringLiteral(".zorvtmp-");
const QString kPoprzedni = QStringLiteral(".zorvpoprz");
// The marker is named after the first file of a group, so recovery finds it only when given that
// same first path.
const QString kZamiana = QStringLiteral(".zorvzamiana");
// First line of a marker; a file that starts otherwise is refused and nothing is undone from it.
const QByteArray kNaglowekZamiany = "zorv-zamiana 1";

// Reports a step after it has been done; with no function set it does nothing.
void Trace(const QString& step)
{
    if (SafeWriteTrace())
        SafeWriteTrace()(step);
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString SystemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Always returns false, so a caller can report and leave in one statement. The error pointer may
// be null.
bool Fail(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
    return false;
}

QString Folder(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// A folder that cannot be synced changes nothing: the move is done, only its
// durability is not promised on such a file system.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    Trace(QStringLiteral("sync-folder ") + folder);
}

// Success means the name has moved; the folder is then synced so that the move itself reaches the
// disk.
bool Rename(const QString& from, const QString& to)
{
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        return false;
    Trace(QStringLiteral("rename ") + from + u' ' + to);
    SyncFolder(Folder(to));
    return true;
}

// A file that is not there is no error, so clean-up can be repeated freely. A symbolic link is
// removed itself, not what it points to.
void Remove(const QString& path)
{
    if (::unlink(Native(path).constData()) == 0)
        Trace(QStringLiteral("remove ") + path);
}

// Looks at the name without following links, so a link that leads nowhere still counts as
// existing.
bool Exists(const QString& path)
{
    struct stat st;
    return ::lstat(Native(path).constData(), &st) == 0;
}

// Six letters or digits, different for every file a process makes.
QString Suffix()
{
    // The counter keeps two calls within the same clock tick apart, and the process number does so
    // between processes.
    static std::atomic<uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint64_t x = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 20)
                 ^ (static_cast<uint64_t>(::getpid()) << 40) ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    // Mixes the high bits into the low ones, since the digits below are taken from the low end.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    static const char kZnaki[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString s;
    for (int i = 0; i < 6; ++i, x /= 36)
        s += QLatin1Char(kZnaki[x % 36]);
    return s;
}

// A temporary file beside its target, locked while it lives so that the
// clean-up of another save never takes it for a left-over.
class TTemporary {
public:
    TTemporary() = default;
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;
    ~TTemporary()
    {
        // The file is removed while the lock is still held; closing it then lets the lock go.
        // After a move the temporary name is no longer this object's to remove.
        if (fd_ >= 0) {
            if (!moved_)
                Remove(path_);
            ::close(fd_);
        }
    }

    bool Create(const QString& target, QString* error)
    {
        // The exclusive open fails if the name exists, so no other file is ever opened by mistake.
        // Only that failure tries a new name; others, such as a missing folder, end at once.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target + kTymczasowy + Suffix();
            fd_ = ::open(Native(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                return Fail(error, target, SystemError(errno));
        }
        if (fd_ < 0)
            return Fail(error, target, QStringLiteral("no free temporary name"));
        ::flock(fd_, LOCK_EX);
        // The new file keeps the permissions of the one it replaces.
        struct stat st;
        if (::stat(Native(target).constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::fchmod(fd_, st.st_mode & 07777);
        return true;
    }

    // Every byte written, each write checked, and on the disk.
    bool Write(const QByteArray& data, QString* error)
    {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next starts at 4 and
        // asks for 6. An interrupted call is repeated, while a result of 0 counts as failure so
        // that the loop can't run for ever.
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t written = ::write(fd_, data.constData() + done, static_cast<size_t>(data.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return Fail(error, path_, written < 0 ? SystemError(errno) : QStringLiteral("incomplete write"));
            done += written;
        }
        // The content must be on the disk before the rename, or a power cut could leave the
        // target's name on an empty or partial file.
        if (::fsync(fd_) != 0)
            return Fail(error, path_, SystemError(errno));
        Trace(QStringLiteral("write ") + path_);
        return true;
    }

    // The rename swaps the target in one step. If it fails the object still owns its temporary,
    // and the destructor removes it.
    bool MoveOver(const QString& target, QString* error)
    {
        if (!Rename(path_, target))
            return Fail(error, target, SystemError(errno));
        moved_ = true;
        return true;
    }

    const QString& Path() const { return path_; }

private:
    QString path_;
    // -1 until a file has been created; from then on the open descriptor also carries the lock.
    int fd_ = -1;
    bool moved_ = false;
};

// Removes what an interrupted save of target left: its temporary files that
// no save holds.
void RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    // The file name is escaped, so its dots match only dots, and exactly six suffix characters are
    // asked for: a user's file that merely starts alike is left alone.
    const QRegularExpression own(u'^' + QRegularExpression::escape(info.fileName() + kTymczasowy)
                                 + QStringLiteral("[0-9a-z]{6}$"));
    // Hidden files are included because a target whose name starts with a dot has hidden
    // temporaries.
    const QStringList names = info.dir().entryList({info.fileName() + kTymczasowy + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (!own.match(name).hasMatch())
            continue;
        const QString path = info.dir().filePath(name);
        const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The lock is tried without waiting: a save still at work holds it, and its file is passed
        // over. A process that died has lost its lock, so its file goes.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            Remove(path);
        ::close(fd);
    }
}

QString ResolvedTarget(const QString& path)
{
    // Renaming over a symbolic link would replace the link itself, so the file it points to
    // becomes the target.
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

bool WriteOne(const QString& target, const QByteArray& data, QString* error)
{
    RemoveLeftovers(target);
    TTemporary temporary;
    // Each step runs only if the one before succeeded; on failure the temporary cleans up after
    // itself and the target is untouched.
    return temporary.Create(target, error) && temporary.Write(data, error) && temporary.MoveOver(target, error);
}

// One file of a group as the marker records it. HadPrevious decides between putting the old file
// back and removing the new one.
struct TEntry {
    bool HadPrevious = false;
    QString Target;
    QString Temporary;
};

QByteArray MarkerText(const std::vector<TEntry>& entries)
{
    // Paths are percent-encoded, so a tab or line break in a name can't be taken for a separator:
    // "/a b" is written as "%2Fa%20b".
    QByteArray text = kNaglowekZamiany + '\n';
    for (const TEntry& e : entries)
        text += (e.HadPrevious ? "1\t" : "0\t") + e.Target.toUtf8().toPercentEncoding() + '\t'
                + e.Temporary.toUtf8().toPercentEncoding() + '\n';
    return text;
}

bool ParseMarker(const QByteArray& text, std::vector<TEntry>& entries)
{
    QList<QByteArray> lines = text.split('\n');
    // A complete marker ends in a line break, so the split gives an empty last piece: one entry
    // makes three pieces. Text cut off before that break is refused.
    if (lines.size() < 3 || lines.front() != kNaglowekZamiany || !lines.back().isEmpty())
        return false;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        // An empty temporary name is accepted, as undoing skips it; an empty target is not. On
        // failure the list may already hold earlier entries, so the caller must not use it.
        if (fields.size() != 3 || (fields[0] != "0" && fields[0] != "1") || fields[1].isEmpty())
            return false;
        entries.push_back({fields[0] == "1", QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1])),
                           QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2]))});
    }
    return true;
}

// The previous file stays under a second name until the group is replaced.
bool KeepPrevious(const QString& target)
{
    const QString kept = target + kPoprzedni;
    // An old kept file must go first, because neither linking nor copying replaces an existing
    // name.
    Remove(kept);
    // The link is a second name for the same file, so a later rename over the target leaves the
    // old content reachable here.
    if (::link(Native(target).constData(), Native(kept).constData()) != 0) {
        // A file system without hard links gets a copy, on the disk.
        if (!QFile::copy(target, kept))
            return false;
        const int fd = ::open(Native(kept).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            return false;
    }
    Trace(QStringLiteral("link ") + target + u' ' + kept);
    return true;
}

// Puts every target back as the marker says; idempotent, so a crash inside
// it is mended by the next call.
bool Undo(const std::vector<TEntry>& entries, QString* error)
{
    for (const TEntry& e : entries) {
        const QString kept = e.Target + kPoprzedni;
        if (e.HadPrevious) {
            // No kept file means that this target was put back by an earlier, interrupted undo, so
            // it is left as it is.
            if (Exists(kept) && !Rename(kept, e.Target))
                return Fail(error, e.Target, SystemError(errno));
            // A rename between two links of one file does nothing.
            Remove(kept);
        } else {
            // There was no file here before the group, so putting it back means having none; it
            // may not have been moved in yet.
            Remove(e.Target);
        }
        if (!e.Temporary.isEmpty())
            Remove(e.Temporary);
    }
    return true;
}

} // namespace

// Returns the function object itself, so a caller sets the trace by assigning to the result.
std::function<void(const QString&)>& SafeWriteTrace()
{
    static std::function<void(const QString&)> trace;
    return trace;
}

bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    return WriteOne(ResolvedTarget(path), data, error);
}

// The writer fills memory first, so a writer that ignores the results of its
// writes cannot leave a short file behind unnoticed.
bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer,
                     QString* error)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Until the writer has agreed, nothing on the disk has been touched.
    if (!writer(buffer))
        return Fail(error, path, QStringLiteral("writing aborted"));
    buffer.close();
    return WriteFileSafely(path, data, error);
}

bool RecoverInterruptedWrite(const QString& firstPath, QString* error)
{
    const QString marker = QFileInfo(firstPath).absoluteFilePath() + kZamiana;
    // The marker is itself written through a temporary, which a crash can leave behind.
    RemoveLeftovers(marker);
    if (!Exists(marker))
        return true;
    QFile file(marker);
    std::vector<TEntry> entries;
    // A marker that can't be read stays in place and the call fails, so later group saves with
    // this first path are refused rather than built on an unknown state.
    if (!file.open(QIODevice::ReadOnly) || !ParseMarker(file.readAll(), entries)) {
        if (error)
            *error = QStringLiteral("Cannot undo the interrupted save recorded in \"%1\"").arg(marker);
        return false;
    }
    file.close();
    if (!Undo(entries, error))
        return false;
    // The marker goes only when every target is back; after a failed undo it stays, and the next
    // call tries again.
    Remove(marker);
    SyncFolder(Folder(marker));
    return true;
}

bool WriteFilesSafely(const std::vector<std::pair<QString, QByteArray>>& files, QString* error)
{
    if (files.empty())
        return true;
    // Must come before the loop below, which removes kept files: an unfinished group still needs
    // them to be put back.
    if (!RecoverInterruptedWrite(files.front().first, error))
        return false;
    const QString marker = QFileInfo(files.front().first).absoluteFilePath() + kZamiana;
    std::vector<TEntry> entries;
    // Holds the temporaries and their locks until the function returns, so leaving early removes
    // those not yet moved.
    std::vector<std::unique_ptr<TTemporary>> temporaries;
    std::set<QString> folders;
    for (const auto& [path, data] : files) {
        const QString target = QFileInfo(ResolvedTarget(path)).absoluteFilePath();
        // Only a regular file is ever replaced (and put back).
        if (Exists(target) && !QFileInfo(target).isFile())
            return Fail(error, target, QStringLiteral("not a regular file"));
        RemoveLeftovers(target);
        Remove(target + kPoprzedni);
        auto temporary = std::make_unique<TTemporary>();
        if (!temporary->Create(target, error) || !temporary->Write(data, error))
            return false;
        // Taken while the target is still the old one. Anything but a regular file was refused
        // above, so false means there was none.
        entries.push_back({QFileInfo(target).isFile(), target, temporary->Path()});
        temporaries.push_back(std::move(temporary));
        folders.insert(Folder(target));
    }
    // Entries without a kept file do no harm here, as removing a missing name is ignored.
    const auto dropKept = [&entries] {
        for (const TEntry& e : entries)
            Remove(e.Target + kPoprzedni);
    };
    for (const TEntry& e : entries) {
        if (e.HadPrevious && !KeepPrevious(e.Target)) {
            dropKept();
            return Fail(error, e.Target, QStringLiteral("cannot keep the previous file"));
        }
    }
    // The kept names must be on the disk before the marker is, since an undo relies on them.
    for (const QString& folder : folders)
        SyncFolder(folder);
    // From here until the marker is removed, a crash leads to an undo; before it, no target has
    // changed.
    if (!WriteOne(marker, MarkerText(entries), error)) {
        dropKept();
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!temporaries[i]->MoveOver(entries[i].Target, error)) {
            // The null pointer keeps the message of the failed move from being overwritten.
            // Temporaries removed here are tried again by their destructors, which does nothing.
            Undo(entries, nullptr);
            Remove(marker);
            SyncFolder(Folder(marker));
            return false;
        }
    }
    // This is the point where the group counts as saved: without the marker, recovery leaves the
    // new files alone.
    Remove(marker);
    SyncFolder(Folder(marker));
    // Kept files go last. If they went while the marker could still be found, an undo would miss
    // them and leave a mix of old and new files. Those left by a crash just before this are
    // removed by the next group save of the same targets.
    dropKept();
    return true;
}
