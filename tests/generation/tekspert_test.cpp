/*
 * Checks how experts turn a schedule's measures into ratings and how the criteria base combines
 * the experts. A measure becomes an indicator by dividing a best value by it, so 1 is the best
 * result and a longer makespan gives less. A single schedule is rated against the bounds stored in
 * the programme, and the weighted sum is divided by the sum of the criteria's weights. A set of
 * schedules goes by each expert's selected criteria and yields a plain mean and a weighted value
 * per schedule. The bounds must be set before a schedule is rated.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "model/tprogramprodukcji.h"
#include "support/ocenafixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Criterion positions in an expert.
enum : std::size_t { kCmax, kCSr, kFmax, kFSr, kLmax, kKsum = 11 };

class Eksperci : public zorv::test::OcenaTest {
protected:
    void SetUp() override
    {
        // The bounds of 100 make the numbers easy to follow: a makespan of 200 gives 100 / 200 =
        // 0.5. The bound for Lmax is below 1, which LatenessBound uses.
        OcenaTest::SetUp();
        LB().Cmax = 100;
        LB().CSr = 100;
        LB().Fmax = 100;
        LB().FSr = 100;
        LB().Lmax = 0.9f;
    }

    // Returns a reference, so a test can change a bound between two ratings.
    RZbiorWskaznikow& LB() const { return Program().WskMinMozliwe; }
    TBaza_Kryteriow& Baza() const { return *BazaKryteriow(); }

    // An expert of the base with only these criteria weighted.
    TEkspert& Ekspert(std::initializer_list<std::pair<std::size_t, double>> wagi, float waga = 1)
    {
        // A new expert already has a weight on the makespan, so all weights are cleared before the
        // wanted ones are set. The positions index ListaWszystkichKryteriow directly and depend on
        // the order of that list.
        TEkspert& e = *Baza().DodajEksperta();
        e.Waga = waga;
        for (const auto& k : e.ListaWszystkichKryteriow)
            k->Waga = 0;
        for (const auto& [pozycja, w] : wagi)
            e.ListaWszystkichKryteriow[pozycja]->Waga = w;
        return e;
    }

    // A schedule of one order completing at koniec, due at d.
    THarm_RS& Jedno(int32_t koniec, int32_t d = 1000, int32_t r = 0, int32_t grupa = 1)
    {
        // Every call makes a further schedule, and OcenaZbioru uses this to fill the current list.
        THarm_RS& wh = Harmonogram();
        Zlecenie(wh, {.koniec = koniec, .r = r, .d = d, .grupa = grupa});
        return wh;
    }
};

TEST_F(Eksperci, ANewExpertRatesByMakespanAlone)
{
    TEkspert& e = *Baza().DodajEksperta();
    EXPECT_EQ(e.Nazwa, "Ekspert 1");
    EXPECT_EQ(e.Waga, 1.0f);
    EXPECT_EQ(Baza().DodajEksperta()->Nazwa, "Ekspert 2");
    // The ratings below work without selected criteria, so rating a single schedule goes by the
    // full list.
    EXPECT_TRUE(e.ListaWybranychKryteriow.empty());
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(100)), 1.0f);
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(200)), 0.5f);
}

TEST_F(Eksperci, CostWeightsCountButAddNothing)
{
    // The makespan gives 0.5 and the cost criterion 0, but both weights are in the divisor: 0.5 /
    // 2 = 0.25.
    EXPECT_FLOAT_EQ(Ekspert({{kCmax, 1}, {kKsum, 1}}).OcenianieJednegoHarmonogramu(Jedno(200)), 0.25f);
    EXPECT_EQ(Ekspert({}).OcenianieJednegoHarmonogramu(Jedno(200)), 0.0f) << "every weight 0";
}

TEST_F(Eksperci, LatenessBound)
{
    TEkspert& e = Ekspert({{kLmax, 1}});
    // A lateness of 0 counts as the best result and is not used as a divisor.
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(100, 100)), 1.0f) << "no lateness";
    // Finishing at 109 against a due time of 100 is 9 late, and 0.9 / 9 = 0.1. Released at 9, the
    // order has a flow of 100.
    THarm_RS& wh = Jedno(109, 100, 9);
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(wh), 0.1f);
    // The flow measures are taken whatever the weights, and stay stored.
    EXPECT_EQ(wh.wskaznikiOceny.Cmax, 109);
    EXPECT_EQ(wh.wskaznikiOceny.CSr, 109.0f);
    EXPECT_EQ(wh.wskaznikiOceny.Fmax, 100);
    EXPECT_EQ(wh.wskaznikiOceny.FSr, 100.0f);
}

TEST_F(Eksperci, TheFirstFourCountOnlyTogether)
{
    // Weights 1 on the first four and on Lmax; a schedule at the bounds
    // without lateness scores 5 / 5. A group with one of the four switches
    // off makes that measure 0, and the four drop out together.
    bool TGrupaKryteriowOceny::*const przelaczniki[] = {&TGrupaKryteriowOceny::bCmax, &TGrupaKryteriowOceny::bCsr,
                                                         &TGrupaKryteriowOceny::bFmax, &TGrupaKryteriowOceny::bFsr};
    TEkspert& e = Ekspert({{kCmax, 1}, {kCSr, 1}, {kFmax, 1}, {kFSr, 1}, {kLmax, 1}});
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(100, 100)), 1.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        // Each round uses a new group number, 10 to 13, so the groups of earlier rounds do not
        // affect its schedule.
        TGrupaKryteriowOceny* g = Baza().DodajGrupeKryteriowOceny(QStringLiteral("g"), 10 + int32_t(i), {});
        // Starts from the switches of an existing group, so that the one turned off next is the
        // difference that counts.
        g->UstawPrzelaczniki(Baza().ListaGrupKryteriowOceny[1]->Przelaczniki());
        g->*przelaczniki[i] = false;
        // The four add nothing but their weights stay in the divisor, which leaves Lmax alone: 1 /
        // 5 = 0.2.
        EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(100, 100, 0, 10 + int32_t(i))), 0.2f) << i;
    }
    // A flow of 0 (released at the end) drops them too.
    EXPECT_FLOAT_EQ(e.OcenianieJednegoHarmonogramu(Jedno(100, 100, 100)), 0.2f);
}

TEST_F(Eksperci, TheBaseSumsWeightedRatingsOverTheNumberOfExperts)
{
    THarm_RS& wh = Jedno(100);
    EXPECT_EQ(Baza().OcenianieJednegoHarmonogramu(wh), 0.0f) << "no experts";
    // Lowered after the schedule was made: the makespan of 100 now rates 80 / 100 = 0.8, and the
    // bound is read at the time of rating.
    LB().Cmax = 80;
    Ekspert({{kCmax, 1}}, 1);
    Ekspert({{kCmax, 1}, {kKsum, 1}}, 3);
    EXPECT_FLOAT_EQ(Baza().ListaEkspertow[0]->OcenianieJednegoHarmonogramu(wh), 0.8f);
    EXPECT_FLOAT_EQ(Baza().ListaEkspertow[1]->OcenianieJednegoHarmonogramu(wh), 0.4f);
    // The divisor is the number of experts, 2, and not the sum of their weights, 4, so a base
    // rating can exceed 1.
    EXPECT_FLOAT_EQ(Baza().OcenianieJednegoHarmonogramu(wh), 1.0f) << "(0.8 + 3 x 0.4) / 2";
    EXPECT_FLOAT_EQ(Baza().SumaWagEkspertow(), 4.0f);
}

TEST_F(Eksperci, SelectedCriteriaAreMadeOnce)
{
    TEkspert& e = *Baza().DodajEksperta();
    e.ListaWybranychKryteriow_Tworzenie();
    ASSERT_EQ(e.ListaWybranychKryteriow.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(e.ListaWybranychKryteriow[i], e.ListaWszystkichKryteriow[i].get());
    e.ListaWybranychKryteriow.resize(2);
    // The list is not empty, so the call leaves the planner's shorter selection as it is.
    e.ListaWybranychKryteriow_Tworzenie();
    EXPECT_EQ(e.ListaWybranychKryteriow.size(), 2u);
}

class OcenaZbioru : public Eksperci {
protected:
    // The first schedule ends at 100 with a flow of 50, the second at 80 with a flow of 80.
    // Measured against the lower value of the two, the makespans give 80 / 100 and 80 / 80, the
    // flows 50 / 50 and 50 / 80.
    void SetUp() override
    {
        Eksperci::SetUp();
        // Makespan indicators 0.8 and 1, flow indicators 1 and 0.625.
        Jedno(100, 1000, 50);
        Jedno(80);
    }

    // An expert whose selected criteria are the makespan (weight a) and the
    // maximal flow (weight b).
    TEkspert& Wybrany(double a, double b, float waga)
    {
        TEkspert& e = Ekspert({{kCmax, a}, {kFmax, b}}, waga);
        // Set directly, so ListaWybranychKryteriow_Tworzenie does not bring in all sixteen.
        e.ListaWybranychKryteriow = {e.ListaWszystkichKryteriow[kCmax].get(),
                                     e.ListaWszystkichKryteriow[kFmax].get()};
        return e;
    }

    const TListaHarmonogramow& Lista() const { return HistoriaRS()->BiezacaListaHarmonogramow(); }
};

TEST_F(OcenaZbioru, AnExpertAveragesAndWeighsItsSelectedCriteria)
{
    TEkspert& e = Wybrany(1, 2, 1);
    e.OcenianieZbioruHarmonogramow(Lista());
    ASSERT_EQ(e.OcenaHZagrE.size(), 2u);
    // The plain mean ignores the weights: (0.8 + 1) / 2 = 0.9 here and (1 + 0.625) / 2 = 0.8125
    // for the second schedule.
    EXPECT_FLOAT_EQ(e.OcenaHZagrE[0].Czastkowa, 0.9f);
    EXPECT_FLOAT_EQ(e.OcenaHZagrE[1].Czastkowa, 0.8125f);
    // The weighted value is a sum that is not divided by the weights, so it reaches 2.8 here.
    EXPECT_FLOAT_EQ(e.OcenaHZagrE[0].CzastkowaWazona, 0.8f + 2 * 1.0f);
    EXPECT_FLOAT_EQ(e.OcenaHZagrE[1].CzastkowaWazona, 1.0f + 2 * 0.625f);

    // Zero weights still count in the plain mean.
    TEkspert& zero = Wybrany(0, 0, 1);
    zero.OcenianieZbioruHarmonogramow(Lista());
    EXPECT_FLOAT_EQ(zero.OcenaHZagrE[0].Czastkowa, 0.9f);
    EXPECT_EQ(zero.OcenaHZagrE[0].CzastkowaWazona, 0.0f);

    // Nothing selected: every schedule rated 0.
    TEkspert& pusty = *Baza().DodajEksperta();
    pusty.OcenianieZbioruHarmonogramow(Lista());
    ASSERT_EQ(pusty.OcenaHZagrE.size(), 2u);
    EXPECT_EQ(pusty.OcenaHZagrE[1].Czastkowa, 0.0f);
}

TEST_F(OcenaZbioru, TheBaseWeighsItsExperts)
{
    struct Przypadek {
        float w1, w2;
    };
    for (const Przypadek p : {Przypadek{1, 1}, Przypadek{1, 3}}) {
        // Without this the second round would have four experts, and the divisor of 2 below would
        // be wrong.
        Baza().UsunListeEkspertow();
        const TEkspert& e1 = Wybrany(1, 0, p.w1);
        const TEkspert& e2 = Wybrany(0, 1, p.w2);
        Baza().OcenianieZbioruHarmonogramow(&Lista());
        ASSERT_EQ(Baza().OcenaHZagr.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "weights " << p.w1 << ", " << p.w2 << ", schedule " << i);
            // The plain ratings are divided by the number of experts even though each is
            // multiplied by its expert's weight; the weighted ones are divided by the sum of the
            // weights.
            EXPECT_FLOAT_EQ(Baza().OcenaHZagr[i].Czastkowa,
                            (p.w1 * e1.OcenaHZagrE[i].Czastkowa + p.w2 * e2.OcenaHZagrE[i].Czastkowa) / 2);
            EXPECT_FLOAT_EQ(Baza().OcenaHZagr[i].CzastkowaWazona,
                            (p.w1 * e1.OcenaHZagrE[i].CzastkowaWazona + p.w2 * e2.OcenaHZagrE[i].CzastkowaWazona)
                                / (p.w1 + p.w2));
        }
    }
    // Weights 1 and 3: shares of a quarter and three quarters.
    EXPECT_FLOAT_EQ(Baza().OcenaHZagr[1].CzastkowaWazona, (1.0f + 0.625f * 3) / 4);
}

TEST_F(OcenaZbioru, ExpertWeightsAddingUpToZero)
{
    ScriptedDialogs().Clear();
    // With both weights 0 the sum that would divide the weighted ratings is 0. The base must give
    // 0 for every schedule and not a NaN, and without telling the planner.
    Wybrany(1, 1, 0);
    Wybrany(1, 1, 0);
    Baza().OcenianieZbioruHarmonogramow(&Lista());
    ASSERT_EQ(Baza().OcenaHZagr.size(), 2u) << "every schedule rated";
    for (const OCENA_H& ocena : Baza().OcenaHZagr) {
        EXPECT_EQ(ocena.Czastkowa, 0.0f);
        EXPECT_EQ(ocena.CzastkowaWazona, 0.0f);
    }
    EXPECT_EQ(Baza().ListaEkspertow[1]->OcenaHZagrE.size(), 2u) << "every expert rated the set";
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(OcenaZbioru, NoListNoRatings)
{
    Wybrany(1, 1, 1);
    // Old ratings are put in first, so that an empty result proves they were cleared. A null list
    // and an empty one have to end the same way.
    Baza().OcenaHZagr.resize(5);
    Baza().OcenianieZbioruHarmonogramow(nullptr);
    EXPECT_TRUE(Baza().OcenaHZagr.empty());
    Baza().OcenaHZagr.resize(5);
    const TListaHarmonogramow pusta;
    Baza().OcenianieZbioruHarmonogramow(&pusta);
    EXPECT_TRUE(Baza().OcenaHZagr.empty());
}

} // namespace
