/*
 * Checks the workload and flow reports, which turn a schedule into semicolon-separated lines.
 * WEndax_ObciazenieStanowisk returns two tables, load per month in minutes and the same as a
 * percentage of the available shifts, and its DoR2 form sends them to the report window with a
 * shift length taken from TStanForm_db. The two Projekt2 reports append to the list they are
 * given: one describes orders, the other workstations. Each test places orders with Zlecenie and
 * picks lines by fixed position, so a change in the number of heading lines moves the expected
 * indexes.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tdatetime.h"
#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"
#include "views/raportywendax.h"

namespace {

// Time zero at 2011-11-01 in minutes: 2012 begins at 87,840. Two
// workstations, and orders placed by hand.
class RaportyWendax : public zorv::test::HarmonogramTest {
protected:
    // The 30 days of November and the 31 of December lie between time zero and the new year.
    static constexpr int32_t kStyczen2012 = 61 * 1440;

    void SetUp() override
    {
        HarmonogramTest::SetUp();
        O_S->SetCzasZero(EncodeDate(2011, 11, 1));
        O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
        O_S->Komentarz_krotki = "zestaw";
        BazaKryteriow()->DodajDomyslneGrupyKryteriow();
        ws_ = zorv::test::DodajStanowiska(System(), 2);
        // Position s must mean the same workstation in ws_, in wh_.ListaHStanowisk and in the
        // system's numbering, because Zlecenie and Nazwa use one index for them. New workstations
        // are therefore appended in the same order.
        for (TStanowisko* s : ws_)
            wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(s));
    }

    // A forward order of one operation of 100 units on workstation s,
    // placed from b to e with one work slot.
    THPole& Zlecenie(std::size_t s, int32_t b, int32_t e)
    {
        // The 100 units are the operation's own time; the reports take the load from the
        // placement, so an order from 0 to 30 counts as 30.
        THZlecenie* hz = zorv::test::DodajHZlecenie(wh_, ZlecenieP({100}, ws_[s]), 1);
        hz->HwPrzod = true;
        THPole& pole = *hz->ListaHProcesow.front()->ListaHPol.front();
        zorv::test::Umiesc(*wh_.ListaHStanowisk[s], pole, b, e);
        pole.ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Typ = 1; });
        return pole;
    }

    QString Nazwa(std::size_t s) const { return System().WybranaNazwaStanowiska(0, static_cast<int32_t>(s)); }

    THarm_RS wh_;
    std::vector<TStanowisko*> ws_;
};

TEST_F(RaportyWendax, NoWorkShowsEmptyMonthsAndZeroTotals)
{
    const QStringList linie = WEndax_ObciazenieStanowisk(wh_, 450);
    // Fourteen month columns run from December before the year to January after it, and empty ones
    // need 13 separators between them.
    const QString puste = QString(";").repeated(13);
    EXPECT_EQ(linie, (QStringList{"",
                                  "Zestawienie obciążenia zasobów produkcyjnych. Zestaw danych: zestaw",
                                  " ; ; ;nr mc;0;1;2;3;4;5;6;7;8;9;10;11;12;13;suma1;suma2",
                                  "Zasób;l.oper.;obc.;bez_tpz;XII;I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;I;all;2012",
                                  Nazwa(0) + ";0;0;0;" + puste + ";0;0",
                                  Nazwa(1) + ";0;0;0;" + puste + ";0;0",
                                  "",
                                  "Poziom wykorzystania zasobów produkcyjnych w [%]. Zestaw danych: zestaw",
                                  " ; ; ;nr mc;0;1;2;3;4;5;6;7;8;9;10;11;12;13;suma1;suma2",
                                  "Zasób;l.oper.;obc.;bez_tpz;XII;I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;I;all;2012",
                                  Nazwa(0) + ";0;0;0;" + puste + ";0;0",
                                  Nazwa(1) + ";0;0;0;" + puste + ";0;0"}));
}

TEST_F(RaportyWendax, EveryWorkstationHasItsLinesHoweverMany)
{
    for (TStanowisko* s : zorv::test::DodajStanowiska(System(), 250))
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(s));
    Zlecenie(0, kStyczen2012, kStyczen2012 + 10);
    const QStringList linie = WEndax_ObciazenieStanowisk(wh_, 450);
    // Two tables, each with four lines ahead of its rows and one row for each of 2 + 250
    // workstations. Index 255 is thus 4 + 251, the last row of the first table.
    ASSERT_EQ(linie.size(), 2 * (4 + 252));
    EXPECT_TRUE(linie[4].startsWith(Nazwa(0) + ";1;10;10;;10;"));
    EXPECT_TRUE(linie[255].startsWith(Nazwa(251) + ";0;"));
}

TEST_F(RaportyWendax, AFullJanuaryOfShiftsIsAHundredPerCent)
{
    // The load is 9550 - 100 = 9450 minutes, which equals 21 shifts of 450, the working days
    // counted for January.
    Zlecenie(0, kStyczen2012 + 100, kStyczen2012 + 9550);
    const QStringList linie = WEndax_ObciazenieStanowisk(wh_, 450);
    const QString grudzien = Nazwa(0) + ";1;9450;9450;;";
    const QString dalej = QString(";").repeated(13);
    EXPECT_EQ(linie[4], grudzien + "9450" + dalej + "9450;9450");
    EXPECT_EQ(linie[10], grudzien + "100" + dalej + "7,12;8,33") << "9450 x 100 / (450 x 21); over 295 and 252 days";

    const QStringList bezZmiany = WEndax_ObciazenieStanowisk(wh_, 0);
    // The sixteen empty cells are the 14 months and both sums: with no shift there is nothing to
    // divide by, and the percentages are left out.
    EXPECT_EQ(bezZmiany[10], Nazwa(0) + ";1;9450;9450" + QString(";").repeated(16)) << "a shift of 0 uses nothing";
}

TEST_F(RaportyWendax, TheShiftComesFromTheExternalDataWindow)
{
    Zlecenie(0, kStyczen2012 + 100, kStyczen2012 + 9550);
    WEndax_ObciazenieStanowiskDoR2(wh_);
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(), WEndax_ObciazenieStanowisk(wh_, 450)) << "450 while it is closed";

    TStanForm_db& okno = OtworzOkno<TStanForm_db>();
    EXPECT_EQ(okno.LabeledEdit3.Text(), "450");
    okno.LabeledEdit3.SetText("225");
    // Both the clearing here and the one below are needed because the report adds to the memo and
    // the comparison is with the whole text.
    Okno<TStanFormReport>()->Memo1.Clear();
    WEndax_ObciazenieStanowiskDoR2(wh_);
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(), WEndax_ObciazenieStanowisk(wh_, 225));
    // Text that is not a number counts as a shift of 0; it does not fall back to 450.
    okno.LabeledEdit3.SetText("pół");
    Okno<TStanFormReport>()->Memo1.Clear();
    WEndax_ObciazenieStanowiskDoR2(wh_);
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(), WEndax_ObciazenieStanowisk(wh_, 0));
}

TEST_F(RaportyWendax, OrderFlowMeasuresFromThePreviousOrder)
{
    Zlecenie(0, 400, 500);
    Zlecenie(0, 700, 800);
    QStringList sl;
    WEndax_Projekt2_ZleceniaDoR2(wh_, sl);
    ASSERT_EQ(sl.size(), 18 + 2 + 6);
    EXPECT_EQ(sl[17], "id;obc.[m];obc.[h];Cj;Fj;Lj;odl.R[m];odl.R[h];odl.Z[m];odl.Z[h];opz;dlg.przerw;l.przes;w.przes[m]");
    const QString A = wh_.ListaHZlecen[0]->wZleceniaP->Id;
    const QString B = wh_.ListaHZlecen[1]->wZleceniaP->Id;
    EXPECT_EQ(sl[18], A + ";100;1,67;500;500;500;400;6,67;500;8,33;100;0;0;0") << "measured from 0";
    // The distances are 700 - 400 = 300 between starts and 800 - 500 = 300 between ends.
    EXPECT_EQ(sl[19], B + ";100;1,67;800;800;800;300;5;300;5;100;0;0;0");
    // The mean cycle is 300, so the first order's distance of 400 from time zero stays out of it;
    // with it the mean would be 350. CŚr is (500 + 800) / 2 = 650.
    EXPECT_EQ(sl.mid(20), (QStringList{"Średni cykl = 300 [min], 5 [h]. ", "Średni czas pobytu = 100 [min], 1,67 [h]. ",
                                       "Cmax = 800 [min], 13,33 [h]. ", "CŚr = 650 [min], 10,83 [h]. ",
                                       "Fmax = 800 [min], 13,33 [h]. ", "FŚr = 650 [min], 10,83 [h]. "}));
}

TEST_F(RaportyWendax, OneOrderOrNoneHasNoMeanCycle)
{
    QStringList sl;
    WEndax_Projekt2_ZleceniaDoR2(wh_, sl);
    EXPECT_EQ(sl.mid(18, 2), (QStringList{"Średni cykl = 0 [min], 0 [h]. ", "Średni czas pobytu = 0 [min], 0 [h]. "}));
    WEndax_Projekt2_ObciazenieStanowiskDoR2(wh_, sl);
    // The list is not cleared in between, so 14 heading lines follow the 24 of the order report,
    // which are 18 heading and 6 summary lines.
    EXPECT_EQ(sl.size(), 24 + 14) << "no workstation with operations, no line";

    Zlecenie(0, 400, 500);
    sl.clear();
    WEndax_Projekt2_ZleceniaDoR2(wh_, sl);
    EXPECT_EQ(sl[19], "Średni cykl = 0 [min], 0 [h]. ");
    EXPECT_EQ(sl[20], "Średni czas pobytu = 100 [min], 1,67 [h]. ");
    sl.clear();
    WEndax_Projekt2_ObciazenieStanowiskDoR2(wh_, sl);
    // The second workstation has no operations and gets no line, so one entry is left after the
    // headings.
    EXPECT_EQ(sl.mid(14), QStringList{ws_[0]->Id + ";100;1;100;1,67;100;0;0;0;0"}) << "one order: no spacing";
}

TEST_F(RaportyWendax, WorkstationParameters)
{
    // The later field is placed first, so list order and time order differ, and its 7 units of
    // shift must show up as one shifted operation.
    Zlecenie(0, 700, 800).PrzesunieteNaStanowisku = 7;
    Zlecenie(0, 400, 500);
    Zlecenie(1, 0, 30);
    QStringList sl;
    WEndax_Projekt2_ObciazenieStanowiskDoR2(wh_, sl);
    EXPECT_EQ(sl[13], "stanowisko;obc.1;l.op.;obc.[m];obc.[h];rpt;sr.c;dlg.przerw;l.przes;w.przes[m]");
    // The load of 200 is divided among three orders of one operation each and cut to 66, as 30
    // becomes 10. The span is 500 - 700 = -200, and taking the load of 200 from it leaves a gap of
    // -400.
    EXPECT_EQ(sl.mid(14), (QStringList{ws_[0]->Id + ";66;2;200;3,33;-200;0;-400;1;7",
                                       ws_[1]->Id + ";10;1;30;0,5;30;0;0;0;0"}))
        << "in list order: from the field at 700 to the one ending at 500; a negative spacing counts as 0";
}

} // namespace
