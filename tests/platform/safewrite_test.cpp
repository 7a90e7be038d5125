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
