#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/safewrite.h"
#include "support/filesizelimit.h"

namespace {

class SafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        target_ = dir_.filePath(QStringLiteral("plik.txt"));
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void PutOldFile() const
    {
        QFile file(target_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content\n");
    }

    // Everything in the folder: a left-over temporary file shows up here.
    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString target_;
};

TEST_F(SafeWriteTest, WritesNewFileAndReplacesOldOne)
{
    QString error;
    EXPECT_TRUE(WriteFileSafely(target_, QByteArray("first"), &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target_), QByteArray("first"));
    EXPECT_TRUE(WriteFileSafely(target_, QByteArray("second, longer")));
    EXPECT_EQ(ReadAll(target_), QByteArray("second, longer"));
    EXPECT_TRUE(WriteFileSafely(target_, QByteArray()));
    EXPECT_EQ(QFileInfo(target_).size(), 0);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("plik.txt")});
}

TEST_F(SafeWriteTest, StreamingWriterFills)
{
    const bool ok = WriteFileSafely(target_, [](QIODevice& device) {
        device.write("a;");
        device.write("b\n");
        return true;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadAll(target_), QByteArray("a;b\n"));
}

TEST_F(SafeWriteTest, WriterFailingMidwayKeepsOldFileAndLeavesNoTemporary)
{
    PutOldFile();
    QString error;
    const bool ok = WriteFileSafely(
        target_,
        [](QIODevice& device) {
            device.write("half of the new con");
            return false;
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("plik.txt")});
}

TEST_F(SafeWriteTest, WriterThrowingKeepsOldFileAndLeavesNoTemporary)
{
    PutOldFile();
    EXPECT_THROW(WriteFileSafely(target_,
                                 [](QIODevice& device) -> bool {
                                     device.write("partial");
                                     throw std::runtime_error("boom");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("plik.txt")});
}

// A disk that fills up midway: the file system takes part of the data and
// then refuses the rest. That must never count as a complete save.
TEST_F(SafeWriteTest, ShortWriteFailsAndKeepsOldFile)
{
    PutOldFile();
    const QByteArray big(4096, 'x');
    const auto ignoringResults = [&big](QIODevice& device) {
        device.write(big);
        return true;
    };
    {
        const zorv::test::FileSizeLimit limit(1024);
        QString error;
        EXPECT_FALSE(WriteFileSafely(target_, big, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(WriteFileSafely(target_, ignoringResults));
    }
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("plik.txt")});
    EXPECT_TRUE(WriteFileSafely(target_, ignoringResults));
    EXPECT_EQ(ReadAll(target_), big);
}

TEST_F(SafeWriteTest, UnwritableTargetsFailAndKeepWhatWasThere)
{
    // Tests may run as root, for whom permissions do not stop a write; a
    // parent that is a regular file and a target that is a folder stop anyone.
    PutOldFile();
    QString error;
    EXPECT_FALSE(WriteFileSafely(target_ + QStringLiteral("/inside.txt"), QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));

    const QString folder = dir_.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(WriteFileSafely(folder, QByteArray("x")));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    EXPECT_FALSE(WriteFileSafely(dir_.filePath(QStringLiteral("missing/plik.txt")), QByteArray("x")));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("folder"), QStringLiteral("plik.txt")}));
}

} // namespace

class SafeWriteFilesTest : public SafeWriteTest {
protected:
    QString Second() const { return dir_.filePath(QStringLiteral("plik.txt!")); }
};

TEST_F(SafeWriteFilesTest, WritesEveryFile)
{
    QString error;
    EXPECT_TRUE(WriteFilesSafely({{Second(), QByteArray("ints")}, {target_, QByteArray("text")}}, &error))
        << error.toStdString();
    EXPECT_EQ(ReadAll(Second()), QByteArray("ints"));
    EXPECT_EQ(ReadAll(target_), QByteArray("text"));
    EXPECT_EQ(Entries().size(), 2);
}

TEST_F(SafeWriteFilesTest, AFileThatFailsLeavesEveryTargetAsItWas)
{
    PutOldFile();
    // The first file is complete before the second fails: it must not be
    // moved over its target either.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("plik.txt!")));
    QString error;
    EXPECT_FALSE(WriteFilesSafely({{target_, QByteArray("new")}, {Second(), QByteArray("ints")}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("plik.txt"), QStringLiteral("plik.txt!")}));
}

TEST_F(SafeWriteFilesTest, AShortWriteOfTheLastFileKeepsTheFirst)
{
    PutOldFile();
    {
        const zorv::test::FileSizeLimit limit(64);
        EXPECT_FALSE(WriteFilesSafely({{target_, QByteArray(32, 'a')}, {Second(), QByteArray(4096, 'b')}}));
    }
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("plik.txt")});
}

namespace {

// Every rename is followed at once by a sync of the folder it renamed into,
// so a power cut cannot take a finished save back.
TEST_F(SafeWriteFilesTest, EveryRenameIsFollowedBySyncingItsFolder)
{
    PutOldFile();
    QStringList steps;
    SafeWriteTrace() = [&steps](const QString& step) { steps << step; };
    EXPECT_TRUE(WriteFileSafely(target_, QByteArray("one")));
    EXPECT_TRUE(WriteFilesSafely({{target_, QByteArray("text")}, {Second(), QByteArray("ints")}}));
    EXPECT_TRUE(WriteFilesSafely({{target_, QByteArray("text 2")}, {Second(), QByteArray("ints 2")}}));
    SafeWriteTrace() = {};
    const QString folder = QFileInfo(target_).absolutePath();
    qsizetype renames = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (!steps[i].startsWith(QStringLiteral("rename ")))
            continue;
        ++renames;
        ASSERT_LT(i + 1, steps.size());
        EXPECT_EQ(steps[i + 1], QStringLiteral("sync-folder ") + folder) << steps.join(u'\n').toStdString();
    }
    // One for the single file, then per group the marker and each file.
    EXPECT_EQ(renames, 1 + 3 + 3) << steps.join(u'\n').toStdString();
    EXPECT_EQ(ReadAll(target_), QByteArray("text 2"));
    EXPECT_EQ(ReadAll(Second()), QByteArray("ints 2"));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("plik.txt"), QStringLiteral("plik.txt!")}));
}

// What an interrupted save leaves is removed by the next save of the same
// file, and nothing else: not another file's, not a name that only looks
// alike, not a temporary file a running save holds.
TEST_F(SafeWriteTest, TheNextSaveRemovesWhatAnInterruptedOneLeftAndNothingElse)
{
    const auto put = [this](const QString& name) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    const QStringList left = {"plik.txt.zorvtmp-a1b2c3", "plik.txt.zorvtmp-zzzzzz"};
    const QStringList kept = {"plik.txt.zorvtmp-a1b2c",  "plik.txt.zorvtmp-a1b2c3d", "plik.txt.zorvtmp-A1B2C3",
                              "inny.txt.zorvtmp-a1b2c3", "plik.txt.bak",             "plik.txt.zorvtmp-held01"};
    for (const QString& name : left + kept)
        put(name);
    // A save in progress holds its temporary file locked.
    const int held = ::open(QFile::encodeName(dir_.filePath(QStringLiteral("plik.txt.zorvtmp-held01"))).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_TRUE(WriteFileSafely(target_, QByteArray("new")));
    ::close(held);
    QStringList expected = kept;
    expected << QStringLiteral("plik.txt");
    expected.sort();
    QStringList entries = Entries();
    entries.sort();
    EXPECT_EQ(entries, expected);
}

TEST_F(SafeWriteFilesTest, AMarkerThatCannotBeFollowedStopsTheNextSave)
{
    PutOldFile();
    QFile marker(target_ + QStringLiteral(".zorvzamiana"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("zorv-zamiana 1\n2\tx\ty\n");
    marker.close();
    QString error;
    EXPECT_FALSE(RecoverInterruptedWrite(target_, &error));
    EXPECT_TRUE(error.contains(QStringLiteral(".zorvzamiana"))) << error.toStdString();
    EXPECT_FALSE(WriteFilesSafely({{target_, QByteArray("new")}, {Second(), QByteArray("ints")}}));
    EXPECT_EQ(ReadAll(target_), QByteArray("old content\n"));
    EXPECT_TRUE(RecoverInterruptedWrite(Second()));
}

} // namespace
