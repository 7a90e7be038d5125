/*
 * Tests the window that offers a report after a failure, and the hooks of TObslugaRaportu that
 * open it. A failure thrown inside DeliverAtBoundary reaches the hook, which opens TOknoAwarii in
 * a modal loop; ReportMenuClick opens the same window without a failure. WOknie has to be called
 * before either of them, since it queues the callback that works on the window from inside the
 * loop and then presses OK. With the hook gone, or the window already open, the boundary falls
 * back to the standard message, which ScriptedDialogs records. Saved files and the work trace are
 * checked as well.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/gui/tform5.h"
#include "app/gui/zorvapplication.h"
#include "app/obslugaT.h"
#include "files/diagnostykaraportu.h"
#include "files/gui/obslugaraportu.h"
#include "files/gui/oknoawarii.h"
#include "files/sladpracy.h"
#include "platform/econverterror.h"
#include "platform/programpaths.h"
#include "oknoraportufixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::OknaRaportu;
using zorv::test::ScriptedDialogs;

// The hooks installed for each test.
class OknoAwarii : public zorv::test::OknoRaportuTest {
protected:
    void SetUp() override
    {
        OknoRaportuTest::SetUp();
        obsluga_ = std::make_unique<TObslugaRaportu>();
    }
    void TearDown() override
    {
        // Goes first, so that the exception hook is withdrawn before the base class releases the
        // trace and the report lock.
        obsluga_.reset();
        OknoRaportuTest::TearDown();
    }

    std::unique_ptr<TObslugaRaportu> obsluga_;
};

// Takes the addresses the window asks the desktop to open.
class TOdbiorcaAdresow : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Adresy;
public slots:
    // QDesktopServices finds this slot by its name as text, so the class needs Q_OBJECT, the slot
    // must take a QUrl, and a new name has to be changed in setUrlHandler too.
    void Otworz(const QUrl& adres) { Adresy << adres; }
};

// Never returns; the bool is there so that a lambda can return the call and fit what
// DeliverAtBoundary expects.
bool Rzuc(const char* komunikat)
{
    throw EConvertError(QString::fromUtf8(komunikat));
}

TEST_F(OknoAwarii, TheWindowHasItsNameSizeAndControls)
{
    const EConvertError wyjatek(QStringLiteral("Zła liczba"));
    // Built directly from the exception, without the hook, so the window can be shown without a
    // modal loop.
    TOknoAwarii okno(&wyjatek);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.objectName(), "OknoRaportuAwarii");
    EXPECT_EQ(okno.size(), QSize(560, 289));
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize()) << "a dialog border: the size is fixed";
    EXPECT_EQ(okno.font().family(), "Tahoma");
    EXPECT_EQ(okno.font().pointSize(), 9);
    // The button that shows the file starts out hidden, as there is no saved file yet. The message
    // gains a full stop on its way into the window.
    const struct {
        const char* nazwa;
        QRect miejsce;
        QString tekst;
        bool widoczna;
    } kontrolki[] = {
        {"imgIkona", {12, 12, 32, 32}, "", true},
        {"memKomunikat", {56, 12, 492, 96}, "Zła liczba.", true},
        {"lblOpis", {12, 120, 536, 34},
         "Możesz zapisać raport dla autora programu (model, przebieg pracy, opis błędu). Plik trafi do "
         "Dokumenty\\ZoRV\\Raporty.",
         true},
        {"btnZapiszRaport", {12, 162, 230, 27}, "Zapisz raport dla autora...", true},
        {"chkBezNazw", {256, 166, 292, 19}, "bez nazw (zanonimizowany)", true},
        {"lblWynik", {12, 198, 536, 48}, "", true},
        {"btnPokazPlik", {12, 250, 230, 27}, "Pokaż plik w folderze", false},
        {"btnOK", {448, 250, 100, 27}, "OK", true},
    };
    for (const auto& k : kontrolki) {
        auto* w = Kontrolka<QWidget>(&okno, k.nazwa);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), k.miejsce) << k.nazwa;
        EXPECT_EQ(w->isVisible(), k.widoczna) << k.nazwa;
        QString tekst;
        // The text is read according to the kind of control; QAbstractButton covers the push
        // buttons and the check box alike. The icon is a label without text, so it compares as
        // empty.
        if (auto* przycisk = qobject_cast<QAbstractButton*>(w))
            tekst = przycisk->text();
        else if (auto* etykieta = qobject_cast<QLabel*>(w))
            tekst = etykieta->text();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            tekst = memo->toPlainText();
        EXPECT_EQ(tekst, k.tekst) << k.nazwa;
    }
    EXPECT_FALSE(Kontrolka<QCheckBox>(&okno, "chkBezNazw")->isChecked());
    EXPECT_TRUE(Kontrolka<QPushButton>(&okno, "btnOK")->isDefault());
    EXPECT_TRUE(Kontrolka<QPlainTextEdit>(&okno, "memKomunikat")->isReadOnly());
    EXPECT_FALSE(Kontrolka<QLabel>(&okno, "imgIkona")->pixmap().isNull());
}

TEST_F(OknoAwarii, InEnglishTheWindowSpeaksEnglish)
{
    O_S->Language = QStringLiteral("ENG");
    // A null exception stands for a report without a failure, and the message field then explains
    // what the report is for.
    TOknoAwarii okno(nullptr);
    EXPECT_EQ(Kontrolka<QPushButton>(&okno, "btnZapiszRaport")->text(), "Save report for the author...");
    EXPECT_EQ(Kontrolka<QCheckBox>(&okno, "chkBezNazw")->text(), "without names (anonymised)");
    EXPECT_EQ(Kontrolka<QPushButton>(&okno, "btnPokazPlik")->text(), "Show file in folder");
    EXPECT_EQ(Kontrolka<QPlainTextEdit>(&okno, "memKomunikat")->toPlainText(),
              "Report without an error: model, work trace and window snapshot - to report an unexpected result.");
}

TEST(TekstKomunikatu, AFullStopEndsAMessageThatEndsInALetterOrDigit)
{
    // The stop is added after a letter or a digit and after nothing else: "wiersz 12" gains one,
    // "(brak)" and "Uwaga!" do not, and an empty message stays empty. The Polish letters check
    // that the exception's bytes are read as UTF-8.
    const struct {
        const char* komunikat;
        QString pokazany;
    } przypadki[] = {
        {"Zła liczba", "Zła liczba."}, {"Koniec.", "Koniec."}, {"Uwaga!", "Uwaga!"}, {"(brak)", "(brak)"},
        {"wiersz 12", "wiersz 12."},   {"żółw", "żółw."},      {"", ""},
    };
    for (const auto& p : przypadki) {
        const std::runtime_error wyjatek(p.komunikat);
        EXPECT_EQ(TOknoAwarii::TekstKomunikatu(&wyjatek), p.pokazany) << p.komunikat;
    }
}

TEST_F(OknoAwarii, AFailureOpensTheWindowOnceAndASecondGivesTheStandardMessage)
{
    int otwarcia = 0;
    WOknie([&](QDialog& okno) {
        ++otwarcia;
        EXPECT_EQ(Kontrolka<QPlainTextEdit>(&okno, "memKomunikat")->toPlainText(), "dzielenie przez zero.");
        EXPECT_TRUE(obsluga_->OknoOtwarte());
        // A failure while the window is open must not open a second one. It goes to the standard
        // message instead, and the count of visible windows stays at 1.
        EXPECT_FALSE(DeliverAtBoundary([] { return Rzuc("druga awaria"); }));
        EXPECT_EQ(OknaRaportu().size(), 1);
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"druga awaria"});
    });
    // The whole callback above runs inside this call. It returns false because the function threw,
    // even though the window was closed with OK.
    EXPECT_FALSE(DeliverAtBoundary([] { return Rzuc("dzielenie przez zero"); }));
    EXPECT_EQ(otwarcia, 1);
    EXPECT_FALSE(obsluga_->OknoOtwarte());
    EXPECT_TRUE(OknaRaportu().isEmpty());
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"druga awaria"}) << "the window itself asks nothing";
    // Both failures are traced, the outer one first, although just one of them got a window.
    EXPECT_EQ(Slad().filter(QRegularExpression("^WYJATEK")),
              (QStringList{"WYJATEK: EConvertError: dzielenie przez zero", "WYJATEK: EConvertError: druga awaria"}));

    // Closed, the window opens again for the next failure.
    WOknie([&](QDialog&) { ++otwarcia; });
    DeliverAtBoundary([] { return Rzuc("trzecia"); });
    EXPECT_EQ(otwarcia, 2);
}

TEST_F(OknoAwarii, TheReportCommandOpensTheWindowWithoutAFailure)
{
    WOknie([&](QDialog& okno) {
        EXPECT_EQ(Kontrolka<QPlainTextEdit>(&okno, "memKomunikat")->toPlainText(),
                  "Raport bez błędu: model, przebieg pracy i zrzut okna - do zgłoszenia nieoczekiwanego wyniku.");
        obsluga_->ReportMenuClick(); // already open: nothing more
        EXPECT_EQ(OknaRaportu().size(), 1);
    });
    // Opens the window and returns after the callback has run and OK has closed it.
    obsluga_->ReportMenuClick();
    EXPECT_TRUE(OknaRaportu().isEmpty());
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(OknoAwarii, TheWindowHoldsThePictureOfTheMainWindowWhileItIsOpen)
{
    // The picture is taken of the main window, so one has to be on the screen before the report
    // window opens.
    TForm5 glowne;
    glowne.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&glowne));
    QByteArray zrzut;
    // Copied inside the callback, because the picture is dropped once the window closes, as the
    // last check shows.
    WOknie([&](QDialog&) { zrzut = ZrzutOkna(); });
    obsluga_->ReportMenuClick();
    EXPECT_EQ(QImage::fromData(zrzut, "PNG").size(), glowne.size());
    EXPECT_TRUE(ZrzutOkna().isEmpty());
}

TEST_F(OknoAwarii, WithoutTheReportTheBoundaryShowsTheStandardMessage)
{
    // Destroying the object must put back the hook that was there before, here an empty one.
    obsluga_.reset();
    EXPECT_FALSE(static_cast<bool>(ApplicationExceptionHook())) << "the previous (empty) hook is back";
    // When nothing is thrown, the function's own result passes through the boundary.
    EXPECT_TRUE(DeliverAtBoundary([] { return true; }));
    EXPECT_FALSE(DeliverAtBoundary([] { return Rzuc("bez raportu"); }));
    // The return type must be written out, since a lambda that just throws would be taken as void.
    // An exception that is not a std::exception has no message, so a general text is shown, and
    // the trace below holds no line for it.
    EXPECT_FALSE(DeliverAtBoundary([]() -> bool { throw 42; }));
    EXPECT_TRUE(OknaRaportu().isEmpty());
    EXPECT_EQ(ScriptedDialogs().Texts(), (QStringList{"bez raportu", "Nieznany wyjątek"}));
    EXPECT_EQ(Slad(), QStringList{"WYJATEK: EConvertError: bez raportu"});
}

TEST_F(OknoAwarii, SavingWritesTheReportAndShowsWhereItWent)
{
    TOdbiorcaAdresow pulpit;
    // Addresses of files now go to pulpit instead of the desktop, so no file manager opens during
    // the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &pulpit, "Otworz");
    const struct {
        bool anonimowy;
        const char* poczatek;
    } przypadki[] = {{false, "awaria_"}, {true, "awaria_"}};
    for (const auto& p : przypadki) {
        // The results are copied out of the window in the callback, since the window is gone by
        // the time they are compared.
        QString etykieta;
        bool pokazPlik = false;
        WOknie([&](QDialog& okno) {
            Kontrolka<QCheckBox>(&okno, "chkBezNazw")->setChecked(p.anonimowy);
            QTest::mouseClick(Kontrolka<QPushButton>(&okno, "btnZapiszRaport"), Qt::LeftButton);
            etykieta = Kontrolka<QLabel>(&okno, "lblWynik")->text();
            pokazPlik = Kontrolka<QPushButton>(&okno, "btnPokazPlik")->isVisible();
            // Must come after saving, which is what makes this button visible.
            QTest::mouseClick(Kontrolka<QPushButton>(&okno, "btnPokazPlik"), Qt::LeftButton);
        });
        DeliverAtBoundary([] { return Rzuc("awaria do raportu"); });
        const QStringList linie = etykieta.split(u'\n');
        ASSERT_TRUE(linie[0].startsWith("Zapisano: ")) << etykieta.toStdString();
        // "Zapisano: " is 10 characters long; the path is the rest of the first line.
        const QFileInfo plik(linie[0].mid(10));
        EXPECT_TRUE(plik.exists());
        EXPECT_TRUE(plik.fileName().startsWith(p.poczatek));
        // The ending must be there in the anonymised case and absent in the other.
        EXPECT_EQ(plik.fileName().endsWith("_anonim.zorv"), p.anonimowy);
        EXPECT_EQ(QDir(plik.absolutePath()), QDir(FolderPath("Dokumenty/ZoRV/Raporty")));
        EXPECT_TRUE(pokazPlik);
        ASSERT_FALSE(pulpit.Adresy.isEmpty());
        // The folder is opened, not the file. takeLast empties the list, so the check above it
        // cannot pass in the second round on the first round's address.
        EXPECT_EQ(pulpit.Adresy.takeLast(), QUrl::fromLocalFile(plik.absolutePath()));
        if (p.anonimowy) {
            ASSERT_EQ(linie.size(), 2);
            // The dictionary takes the report's name without .zorv and adds its own ending, so a
            // report ending in _anonim.zorv gets one ending in _anonim_slownik.txt, in the same
            // folder.
            EXPECT_EQ(linie[1], "Słownik nazw (zostaje u Ciebie, nie wysyłaj): " + plik.completeBaseName()
                                    + "_slownik.txt");
            EXPECT_TRUE(QFile::exists(plik.absolutePath() + "/" + plik.completeBaseName() + "_slownik.txt"));
        } else {
            EXPECT_EQ(linie.size(), 1);
        }
        EXPECT_TRUE(Slad().contains("raport zapisany: " + plik.fileName()));
        QFile::remove(plik.absoluteFilePath()); // the next one may fall in the same second
    }
    // Gives file addresses back to the desktop for the tests that follow.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(OknoAwarii, AReportThatCannotBeSavedSaysWhyInTheWindow)
{
    // The reports go to Dokumenty/ZoRV/Raporty, and with a plain file named Dokumenty in the way
    // those folders cannot be made.
    QFile zajety(FolderPath(QStringLiteral("Dokumenty")));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly)); // a file where the folder should be
    zajety.close();
    QString etykieta;
    // Starts as true, so the false expected at the end has to come from the window.
    bool pokazPlik = true;
    WOknie([&](QDialog& okno) {
        QTest::mouseClick(Kontrolka<QPushButton>(&okno, "btnZapiszRaport"), Qt::LeftButton);
        etykieta = Kontrolka<QLabel>(&okno, "lblWynik")->text();
        pokazPlik = Kontrolka<QPushButton>(&okno, "btnPokazPlik")->isVisible();
    });
    obsluga_->ReportMenuClick();
    // The reason stands on a line of its own below the heading, and the button that shows the file
    // stays hidden.
    EXPECT_TRUE(etykieta.startsWith("Nie udało się zapisać raportu: \n")) << etykieta.toStdString();
    EXPECT_TRUE(etykieta.contains("raport; BLAD; ")) << etykieta.toStdString();
    EXPECT_FALSE(pokazPlik);
}

} // namespace

#include "oknoawarii_test.moc"
