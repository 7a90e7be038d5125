/*
 * Checks the scheduled resources and what hangs on them: busy intervals, complements with their
 * slots, Gantt marks and break fields. A complement ties a resource to a field and holds the slots
 * taken there. When a resource goes, its complements leave their fields and its break fields are
 * freed, while operation fields stay with their orders. Marks point at slots by address, so each
 * change to a slot list has to carry them along or drop them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "schedule/licznikihistoriirs.h"
#include "support/harmonogramfixture.h"

namespace {

using zorv::test::DodajHZlecenie;
using zorv::test::DodajUzupelnienie;

class ZasobyHarmonogramu : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        wp_ = System().DodajPracownika(nullptr, nullptr, true);
        // Comes back as q3 in the text of the worker's first busy interval.
        wp_->Pojemnosc = 3;
        wgk_ = System().DodajGrupeKompetencji(nullptr);
    }

    // A break field as the schedule builder makes it for a resource.
    static std::unique_ptr<THPole> PolePrzerwy(int32_t s, int32_t e)
    {
        auto przerwa = std::make_shared<TPrzerwa>();
        przerwa->t = e - s;
        std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
        // The start is set first and the end then written out, so the field spans exactly s to e.
        pole->SettRozp(s);
        pole->tZak = e;
        return pole;
    }

    TStanowisko* ws_ = nullptr;
    TPracownik* wp_ = nullptr;
    TGrupaKompetencji* wgk_ = nullptr;
};

TEST_F(ZasobyHarmonogramu, BusyIntervalTexts)
{
    struct Przypadek {
        int32_t przezOp;
        QString tekst;
    };
    // The star stands while the capacity q is greater than the op and K counts together: 2 against
    // 1 has it, 2 against 2 has not.
    const Przypadek przypadki[] = {
        {1, "*(10-30,20) q2 1op,0K,Kal,Res"},
        {2, "(10-30,20) q2 2op,0K,Kal,Res"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(THPole_B(10, 30, 2, p.przezOp, 0, true, true).Opis(), p.tekst);
    // No star here either: 0 op and 1 K already fill the capacity of 1.
    EXPECT_EQ(THPole_B(0, 5, 1, 0, 1, false, false).Opis(), "(0-5,5) q1 0op,1K,Op,nRes");
    EXPECT_EQ(THPole_B(10, 30, 2, 0, 0, true, true).tTrwania(), 20);
}

TEST_F(ZasobyHarmonogramu, ComplementsNumberTheirSlotsAndDescribeThemselves)
{
    THarm_RS wh;
    wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    THStanowisko* whs = wh.ListaHStanowisk.back().get();
    THZlecenie* hz = DodajHZlecenie(wh, ZlecenieP({5}, ws_), 1);
    THPole* pole = hz->ListaHProcesow.front()->ListaHPol.front().get();
    pole->wWariantu->wOpTech->NrOperacji = 3;
    hz->ListaHProcesow.front()->wProcesuZ->wProcesuT->Id = QStringLiteral("P1");

    // The counter is shared by the whole program, so only its growth by one is checked, not its
    // value.
    const int32_t przed = O_S->IndeksOstatniegoUzupelnieniaHPola;
    TUzupelnienieHPola* wuz = DodajUzupelnienie(*whs, *pole, {});
    EXPECT_EQ(wuz->idw, przed + 1);
    EXPECT_EQ(O_S->IndeksOstatniegoUzupelnieniaHPola, przed + 1);
    // Replaces the running number with a fixed one, so that the texts below can be written out.
    wuz->idw = 7;
    EXPECT_EQ(wuz->Opis(), " <wuz.idw:7>,O3, P1, wgk=nil, terminy: brak");
    EXPECT_EQ(wuz->TjSum(), 0);
    EXPECT_EQ(wuz->TjRSum(), 0.0);

    const TTermin* t1 = wuz->DodajTermin(0, 4);
    // A fresh slot points to no busy interval and starts with its flag set.
    EXPECT_EQ(t1->HPoleB_ZListyZaj, nullptr);
    EXPECT_TRUE(t1->Flaga);
    wuz->ZmienTermin(0, [](TTermin& t) {
        t.tjZuzyty = 4;
        t.tjZuzytyR = 4.25;
        t.Typ = 1;
    });
    wuz->DodajTermin(6, 7);
    wuz->ZmienTermin(1, [](TTermin& t) { t.tjZuzyty = 1; });
    // 4 + 1 used units; the real-valued sum stays at 4.25, as the second slot was given no such
    // value.
    EXPECT_EQ(wuz->TjSum(), 5);
    EXPECT_DOUBLE_EQ(wuz->TjRSum(), 4.25);
    // The real value is written with a decimal comma. The slot of kind 1 shows as tj, the one
    // whose kind was not set as Nn.
    EXPECT_EQ(wuz->Opis(), " <wuz.idw:7>,O3, P1, wgk=nil, terminy: [0-4,4/4/R4,25,tj,Id0q0w0z0][6-7,1/1/R0,Nn,Id0q0w0z0]");
    // The slot 6-7 moves to index 0 and is the only one left, so an index of 5 is refused with
    // false.
    wuz->UsunTermin(0);
    EXPECT_EQ(wuz->TjSum(), 1);
    EXPECT_FALSE(wuz->UsunTermin(5));

    TUzupelnienieHPola bezPola(nullptr, nullptr);
    // The part before the first comma holds the running number, which differs from run to run, so
    // it is cut off.
    EXPECT_EQ(bezPola.Opis().section(u',', 1), "wWariantu=nil, wHProcesu=nil, wgk=nil, terminy: brak");
}

// A Gantt mark names a slot by its address: whatever moves the slots, each
// mark still names the slot it named, and a mark of a slot that went goes.
TEST_F(ZasobyHarmonogramu, GanttMarksFollowTheSlotsTheyName)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TUzupelnienieHPola&)> zmiana;
        // Starts of the slots still marked after the change. The slots start at 0, 6 and 8, so a
        // start identifies its slot.
        std::vector<int32_t> oznaczone;
    };
    const std::vector<Przypadek> przypadki = {
        {"the list grows past its room",
         [](TUzupelnienieHPola& u) {
             // Ten more slots, to force the list to move its contents to a larger block.
             for (int32_t t = 20; t < 40; t += 2)
                 u.DodajTermin(t, t + 1);
         },
         {0, 6, 8}},
        {"an earlier slot goes", [](TUzupelnienieHPola& u) { u.UsunTermin(0); }, {6, 8}},
        {"a later slot goes", [](TUzupelnienieHPola& u) { u.UsunTermin(2); }, {0, 6}},
        {"the slots from a moment on go",
         [](TUzupelnienieHPola& u) { u.UsunTerminyGdy([](const TTermin& t) { return t.Trozp >= 6; }); }, {0}},
        {"slots on both sides of one that stays go",
         [](TUzupelnienieHPola& u) { u.UsunTerminyGdy([](const TTermin& t) { return t.Trozp != 6; }); }, {6}},
        {"every slot goes", [](TUzupelnienieHPola& u) { u.UsunTerminy(); }, {}},
        {"the spare room is given back", [](TUzupelnienieHPola& u) { u.ZwolnijZapasTerminow(); }, {0, 6, 8}},
    };
    for (const Przypadek& p : przypadki) {
        THarm_RS wh;
        wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        THStanowisko& whs = *wh.ListaHStanowisk.back();
        THPole& pole = *DodajHZlecenie(wh, ZlecenieP({5}, ws_), 1)->ListaHProcesow.front()->ListaHPol.front();
        TUzupelnienieHPola& wuz = *DodajUzupelnienie(whs, pole, {{0, 4}, {6, 7}, {8, 9}});
        // A second complement in the same schedule, whose mark no change to the first may touch.
        TUzupelnienieHPola& inny = *DodajUzupelnienie(whs, pole, {{50, 60}});
        // Without spare room, giving it back would move nothing and the last case would prove
        // nothing.
        ASSERT_GT(wuz.ListaZajmowanychTerminow.capacity(), wuz.ListaZajmowanychTerminow.size());
        for (TUzupelnienieHPola* u : {&wuz, &inny})
            for (const TTermin* t : u->ListaZajmowanychTerminow) {
                auto znak = std::make_unique<TWhpoWuzTermin>();
                znak->whpo = &pole;
                znak->wuz = u;
                znak->wt = t;
                wh.ListaZaznaczonychNaGancie_Whut.push_back(std::move(znak));
            }
        // Remembered before the change, for comparison with the mark afterwards.
        const TTermin* wInnym = inny.ListaZajmowanychTerminow.front();

        p.zmiana(wuz);

        std::vector<int32_t> oznaczone;
        for (const auto& m : wh.ListaZaznaczonychNaGancie_Whut) {
            if (m->wuz != &wuz) {
                EXPECT_EQ(m->wt, wInnym) << p.opis << ": another complement's mark is left alone";
                continue;
            }
            const auto& lista = wuz.ListaZajmowanychTerminow;
            // Makes sure the mark points into the present list before the slot is read through it;
            // ASSERT leaves the test, so a stale address is not followed.
            ASSERT_NE(std::find(lista.begin(), lista.end(), m->wt), lista.end()) << p.opis;
            oznaczone.push_back(m->wt->Trozp);
        }
        EXPECT_EQ(oznaczone, p.oznaczone) << p.opis;
        // The one added is the other complement's mark. Marks of removed slots have to leave the
        // list, not stay with an empty pointer.
        EXPECT_EQ(wh.ListaZaznaczonychNaGancie_Whut.size(), p.oznaczone.size() + 1) << p.opis;
    }
}

TEST_F(ZasobyHarmonogramu, ScheduledResourcesMirrorTheirModelResources)
{
    // Other tests may have raised this counter, so the check below looks at the difference: one
    // for the workstation and one for its copy.
    const int32_t stanowiskaPrzed = LicznikiHistoriiRS().LiczbaHStanowisk;
    THStanowisko whs(ws_);
    EXPECT_EQ(whs.Id, "hs" + ws_->Id);
    EXPECT_TRUE(whs.ListaZajetosci.empty());
    EXPECT_EQ(whs.PojemnoscCalkowita(), 1);
    whs.Wstrzymane = true;
    whs.WstrzymaneDo = 40;
    whs.cecha2 = 5;
    whs.ListaZajetosci.push_back(std::make_unique<THPole_B>(0, 10, 1, 0, 0, false, false));
    std::unique_ptr<THStanowisko> kopia = THStanowisko::Kopia(whs);
    EXPECT_EQ(kopia->Id, whs.Id);
    EXPECT_EQ(kopia->wStanowiska, ws_);
    EXPECT_TRUE(kopia->Wstrzymane);
    EXPECT_EQ(kopia->WstrzymaneDo, 40);
    EXPECT_EQ(kopia->cecha2, 5);
    // The copy takes over the id, the model workstation, the hold and its end, but starts without
    // busy intervals.
    EXPECT_TRUE(kopia->ListaZajetosci.empty());
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHStanowisk, stanowiskaPrzed + 2);

    THPracownik whp(wp_);
    EXPECT_EQ(whp.Id, "hp" + wp_->Id);
    ASSERT_EQ(whp.ListaZajetosci.size(), 1u);
    // Unlike a workstation, a worker begins with one interval over the whole range of time, with
    // his full capacity free.
    EXPECT_EQ(whp.ListaZajetosci.front()->Opis(), "*(0-2147483647,2147483647) q3 0op,0K,Op,nRes");

    THGrupaKompetencji whg(wgk_);
    EXPECT_EQ(whg.Id, "hg" + wgk_->Id);
    ASSERT_EQ(whg.ListaZajetosci.size(), 1u);
    EXPECT_EQ(whg.ListaZajetosci.front()->PojemnoscCalkowita, 0) << "groups are made before their workers";
    EXPECT_TRUE(whg.ListaZajetosci.front()->OdKalendarza);
    // A group's capacity is the number of workers chosen: this one has a capacity of 3 and still
    // counts as 1.
    whg.ListaWybranychHPracownikow.push_back(&whp);
    EXPECT_EQ(whg.PojemnoscCalkowita(), 1);
}

TEST_F(ZasobyHarmonogramu, AScheduledWorkerDoesNotListTheModelWorkersBreakFields)
{
    System().TworzenieListyPrzerw();
    TOkres* wlasny = wp_->DodajOkres(nullptr, wp_->ListaOkresowN);
    wlasny->SetPoczatekInt(10);
    wlasny->SetKoniecInt(20);
    System().TworzenieListyPrzerw();
    // Proves that the model worker does have a break field; otherwise the empty list below would
    // say nothing.
    ASSERT_EQ(wp_->ListaHPolP.size(), 1u);
    THPracownik whp(wp_);
    EXPECT_TRUE(whp.ListaHPol.empty()) << "the model's fields go with the next rebuild";
}

TEST_F(ZasobyHarmonogramu, ResourcesFreeTheirOwnBreakFieldsButNoOperationField)
{
    THarm_RS wh;
    wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp_));
    THStanowisko* whs = wh.ListaHStanowisk.back().get();
    THPracownik* whp = wh.ListaHPracownikow.back().get();
    THPole* operacja = DodajHZlecenie(wh, ZlecenieP({5}, ws_), 1)->ListaHProcesow.front()->ListaHPol.front().get();
    // The workstation only lists this field; the order owns it. The breaks added below are handed
    // over and belong to their resources.
    whs->ListaHPol.push_back(operacja);
    DodajUzupelnienie(*whs, *operacja, {{0, 5}});
    THPole* przerwaStanowiska = whs->DodajPolePrzerwy(PolePrzerwy(10, 20));
    DodajUzupelnienie(*whs, *przerwaStanowiska, {{10, 20}});
    THPole* przerwaPracownika = whp->DodajPolePrzerwy(PolePrzerwy(30, 40));
    DodajUzupelnienie(*whp, *przerwaPracownika, {{30, 40}});
    EXPECT_EQ(whs->ListaHPol, (std::vector<THPole*>{operacja, przerwaStanowiska}));
    // Two fields are listed, but only the break is among those the workstation owns.
    EXPECT_EQ(whs->PolaPrzerw().size(), 1u);

    wh.ListaHStanowisk.clear();
    // LiveAs answers nil for an object that is gone, so the old address can be asked about without
    // reading through it.
    EXPECT_EQ(LiveAs<THPole>(przerwaStanowiska), nullptr);
    ASSERT_EQ(LiveAs<THPole>(operacja), operacja);
    EXPECT_TRUE(operacja->ListaUzupelnien.empty()) << "its complement went with the workstation";
    // With no complement left, the field has no slots from which to take an end.
    EXPECT_EQ(operacja->tZakonczenia(), 0);

    wh.ListaHPracownikow.clear();
    EXPECT_EQ(LiveAs<THPole>(przerwaPracownika), nullptr);
    EXPECT_EQ(LiveAs<THPole>(operacja), operacja);
}

} // namespace
