// Qt's own texts (standard buttons, file dialogs) speak the interface
// language: Polish under the Polish interface, English under the English one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include "app/interfacelanguage.h"
#include "support/programfolder.h"

namespace {

// Writes each interface language into the ini file, selects it and compares Qt's button and file
// dialog texts with the expected ones, releasing the previous language before each choice and the
// last at teardown.
class JezykQt : public zorv::test::ProgramFolderTest {
protected:
    void TearDown() override
    {
        // Runs before the base class teardown, while the fixture is still set up.
        ReleaseInterfaceLanguage();
        ProgramFolderTest::TearDown();
    }
};

TEST_F(JezykQt, StandardButtonsAndFileDialogsFollowTheLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_ENG_MODULE), FolderPath(QStringLiteral("zorv.ENG"))));
    struct Przypadek {
        const char* jezyk;
        const char* tak;
        const char* nie;
        const char* szukajW;
    };
    // The row with an empty language expects Polish; it comes after ENG, so English texts left
    // over from that row would fail it.
    const Przypadek przypadki[] = {
        {"POL", "&Tak", "&Nie", "Szukaj w:"},
        {"ENG", "&Yes", "&No", "Look in:"},
        {"", "&Tak", "&Nie", "Szukaj w:"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.jezyk);
        WriteIni(QByteArray("[Main]\r\nInterfaceLanguage=") + p.jezyk + "\r\n");
        ReleaseInterfaceLanguage();
        SelectInterfaceLanguage();
        QMessageBox pytanie;
        pytanie.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(pytanie.button(QMessageBox::Yes)->text(), QString::fromUtf8(p.tak));
        EXPECT_EQ(pytanie.button(QMessageBox::No)->text(), QString::fromUtf8(p.nie));
        // Looks the text up by context and source string, so no file dialog has to open.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(p.szukajW));
    }
}

} // namespace
