#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/przebieggeneracji.h"
#include "app/stanform_k3.h"
#include "app/zegaryobliczen.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/wynikiwyszukiwania.h"
#include "model/tbazowa.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "model/tstanowisko.h"
#include "platform/random.h"
#include "platform/tdatetime.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tproblemharm.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

// The whole road of a planner, headless: the rescheduling package builds a
// generated model from the settings file, the generation runs every
// algorithm on it, the model is closed and the package started again.
// Operations follow each other without overlap (100 %), so a field may
// start only once the fields of the operations before it have ended.
class GeneracjaPakietu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // What the program's start-up does: the rescheduling driver, and
        // the list size the main window sets.
        ZainstalujReHarmonogramowanie();
        O_S->RozmiarListyH = 100;
        zorv::test::UstawLicznikiGeneratora({.zasoby = 5, .zlecenia = 8, .procesy = 4, .operacjeMin = 2,
                                             .operacjeMax = 4, .grupyPracownikow = 2, .pracownicy = 6});
    }

    void TearDown() override
    {
        ZegarObliczen() = nullptr;
        HakiPostepu() = {};
        ZegaryDataModule1() = {};
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    // Every algorithm switched on; the random search over orders or over
    // operations, it and the buffer-lane search with this many iterations
    // (0: until stopped).
    void Ustawienia(bool losowoOperacje, int iteracje) const
    {
        O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QString::number(iteracje);
        QByteArray ini = "[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\nBrakNawrotow=1\r\n"
                         "JednakoweCzasyNaRownoleglych=1\r\n" + Pracownicy() + "[Algorithms]\r\n";
        for (const char* klucz :
             {"Algorithm_List", "Algorithm_ListOP", "Algorithm_revList", "Algorithm_minPR", "Algorithm_maxPR",
              "Algorithm_EDD", "Algorithm_LDD", "Algorithm_ERD", "Algorithm_LRD", "Algorithm_LPT", "Algorithm_SPT",
              "Algorithm_Gupta", "Algorithm_Palmer", "Algorithm_Random", "Algorithm_MR", "Algorithm_YV"})
            ini += QByteArray(klucz) + "=1\r\n";
        ini += "Random_Operacje=" + QByteArray(losowoOperacje ? "1" : "0") + "\r\n";
        ini += "Algorithm_Random Liczba iteracji=" + QByteArray::number(iteracje) + "\r\n";
        WriteIni(ini);
    }

    // One algorithm alone: a priority rule or the random search.
    static void TylkoAlgorytm(bool Ustawienia_INI::*wlaczony)
    {
        Ustawienia_INI& u = O_S->UstawieniaINI;
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            u.*p = false;
        u.Algorithm_Random = false;
        u.Algorithm_Mrowkowy = false;
        O_S->UstawieniaINI_YV.Algorithm_YV = false;
        u.*wlaczony = true;
    }

    // The human-resource planning of the INI file: as a package start
    // without the key reads it (on), unless a test of both settings says.
    virtual bool ZPracownikami() const { return true; }
    QByteArray Pracownicy() const
    {
        return QByteArray("[Scheduling Options]\r\nUseHRPlanning=") + (ZPracownikami() ? "1" : "0") + "\r\n";
    }

    static TListaHarmonogramow& Biezaca() { return HistoriaRS()->BiezacaListaHarmonogramow(); }

    static QStringList Odciski()
    {
        QStringList odciski;
        for (const auto& wh : Biezaca())
            odciski << wh->MD5str;
        return odciski;
    }

    // A seeded package start, then a generation run.
    static void Generuj(uint32_t ziarno)
    {
        RandSeed = ziarno;
        O_S->WyborPakietu(QStringLiteral("RPX"));
        GenerujHarmonogramy();
    }
};

// The same, run with human-resource planning on and off.
class GeneracjaPakietuPracownicy : public GeneracjaPakietu, public testing::WithParamInterface<bool> {
protected:
    bool ZPracownikami() const override { return GetParam(); }
};

std::string NazwaUstawienia(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "WithWorkers" : "WithoutWorkers";
}

bool JestBledem(const TProblemHarm& p)
{
    return p.Kod.contains(QLatin1String("ERR"));
}

// No two operation fields that a workstation of capacity 1 lists share a
// moment (set-up included: it starts the field).
void SprawdzStanowiska(const THarm_RS& wh)
{
    for (const auto& whs : wh.ListaHStanowisk) {
        if (!whs->wStanowiska || whs->wStanowiska->Pojemnosc != 1)
            continue;
        std::vector<const THPole*> pola;
        for (const THPole* pole : whs->ListaHPol)
            if (!pole->JestPrzerwa())
                pola.push_back(pole);
        std::stable_sort(pola.begin(), pola.end(),
                         [](const THPole* a, const THPole* b) { return a->tRozp() < b->tRozp(); });
        for (std::size_t i = 1; i < pola.size(); ++i)
            EXPECT_GE(pola[i]->tRozp(), pola[i - 1]->tZak)
                << whs->wStanowiska->Id.toStdString() << ": a field starts at " << pola[i]->tRozp()
                << " before the one before it ends at " << pola[i - 1]->tZak;
    }
}

// Every slot drawn names a bar of its series with the slot's start and
// end; every slot not drawn holds -1.
void SprawdzGantta(THarm_RS& wh)
{
    Ustawienia_INI_wykresy& w = O_S->UstawieniaINI_wykresy;
    w.ShowBreaks = true;
    w.WszystkieZasobyNa1Gancie = true;
    w.DateTimeFormat = false;
    O_S->ShowSetupTimes = true;
    RysujGantta(&wh, true);
    const TChart& chart = Okno<TStanForm_k3>()->Chart1;
    int narysowane = 0;
    auto sprawdz = [&](const THZasob& z, bool pracownik) {
        for (const THPole* pole : z.ListaHPol)
            for (const TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(z, *pole))
                for (const TTermin* t : wuz->ListaZajmowanychTerminow) {
                    const int k = pole->JestPrzerwa() ? 4 : (pracownik || t->Typ == 2 ? 3 : 1);
                    if (t->IdNaGancie < 0) {
                        EXPECT_EQ(t->IdNaGancie, -1);
                        continue;
                    }
                    ASSERT_LT(t->IdNaGancie, chart.Series(k).Count()) << z.Id.toStdString();
                    const TChartValue& bar = chart.Series(k).Value(t->IdNaGancie);
                    EXPECT_EQ(bar.X, t->Trozp) << z.Id.toStdString();
                    EXPECT_EQ(bar.EndX, t->Tzak) << z.Id.toStdString();
                    ++narysowane;
                }
    };
    for (const auto& whs : wh.ListaHStanowisk)
        sprawdz(*whs, false);
    for (const auto& whp : wh.ListaHPracownikow)
        sprawdz(*whp, true);
    EXPECT_GT(narysowane, 0);
    ReleaseGanttChartState();
}

TEST_P(GeneracjaPakietuPracownicy, EveryAlgorithmSchedulesTheGeneratedModelCorrectlyAndRanksItsSearchesBestFirst)
{
    Ustawienia(false, 15);
    RandSeed = 31337u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    ASSERT_EQ(O_S->UstawieniaINI.UseHRPlanning, GetParam());
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            ASSERT_FALSE(op->ListaWariantow.empty()) << (p->Id + " " + op->Id).toStdString();

    GenerujHarmonogramy();

    const QStringList komunikaty = zorv::test::ScriptedDialogs().Texts();
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(QStringLiteral(" | ")).toStdString();
    ASSERT_FALSE(Biezaca().empty());
    std::set<QString> algorytmy;
    for (const auto& wh : Biezaca()) {
        const std::string opis = (wh->NazwaAlgorytmu + " " + QString::number(wh->Nr)).toStdString();
        SCOPED_TRACE(opis);
        algorytmy.insert(wh->NazwaAlgorytmu);
        EXPECT_TRUE(wh->Poprawny);
        EXPECT_TRUE(std::none_of(wh->ListaProblemow.begin(), wh->ListaProblemow.end(),
                                 [](const auto& p) { return JestBledem(*p); }));
        EXPECT_EQ(wh->MD5str.size(), 32);
        SprawdzStanowiska(*wh);
        zorv::test::NicPrzedPoprzednikami(*wh);
    }
    EXPECT_EQ(algorytmy.size(), 16u) << "each algorithm listed what it made";
    // The schedules of one algorithm stand together; a search's, ranked.
    for (std::size_t i = 1; i < Biezaca().size(); ++i) {
        const THarm_RS& a = *Biezaca()[i - 1];
        const THarm_RS& b = *Biezaca()[i];
        if (a.NazwaAlgorytmu == b.NazwaAlgorytmu) {
            EXPECT_GE(a.OcenaPorownawcza, b.OcenaPorownawcza) << a.NazwaAlgorytmu.toStdString() << " at " << i;
        }
    }
    THarm_RS* najlepszy = HistoriaRS()->WyswietlanyHarmonogram;
    SprawdzGantta(najlepszy ? *najlepszy : *Biezaca().front());
}

TEST_F(GeneracjaPakietu, TwoRunsFromOneSeedGiveTheSameFingerprintsAlsoAfterTheModelWasClosed)
{
    Ustawienia(true, 10);
    Generuj(2024u);
    const QStringList pierwsze = Odciski();
    ASSERT_FALSE(pierwsze.isEmpty());

    O_S->RPX_Zamknij();
    EXPECT_TRUE(Biezaca().empty());
    Generuj(2024u);

    EXPECT_EQ(Odciski(), pierwsze);
}

// A clock that runs twenty times as fast as the wall clock: a limit of one
// minute falls after three seconds.
class ZegarPrzyspieszony {
public:
    static constexpr int kSkala = 20;

    ZegarPrzyspieszony()
    {
        start_ = Now();
        czas_.start();
        ZegarObliczen() = [this] { return IncMilliSecond(start_, czas_.elapsed() * kSkala); };
    }

    int64_t RzeczywisteMs() const { return czas_.elapsed(); }

private:
    TDateTime start_;
    QElapsedTimer czas_;
};

TEST_F(GeneracjaPakietu, TheTimeLimitStopsASearchOfFiftyOrdersWithinOneScheduleAndKeepsItsBest)
{
    O_S->NumberOfOrders = 50;
    O_S->NumberOfProcesses = 10;
    Ustawienia(false, 0);
    RandSeed = 99u;
    O_S->WyborPakietu(QStringLiteral("RPX"));

    // How long one schedule of this model takes on this machine.
    TylkoAlgorytm(&Ustawienia_INI::Algorithm_List);
    QElapsedTimer jeden;
    jeden.start();
    GenerujHarmonogramy();
    const int64_t jedenMs = jeden.elapsed();
    ASSERT_EQ(Biezaca().size(), 1u);

    // The random search without an end of its own: only the limit stops it.
    TylkoAlgorytm(&Ustawienia_INI::Algorithm_Random);
    O_S->MaxCzasTworzeniaRozwiazania = 1;
    const ZegarPrzyspieszony zegar;
    GenerujHarmonogramy();
    const int64_t trwalo = zegar.RzeczywisteMs();

    EXPECT_TRUE(O_S->StopPrzedCzasem);
    const int64_t limitMs = 60000 / ZegarPrzyspieszony::kSkala;
    EXPECT_GE(trwalo, limitMs);
    // The schedule under way when the limit falls, then the list numbered
    // and shown: one schedule and as much again.
    EXPECT_LE(trwalo, limitMs + 2 * jedenMs + 1000) << "one schedule takes " << jedenMs << " ms";
    ASSERT_GT(Biezaca().size(), 1u);
    const THarm_RS* best = LiveAs<THarm_RS>(BestSchedule);
    EXPECT_EQ(best, Biezaca().front().get()) << "the best so far heads the list";
    for (std::size_t i = 0; i < Biezaca().size(); ++i) {
        const THarm_RS& wh = *Biezaca()[i];
        if (i > 0) {
            EXPECT_GE(Biezaca()[i - 1]->OcenaPorownawcza, wh.OcenaPorownawcza) << i;
        }
        EXPECT_TRUE(wh.Poprawny) << i;
    }
}

// A shop as planners have them, shrunk: 50 workstations, each operation on
// 4 of them, 5 competence groups of 25 workers, 20 orders of 10
// operations. A free-slot listing of a worker stops 3 slots after those
// that hold the work (a planner's setting; 100 by default, which a shop of
// 350 orders outgrows), so the slots that the workstation and both groups
// of a field share often lie past what was listed; without human-resource
// planning a listing stops at the slots that add up to the work, which an
// indivisible operation may fit into none of. Every rule still places
// every field, after the fields before it.
TEST_P(GeneracjaPakietuPracownicy, EveryRulePlacesEveryFieldWhenTheFreeSlotListingsAreCutShort)
{
    zorv::test::UstawLicznikiGeneratora({.zasoby = 50, .zlecenia = 20, .procesy = 50, .operacjeMin = 10,
                                         .operacjeMax = 10, .grupyPracownikow = 5, .pracownicy = 25});
    O_S->UstGenDanych.ProcentZasAlternatywnych = 8;
    QByteArray ini = "[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\nBrakNawrotow=1\r\n" + Pracownicy()
                     + "NiezgodnoscPokryciaTerminowWGrupachZasobow=3\r\n[Algorithms]\r\n"
                       "Algorithm_Random=0\r\nAlgorithm_MR=0\r\nAlgorithm_YV=0\r\n";
    WriteIni(ini);
    RandSeed = 20261214u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    ASSERT_EQ(O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow, 3);
    ASSERT_EQ(O_S->UstawieniaINI.UseHRPlanning, GetParam());

    GenerujHarmonogramy();

    ASSERT_EQ(Biezaca().size(), PrzelacznikiRegul().size());
    for (const auto& wh : Biezaca()) {
        SCOPED_TRACE(wh->NazwaAlgorytmu.toStdString());
        for (const auto& hz : wh->ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    EXPECT_TRUE(pole->Ustawione) << hz->wZleceniaP->Id.toStdString() << " "
                                                 << pole->wOperacjiZ->wOperacjiTech->Id.toStdString();
        zorv::test::NicPrzedPoprzednikami(*wh);
        SprawdzStanowiska(*wh);
        EXPECT_TRUE(wh->Poprawny) << wh->Komentarz.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PlanowaniePracownikow, GeneracjaPakietuPracownicy, testing::Bool(), NazwaUstawienia);

} // namespace
