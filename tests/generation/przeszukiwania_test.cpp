#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <map>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "app/zegaryobliczen.h"
#include "generation/a_op_mr.h"
#include "generation/a_yv.h"
#include "generation/algorytmylosowe.h"
#include "generation/bufor.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/wynikiwyszukiwania.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/gniazdofixture.h"
#include "support/pompazzegarem.h"
#include "support/terminwykonania.h"
#include "support/ukladaniefixture.h"
#include "support/testenvironment.h"

namespace {

// A search and the setting that bounds its iterations.
struct TPrzeszukiwanieTestu {
    const char* nazwa;
    std::function<std::unique_ptr<TAlgorytm>()> utworz;
    std::function<void(int32_t)> iteracji;
};

void PrintTo(const TPrzeszukiwanieTestu& p, std::ostream* os)
{
    *os << p.nazwa;
}

void IteracjeLosowe(int32_t n)
{
    O_S->UstawieniaINI.RandomLiczbaIteracji = n;
}

void IteracjeYV(int32_t n)
{
    O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QString::number(n);
}

template <class A>
std::unique_ptr<TAlgorytm> Utworz()
{
    return std::make_unique<A>();
}

const std::vector<TPrzeszukiwanieTestu>& Wszystkie()
{
    static const std::vector<TPrzeszukiwanieTestu> lista = {
        {"A_12", Utworz<A_12>, IteracjeLosowe},
        {"A_OP", Utworz<A_OP>, IteracjeLosowe},
        {"A_OP_MR", Utworz<A_OP_MR>, IteracjeLosowe},
        {"A_YV", Utworz<A_YV>, IteracjeYV},
    };
    return lista;
}

// The shop of the fixture with an expert of the default groups, so that
// schedules of different makespans rate differently.
class Przeszukiwania : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ZainstalujReHarmonogramowanie();
        gniazdo_ = ZbudujGniazdo();
        BazaKryteriow()->DodajDomyslneGrupyKryteriow();
        Program().WyznMinimalnychWskaznikow();
        BazaKryteriow()->DodajEksperta();
        O_S->RozmiarListyH = 100;
        O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = true;
        O_S->li = 0;
        RandSeed = 1;
    }

    void TearDown() override
    {
        SetPumpHook({});
        ZegarObliczen() = {};
        ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(false);
        O_S->StopPrzedCzasem = false;
        O_S->Zamykamy = false;
        O_S->MaxCzasTworzeniaRozwiazania = 0;
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        BestSchedule = nullptr;
        WorstSchedule = nullptr;
        wyniki_.clear();
        UsunReHarmonogramowanie();
        GniazdoTest::TearDown();
    }

    // Work that must end within a minute, or the test program fails.
    static void WCzasie(const std::function<void()>& praca)
    {
        zorv::test::ZakonczPrzed(std::chrono::seconds(60), praca);
    }

    // The search on a fresh base schedule of the programme; its results
    // stay with the fixture. Many searches here end only by a stop: one
    // that failed to end would hang the test run, so it fails instead.
    TListaHarmonogramow& Uruchom(TAlgorytm& a)
    {
        auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        auto& tl = wyniki_.emplace_back(std::make_unique<TListaHarmonogramow>());
        WCzasie([&] { a.Harmonogramowanie(wh, *tl); });
        EXPECT_EQ(wh, nullptr) << "the base schedule is freed";
        EXPECT_TRUE(HistoriaRS()->ListaHarmonogramowTymczasowaRandom.empty());
        return *tl;
    }

    static QStringList Odciski(const TListaHarmonogramow& tl)
    {
        QStringList odciski;
        for (const auto& wh : tl)
            odciski << wh->MD5str;
        return odciski;
    }

    // Stop is set at the n-th message pump of the search (and by the close
    // of the program when zamykamy).
    void StopPrzyPompie(int32_t n, bool zamykamy = false)
    {
        SetPumpHook([this, n, zamykamy] {
            if (++pompy_ == n) {
                O_S->Stop = true;
                O_S->Zamykamy = zamykamy;
            }
        });
    }

    // A limit of one minute from kStart that passes while the third
    // solution is built; headless the clock moves by itself, otherwise the
    // test's pump moves it.
    static constexpr double kStart = 45000.0;
    static void LimitCzasu()
    {
        O_S->CzasRozpoczeciaObliczen = TDateTime(kStart);
        O_S->MaxCzasTworzeniaRozwiazania = 1;
        ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(true);
    }
    static void LimitCzasuBezPetli()
    {
        LimitCzasu();
        ZegarObliczen() = [] { return O_S->li >= 3 ? IncSecond(TDateTime(kStart), 61) : TDateTime(kStart); };
    }

    // No limit on iterations, cycles or ants: only a stop ends a search.
    static void BezLimitu()
    {
        IteracjeLosowe(0);
        IteracjeYV(0);
        O_S->UstawieniaINI_Mrowki.LCykli = 0;
        O_S->UstawieniaINI_Mrowki.LMrowek = 0;
    }

    // Every order in two transfer batches of one piece.
    void DwiePartie()
    {
        for (TZlecenieProd* z : gniazdo_.zlecenia) {
            z->RodzajPrzeplywu = 2;
            z->LiczbaSztuk_wZleceniu = 2;
            z->LiczbaSztuk_wPartii = 1;
        }
    }

    TGniazdo gniazdo_;
    int32_t pompy_ = 0;
    std::vector<std::unique_ptr<TListaHarmonogramow>> wyniki_;
};

class KazdePrzeszukiwanie : public Przeszukiwania, public testing::WithParamInterface<TPrzeszukiwanieTestu> {
protected:
    // A seeded search with the check on, then again without it: the check
    // compares something and finds no difference, and both runs keep the
    // same schedules.
    void BezRoznic(TSprawdzanie& sprawdzanie)
    {
        GetParam().iteracji(12);
        O_S->RozmiarListyH = 3;
        RandSeed = 7;
        sprawdzanie = {.sprawdzaj = true};
        auto a = GetParam().utworz();
        const QStringList sprawdzone = Odciski(Uruchom(*a));
        const TSprawdzanie wynik = sprawdzanie;
        sprawdzanie = {};
        EXPECT_GT(wynik.porownane, 0u);
        EXPECT_EQ(wynik.bledne, 0u);
        RandSeed = 7;
        auto b = GetParam().utworz();
        EXPECT_EQ(Odciski(Uruchom(*b)), sprawdzone);
    }
};

TEST_P(KazdePrzeszukiwanie, AnIterationCountOfFiveBuildsFiveSchedules)
{
    GetParam().iteracji(5);
    auto a = GetParam().utworz();
    const TListaHarmonogramow& tl = Uruchom(*a);
    EXPECT_EQ(O_S->li, 5);
    std::vector<long double> iteracje;
    for (const TPunktBufora& punkt : Bufor()->Lista)
        iteracje.push_back(punkt.x);
    EXPECT_EQ(iteracje, (std::vector<long double>{1, 2, 3, 4, 5})) << "one rated schedule per iteration";
    EXPECT_FALSE(tl.empty());
    EXPECT_LE(tl.size(), 5u);
    for (std::size_t i = 1; i < tl.size(); ++i)
        EXPECT_GE(tl[i - 1]->OcenaPorownawcza, tl[i]->OcenaPorownawcza);
    for (const auto& wh : tl) {
        EXPECT_TRUE(wh->Poprawny);
        EXPECT_TRUE(zorv::test::WszystkoUstawione(*wh));
        EXPECT_TRUE(zorv::test::BezNakladania(*wh));
        EXPECT_TRUE(zorv::test::WKolejnosciProcesow(*wh));
    }
}

TEST_P(KazdePrzeszukiwanie, TheSameSeedGivesTheSameSchedulesInTheSameOrder)
{
    GetParam().iteracji(8);
    O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = false;
    RandSeed = 2024;
    auto a = GetParam().utworz();
    const QStringList pierwszy = Odciski(Uruchom(*a));
    RandSeed = 2024;
    auto b = GetParam().utworz();
    EXPECT_EQ(Odciski(Uruchom(*b)), pierwszy);
    EXPECT_EQ(pierwszy.size(), 8);
    // The draws do reach different schedules.
    EXPECT_GT(QSet<QString>(pierwszy.begin(), pierwszy.end()).size(), 1);
}

TEST_P(KazdePrzeszukiwanie, AHandStopEndsTheSearchWithItsListAndIsCleared)
{
    GetParam().iteracji(0);
    // The pumps of the first solutions pass; a later one stops the search.
    StopPrzyPompie(40);
    auto a = GetParam().utworz();
    const TListaHarmonogramow& tl = Uruchom(*a);
    EXPECT_FALSE(O_S->Stop);
    EXPECT_FALSE(tl.empty());
    EXPECT_GT(O_S->li, 1);
}

TEST_P(KazdePrzeszukiwanie, ACopyCutShortByAStopIsNotRanked)
{
    GetParam().iteracji(0);
    // The first pump of the first solution, before its copy is placed.
    StopPrzyPompie(1);
    auto a = GetParam().utworz();
    EXPECT_TRUE(Uruchom(*a).empty());
    EXPECT_EQ(O_S->li, 1);
    EXPECT_EQ(Bufor()->Lista.size(), 0u);
}

TEST_P(KazdePrzeszukiwanie, AListLengthOfZeroReturnsNothingAndLeavesNoWorstSchedule)
{
    GetParam().iteracji(3);
    O_S->RozmiarListyH = 0;
    THarm_RS wczesniejszy;
    BestSchedule = &wczesniejszy;
    WorstSchedule = &wczesniejszy;
    auto a = GetParam().utworz();
    EXPECT_TRUE(Uruchom(*a).empty());
    EXPECT_EQ(O_S->li, 3);
    EXPECT_EQ(Bufor()->Lista.size(), 3u) << "rated before the cut";
    EXPECT_EQ(BestSchedule, &wczesniejszy) << "kept while the list is empty";
    EXPECT_EQ(WorstSchedule, nullptr);
}

// A short list is full after a few schedules; those it keeps later are
// fingerprinted still, each as its own fields give it.
TEST_P(KazdePrzeszukiwanie, EverySchedulePastAFullListIsRankedByItsOwnFingerprint)
{
    GetParam().iteracji(12);
    O_S->RozmiarListyH = 3;
    auto a = GetParam().utworz();
    const TListaHarmonogramow& tl = Uruchom(*a);
    ASSERT_EQ(tl.size(), 3u);
    QSet<QString> rozne;
    for (const auto& wh : tl) {
        const QString odcisk = wh->MD5str;
        SetMD5(*wh);
        EXPECT_EQ(odcisk, wh->MD5str);
        rozne << odcisk;
    }
    EXPECT_EQ(rozne.size(), 3) << "no twins kept";
}

// The digests a search leaves owed, and the twins it tells apart by the
// quick hashes alone, are checked against the digests worked out at once,
// with twins dropped and kept.
TEST_P(KazdePrzeszukiwanie, OwedDigestsAndQuickHashesAnswerAsTheDigestsWould)
{
    for (const bool usunIdentyczne : {true, false}) {
        SCOPED_TRACE(usunIdentyczne);
        GetParam().iteracji(20);
        O_S->RozmiarListyH = 4;
        O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = usunIdentyczne;
        SprawdzanieOdciskow() = {.sprawdzaj = true};
        auto a = GetParam().utworz();
        const TListaHarmonogramow& tl = Uruchom(*a);
        const TSprawdzanie sprawdzanie = SprawdzanieOdciskow();
        SprawdzanieOdciskow() = {};
        EXPECT_GT(sprawdzanie.porownane, 0u);
        EXPECT_EQ(sprawdzanie.bledne, 0u);
        for (const auto& wh : tl) {
            EXPECT_FALSE(wh->OdciskOdlozony) << "a result carries its digest";
            EXPECT_EQ(wh->MD5str.size(), 32);
        }
    }
}

// Every schedule a search drops goes whole, its complements and fields
// forgetting each other unasked: each complement on its resources must name
// a field of that same schedule (or none), and the kept schedules come out
// as without the check.
TEST_P(KazdePrzeszukiwanie, ADroppedSchedulesComplementsNameOnlyItsOwnFields)
{
    BezRoznic(THarm_RS::SprawdzanieRozbiorki());
}

// A solution's copy and all its placements share what they remember of the
// workstations: every workstation resolved from it is looked up plainly
// too, none may differ, and the kept schedules come out as without the
// check.
TEST_P(KazdePrzeszukiwanie, TheWorkstationsASolutionRemembersAreThoseItWouldLookUp)
{
    BezRoznic(SprawdzanieStanowiskWariantow());
}

TEST_P(KazdePrzeszukiwanie, TheTimeLimitEndsAnUnlimitedSearchWithoutAnEventLoop)
{
    BezLimitu();
    LimitCzasuBezPetli();
    auto a = GetParam().utworz();
    EXPECT_FALSE(Uruchom(*a).empty());
    EXPECT_EQ(O_S->li, 3) << "checked between solutions";
    EXPECT_TRUE(O_S->Stop);
    EXPECT_TRUE(O_S->StopPrzedCzasem);
}

// A search heard by nobody skips its report lines, and nothing else.
TEST_P(KazdePrzeszukiwanie, NobodyHearingTheReportChangesNoSchedule)
{
    GetParam().iteracji(6);
    O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = false;
    RandSeed = 7;
    auto a = GetParam().utworz();
    const QStringList slyszane = Odciski(Uruchom(*a));
    const std::function<void(const QString&)> hak = std::exchange(ReportWindowHook(), nullptr);
    RandSeed = 7;
    auto b = GetParam().utworz();
    const QStringList nieslyszane = Odciski(Uruchom(*b));
    ReportWindowHook() = hak;
    EXPECT_EQ(nieslyszane, slyszane);
    EXPECT_EQ(slyszane.size(), 6);
}

// Nothing to place gives the same empty schedule every time: an unlimited
// search that nobody stops ends after one.
TEST_P(KazdePrzeszukiwanie, AnUnlimitedSearchWithoutOrdersEndsAfterOneSolution)
{
    BezLimitu();
    Program().UsunWszystkieZleceniaP();
    auto a = GetParam().utworz();
    const TListaHarmonogramow& tl = Uruchom(*a);
    EXPECT_EQ(O_S->li, 1);
    EXPECT_LE(tl.size(), 1u);
    EXPECT_FALSE(O_S->Stop);
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, KazdePrzeszukiwanie, testing::ValuesIn(Wszystkie()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Przeszukiwania, AStopByHandLetsTheNextSearchRunAndKeepsTheFirstList)
{
    IteracjeLosowe(0);
    StopPrzyPompie(30);
    A_12 losowy;
    const TListaHarmonogramow& pierwsza = Uruchom(losowy);
    ASSERT_FALSE(pierwsza.empty());
    const int32_t poPierwszym = O_S->li;

    SetPumpHook({});
    O_S->UstawieniaINI_Mrowki.LCykli = 1;
    O_S->UstawieniaINI_Mrowki.LMrowek = 3;
    A_OP_MR mrowki;
    const TListaHarmonogramow& druga = Uruchom(mrowki);
    EXPECT_EQ(O_S->li, poPierwszym + 3);
    EXPECT_FALSE(druga.empty());
    EXPECT_FALSE(pierwsza.empty());
}

TEST_F(Przeszukiwania, TheTimeLimitEndsTheSearchAndTheNextHeadless)
{
    // Every reading of the clock is ten seconds later: the sixth check
    // reaches the limit of one minute.
    const TDateTime start(45000.0);
    int32_t odczyty = 0;
    ZegarObliczen() = [&] { return IncSecond(start, 10 * ++odczyty); };
    O_S->CzasRozpoczeciaObliczen = start;
    O_S->MaxCzasTworzeniaRozwiazania = 1;
    ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(true);
    IteracjeLosowe(0);

    A_12 losowy;
    EXPECT_FALSE(Uruchom(losowy).empty());
    EXPECT_EQ(O_S->li, 6);
    EXPECT_TRUE(O_S->Stop);
    EXPECT_TRUE(O_S->StopPrzedCzasem);

    O_S->UstawieniaINI_Mrowki.LCykli = 0;
    O_S->UstawieniaINI_Mrowki.LMrowek = 0;
    A_OP_MR mrowki;
    EXPECT_TRUE(Uruchom(mrowki).empty());
    EXPECT_EQ(O_S->li, 7);
    EXPECT_TRUE(O_S->Stop);
}

TEST_F(Przeszukiwania, ACloseEndsTheRunBeforeAnUnlimitedSearch)
{
    IteracjeLosowe(0);
    StopPrzyPompie(30, true);
    A_12 losowy;
    Uruchom(losowy);
    EXPECT_TRUE(O_S->Stop) << "a close is never cleared";

    // No limit on cycles, ants or iterations: only the stop ends it.
    SetPumpHook({});
    O_S->UstawieniaINI_Mrowki.LCykli = 0;
    O_S->UstawieniaINI_Mrowki.LMrowek = 0;
    const int32_t przed = O_S->li;
    A_OP_MR mrowki;
    Uruchom(mrowki);
    EXPECT_EQ(O_S->li, przed + 1);
    EXPECT_TRUE(O_S->Stop);
}

// Counts the pheromone updates and checks that each lets all of the trail
// evaporate before the best schedules lay theirs.
class MrowkiLiczace : public A_OP_MR {
public:
    bool AktualizacjaMacierzySladuFeromonowego(const TListaHarmonogramow& L, TArray2D_double& msf,
                                               int32_t k) override
    {
        const TArray2D_double przed = msf;
        std::vector<std::vector<bool>> zSekwencji(msf.size(), std::vector<bool>(msf.size(), false));
        for (std::size_t i = 0; i < std::min<std::size_t>(L.size(), static_cast<std::size_t>(k)); ++i) {
            const auto& s = L[i]->SekwencjaOperacji;
            for (std::size_t j = 0; j < s.size(); ++j)
                if (s[j] >= 0)
                    zSekwencji[static_cast<std::size_t>(s[j == 0 ? 0 : j - 1])][static_cast<std::size_t>(s[j])] = true;
        }
        A_OP_MR::AktualizacjaMacierzySladuFeromonowego(L, msf, k);
        for (std::size_t i = 0; i < msf.size(); ++i)
            for (std::size_t j = 0; j < msf.size(); ++j)
                if (!zSekwencji[i][j])
                    EXPECT_DOUBLE_EQ(msf[i][j], przed[i][j] * O_S->UstawieniaINI_Mrowki.RemainingFer);
                else
                    EXPECT_GT(msf[i][j], przed[i][j] * O_S->UstawieniaINI_Mrowki.RemainingFer);
        zNajlepszych.push_back(k);
        rozmiar = msf.size();
        return true;
    }

    std::vector<int32_t> zNajlepszych;
    std::size_t rozmiar = 0;
};

TEST_F(Przeszukiwania, TheColonyRunsItsCyclesOfAntsAndUpdatesAfterEachCycle)
{
    IteracjeLosowe(0);
    O_S->UstawieniaINI_Mrowki.LCykli = 2;
    O_S->UstawieniaINI_Mrowki.LMrowek = 3;
    O_S->UstawieniaINI_Mrowki.LNajMrDoFer = 2;
    O_S->UstawieniaINI_Mrowki.RemainingFer = 0.5;
    int32_t okien = 0;
    HakOknaMrowek() = [&] { ++okien; };
    MrowkiLiczace mrowki;
    const TListaHarmonogramow& tl = Uruchom(mrowki);
    HakOknaMrowek() = {};

    EXPECT_EQ(O_S->li, 6);
    EXPECT_EQ(okien, 1);
    // The first update takes the whole current list (empty here).
    EXPECT_EQ(mrowki.zNajlepszych, (std::vector<int32_t>{0, 2, 2}));
    EXPECT_EQ(mrowki.rozmiar, 8u);
    std::vector<int32_t> cykle;
    for (const auto& wh : tl) {
        cykle.push_back(wh->NrHist);
        // Every field of the shop once, in an order the ant drew.
        std::vector<int32_t> sekwencja = wh->SekwencjaOperacji;
        std::sort(sekwencja.begin(), sekwencja.end());
        EXPECT_EQ(sekwencja, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
    EXPECT_TRUE(std::all_of(cykle.begin(), cykle.end(), [](int32_t c) { return c == 0 || c == 1; }));
}

TEST_F(Przeszukiwania, AnIterationCountWithinTheAntsRunsOneCycle)
{
    IteracjeLosowe(2);
    O_S->UstawieniaINI_Mrowki.LCykli = 5;
    O_S->UstawieniaINI_Mrowki.LMrowek = 3;
    MrowkiLiczace mrowki;
    Uruchom(mrowki);
    EXPECT_EQ(O_S->li, 2);
    EXPECT_EQ(mrowki.zNajlepszych.size(), 2u);
}

TEST_F(Przeszukiwania, TheBufferLaneSearchReportsItsLanesSequencesAndRatings)
{
    IteracjeYV(3);
    O_S->UstawieniaBuforowYV.RadioGroup_bufory_jakie = 1;
    O_S->UstawieniaBuforowYV.Edit_YV_LiczbaBuforow_dowolne = QStringLiteral("2");
    A_YV yv;
    Uruchom(yv);
    EXPECT_EQ(yv.Bufory.size(), 2u);
    EXPECT_EQ(yv.ListaYV_Zlecen.size(), 3u);
    const QStringList linie = Okno<TStanFormReport>()->Memo1.Lines();
    const auto od = linie.indexOf(QStringLiteral("------------- wyznaczone sekwencje: ----------------- "));
    ASSERT_GE(od, 0);
    // One sequence and one rating per iteration.
    EXPECT_EQ(linie.size() - od - 1, 6);
    EXPECT_TRUE(linie.last().startsWith(QStringLiteral("      (")));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

// The lines the buffer-lane search writes to a listening report: the lanes,
// then each iteration's sequence of production orders and its rating.
TEST_F(Przeszukiwania, TheBufferLaneSearchWritesTheseReportLines)
{
    DwiePartie();
    IteracjeYV(4);
    O_S->UstawieniaBuforowYV.RadioGroup_bufory_jakie = 1;
    O_S->UstawieniaBuforowYV.Edit_YV_LiczbaBuforow_dowolne = QStringLiteral("2");
    QStringList linie;
    const std::function<void(const QString&)> hak =
        std::exchange(ReportWindowHook(), [&linie](const QString& linia) { linie << linia; });
    A_YV yv;
    Uruchom(yv);
    ReportWindowHook() = hak;
    const QStringList oczekiwane{
        QStringLiteral("----------- lista wejsciowa zleceń ------------"),
        QStringLiteral("Zlecenie (ocena; klasa)"),
        QStringLiteral("Z1 (2,73; 2)"),
        QStringLiteral("Z1 (2,73; 2)"),
        QStringLiteral("Z2 (2,73; 3)"),
        QStringLiteral("Z2 (2,73; 4)"),
        QStringLiteral("Z3 (2,4; 1)"),
        QStringLiteral("Z3 (2,4; 1)"),
        QStringLiteral("----------- klasyfikacja ------------"),
        QStringLiteral("zapełnienie buforów:"),
        QStringLiteral("Nitka 1: Z1,Z2,Z3,"),
        QStringLiteral("Nitka 2: Z1,Z2,Z3,"),
        QStringLiteral("------------- wyznaczone sekwencje: ----------------- "),
        QStringLiteral("Z1,Z1,Z2,Z3,Z2,Z3,"),
        QStringLiteral("      (73,6375)"),
        QStringLiteral("Z1,Z2,Z3,Z1,Z2,Z3,"),
        QStringLiteral("      (70,3375)"),
        QStringLiteral("Z1,Z1,Z2,Z2,Z3,Z3,"),
        QStringLiteral("      (71,1625)"),
        QStringLiteral("Z1,Z1,Z2,Z3,Z2,Z3,"),
        QStringLiteral("      (73,6375)"),
    };
    EXPECT_EQ(linie, oczekiwane);
}

TEST_F(Przeszukiwania, TheBufferLaneSearchDrawsEveryTransferBatchOnce)
{
    DwiePartie();
    IteracjeYV(4);
    O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania = false;
    A_YV yv;
    const TListaHarmonogramow& tl = Uruchom(yv);
    ASSERT_EQ(yv.ListaYV_Zlecen.size(), 6u);
    ASSERT_EQ(tl.size(), 4u);
    for (const auto& wh : tl) {
        std::map<const TZlecenieProd*, int> partii;
        for (const auto& whz : wh->ListaHZlecen)
            ++partii[whz->wZleceniaP];
        EXPECT_EQ(partii, (std::map<const TZlecenieProd*, int>{
                              {gniazdo_.zlecenia[0], 2}, {gniazdo_.zlecenia[1], 2}, {gniazdo_.zlecenia[2], 2}}));
        EXPECT_TRUE(zorv::test::WszystkoUstawione(*wh));
        EXPECT_TRUE(zorv::test::BezNakladania(*wh));
    }
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

// Stops of a generation run of the algorithm base: the random search runs
// until stopped, and the ant colony and the buffer lanes follow it.

enum class TZatrzymanie { Reczne, LimitCzasu, LimitCzasuBezPetli, Zamkniecie };

struct TZatrzymanieGeneracji {
    const char* nazwa;
    TZatrzymanie jak;
    // The following searches have no limit of their own; only the stop
    // ends them.
    bool nastepneBezLimitu;
    // O_S.li at the end: the random search stops during its third solution.
    int32_t rozwiazan;
    QStringList algorytmy;
    bool stop;
    bool stopPrzedCzasem;
    // The random search's list is listed as it stood at the stop.
    bool listaZChwiliStopu;
};

void PrintTo(const TZatrzymanieGeneracji& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZatrzymanieGeneracji : public Przeszukiwania, public testing::WithParamInterface<TZatrzymanieGeneracji> {
protected:
    void SetUp() override
    {
        Przeszukiwania::SetUp();
        Ustawienia_INI& u = O_S->UstawieniaINI;
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            u.*p = false;
        u.Algorithm_Random = true;
        u.Random_Operacje = false;
        u.Algorithm_Mrowkowy = true;
        O_S->UstawieniaINI_YV.Algorithm_YV = true;
        BazaAlgorytmow()->TworzenieListyAlgorytmow();
    }

    void TearDown() override
    {
        pompa_.reset();
        Przeszukiwania::TearDown();
    }

    // The stop comes while the random search builds its third solution:
    // by hand and by a close from the event loop, by the time limit from
    // the event loop's timer or, headless, from the search's own check.
    void Zatrzymaj(TZatrzymanie jak)
    {
        if (jak == TZatrzymanie::LimitCzasuBezPetli) {
            LimitCzasuBezPetli();
            return;
        }
        pompa_ = std::make_unique<zorv::test::TPompaZZegarem>(TDateTime(kStart));
        if (jak == TZatrzymanie::LimitCzasu)
            LimitCzasu();
        pompa_->Skrypt = [this, jak, zatrzymane = false]() mutable {
            if (zatrzymane || O_S->li < 3)
                return;
            zatrzymane = true;
            ranking_ = Odciski(HistoriaRS()->ListaHarmonogramowTymczasowaRandom);
            if (jak == TZatrzymanie::LimitCzasu) {
                pompa_->Przesun(61000);
            } else if (jak == TZatrzymanie::Reczne) {
                StopOknaPostepu();
            } else {
                // As the main window does when it closes.
                O_S->Zamykamy = true;
                O_S->Stop = true;
            }
        };
    }

    std::unique_ptr<zorv::test::TPompaZZegarem> pompa_;
    QStringList ranking_;
};

TEST_P(ZatrzymanieGeneracji, EndsTheSearchesAndTheRunAsTheStopSays)
{
    const TZatrzymanieGeneracji& p = GetParam();
    if (p.nastepneBezLimitu) {
        BezLimitu();
    } else {
        IteracjeLosowe(0);
        O_S->UstawieniaINI_Mrowki.LCykli = 1;
        O_S->UstawieniaINI_Mrowki.LMrowek = 2;
        IteracjeYV(2);
    }
    Zatrzymaj(p.jak);

    WCzasie([] { BazaAlgorytmow()->HarmonogramowanieZCreate(); });

    EXPECT_EQ(O_S->li, p.rozwiazan);
    QStringList algorytmy;
    QStringList listaLosowego;
    for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow()) {
        if (!algorytmy.contains(wh->NazwaAlgorytmu))
            algorytmy << wh->NazwaAlgorytmu;
        if (wh->NazwaAlgorytmu == QLatin1String("Random"))
            listaLosowego << wh->MD5str;
    }
    EXPECT_EQ(algorytmy, p.algorytmy);
    EXPECT_FALSE(listaLosowego.isEmpty());
    if (p.listaZChwiliStopu) {
        EXPECT_FALSE(ranking_.isEmpty());
        EXPECT_EQ(listaLosowego, ranking_) << "the random search's list as it stood, in rank order";
    }
    EXPECT_EQ(O_S->Stop, p.stop);
    EXPECT_EQ(O_S->StopPrzedCzasem, p.stopPrzedCzasem);
}

INSTANTIATE_TEST_SUITE_P(
    Stopy, ZatrzymanieGeneracji,
    testing::Values(
        // A hand stop ends the random search only: its list is kept and
        // the following searches run out their own limits.
        TZatrzymanieGeneracji{"hand_stop", TZatrzymanie::Reczne, false, 7, {"Random", "Mrowkowy", "YV"}, false,
                              false, true},
        // The limit and a close end the search and the run before the
        // unlimited searches that follow.
        TZatrzymanieGeneracji{"time_limit", TZatrzymanie::LimitCzasu, true, 3, {"Random"}, true, true, false},
        TZatrzymanieGeneracji{"time_limit_headless", TZatrzymanie::LimitCzasuBezPetli, true, 3, {"Random"}, true,
                              true, false},
        TZatrzymanieGeneracji{"close", TZatrzymanie::Zamkniecie, true, 3, {"Random"}, true, false, true}),
    [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace
