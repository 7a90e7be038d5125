/*
 * Checks how OpisDoSG_Cechy turns a selection on the Gantt chart into rows of label and value in
 * the grid SG_Cechy of the main window's state. The fixture places one operation in a small
 * schedule, and Zaznaczenie wraps it, with or without a time slot, into the selection passed in.
 * Results are read back from StanOknaGlownego and O_S, which are shared objects outside the
 * fixture, so each test fills the grid before reading it. An operation gives 34 rows and a break
 * 6, and showing the details must leave the schedule as it was.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"
#include "views/sg_cechy.h"

using namespace zorv::test;

namespace {

// An operation of 4 pieces at unit time 5 (set-up 2), placed 10-30 on its
// workstation with one work slot, in an order scheduled forward whose
// release date makes 15 its earliest start.
class SzczegolyPola : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        ws_->Nazwa = QStringLiteral("Tokarka");
        ws_->Kod = QStringLiteral("TK");
        ws_->Workcenter = QStringLiteral("G1");
        // The workstation has to be in the schedule before Umiesc, which is handed the first entry
        // of this list.
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        zp_ = ZlecenieP({5}, ws_);
        zp_->Nazwa = QStringLiteral("Rama");
        zp_->SetReleaseDate(15);
        // pole_ is borrowed: the schedule's own lists hold the field, so the pointer is good only
        // while wh_ keeps it.
        pole_ = DodajHZlecenie(wh_, zp_, 4)->ListaHProcesow.front()->ListaHPol.front().get();
        pole_->wWariantu->tpz = 2;
        pole_->wWariantu->wOpTech->Kod = QStringLiteral("TC");
        pole_->wWariantu->wOpTech->Nazwa = QStringLiteral("Toczenie");
        // The field gets 7 here and its slot 12 below, so a test can tell which of the two numbers
        // the grid shows.
        pole_->IdNaGancie = 7;
        pole_->PozWstaw = 3;
        Umiesc(*wh_.ListaHStanowisk.front(), *pole_, 10, 30);
        // Read only after Umiesc, since the list must have an entry for the field's placement.
        wuz_ = pole_->ListaUzupelnien.front();
        // The slot is changed through the callback because the list entry is otherwise held as a
        // pointer to const. The 18 differs from the slot's length of 20, so the two rows cannot be
        // mistaken for each other.
        wuz_->ZmienTermin(0, [](TTermin& t) {
            t.Typ = 1;
            t.IdNaGancie = 12;
            t.tjZuzyty = 18;
        });
        wt_ = wuz_->ListaZajmowanychTerminow.front();
        wh_.Uwagi = QStringLiteral("uwagi");
    }

    // wuz follows wt: both are set or both are null, which gives the two kinds of selection the
    // tests need. The workstation is filled in either way.
    TWhpoWuzTermin Zaznaczenie(THPole* pole, const TTermin* wt) const
    {
        TWhpoWuzTermin z;
        z.whpo = pole;
        z.wuz = wt ? wuz_ : nullptr;
        z.wt = wt;
        z.whs = wh_.ListaHStanowisk.front().get();
        return z;
    }

    // Cells takes the column first and then the row, both from 0, so Cells(1, 24) is the value in
    // the 25th row.
    static const TStringGrid& Siatka() { return StanOknaGlownego().SG_Cechy; }

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    TZlecenieProd* zp_ = nullptr;
    THPole* pole_ = nullptr;
    TUzupelnienieHPola* wuz_ = nullptr;
    const TTermin* wt_ = nullptr;
};

TEST_F(SzczegolyPola, AnOperationFillsThirtyFourRowsAndRecordsItsEditableRows)
{
    int zmiany = 0;
    // Counts change notices; the whole fill of 34 rows must raise just one. The lambda captures a
    // local variable by reference, so it is unhooked right after the call, before that variable
    // goes out of scope.
    StanOknaGlownego().OnChange = [&] { ++zmiany; };
    OpisDoSG_Cechy(Zaznaczenie(pole_, wt_));
    StanOknaGlownego().OnChange = nullptr;

    const TProcesTech* pt = zp_->wProcesuZ->wProcesuT;
    const TOperacjaTech* ot = pole_->wWariantu->wOpTech;
    // The position in this array is the grid row. Rows with an empty second cell are section
    // headings. The normal duration of 20 equals 4 pieces at 5 and also the span from 10 to 30;
    // the set-up time of 2 is not added. The label of the start row carries 15, the earliest
    // start, while its value is the actual start, 10.
    const QStringList wiersze[] = {
        {"Stanowisko ", ""},
        {"Id", ws_->Id},
        {"Nazwa", "Tokarka"},
        {"Kod", "TK"},
        {"Gniazdo", "G1"},
        {"Zamiana stanowiska", "Auto"},
        {"Zlecenie ", ""},
        {"Id", zp_->Id},
        {"Nazwa zlecenia", "Rama"},
        {"Proces", ""},
        {"Id", pt->Id},
        {"Symbol", pt->Symbol},
        {"Nazwa proc.", pt->Nazwa},
        {"Operacja ", ""},
        {"Id", ot->Id},
        {"Nr op.", QString::number(ot->NrOperacji)},
        {"Kod", "TC"},
        {"Nazwa", "Toczenie"},
        {"tpz", "2"},
        {"tj", "5"},
        {"liczba szt.", "4"},
        {"termin rozp. (min.15)", "10"},
        {"Czas trwania norm.", "20"},
        {"czas zakończenia", "30"},
        {"Ukończona", "Nie (oczekuje)"},
        {"Zablokowana", "Nie"},
        {"Poz.", "3"},
        {"Zaznaczony obszar", ""},
        {"Id na wykresie", "12"},
        {"Typ", "tj"},
        {"Rozp.(int.)", "10"},
        {"Zak. (int)", "30"},
        {"Czas trwania", "20"},
        {"Tj zuzyty", "18"},
    };
    // Must hold before the loop, which reads rows 0 to 33.
    ASSERT_EQ(Siatka().RowCount(), 34);
    ASSERT_EQ(Siatka().ColCount(), 2);
    for (int32_t r = 0; r < 34; ++r)
        EXPECT_EQ(Siatka().Rows(r), wiersze[r]) << "row " << r;

    EXPECT_EQ(StanOknaGlownego().Label_OperationDetails.Text(), QStringLiteral("Szczegóły zaznaczonego pola:"));
    EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, TStanOknaGlownego::kTabSheet_OperationDetails);
    // These are row numbers in the table above: 1 is the workstation's Id, 5 the "Zamiana
    // stanowiska" row and 21 the start.
    EXPECT_EQ(O_S->i_ZmHStanowiska_SG_Cechy, 1);
    EXPECT_EQ(O_S->i_MozliwosciZmianyWariantu_SG_Cechy, 5);
    EXPECT_EQ(O_S->i_TRozp_SG_Cechy, 21);
    EXPECT_EQ(zmiany, 1);
}

// The earliest start shown is computed without touching the schedule.
TEST_F(SzczegolyPola, TheDetailsLeaveTheScheduleAsItWas)
{
    pole_->wOperacjiZ->Krytyczna = true;
    pole_->wOperacjiZ->PunktKontrolny = 12;
    OpisDoSG_Cechy(Zaznaczenie(pole_, wt_));
    EXPECT_EQ(Siatka().Cells(0, 21), QStringLiteral("termin rozp. (min.15)"));
    // The start stays at 10 although the earliest start worked out for the label is 15. The remark
    // set in the fixture and the empty problem list must survive the call as well.
    EXPECT_EQ(pole_->tRozp(), 10);
    EXPECT_EQ(pole_->tZak, 30);
    EXPECT_EQ(wh_.Uwagi, QStringLiteral("uwagi"));
    EXPECT_TRUE(wh_.ListaProblemow.empty());
}

// Forward puts the earliest start in the label of row 21, backward the end, 30. Row 24 depends on
// the clock: at 0 the operation, starting at 10, still waits; at 15 it is (15 - 10) / 20 = 25%
// done; with Zakonczone set it reads "Tak".
TEST_F(SzczegolyPola, TheStateAndTheStrategyShowInTheirRows)
{
    struct Przypadek {
        const char* strategia;
        int32_t czas;
        bool zakonczone;
        const char* wiersz21;
        const char* wiersz24;
    };
    const Przypadek przypadki[] = {
        {"Forward", 0, false, "termin rozp. (min.15)", "Nie (oczekuje)"},
        {"Backward", 15, false, "termin rozp. (tZak.30)", "Nie (25%)"},
        {"Backward", 30, true, "termin rozp. (tZak.30)", "Tak"},
    };
    for (const Przypadek& p : przypadki) {
        zp_->StrategiaHarm = QString::fromUtf8(p.strategia);
        // The clock and the finished flag are set before the call, because the grid is filled once
        // and does not follow later changes.
        UstawCzas(p.czas);
        pole_->Zakonczone = p.zakonczone;
        OpisDoSG_Cechy(Zaznaczenie(pole_, wt_));
        EXPECT_EQ(Siatka().Cells(0, 21), QString::fromUtf8(p.wiersz21)) << p.czas;
        EXPECT_EQ(Siatka().Cells(1, 24), QString::fromUtf8(p.wiersz24)) << p.czas;
    }
}

// Without a slot the field's own bar is named and the slot's times are
// left empty.
TEST_F(SzczegolyPola, ASelectionWithoutASlotLeavesTheSlotRowsEmpty)
{
    OpisDoSG_Cechy(Zaznaczenie(pole_, nullptr));
    ASSERT_EQ(Siatka().RowCount(), 34);
    EXPECT_EQ(Siatka().Rows(28), QStringList({"Id na wykresie", "7"}));
    EXPECT_EQ(Siatka().Rows(29), QStringList({"Typ", "Inny/przerwa"}));
    // Start, end, duration and used time belong to a slot, so their labels remain but the values
    // are empty.
    for (int32_t r = 30; r < 34; ++r)
        EXPECT_EQ(Siatka().Cells(1, r), QString()) << "row " << r;
}

TEST_F(SzczegolyPola, ABreakFillsSixRows)
{
    auto przerwa = std::make_shared<TPrzerwa>();
    przerwa->Opis = QStringLiteral("obiad");
    przerwa->t = 30;
    przerwa->Okres = 1440;
    przerwa->KolorNaGancie = clRed;
    // This field is owned by the test and never placed in the schedule; the selection only borrows
    // it, so it has to outlive the call.
    std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
    // The break itself carries length and cycle, but its start comes from the field, hence 600 in
    // the second row.
    pole->SettRozp(600);
    OpisDoSG_Cechy(Zaznaczenie(pole.get(), nullptr));
    const QStringList wiersze[] = {
        {"Id przerwy", przerwa->Id}, {"Początek Int", "600"}, {"Czas trwania", "30"},
        {"Cykl", "1440"},           {"Opis", "obiad"},       {"Kolor", "clRed"},
    };
    ASSERT_EQ(Siatka().RowCount(), 6);
    for (int32_t r = 0; r < 6; ++r)
        EXPECT_EQ(Siatka().Rows(r), wiersze[r]) << "row " << r;
    EXPECT_EQ(StanOknaGlownego().Label_OperationDetails.Text(), QStringLiteral("Szczegóły przerwy:"));
    EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, TStanOknaGlownego::kTabSheet_OperationDetails);
}

} // namespace
