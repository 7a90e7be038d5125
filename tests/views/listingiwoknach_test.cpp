/*
 * Checks two listings of a hand-made schedule as they reach the windows: the workers' occupation
 * in the report memo and the fields by order in a string grid. The fixture supplies the schedule
 * wh_, its workstations and fields, and each test adds or replaces what it needs before calling
 * the view. Besides the text, the tests count change events, because a memo or grid updated line
 * by line would be laid out again at each step.
 */
#include <gtest/gtest.h>

#include "app/stanformreport.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
#include "schedule/listingiharmonogramu.h"
#include "support/harmonogramrecznyfixture.h"
#include "views/listingiwoknach.h"

using namespace zorv::test;

namespace {

using ListingiWOknach = HarmonogramRecznyTest;

TEST_F(ListingiWOknach, TheWorkersListingIsAppendedUnframedInOneUpdate)
{
    DodajGrupe(System(), 1);
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(System().ListaPracownikow.back().get()));
    THPracownik& whp = *wh_.ListaHPracownikow.back();
    // The fields are put in reverse on purpose: the slot of PoleA(2) starts at 25 and that of
    // PoleA(0) at 0. The last check finds them in time order, so the listing sorts the worker's
    // own list and not a copy.
    whp.ListaHPol.assign({&PoleA(2), &PoleA(0)});
    DodajUzupelnienie(whp, PoleA(2), {{25, 30}});
    DodajUzupelnienie(whp, PoleA(0), {{0, 10}});
    PoleA(0).Ustawione = PoleA(2).Ustawione = true;
    TStanMemo& memo = OtworzOkno<TStanFormReport>().Memo1;
    int zmiany = 0;
    memo.SetOnChange([&] { ++zmiany; });
    int pokazane = 0;
    // This hook is global and holds a reference to a local counter, hence the reset straight after
    // the call.
    PokazOknoHook() = [&](TStanOkna&) { ++pokazane; };

    ZajetoscPracownikowDoR2(wh_, false);
    PokazOknoHook() = nullptr;

    EXPECT_EQ(memo.Lines().size(), 6);
    EXPECT_EQ(memo.Lines().first(), QString());
    EXPECT_EQ(memo.Lines()[3], "Pracownik: " + whp.wPracownika->Opis());
    EXPECT_EQ(zmiany, 1);
    EXPECT_GE(pokazane, 1);
    EXPECT_EQ(whp.ListaHPol, std::vector<THPole*>({&PoleA(0), &PoleA(2)}));
}

TEST_F(ListingiWOknach, TheGridByOrdersHasARowPerField)
{
    // One order of five fields, alone in the schedule.
    whs1_->ListaHPol.clear();
    whs2_->ListaHPol.clear();
    wh_.ListaHZlecen.clear();
    THZlecenie& z = *DodajHZlecenie(wh_, ZlecenieP({1, 2, 3, 4, 5}, ws_[1]), 1);
    THProces& p = *z.ListaHProcesow.front();
    // Field i stands from 10i to 10i + 5, so the second one has 10 and 15 in the bgn and end
    // columns of row 2.
    for (int32_t i = 0; i < 5; ++i)
        Ustaw(*p.ListaHPol[std::size_t(i)], *whs2_, 10 * i, 10 * i + 5);
    THPole& drugie = *p.ListaHPol[1];
    // The Id column shows this global index and not the row number; 4 differs from the 2 in the
    // first column, so a mix-up would be seen.
    drugie.indeksGlobalny = 4;
    drugie.tjZuzyty = 3;
    TStringGrid sg;
    int zmianyRozmiaru = 0;
    sg.SetChangeHook([&zmianyRozmiaru](TGridChange zmiana, int32_t, int32_t) {
        // Writes to cells also reach the hook, so just the changes of size are counted.
        zmianyRozmiaru += zmiana == TGridChange::Size ? 1 : 0;
    });

    HarmonogramDoSGByOrders(wh_, sg);

    EXPECT_LE(zmianyRozmiaru, 3) << "sized for all its fields at once, not row by row";
    ASSERT_EQ(sg.RowCount(), 6);
    EXPECT_EQ(sg.ColCount(), 12);
    EXPECT_EQ(sg.Rows(0), QStringList({"Lp.", "Zlecenie ", "Proces", "Operacja id", "Id", "Operacja nazwa",
                                       "Stanowisko ", "bgn", "end", "Tj zuzyty", "bgn DT", "end DT"}));
    const TOperacjaTech* op = drugie.wOperacjiZ->wOperacjiTech;
    const QString data = QStringLiteral("dd.mm.yyyy hh.nn.ss ");
    EXPECT_EQ(sg.Rows(2), QStringList({"2", z.wZleceniaP->Nazwa, p.wProcesuZ->wProcesuT->Id, op->Id, "4", op->Nazwa,
                                       ws_[1]->Id, "10", "15", "3", FormatDateTime(data, drugie.TerminRozpoczecia()),
                                       FormatDateTime(data, drugie.TerminZakonczenia())}));
    EXPECT_EQ(sg.Cells(0, 5), QStringLiteral("5"));
}

TEST_F(ListingiWOknach, RowsPastTheLastFieldKeepWhatTheyHeld)
{
    TStringGrid sg;
    sg.SetRowCount(20);
    sg.SetCells(0, 19, QStringLiteral("stare"));
    HarmonogramDoSGByOrders(wh_, sg);
    // Two orders: three rows at first, grown to the seven fields.
    EXPECT_EQ(sg.RowCount(), 8);
    // An empty schedule still leaves two rows. Nothing writes the one below the heading, so its
    // old text remains.
    THarm_RS pusty;
    sg.SetCells(0, 1, QStringLiteral("stare"));
    HarmonogramDoSGByOrders(pusty, sg);
    EXPECT_EQ(sg.RowCount(), 2);
    EXPECT_EQ(sg.Cells(0, 1), QStringLiteral("stare"));
}

} // namespace
