/*
 * Checks how calendars, their periods and the breaks of workstations pass through the resource
 * window's grids and back. A case fills the grids from the model, edits cells, selects a row and
 * column, and reads back; for periods the selection decides which row is taken and which of
 * several overlapping cells gives the new start or end. Times are counts of units from a shared
 * time zero, so a dated start before it moves time zero and the other dated counts must be
 * recalculated. Further cases cover the report listing, a unit of one second and a closed window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanformzasoby.h"
#include "model/czaszero.h"
#include "views/sg_kalendarze.h"
#include "views/sg_systemprodukcyjny.h"
#include "model/tbazakalendarzy.h"
#include "model/tprzerwa.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/thpole.h"
#include "platform/formatdatetime.h"
#include "support/kalendarzfixture.h"
#include "support/testenvironment.h"

namespace {

// Selects the cell as well as writing it, because a period read goes by the grid's current row and
// column; writing alone would leave the change unread or read the wrong cell.
void Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst)
{
    sg.SetCells(col, row, tekst);
    sg.SetRow(row);
    sg.SetCol(col);
}

class SGKalendarzy : public zorv::test::KalendarzTest {
protected:
    // The base set-up comes first because the calendar is added to the base it prepares. okno
    // stays usable only until a test closes the window.
    void SetUp() override
    {
        KalendarzTest::SetUp();
        kal = BazaKalendarzy()->DodajKalendarz(nullptr);
        okno = &OtworzOkno<TStanFormZasoby>();
    }

    // Adds a positive period to the dated list. Its limits are minutes from time zero, 01.01.2024
    // 00:00, so 60 is 01:00 on that day.
    TOkres* Niecykliczny(int32_t p, int32_t k)
    {
        return kal->DodajNowyOkres(QString(), true, p, k, kal->ListaOkresowNiecykl);
    }
    // Adds a positive period to the weekly list. Its limits are minutes from Monday 00:00, so 1440
    // is Tuesday 00:00.
    TOkres* Cykliczny(int32_t p, int32_t k)
    {
        return kal->DodajNowyOkres(QString(), true, p, k, kal->ListaOkresowCyklicznych);
    }
    // Fills the window, edits one cell of a period grid and reads back.
    void EdytujIZastosuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst)
    {
        // Refills first, so an edit starts from the model's present values and not from cells left
        // by an earlier edit.
        DaneDoSG(*BazaKalendarzy());
        Edytuj(sg, col, row, tekst);
        DaneZeSG(*BazaKalendarzy());
    }

    TKalendarz* kal = nullptr;
    TStanFormZasoby* okno = nullptr;
};

TEST_F(SGKalendarzy, CalendarsRoundTripWithTheirColourShownByNameOrNumber)
{
    kal->KolorNaGancie = clRed;
    TKalendarz* k2 = BazaKalendarzy()->DodajKalendarz(nullptr);
    k2->KolorNaGancie = 0x123456;
    DaneDoSG(*BazaKalendarzy());
    TStringGrid& sg = okno->SG_BazaKalendarzy;
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Nazwa", "Symbol", "Opis", "Kolor"}));
    // A colour with a known name is shown by that name, another as "$" and eight hexadecimal
    // digits. Both forms must read back to the same number.
    EXPECT_EQ(sg.Cells(4, 1), QStringLiteral("clRed"));
    EXPECT_EQ(sg.Cells(4, 2), QStringLiteral("$00123456"));
    EXPECT_EQ(okno->Label_Calendars.Text(), QStringLiteral("Kalendarze (2)"));
    EXPECT_EQ(okno->Edit_LiczbaTygodni.Text(), QStringLiteral("5"));

    DaneZeSG(*BazaKalendarzy());
    EXPECT_EQ(kal->KolorNaGancie, clRed);
    EXPECT_EQ(k2->KolorNaGancie, 0x123456u);

    // "255" is 0x0000FF, the value of clRed. "zielony" is neither a known name nor a number and
    // gives white. Both calendar rows are taken in one read, unlike the rows of a period grid.
    sg.SetRows(1, {"K7", "N", "S", "O", "255"});
    sg.SetCells(4, 2, QStringLiteral("zielony"));
    DaneZeSG(*BazaKalendarzy());
    EXPECT_EQ(kal->Id, QStringLiteral("K7"));
    EXPECT_EQ(kal->Nazwa, QStringLiteral("N"));
    EXPECT_EQ(kal->Kod, QStringLiteral("S"));
    EXPECT_EQ(kal->Komentarz, QStringLiteral("O"));
    EXPECT_EQ(kal->KolorNaGancie, clRed);
    EXPECT_EQ(k2->KolorNaGancie, clWhite);
}

TEST_F(SGKalendarzy, PeriodGridsShowCountsDatesWeekdaysAndEfficiency)
{
    TOkres* n = Niecykliczny(60, 1500);
    n->Wydajnosc = Currency::FromDouble(12.5);
    Cykliczny(1440 + 30, 1440 + 90);
    DaneDoSG(*BazaKalendarzy());

    EXPECT_EQ(okno->SG_KalendarzTerminy.Rows(0),
              QStringList({"i", "Id", "Nazwa", "Pozytywny", "Początek Int", "Początek Data", "Początek Czas",
                           "Koniec Int", "Koniec Data", "Koniec Czas", "Wydajność"}));
    // 1500 is 1440 + 60, so the end falls at 01:00 on the second day. The efficiency is written
    // with a decimal comma.
    EXPECT_EQ(okno->SG_KalendarzTerminy.Rows(1),
              QStringList({"1", "ON1", n->Nazwa, "Tak", "60", "01.01.2024", "01:00:00", "1500", "02.01.2024",
                           "01:00:00", "12,5"}));
    EXPECT_EQ(okno->SG_KalendarzTerminyCykliczne.Cells(5, 0), QStringLiteral("Dzien tygodnia"));
    // 1470 is 1440 + 30 and 1530 is 1440 + 90, both on Tuesday. The weekly grid has a weekday
    // where the dated grid has a date.
    EXPECT_EQ(okno->SG_KalendarzTerminyCykliczne.Rows(1).mid(4, 6),
              QStringList({"1470", "Wtorek", "00:30:00", "1530", "Wtorek", "01:30:00"}));
    EXPECT_EQ(okno->Label4.Text(), QStringLiteral("Okresy niecykliczne (1)"));
    EXPECT_EQ(okno->Label18.Text(), QStringLiteral("Okresy cykliczne (1)"));
    EXPECT_EQ(okno->SG_KalendarzWydajnosci.RowCount(), 2);
}

// One edit of a weekly period and the limits expected after it. A null string in komorki leaves
// the filled cell as it is; the last edited cell need not be the selected one, as col alone says
// what counts as edited.
struct EdycjaCykliczna {
    const char* opis;
    int32_t col;
    QStringList komorki; // columns 4 to 9
    int32_t poczatek;
    int32_t koniec;
};

// GoogleTest finds this through the type's namespace, so it must stay beside the struct; a failing
// case is then printed with its description.
void PrintTo(const EdycjaCykliczna& e, std::ostream* os)
{
    *os << e.opis;
}

class EdycjaOkresuCyklicznego : public SGKalendarzy, public testing::WithParamInterface<EdycjaCykliczna> {};

TEST_P(EdycjaOkresuCyklicznego, TheEditedColumnDecidesHowTheStartOrEndIsRead)
{
    const auto& e = GetParam();
    // The period starts on Tuesday 01:00 (1500) and ends on Tuesday 10:00 (2040). Cases that leave
    // a limit alone expect these numbers.
    TOkres* o = Cykliczny(1440 + 60, 1440 + 600);
    DaneDoSG(*BazaKalendarzy());
    TStringGrid& sg = okno->SG_KalendarzTerminyCykliczne;
    for (int32_t c = 0; c < e.komorki.size(); ++c) {
        if (!e.komorki[c].isNull())
            sg.SetCells(4 + c, 1, e.komorki[c]);
    }
    sg.SetRow(1);
    sg.SetCol(e.col);
    DaneZeSG(*BazaKalendarzy());
    EXPECT_EQ(o->PoczatekInt(), e.poczatek);
    EXPECT_EQ(o->KoniecInt(), e.koniec);
}

// Wednesday 06:00 is 2 * 1440 + 360 = 3240, past the old end 2040, so the end becomes 3240 + 60 =
// 3300; Friday 00:00 is moved past in the same way. A start of 08:00 keeps the Tuesday, 1920, and
// the end stays. An end on Monday 00:30 is 30, before the start 1500, so it becomes 1560. A count
// that is no number reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, EdycjaOkresuCyklicznego,
    testing::Values(
        EdycjaCykliczna{"weekday and time", 5, {QString(), "Środa", "06:00:00"}, 3240, 3300},
        EdycjaCykliczna{"weekday past the end", 5, {QString(), "Piątek", "00:00:00"}, 4 * 1440, 4 * 1440 + 60},
        EdycjaCykliczna{"start count", 4, {"100"}, 100, 2040},
        EdycjaCykliczna{"start count no number", 4, {"x"}, 0, 2040},
        EdycjaCykliczna{"start time of day", 6, {QString(), QString(), "08:00:00"}, 1440 + 480, 2040},
        EdycjaCykliczna{"end before start", 8, {QString(), QString(), QString(), QString(), "Poniedziałek",
                                                "00:30:00"},
                        1500, 1560},
        EdycjaCykliczna{"end count", 7, {QString(), QString(), QString(), "3000"}, 1500, 3000},
        EdycjaCykliczna{"end time of day", 9, {QString(), QString(), QString(), QString(), QString(), "12:00:00"},
                        1500, 1440 + 720}));

TEST_F(SGKalendarzy, ADatedPeriodTakesItsDateAndTimeOrItsCount)
{
    TOkres* o = Niecykliczny(60, 120);
    // The new date joins the time already shown, 01:00, so the count is two days plus 60, that is
    // 2940.
    EdytujIZastosuj(okno->SG_KalendarzTerminy, 5, 1, QStringLiteral("03.01.2024"));
    EXPECT_EQ(o->PoczatekInt(), 2 * 1440 + 60);
    EXPECT_EQ(o->PoczatekDT(), EncodeDateTime(2024, 1, 3, 1, 0, 0, 0));

    EdytujIZastosuj(okno->SG_KalendarzTerminy, 9, 1, QStringLiteral("23:15:30"));
    EXPECT_EQ(o->KoniecDT(), EncodeDateTime(2024, 1, 1, 23, 15, 30, 0));
    // The date keeps the 30 seconds, but the count holds whole minutes: 23 * 60 + 15 = 1395.
    EXPECT_EQ(o->KoniecInt(), 23 * 60 + 15);

    EdytujIZastosuj(okno->SG_KalendarzTerminy, 7, 1, QStringLiteral("5000"));
    EXPECT_EQ(o->KoniecInt(), 5000);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(SGKalendarzy, AnEfficiencyThatIsNoDecimalKeepsTheOldValueAndTheOtherListIsStillRead)
{
    TOkres* c = Cykliczny(0, 60);
    TOkres* n = Niecykliczny(0, 60);
    c->Wydajnosc = 80;
    DaneDoSG(*BazaKalendarzy());
    // The weekly grid holds the bad text and the dated grid good ones, and one call reads both.
    // The bad cell must neither replace 80 nor stop the other list.
    Edytuj(okno->SG_KalendarzTerminyCykliczne, 10, 1, QStringLiteral("abc"));
    Edytuj(okno->SG_KalendarzTerminy, 10, 1, QStringLiteral("12,75"));
    // The name is in the selected row but not in the selected column. It is read all the same: the
    // column matters for the start and end, the row for the whole period.
    okno->SG_KalendarzTerminy.SetCells(2, 1, QStringLiteral("Nowa"));
    DaneZeSG(*BazaKalendarzy());
    EXPECT_EQ(c->Wydajnosc, Currency(80));
    EXPECT_EQ(n->Wydajnosc, Currency::FromDouble(12.75));
    EXPECT_EQ(n->Nazwa, QStringLiteral("Nowa"));
}

TEST_F(SGKalendarzy, APeriodThatIsNotPositiveLosesItsEfficiency)
{
    TOkres* n = Niecykliczny(0, 60);
    // The efficiency cell is not touched; clearing the positive flag alone brings the value to 0.
    EdytujIZastosuj(okno->SG_KalendarzTerminy, 3, 1, QStringLiteral("nie"));
    EXPECT_FALSE(n->Pozytywny);
    EXPECT_EQ(n->Wydajnosc, Currency(0));
}

TEST_F(SGKalendarzy, OnlyTheSelectedRowIsRead)
{
    TOkres* a = Niecykliczny(0, 60);
    TOkres* b = Niecykliczny(100, 160);
    DaneDoSG(*BazaKalendarzy());
    // Row 1 is changed but row 2 is selected, so this text must be ignored. An edit has to be
    // applied before the selection moves to another row.
    okno->SG_KalendarzTerminy.SetCells(2, 1, QStringLiteral("A2"));
    Edytuj(okno->SG_KalendarzTerminy, 2, 2, QStringLiteral("B2"));
    DaneZeSG(*BazaKalendarzy());
    EXPECT_NE(a->Nazwa, QStringLiteral("A2"));
    EXPECT_EQ(b->Nazwa, QStringLiteral("B2"));
}

// Adds a second holder of dated counts, a workstation with its own break from 300 to 360, so that
// a move of time zero has to reach both the calendars and the production system.
class CzasZeroZOkresu : public SGKalendarzy {
protected:
    void SetUp() override
    {
        SGKalendarzy::SetUp();
        sp = std::make_unique<TSystemProdukcyjny>();
        s = sp->DodajStanowisko(nullptr, kal);
        przerwa = s->DodajOkres(nullptr, s->ListaOkresowN);
        przerwa->SetPoczatekInt(300);
        przerwa->SetKoniecInt(360);
        // Recalculation runs through these two hooks. The first really recounts the breaks of sp;
        // the second just counts its calls, which shows how often the programme would be
        // recalculated.
        PrzeliczanieCzasow().SystemProdukcyjny = [this] { PrzeliczCzasyZasobow(*sp); };
        PrzeliczanieCzasow().ProgramProdukcji = [this] { ++przeliczeniaProgramu; };
    }
    void TearDown() override
    {
        // The hooks capture this test and use sp, so they are removed before sp is destroyed. sp
        // in turn goes before the base teardown, since its workstation was created with the
        // calendar kal.
        PrzeliczanieCzasow() = {};
        sp.reset();
        SGKalendarzy::TearDown();
    }

    std::unique_ptr<TSystemProdukcyjny> sp;
    TStanowisko* s = nullptr;
    TOkres* przerwa = nullptr;
    int przeliczeniaProgramu = 0;
};

TEST_F(CzasZeroZOkresu, AStartBeforeTimeZeroMovesItOnceAndEveryOtherDateStaysInRealTime)
{
    TOkres* a = Niecykliczny(600, 700);
    TOkres* b = Niecykliczny(1440, 1500);
    TOkres* c = Cykliczny(60, 120);
    // Real dates are noted before the edit, because the counts are expected to change and the
    // dates are not.
    const TDateTime b0 = b->PoczatekDT();
    const TDateTime przerwa0 = przerwa->PoczatekDT();
    const TDateTime koniecA = a->KoniecDT();

    // The start keeps its time, 10:00, and becomes 31.12.2023 10:00, which is 600 - 1440 = -840.
    // Time zero moves there, so dated counts grow by 840: the end 700 becomes 1540, b's start 2280
    // and the break's start 1140. The weekly period stays at 60, as it counts from the start of
    // the week.
    EdytujIZastosuj(okno->SG_KalendarzTerminy, 5, 1, QStringLiteral("31.12.2023"));

    const TDateTime zero = EncodeDateTime(2023, 12, 31, 10, 0, 0, 0);
    EXPECT_EQ(O_S->CzasZero(), zero);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList({"OKRES.DaneZeSG skorygowano czas '0' na: 31.12.2023 10:00:00"}));
    EXPECT_EQ(a->PoczatekInt(), 0);
    EXPECT_EQ(a->PoczatekDT(), zero);
    EXPECT_EQ(a->KoniecDT(), koniecA);
    EXPECT_EQ(a->KoniecInt(), 1440 + 700 - 600);
    EXPECT_EQ(b->PoczatekDT(), b0);
    EXPECT_EQ(b->PoczatekInt(), 1440 + 1440 - 600);
    EXPECT_EQ(przerwa->PoczatekDT(), przerwa0);
    EXPECT_EQ(przerwa->PoczatekInt(), 300 + 1440 - 600);
    EXPECT_EQ(c->PoczatekInt(), 60);
    EXPECT_EQ(przeliczeniaProgramu, 1);
}

TEST_F(CzasZeroZOkresu, ANegativeStartCountMovesTimeZeroOnceAndEnds)
{
    TOkres* a = Niecykliczny(0, 60);
    // The count -120 moves time zero two hours back, to 22:00. The start becomes 0, the end 60 +
    // 120 = 180 and the break's start 300 + 120 = 420. The single dialog shows that the correction
    // is not repeated.
    EdytujIZastosuj(okno->SG_KalendarzTerminy, 4, 1, QStringLiteral("-120"));
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2023, 12, 31, 22, 0, 0, 0));
    EXPECT_EQ(a->PoczatekInt(), 0);
    EXPECT_EQ(a->KoniecInt(), 180);
    EXPECT_EQ(przerwa->PoczatekInt(), 420);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Records().size(), 1);
}

TEST_F(CzasZeroZOkresu, ABreakBeforeTimeZeroMovesItWithItsOwnMessage)
{
    TOkres* a = Niecykliczny(60, 120);
    DaneDoSG(*sp);
    Edytuj(okno->SG_ResourceBreaks, 6, 1, QStringLiteral("23:00:00"));
    // Set without moving the selection from the time cell. Date and time together give one hour
    // before time zero, so the calendar period moves from 60 to 120.
    okno->SG_ResourceBreaks.SetCells(5, 1, QStringLiteral("31.12.2023"));
    DaneZeSG(*sp, 1);
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2023, 12, 31, 23, 0, 0, 0));
    EXPECT_EQ(przerwa->PoczatekInt(), 0);
    EXPECT_EQ(a->PoczatekInt(), 120);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList({"Zasob.OkresyZeSG skorygowano czas '0' na: 31.12.2023 23:00:00"}));
}

TEST_F(SGKalendarzy, ABreakRowIsReadOnlyWhenItIsTheSelectedRow)
{
    auto sp = std::make_unique<TSystemProdukcyjny>();
    TStanowisko* s = sp->DodajStanowisko(nullptr, kal);
    TOkres* p = s->DodajOkres(nullptr, s->ListaOkresowN);
    TStringGrid& sg = okno->SG_ResourceBreaks;
    OkresyN_DoSG(*s, sg);
    sg.SetCells(2, 1, QStringLiteral("Nowa"));
    sg.SetRow(1);
    // The row argument decides, not the grid's own selection: row 1 is selected in the grid, yet
    // passing 0 reads nothing.
    OkresyZeSG(*s, sg, 0);
    EXPECT_NE(p->Nazwa, QStringLiteral("Nowa"));
    OkresyZeSG(*s, sg, 1);
    EXPECT_EQ(p->Nazwa, QStringLiteral("Nowa"));
}

// The station's placed breaks share its break grid with its own breaks:
// each reading takes only the layout it wrote.
TEST_F(SGKalendarzy, PlacedBreaksGoToTheBreakGridAndComeBackWhileItShowsThem)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TStanowisko* s = sp.DodajStanowisko(nullptr, nullptr);
    s->Przerwy_Dodaj(sp, s, 100, 20, QStringLiteral("obiad"), QStringLiteral("clRed"));
    s->Przerwy_Dodaj(sp, s, 300, 5, QStringLiteral("kawa"), QStringLiteral("clRed"));
    // An own break gives the wrong read something to damage: if a placed-break row were taken for
    // a period, its start would no longer be 0.
    TOkres* wlasna = s->DodajOkres(nullptr, s->ListaOkresowN);
    TStringGrid& sg = okno->SG_ResourceBreaks;
    PrzerwyDoSG(*s);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Początek Int", "Czas trwania", "Opis", "Kolor"}));
    ASSERT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(1), QStringList({s->ListaPrzerw[0]->Id, "100", "20", "obiad", "clRed"}));
    EXPECT_EQ(sg.Rows(2).mid(1, 3), QStringList({"300", "5", "kawa"}));

    // "310" is a valid start, "x" is no number and gives a duration of 0, and the new colour must
    // not be taken.
    sg.SetRows(2, {"B.9", "310", "x", "herbata", "clBlue"});
    sg.SetRow(2);
    OkresyZeSG(*s, sg, 2);
    EXPECT_EQ(wlasna->PoczatekInt(), 0) << "no period is read from a placed break";
    PrzerwyZeSG(*s);
    const TPrzerwa& druga = *s->ListaPrzerw[1];
    EXPECT_EQ(druga.Id, QStringLiteral("B.9"));
    // The start is kept in the field, not in the break; the two lists pair up by index.
    EXPECT_EQ(s->ListaHPolP[1]->tRozp(), 310);
    EXPECT_EQ(druga.t, 0);
    EXPECT_EQ(druga.Opis, QStringLiteral("herbata"));
    EXPECT_EQ(druga.KolorNaGancie, clRed) << "the colour is shown only";
    EXPECT_EQ(s->ListaPrzerw[0]->Opis, QStringLiteral("obiad"));

    // The grid now has the layout of own breaks, where column 1 is not a placed break's start, so
    // the read of placed breaks must leave them alone.
    OkresyN_DoSG(*s, sg);
    sg.SetCells(1, 1, QStringLiteral("B.1"));
    PrzerwyZeSG(*s);
    EXPECT_EQ(druga.Id, QStringLiteral("B.9")) << "no placed break is read from an own break";

    TStanowisko* bez = sp.DodajStanowisko(nullptr, nullptr);
    // With no placed breaks the grid keeps its heading and one blank row instead of the rows of
    // the previous station.
    PrzerwyDoSG(*bez);
    EXPECT_EQ(sg.RowCount(), 2);
    EXPECT_EQ(sg.Rows(1).join(QString()), QString());
    // sg belongs to the window closed here and must not be used below. The last two calls simply
    // have to return.
    ZamknijOkno<TStanFormZasoby>();
    PrzerwyDoSG(*s);
    PrzerwyZeSG(*s);
}

TEST_F(SGKalendarzy, AWeekdayInSecondsNeedsMoreThanSixteenBits)
{
    O_S->SetJednostkaCzasu({TModelCzasu::kSekunda, 1});
    TOkres* o = Cykliczny(0, 10);
    DaneDoSG(*BazaKalendarzy());
    // Selecting the weekday column makes the read combine weekday and time, so the time cell has
    // to be set before the read. Tuesday 00:00:10 is 86400 + 10 = 86410, above 65535.
    okno->SG_KalendarzTerminyCykliczne.SetCells(6, 1, QStringLiteral("00:00:10"));
    Edytuj(okno->SG_KalendarzTerminyCykliczne, 5, 1, QStringLiteral("Wtorek"));
    DaneZeSG(*BazaKalendarzy());
    EXPECT_EQ(o->PoczatekInt(), 86410);
    EXPECT_EQ(o->DzienTygodniaPocz, 2);
}

TEST_F(SGKalendarzy, TheCalendarBaseIsListedInTheReportWindow)
{
    TOkres* n = Niecykliczny(60, 120);
    BazaKalendarzy()->koniec = 7;
    OpisDoMemo(*BazaKalendarzy());
    const QStringList linie = Okno<TStanFormReport>()->Memo1.Lines();
    // The six lines are two for the base, a blank one, the calendar, the dated heading and its
    // period. An empty weekly list therefore adds no heading.
    ASSERT_EQ(linie.size(), 6);
    EXPECT_EQ(linie[0], QStringLiteral("baza kalendarzy koniec (ostatniego termiu):7"));
    EXPECT_EQ(linie[1], QStringLiteral("baza kalendarzy LiczbaTygodni:5"));
    EXPECT_EQ(linie[2], QString());
    EXPECT_EQ(linie[3], kal->Opis());
    EXPECT_TRUE(linie[4].startsWith(QStringLiteral("Okresy niecykliczne - i / Id")));
    EXPECT_EQ(linie[5], QStringLiteral("1 / ON1 / ") + n->Nazwa
                            + QStringLiteral(" / Tak / 60 / 01.01.2024 / 01:00:00 / 120 / 01.01.2024 / 02:00:00"));
}

TEST_F(SGKalendarzy, NothingHappensWithTheWindowClosed)
{
    Niecykliczny(0, 60);
    ZamknijOkno<TStanFormZasoby>();
    DaneDoSG(*BazaKalendarzy());
    DaneZeSG(*BazaKalendarzy());
    // With the window closed the period read still reports true, so a caller does not take it for
    // a failure.
    EXPECT_TRUE(Okresy_ZeSG(*kal, false));
    EXPECT_EQ(Okno<TStanFormZasoby>(), nullptr);
}

} // namespace
