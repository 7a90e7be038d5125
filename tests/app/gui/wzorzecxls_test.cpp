/*
 * Triggers the template command through its menu action and checks the dialog it asks with, the
 * workbook it writes and the progress window it shows. Dialog answers are queued before the
 * trigger, and the outcome is read once trigger() returns. The progress window is captured through
 * a hook while the command runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QProgressBar>

#include "app/stanoknaglownego.h"
#include "platform/czytnikxlsx.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/gui/postepwzorca.h"
#include "support/oknoglownefixture.h"

namespace {

// The template command of the main window, with the progress window the
// program installs; what the window showed is kept for the checks.
class WzorzecXls : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        // Wraps the normal progress function: that is called first so that there is a window to
        // find, its opening state is copied at once, before progress can alter it, and the result
        // is passed on to the command.
        ShowTemplateProgressHook() = [this] {
            auto postep = ShowTemplateProgress();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("PostepWzorca") && w->isVisible()) {
                    tytul = w->windowTitle();
                    rozmiar = w->size();
                    etykieta = w->findChild<QLabel*>(QStringLiteral("Etykieta"))->text();
                    maksimum = w->findChild<QProgressBar*>(QStringLiteral("Pasek"))->maximum();
                }
            return postep;
        };
        Otworz();
    }
    void TearDown() override
    {
        // The hook's lambda holds this fixture's pointer and would outlive it, so it goes before
        // the fixture does.
        ShowTemplateProgressHook() = nullptr;
        OknoGlowneTest::TearDown();
    }
    void Wybierz(const QString& plik)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
    }
    QString Plik(const QString& nazwa) const { return FolderPath(nazwa); }

    // These four keep their empty or zero values unless the hook finds a visible progress window;
    // the cancel test relies on that.
    QString tytul;
    QSize rozmiar;
    QString etykieta;
    int maksimum = 0;
};

} // namespace

TEST_F(WzorzecXls, TheItemAsksWhereAndWritesTheTemplate)
{
    QAction* pozycja = Akcja("Wzorzecxls1");
    ASSERT_TRUE(pozycja->isEnabled());
    const QString plik = Plik(QStringLiteral("moj_wzorzec.xlsx"));
    Wybierz(plik);
    pozycja->trigger();
    ASSERT_EQ(dialogi->Records().size(), 1);
    EXPECT_EQ(dialogi->Records()[0].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(dialogi->Records()[0].Caption, QStringLiteral("Zapisz plik wzorcowy"));
    EXPECT_EQ(dialogi->Records()[0].Text, QStringLiteral("wzorzec_xlsToZorv_v2.12.1.xlsx"));
    const TFileDialogRequest& dialog = StanOknaGlownego().SaveDialog2;
    EXPECT_EQ(dialog.Title, QStringLiteral("Zapisz plik wzorcowy"));
    EXPECT_EQ(dialog.DefaultExt, QStringLiteral("xlsx"));
    EXPECT_EQ(dialog.Filter, QStringLiteral("Plik Excel (*.xlsx)|*.xlsx"));
    // Reads the file back from disk, so the checks cover what was really written.
    const auto wzorzec = CzytajXlsx(plik);
    EXPECT_EQ(wzorzec->LiczbaArkuszy(), 7);
    EXPECT_EQ(wzorzec->Arkusz(1)->Komorka(1, 1), QStringLiteral("#ZASOBY#"));
    EXPECT_EQ(tytul, QStringLiteral("Generowanie wzorca"));
    EXPECT_EQ(rozmiar, QSize(380, 110));
    EXPECT_EQ(etykieta, QStringLiteral("Przygotowanie..."));
    EXPECT_EQ(maksimum, 8);
    // Qt returns null here when no override cursor is set, so a busy cursor left behind would fail
    // the check.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(WzorzecXls, CancelWritesNothing)
{
    dialogi->AnswerCancel();
    Akcja("Wzorzecxls1")->trigger();
    EXPECT_EQ(dialogi->Records().size(), 1);
    EXPECT_TRUE(QDir(FolderPath(QString())).entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty());
    EXPECT_TRUE(tytul.isEmpty());
}

TEST_F(WzorzecXls, AFolderThatCannotBeWrittenShowsTheFailureAndLeavesNoFile)
{
    // The test does not create the subfolder brak, which is what makes the write fail.
    const QString plik = Plik(QStringLiteral("brak/wzorzec.xlsx"));
    Wybierz(plik);
    // The program's failure window shows what went wrong; it is closed as
    // soon as it stands.
    QString pokazany;
    // Queued before the trigger, because the failure window holds up trigger() until it is closed;
    // the timer fires from the event loop running meanwhile. If no such window is visible then,
    // pokazany stays empty and the text check fails.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = qobject_cast<QDialog*>(w); okno && okno->objectName() == QStringLiteral("OknoRaportuAwarii")
                                                        && okno->isVisible()) {
                pokazany = okno->findChild<QPlainTextEdit*>(QStringLiteral("memKomunikat"))->toPlainText();
                okno->reject();
            }
    });
    Akcja("Wzorzecxls1")->trigger();
    EXPECT_TRUE(pokazany.contains(QStringLiteral("wzorzec.xlsx"))) << pokazany.toStdString();
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_FALSE(QApplication::overrideCursor());
}
