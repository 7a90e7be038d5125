/*
 * Checks the round trip between the production orders of the programme and the two grids of their
 * window: ZleceniaDoSG writes orders and process instances into the grids, a test changes cells,
 * and ZleceniaZeSG reads them back. Which date cells are read depends on the column edited last,
 * so tests use SetCells for plain text and Edytuj for the edit that decides. A release before time
 * zero moves time zero itself and shifts the counts of the orders with it. Notices to the user are
 * collected by ScriptedDialogs and compared as text.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "views/kolumnyzlecen.h"
#include "views/sg_zlecenia.h"
#include "model/tprogramprodukcji.h"
#include "support/testenvironment.h"
#include "support/zleceniafixture.h"

using namespace zorv::test;

namespace {

// The base fixture has to run first, since it creates the orders kolo (Z1) and rama (Z2) that the
// tests use. The window is opened for each test and okno points to it, so a test that closes the
// window must not go through okno or Siatka() afterwards.
class SGZlecen : public ZleceniaTest {
protected:
    void SetUp() override
    {
        ZleceniaTest::SetUp();
        okno = &OtworzOkno<TStanForm_k1>();
    }

    TStringGrid& Siatka() const { return okno->SG_ZleceniaP; }

    // Fills the grid, edits one cell and reads the grid back.
    void EdytujIZastosuj(int32_t col, int32_t row, const QString& tekst)
    {
        ZleceniaDoSG(Program());
        Edytuj(Siatka(), col, row, tekst);
        ZleceniaZeSG(Program());
    }

    TStanForm_k1* okno = nullptr;
};

TEST_F(SGZlecen, TheOrdersGridShowsEveryColumnAndTheFirstOrdersInstances)
{
    ZleceniaDoSG(Program());
    const TStringGrid& sg = Siatka();
    EXPECT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Nazwa", "Proces Gł.", "Nazwa proc.", "Symbol proc.", "Strategia",
                                       "Liczba szt.", "Szt.w partii", "Przepływ", "Rozp.(int.)", "Rozp.(Data)",
                                       "Rozp.(Godz)", "Termin (int.)", "Termin (Data)", "Termin (Godz)", "Priorytet",
                                       "Kara", "Kolor", "Status", "Grupa Kr.", "CrPath"}));
    // The expected dates follow from counts in minutes after 01.01.2024 00:00: release 60 gives
    // 01:00:00 and due 600 gives 10:00:00 on the same day.
    const TProcesTech* p = diament.dol;
    EXPECT_EQ(sg.Rows(1), QStringList({"Z1", "Kolo", p->Id, p->Nazwa, p->Symbol, "Forward", "5", "2", "Niezależny",
                                       "60", "01.01.2024", "01:00:00", "600", "01.01.2024", "10:00:00", "3", "4",
                                       "clRed", "p", "1", QString::number(kolo->CrPath)}));
    EXPECT_EQ(sg.Cells(8, 2), QStringLiteral("Szeregowy"));
    // The second order is due at minute 1440, exactly one day after time zero, so the date cell
    // moves on to the next day.
    EXPECT_EQ(sg.Cells(13, 2), QStringLiteral("02.01.2024"));
    EXPECT_EQ(sg.Cells(18, 2), QStringLiteral("b"));
    EXPECT_EQ(okno->LabeL_ZleceniaProdukcyjne.Text(), QStringLiteral("Zlecenia produkcyjne (2)"));

    const TStringGrid& procesy = okno->SG_ZleceniaPodprocesy;
    EXPECT_EQ(okno->Label14.Text(), QStringLiteral("Procesy w zleceniu (3) : Z1, Kolo"));
    EXPECT_EQ(procesy.Rows(0), QStringList({"ZL Id", "Id", "Nazwa", "Proc Id", "Proc Nazwa", "Rozp.(int.)",
                                            "Rozp.(Data)", "Rozp.(Godz)", "Zak. (int)", "Zak. (Data)", "Zak. (Godz)",
                                            "Ilość/wsad"}));
    ASSERT_EQ(procesy.RowCount(), 4);
    const TProcesZlec& glowny = *kolo->ListaProcesowZ.front();
    // Only the first eight columns are compared as text. The instance has a release of its own, 0
    // here, which differs from the 60 of its order.
    EXPECT_EQ(procesy.Rows(1).mid(0, 8), QStringList({"Z1", glowny.Id, glowny.Nazwa, p->Id, p->Nazwa, "0",
                                                      "01.01.2024", "00:00:00"}));
    EXPECT_EQ(procesy.Cells(11, 1), QString::number(glowny.IloscWsadu));
}

TEST_F(SGZlecen, AnUnchangedGridReadsBackToTheSameOrders)
{
    // The joined descriptions catch a change in either order, while comparing the row after a
    // second fill catches a value that is read back in another form.
    const QString przed = kolo->Opis() + rama->Opis();
    ZleceniaDoSG(Program());
    const QStringList wiersz1 = Siatka().Rows(1);
    ZleceniaZeSG(Program());
    ZleceniaDoSG(Program());
    EXPECT_EQ(Siatka().Rows(1), wiersz1);
    EXPECT_EQ(kolo->Opis() + rama->Opis(), przed);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(SGZlecen, EditedCellsGoBackIntoTheirOrder)
{
    ZleceniaDoSG(Program());
    // The row mixes cells that are read with cells that are not. The three process cells "x", the
    // colour clLime and the path 77 must leave the order alone: it keeps its process, clBlue and
    // -1. The date and time cells may stay empty because no date column was edited, so the counts
    // 30 and 900 are used.
    Siatka().SetRows(2, {"Z2", "Nowa", "x", "x", "x", "Forward", "7", "3", "Szer.-Niezal.", "30", "", "", "900", "",
                         "", "9", "2", "clLime", "n", "4", "77"});
    ZleceniaZeSG(Program());
    EXPECT_EQ(rama->Nazwa, QStringLiteral("Nowa"));
    EXPECT_EQ(rama->StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(rama->LiczbaSztuk_wZleceniu, 7);
    EXPECT_EQ(rama->LiczbaSztuk_wPartii, 3);
    EXPECT_EQ(rama->RodzajPrzeplywu, 3);
    EXPECT_EQ(rama->ReleaseDate(), 30);
    EXPECT_EQ(rama->DueDate(), 900);
    EXPECT_EQ(rama->Priorytet, 9);
    EXPECT_EQ(rama->Kara, 2);
    EXPECT_EQ(rama->KolorNaGancie, clBlue);
    EXPECT_EQ(rama->Status, QLatin1Char('n'));
    EXPECT_EQ(rama->IdGrupyKryteriowOceny, 4);
    EXPECT_EQ(rama->CrPath, -1);
    EXPECT_EQ(rama->wProcesuZ->wProcesuT, diament.srodek.front());
}

TEST_F(SGZlecen, CellsThatAreNoNumbersGiveTheColumnDefaults)
{
    ZleceniaDoSG(Program());
    // These are seven columns, but the notice has only five column lines: the two date counts, 9
    // and 12, fall back to 0 without being mentioned.
    for (const int32_t col : {6, 7, 9, 12, 15, 16, 19})
        Siatka().SetCells(col, 1, QStringLiteral("abc"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->LiczbaSztuk_wZleceniu, 1);
    EXPECT_EQ(kolo->LiczbaSztuk_wPartii, 1);
    EXPECT_EQ(kolo->ReleaseDate(), 0);
    EXPECT_EQ(kolo->DueDate(), 0);
    EXPECT_EQ(kolo->Priorytet, 0);
    EXPECT_EQ(kolo->Kara, 0);
    EXPECT_EQ(kolo->IdGrupyKryteriowOceny, 1);
    // The planner is told once, a line for each integer column, with the
    // value it gave.
    const QStringList teksty = ScriptedDialogs().Texts();
    ASSERT_EQ(teksty.size(), 1);
    const QStringList linie = teksty.front().split(QLatin1Char('\n'));
    // One heading and five column lines make six. They are in column order, which the index i
    // relies on below to match names and defaults.
    ASSERT_EQ(linie.size(), 6) << teksty.front().toStdString();
    EXPECT_TRUE(linie[0].startsWith(QStringLiteral("Zlecenia produkcyjne")));
    const QStringList kolumny{"Liczba szt.", "Szt.w partii", "Priorytet", "Kara", "Grupa Kr."};
    const QStringList wartosci{"1", "1", "0", "0", "1"};
    for (int i = 0; i < kolumny.size(); ++i)
        EXPECT_EQ(linie[i + 1], QStringLiteral("wiersz 1 (%1), kolumna \"%2\": wpisano \"abc\", dozwolona wartość: %3; "
                                               "obowiązuje \"%4\".")
                                    .arg(kolo->Id, kolumny[i],
                                         i < 2 ? QStringLiteral("liczba całkowita od 1 do 2147483647")
                                               : QStringLiteral("liczba całkowita"),
                                         wartosci[i]));
}

// One case of the cell table: the column, the text typed into row 1 and the value the order must
// hold afterwards. Both texts are UTF-8 and are converted with fromUtf8 because flow names contain
// Polish letters.
struct PrzypadekKomorki {
    int32_t col;
    const char* tekst;
    const char* oczekiwany;
};

// GoogleTest finds this overload by argument lookup and uses it to name the case in a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const PrzypadekKomorki& p, std::ostream* os)
{
    *os << "col " << p.col << " '" << p.tekst << "'";
}

class KomorkaZlecenia : public SGZlecen, public testing::WithParamInterface<PrzypadekKomorki> {
protected:
    // The default branch stands for column 18, the status. A case for another column needs its own
    // branch here, or it would be compared with the status.
    QString Wartosc(int32_t col) const
    {
        switch (col) {
        case 1: return kolo->Nazwa;
        case 8: return QString::number(kolo->RodzajPrzeplywu);
        default: return QString(kolo->Status);
        }
    }
};

// An emptied name or status and a flow text that is none of the three
// names keep what the order had.
TEST_P(KomorkaZlecenia, ReadsBackOrKeepsTheValue)
{
    EdytujIZastosuj(GetParam().col, 1, QString::fromUtf8(GetParam().tekst));
    EXPECT_EQ(Wartosc(GetParam().col), QString::fromUtf8(GetParam().oczekiwany));
    ZleceniaDoSG(Program());
    // 65535 is what -1 becomes in an unsigned 16-bit field, so this catches a "not found" index
    // being stored as the flow kind.
    EXPECT_NE(Siatka().Cells(8, 1), QStringLiteral("65535"));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, KomorkaZlecenia,
    testing::Values(PrzypadekKomorki{1, "", "Kolo"}, PrzypadekKomorki{1, " ", "Kolo"},
                    PrzypadekKomorki{1, "  Nowe", "  Nowe"}, PrzypadekKomorki{8, "Szeregowy", "1"},
                    PrzypadekKomorki{8, "Niezależny", "2"}, PrzypadekKomorki{8, "Szer.-Niezal.", "3"},
                    PrzypadekKomorki{8, "Szereg.-Niezal", "2"}, PrzypadekKomorki{8, "", "2"},
                    PrzypadekKomorki{8, "3", "2"}, PrzypadekKomorki{18, "b", "b"}, PrzypadekKomorki{18, "nowy", "n"},
                    PrzypadekKomorki{18, "", "p"}, PrzypadekKomorki{18, "  ", "p"}));

TEST_F(SGZlecen, AFlowKindOutsideTheNamesShowsAsItsNumberAndSurvivesTheRoundTrip)
{
    // No flow name stands for 7, so the grid shows the number. On reading, "7" matches no name
    // either, and the order survives because an unknown text keeps the old value.
    kolo->RodzajPrzeplywu = 7;
    EXPECT_EQ(FlowKindName(7), QStringLiteral("7"));
    EXPECT_EQ(FlowKindName(2), QStringLiteral("Niezależny"));
    ZleceniaDoSG(Program());
    EXPECT_EQ(Siatka().Cells(8, 1), QStringLiteral("7"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->RodzajPrzeplywu, 7);
}

// The edited column decides once for every row whether a date comes from
// its count or from its date and time cells.
TEST_F(SGZlecen, WithTheCursorInADateColumnEveryRowTakesItsDatesFromTheDateAndTimeCells)
{
    ZleceniaDoSG(Program());
    TStringGrid& sg = Siatka();
    // Both counts are set to 999 to prove that they are ignored once a release date column is the
    // edited one.
    sg.SetCells(9, 1, QStringLiteral("999"));
    sg.SetCells(9, 2, QStringLiteral("999"));
    sg.SetCells(11, 2, QStringLiteral("03:30:15"));
    sg.SetCells(12, 2, QStringLiteral("5"));
    sg.SetCells(13, 2, QStringLiteral("03.01.2024"));
    Edytuj(sg, 10, 1, QStringLiteral("02.01.2024"));
    ZleceniaZeSG(Program());
    // Row 1 combines the new date with the 01:00:00 left in its time cell: one day and one hour,
    // 1440 + 60 minutes. Row 2 was not the edited row, yet its date and time cells are used too.
    EXPECT_EQ(kolo->ReleaseDateDT(), EncodeDateTime(2024, 1, 2, 1, 0, 0, 0));
    EXPECT_EQ(kolo->ReleaseDate(), 1440 + 60);
    EXPECT_EQ(rama->ReleaseDateDT(), EncodeDateTime(2024, 1, 1, 3, 30, 15, 0));
    // The due dates come from their counts: the edited column is a release
    // column.
    EXPECT_EQ(rama->DueDate(), 5);
    EXPECT_EQ(kolo->DueDate(), 600);
}

TEST_F(SGZlecen, WithTheCursorElsewhereEveryRowTakesItsDatesFromTheCounts)
{
    ZleceniaDoSG(Program());
    TStringGrid& sg = Siatka();
    // The dates typed here must have no effect, because the last edit below is in the name column.
    sg.SetCells(10, 1, QStringLiteral("05.01.2024"));
    sg.SetCells(13, 2, QStringLiteral("05.01.2024"));
    sg.SetCells(12, 2, QStringLiteral("2000"));
    Edytuj(sg, 1, 1, QStringLiteral("Kolo"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->ReleaseDate(), 60);
    EXPECT_EQ(rama->DueDate(), 2000);

    // Editing the due time switches only the due dates to their cells. The date 05.01.2024 typed
    // earlier is still in the grid and now counts, while the release still comes from its count of
    // 120.
    Edytuj(sg, 14, 2, QStringLiteral("12:00:00"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(rama->DueDateDT(), EncodeDateTime(2024, 1, 5, 12, 0, 0, 0));
    EXPECT_EQ(rama->ReleaseDate(), 120);
}

TEST_F(SGZlecen, AnUnreadableDateGivesTodayAndAnUnreadableTimeTheTimeOfDay)
{
    ZleceniaDoSG(Program());
    // The time cell is still read when the date is not, so the result is today at 07:00 and not
    // the current moment.
    Siatka().SetCells(11, 1, QStringLiteral("07:00:00"));
    Edytuj(Siatka(), 10, 1, QStringLiteral("jutro"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->ReleaseDateDT(), ComposeDateTime(Date(), EncodeTime(7, 0, 0, 0)));
}

class CzasZeroZeZlecen : public SGZlecen {
protected:
    // The description is taken at the moment of the call, so the expected text has to be built
    // after the reading, when the order already holds its new values.
    static QString Komunikat(const TZlecenieProd& z, const char* zero)
    {
        return QStringLiteral("zmiana w wartościach terminów: ") + z.Opis()
            + QStringLiteral(" skorygowano czas '0' na: ") + QString::fromLatin1(zero);
    }
};

// A negative count lies before any time zero: time zero moves once, after
// the last row, and the reading ends.
TEST_F(CzasZeroZeZlecen, ANegativeReleaseMovesTimeZeroOnceAndKeepsTheEditsOfLaterRows)
{
    // The instance's release has to be kept before the reading, which shifts it along with the
    // orders.
    const int32_t instancjaRamy = rama->ListaProcesowZ.front()->ReleaseDate();
    ZleceniaDoSG(Program());
    TStringGrid& sg = Siatka();
    sg.SetCells(1, 2, QStringLiteral("Rama po zmianie"));
    sg.SetCells(15, 2, QStringLiteral("8"));
    sg.SetCells(12, 2, QStringLiteral("2000"));
    Edytuj(sg, 9, 1, QStringLiteral("-120"));
    ZleceniaZeSG(Program());

    // Minute -120 is two hours before 01.01.2024 00:00, so time zero becomes 22:00 the evening
    // before. The release that caused it becomes 0, and the other counts grow by 120 to keep their
    // moment: the first order's due count goes from 600 to 720, the second order's release from
    // 120 to 240.
    const TDateTime zero = EncodeDateTime(2023, 12, 31, 22, 0, 0, 0);
    EXPECT_EQ(O_S->CzasZero(), zero);
    EXPECT_EQ(kolo->ReleaseDate(), 0);
    EXPECT_EQ(kolo->ReleaseDateDT(), zero);
    EXPECT_EQ(kolo->DueDate(), 600 + 120);
    EXPECT_EQ(rama->Nazwa, QStringLiteral("Rama po zmianie"));
    EXPECT_EQ(rama->Priorytet, 8);
    EXPECT_EQ(rama->DueDate(), 2000 + 120);
    EXPECT_EQ(rama->ReleaseDate(), 120 + 120);
    EXPECT_EQ(rama->ListaProcesowZ.front()->ReleaseDate(), instancjaRamy + 120);
    // The first text reports the old time zero and the release before it, the second the order for
    // which it was corrected. The size check at the end proves that the second reading adds no
    // further notice.
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList({"os.CzasZero = 01.01.2024 00:00:00, wz.ReleaseDateDT = 31.12.2023 22:00:00",
                           Komunikat(*kolo, "31.12.2023 22:00:00")}));
    // The grid shows the counts from the new time zero, so reading it
    // again changes nothing.
    EXPECT_EQ(sg.Cells(9, 1), QStringLiteral("0"));
    EXPECT_EQ(sg.Cells(9, 2), QStringLiteral("240"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(O_S->CzasZero(), zero);
    EXPECT_EQ(rama->ReleaseDate(), 240);
    EXPECT_EQ(ScriptedDialogs().Records().size(), 2);
}

TEST_F(CzasZeroZeZlecen, TimeZeroMovesToTheEarliestOfTheReleasesBeforeIt)
{
    ZleceniaDoSG(Program());
    TStringGrid& sg = Siatka();
    sg.SetCells(10, 1, QStringLiteral("31.12.2023"));
    sg.SetCells(11, 1, QStringLiteral("20:00:00"));
    sg.SetCells(10, 2, QStringLiteral("30.12.2023"));
    // The last edit is in a release time column, so both rows take their releases from the date
    // and time cells, not from the counts.
    Edytuj(sg, 11, 2, QStringLiteral("23:00:00"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2023, 12, 30, 23, 0, 0, 0));
    EXPECT_EQ(rama->ReleaseDate(), 0);
    // From 30.12 23:00 to 31.12 20:00 is 21 hours. Stopping at the first early release instead of
    // the earliest would leave the second order with a negative count.
    EXPECT_EQ(kolo->ReleaseDate(), 21 * 60);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList({"os.CzasZero = 01.01.2024 00:00:00, wz.ReleaseDateDT = 30.12.2023 23:00:00",
                           Komunikat(*rama, "30.12.2023 23:00:00")}));
}

TEST_F(SGZlecen, InTestModeTheCriticalResourceIsShownAndReadBackWithANotice)
{
    O_S->TrybTestowy = true;
    ZleceniaDoSG(Program());
    TStringGrid& sg = Siatka();
    ASSERT_EQ(sg.ColCount(), 22);
    EXPECT_EQ(sg.Cells(21, 0), QStringLiteral("Zasób kryt."));
    EXPECT_EQ(sg.Cells(21, 1), QStringLiteral("-"));
    // One known and one unknown machine id: the first is assigned and announced, the second leaves
    // the order without a critical resource and gives no notice.
    sg.SetCells(21, 1, ws->Id);
    sg.SetCells(21, 2, QStringLiteral("M99"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->wZasobuKrytycznego, ws);
    EXPECT_EQ(rama->wZasobuKrytycznego, nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList({QStringLiteral("maszyna: ") + ws->Opis()}));

    ZleceniaDoSG(Program());
    EXPECT_EQ(sg.Cells(21, 1), ws->Id);
    // Outside test mode the grid has no such column, and reading it must not clear the resource
    // assigned before.
    O_S->TrybTestowy = false;
    ZleceniaDoSG(Program());
    EXPECT_EQ(sg.ColCount(), 21);
    ZleceniaZeSG(Program());
    EXPECT_EQ(kolo->wZasobuKrytycznego, ws);
}

TEST_F(SGZlecen, TheSelectedOrderTakesItsProcessInstancesBackByTheEditedColumn)
{
    ZleceniaDoSG(Program());
    // The selected row of the orders grid decides which order takes the instance grid back.
    Siatka().SetRow(1);
    TStringGrid& procesy = okno->SG_ZleceniaPodprocesy;
    TProcesZlec& glowny = *kolo->ListaProcesowZ.front();
    const int32_t wsad = glowny.IloscWsadu;
    procesy.SetCells(2, 1, QStringLiteral("Instancja"));
    procesy.SetCells(6, 1, QStringLiteral("03.01.2024"));
    procesy.SetCells(8, 1, QStringLiteral("700"));
    procesy.SetCells(11, 1, QStringLiteral("9"));
    // With the release count as the edited column, the name and that count are read, while the
    // release date, the due count 700 and the batch quantity 9 are ignored.
    Edytuj(procesy, 5, 1, QStringLiteral("90"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(glowny.Nazwa, QStringLiteral("Instancja"));
    EXPECT_EQ(glowny.ReleaseDate(), 90);
    EXPECT_NE(glowny.DueDate(), 700);
    EXPECT_EQ(glowny.IloscWsadu, wsad);

    // Now the due date is composed from its date and time cells. The date cell may be set after
    // the edit, since nothing is read before ZleceniaZeSG.
    Edytuj(procesy, 10, 1, QStringLiteral("18:00:00"));
    procesy.SetCells(9, 1, QStringLiteral("04.01.2024"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(glowny.DueDateDT(), EncodeDateTime(2024, 1, 4, 18, 0, 0, 0));
    EXPECT_EQ(glowny.ReleaseDate(), 90);
}

TEST_F(SGZlecen, OnlyTheSelectedOrdersInstancesAreRead)
{
    ZleceniaDoSG(Program());
    Siatka().SetRow(2);
    // The instance grid is not filled again after row 2 is selected, so the text goes to the
    // second order purely because of the selection.
    okno->SG_ZleceniaPodprocesy.SetCells(2, 1, QStringLiteral("Obca"));
    ZleceniaZeSG(Program());
    EXPECT_EQ(rama->ListaProcesowZ.front()->Nazwa, QStringLiteral("Obca"));
    EXPECT_NE(kolo->ListaProcesowZ.front()->Nazwa, QStringLiteral("Obca"));
}

TEST_F(SGZlecen, TheInstancesOfAnOrderAreReadAndShownAgain)
{
    TStringGrid& procesy = okno->SG_ZleceniaPodprocesy;
    // The order is given by its zero-based index, while row 0 of the grid is the header: index 1
    // is Z2, and grid row 2 is ListaProcesowZ[1].
    EXPECT_EQ(PokazPodprocesyZlecenia(Program(), 1), 1);
    EXPECT_EQ(okno->Label14.Text(), QStringLiteral("Procesy w zleceniu (2) : Z2, Rama"));
    Edytuj(procesy, 2, 2, QStringLiteral("Druga"));
    PodprocesyZleceniaZeSG(Program(), procesy, 1);
    EXPECT_EQ(rama->ListaProcesowZ[1]->Nazwa, QStringLiteral("Druga"));
    EXPECT_EQ(procesy.Cells(2, 2), QStringLiteral("Druga"));
}

TEST_F(SGZlecen, WithoutOrdersTheInstanceGridIsEmptied)
{
    PokazPodprocesyZlecenia(Program(), 0);
    Program().UsunWszystkieZleceniaP();
    EXPECT_EQ(PokazPodprocesyZlecenia(Program(), 0), 0);
    // Here even the header goes, unlike in the orders grid below, which keeps its header and one
    // blank row.
    EXPECT_EQ(okno->SG_ZleceniaPodprocesy.Cells(0, 0), QString());
    ZleceniaDoSG(Program());
    EXPECT_EQ(Siatka().RowCount(), 2);
    EXPECT_EQ(Siatka().Cells(0, 1), QString());
    EXPECT_EQ(okno->LabeL_ZleceniaProdukcyjne.Text(), QStringLiteral("Zlecenia produkcyjne (0)"));
    // The blank row belongs to no order, so the reading has to get by without one.
    ZleceniaZeSG(Program());
}

TEST_F(SGZlecen, TheComboBoxesListOrdersProcessesStrategiesAndFlowKinds)
{
    // The same list is reused for each loader, so every comparison also proves that the earlier
    // items were replaced.
    TStanListy cb;
    ZaladujListeZlecenP(Program(), cb);
    EXPECT_EQ(cb.Items(), QStringList({"Z1", "Z2"}));
    EXPECT_EQ(cb.ItemIndex(), 0);
    ProcesyDoCombo(Program(), cb);
    EXPECT_EQ(cb.Items(), Identyfikatory(Program().ListaProcesowT));
    Procesy_NazwyDoCombo(Program(), cb);
    EXPECT_EQ(cb.Items().at(2), diament.dol->Nazwa);
    Procesy_SymboleDoCombo(Program(), cb);
    EXPECT_EQ(cb.Items().at(0), diament.gora->Symbol);
    StrategieDoCombo(Program(), cb);
    EXPECT_EQ(cb.Items(), QStringList({"Backward", "Forward"}));
    RodzajPrzeplywuDoCombo(Program(), cb);
    // The order of the names matters: their positions match the kinds 1, 2 and 3.
    EXPECT_EQ(cb.Items(), QStringList({"Szeregowy", "Niezależny", "Szer.-Niezal."}));
}

TEST_F(SGZlecen, NothingHappensWithTheWindowClosed)
{
    ZamknijOkno<TStanForm_k1>();
    ZleceniaDoSG(Program());
    ZleceniaZeSG(Program());
    EXPECT_EQ(PokazPodprocesyZlecenia(Program(), 0), 0);
    TStringGrid sg;
    PodprocesyZleceniaZeSG(Program(), sg, 0);
    EXPECT_EQ(Okno<TStanForm_k1>(), nullptr);
    EXPECT_EQ(kolo->Nazwa, QStringLiteral("Kolo"));
}

} // namespace
