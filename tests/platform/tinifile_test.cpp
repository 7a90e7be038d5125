/*
 * Checks TIniFile by its effect on real bytes: a test prepares a path, reads or writes through the
 * object, then compares the returned values and often the whole file. The fixture owns the shared
 * state, a temporary folder and the ini path inside it, and its helpers go to the disk with QFile
 * and QDir instead of the class under test. Later tests turn to failures, which must leave the
 * file as it was, and to batches, where changes gather in memory until the outermost batch ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/regionalsettings.h"
#include "platform/tinifile.h"
#include "support/filesizelimit.h"

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts with its own empty folder
// and no ini file.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("ZoRV.ini"));
    }

    // Opens without the Text flag, so line ends reach the disk as the test spells them. The QFile
    // closes on return, which flushes the bytes before a TIniFile looks for them.
    void Put(const QByteArray& bytes) const
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Gives an empty array both for an empty file and for one that can't be opened; a test that
    // must tell the two apart looks at Entries instead.
    QByteArray Bytes() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(IniFileTest, NamesAreCaseInsensitiveAndMayHoldSpaces)
{
    Put("[Navigation Panel]\r\nActivePageIndex=2\r\n[Main]\r\n  Default Language =  PL  \r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("navigation panel"), QStringLiteral("ACTIVEPAGEINDEX"), 0), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("MAIN"), QStringLiteral("default language"), QString()),
              QStringLiteral("PL"));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("main"), QStringLiteral("DEFAULT LANGUAGE")));

    // The file keeps the spelling it had; only the value changes.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("mAIN"), QStringLiteral("DEFAULT language"), QStringLiteral("ENG")));
    // The rewritten line also loses its padding: "  Default Language =  PL  " becomes "Default
    // Language=ENG".
    EXPECT_EQ(Bytes(), QByteArray("[Navigation Panel]\r\nActivePageIndex=2\r\n[Main]\r\nDefault Language=ENG\r\n"));
}

TEST_F(IniFileTest, WritingKeepsEverythingElseOfTheFile)
{
    Put("; settings of the program\n"
        "\n"
        "[Main]\n"
        "Owner=zorv\n"
        "; the language of the last session\n"
        "Default Language=PL\n"
        "\n"
        "[Algorithms]\n"
        "Algorithm_List=1\n"
        "Algorithm_Random Liczba iteracji = 25\n"
        "\n"
        "[Gantt Options]\n"
        "Edit_strPrzerwa=Przerwa\n");
    TIniFile ini(path_);
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("Default Language"), QStringLiteral("ENG")));
    // A new key goes after the last key of its section, ahead of the blank line before [Gantt
    // Options]. The unknown section in the next call goes to the end of the file, with a blank
    // line put before its header.
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Algorithms"), QStringLiteral("Algorithm_MR"), false));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Mrowki"), QStringLiteral("LiczbaCykli"), 10));
    EXPECT_EQ(Bytes(), QByteArray("; settings of the program\n"
                                  "\n"
                                  "[Main]\n"
                                  "Owner=zorv\n"
                                  "; the language of the last session\n"
                                  "Default Language=ENG\n"
                                  "\n"
                                  "[Algorithms]\n"
                                  "Algorithm_List=1\n"
                                  "Algorithm_Random Liczba iteracji = 25\n"
                                  "Algorithm_MR=0\n"
                                  "\n"
                                  "[Gantt Options]\n"
                                  "Edit_strPrzerwa=Przerwa\n"
                                  "\n"
                                  "[Mrowki]\n"
                                  "LiczbaCykli=10\n"));
}

TEST_F(IniFileTest, NewFileIsWrittenWithWindowsLineEnds)
{
    TIniFile ini(path_);
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("Zakladka"), QStringLiteral("Zakładka")));
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Main"), QStringLiteral("Test"), true));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Results"), QStringLiteral("ActivePageIndex"), -3));
    // The blank line comes between sections, so the file does not begin with one.
    EXPECT_EQ(Bytes(), QStringLiteral("[Main]\r\nZakladka=Zakładka\r\nTest=1\r\n\r\n"
                                      "[Results]\r\nActivePageIndex=-3\r\n")
                           .toUtf8());
}

TEST_F(IniFileTest, MissingFileReadsAsDefaultsAndIsNotCreatedByReading)
{
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("SymbolPakietu"), QStringLiteral("RPX")),
              QStringLiteral("RPX"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Mrowki"), QStringLiteral("LiczbaMrowek"), 15), 15);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Algorithms"), QStringLiteral("Algorithm_List"), true));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Main")).isEmpty());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Main")));
    // Removing what isn't there counts as success, and neither this call nor the next may create
    // the file.
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("Main")));
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("Main"), QStringLiteral("Owner")));
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(IniFileTest, IntegersFollowTheOriginalRules)
{
    // A sign goes before the hex prefix, so "-$10" is -16 while "$-1" is refused. Hex digits fill
    // a 32-bit pattern, which makes "$FFFFFFFF" -1, but "$100000000" needs 33 bits and gives the
    // default. Decimal text must fit the signed range: 2147483647 is read, 2147483648 is not. The
    // smallest value is spelled -2147483647 - 1 because the literal 2147483648 doesn't fit a
    // 32-bit int before the minus applies.
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12", 12},           {" 7 ", 7},          {"-5", -5},         {"+5", 5},
        {"$FF", 255},         {"$ff", 255},        {"0x1F", 31},       {"0X10", 16},
        {"-$10", -16},        {"$FFFFFFFF", -1},   {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Unreadable: the default (-99).
        {"2147483648", -99},  {"$100000000", -99}, {"", -99},          {"12abc", -99},
        {"1.5", -99},         {"1,5", -99},        {"- 5", -99},       {"$", -99},
        {"0x", -99},          {"$-1", -99},        {"--1", -99},       {"1 2", -99},
        {"\xd9\xa3", -99},    {"True", -99},
    };
    QByteArray file("[S]\n");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        file += "k" + QByteArray::number(qulonglong(i)) + "=" + cases[i].text + "\n";
    Put(file);
    TIniFile ini(path_);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString key = QStringLiteral("k%1").arg(i);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), key, -99), cases[i].expected) << cases[i].text;
    }
}

TEST_F(IniFileTest, RealsUseTheRegionalNumberFormat)
{
    const QString s = QStringLiteral("Scheduling Options");
    const QString k = QStringLiteral("Wsp");
    {
        TIniFile ini(path_);
        ASSERT_TRUE(ini.WriteFloat(s, k, 0.3));
        EXPECT_TRUE(Bytes().contains("Wsp=0,3")) << Bytes().constData();
        EXPECT_DOUBLE_EQ(ini.ReadFloat(s, k, 9.0), 0.3);
    }
    TScopedFormatSettings point(EnglishFormatSettings());
    TIniFile ini(path_);
    // The "0,3" written above has to be refused as a whole; reading just its leading 0 would give
    // 0 instead of 9.0.
    EXPECT_DOUBLE_EQ(ini.ReadFloat(s, k, 9.0), 9.0) << "a comma is no decimal point";
    ASSERT_TRUE(ini.WriteFloat(s, k, -1.25));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(s, k, 9.0), -1.25);
    EXPECT_TRUE(Bytes().contains("Wsp=-1.25")) << Bytes().constData();
}

TEST_F(IniFileTest, BooleansAreAnyNonZeroInteger)
{
    Put("[Opcje]\nA=1\nB=0\nC=2\nD=-1\nE=True\nF=\n");
    TIniFile ini(path_);
    const QString s = QStringLiteral("Opcje");
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("A"), false));
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("B"), true));
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("C"), false));
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("D"), false));
    // Reading with both defaults shows that the default really comes through, where one fixed
    // answer could pass by luck. "True" is unreadable because a boolean goes through the integer
    // rules.
    for (const char* unreadable : {"E", "F", "Missing"}) {
        EXPECT_TRUE(ini.ReadBool(s, QString::fromLatin1(unreadable), true)) << unreadable;
        EXPECT_FALSE(ini.ReadBool(s, QString::fromLatin1(unreadable), false)) << unreadable;
    }
    ASSERT_TRUE(ini.WriteBool(s, QStringLiteral("C"), true));
    ASSERT_TRUE(ini.WriteBool(s, QStringLiteral("A"), false));
    EXPECT_EQ(Bytes(), QByteArray("[Opcje]\nA=0\nB=0\nC=1\nD=-1\nE=True\nF=\n"));
}

TEST_F(IniFileTest, StringsAreRawButTrimmed)
{
    Put("[Main]\nEmpty=\nQuoted=\"a b\"\nEq=x=y\n");
    TIniFile ini(path_);
    const QString s = QStringLiteral("Main");
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Empty"), QStringLiteral("def")), QString());
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Quoted"), QString()), QStringLiteral("\"a b\""));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Eq"), QString()), QStringLiteral("x=y"));

    // A line break in a value must not smuggle a key or a section into the file.
    ASSERT_TRUE(ini.WriteString(s, QStringLiteral("Zakladka"), QStringLiteral("a\r\n[Main]\nOwner=evil")));
    // The \r\n pair turns into one space and so does the lone \n, which keeps the text on its own
    // key line, where "[Main]" is no header.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Zakladka"), QString()), QStringLiteral("a [Main] Owner=evil"));
    EXPECT_FALSE(ini.ValueExists(s, QStringLiteral("Owner")));
}

TEST_F(IniFileTest, NamesThatCannotBeStoredAreRefused)
{
    Put("[Main]\nOwner=zorv\n");
    TIniFile ini(path_);
    const QString v = QStringLiteral("v");
    // Such names could not be read back as written: "a=b" would split into key a and value b,
    // ";Key" would look like a comment, "[Key" like a header, and a line break would cut the line
    // in two. A name of blanks trims to nothing.
    EXPECT_FALSE(ini.WriteString(QString(), QStringLiteral("Key"), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("  "), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Ma]in"), QStringLiteral("Key"), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("a=b"), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral(";Key"), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("[Key"), v));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("a\nb"), v));
    EXPECT_EQ(Bytes(), QByteArray("[Main]\nOwner=zorv\n"));
}

TEST_F(IniFileTest, SectionListingsAndRemoval)
{
    Put("top=ignored\n"
        "[Main]\r\nOwner=zorv\r\n; comment\r\nnot a key\r\nUser=\r\nowner=second\r\n\r\n"
        "[Empty]\r\n"
        "[Okna]\r\n; window positions\r\nx=1\r\n\r\n"
        "[Mrowki]\r\nAlfa=0,5\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Main"), QStringLiteral("Empty"),
                                               QStringLiteral("Okna"), QStringLiteral("Mrowki")}));
    // "owner" repeats "Owner" without regard to case, so the name is listed once, in its first
    // spelling.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("main")), (QStringList{QStringLiteral("Owner"), QStringLiteral("User")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("MAIN")),
              (QStringList{QStringLiteral("Owner=zorv"), QStringLiteral("User=")}));
    // Of two equal keys the first one counts.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("OWNER"), QString()), QStringLiteral("zorv"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("okna")));
    // A section counts as existing only if it holds a key, although ReadSections above lists the
    // bare header.
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Empty")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("not a key")));
    EXPECT_FALSE(ini.ValueExists(QString(), QStringLiteral("top")));

    // Erasing takes the header, the comment, the key and the blank line after them, so [Mrowki]
    // then follows [Empty] directly.
    ASSERT_TRUE(ini.EraseSection(QStringLiteral("OKNA")));
    ASSERT_TRUE(ini.DeleteKey(QStringLiteral("main"), QStringLiteral("OWNER")));
    // The rewrite uses one kind of line end throughout, so "top=ignored" now ends in \r\n.
    EXPECT_EQ(Bytes(), QByteArray("top=ignored\r\n"
                                  "[Main]\r\n; comment\r\nnot a key\r\nUser=\r\nowner=second\r\n\r\n"
                                  "[Empty]\r\n"
                                  "[Mrowki]\r\nAlfa=0,5\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Owner"), QString()), QStringLiteral("second"));
}

TEST_F(IniFileTest, Cp1250FileWithPolishLettersIsReadAndRewrittenAsUtf8)
{
    // "Zakładka" and "Przerwa świąteczna" in Windows-1250.
    Put("[Main]\r\nZakladka=Zak\xb3" "adka\r\n[Gantt Options]\r\nEdit_strPrzerwa=Przerwa \x9cwi\xb9teczna\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Zakladka"), QString()), QStringLiteral("Zakładka"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Gantt Options"), QStringLiteral("Edit_strPrzerwa"), QString()),
              QStringLiteral("Przerwa świąteczna"));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("BC_Owner"), QStringLiteral("Łódź")));
    // The [Gantt Options] value is converted as well, though nothing was written to it: a file
    // with two encodings could not be decoded as one text.
    EXPECT_EQ(Bytes(), QStringLiteral("[Main]\r\nZakladka=Zakładka\r\nBC_Owner=Łódź\r\n"
                                      "[Gantt Options]\r\nEdit_strPrzerwa=Przerwa świąteczna\r\n")
                           .toUtf8());
}

TEST_F(IniFileTest, Utf8ByteOrderMarkIsSkippedAndNotWritten)
{
    // The mark is the first three bytes; taken as text, they would stand before "[" and hide the
    // header. The literal is split before "adka" because a hex escape takes in the hex digits that
    // follow it, here "ad".
    Put("\xef\xbb\xbf[Main]\nZakladka=Zak\xc5\x82" "adka\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Zakladka"), QString()), QStringLiteral("Zakładka"));
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Main"), QStringLiteral("Test"), false));
    EXPECT_EQ(Bytes(), QByteArray("[Main]\nZakladka=Zak\xc5\x82" "adka\nTest=0\n"));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    TIniFile first(path_);
    TIniFile second(path_);
    // This read comes before the other object's write, so the last check fails if the first object
    // keeps answering from what it knew here.
    EXPECT_EQ(first.ReadInteger(QStringLiteral("Main"), QStringLiteral("N"), 0), 0);
    ASSERT_TRUE(second.WriteInteger(QStringLiteral("Main"), QStringLiteral("N"), 5));
    EXPECT_EQ(first.ReadInteger(QStringLiteral("Main"), QStringLiteral("N"), 0), 5);
}

TEST_F(IniFileTest, UnreadableTargetReadsAsDefaultsAndRefusesWrites)
{
    // A folder where the file should be: nothing to read, nothing may replace it.
    ASSERT_TRUE(QDir().mkdir(path_));
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("N"), 7), 7);
    EXPECT_FALSE(ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("N"), 1));
    // With a missing file an erase succeeds, but a target that exists and can't be read makes even
    // an erase fail.
    EXPECT_FALSE(ini.EraseSection(QStringLiteral("Main")));
    EXPECT_TRUE(QFileInfo(path_).isDir());

    TIniFile inMissingFolder(dir_.filePath(QStringLiteral("missing/ZoRV.ini")));
    EXPECT_FALSE(inMissingFolder.WriteString(QStringLiteral("Main"), QStringLiteral("N"), QStringLiteral("1")));
}

TEST_F(IniFileTest, FailedWriteReturnsFalseAndKeepsFileAndState)
{
    const QByteArray original("[Main]\r\nOwner=zorv\r\n");
    Put(original);
    TIniFile ini(path_);
    {
        // The file holds 20 bytes and each new value has 100 characters, so neither write can fit
        // under the limit.
        const zorv::test::FileSizeLimit limit(64);
        EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("Zakladka"), QString(100, QLatin1Char('x'))));
        EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("Owner"), QString(100, QLatin1Char('y'))));
    }
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("ZoRV.ini")});
    // The object has to forget the failed values too; if it kept them, a later successful write
    // could still put them on disk.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("Zakladka")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Owner"), QString()), QStringLiteral("zorv"));
}

TEST_F(IniFileTest, BatchWritesTheFileOnceAtTheEnd)
{
    Put("[Main]\nOwner=zorv\n");
    TIniFile ini(path_);
    {
        // While a batch is open, writes change what the object holds in memory, and the file
        // follows when the outermost batch ends.
        TIniFile::TBatch batch(ini);
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Wyswietlanie"), QStringLiteral("k%1").arg(i), i));
        {
            TIniFile::TBatch nested(ini);
            ASSERT_TRUE(ini.WriteBool(QStringLiteral("Main"), QStringLiteral("Test"), true));
            // The inner Commit reports success although nothing is on disk yet, because the outer
            // batch is still open.
            EXPECT_TRUE(nested.Commit());
        }
        ASSERT_TRUE(ini.DeleteKey(QStringLiteral("Main"), QStringLiteral("Owner")));
        // Reads inside the batch see its writes; the file has none of them yet.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Wyswietlanie"), QStringLiteral("k299"), 0), 299);
        EXPECT_TRUE(ini.ReadBool(QStringLiteral("Main"), QStringLiteral("Test"), false));
        EXPECT_EQ(Bytes(), QByteArray("[Main]\nOwner=zorv\n"));
        EXPECT_TRUE(batch.Commit());
    }
    TIniFile fresh(path_);
    EXPECT_EQ(fresh.ReadSection(QStringLiteral("Wyswietlanie")).size(), 300);
    EXPECT_EQ(fresh.ReadInteger(QStringLiteral("Wyswietlanie"), QStringLiteral("k150"), 0), 150);
    EXPECT_EQ(fresh.ReadSectionValues(QStringLiteral("Main")), QStringList{QStringLiteral("Test=1")});
}

TEST_F(IniFileTest, BatchEndedByItsDestructorStillWrites)
{
    TIniFile ini(path_);
    {
        // Commit isn't called, so the write has to come from the destructor at the end of the
        // block. A destructor returns nothing, so code that needs the result must call Commit.
        TIniFile::TBatch batch(ini);
        ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Results"), QStringLiteral("ActivePageIndex"), 1));
    }
    EXPECT_EQ(Bytes(), QByteArray("[Results]\r\nActivePageIndex=1\r\n"));
}

TEST_F(IniFileTest, BatchWithoutWritesLeavesFileAlone)
{
    TIniFile ini(path_);
    // Calls the pair directly, without a TBatch. With no change pending, EndUpdate returns true
    // and creates no file.
    ini.BeginUpdate();
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("N"), 3), 3);
    EXPECT_TRUE(ini.EndUpdate());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(IniFileTest, FailedBatchReportsFalseAndKeepsFile)
{
    const QByteArray original("[Main]\nOwner=zorv\n");
    Put(original);
    TIniFile ini(path_);
    {
        TIniFile::TBatch batch(ini);
        // These writes succeed because they reach only memory. The key lines alone come to 160
        // bytes, so the failure shows up in Commit.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Generator"), QStringLiteral("Key%1").arg(i), i));
        // Locals are destroyed in reverse order, so the limit ends before the batch does. The
        // unchanged file therefore also shows that the batch's destructor doesn't repeat the write
        // after a failed Commit.
        const zorv::test::FileSizeLimit limit(64);
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(Bytes(), original);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Generator")));
}

} // namespace

namespace {

TEST_F(IniFileTest, BatchOnAFileThatCannotBeReadReportsFalse)
{
    ASSERT_TRUE(QDir().mkdir(path_));
    TIniFile ini(path_);
    TIniFile::TBatch batch(ini);
    // Here the write is refused at once, because the content it would change can't be read. Commit
    // has no change to store, yet must still report the refusal.
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Main"), QStringLiteral("Owner"), QStringLiteral("x")));
    EXPECT_FALSE(batch.Commit()) << "a refused write is no success";
}

} // namespace
