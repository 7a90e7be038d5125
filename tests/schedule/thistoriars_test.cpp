/*
 * Checks how the schedule history owns its schedules, gives them up and is consulted when an order
 * is deleted from the programme. The tests build a sample programme, have the history make
 * schedules of it, and keep the raw addresses of their fields to ask later through LiveAs whether
 * those fields were freed. A derived fixture places the fields at fixed times, because whether an
 * order has started depends on their starts and on the event time. The last test turns to the
 * event table, which holds that time both as a number of units and as a date.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "model/usuwanieobiektow.h"
#include "platform/formatdatetime.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramfixture.h"
#include "support/kalendarzfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;
using zorv::test::Umiesc;

// Every field of a schedule: process fields and the resources' break fields.
std::vector<const THPole*> WszystkiePola(const THarm_RS& wh)
{
    std::vector<const THPole*> pola;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                pola.push_back(pole.get());
    for (const auto& hs : wh.ListaHStanowisk)
        for (const auto& pole : hs->PolaPrzerw())
            pola.push_back(pole.get());
    for (const auto& hp : wh.ListaHPracownikow)
        for (const auto& pole : hp->PolaPrzerw())
            pola.push_back(pole.get());
    return pola;
}

class HistoriaHarmonogramow : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        p_ = ZbudujProgramPokazowy();
    }

    THistoriaRS& Historia() const { return *HistoriaRS(); }

    // A new schedule of the programme kept in lista; its fields.
    std::vector<const THPole*> Dodaj(TListaHarmonogramow& lista) const
    {
        // The new schedule moves into lista, which owns it from here on. Its fields are gathered
        // at once, while they are sure to be alive.
        lista.push_back(Historia().UtworzHarmonogramRS(nullptr));
        return WszystkiePola(*lista.back());
    }

    static bool ZadneZywe(const std::vector<const THPole*>& pola)
    {
        // True for an empty vector as well, so it proves something only for a schedule that had
        // fields. The pointers may dangle by now and are just passed to LiveAs, not read through.
        return std::none_of(pola.begin(), pola.end(), [](const THPole* p) { return LiveAs<THPole>(p); });
    }

    TProgramPokazowy p_;
};

TEST_F(HistoriaHarmonogramow, CentralObjectMakesEmptiesAndFreesTheHistoryAndTheEventTable)
{
    ASSERT_NE(HistoriaRS(), nullptr);
    ASSERT_NE(TablicaZdarzen(), nullptr);
    EXPECT_FALSE(O_S->RPXZamkniety) << "the history opens it";
    THistoriaRS* const historia = HistoriaRS();
    const auto pola = Dodaj(Historia().HistoriaZmianHarmonogramu);

    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    EXPECT_EQ(HistoriaRS(), historia) << "emptied, not made again";
    EXPECT_TRUE(Historia().HistoriaZmianHarmonogramu.empty());
    EXPECT_TRUE(ZadneZywe(pola));
    EXPECT_TRUE(O_S->RPXZamkniety);

    Dodaj(Historia().BiezacaListaHarmonogramow());
    ZwolnijO_S();
    // From here on HistoriaRS() is null, so Historia(), which dereferences it, must not be called
    // any more.
    EXPECT_EQ(HistoriaRS(), nullptr);
    EXPECT_EQ(TablicaZdarzen(), nullptr);
    EXPECT_FALSE(HakPrzedUsunieciemObiektuModelu()) << "no hook into a freed history";
}

TEST_F(HistoriaHarmonogramow, EmptyingFreesOwnedSchedulesAndOnlyForgetsReferences)
{
    const auto wBLH = Dodaj(Historia().BiezacaListaHarmonogramow());
    const auto wHistorii = Dodaj(Historia().HistoriaZmianHarmonogramu);
    const auto wLosowej = Dodaj(Historia().ListaHarmonogramowTymczasowaRandom);
    // An owning list may hold a null entry, and emptying has to get past it.
    Historia().ListaHarmonogramowTymczasowaRandom.push_back(nullptr);
    Historia().MapaZajetosciDlaHPola.push_back(std::make_unique<TListaZajetosci>());
    const auto obcy = Historia().UtworzHarmonogramRS(nullptr);
    // The second temporary list holds raw pointers to one schedule owned by this test and one
    // owned by the current list. Deleting through it would free the second one twice and the first
    // one behind its owner's back.
    Historia().ListaHarmonogramowTymczasowa2 = {obcy.get(), Historia().BiezacaListaHarmonogramow().front().get()};
    // This points into a schedule that the emptying frees, so it has to become null or it would
    // dangle.
    Historia().WyswietlanyHarmonogram = Historia().HistoriaZmianHarmonogramu.front().get();

    Historia().Czyszczenie();

    EXPECT_TRUE(ZadneZywe(wBLH));
    EXPECT_TRUE(ZadneZywe(wHistorii));
    EXPECT_TRUE(ZadneZywe(wLosowej));
    for (const THPole* pole : WszystkiePola(*obcy))
        EXPECT_TRUE(LiveAs<THPole>(pole)) << "the temporary list does not own";
    EXPECT_TRUE(Historia().BiezacaListaHarmonogramow().empty());
    EXPECT_TRUE(Historia().HistoriaZmianHarmonogramu.empty());
    EXPECT_TRUE(Historia().ListaHarmonogramowTymczasowaRandom.empty());
    EXPECT_TRUE(Historia().ListaHarmonogramowTymczasowa2.empty());
    EXPECT_TRUE(Historia().MapaZajetosciDlaHPola.empty());
    EXPECT_EQ(Historia().WyswietlanyHarmonogram, nullptr);
    EXPECT_TRUE(O_S->RPXZamkniety);
}

// A schedule's orders and fields point into the programme's orders and operations, so a schedule
// that outlived them would hold dangling pointers. Two ways of deleting are tried: one order by
// its position, then the whole system.
TEST_F(HistoriaHarmonogramow, DeletingAModelObjectEmptiesTheHistoryFirst)
{
    const auto pola = Dodaj(Historia().HistoriaZmianHarmonogramu);
    Program().UsunZlecenieP(0);
    EXPECT_TRUE(Historia().HistoriaZmianHarmonogramu.empty());
    EXPECT_TRUE(ZadneZywe(pola));

    const auto kolejne = Dodaj(Historia().BiezacaListaHarmonogramow());
    System().Czyszczenie();
    EXPECT_TRUE(Historia().BiezacaListaHarmonogramow().empty());
    EXPECT_TRUE(ZadneZywe(kolejne));
}

TEST_F(HistoriaHarmonogramow, IdenticalMeansEqualFingerprints)
{
    THarm_RS a;
    THarm_RS b;
    a.MD5str = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    b.MD5str = a.MD5str;
    EXPECT_TRUE(THistoriaRS::IdentyczneHarmonogramy(a, b));
    b.MD5str[0] = u'1';
    EXPECT_FALSE(THistoriaRS::IdentyczneHarmonogramy(a, b));
}

// The charts' slots draw the displayed schedule, the schedule chart with
// the whole view; nothing is drawn without one or while a slot is empty.
TEST_F(HistoriaHarmonogramow, RefreshingDrawsTheDisplayedScheduleThroughTheChartsSlots)
{
    std::vector<std::pair<THarm_RS*, bool>> gantt;
    std::vector<THarm_RS*> pracownicy;
    EXPECT_TRUE(Historia().OdswiezGantta());
    EXPECT_TRUE(Historia().OdswiezGanttaPrac());
    HakRysujGantta() = [&](THarm_RS& wh, bool calosc) { gantt.emplace_back(&wh, calosc); };
    HakRysujGanttaPrac() = [&](THarm_RS& wh) { pracownicy.push_back(&wh); };
    Historia().OdswiezGantta();
    Historia().OdswiezGanttaPrac();
    EXPECT_TRUE(gantt.empty());
    EXPECT_TRUE(pracownicy.empty());

    Dodaj(Historia().BiezacaListaHarmonogramow());
    THarm_RS* wyswietlany = Historia().BiezacaListaHarmonogramow().front().get();
    Historia().WyswietlanyHarmonogram = wyswietlany;
    Historia().OdswiezGantta();
    Historia().OdswiezGanttaPrac();
    // The slots live outside this test while the lambdas write into its local vectors, so they are
    // emptied before the test ends; a later refresh would otherwise write into vectors that no
    // longer exist.
    HakRysujGantta() = nullptr;
    HakRysujGanttaPrac() = nullptr;
    EXPECT_EQ(gantt, (std::vector<std::pair<THarm_RS*, bool>>{{wyswietlany, true}}));
    EXPECT_EQ(pracownicy, std::vector<THarm_RS*>{wyswietlany});
}

// The reference schedule, placed: the batches of the order in batches on
// ws1 at 40-52, 60-72, 120-126 and on ws2 at 20-40, 80-100, 130-140; the
// other order on ws2 at 100-112. Every field starts at 20 or later.
class RozpoczecieZlecenia : public HistoriaHarmonogramow {
protected:
    void SetUp() override
    {
        HistoriaHarmonogramow::SetUp();
        // The schedule goes into the history of changes because UsunZaznaczoneZlecenie looks there
        // to see whether the order has started. With that list empty, as in the last order test,
        // the order leaves without a question.
        Historia().HistoriaZmianHarmonogramu.push_back(Historia().UtworzHarmonogramRS(nullptr));
        wh_ = Historia().HistoriaZmianHarmonogramu.back().get();
        proces_ = wh_->ListaHZlecen.front()->ListaHProcesow.front().get();
        hs1_ = wh_->ListaHStanowisk[0].get();
        hs2_ = wh_->ListaHStanowisk[1].get();
        // Row i belongs to batch i, whose field 0 runs on ws1 and field 1 on ws2. In the first
        // batch the ws2 field starts earlier, at 20 against 40, so field 1 decides when the order
        // has started.
        const int32_t naWs1[3][2] = {{40, 52}, {60, 72}, {120, 126}};
        const int32_t naWs2[3][2] = {{20, 40}, {80, 100}, {130, 140}};
        for (std::size_t i = 0; i < 3; ++i) {
            THProces& hp = *wh_->ListaHZlecen[i]->ListaHProcesow.front();
            Umiesc(*hs1_, *hp.ListaHPol[0], naWs1[i][0], naWs1[i][1]);
            Umiesc(*hs2_, *hp.ListaHPol[1], naWs2[i][0], naWs2[i][1]);
        }
        Umiesc(*hs2_, *wh_->ListaHZlecen[3]->ListaHProcesow.front()->ListaHPol[0], 100, 112);
    }

    std::size_t PolaZlecenia(const TZlecenieProd* z) const
    {
        // An order split into batches has several scheduled orders with the same wZleceniaP, so
        // all of them are summed: three batches of two fields give 6.
        std::size_t n = 0;
        for (const auto& hz : wh_->ListaHZlecen)
            if (hz->wZleceniaP == z)
                for (const auto& hp : hz->ListaHProcesow)
                    n += hp->ListaHPol.size();
        return n;
    }

    THarm_RS* wh_ = nullptr;
    THProces* proces_ = nullptr;
    THStanowisko* hs1_ = nullptr;
    THStanowisko* hs2_ = nullptr;
};

TEST_F(RozpoczecieZlecenia, AnOrderHasStartedWhenAFieldStartsBeforeTheEventTime)
{
    struct Przypadek {
        int32_t czas;
        bool rozpoczete;
    };
    // The earliest start of the order is 20 and the comparison is strict: at 20 it has not
    // started, at 21 it has. The false passed below makes the call answer without removing
    // anything.
    for (const Przypadek c : {Przypadek{0, false}, Przypadek{20, false}, Przypadek{21, true}, Przypadek{100, true}}) {
        UstawCzas(c.czas);
        EXPECT_EQ(SprawdzanieRozpoczeciaZlecenia(*wh_, p_.partiami, false), c.rozpoczete) << "time " << c.czas;
    }
    EXPECT_EQ(PolaZlecenia(p_.partiami), 6u) << "asking alone takes nothing out";
    UstawCzas(0);
    EXPECT_FALSE(SprawdzanieRozpoczeciaZlecenia(*wh_, p_.nieaktywne, true)) << "no scheduled order";
}

TEST_F(RozpoczecieZlecenia, TakingOutUnstartedFieldsFreesThemOffTheirWorkstations)
{
    THPole* rozpoczete = proces_->ListaHPol[1].get();
    THPole* nierozpoczete = proces_->ListaHPol[0].get();
    // Besides owning its fields, the schedule refers to them from these two places. Both get the
    // field about to be freed, to show that no stale pointer stays behind.
    wh_->HPoleOddzielone = nierozpoczete;
    wh_->ListaHPolwgKolejnosciWstawiania = {rozpoczete, nierozpoczete};
    // Time 30 lies between the starts 20 and 40, so only the first batch's ws2 field has started.
    // The other five, starting at 40, 60, 80, 120 and 130, are taken out.
    UstawCzas(30);

    EXPECT_TRUE(SprawdzanieRozpoczeciaZlecenia(*wh_, p_.partiami, true));

    EXPECT_EQ(PolaZlecenia(p_.partiami), 1u) << "only the started field stays";
    ASSERT_EQ(proces_->ListaHPol.size(), 1u);
    EXPECT_EQ(proces_->ListaHPol.front().get(), rozpoczete);
    EXPECT_EQ(LiveAs<THPole>(nierozpoczete), nullptr);
    EXPECT_EQ(hs1_->ListaHPol.size(), 1u) << "only its break field";
    EXPECT_EQ(hs1_->ListaUzupelnienHPol.size(), 1u) << "the taken field's complement went with it";
    EXPECT_EQ(hs2_->ListaHPol.size(), 2u + 1u + 1u) << "breaks, the started field and the other order's";
    EXPECT_EQ(hs2_->ListaUzupelnienHPol.size(), 4u);
    EXPECT_EQ(wh_->HPoleOddzielone, nullptr);
    EXPECT_EQ(wh_->ListaHPolwgKolejnosciWstawiania, std::vector<THPole*>{rozpoczete});
    EXPECT_EQ(PolaZlecenia(p_.calosc), 1u) << "other orders keep theirs";

    auto kopia = Historia().UtworzHarmonogramRS(wh_);
    EXPECT_EQ(kopia->ListaHStanowisk[0]->ListaHPol.size(), 1u);
}

TEST_F(RozpoczecieZlecenia, AnUnstartedOrderLeavesTheProgrammeWithAllItsBatches)
{
    // 20 is exactly the earliest start, the last moment at which the order still counts as not
    // started.
    UstawCzas(20);
    const THPole* pole = proces_->ListaHPol[0].get();

    // wh_ and its workstations are read after this call, so this way of deleting must keep the
    // schedule and take out only the order's part, whereas UsunZlecenieP above empties the whole
    // history.
    Program().UsunZaznaczoneZlecenie(0);

    EXPECT_EQ(Program().ListaZlecenP.front().get(), p_.calosc);
    EXPECT_EQ(wh_->ListaHZlecen.size(), 1u) << "the three batches went";
    EXPECT_EQ(LiveAs<THPole>(pole), nullptr);
    EXPECT_EQ(hs1_->ListaHPol.size(), 1u);
    EXPECT_EQ(hs2_->ListaHPol.size(), 3u) << "breaks and the other order's field";
    EXPECT_EQ(hs2_->ListaUzupelnienHPol.size(), 3u);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(RozpoczecieZlecenia, AStartedOrderStaysAndLosesOnlyItsPlannedFieldsOnConsent)
{
    UstawCzas(30);
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    Program().UsunZaznaczoneZlecenie(0);
    EXPECT_EQ(Program().ListaZlecenP.front().get(), p_.partiami);
    EXPECT_EQ(PolaZlecenia(p_.partiami), 6u) << "refused: nothing taken";
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1u);
    EXPECT_EQ(ScriptedDialogs().Records().front().Text,
              "Zlecenie zostało już rozpoczęte\r- zostaną usunięte tylko zaplanowane operacje");
    EXPECT_EQ(ScriptedDialogs().Records().front().Buttons, static_cast<TMsgDlgButtons>(mbYes));

    // No answer is queued for this second call, and it goes on as consented: the order stays, its
    // five planned fields go and the one started at 20 remains.
    Program().UsunZaznaczoneZlecenie(0);
    EXPECT_EQ(Program().ListaZlecenP.front().get(), p_.partiami);
    EXPECT_EQ(PolaZlecenia(p_.partiami), 1u);
}

TEST_F(HistoriaHarmonogramow, WithoutAnAcceptedScheduleAnOrderSimplyLeaves)
{
    Program().UsunZaznaczoneZlecenie(1);
    EXPECT_EQ(Program().ListaZlecenP.size(), 2u);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

class TablicaZdarzenCzas : public zorv::test::KalendarzTest {};

TEST_F(TablicaZdarzenCzas, BothFormsOfTheTimeFollowEachOtherAndAreShown)
{
    TTablicaZdarzen& tz = *TablicaZdarzen();
    EXPECT_EQ(ProgramProdukcji()->Harmonogramy.CzasTablicyZdarzen(), 0);

    tz.SetCzas(90);
    const TDateTime oczekiwany = O_S->IncJednostkeCzasu(CzasZeroTestow(), 90);
    EXPECT_DOUBLE_EQ(tz.CzasDT().Value(), oczekiwany.Value());
    EXPECT_EQ(ProgramProdukcji()->Harmonogramy.CzasTablicyZdarzen(), 90) << "the time schedules read";
    EXPECT_EQ(StanOknaGlownego().StatusPanels[3], "Bieżący czas: (90) " + DateTimeToStr(oczekiwany));

    // A day has 1440 minutes, so this adds half a minute to 125 units; the fraction must be
    // dropped and not carried into the time.
    tz.SetCzasDT(O_S->IncJednostkeCzasu(CzasZeroTestow(), 125) + 0.5 / 1440);
    EXPECT_EQ(tz.Czas(), 125) << "whole units";
    // The distance loses its sign, so 30 units before and 30 units after time zero both read as
    // 30.
    tz.SetCzasDT(O_S->IncJednostkeCzasu(CzasZeroTestow(), -30));
    EXPECT_EQ(tz.Czas(), 30) << "a date before time zero is its distance";
    // Two million days are 2.88e9 minutes, more than the 2147483647 that int32_t holds, so the
    // conversion has to stop at the limit.
    tz.SetCzasDT(TDateTime(2e6));
    EXPECT_EQ(tz.Czas(), std::numeric_limits<int32_t>::max()) << "far dates stop at the largest time";
    tz.SetCzas(0);
    EXPECT_DOUBLE_EQ(tz.CzasDT().Value(), CzasZeroTestow().Value());

    tz.SetCzas(15);
    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    EXPECT_EQ(tz.Czas(), 15) << "emptying keeps the time";
}

} // namespace
