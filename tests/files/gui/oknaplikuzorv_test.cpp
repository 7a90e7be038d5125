/*
 * Checks the windows shown around reading and saving a .zorv file: the question about settings,
 * the read report and the save dialog. The first tests build each window directly and compare its
 * layout, texts and results; they use open() or no display at all, so the test goes on while the
 * window exists. The last test installs the windows behind OknaPlikuZorv() and goes through
 * AskSettingsChoice, ShowReadReport and ZapiszJako. Those calls block until the window closes, so
 * the answer has to be queued on a timer beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/obslugaT.h"
#include "files/gui/oknaplikuzorv.h"
#include "files/plikzorv.h"
#include "support/kontrolkiokna.h"

namespace {

using zorv::test::Kontrolka;

TEST(OknoUstawieniaZorvTest, LayoutAndAnswers)
{
    // A null Przycisk means that the key is sent instead. Return has to give the same result as
    // the default button, and Escape the same as keeping the current settings.
    const struct {
        const char* Przycisk;
        int Klawisz;
        int Wynik;
    } przypadki[] = {
        {"btnUstawieniaZPliku", 0, QDialog::Accepted},
        {"btnUstawieniaBiezace", 0, QDialog::Rejected},
        {nullptr, Qt::Key_Return, QDialog::Accepted},
        {nullptr, Qt::Key_Escape, QDialog::Rejected},
    };
    for (const auto& p : przypadki) {
        // Each case needs a new window, because the answer closes it.
        TOknoUstawieniaZorv okno(QStringLiteral("Plik m.zorv zawiera"));
        // open() returns at once, unlike exec(), so the checks and the click can follow in plain
        // order.
        okno.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        EXPECT_EQ(okno.objectName(), QStringLiteral("OknoUstawieniaZorv"));
        EXPECT_EQ(okno.size(), QSize(520, 159));
        EXPECT_EQ(okno.windowTitle(), QGuiApplication::applicationDisplayName());
        auto* zPliku = Kontrolka<QPushButton>(&okno, "btnUstawieniaZPliku");
        auto* biezace = Kontrolka<QPushButton>(&okno, "btnUstawieniaBiezace");
        ASSERT_TRUE(zPliku && biezace);
        // The margins are 12 all round: the left button ends at 252, a gap of 16 leads to 268, and
        // the right one ends at 508 of 520. Below, 120 + 27 = 147 leaves 12 of 159.
        EXPECT_EQ(zPliku->geometry(), QRect(12, 120, 240, 27));
        EXPECT_EQ(biezace->geometry(), QRect(268, 120, 240, 27));
        EXPECT_EQ(zPliku->text(), QStringLiteral("Przyjąć ustawienia z pliku"));
        EXPECT_EQ(biezace->text(), QStringLiteral("Zostawić bieżące ustawienia"));
        EXPECT_TRUE(zPliku->isDefault());
        const auto etykiety = okno.findChildren<QLabel*>();
        ASSERT_EQ(etykiety.size(), 1);
        EXPECT_EQ(etykiety[0]->geometry(), QRect(12, 12, 496, 96));
        EXPECT_TRUE(etykiety[0]->wordWrap());
        EXPECT_EQ(etykiety[0]->text(), QStringLiteral("Plik m.zorv zawiera"));
        if (p.Przycisk)
            QTest::mouseClick(Kontrolka<QPushButton>(&okno, p.Przycisk), Qt::LeftButton);
        else
            QTest::keyClick(&okno, static_cast<Qt::Key>(p.Klawisz));
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.result(), p.Wynik) << (p.Przycisk ? p.Przycisk : "key");
    }
}

TEST(OknoOdczytuZorvTest, LayoutFollowsTheWindowAndOkCloses)
{
    TOknoOdczytuZorv okno(QStringLiteral("Odczyt pliku m.zorv"), QStringLiteral("Plik: m.zorv\r\n\r\nModel wczytany."), false);
    okno.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.objectName(), QStringLiteral("OknoOdczytuZorv"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Odczyt pliku m.zorv"));
    EXPECT_EQ(okno.size(), QSize(640, 360));
    EXPECT_EQ(okno.minimumSize(), QSize(360, 200));
    auto* memo = okno.findChild<QPlainTextEdit*>();
    auto* ok = Kontrolka<QPushButton>(&okno, "btnOK");
    ASSERT_TRUE(memo && ok);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The text goes in with CRLF line ends and comes back with a single \n for each; a doubled
    // break here would show as extra empty lines.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Plik: m.zorv\n\nModel wczytany."));
    // The right edge is 56 + 572 = 628, 12 short of 640. The text ends at 12 + 297 = 309, again 12
    // above the button at 321.
    EXPECT_EQ(memo->geometry(), QRect(56, 12, 572, 297));
    EXPECT_EQ(ok->geometry(), QRect(528, 321, 100, 27));
    EXPECT_TRUE(ok->isDefault());
    // The window grows by 160 and 140. The text takes up all of it (572 + 160 = 732, 297 + 140 =
    // 437), while the button keeps its size and moves by as much, to 688 and 461.
    okno.resize(800, 500);
    EXPECT_EQ(memo->geometry(), QRect(56, 12, 732, 437));
    EXPECT_EQ(ok->geometry(), QRect(688, 461, 100, 27));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
}

TEST(OknoOdczytuZorvTest, TheIconTellsAnErrorFromInformation)
{
    // Returns the icon as an image of its own, since the window and its label are gone when the
    // lambda ends.
    const auto obraz = [](bool blad) {
        TOknoOdczytuZorv okno(QStringLiteral("t"), QStringLiteral("x"), blad);
        auto* ikona = okno.findChild<QLabel*>(QStringLiteral("imgIkona"));
        EXPECT_NE(ikona, nullptr);
        EXPECT_EQ(ikona->geometry(), QRect(12, 12, 32, 32));
        return ikona->pixmap().toImage();
    };
    const QImage blad = obraz(true);
    const QImage informacja = obraz(false);
    // Both pictures must exist before they are compared, or one missing icon would pass as a
    // difference.
    ASSERT_FALSE(blad.isNull());
    ASSERT_FALSE(informacja.isNull());
    EXPECT_NE(blad, informacja);
}

TEST(SaveDialogZorvTest, ThePackageSaveDialog)
{
    TFileDialogRequest zadanie;
    zadanie.Title = QStringLiteral("Zapisz jako .zorv (pełny model)");
    zadanie.Filter = QStringLiteral("Model ZoRV (*.zorv)|*.zorv");
    zadanie.DefaultExt = QStringLiteral("zorv");
    zadanie.FileName = QStringLiteral("awaria_model.zorv");
    zadanie.InitialDir = QDir::tempPath();
    // The dialog is built but not run, so its settings can be read without a modal loop.
    const auto dialog = UtworzSaveDialogZorv(zadanie);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("SaveDialogZorv"));
    EXPECT_EQ(dialog->windowTitle(), zadanie.Title);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // One pair of caption and mask in the request must become one name filter.
    ASSERT_EQ(dialog->nameFilters().size(), 1);
    EXPECT_TRUE(dialog->nameFilters()[0].startsWith(QStringLiteral("Model ZoRV (*.zorv)")));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("zorv"));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles()[0]).fileName(), QStringLiteral("awaria_model.zorv"));
}

// The program's windows stand behind the opener's questions; a timer
// answers the modal window, and closes it should the answer miss.
TEST(OknaPlikuZorvTest, TheInstalledWindowsAnswerTheOpener)
{
    // There is no fixture here, so the test creates the shared O_S itself and releases it at the
    // end.
    UtworzO_S();
    ZainstalujOknaPlikuZorv();
    const auto odpowiedz = [](const char* przycisk) {
        // The timer is set before the blocking call and fires inside that call's event loop, when
        // the window is already the active modal one. The button name is captured by value, as the
        // outer lambda has returned by then.
        QTimer::singleShot(0, [przycisk] {
            if (QWidget* okno = QApplication::activeModalWidget())
                if (auto* p = okno->findChild<QPushButton*>(QString::fromLatin1(przycisk)))
                    p->click();
        });
        QTimer::singleShot(5000, [] {
            if (auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                okno->reject();
        });
    };
    odpowiedz("btnUstawieniaZPliku");
    EXPECT_TRUE(AskSettingsChoice(QStringLiteral("m.zorv")));
    odpowiedz("btnUstawieniaBiezace");
    EXPECT_FALSE(AskSettingsChoice(QStringLiteral("m.zorv")));
    QString tytul;
    // tytul can be captured by reference, because ShowReadReport does not return before the window
    // is closed and the test is still waiting in it.
    QTimer::singleShot(0, [&tytul] {
        if (QWidget* okno = QApplication::activeModalWidget()) {
            tytul = okno->windowTitle();
            okno->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        }
    });
    ShowReadReport(QStringLiteral("m.zorv"), QStringLiteral("tekst"), true);
    EXPECT_EQ(tytul, QStringLiteral("Odczyt pliku m.zorv"));
    QString nazwa;
    QTimer::singleShot(0, [&nazwa] {
        if (auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            nazwa = okno->objectName();
            okno->reject();
        }
    });
    // The timer rejects the dialog, so the request must come back as not accepted; the object name
    // noted on the way shows which window had opened.
    EXPECT_FALSE(OknaPlikuZorv().ZapiszJako(TFileDialogRequest()).Accepted);
    EXPECT_EQ(nazwa, QStringLiteral("SaveDialogZorv"));
    // The callbacks are global; emptied here, they do not open real windows in the tests that run
    // later.
    OknaPlikuZorv() = {};
    ZwolnijO_S();
}

} // namespace
