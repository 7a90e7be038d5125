/*
 * Checks the drawing of an order sequence from lanes. The fixture wraps the base schedule's
 * orders, deals them out to numbered lanes, and each draw then rearranges a fresh copy of the
 * schedule while the lanes go on describing the base. Zlecenia has to run before WNitki, which
 * wraps whatever orders the schedule holds at that moment. The scripted dialogs record the
 * messages, so a test can also tell whether the draw complained.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <set>
#include <vector>

#include "app/obslugaT.h"
#include "generation/losowanieznitekyv.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"
#include "schedule/thistoriars.h"
#include "support/gniazdofixture.h"
#include "support/testenvironment.h"

namespace {

// The base schedule classified and put in lanes round the lanes; every
// draw works on a fresh copy of it.
class LosowanieZNitek : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1)[0];
        // Messages left by an earlier test would otherwise count in the checks on Texts().
        zorv::test::ScriptedDialogs().Clear();
    }

    // n production orders of one operation, each in `partii` batches.
    void Zlecenia(int32_t n, int32_t partii = 1)
    {
        for (int32_t i = 0; i < n; ++i) {
            // The quantity follows from the batch size of 2: with two batches the order has 4
            // pieces and shows up in the schedule as two entries.
            TZlecenieProd* z = Zlecenie({{{{ws_, 10 + i}}}}, 2 * partii);
            z->RodzajPrzeplywu = partii > 1 ? 2 : 1;
            z->LiczbaSztuk_wPartii = 2;
        }
    }

    void WNitki(int32_t liczbaNitek)
    {
        for (const auto& whz : Harmonogram().ListaHZlecen)
            zlecenia_.push_back(std::make_unique<YV_Zlecenie>(whz.get()));
        for (int32_t i = 1; i <= liczbaNitek; ++i) {
            nitki_.push_back(std::make_unique<YV_NITKA>());
            nitki_.back()->Nr = i;
        }
        PrzydzialDoNitek(zlecenia_, nitki_, false);
    }

    // The position of each base order's counterpart in the drawn copy, by
    // the base order's position.
    static std::vector<std::size_t> Pozycje(const THarm_RS& baza, const THarm_RS& kopia)
    {
        // Batches of one production order share wZleceniaP, so the k-th of them in the base is
        // matched with the k-th in the copy. For base P P Q and copy P Q P the result is 0, 2, 1.
        // An order missing from the copy adds no position, which leaves the result shorter than
        // the base.
        std::vector<std::size_t> pozycje;
        for (const auto& whz : baza.ListaHZlecen) {
            std::size_t ktora = 0;
            for (const auto& w : baza.ListaHZlecen) {
                if (w.get() == whz.get())
                    break;
                ktora += w->wZleceniaP == whz->wZleceniaP;
            }
            for (std::size_t j = 0; j < kopia.ListaHZlecen.size(); ++j)
                if (kopia.ListaHZlecen[j]->wZleceniaP == whz->wZleceniaP && ktora-- == 0) {
                    pozycje.push_back(j);
                    break;
                }
        }
        return pozycje;
    }

    std::unique_ptr<THarm_RS> Kopia() { return HistoriaRS()->UtworzHarmonogramRS(&Harmonogram()); }

    TStanowisko* ws_ = nullptr;
    // The lanes' queues point to these objects, so they are declared first and destroyed after the
    // lanes.
    TListaYV_Zlecen zlecenia_;
    TListaNitek nitki_;
};

TEST_F(LosowanieZNitek, NoOrderOvertakesAnEarlierOneOfItsLane)
{
    Zlecenia(8);
    WNitki(3);
    std::set<std::vector<std::size_t>> rozne;
    for (uint32_t ziarno = 1; ziarno <= 40; ++ziarno) {
        RandSeed = ziarno;
        auto kopia = Kopia();
        LosowanieZNitekYV(*kopia, zlecenia_, nitki_);
        const std::vector<std::size_t> poz = Pozycje(Harmonogram(), *kopia);
        // Must hold before the loop below indexes the positions; a lost order would make the
        // vector shorter.
        ASSERT_EQ(poz.size(), 8u);
        // Lanes 1, 4, 7 / 2, 5, 8 / 3, 6 (base positions 0, 3, 6 / ...).
        for (std::size_t i = 0; i + 3 < 8; ++i)
            EXPECT_LT(poz[i], poz[i + 3]) << "seed " << ziarno;
        rozne.insert(poz);
    }
    // The draws do differ.
    EXPECT_GT(rozne.size(), 10u);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(LosowanieZNitek, EveryTransferBatchIsDrawnOnce)
{
    Zlecenia(3, 2);
    ASSERT_EQ(Harmonogram().ListaHZlecen.size(), 6u);
    WNitki(2);
    for (uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
        RandSeed = ziarno;
        auto kopia = Kopia();
        std::vector<const THZlecenie*> przed;
        for (const auto& whz : kopia->ListaHZlecen)
            przed.push_back(whz.get());
        LosowanieZNitekYV(*kopia, zlecenia_, nitki_);
        std::vector<const THZlecenie*> po;
        for (const auto& whz : kopia->ListaHZlecen)
            po.push_back(whz.get());
        // Sorting drops the sequence and leaves the set of objects: equal lists mean that the draw
        // only moved the entries, neither losing, doubling nor replacing one.
        std::sort(przed.begin(), przed.end());
        std::sort(po.begin(), po.end());
        EXPECT_EQ(po, przed) << "seed " << ziarno;
        const std::vector<std::size_t> poz = Pozycje(Harmonogram(), *kopia);
        EXPECT_EQ(std::set<std::size_t>(poz.begin(), poz.end()).size(), 6u);
    }
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(LosowanieZNitek, ReportsTheSequenceAndASameSeedRepeatsIt)
{
    Zlecenia(4);
    WNitki(2);
    RandSeed = 77;
    auto a = Kopia();
    LosowanieZNitekYV(*a, zlecenia_, nitki_);
    const QString opisA = OpisKolejnosciYV(*a);
    RandSeed = 77;
    auto b = Kopia();
    LosowanieZNitekYV(*b, zlecenia_, nitki_);
    EXPECT_EQ(OpisKolejnosciYV(*b), opisA);
    QString oczekiwany;
    // The comma follows every id, the last one included.
    for (const auto& whz : a->ListaHZlecen)
        oczekiwany += whz->wZleceniaP->Id + QStringLiteral(",");
    EXPECT_EQ(opisA, oczekiwany);
}

TEST_F(LosowanieZNitek, AnOrderNoLaneHoldsIsReportedAndFollowsTheDrawnOnes)
{
    Zlecenia(4);
    // Dealt round two lanes, the second gets base positions 1 and 3. Once position 1 is taken out
    // of it, three of the four orders can be drawn, and the count no longer matches the schedule.
    WNitki(2);
    // Lane 2 loses the base's second order.
    std::erase(nitki_[1]->Kolejka, zlecenia_[1].get());
    auto kopia = Kopia();
    // No seed is set, since the outcome must not depend on the draws: the order without a lane
    // comes last in any case.
    LosowanieZNitekYV(*kopia, zlecenia_, nitki_);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{"k <> wh.ListaHZlecen.Count"});
    ASSERT_EQ(kopia->ListaHZlecen.size(), 4u);
    EXPECT_EQ(kopia->ListaHZlecen.back()->wZleceniaP, Harmonogram().ListaHZlecen[1]->wZleceniaP);
}

} // namespace
