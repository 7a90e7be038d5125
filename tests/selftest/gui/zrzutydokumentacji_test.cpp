/*
 * Runs the documentation screenshots from their menu item on a real main window and checks the
 * log, pictures and chart descriptions they leave. Rozpocznij scripts the list file and the filter
 * and triggers the item, Czekaj turns the event loop until the automaton has finished, and
 * CzytajLog parses the log into a TLog. The automaton must still exist after its run, since its
 * folder is where the log and the pictures are read from. The hooks, drawing functions and time
 * scale are global: SetUp puts them in place before a window is opened, TearDown takes them back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/ganttseries.h"
#include "app/stanoknaglownego.h"
#include "app/gui/oknaprogramu.h"
#include "app/gui/rejestrokien.h"
#include "files/gui/raportproblemu.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"
#include "selftest/gui/oknazrzutow.h"
#include "selftest/gui/tautomatzrzutow.h"
#include "selftest/gui/turuchamiaczzrzutow.h"
#include "selftest/gui/uruchamiacztestow.h"
#include "support/oknoglownefixture.h"
#include "views/ganttharmonogramu.h"

namespace {

using zorv::test::ScriptedDialogs;

// Message boxes shown as real modal windows, so that a click that opens one
// meets the run's watchdog; every other question is scripted.
class TKomunikatyNaEkranie : public TScriptedDialogs {
public:
    void ShowMessage(const QString& text) override
    {
        // Recorded by the base first, so the text is found in Texts() even while the box is still
        // open.
        TScriptedDialogs::ShowMessage(text);
        QMessageBox okno(QMessageBox::Information, QStringLiteral("ZoRV"), text, QMessageBox::Ok);
        // A watchdog that misses the box must not hang the test.
        QTimer::singleShot(30000, &okno, &QMessageBox::reject);
        // exec() keeps the caller inside its click until the box is closed, while its own event
        // loop lets the run go on and photograph it. The timer above is bound to the box and dies
        // with it, so a box closed early leaves nothing behind.
        okno.exec();
    }
};

struct TLog {
    QStringList Linie;
    std::map<QString, QStringList> Pozycje; // file -> verdict, detail

    // A file that has no entry gives an empty text, so a comparison with a verdict fails with a
    // readable message where at() would throw.
    QString Werdykt(const QString& plik) const { return Pozycje.count(plik) ? Pozycje.at(plik).value(0) : QString(); }
    QString Opis(const QString& plik) const { return Pozycje.count(plik) ? Pozycje.at(plik).value(1) : QString(); }
};

class ZrzutyDokumentacji : public zorv::test::OknoGlowneTest {
protected:
    void SetUp() override
    {
        OknoGlowneTest::SetUp();
        // The program's start-up installs how schedules are drawn and
        // rescheduled.
        ZainstalujRysowanieGantta();
        ZainstalujReHarmonogramowanie();
        // A global factor; TearDown sets it back to 1.0 so that later tests run at the normal
        // pace.
        SkalaCzasuZrzutow() = 0.25;
        TestRunnerInstallHook() = InstallTestRunner;
        // The screenshot item is added by the tests menu's own hook, so it depends on the runner's
        // hook above: without the runner there is no tests menu to join.
        OnTestsMenu() = InstallScreenshotMenuItem;
        // Not the last word for a test that writes its own ini: opening the window with Test=0
        // there leaves the item out although this flag was set.
        O_S->TrybTestowy = true;
    }
    void TearDown() override
    {
        // The item goes first, while the menu it sits in still exists; the base fixture, which
        // holds the window, is taken down last.
        UninstallScreenshotMenuItem();
        OnTestsMenu() = nullptr;
        UninstallTestRunner();
        TestRunnerInstallHook() = nullptr;
        SkalaCzasuZrzutow() = 1.0;
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        OknoGlowneTest::TearDown();
    }

    // A small generated model in the main window, every window registered.
    void Model()
    {
        // The numbers matter to the tests below: the chart test traces the order Z2 and expects
        // exactly two workers, Pr1 and Pr2.
        NowyModelZGeneratora({.zasoby = 3, .zlecenia = 4, .procesy = 2, .operacjeMin = 2, .operacjeMax = 3,
                              .grupyPracownikow = 1, .pracownicy = 2});
        ZarejestrujOknaProgramu();
        // Fixed after the model is built, so that whatever draws random numbers later, such as a
        // generation during the run, starts from the same state.
        RandSeed = 99u;
    }
    QAction* Pozycja() const { return okno->findChild<QAction*>(QStringLiteral("mniZrzutyDok")); }
    // Null when no runner is installed as well as before the first run, so tests can use it to see
    // that nothing started.
    static TAutomatZrzutow* Automat() { return UruchamiaczZrzutow() ? UruchamiaczZrzutow()->Automat() : nullptr; }

    static QString Lista(const QString& nazwa) { return QStringLiteral(ZORV_TEST_DATA "/") + nazwa; }
    QString ListaZTekstu(const QString& tekst) const
    {
        // One fixed file name: a second call in the same test overwrites the first list. The file
        // is closed when f goes out of scope, before the caller can hand the path to a run.
        const QString plik = FolderPath(QStringLiteral("zrzuty_test.txt"));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst.toUtf8());
        return plik;
    }

    // Starts a run from the menu item with the list and the filter given.
    void Rozpocznij(const QString& lista, const QString& filtr = {}, TScriptedDialogs* dialogi = nullptr)
    {
        // A test that has put in its own dialog service passes it here, so that the answers are
        // queued where the run will ask.
        TScriptedDialogs& d = dialogi ? *dialogi : ScriptedDialogs();
        TDialogAnswer plik;
        plik.Files = QStringList{lista};
        // The order of the two answers is that of the questions: first the list file, then the
        // filter. An empty filter takes the whole list.
        d.Answer(plik);
        TDialogAnswer tekst;
        tekst.Text = filtr;
        d.Answer(tekst);
        // A failed assertion leaves only this helper; the test that called it goes on with its
        // next line.
        ASSERT_NE(Pozycja(), nullptr);
        Pozycja()->trigger();
        ASSERT_NE(Automat(), nullptr) << d.Texts().join('\n').toStdString();
    }
    static void Czekaj()
    {
        // qWait handles events, which the automaton needs to advance. The limit is 6000 waits of
        // 20 ms, about two minutes, after which the assertion below fails instead of hanging.
        for (int i = 0; i < 6000 && Automat() && !Automat()->Zakonczony(); ++i)
            QTest::qWait(20);
        ASSERT_TRUE(Automat() && Automat()->Zakonczony());
    }
    static TLog CzytajLog()
    {
        TLog log;
        QFile f(Automat()->Katalog() + QStringLiteral("log.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        // The log must begin with the UTF-8 byte order mark; its three bytes are cut off before
        // decoding, or they would stick to the first line.
        EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
        log.Linie = QString::fromUtf8(bajty.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& linia : log.Linie) {
            // The semicolon belongs to the prefix: it keeps out the heading line, which begins
            // with "ZRZUTY;". It also guarantees that the field pola[1] exists.
            if (!linia.startsWith(QLatin1String("ZRZUT;")))
                continue;
            const QStringList pola = linia.split(QLatin1Char(';'));
            // A picture may be logged only once; a repeated name would silently replace the
            // earlier verdict in the map.
            EXPECT_EQ(log.Pozycje.count(pola[1]), 0u) << linia.toStdString();
            // "ZRZUT;okno2.png;OK;1024x700, okno=TFormZasoby" is stored under okno2.png with the
            // verdict OK and the rest as detail. Anything after the third semicolon is joined
            // again, so a stray semicolon in a detail is not lost.
            log.Pozycje[pola[1]] = {pola.value(2), pola.mid(3).join(QLatin1Char(';'))};
        }
        return log;
    }
    // A missing or unreadable file gives a null image, whose size matches no expected one.
    static QImage Obraz(const QString& plik) { return QImage(Automat()->Katalog() + plik); }
};

TEST_F(ZrzutyDokumentacji, TheItemFollowsTheTestsItemInTestModeOnly)
{
    WriteIni("[Main]\r\nTest=0\r\n");
    Otworz();
    EXPECT_EQ(Pozycja(), nullptr);
    // Otworz is called twice in this test, so the first window, the report and the runner are
    // removed by hand before the second opening.
    delete okno;
    UninstallProblemReport();
    UninstallTestRunner();

    WriteIni("[Main]\r\nTest=1\r\n");
    Otworz();
    ASSERT_NE(Pozycja(), nullptr);
    EXPECT_EQ(Pozycja()->text(), "test - Zrzuty do dokumentacji...");
    const QList<QAction*> pozycje = okno->findChild<QMenu*>(QStringLiteral("MenuG_Testy"))->actions();
    // Guards the two indexes below. The tests item leads and the screenshot item comes right after
    // it, before any separator.
    ASSERT_GE(pozycje.size(), 2);
    EXPECT_EQ(pozycje[0]->objectName(), "mniTestyWszystkie");
    EXPECT_EQ(pozycje[1], Pozycja());
}

TEST_F(ZrzutyDokumentacji, AListOfWindowsMenusAndListsGivesItsPicturesAndLog)
{
    Model();
    // The dialog service takes ownership; the plain pointer is kept to queue the answers and to
    // read the texts afterwards.
    auto* dialogi = new TKomunikatyNaEkranie;
    const auto poprzednie = SetDialogService(std::unique_ptr<TDialogService>(dialogi));
    // Remembered because the run may change the caption for its pictures; the last check wants it
    // back.
    const QString tytul = StanOknaGlownego().Caption;
    Rozpocznij(Lista(QStringLiteral("zrzuty_okna.txt")), {}, dialogi);
    Czekaj();
    const TLog log = CzytajLog();
    ASSERT_GE(log.Linie.size(), 2);
    EXPECT_TRUE(log.Linie.first().startsWith("ZRZUTY;ZoRV;")) << log.Linie.first().toStdString();
    EXPECT_TRUE(log.Linie.first().contains(";model_listy=;rozmiar=1024x700;filtr=")) << log.Linie.first().toStdString();
    // The 18 entries are those of the closing summary: 11 pictures, 0 missing, 3 skipped and 4
    // errors.
    EXPECT_EQ(log.Pozycje.size(), 18u) << log.Linie.join('\n').toStdString();

    EXPECT_EQ(log.Werdykt("okno2.png"), "OK") << log.Opis("okno2.png").toStdString();
    // The log keeps its fields apart: the detail's ";" become ",".
    EXPECT_EQ(log.Opis("okno2.png"), "1024x700, okno=TFormZasoby");
    EXPECT_EQ(Obraz("okno2.png").size(), QSize(1024, 700));

    EXPECT_EQ(log.Werdykt("siatka.png"), "OK") << log.Opis("siatka.png").toStdString();
    const QImage siatka = Obraz("siatka.png");
    EXPECT_FALSE(siatka.isNull());
    // A picture of a single control is narrower than its window, which the run sets to 1024
    // pixels.
    EXPECT_LT(siatka.width(), 1024);
    EXPECT_EQ(log.Opis("siatka.png"), QStringLiteral("%1x%2, okno=TFormZasoby").arg(siatka.width()).arg(siatka.height()));

    EXPECT_EQ(log.Werdykt("wezel.png"), "OK") << log.Opis("wezel.png").toStdString();
    EXPECT_TRUE(log.Opis("wezel.png").endsWith(", okno=TForm_k3")) << log.Opis("wezel.png").toStdString();

    EXPECT_EQ(log.Werdykt("komunikat.png"), "OK") << log.Opis("komunikat.png").toStdString();
    // The click has not returned when the picture is taken, because the message box holds it; the
    // detail says so.
    EXPECT_TRUE(log.Opis("komunikat.png").endsWith(", okno=QMessageBox (w trakcie Click)"))
        << log.Opis("komunikat.png").toStdString();
    EXPECT_FALSE(Obraz("komunikat.png").isNull());
    // The run has to close the box it photographed, or the click would stay blocked and the window
    // behind it disabled.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialogi->Texts().contains(QStringLiteral("Harmonogram nie został jeszcze wygenerowany.")));

    const std::pair<const char*, const char*> pominiete[] = {
        {"reczny.png", "recznie (etap R)"},
        {"etap3.png", "etap 3 - nie w automacie"},
    };
    for (const auto& [plik, opis] : pominiete) {
        EXPECT_EQ(log.Werdykt(plik), "POMINIETY") << plik;
        EXPECT_EQ(log.Opis(plik), opis) << plik;
    }
    EXPECT_EQ(log.Werdykt("inny_model.png"), "POMINIETY");
    // Only the beginning is compared, since the text ends with the name of the model that happens
    // to be open.
    EXPECT_TRUE(log.Opis("inny_model.png").startsWith("inny model - pozycja dla demo_B, otwarty: "));
    // Entries that cannot be understood are logged with their reason and do not stop the list: the
    // pictures after them are still made.
    const std::pair<const char*, const char*> bledy[] = {
        {"forma17.png", "nieznany numer formy: 17"},
        {"nieznany.png", "nieznany rodzaj \"cos\""},
        {"bez_dwukropka.png", "nieznany krok \"forma2\""},
        {"menu_nie_ostatnie.png", "krok menu musi byc ostatni w \"menu:Form5.MenuG_Pliki + forma:2\""},
    };
    for (const auto& [plik, opis] : bledy) {
        EXPECT_EQ(log.Werdykt(plik), "BLAD") << plik;
        EXPECT_EQ(log.Opis(plik), opis) << plik;
    }

    // The File menu and its Open submenu, open over the main window.
    EXPECT_EQ(log.Werdykt("menu_plik.png"), "OK") << log.Opis("menu_plik.png").toStdString();
    EXPECT_TRUE(log.Opis("menu_plik.png").contains(", menu: okna 2, klawisze ")) << log.Opis("menu_plik.png").toStdString();
    EXPECT_FALSE(log.Opis("menu_plik.png").contains("UWAGA"));
    // The menus lie over the left of the window, below its File item; the
    // rest is the window as it is without them.
    const QImage glowne = Obraz("glowne.png");
    const QImage menu = Obraz("menu_plik.png");
    ASSERT_EQ(glowne.size(), QSize(1024, 700));
    // Equal sizes are required before the loop, which reads the same coordinates from both
    // pictures.
    ASSERT_EQ(menu.size(), glowne.size());
    // Starts as a null rectangle and grows to the smallest one that holds all differing pixels.
    // Its edges then tell where the menus lie: close to the left border, more than 200 wide and
    // 100 high, and not reaching the right border.
    QRect rozne;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x)
            if (menu.pixel(x, y) != glowne.pixel(x, y))
                rozne |= QRect(x, y, 1, 1);
    EXPECT_LT(rozne.left(), 60) << rozne.left();
    EXPECT_GT(rozne.width(), 200);
    EXPECT_GT(rozne.height(), 100);
    EXPECT_LT(rozne.right(), 1000);
    // On a window smaller than its menus the picture grows to hold them,
    // white where neither the window nor a menu lies.
    EXPECT_EQ(log.Werdykt("menu_maly.png"), "OK") << log.Opis("menu_maly.png").toStdString();
    EXPECT_TRUE(log.Opis("menu_maly.png").contains(", menu: okna 2, klawisze 3")) << log.Opis("menu_maly.png").toStdString();
    const QImage maly = Obraz("menu_maly.png");
    EXPECT_GT(maly.height(), 150);
    // The bottom right corner is beyond the small window and also beyond the menus, so it shows
    // the fill colour.
    EXPECT_EQ(maly.pixel(maly.width() - 1, maly.height() - 1), qRgb(255, 255, 255));
    // The File menu reaches below the window: its frame and last item.
    int menuPonizej = 0;
    // Counts the pixels that are not white in the lowest 10 rows of the first 250 columns, 2500 at
    // most. More than 20 means that something of the menu is drawn there and the picture was not
    // just padded.
    for (int y = maly.height() - 10; y < maly.height(); ++y)
        for (int x = 0; x < 250; ++x)
            menuPonizej += maly.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(menuPonizej, 20);

    EXPECT_EQ(log.Werdykt("warianty.png"), "OK") << log.Opis("warianty.png").toStdString();
    EXPECT_TRUE(log.Opis("warianty.png").contains(", lista rozwinieta (")) << log.Opis("warianty.png").toStdString();
    EXPECT_EQ(log.Werdykt("popup_siatki.png"), "OK") << log.Opis("popup_siatki.png").toStdString();
    EXPECT_TRUE(log.Opis("popup_siatki.png").contains(", menu: okna 1, klawisze 0"))
        << log.Opis("popup_siatki.png").toStdString();
    EXPECT_EQ(log.Werdykt("os_dolna.png"), "OK") << log.Opis("os_dolna.png").toStdString();
    EXPECT_TRUE(log.Opis("os_dolna.png").contains(", menu: okna 1, klawisze 0")) << log.Opis("os_dolna.png").toStdString();
    EXPECT_EQ(log.Werdykt("wybor.png"), "OK") << log.Opis("wybor.png").toStdString();
    // Index 2 is the third entry: the choice made by the step stays in the window after the run.
    EXPECT_EQ(FormaNr(3)->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"))->currentIndex(), 2);
    // A menu or list left open would lie over the next picture and catch its keys, so the run must
    // leave none.
    EXPECT_TRUE(WidoczneMenu().isEmpty());
    EXPECT_TRUE(WidoczneListyRozwiniete().isEmpty());

    EXPECT_EQ(log.Linie.last(), "PODSUMOWANIE;zrzuty=11;braki=0;pominiete=3;bledy=4");
    EXPECT_TRUE(dialogi->Texts().last().startsWith("Zrzuty do dokumentacji zakonczone.\n\nzrzuty: 11, braki: 0, "
                                                   "pominiete: 3, bledy: 4\n\n"));
    EXPECT_TRUE(QFile::exists(Automat()->Katalog() + "zrzuty_uzyte.txt"));
    // The main window's picture hid the tests menu and the other windows for
    // a moment only.
    EXPECT_TRUE(okno->findChild<QMenu*>(QStringLiteral("MenuG_Testy"))->menuAction()->isVisible());
    EXPECT_TRUE(FormaNr(2)->isVisible());
    EXPECT_EQ(StanOknaGlownego().Caption, tytul);
}

TEST_F(ZrzutyDokumentacji, EscEndsASecondRunAtItsNextStep)
{
    Model();
    const QString lista = ListaZTekstu(QStringLiteral("a.png|1|forma:2\nb.png|1|forma:13\nc.png|1|forma:10\n"));
    // The filter is in capitals and the entry in small letters, yet it matches: one of the three
    // entries is taken.
    Rozpocznij(lista, QStringLiteral("A.PNG"));
    Czekaj();
    TLog log = CzytajLog();
    EXPECT_EQ(log.Pozycje.size(), 1u);
    EXPECT_EQ(log.Linie.last(), "PODSUMOWANIE;zrzuty=1;braki=0;pominiete=0;bledy=0");

    Rozpocznij(lista);
    TAutomatZrzutow* drugi = Automat();
    // The key is sent before the event loop turns again, so the run meets it early. How many
    // pictures are finished by then is not fixed, only that it is fewer than the three listed.
    QTest::keyClick(okno, Qt::Key_Escape);
    Czekaj();
    // The interrupted run ends by itself: its automaton is still the current one and its log can
    // be read.
    EXPECT_EQ(Automat(), drugi);
    log = CzytajLog();
    EXPECT_LT(log.Pozycje.size(), 3u);
    EXPECT_TRUE(log.Linie.last().endsWith(";PRZERWANE (Esc)")) << log.Linie.last().toStdString();
}

TEST_F(ZrzutyDokumentacji, AFailedCaptureGivesTheWindowBackAndASecondClickWaits)
{
    Model();
    ASSERT_TRUE(UtworzFormeJesliNieMa(2, false));
    QWidget* okno2 = FormaNr(2);
    // The window is created before the run so that its own geometry is known; the list asks for
    // another size, which makes a missing restoration visible.
    const QRect przed = okno2->geometry();
    Rozpocznij(ListaZTekstu(QStringLiteral("!rozmiar=1024x700\nokno2.png|1|forma:2\n")));
    TAutomatZrzutow* automat = Automat();
    bool przygotowane = false;
    // Can be set after the start because the run takes its pictures from the event loop, which
    // does not turn until Czekaj.
    automat->PrzedZrzutem = [&] {
        przygotowane = okno2->frameGeometry().size() == QSize(1024, 700)
                       && okno2->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Stands for a capture that fails at the worst moment, when the window is already resized
        // and kept on top.
        throw std::runtime_error("zrzut przerwany");
    };
    const int pytania = ScriptedDialogs().Records().size();
    // The run is still going, so this click must neither ask anything nor replace the automaton.
    Pozycja()->trigger();
    EXPECT_EQ(ScriptedDialogs().Records().size(), pytania);
    EXPECT_EQ(Automat(), automat);
    Czekaj();
    // Proves that the hook was reached with the window prepared; without it the checks of the
    // restored state below would also pass if nothing had been changed.
    EXPECT_TRUE(przygotowane);
    EXPECT_EQ(okno2->geometry(), przed);
    EXPECT_FALSE(okno2->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(okno2->isVisible());
    const TLog log = CzytajLog();
    EXPECT_EQ(log.Werdykt("okno2.png"), "BLAD");
    // The text of the exception ends up in the log as the reason, and the run still comes to its
    // end.
    EXPECT_TRUE(log.Opis("okno2.png").endsWith(": zrzut przerwany")) << log.Opis("okno2.png").toStdString();
}

TEST_F(ZrzutyDokumentacji, WithoutAModelItAsksToOpenOneFirst)
{
    WriteIni("[Main]\r\nTest=1\r\n");
    Otworz();
    // Refusing to open a model ends the matter: one question is recorded and no automaton is
    // created.
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    Pozycja()->trigger();
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts()[0].startsWith("Brak otwartego modelu (albo model bez zlecen).\nZrzuty robione"));
    EXPECT_EQ(Automat(), nullptr);
}

TEST_F(ZrzutyDokumentacji, AListWithoutEntriesDoesNotStart)
{
    Model();
    // Drops what was recorded while the model was built, so that the records below count from 0:
    // the list file, the filter, the refusal.
    ScriptedDialogs().Clear();
    TDialogAnswer plik;
    // A remark and a setting are not entries, so this list is as good as empty.
    plik.Files = QStringList{ListaZTekstu(QStringLiteral("# nic\n!model=x\n"))};
    ScriptedDialogs().Answer(plik);
    ScriptedDialogs().Answer({});
    Pozycja()->trigger();
    EXPECT_EQ(Automat(), nullptr);
    ASSERT_EQ(ScriptedDialogs().Records().size(), 3);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Caption, "Lista zrzutow (zorv-docs\\narzedzia\\zrzuty.txt)");
    EXPECT_EQ(ScriptedDialogs().Records()[2].Text, "Zrzuty: lista bez pozycji");
}

} // namespace

namespace {

// What a rendering for the documentation changes on a chart.
struct TStanWykresu {
    bool Tytul = false;
    std::vector<int> Czcionki;
    std::vector<double> Osie;

    static TStanWykresu Z(const TChart& c)
    {
        TStanWykresu s;
        s.Tytul = c.Title.Visible;
        // The marks' fonts come first in series order, then the label and title fonts of each
        // axis. A change in the number of series therefore shows as a difference too.
        for (int i = 0; i < c.SeriesCount(); ++i)
            s.Czcionki.push_back(c.Series(i).Marks.FontSize);
        for (TAxisKind k : {TAxisKind::Left, TAxisKind::Right, TAxisKind::Bottom}) {
            const TChartAxis& os = c.Axis(k);
            s.Czcionki.push_back(os.LabelsFontSize);
            s.Czcionki.push_back(os.TitleFontSize);
            // Stored as 0 or 1 beside the limits, three values for each of the three axes, so an
            // axis that was automatic must be automatic again.
            s.Osie.push_back(os.Automatic());
            s.Osie.push_back(os.Minimum());
            s.Osie.push_back(os.Maximum());
        }
        return s;
    }
    // Compares exactly, the axis limits included: the rendering has to put back the very values it
    // found, not recomputed ones.
    bool operator==(const TStanWykresu&) const = default;
};

TEST_F(ZrzutyDokumentacji, TheNewcomersPathRendersTheGanttChartWithATracedOrder)
{
    Model();
    TChart* wykres = nullptr;
    TStanWykresu przed;
    Rozpocznij(Lista(QStringLiteral("zrzuty_nowicjusz.txt")));
    Automat()->PrzedZrzutem = [&] {
        // Looked up at the moment of the picture, since the schedule is generated during the run.
        // The state is taken before the rendering changes the chart.
        wykres = GanttChart();
        if (wykres)
            przed = TStanWykresu::Z(*wykres);
    };
    Czekaj();
    const TLog log = CzytajLog();
    ASSERT_EQ(log.Werdykt("gantt_slad.png"), "OK") << log.Linie.join('\n').toStdString();
    EXPECT_EQ(log.Opis("gantt_slad.png"), "1200x700, wykres poza ekranem, font 14 px, slad Z2, okno=TForm_k3");
    EXPECT_TRUE(log.Linie[1].startsWith("INFO;gantt_slad.png;generowanie przed zrzutem: ")) << log.Linie[1].toStdString();
    ASSERT_NE(wykres, nullptr);
    // The rendering borrows the live chart; its title, fonts and axes must be as they were.
    EXPECT_TRUE(TStanWykresu::Z(*wykres) == przed);

    const QImage obraz = Obraz("gantt_slad.png");
    ASSERT_EQ(obraz.size(), QSize(1200, 700));
    QFile plik(Automat()->Katalog() + "gantt_slad.txt");
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray bajty = plik.readAll();
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    const QStringList linie = QString::fromUtf8(bajty.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(linie.size(), 4);
    EXPECT_EQ(linie[0], "# gantt_slad.png - 1200x700, font 14 px, slad Z2, wiersze 0-0, czas slad");
    const QStringList os = linie[1].split(' ');
    // The line ends with the plot's left and right edge in pixels, with one word between them, so
    // they are the third word from the end and the last.
    const int lewy = os.value(os.size() - 3).toInt();
    const int prawy = os.last().toInt();
    ASSERT_GT(prawy, lewy) << linie[1].toStdString();

    QStringList wiersze;
    int paski = 0;
    int przygaszone = 0;
    for (const QString& linia : linie) {
        const QStringList p = linia.split(';');
        // Rows and bars each have a heading line of their own kind, told by the word in its second
        // field; it is passed over.
        if (p[0] == "WIERSZ" && p[1] != "nr")
            wiersze << p[3];
        if (p[0] != "PASEK" || p[1] == "seria")
            continue;
        ++paski;
        // A bar line holds the series, the index in it, the left and right end, the middle height,
        // the bar's thickness, the order and whether it is dimmed.
        const int s = p[1].toInt();
        const int i = p[2].toInt();
        const int x1 = p[3].toInt();
        const int x2 = p[4].toInt();
        const int y = p[5].toInt();
        EXPECT_GE(x1, lewy) << linia.toStdString();
        EXPECT_LE(x2, prawy) << linia.toStdString();
        // Stops here because reading a pixel outside the picture gives no usable colour.
        ASSERT_TRUE(obraz.rect().contains(x1, y)) << linia.toStdString();
        const bool przygaszony = p[8] == "1";
        przygaszone += przygaszony;
        // Both directions are checked: every bar of another order is dimmed and no bar of Z2 is.
        EXPECT_EQ(przygaszony, p[7] != "Z2") << linia.toStdString();
        // The chart still has its own colours, so the expected one is worked out from it and
        // lightened only for dimmed bars.
        const TColor wlasny = wykres->Series(s).ValueColour(i);
        const QRgb oczekiwany = ToQColor(przygaszony ? LightenColour(wlasny) : wlasny).rgb();
        // The traced order's bars carry their labels in the middle; the
        // dimmed ones none.
        const int yKoloru = przygaszony ? y : y - p[6].toInt() / 2 + 2;
        EXPECT_EQ(obraz.pixel((x1 + x2) / 2, yKoloru), oczekiwany) << linia.toStdString();
    }
    EXPECT_GT(paski, 0);
    QStringList pracownicy;
    for (const QString& linia : linie)
        if (linia.startsWith("PRACOWNIK;") && !linia.startsWith("PRACOWNIK;Id;"))
            pracownicy << linia.section(';', 1, 1);
    EXPECT_EQ(pracownicy, (QStringList{"Pr1", "Pr2"}));
    // Both kinds of bar must occur, or one half of the colour check above would have had nothing
    // to test.
    EXPECT_GT(przygaszone, 0);
    EXPECT_LT(przygaszone, paski);
    // A row per workstation, then per worker.
    QStringList zasoby;
    for (const auto& s : SystemProdukcyjny()->ListaStanowisk)
        zasoby << s->Id;
    for (const auto& p : SystemProdukcyjny()->ListaPracownikow)
        zasoby << p->Id;
    EXPECT_EQ(wiersze, zasoby);
    // Above the plot, where no title is shown, lies the chart's ground.
    EXPECT_EQ(obraz.pixel((lewy + prawy) / 2, 2), qRgb(255, 255, 255));
}

} // namespace

namespace {

TEST_F(ZrzutyDokumentacji, StepsThatCannotBeTakenNameWhatIsMissing)
{
    Model();
    // A form, control, tab, node or menu entry that is absent, hidden or inactive gives BRAK. A
    // target of the wrong kind, a size out of range, or a chart without its schedule or traced
    // order gives BLAD. In o.png the width 90 is below the limit of 100, while 8000x8000 in s.png
    // is just allowed, so that entry fails on its order.
    const struct {
        const char* pozycja;
        const char* werdykt;
        const char* opis;
    } przypadki[] = {
        {"a.png|1|okno:Brak", "BRAK", "brak formy Brak"},
        {"b.png|1|forma:3 + kontrolka:Form_k3.Nic", "BRAK", "brak kontrolki Form_k3.Nic"},
        {"c.png|1|forma:3 + kontrolka:Form_k3.Button5", "BRAK", "kontrolka Form_k3.Button5 niewidoczna"},
        {"d.png|1|klik:Form5.Nic", "BRAK", "brak skladnika Form5.Nic"},
        {"e.png|1|klik:Form5.ZuqaADO1", "BRAK", "pozycja menu Form5.ZuqaADO1 nieaktywna"},
        {"f.png|1|wezel:Nie ma", "BRAK", "brak wezla nawigatora \"Nie ma\""},
        {"g.png|1|forma:3 + wybierz:Form_k3.Chart1=1", "BRAK", "brak listy Form_k3.Chart1=1"},
        {"h.png|1|forma:3|Brak_zakladki", "BRAK", "brak zakladki Brak_zakladki w Form_k3"},
        {"i.png|1|forma:3 + rozwin:Form_k3.Chart1", "BLAD", "Chart1 (TChartWidget) - nie lista rozwijana"},
        {"j.png|1|forma:3 + os:Form_k3.Chart1.gorna", "BLAD", "os \"gorna\" - lewa albo dolna"},
        {"k.png|1|forma:3 + menu:Form_k3.ClearLines1", "BLAD", "ClearLines1 - nie jest pozycja menu glownego"},
        {"l.png|1|popup:Form5.Zapisz1", "BLAD", "Zapisz1 - nie jest pozycja menu podrecznego"},
        {"m.png|1|menu:Form5.jqfilessjqpjq1", "BRAK", "pozycja menu jqfilessjqpjq1 niewidoczna"},
        {"n.png|1|forma:3 + popup:Form_k3.Nic", "BRAK", "brak skladnika Form_k3.Nic"},
        {"o.png|1|forma:3 + wykres:Form_k3.Chart1=90x600", "BLAD",
         "wykres: rozmiar \"90x600\" - oczekiwane <szer>x<wys> (100..8000)"},
        {"p.png|1|forma:3 + wykres:Form_k3.Chart1=800x600", "BLAD",
         "wykres: brak wyswietlanego harmonogramu (warunek harm)"},
        {"q.png|1|forma:3 + wykres:Form_k3.Nic", "BRAK", "brak wykresu Form_k3.Nic"},
        {"r.png|1|forma:12|TabSheet_Nic", "BRAK", "brak zakladki TabSheet_Nic w Form_db"},
        {"s.png|1|forma:3 + wykres:Form_k3.Chart1=8000x8000;slad=Z9|TabSheet_GanttChart|harm", "BLAD",
         "wykres: brak zlecenia Z9 w harmonogramie"},
    };
    // All entries go through one run, and their order counts: p.png expects that no schedule is
    // shown yet, so it must stand before s.png and t.png, which ask for one with "harm".
    QString tekst;
    for (const auto& p : przypadki)
        tekst += QString::fromUtf8(p.pozycja) + '\n';
    // Without a traced order "czas=slad" keeps the chart's own time range.
    tekst += "t.png|1|forma:3 + wykres:Form_k3.Chart1=800x600;czas=slad|TabSheet_GanttChart|harm\n";
    // The external-data window on one of its tabs.
    tekst += "u.png|1|forma:12|TabSheet_Lekin\n";
    Rozpocznij(ListaZTekstu(tekst));
    Czekaj();
    const TLog log = CzytajLog();
    for (const auto& p : przypadki) {
        const QString plik = QString::fromUtf8(p.pozycja).section('|', 0, 0);
        EXPECT_EQ(log.Werdykt(plik), p.werdykt) << p.pozycja;
        // The log writes semicolons in a detail as commas, so the expected text is converted
        // alike.
        EXPECT_EQ(log.Opis(plik), QString::fromUtf8(p.opis).replace(';', ',')) << p.pozycja;
    }
    EXPECT_EQ(log.Werdykt("u.png"), "OK") << log.Opis("u.png").toStdString();
    ASSERT_EQ(log.Werdykt("t.png"), "OK") << log.Opis("t.png").toStdString();
    EXPECT_EQ(Obraz("t.png").size(), QSize(800, 600));
    QFile zrzut(Automat()->Katalog() + "t.txt");
    ASSERT_TRUE(zrzut.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(zrzut.readAll().mid(3)).split("\r\n");
    // Read after the run, so the check holds only if the rendering used the chart's own range and
    // left it unchanged.
    const TChartAxis& dolna = GanttChart()->BottomAxis();
    EXPECT_TRUE(linie.value(1).startsWith(QStringLiteral("# os pozioma: %1 .. %2 (wartosci osi)")
                                              .arg(dolna.Minimum(), 0, 'g', 12)
                                              .arg(dolna.Maximum(), 0, 'g', 12)))
        << linie.value(1).toStdString();
}

} // namespace
