/*
 * Runs the whole generation command against a replaced placement driver and a scripted message
 * pump, and checks what a run leaves behind. The command prepares its stages, calls the driver
 * once for each enabled rule and adds a schedule to the current list each time. The driver
 * processes messages, which is where a test's script gets in to stop the run, start a second one
 * or throw. Tests steer by the number of placements so far and by the stage name in the central
 * object. The slots and hooks are global, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <stdexcept>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/postepgeneratora.h"
#include "app/przebieggeneracji.h"
#include "app/stanform9.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/zegaryobliczen.h"
#include "model/partie.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "files/sladpracy.h"
#include "schedule/reharmonogramowanie.h"
#include "generation/tbazaalgorytmow.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramfixture.h"
#include "support/pompazzegarem.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// A generation run on a clock and a pump of the test's own. The driver
// that the rules call places nothing: it counts its calls, lets the time of
// one placement pass and processes messages, as placing does.
class PrzebiegGeneracji : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        DwaZlecenia();
        pompa_ = std::make_unique<zorv::test::TPompaZZegarem>(EncodeDateTime(2024, 5, 6, 8, 0, 0, 0));
        // Keeps the real driver in sterownik_ while the replacement sits in its slot; TearDown
        // moves it back.
        sterownik_ = std::exchange(SlotyReharmonogramowania().ReHarmonogramowanie, [this](THarm_RS&, bool) {
            // Counted before messages are processed, so a script that sees ulozenia_ == 3 runs
            // inside the third placement, not after it.
            ++ulozenia_;
            pompa_->Przesun(czasUlozenia_);
            ProcessMessages();
            return true;
        });
        // Notes the stage name at the moment the display ends, which tells an early end from the
        // normal one.
        HakiPostepu().KoniecGeneratora = [this] { konce_ << O_S->CoJestTerazWykonywane; };
        O_S->Log_Rejestracja = true;
        // The run log is saved under the current folder.
        folderPrzedTestem_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }

    void TearDown() override
    {
        // Leaves the test folder before the base tears down, so the process does not stay in a
        // folder that may be removed.
        QDir::setCurrent(folderPrzedTestem_);
        // The replacement driver uses pompa_, so it leaves the slot before the pump is destroyed
        // below.
        SlotyReharmonogramowania().ReHarmonogramowanie = std::move(sterownik_);
        HakiPostepu() = {};
        HakiGeneracji() = {};
        OnScheduleProblems = nullptr;
        OnAfterGeneration = nullptr;
        pompa_.reset();
        ZegaryDataModule1() = {};
        HarmonogramTest::TearDown();
    }

    static void WlaczReguly(std::size_t ile)
    {
        // Switches on the first ile rules in the order of the table and leaves the others as they
        // are. ile must not exceed the table's length, as nothing checks it here.
        const auto reguly = PrzelacznikiRegul();
        for (std::size_t i = 0; i < ile; ++i)
            O_S->UstawieniaINI.*reguly[i] = true;
    }

    // Gives the live list by reference, so a test can put a schedule in before the run.
    static TListaHarmonogramow& Biezaca() { return HistoriaRS()->BiezacaListaHarmonogramow(); }

    // The log lines without their time stamps.
    static QStringList Log()
    {
        QStringList linie;
        // Takes what follows the last closing bracket with three blanks; a line without that mark
        // is kept whole.
        for (const QString& linia : O_S->Log)
            linie << linia.section(QStringLiteral(")   "), -1);
        return linie;
    }

    std::unique_ptr<zorv::test::TPompaZZegarem> pompa_;
    std::function<bool(THarm_RS&, bool)> sterownik_;
    int32_t czasUlozenia_ = 0;
    int ulozenia_ = 0;
    QStringList konce_;
    QString folderPrzedTestem_;
};

TEST_F(PrzebiegGeneracji, ANoteInUwagiChangesNothing)
{
    WlaczReguly(3);
    // A schedule from before: a run that got going would empty the list, so its survival shows
    // that nothing began.
    Biezaca().push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
    O_S->Uwagi = QStringLiteral("pętla w relacjach");
    // Taken just before the command, so an equal count afterwards means that not one message was
    // processed.
    const int32_t pompowania = pompa_->LiczbaPompowan();

    GenerujHarmonogramy();

    EXPECT_EQ(Biezaca().size(), 1u);
    EXPECT_TRUE(O_S->Log.isEmpty());
    EXPECT_EQ(pompa_->LiczbaPompowan(), pompowania);
    EXPECT_FALSE(JestForma(QStringLiteral("TForm9")));
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_k3")));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_TRUE(BazaAlgorytmow()->ListaAlgorytmow.empty());
}

// Without an order that enters a schedule every algorithm would build a
// schedule of nothing and a search would go on until stopped: the run is
// refused before it starts, with one message.
TEST_F(PrzebiegGeneracji, ARunWithoutOrdersToScheduleIsRefusedWithOneMessage)
{
    struct TPrzypadek {
        const char* nazwa;
        std::function<void(TProgramProdukcji&)> przygotuj;
    };
    // Applies one case and checks that the refusal came before anything visible: one message, no
    // log, no window, no algorithms prepared, and the busy mark released.
    const auto odmowa = [this](const TPrzypadek& p) {
        SCOPED_TRACE(p.nazwa);
        p.przygotuj(Program());
        ScriptedDialogs().Clear();
        const int32_t pompowania = pompa_->LiczbaPompowan();

        GenerujHarmonogramy();

        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{ResStr(kBrakZlecenDoHarmonogramowania)});
        EXPECT_TRUE(O_S->Log.isEmpty());
        EXPECT_EQ(pompa_->LiczbaPompowan(), pompowania);
        EXPECT_EQ(ulozenia_, 0);
        EXPECT_FALSE(JestForma(QStringLiteral("TForm9")));
        EXPECT_TRUE(BazaAlgorytmow()->ListaAlgorytmow.empty());
        EXPECT_FALSE(IsBusy());
    };
    // The cases run in this order on the same program, and what one changes stays for the next.
    const TPrzypadek przypadki[] = {
        {"every order not considered",
         [](TProgramProdukcji& pp) {
             for (const auto& z : pp.ListaZlecenP)
                 z->Status = QLatin1Char('n');
         }},
        {"independent batches of no pieces",
         [](TProgramProdukcji& pp) {
             for (const auto& z : pp.ListaZlecenP) {
                 z->RodzajPrzeplywu = PrzeplywNiezalezny;
                 z->LiczbaSztuk_wZleceniu = 0;
             }
         }},
    };
    // With rules enabled, the lack of orders is the only reason left to refuse.
    WlaczReguly(3);
    for (const TPrzypadek& p : przypadki)
        odmowa(p);
    // One order to plan again: the run goes.
    Program().ListaZlecenP.front()->Status = QLatin1Char('p');
    // The second case left the piece count at 0, so the status alone would not make this order
    // count.
    Program().ListaZlecenP.front()->LiczbaSztuk_wZleceniu = 1;
    ScriptedDialogs().Clear();
    GenerujHarmonogramy();
    EXPECT_GT(ulozenia_, 0);
    EXPECT_FALSE(ScriptedDialogs().Texts().contains(ResStr(kBrakZlecenDoHarmonogramowania)));
}

TEST_F(PrzebiegGeneracji, ARunWithNoOrdersAtAllIsRefusedWithOneMessage)
{
    // Here the list itself is empty, unlike the test above, where the orders exist but none of
    // them enters a schedule.
    WlaczReguly(3);
    Program().UsunWszystkieZleceniaP();
    ScriptedDialogs().Clear();
    GenerujHarmonogramy();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{ResStr(kBrakZlecenDoHarmonogramowania)});
    EXPECT_EQ(ulozenia_, 0);
    EXPECT_FALSE(JestForma(QStringLiteral("TForm9")));
    EXPECT_FALSE(IsBusy());
}

TEST_F(PrzebiegGeneracji, ARunStartedWhileOneRunsIsRefused)
{
    WlaczReguly(2);
    int zagniezdzone = 0;
    pompa_->Skrypt = [&] {
        // The counter lets the script start the nested run just once. Without it, a nested run
        // that processed messages would come back here and start another.
        if (ulozenia_ == 1 && zagniezdzone++ == 0)
            GenerujHarmonogramy();
    };

    GenerujHarmonogramy();

    // One placement for each of the two rules; a nested run let through would have added its own.
    EXPECT_EQ(ulozenia_, 2);
    EXPECT_EQ(Biezaca().size(), 2u);
}

TEST_F(PrzebiegGeneracji, StopBeforeTheRunLogsEveryStageRunsNoneAndEmptiesTheHistory)
{
    WlaczReguly(3);
    Biezaca().push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
    // A value other than zero, so that the check for 0 at the end proves a reset.
    UstawCzas(40);
    // A key pressed after the command: the first messages processed stop
    // the run.
    pompa_->Skrypt = [] { O_S->Stop = true; };

    GenerujHarmonogramy();

    EXPECT_TRUE(Biezaca().empty());
    EXPECT_EQ(ulozenia_, 0);
    EXPECT_TRUE(BazaAlgorytmow()->ListaAlgorytmow.empty()) << "the algorithms were not prepared";
    const QStringList log = Log();
    const QStringList etapy{"Sprawdzanie zasobów", "Wskaźniki oceny", "Kalendarz",
                            "Przerwy syst",        "Przyg. algorytmów", "Rozpoczęcie harmonogramowania"};
    const auto pierwszy = log.indexOf(etapy.front());
    // Guards the comparison below: with the first stage missing, the index would be -1 and the
    // slice would start in the wrong place.
    ASSERT_GE(pierwszy, 0);
    // The stages must stand next to each other in the log, in this order, with nothing in between.
    EXPECT_EQ(log.mid(pierwszy, etapy.size()), etapy);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 0) << "the event time starts again, stopped or not";
    EXPECT_FALSE(O_S->Stop) << "cleared at the end";
}

TEST_F(PrzebiegGeneracji, StopFromTheProgressWindowDuringTheThirdOfFiveRulesListsTheThirdAndRunsNoMore)
{
    WlaczReguly(5);
    pompa_->Skrypt = [this] {
        // The count stays at 3 until the next placement, so messages processed again in the
        // meantime would press Stop twice without the second condition.
        if (ulozenia_ == 3 && !O_S->Stop)
            StopOknaPostepu();
    };

    GenerujHarmonogramy();

    EXPECT_EQ(ulozenia_, 3);
    ASSERT_EQ(Biezaca().size(), 3u);
    QStringList nazwy;
    for (const auto& wh : Biezaca())
        nazwy << wh->NazwaAlgorytmu + QLatin1Char(' ') + QString::number(wh->Nr);
    // Each schedule is numbered in the order it was made, starting from 1.
    EXPECT_EQ(nazwy, (QStringList{"List 1", "ListOP 2", "revList 3"}));
    // An MD5 digest written in hexadecimal has 32 digits.
    EXPECT_EQ(Biezaca()[2]->MD5str.size(), 32) << "the stopped schedule is still finished";
    // Three schedules and the entry at index 0, which stands for none.
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_Warianty.Count(), 4);
    EXPECT_EQ(konce_, QStringList{"Zakończenie harmonogramowania"})
        << "while another rule follows, Stop leaves the display to the run";
    EXPECT_FALSE(O_S->Stop);
}

TEST_F(PrzebiegGeneracji, ALimitOfOneMinuteStopsAtTheFirstCheckAtOrAfterSixtySeconds)
{
    // Thirteen rules would take 78 s, so the limit is reached before the rules run out.
    WlaczReguly(13);
    O_S->MaxCzasTworzeniaRozwiazania = 1;
    // Each placement moves the clock by 6000 ms.
    czasUlozenia_ = 6000;

    GenerujHarmonogramy();

    EXPECT_EQ(ulozenia_, 10) << "54 s after nine rules, 60 s after ten";
    EXPECT_EQ(Biezaca().size(), 10u) << "the schedules found so far remain";
    // The end hook runs twice: first when the limit stops the display, with the stage of that
    // moment, then at the regular end of the run.
    ASSERT_EQ(konce_.size(), 2);
    EXPECT_NE(konce_.front(), "Zakończenie harmonogramowania") << "the limit ended the display once";
    EXPECT_EQ(konce_.back(), "Zakończenie harmonogramowania");
    EXPECT_TRUE(O_S->StopPrzedCzasem) << "stays set until the next run";
    EXPECT_FALSE(O_S->Stop);
    EXPECT_FALSE(ZegaryDataModule1().Timer_stop_obliczenia.Enabled());
}

TEST_F(PrzebiegGeneracji, AFailingStageIsShownWithItsTextAndTheRunEndsNormally)
{
    WlaczReguly(2);
    bool poGeneracji = false;
    OnAfterGeneration = [&] { poGeneracji = true; };
    pompa_->Skrypt = [] {
        if (O_S->CoJestTerazWykonywane == QLatin1String("Kalendarz")) {
            // Set before the throw, since nothing after it would run. The later stages then find
            // the run stopped, and no rule is placed.
            O_S->Stop = true;
            throw std::runtime_error("calendar broken");
        }
    };

    GenerujHarmonogramy();

    // The message names the stage that failed; the text of the exception is not in it.
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Błąd! Etap:  Kalendarz"});
    EXPECT_EQ(ulozenia_, 0);
    // The stage name is still that of the failed stage when the display ends.
    EXPECT_EQ(konce_, QStringList{"Kalendarz"});
    EXPECT_FALSE(O_S->Stop);
    EXPECT_FALSE(ZegaryDataModule1().Timer1.Enabled());
    EXPECT_TRUE(StanOknaGlownego().StatusPanels[5].startsWith(QStringLiteral("Czas obliczeń: ")));
    EXPECT_TRUE(poGeneracji);
}

TEST_F(PrzebiegGeneracji, TheRunLeavesItsStartAndEndInTheWorkTrace)
{
    WlaczReguly(1);
    // The trace has to exist before the run writes to it, and its text is read before it is
    // released.
    UtworzSladPracy();
    GenerujHarmonogramy();
    const QStringList linie = TraceText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ZwolnijSladPracy();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_TRUE(linie[0].contains(QStringLiteral("  START generowanie (RandSeed="))) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].endsWith(QStringLiteral(", nr 1)")));
    EXPECT_TRUE(linie[1].contains(QStringLiteral("  KONIEC generowanie ("))) << linie[1].toStdString();
}

TEST_F(PrzebiegGeneracji, TheEntryBracketsTheRunAndSavesItsLog)
{
    WlaczReguly(1);
    // All the hooks write into one list, so the comparison below checks their order as well as
    // their calls.
    QStringList slad;
    HakiGeneracji().TraceOperationStart = [&](const QString& nazwa) { slad << nazwa; };
    HakiGeneracji().TraceOperationEnd = [&] { slad << QStringLiteral("end"); };
    HakiGeneracji().WyczyscWykresHarmonogramu = [&] { slad << QStringLiteral("chart"); };
    // Tells a call with a schedule from a call with null; this run is expected to pass null.
    OnScheduleProblems = [&](THarm_RS* wh) { slad << (wh ? QStringLiteral("problems") : QStringLiteral("none")); };
    // Both flags start opposite to what is expected after the run: ShowSetupTimes has to follow
    // this setting, and the panel has to be hidden.
    O_S->UstawieniaINI.UseSetupTimes = true;
    StanOknaGlownego().PanelZakloceniaVisible = true;

    GenerujHarmonogramy();

    EXPECT_EQ(slad, (QStringList{"generowanie", "chart", "none", "end"}));
    EXPECT_TRUE(O_S->ShowSetupTimes);
    EXPECT_FALSE(StanOknaGlownego().PanelZakloceniaVisible);
    EXPECT_TRUE(Okno<TStanForm_k3>()->Wybranyharmonogram1Visible);
    EXPECT_EQ(Biezaca().size(), 1u);
    const QStringList log = Log();
    EXPECT_EQ(log.front(), "Start Generatora");
    EXPECT_TRUE(log.contains(QStringLiteral("procedury końcowe")));
    EXPECT_TRUE(log.back().endsWith(QStringLiteral("koniec (całkowity czas trwania")));
    // The folder is looked up under the test's own folder, which SetUp made the current one.
    const QStringList zapisane = QDir(folder_.filePath(QStringLiteral("_Raporty"))).entryList(QDir::Files);
    ASSERT_EQ(zapisane.size(), 1);
    EXPECT_TRUE(zapisane.front().startsWith(QStringLiteral("_zorv_os.log_")));
    EXPECT_FALSE(ZegaryDataModule1().Timer1.Enabled());
}

} // namespace
