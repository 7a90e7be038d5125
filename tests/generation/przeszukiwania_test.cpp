#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <map>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "app/zegaryobliczen.h"
#include "generation/a_op_mr.h"
#include "generation/a_yv.h"
#include "generation/algorytmylosowe.h"
#include "generation/bufor.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/wynikiwyszukiwania.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"
#include "support/gniazdofixture.h"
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
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        BestSchedule = nullptr;
        WorstSchedule = nullptr;
        wyniki_.clear();
        UsunReHarmonogramowanie();
        GniazdoTest::TearDown();
    }

    // The search on a fresh base schedule of the programme; its results
    // stay with the fixture.
    TListaHarmonogramow& Uruchom(TAlgorytm& a)
    {
        auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        auto& tl = wyniki_.emplace_back(std::make_unique<TListaHarmonogramow>());
        a.Harmonogramowanie(wh, *tl);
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

    TGniazdo gniazdo_;
    int32_t pompy_ = 0;
    std::vector<std::unique_ptr<TListaHarmonogramow>> wyniki_;
};

class KazdePrzeszukiwanie : public Przeszukiwania, public testing::WithParamInterface<TPrzeszukiwanieTestu> {};

TEST_P(KazdePrzeszukiwanie, AnIterationCountOfFiveBuildsFiveSchedules)
{
    GetParam().iteracji(5);
    auto a = GetParam().utworz();
    const TListaHarmonogramow& tl = Uruchom(*a);
    EXPECT_EQ(O_S->li, 5);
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

TEST_F(Przeszukiwania, TheBufferLaneSearchDrawsEveryTransferBatchOnce)
{
    for (TZlecenieProd* z : gniazdo_.zlecenia) {
        z->RodzajPrzeplywu = 2;
        z->LiczbaSztuk_wZleceniu = 2;
        z->LiczbaSztuk_wPartii = 1;
    }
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

} // namespace
