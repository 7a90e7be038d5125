/*
 * Exercises the progress window through its real widgets: its layouts, its Stop controls, the
 * ratings chart and whole generation runs. The base fixture registers the window's factory under
 * number 11 and connects the core to it; the fixtures built on it add schedules to paint, or the
 * generation engine with a clock and a pump. Tests act through the shared state object O_S or
 * click the widgets, then compare the flags in O_S with what the window shows. The registry, the
 * hooks and the timers are global, so the fixtures undo their own installations in TearDown before
 * handing over to their base.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QChartView>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <set>
#include <thread>

#include "app/gui/rejestrokien.h"
#include "app/gui/zegaryprogramu.h"
#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/postepgeneratora.h"
#include "app/przebieggeneracji.h"
#include "app/stanform9.h"
#include "app/wykresocen.h"
#include "app/zegaryobliczen.h"
#include "generation/bufor.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/kontrolkiokna.h"
#include "support/licznikigeneratora.h"
#include "support/pompazzegarem.h"
#include "support/programfolder.h"
#include "ui/tform9.h"
#include "ui/tform_generator.h"

namespace {

using zorv::test::Kontrolka;

// The progress window as the program has it: created by the registry when
// the core first shows it.
class OknoPostepu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZarejestrujOkno(11, UtworzForm9);
        ZainstalujOknoPostepu();
        // Gives the core the function that fills the ratings chart; TearDown clears it together
        // with the other hooks by assigning an empty set.
        HakiPostepu().PokazWykres = PokazWykres;
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the timers it may use are still in place. The
        // timers are then replaced with fresh ones, so a Timer1 left enabled by one test can't
        // tick in the next.
        delete FormaNr(11);
        UsunOknoPostepu();
        HakiPostepu() = {};
        ZarejestrujOkno(11, nullptr);
        ZegaryDataModule1() = {};
        CentralObjectTest::TearDown();
    }
    // Looks the window up at each call rather than keeping a pointer, so it follows the registry.
    // The cast gives null when form 11 is missing or isn't a TForm9.
    static TForm9* Okno9() { return qobject_cast<TForm9*>(FormaNr(11)); }
    template <class T>
    static T* Kontrolka9(const char* nazwa)
    {
        return Kontrolka<T>(Okno9(), nazwa);
    }
    // Starts the generator's display and lets pending events run before a test looks at the window
    // or clicks in it.
    static void Generator()
    {
        GeneratorStart();
        QApplication::processEvents();
    }
};

// Takes one window through the four layouts in turn, so the later rows also prove that the panels,
// mask and frame of the row before were undone. Qt hides a widget whose window flags change, so
// the visibility check matters most where the frame comes or goes.
TEST_F(OknoPostepu, EachLayoutGivesItsCaptionPanelsFrameAndHeight)
{
    // widoczne lists the panels that aren't hidden, joined by single spaces; wysokosci names the
    // panel whose height the window takes. The two are independent: in OknoGeneratoraDanych no
    // panel shows, yet the height still comes from Panel2.
    const struct {
        const char* wersja;
        const char* caption;
        bool bezRamki;
        const char* widoczne;
        const char* wysokosci;
    } przypadki[] = {
        {"ProgressBar", "", true, "Panel3", "Panel3"},
        {"OknoGeneratora", "Generowanie harmonogramów", false, "Panel1 PanelProgressBar", "Panel1"},
        {"OknoParametrowHPola", "Edycja operacji", false, "Panel2", "Panel2"},
        {"OknoGeneratoraDanych", "Generowanie danych losowych", false, "", "Panel2"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wersja);
        O_S->SetShowForm9_Wersja(QString::fromLatin1(p.wersja));
        TForm9* okno = Okno9();
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(okno->windowTitle(), p.caption);
        EXPECT_EQ(okno->windowFlags().testFlag(Qt::FramelessWindowHint), p.bezRamki);
        QStringList widoczne;
        // isHidden asks for the panel's own state and not whether it is on screen, which would
        // also depend on its parents. The order of this list fixes the order of the names, so
        // OknoGeneratora gives "Panel1 PanelProgressBar".
        for (const char* panel : {"Panel1", "Panel2", "Panel3", "PanelProgressBar"})
            if (!Kontrolka9<QWidget>(panel)->isHidden())
                widoczne << QString::fromLatin1(panel);
        EXPECT_EQ(widoczne.join(QLatin1Char(' ')), p.widoczne);
        const QWidget* wysokosci = Kontrolka9<QWidget>(p.wysokosci);
        EXPECT_EQ(okno->height(), wysokosci->height());
        // Equal heights aren't enough: a panel placed lower down would have its bottom cut off by
        // the window.
        EXPECT_EQ(wysokosci->y(), 0);
        EXPECT_EQ(okno->mask().isEmpty(), !p.bezRamki) << "only the borderless layout lets white through";
    }
    EXPECT_EQ(FormaNr(11), Okno9()) << "one window for every layout";
}

// Tests the mask from both sides, with a white pixel that must be outside it and a coloured one
// that must be inside, and then checks that a framed layout drops it.
TEST_F(OknoPostepu, TheBorderlessLayoutLetsItsWhiteThroughAndKeepsTheBar)
{
    O_S->SetShowForm9_Wersja(QStringLiteral("ProgressBar"));
    F9ProgressBarPosition(50, QStringLiteral("Tworzenie"));
    TForm9* okno = Okno9();
    auto* pasek = Kontrolka9<QProgressBar>("ProgressBar1");
    EXPECT_EQ(pasek->value(), 50);
    EXPECT_EQ(Kontrolka9<QLabel>("Label1")->text(), "Tworzenie");
    // The picture proves the premises of the mask checks: the corner point really is white and the
    // point in the bar really isn't. Otherwise the checks could pass or fail for a reason of their
    // own.
    const QImage obraz = okno->grab().toImage();
    const QPoint margines(1, 1);
    ASSERT_EQ(obraz.pixelColor(margines), QColor(Qt::white));
    EXPECT_FALSE(okno->mask().contains(margines));
    // A tenth of the way along the bar and at half its height, near the end where the fill begins:
    // in a bar of 200 by 20 pixels that is (20, 10). mapTo turns the point into window
    // coordinates, which the mask uses.
    const QPoint wypelnienie = pasek->mapTo(okno, QPoint(pasek->width() / 10, pasek->height() / 2));
    ASSERT_NE(obraz.pixelColor(wypelnienie), QColor(Qt::white));
    EXPECT_TRUE(okno->mask().contains(wypelnienie));
    O_S->SetShowForm9_Wersja(QStringLiteral("OknoGeneratora"));
    EXPECT_TRUE(okno->mask().isEmpty());
}

// Stop with another algorithm to follow only sets the flag; otherwise the
// progress display ends and the window hides. Both Stop buttons do it.
TEST_F(OknoPostepu, StopEndsTheDisplayOnlyWithoutAnotherAlgorithmToFollow)
{
    for (const char* przycisk : {"Button1", "Button4"}) {
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::string(przycisk) + (next ? " next" : " last"));
            // Starts afresh in each round, because a round with Next false leaves the window
            // hidden and Timer1 off.
            Generator();
            O_S->Next = next;
            QTest::mouseClick(Kontrolka9<QPushButton>(przycisk), Qt::LeftButton);
            EXPECT_TRUE(O_S->Stop);
            EXPECT_EQ(Okno9()->isVisible(), next);
            EXPECT_EQ(ZegaryDataModule1().Timer1.Enabled(), next);
        }
    }
}

// Esc does less than the Stop buttons: even with no algorithm to follow it just sets the flag, and
// the window and Timer1 stay on.
TEST_F(OknoPostepu, EscStopsAndLeavesTheWindowAndTheTimerToTheRun)
{
    Generator();
    O_S->Next = false;
    // The key goes once to the window and once to a button in it. Qt hands a key to the child
    // first, and the window sees it only if the child lets it pass, so the second case could fail
    // on its own.
    for (QWidget* fokus : {static_cast<QWidget*>(Okno9()), static_cast<QWidget*>(Kontrolka9<QPushButton>("Button1"))}) {
        // Without this reset the flag would still be true from the first key and the second would
        // prove nothing.
        O_S->Stop = false;
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_TRUE(O_S->Stop) << fokus->objectName().toStdString();
        EXPECT_TRUE(Okno9()->isVisible());
        EXPECT_TRUE(ZegaryDataModule1().Timer1.Enabled());
    }
}

// A search faster than the chart can draw: thousands of ratings to a
// progress tick, all equal, so that each is also a running maximum and
// minimum. The program's pump and timers run it, and a click on Stop
// reaches the search within a second; the chart holds what it can show.
TEST_F(OknoPostepu, StopReachesASearchThatFloodsTheChartWithinASecond)
{
    // Installs the program's timers and its event pump for this test alone. Being a local object,
    // it undoes both even when an ASSERT leaves the test early, and it takes the pump hook away
    // before the timers.
    struct TPetlaProgramu {
        TPetlaProgramu()
        {
            ZainstalujZegaryProgramu();
            InstallEventLoopPump();
        }
        ~TPetlaProgramu()
        {
            SetPumpHook(nullptr);
            UsunZegaryProgramu();
        }
    } petla;
    Generator();
    // The last algorithm of the run: Stop also ends the display.
    O_S->Next = false;
    QElapsedTimer czas;
    czas.start();
    qint64 klik = -1;
    // The window is the timer's context object, so the click is dropped if the window is gone by
    // then. klik stays at -1 until the click has come, which the ASSERT_GE after the loop relies
    // on.
    QTimer::singleShot(1500, Okno9(), [&] {
        klik = czas.elapsed();
        QTest::mouseClick(Kontrolka9<QPushButton>("Button1"), Qt::LeftButton);
    });
    // Numbers the ratings and also serves as the count of solutions. A round adds 200 and lasts at
    // least 1 ms, so 30 seconds give at most about 6,000,000, far inside the range of int32_t.
    int32_t i = 0;
    int najwiecejSlupkow = 0;
    auto* slupki = qobject_cast<QBarSeries*>(Kontrolka9<QChartView>("Chart_wyniki2")->chart()->series().front());
    ASSERT_NE(slupki, nullptr);
    // About 200,000 ratings a second, some 20,000 to a progress tick.
    while (!O_S->Stop && czas.elapsed() < 30000) {
        for (int k = 0; k < 200; ++k)
            Bufor()->DodajPunkt(++i, 1.0);
        // No search runs here to count its solutions, so the loop keeps the count in O_S up to
        // date itself.
        O_S->li = i;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ProcessMessages();
        // Keeps the highest count seen, so that the limit checked below covers the whole run and
        // not just the chart as Stop left it.
        najwiecejSlupkow = std::max(najwiecejSlupkow, slupki->barSets().front()->count());
    }
    // Stop is tested once a round, right after the pump that delivers the click. A loop left at
    // 1,620 ms gives a delay of 120 and passes; one that never sees Stop gives up after 30,000 ms,
    // and 28,500 fails.
    const qint64 zatrzymanie = czas.elapsed();
    ASSERT_GE(klik, 0) << "the click never came";
    // From the moment the click was due: a tick that costs too much delays
    // the click itself.
    EXPECT_LT(zatrzymanie - 1500, 1000) << i << " ratings, clicked at " << klik << " ms";
    EXPECT_GT(najwiecejSlupkow, 0);
    // Up to 1,500 rounds of 200, or 300,000 ratings, may come before the click is due, yet the
    // chart may never have held more than 500 bars.
    EXPECT_LE(najwiecejSlupkow, 500);
    EXPECT_FALSE(Okno9()->isVisible());
}

TEST_F(OknoPostepu, ClosingOnlyHides)
{
    Generator();
    // QPointer turns null by itself when the window is deleted, which tells a deleted window from
    // a hidden one; a raw pointer would look the same in both cases.
    QPointer<TForm9> okno = Okno9();
    okno->close();
    // A window that deletes itself on closing does so through a deferred delete event. It is
    // delivered by hand here, or a deletion still waiting would go unnoticed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(okno.isNull());
    EXPECT_FALSE(okno->isVisible());
    EXPECT_NE(Okno<TStanForm9>(), nullptr);
}

TEST_F(OknoPostepu, TheOperationPanelLocksItsGridAndOkHides)
{
    O_S->SetShowForm9_Wersja(QStringLiteral("OknoParametrowHPola"));
    auto* blokada = Kontrolka9<QCheckBox>("CheckBox1");
    auto* siatka = Kontrolka9<QTableWidget>("SG_HPoleParameters");
    EXPECT_EQ(blokada->text(), "block process up to this operation");
    blokada->click();
    EXPECT_FALSE(siatka->isEnabled());
    // The core's state object has a CheckBox1 of its own, which must follow the click on the
    // widget.
    EXPECT_TRUE(Okno<TStanForm9>()->CheckBox1.Checked());
    blokada->click();
    EXPECT_TRUE(siatka->isEnabled());
    QTest::mouseClick(Kontrolka9<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(Okno9()->isVisible());
}

// The ratings chart of a kept list of two and a random list of six: blue
// for the kept ones; green for the first random one and its copies, red for
// the others, maroon for a rating equal to the one before, yellow for a
// copy of the one before. The last random schedule has no bar.
class WykresOcen : public OknoPostepu {
protected:
    // The lists are filled before PokazWykres reads them, and the window is up before the chart is
    // looked for. Two kept and six random schedules give 2 + 6 - 1 = 7 bars.
    void SetUp() override
    {
        OknoPostepu::SetUp();
        THistoriaRS& h = *HistoriaRS();
        for (int i = 0; i < 2; ++i) {
            // This list holds plain pointers, so zachowane_ owns the kept schedules and has to
            // outlive their entries. The random list takes over the unique_ptr and owns its
            // schedules itself.
            zachowane_.push_back(Harmonogram(QStringLiteral("k%1").arg(i), 5.0F + i, QStringLiteral("Kept"), i + 1));
            h.ListaHarmonogramowTymczasowa2.push_back(zachowane_.back().get());
        }
        // Traced by rule: a with 1 is the first, green; b with 2 is red; c with 2 has the rating
        // before it, maroon; c with 3 copies the one before, yellow; a with 4 copies the first,
        // green. z with 9 is the last and gets no bar.
        const struct {
            const char* md5;
            float ocena;
        } losowe[] = {{"a", 1}, {"b", 2}, {"c", 2}, {"c", 3}, {"a", 4}, {"z", 9}};
        int nr = 10;
        for (const auto& l : losowe)
            h.ListaHarmonogramowTymczasowaRandom.push_back(
                Harmonogram(QString::fromLatin1(l.md5), l.ocena, QStringLiteral("Random"), nr++));
        Generator();
        PokazWykres();
        QApplication::processEvents();
        wykres_ = Kontrolka9<TChartWidget>("Chart_wyniki");
    }
    // The plain pointers leave the history here, while the central object still exists and before
    // zachowane_ frees the schedules along with the fixture.
    void TearDown() override
    {
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        HistoriaRS()->ListaHarmonogramowTymczasowaRandom.clear();
        OknoPostepu::TearDown();
    }
    // MD5str decides which schedules count as copies of one another, and OcenaPorownawcza is the
    // rating compared with the one before. The caller becomes the owner.
    static std::unique_ptr<THarm_RS> Harmonogram(const QString& md5, float ocena, const QString& nazwa, int nr)
    {
        std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        wh->MD5str = md5;
        wh->OcenaPorownawcza = ocena;
        wh->NazwaAlgorytmu = nazwa;
        wh->Nr = nr;
        return wh;
    }
    // Asks the chart for the bar's rectangle, so the tests needn't know its margins or scale. The
    // point serves both as a mouse position and as a pixel in a grab of the chart, which agree at
    // a device pixel ratio of 1.
    QPoint Slupek(int i) const
    {
        TChart& chart = Okno9()->Wyniki();
        return chart.ValueRect(chart.Series(0), i).center();
    }

    std::vector<std::unique_ptr<THarm_RS>> zachowane_;
    TChartWidget* wykres_ = nullptr;
};

// Colours are read from the painted picture and not from the series, so a bar that is hidden or
// never painted fails as well.
TEST_F(WykresOcen, EachBarIsPaintedInItsColour)
{
    const QColor niebieski(0, 0, 255), zielony(0, 255, 0), czerwony(255, 0, 0), bordowy(128, 0, 0),
        zolty(255, 255, 0);
    const QColor oczekiwane[] = {niebieski, niebieski, zielony, czerwony, bordowy, zolty, zielony};
    ASSERT_EQ(Okno9()->Wyniki().Series(0).Count(), 7);
    const QImage obraz = wykres_->grab().toImage();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(obraz.pixelColor(Slupek(i)), oczekiwane[i]) << "bar " << i;
}

// Bar numbers run on from the kept list into the random one, so the 2 kept schedules have to be
// taken off: bar 5 is random schedule 5 - 2 = 3.
TEST_F(WykresOcen, ABarsHintDescribesItsScheduleAndABarPastBothListsClearsIt)
{
    const THistoriaRS& h = *HistoriaRS();
    const struct {
        int slupek;
        const THarm_RS* harmonogram;
    } przypadki[] = {{0, zachowane_[0].get()},
                     {1, zachowane_[1].get()},
                     {2, h.ListaHarmonogramowTymczasowaRandom[0].get()},
                     {5, h.ListaHarmonogramowTymczasowaRandom[3].get()}};
    // If two descriptions were alike, a click that picked the wrong schedule could still match.
    // Four different hints rule that out.
    std::set<QString> opisy;
    for (const auto& p : przypadki) {
        QTest::mouseClick(wykres_, Qt::LeftButton, {}, Slupek(p.slupek));
        EXPECT_EQ(wykres_->toolTip(), OpisShort(*p.harmonogram, 50)) << "bar " << p.slupek;
        opisy.insert(wykres_->toolTip());
    }
    EXPECT_EQ(opisy.size(), 4u) << "the fixture must tell the schedules apart";
    // Bars 0 and 1 are kept and 2 to 7 are random, so 8 is the first index past both lists. There
    // is no bar to click there, so the handler is called directly.
    Okno9()->Chart_wynikiClickSeries(2 + 6);
    EXPECT_TRUE(wykres_->toolTip().isEmpty());
}

// Runs on a model built by the package start, on a clock of the test's own
// whose pump also lets the event loop run.
class PostepGeneracji : public OknoPostepu {
protected:
    void SetUp() override
    {
        OknoPostepu::SetUp();
        ZainstalujReHarmonogramowanie();
        ZainstalujGeneracje();
        O_S->RozmiarListyH = 100;
        // The slot is filled by ZainstalujReHarmonogramowanie, so the original can be taken only
        // after it. The replacement counts the call and passes the work on; it captures the
        // fixture, so it mustn't stay in the slot beyond it.
        prawdziwy_ = SlotyReharmonogramowania().ReHarmonogramowanie;
        SlotyReharmonogramowania().ReHarmonogramowanie = [this](THarm_RS& wh, bool zmiana) {
            ++ulozenia_;
            return prawdziwy_(wh, zmiana);
        };
    }
    void TearDown() override
    {
        // The test body has returned by now and PoPompie may still refer to its locals, so the
        // pump that calls it goes before anything else.
        pompa_.reset();
        ZegarObliczen() = nullptr;
        UsunGeneracje();
        UsunReHarmonogramowanie();
        OknoPostepu::TearDown();
    }
    void Pompa()
    {
        // The script lets Qt deliver its events first and calls PoPompie after them, so the test
        // sees the window as the events left it. PoPompie is looked up at each call, so it may be
        // set after Pompa().
        pompa_ = std::make_unique<zorv::test::TPompaZZegarem>(EncodeDateTime(2024, 5, 6, 8, 0, 0, 0), 20);
        pompa_->Skrypt = [this] {
            QCoreApplication::processEvents();
            if (PoPompie)
                PoPompie();
        };
    }
    // The settings file: every algorithm on, the searches until stopped.
    void WszystkieAlgorytmy() const
    {
        QByteArray ini = "[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\n[Algorithms]\r\n";
        for (const char* klucz :
             {"Algorithm_List", "Algorithm_ListOP", "Algorithm_revList", "Algorithm_minPR", "Algorithm_maxPR",
              "Algorithm_EDD", "Algorithm_LDD", "Algorithm_ERD", "Algorithm_LRD", "Algorithm_LPT", "Algorithm_SPT",
              "Algorithm_Gupta", "Algorithm_Palmer", "Algorithm_Random", "Algorithm_MR", "Algorithm_YV"})
            ini += QByteArray(klucz) + "=1\r\n";
        ini += "Algorithm_Random Liczba iteracji=0\r\n";
        WriteIni(ini);
        O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QStringLiteral("0");
    }

    std::function<bool(THarm_RS&, bool)> prawdziwy_;
    std::unique_ptr<zorv::test::TPompaZZegarem> pompa_;
    std::function<void()> PoPompie;
    // Counts calls of the rescheduling function; the stop test uses it to time its first click and
    // to limit the work done after the last.
    int ulozenia_ = 0;
};

// A stop by hand ends the running search only while another algorithm
// follows; during the last one it ends the run within one more schedule.
// Both clicks come from a timer, as a planner's would between two steps.
TEST_F(PostepGeneracji, StopDuringAFiftyOrderRunOfEveryAlgorithmEndsItWithinOneMoreSchedule)
{
    WszystkieAlgorytmy();
    zorv::test::UstawLicznikiGeneratora({.zasoby = 3, .zlecenia = 50, .procesy = 2, .operacjeMin = 2,
                                         .operacjeMax = 2, .grupyPracownikow = 1, .pracownicy = 1});
    RandSeed = 515u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    O_S->UstawieniaINI_Mrowki.LMrowek = 1;
    O_S->UstawieniaINI_Mrowki.LCykli = 1;
    Pompa();
    struct TKlikniecie {
        int ulozenia = -1;
        int64_t rozwiazania = -1;
        bool next = false;
        bool widoczne = false;
    };
    // An ulozenia of -1 marks a click that hasn't come yet, since real counts start at 0. The
    // fields hold what was true just before the click, except widoczne, which is read just after
    // it.
    TKlikniecie pierwsze;
    TKlikniecie ostatnie;
    QTimer zegar;
    zegar.setSingleShot(true);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        // One slot serves both clicks: the first call finds pierwsze unused and fills it, the next
        // one goes to ostatnie.
        TKlikniecie& k = pierwsze.ulozenia < 0 ? pierwsze : ostatnie;
        k.ulozenia = ulozenia_;
        k.rozwiazania = O_S->li;
        k.next = O_S->Next;
        QTest::mouseClick(Kontrolka9<QPushButton>("Button1"), Qt::LeftButton);
        k.widoczne = Okno9()->isVisible();
    });
    QElapsedTimer czas;
    czas.start();
    PoPompie = [&] {
        // At 14 schedules nothing happens, at 15 the first click is set going; the second waits
        // until Next is false. The 0 ms timer lets the click come from the event loop at a later
        // pump, and isActive keeps one already due from being started again.
        if (!zegar.isActive() && pierwsze.ulozenia < 0 && ulozenia_ >= 15)
            zegar.start(0);
        else if (!zegar.isActive() && pierwsze.ulozenia >= 0 && ostatnie.ulozenia < 0 && !O_S->Next)
            zegar.start(0);
        // A stop that failed would search for ever.
        if (czas.elapsed() > 120000)
            O_S->Stop = true;
    };

    // Returns when the whole run is over, so both clicks happen inside this call, through the
    // pump.
    GenerujHarmonogramy();

    ASSERT_GE(pierwsze.ulozenia, 15) << "the first click came during the run";
    EXPECT_TRUE(pierwsze.next);
    EXPECT_TRUE(pierwsze.widoczne) << "with another algorithm to follow only the flag is set";
    ASSERT_GE(ostatnie.ulozenia, 0) << "the last algorithm was reached";
    EXPECT_FALSE(ostatnie.widoczne);
    // The click may come after the search last looked at the flag, so one more schedule is
    // allowed: a click at 240 permits 241.
    EXPECT_LE(ulozenia_, ostatnie.ulozenia + 1);
    EXPECT_LE(O_S->li, ostatnie.rozwiazania + 1);
    // The guard in PoPompie sets the same flag after 120 seconds, so a shorter time shows that the
    // clicks ended the run.
    EXPECT_LT(czas.elapsed(), 120000);
    EXPECT_FALSE(HistoriaRS()->BiezacaListaHarmonogramow().empty()) << "the best schedules so far are kept";
    EXPECT_FALSE(Okno9()->isVisible());
    EXPECT_FALSE(ZegaryDataModule1().Timer1.Enabled());
    // The flag is down again after the run, so a later one doesn't begin already stopped.
    EXPECT_FALSE(O_S->Stop);
}

// The generator window builds a small model, and a run of the List rule
// and thirty random solutions shows its progress.
TEST_F(PostepGeneracji, ARunFillsTheLabelsTheRatingsBarsAndTheConvergenceChart)
{
    TForm_generator generator;
    generator.show();
    // setText doesn't leave the edits, so these counts are first checked by the click on Button1.
    for (const auto& [edit, tekst] : {std::pair{"Edit_LStanowisk", "3"}, std::pair{"Edit_LZlecen", "5"},
                                      std::pair{"Edit_LProcesow", "2"}, std::pair{"Edit_LOperacjiMin", "2"},
                                      std::pair{"Edit_LOperacji", "3"}})
        Kontrolka<QLineEdit>(&generator, edit)->setText(QString::fromLatin1(tekst));
    RandSeed = 77u;
    QTest::mouseClick(Kontrolka<QPushButton>(&generator, "Button1"), Qt::LeftButton);
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    // "Utwórz" saved the settings it holds and switched the List rule and
    // the random search on: thirty random solutions, nothing else.
    ASSERT_TRUE(O_S->UstawieniaINI.Algorithm_List);
    ASSERT_TRUE(O_S->UstawieniaINI.Algorithm_Random);
    // PrzelacznikiRegul gives pointers to bool members of Ustawienia_INI, so the listed rules
    // other than List go off without being named. Algorithm_YV belongs to another structure, which
    // such pointers can't reach, and is switched off by itself.
    for (bool Ustawienia_INI::*regula : PrzelacznikiRegul())
        if (regula != &Ustawienia_INI::Algorithm_List)
            O_S->UstawieniaINI.*regula = false;
    O_S->UstawieniaINI.Algorithm_Mrowkowy = false;
    O_S->UstawieniaINI_YV.Algorithm_YV = false;
    O_S->UstawieniaINI.RandomLiczbaIteracji = 30;
    Pompa();
    QStringList uklady;
    int najwiecejSlupkow = 0;
    // Watches the run from within, because the window is hidden again by the time
    // GenerujHarmonogramy returns. A title is noted when it differs from the last one, and the
    // window may not exist yet at the first pumps.
    PoPompie = [&] {
        TForm9* okno = Okno9();
        if (!okno || !okno->isVisible())
            return;
        if (uklady.isEmpty() || uklady.back() != okno->windowTitle())
            uklady << okno->windowTitle();
        auto* widok = Kontrolka9<QChartView>("Chart_wyniki2");
        for (QAbstractSeries* s : widok->chart()->series())
            if (auto* slupki = qobject_cast<QBarSeries*>(s))
                najwiecejSlupkow = std::max(najwiecejSlupkow, slupki->barSets().front()->count());
    };

    GenerujHarmonogramy();

    EXPECT_TRUE(uklady.contains(QStringLiteral("Generowanie harmonogramów")));
    EXPECT_FALSE(Okno9()->isVisible()) << "hidden at the end of the run";
    const QString statystyki = Kontrolka9<QLabel>("Label2")->text();
    EXPECT_TRUE(statystyki.startsWith(QStringLiteral("Liczba przeanalizowanych rozwiązań: "))) << statystyki.toStdString();
    EXPECT_TRUE(statystyki.contains(QLatin1String("\nnajlepsze: "))) << statystyki.toStdString();
    EXPECT_TRUE(Kontrolka9<QLabel>("Label3")->text().startsWith(QStringLiteral("Czas obliczeń: 0 dni, ")));
    EXPECT_FALSE(Kontrolka9<QLabel>("Label_CoJestGrane")->text().isEmpty());

    // Every ratings bar painted in its colour, each a colour of the legend.
    TChart& chart = Okno9()->Wyniki();
    TChartSeries& seria = chart.Series(0);
    ASSERT_GE(seria.Count(), 1);
    auto* wykres = Kontrolka9<TChartWidget>("Chart_wyniki");
    const QImage obraz = wykres->grab().toImage();
    // The ratings of this run aren't listed beforehand, so the paint is compared with the colour
    // the series holds for the bar. The set then catches a colour on which both agree but which
    // means nothing.
    const std::set<QRgb> legenda = {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
                                    qRgb(128, 0, 0)};
    for (int i = 0; i < seria.Count(); ++i) {
        const QColor kolor = obraz.pixelColor(chart.ValueRect(seria, i).center());
        EXPECT_EQ(kolor, ToQColor(seria.ValueColour(i))) << "bar " << i;
        EXPECT_TRUE(legenda.count(kolor.rgb())) << "bar " << i;
    }

    // The convergence chart showed bars while the run went on, and holds the
    // running maxima and minima the core gave it last.
    EXPECT_GT(najwiecejSlupkow, 0);
    // The points the core holds in TStanForm9 are compared with those in the widget's lines, in
    // order, which shows that the last update reached the chart although the window is hidden.
    const TStanForm9& stan = *Okno<TStanForm9>();
    for (const auto& [nazwa, punkty] : {std::pair{"Series3", &stan.Series3}, std::pair{"Series4", &stan.Series4}}) {
        const QLineSeries* linia = nullptr;
        for (QAbstractSeries* s : Kontrolka9<QChartView>("Chart_wyniki2")->chart()->series())
            if (s->objectName() == QLatin1String(nazwa))
                linia = qobject_cast<QLineSeries*>(s);
        ASSERT_NE(linia, nullptr) << nazwa;
        QList<QPointF> oczekiwane;
        for (const TPunktSerii& p : punkty->Punkty())
            oczekiwane << QPointF(p.x, p.y);
        EXPECT_EQ(linia->points(), oczekiwane) << nazwa;
    }
}

} // namespace
