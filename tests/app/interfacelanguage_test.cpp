/*
 * Checks how the interface language is picked from ZoRV.ini at start and how a new choice is
 * stored. The tests prepare a folder with or without an ini file and the zorv.ENG module, call
 * SelectInterfaceLanguage, then look at the global CurrentInterfaceLanguage, the texts from
 * ResStr, the recorded dialogs or the ini bytes. The selection is global state, so it has to be
 * released after a test. Saving a choice writes the ini file and leaves the running language as it
 * was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/interfacelanguage.h"
#include "platform/resourcestrings.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// Compared with the recorded dialog text as a whole, so both language halves and the \r\n between
// them must match.
const QString kMissingModule = QStringLiteral(
    "Brak pliku zorv.ENG - wersja angielska jest niedostępna.\r\n"
    "File zorv.ENG not found - the English version is not available.");
const QString kRestart = QStringLiteral(
    "Język interfejsu zmieni się po ponownym uruchomieniu programu.\r\n"
    "The interface language will change after restarting the program.");
const QString kNoWrite = QStringLiteral(
    "Nie udało się zapisać wyboru języka w pliku ZoRV.ini (brak uprawnień do folderu programu?).\r\n"
    "The language choice could not be saved in ZoRV.ini (no write access to the program folder?).");

// A program folder of its own, with the English module built with the
// program installed when a test asks for it.
class InterfaceLanguage : public zorv::test::ProgramFolderTest {
protected:
    void TearDown() override
    {
        // Comes before the base TearDown, while the folder fixture still stands, so that no
        // selection is carried into the next test.
        ReleaseInterfaceLanguage();
        ProgramFolderTest::TearDown();
    }

    void InstallEnglishModule()
    {
        // QFile::copy does not overwrite, so an installed module has to be removed before this is
        // called again.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_ENG_MODULE), FolderPath(QStringLiteral("zorv.ENG"))));
    }
};

TEST_F(InterfaceLanguage, SettingSelectsTheTextsAtStart)
{
    struct Case {
        const char* ini;
        bool module;
        const char* expected;
    };
    // Section, key and value match in any letter case, and spaces around the value are ignored.
    // ENG without the module, the unknown DEU and an empty file all end in POL.
    const Case cases[] = {
        {"[Main]\r\nInterfaceLanguage=ENG\r\n", true, "ENG"},
        {"[main]\r\ninterfacelanguage= eng \r\n", true, "ENG"},
        {"[Main]\r\nInterfaceLanguage=ENG\r\n", false, "POL"},
        {"[Main]\r\nInterfaceLanguage= pol \r\n", true, "POL"},
        {"[Main]\r\nInterfaceLanguage=DEU\r\n", true, "POL"},
        {"", true, "POL"},
    };
    for (const Case& c : cases) {
        QFile::remove(FolderPath(QStringLiteral("zorv.ENG")));
        if (c.module)
            InstallEnglishModule();
        WriteIni(c.ini);
        SelectInterfaceLanguage();
        EXPECT_EQ(CurrentInterfaceLanguage, QString::fromLatin1(c.expected)) << c.ini;
        ReleaseInterfaceLanguage();
    }
}

TEST_F(InterfaceLanguage, PolishDropsEnglishTextsLoadedEarlier)
{
    InstallEnglishModule();
    WriteIni("[Main]\r\nInterfaceLanguage=ENG\r\n");
    SelectInterfaceLanguage();
    ASSERT_EQ(CurrentInterfaceLanguage, "ENG");
    EXPECT_EQ(ResStr("Nazwa"), "Name") << "texts come from the English module";
    // There is no release between the two selections, so the second one has to drop the English
    // texts by itself.
    WriteIni("[Main]\r\nInterfaceLanguage=pol\r\n");
    SelectInterfaceLanguage();
    EXPECT_EQ(CurrentInterfaceLanguage, "POL");
    EXPECT_EQ(ResStr("Nazwa"), "Nazwa");
}

TEST_F(InterfaceLanguage, MissingIniFileKeepsPolish)
{
    SelectInterfaceLanguage();
    EXPECT_EQ(CurrentInterfaceLanguage, "POL");
}

TEST_F(InterfaceLanguage, EnglishWithoutModuleIsRefusedAndNothingIsWritten)
{
    WriteIni("[Main]\r\nInterfaceLanguage=POL\r\n");
    SelectInterfaceLanguage();
    EXPECT_FALSE(SaveInterfaceLanguage(QStringLiteral("ENG")));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{kMissingModule});
    EXPECT_EQ(ReadIni(), QByteArray("[Main]\r\nInterfaceLanguage=POL\r\n"));
}

TEST_F(InterfaceLanguage, ChoosingTheActiveLanguageStoresItWithoutRestartMessage)
{
    SelectInterfaceLanguage();
    ASSERT_EQ(CurrentInterfaceLanguage, "POL");
    // This test wrote no ini file, so the save has to bring the key into being.
    EXPECT_TRUE(SaveInterfaceLanguage(QStringLiteral("POL")));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
    EXPECT_TRUE(ReadIni().contains("InterfaceLanguage=POL"));
}

TEST_F(InterfaceLanguage, ChoosingAnotherLanguageAsksForARestartAndKeepsTheRunningOne)
{
    InstallEnglishModule();
    WriteIni("[Other]\r\nKey=1\r\n");
    SelectInterfaceLanguage();
    EXPECT_TRUE(SaveInterfaceLanguage(QStringLiteral("ENG")));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{kRestart});
    EXPECT_EQ(CurrentInterfaceLanguage, "POL");
    const QByteArray ini = ReadIni();
    // The save must add its own section and leave foreign ones in place.
    EXPECT_TRUE(ini.contains("[Other]")) << ini.constData();
    EXPECT_TRUE(ini.contains("InterfaceLanguage=ENG")) << ini.constData();
}

TEST_F(InterfaceLanguage, UnwritableIniFileIsReported)
{
    // A folder in place of the file: reading gives nothing, writing fails.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ZoRV.ini")));
    SelectInterfaceLanguage();
    EXPECT_EQ(CurrentInterfaceLanguage, "POL");
    // POL is already active, so neither the module message nor the restart message can apply and
    // the write error stands alone.
    EXPECT_FALSE(SaveInterfaceLanguage(QStringLiteral("POL")));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{kNoWrite});
}

} // namespace
