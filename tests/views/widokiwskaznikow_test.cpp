/*
 * Checks the grids, captions and report lines that present a schedule's indicators per resource,
 * order and criteria group. The fixture builds a two-order schedule by hand and makes it the
 * displayed one in the history; each view is then called with that history and its output is read
 * back as text. Apart from the resource view, which is handed a grid, the views write into the
 * windows, so the tests open those they read grids or captions from first. Expected numbers follow
 * from the fixture's slots, and fractions are written with a decimal comma.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_testowy.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"
#include "views/widokiwskaznikow.h"

namespace {

// One workstation. Order A (due 100) runs its first operation with set-up
// 10-20 and work 20-50, its second with set-up 60-70 and work 80-110: 60
// of work and 20 of set-up from 10 to 110. Order B (due 100) runs one
// operation 0-35 without set-up on a second workstation. Both in the
// criteria group of every criterion.
class WidokiWskaznikow : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        BazaKryteriow()->DodajDomyslneGrupyKryteriow();
        // The schedule lists the workstations in the order of ws, so index 0 in Umiesc is the one
        // of order A and index 1 that of order B.
        const auto ws = zorv::test::DodajStanowiska(System(), 2);
        for (TStanowisko* s : ws)
            wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(s));
        zA_ = ZlecenieP({2, 3}, ws[0]);
        zB_ = ZlecenieP({4}, ws[1]);
        zA_->SetDueDate(100);
        zB_->SetDueDate(100);
        THProces& a = *zorv::test::DodajHZlecenie(wh_, zA_, 1)->ListaHProcesow.front();
        Umiesc(*a.ListaHPol[0], 0, {{10, 20, 2}, {20, 50, 1}});
        Umiesc(*a.ListaHPol[1], 0, {{60, 70, 2}, {80, 110, 1}});
        THProces& b = *zorv::test::DodajHZlecenie(wh_, zB_, 1)->ListaHProcesow.front();
        Umiesc(*b.ListaHPol[0], 1, {{0, 35, 1}});
        // The views take their schedule from the history, so without this line they would not see
        // wh_.
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    }

    // Placed on the workstation with these slots (start, end, kind).
    void Umiesc(THPole& pole, std::size_t stanowisko, std::initializer_list<std::tuple<int32_t, int32_t, int>> terminy)
    {
        THStanowisko& whs = *wh_.ListaHStanowisk[stanowisko];
        // Start and end come from the first and the last slot, so terminy must not be empty and
        // must be in time order. A's first operation gets 10 and 50, set-up included.
        pole.SettRozp(std::get<0>(*terminy.begin()));
        pole.tZak = std::get<1>(*(terminy.end() - 1));
        pole.Ustawione = true;
        pole.wHStanowiska = &whs;
        whs.ListaHPol.push_back(&pole);
        // The slots go into the supplement with their kind, which keeps set-up (2) and work (1)
        // apart; the field gets just its outer times here.
        TUzupelnienieHPola* wuz = zorv::test::DodajUzupelnienie(whs, pole, {});
        for (const auto& [b, e, typ] : terminy)
        {
            TTermin t;
            t.Trozp = b;
            t.Tzak = e;
            t.Typ = static_cast<uint16_t>(typ);
            wuz->DodajKopieTerminu(t);
        }
    }

    THarm_RS wh_;
    TZlecenieProd* zA_ = nullptr;
    TZlecenieProd* zB_ = nullptr;
    TStringGrid sg_;
};

TEST_F(WidokiWskaznikow, AResourceColumnShowsItsSpanWorkAndShares)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    EXPECT_EQ(sg_.ColCount(), 3);
    EXPECT_EQ(sg_.RowCount(), 15);
    // From row 3 on: start 10, end 110, span 100, work 60, the remaining 40, and work with set-up
    // 80. As shares of the span these are 60 and 80 percent. The last four rows repeat both sums
    // against the makespan of 110: 60 / 110 = 54.545 and 80 / 110 = 72.727 percent.
    EXPECT_EQ(sg_.Cols(1).mid(3), (QStringList{"10", "110", "100", "60", "40", "80", "60,0", "80,0", "60", "80",
                                               "54,545", "72,727"}))
        << "over the schedule's makespan 0-110 too";
    EXPECT_EQ(sg_.Cells(0, 11), "tj w przedziale [0-110]");
    EXPECT_EQ(sg_.Cells(0, 14), "%tpz + tj w przedziale [0-110]");
    EXPECT_EQ(sg_.Cells(1, 0), wh_.ListaHStanowisk[0]->wStanowiska->Id);
    EXPECT_EQ(sg_.Cells(2, 5), "35");
    EXPECT_EQ(okno.Label4.Text(), "Szczegóły zasobów Harmonogram: " + OpisShort(wh_, 30) + " (" + OpisFull(wh_) + ")");
}

TEST_F(WidokiWskaznikow, AnEmptyRangeLeavesTheSharesEmpty)
{
    // Taking back the first operation is enough to drop an order, although A's second one stays
    // placed. The range then has length 0, so the two percentage rows have no divisor and are left
    // blank while the sums show 0.
    for (const auto& hz : wh_.ListaHZlecen)
        hz->ListaHProcesow.front()->ListaHPol.front()->Ustawione = false;
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);  // no order counts: the makespan is 0
    EXPECT_EQ(sg_.Cells(0, 11), "tj w przedziale [0-0]");
    EXPECT_EQ(sg_.Cols(1).mid(11), (QStringList{"0", "0", "", ""}));
}

TEST_F(WidokiWskaznikow, WorkersHaveColumnsOnlyWithHRPlanning)
{
    TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp));
    // Fields and supplements are both emptied, so the second workstation has nothing placed on it,
    // just like the new worker.
    wh_.ListaHStanowisk[1]->ListaHPol.clear();
    wh_.ListaHStanowisk[1]->ListaUzupelnienHPol.clear();
    O_S->UstawieniaINI.UseHRPlanning = true;
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    // One heading column, two workstations and one worker, who comes after the workstations.
    EXPECT_EQ(sg_.ColCount(), 4);
    EXPECT_EQ(sg_.Cols(3), (QStringList{wp->Id, wp->Nazwa, wp->Kod}) + QStringList(12))
        << "a resource without fields shows rows 0 to 2";
    EXPECT_EQ(sg_.Cells(2, 3), "") << "nor does a workstation";

    O_S->UstawieniaINI.UseHRPlanning = false;
    // Drawn again into the same grid, which must lose the worker's column and not just leave it
    // unfilled.
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    EXPECT_EQ(sg_.ColCount(), 3);
}

TEST_F(WidokiWskaznikow, WithoutADisplayedScheduleOnlyTheHeadingsRemain)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    okno.Label3.SetText("dawny");
    // Both grids are filled first, so that the later checks show old contents being removed rather
    // than a grid that was never written.
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    PokazWskaznikiZlecen(*HistoriaRS());
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;

    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    EXPECT_EQ(sg_.ColCount(), 2);
    EXPECT_EQ(sg_.Cols(1), QStringList(15)) << "cleared";
    PokazWskaznikiZlecen(*HistoriaRS());
    // Two heading columns and the maximum, mean and sum columns remain; the order columns are
    // gone.
    EXPECT_EQ(okno.SG_Details.ColCount(), 5);
    EXPECT_EQ(okno.SG_Details.Cells(0, 16), "t.MOp");
    EXPECT_EQ(okno.SG_Details.Cells(2, 0), "");
    EXPECT_NE(okno.Label3.Text(), "dawny") << "set while there was a schedule";
    const QString podpis = okno.Label3.Text();
    PokazWskaznikiZlecen(*HistoriaRS());
    EXPECT_EQ(okno.Label3.Text(), podpis) << "the caption keeps its text";
}

TEST_F(WidokiWskaznikow, TheOrderGridShowsWhatEachOrdersGroupSwitchesOn)
{
    TGrupaKryteriowOceny::TPrzelaczniki bezC{};
    bezC.fill(true);
    // Group 7 has every criterion but the first two. Only B moves to it, so the two order columns
    // differ in what they show.
    bezC[0] = bezC[1] = false;  // bCmax, bCsr
    BazaKryteriow()->DodajGrupeKryteriowOceny("bez C", 7, bezC);
    zB_->IdGrupyKryteriowOceny = 7;
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    PokazWskaznikiZlecen(*HistoriaRS());

    const TStringGrid& sg = okno.SG_Details;
    EXPECT_EQ(sg.ColCount(), 7);
    EXPECT_EQ(sg.Rows(0).mid(2), (QStringList{"Maks.", "Śr.", "Suma", zA_->Id, zB_->Id}));
    // Rows 3 to 8 of the maximum column. Row 6 takes the size of the deviation from the due date:
    // A ends at 110, 10 late, and B at 35, 65 early, hence 65. Row 7 counts lateness alone (10 and
    // 0), row 8 earliness alone (0 and 65).
    EXPECT_EQ(sg.Cols(2).mid(3, 6), (QStringList{"110", "110", "100", "65", "10", "65"}))
        << "Cmax counts A only, B's group has no bCmax";
    EXPECT_EQ(sg.Cells(3, 6), "37,5") << "lateness mean of 10 and 65";
    EXPECT_EQ(sg.Cols(5).mid(1), (QStringList{"0", "10", "110", "110", "100", "10", "10", "0", "1", "0", "10", "10",
                                              "0", "", "", "10"}));
    EXPECT_EQ(sg.Cols(6).mid(3, 3), (QStringList{"", "35", ""})) << "no bCmax nor bCsr: rows 3 and 5 stay empty";
    EXPECT_EQ(okno.Label3.Text(), "Szczegóły zleceń. Harmonogram: " + OpisShort(wh_, 30) + " (" + OpisFull(wh_) + ")");
}

TEST_F(WidokiWskaznikow, TheGroupGridShowsEveryGroupAndItsOrders)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    PokazWskaznikiGrupZlecen(*HistoriaRS());
    const TStringGrid& sg = okno.SG_Szczegoly_GrupZlecen;
    EXPECT_EQ(sg.RowCount(), 22);
    EXPECT_EQ(sg.ColCount(), 7) << "all orders and the four default groups";
    EXPECT_EQ(sg.Cells(1, 5), "Czas przepływu  Cj-rj maks.");
    // Completion times 110 and 35 give the maximum 110 and the mean (110 + 35) / 2 = 72.5. Column
    // 4 shows the same figures because group 1 holds both orders.
    EXPECT_EQ(sg.Cols(2).mid(0, 5), (QStringList{"wszystkie gr.", "", "", "110", "72,5"}));
    EXPECT_EQ(sg.Cols(3), (QStringList{"0", "0"} + QStringList(20))) << "a group without orders";
    EXPECT_EQ(sg.Cols(4).mid(0, 5), (QStringList{"1", "2", "", "110", "72,5"}));
    ASSERT_EQ(BazaKryteriow()->ListaGrupKryteriowOceny[1]->ListaZlecen.size(), 2u) << "registered, and so they stay";
}

TEST_F(WidokiWskaznikow, TheSelectiveRatingGridShowsEveryOrder)
{
    TStanForm_testowy& okno = OtworzOkno<TStanForm_testowy>();
    PokazWskazniki2(*HistoriaRS());
    const TStringGrid& sg = okno.StringGrid_OcenaSelektywna;
    EXPECT_EQ(sg.RowCount(), 16);
    EXPECT_EQ(sg.ColCount(), 4);
    EXPECT_EQ(sg.Cells(1, 4), "Czas przepływuCj-rj");
    // The same values as in A's column of the order grid, but in column 2, since this grid has no
    // maximum, mean or sum columns.
    EXPECT_EQ(sg.Cols(2), (QStringList{zA_->Id, "0", "10", "110", "110", "100", "10", "10", "0", "1", "0", "10",
                                       "10", "0", "", ""}));
    EXPECT_EQ(okno.Label2.Text(), "Harmonogram: " + OpisShort(wh_, 30) + " (" + OpisFull(wh_) + ")");
}

TEST_F(WidokiWskaznikow, ViewsLeaveTheRecordedIndicatorsAlone)
{
    OtworzOkno<TStanForm_k3>();
    OtworzOkno<TStanForm_testowy>();
    // Values this schedule cannot produce, as its real Cmax is 110: a view that stored its own
    // results here would be noticed. The halves are exact in single precision, so plain equality
    // is enough below.
    wh_.wskaznikiOceny.Cmax = 7;
    wh_.wskaznikiOceny.CSr = 7.5F;
    wh_.wskaznikiOceny.Fmax = 8;
    wh_.wskaznikiOceny.FSr = 8.5F;
    const RZbiorWskaznikow przed = wh_.wskaznikiOceny;
    PokazWskaznikiZasobow(*HistoriaRS(), sg_);
    PokazWskaznikiZlecen(*HistoriaRS());
    PokazWskaznikiGrupZlecen(*HistoriaRS());
    PokazWskazniki2(*HistoriaRS());
    EXPECT_EQ(wh_.wskaznikiOceny.Cmax, przed.Cmax);
    EXPECT_EQ(wh_.wskaznikiOceny.CSr, przed.CSr);
    EXPECT_EQ(wh_.wskaznikiOceny.Fmax, przed.Fmax);
    EXPECT_EQ(wh_.wskaznikiOceny.FSr, przed.FSr);
}

TEST_F(WidokiWskaznikow, TheRatingListHasALinePerScheduleOfTheCurrentList)
{
    BiezacaListaOcenHarmDoR2(*HistoriaRS());
    const QStringList naglowek{"Lista ocen harmonogramów:",
                               "Id harm.;Lista;ocena por.;MD5;Cmax;Csr;Fmax;Fsr;TotF;Lmax;Lsr;Tmax;Tsr;TotT;Emax;Esr;U;"};
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(), naglowek) << "an empty list";

    // Emptied so that the second comparison covers the output of the second call alone.
    Okno<TStanFormReport>()->Memo1.Clear();
    THarm_RS& wh = *HistoriaRS()->BiezacaListaHarmonogramow().emplace_back(std::make_unique<THarm_RS>());
    wh.OcenaPorownawcza = 0.1F;
    wh.MD5str = "ABC";
    // The new schedule has no orders, so its line shows 0 for Cmax and not this 3: the list prints
    // freshly computed indicators, and the recorded value must still be 3 afterwards.
    wh.wskaznikiOceny.Cmax = 3;
    BiezacaListaOcenHarmDoR2(*HistoriaRS());
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(),
              naglowek + QStringList{OpisFull(wh) + ";0,100000001490116;ABC;0;0;0;0;0;0;0;0;0;0;0;0;0;"})
        << "the single-precision rating widened";
    EXPECT_EQ(wh.wskaznikiOceny.Cmax, 3);
}

} // namespace
