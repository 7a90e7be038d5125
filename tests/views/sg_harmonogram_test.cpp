/*
 * Checks how a schedule's orders and fields appear in the windows and how edited cells come back
 * into the schedule. A case opens the window it needs, names the displayed schedule in the
 * history, fills a grid and compares cell texts; the round-trip cases then change cells and call
 * the matching read. That order matters: with the window closed a call does nothing, and with no
 * displayed schedule the order grids get headings but no orders. The schedule, its orders A and B
 * and their fields come from the base fixture.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/stanform_testowy.h"
#include "app/stanformscheduledetails.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "support/harmonogramrecznyfixture.h"
#include "views/sg_harmonogram.h"

using namespace zorv::test;

namespace {

class SGHarmonogramu : public HarmonogramRecznyTest {
protected:
    // The history keeps a bare pointer, so whatever is passed here must be replaced or cleared
    // before it goes out of scope.
    void Wyswietl(THarm_RS* wh) { HistoriaRS()->WyswietlanyHarmonogram = wh; }
    void TearDown() override
    {
        // Cleared before the base teardown, so that the history does not go on pointing at this
        // test's schedule.
        Wyswietl(nullptr);
        HarmonogramRecznyTest::TearDown();
    }

    // Both accessors dereference the window pointer, which is null while the window is closed; a
    // test must open the window first.
    const TStringGrid& Szczegoly() const { return Okno<TStanFormScheduleDetails>()->SG_HZlecenia; }
    TStringGrid& Test() const { return Okno<TStanForm_testowy>()->SG_ZleceniaP_Produkcyjne; }
};

TEST_F(SGHarmonogramu, ClosedWindowsAreLeftAlone)
{
    Wyswietl(&wh_);
    HZleceniaDoSG(wh_);
    HZleceniaDoSG2(wh_);
    HZleceniaZeSG(wh_);
    HZleceniaZeSG2(wh_);
    TStringGrid sg;
    EXPECT_FALSE(PokazParametryW(PoleA(0), sg));
    // The three null checks prove that none of the calls opened a window to show its data in.
    EXPECT_EQ(Okno<TStanFormScheduleDetails>(), nullptr);
    EXPECT_EQ(Okno<TStanForm_testowy>(), nullptr);
    EXPECT_EQ(Okno<TStanForm9>(), nullptr);
}

TEST_F(SGHarmonogramu, TheDetailsGridShowsEachOrderInItsRow)
{
    OtworzOkno<TStanFormScheduleDetails>();
    // The colour cell is the number in decimal: white is 0xFFFFFF, so 16777215, and 0x0000FF is
    // 255. B's cleared show flag must come out as "Nie".
    zA_->KolorNaGancie = clWhite;
    zB_->KolorNaGancie = 0x0000FF;
    hzB_->PokazNaGancie = false;
    Wyswietl(&wh_);

    HZleceniaDoSG(wh_);

    const TStringGrid& sg = Szczegoly();
    ASSERT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Nazwa", "Proces Gł.", "Nazwa proc.", "Symbol proc.", "Kolor", "Widok"}));
    const TProcesTech* pA = zA_->wProcesuZ->wProcesuT;
    EXPECT_EQ(sg.Rows(1), QStringList({zA_->Id, zA_->Nazwa, pA->Id, pA->Nazwa, pA->Symbol, "16777215", "Tak"}));
    EXPECT_EQ(sg.Rows(2), QStringList({zB_->Id, zB_->Nazwa, diament_.dol->Id, diament_.dol->Nazwa,
                                       diament_.dol->Symbol, "255", "Nie"}));
    EXPECT_EQ(sg.ColWidths(6), GridTextWidth(QStringLiteral("Widok")) + 10);
}

TEST_F(SGHarmonogramu, NoOrdersOrNoDisplayedScheduleGiveTheHeaderAndOneEmptyRow)
{
    TStringGrid& sg = OtworzOkno<TStanFormScheduleDetails>().SG_HZlecenia;
    // Five rows and a stale text make both effects visible: the grid must shrink to two rows and
    // lose its old content.
    sg.SetRowCount(5);
    sg.SetCells(0, 1, QStringLiteral("stare"));
    THarm_RS pusty;
    Wyswietl(&pusty);
    HZleceniaDoSG(pusty);
    EXPECT_EQ(sg.RowCount(), 2);
    EXPECT_EQ(sg.Cells(6, 0), QStringLiteral("Widok"));
    EXPECT_EQ(sg.Rows(1), QStringList(7, QString()));

    // Also ends the use of the local schedule before it is destroyed. wh_ has two orders, yet they
    // must not be listed while nothing is displayed.
    Wyswietl(nullptr);
    HZleceniaDoSG(wh_);
    EXPECT_EQ(sg.RowCount(), 2);
    EXPECT_EQ(sg.Rows(1), QStringList(7, QString()));
}

TEST_F(SGHarmonogramu, TheShowFlagReadsBackFromItsFirstLetter)
{
    OtworzOkno<TStanFormScheduleDetails>();
    Wyswietl(&wh_);
    HZleceniaDoSG(wh_);
    TStringGrid& sg = OtworzOkno<TStanFormScheduleDetails>().SG_HZlecenia;
    // T, Y and X mean yes, with "Tak" and "tak" showing that case does not matter; another letter,
    // a digit or an empty cell means no.
    const std::pair<const char*, bool> przypadki[] = {{"Tak", true}, {"y", true}, {"X", true}, {"tak", true},
                                                      {"N", false},  {"1", false}, {"", false}};
    for (const auto& [tekst, pokaz] : przypadki) {
        // Starts from the opposite value, so a read that did nothing would fail.
        hzA_->PokazNaGancie = !pokaz;
        hzB_->PokazNaGancie = !pokaz;
        sg.SetCells(6, 1, QString::fromLatin1(tekst));
        sg.SetCells(6, 2, QString::fromLatin1(tekst));
        HZleceniaZeSG(wh_);
        EXPECT_EQ(hzA_->PokazNaGancie, pokaz) << tekst;
        EXPECT_EQ(hzB_->PokazNaGancie, pokaz) << tekst;
    }
    // A grid cut short reads only the rows it has.
    sg.SetRowCount(2);
    // The last case left an empty cell, meaning no, in row 2. With that row gone B has no cell to
    // read, so its flag must stay true.
    hzB_->PokazNaGancie = true;
    HZleceniaZeSG(wh_);
    EXPECT_TRUE(hzB_->PokazNaGancie);
}

TEST_F(SGHarmonogramu, TheTestGridNumbersDescribesAndLocksTheOrders)
{
    OtworzOkno<TStanForm_testowy>();
    // The lock shows as "Tak" in column 2, the same column the read below takes it from.
    hzB_->SetZablokowane(true);
    Wyswietl(&wh_);

    HZleceniaDoSG2(wh_);

    TStringGrid& sg = Test();
    ASSERT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"Lp.", "Opis", "Kolor", "Blok", ""}));
    EXPECT_EQ(sg.Rows(1), QStringList({"1", Opis(*hzA_), "", "", ""}));
    EXPECT_EQ(sg.Rows(2), QStringList({"2", Opis(*hzB_), "Tak", "", ""}));

    // An "x" locks A and "nie" unlocks B. Locking an order reaches its fields too, which PoleA(2)
    // shows.
    sg.SetCells(2, 1, QStringLiteral("x"));
    sg.SetCells(2, 2, QStringLiteral("nie"));
    HZleceniaZeSG2(wh_);
    EXPECT_TRUE(hzA_->Zablokowane());
    EXPECT_TRUE(PoleA(2).Zablokowane);
    EXPECT_FALSE(hzB_->Zablokowane());
}

TEST_F(SGHarmonogramu, WithoutADisplayedScheduleTheTestGridGetsOnlyItsHeadings)
{
    TStringGrid& sg = OtworzOkno<TStanForm_testowy>().SG_ZleceniaP_Produkcyjne;
    HZleceniaDoSG2(wh_);
    EXPECT_EQ(sg.ColCount(), 5);
    EXPECT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"Lp.", "Opis", "Kolor", "Blok", ""}));
    // A filled grid would hold the number "1" here, so the empty cell shows that no order was
    // written although wh_ has two.
    EXPECT_EQ(sg.Cells(0, 1), QString());
}

TEST_F(SGHarmonogramu, TheListsOfAWorkstationFollowItsFieldsAndSkipBreaks)
{
    // Three fields of two orders on the first workstation, and a break.
    THPole& gora = *ProcesB(diament_.gora).ListaHPol.front();
    // Puts a field of order B between two fields of order A, which gives the sequence A, B, A. The
    // field also stays in its own process's list.
    whs1_->ListaHPol.insert(whs1_->ListaHPol.begin() + 1, &gora);
    Przerwa(*whs1_, 40, 50);
    const QString ws1 = ws_[0]->Id;
    TStanListy combo;

    ZaladujListeZlecen(wh_, ws1, combo);
    // Order A appears twice: the list has one entry per field and does not merge equal ids.
    EXPECT_EQ(combo.Items(), QStringList({zA_->Id, zB_->Id, zA_->Id}));

    ZaladujListeProcesow(wh_, ws1, zA_->Id, combo);
    const QString pA = zA_->wProcesuZ->wProcesuT->Id;
    EXPECT_EQ(combo.Items(), QStringList({pA, pA}));

    // Narrowed by order and process, the list keeps one operation code per field, here those of
    // A's fields 0 and 2; field 1 lies on the other workstation.
    ZaladujListeOperacji(wh_, ws1, zA_->Id, pA, combo);
    EXPECT_EQ(combo.Items(), QStringList({PoleA(0).wOperacjiZ->wOperacjiTech->Kod,
                                          PoleA(2).wOperacjiZ->wOperacjiTech->Kod}));

    ZaladujListeProcesow(wh_, ws_[1]->Id, zB_->Id, combo);
    EXPECT_EQ(combo.Items(), QStringList({diament_.gora->Id, diament_.srodek[0]->Id, diament_.srodek[1]->Id,
                                          diament_.dol->Id}));
}

TEST_F(SGHarmonogramu, AnEmptyIdOrAnUnknownWorkstationEmptiesTheList)
{
    TStanListy combo;
    // Puts an old entry in the list before each call, so a count of 0 proves that the call emptied
    // it.
    const auto pelne = [&] {
        combo.Clear();
        combo.Add(QStringLiteral("stare"));
    };
    pelne();
    ZaladujListeProcesow(wh_, ws_[0]->Id, QString(), combo);
    EXPECT_EQ(combo.Count(), 0);
    pelne();
    ZaladujListeOperacji(wh_, ws_[0]->Id, zA_->Id, QString(), combo);
    EXPECT_EQ(combo.Count(), 0);
    pelne();
    ZaladujListeZlecen(wh_, QStringLiteral("brak"), combo);
    EXPECT_EQ(combo.Count(), 0);
}

TEST_F(SGHarmonogramu, AFieldsParametersShowInTheProgressWindowAndChangeNothing)
{
    TStanForm9& okno = OtworzOkno<TStanForm9>();
    THPole& pole = PoleA(1);
    TOperacjaTech* op = pole.wOperacjiZ->wOperacjiTech;
    // A second possible workstation, so the combo box must offer two names while the grid still
    // has the row of the one in use.
    op->DodajUsunWariant(ws_[0], true);
    // A critical operation past its control point: the bound's note must
    // not reach the schedule.
    pole.wOperacjiZ->Krytyczna = true;
    pole.wOperacjiZ->PunktKontrolny = 1;
    wh_.HPoleZmieniane = &pole;
    TStringGrid sg;

    EXPECT_TRUE(PokazParametryW(pole, sg));

    EXPECT_EQ(okno.Label4.Text(), OpisFull(pole));
    EXPECT_FALSE(okno.CheckBox1.Checked());
    EXPECT_TRUE(sg.Enabled());
    EXPECT_EQ(okno.ComboBox1.Items(), QStringList({ws_[1]->Nazwa, ws_[0]->Nazwa}));
    EXPECT_EQ(sg.ColCount(), 2);
    EXPECT_EQ(sg.Col(), 1);
    EXPECT_EQ(sg.Rows(0).mid(0, 2), QStringList({"  Zasób", "  min. tRozp"}));
    EXPECT_EQ(sg.Rows(1).mid(0, 2), QStringList({ws_[1]->Nazwa, "10"}));
    // Showing the parameters may work out bounds, but the schedule's notes must stay empty and the
    // field's start must stay 10.
    EXPECT_EQ(wh_.Uwagi, QString());
    EXPECT_EQ(pole.tRozp(), 10);

    // A locked field ticks the box and disables the grid, so its start cannot be edited there.
    pole.Zablokowane = true;
    PokazParametryW(pole, sg);
    EXPECT_TRUE(okno.CheckBox1.Checked());
    EXPECT_FALSE(sg.Enabled());
}

} // namespace
