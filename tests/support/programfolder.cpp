/*
 * Redirects the program's file paths into a temporary folder for the length of a test, and on top
 * of that creates and frees the central object O_S. The derived fixture sets the paths before it
 * creates O_S and resets them after O_S is gone.
 */
#include "support/programfolder.h"

#include <QFile>

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "model/czaszero.h"
#include "platform/programpaths.h"

namespace zorv::test {

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    SetProgramFilePath(folder_.filePath(QStringLiteral("zorv")));
    // Reports land here, never in the user's own Documents folder.
    SetDocumentsFolder(folder_.filePath(QStringLiteral("Dokumenty")));
}

void ProgramFolderTest::TearDown()
{
    SetProgramFilePath(QString());
    SetDocumentsFolder(QString());
}

QString ProgramFolderTest::IniPath() const
{
    return folder_.filePath(QStringLiteral("ZoRV.ini"));
}

void ProgramFolderTest::WriteIni(const QByteArray& text) const
{
    QFile file(IniPath());
    // Opening for writing alone truncates, so the text replaces the earlier INI content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray ProgramFolderTest::ReadIni() const
{
    QFile file(IniPath());
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CentralObjectTest::SetUp()
{
    ProgramFolderTest::SetUp();
    StanOknaGlownego() = TStanOknaGlownego();
    CurrentInterfaceLanguage.clear();
    UtworzO_S();
    O_S->KonstruktoryRPX();
}

void CentralObjectTest::TearDown()
{
    // Windows close first, while O_S still exists.
    ZamknijWszystkieOkna();
    PrzeliczanieCzasow() = {};
    ZwolnijO_S();
    StanOknaGlownego() = TStanOknaGlownego();
    ProgramFolderTest::TearDown();
}

} // namespace zorv::test
