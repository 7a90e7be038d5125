/*
 * Checks the grids for the batches to be scheduled, which are made from the production orders
 * before the window opens. A row mixes the batch's own counts with data of its order, and reading
 * it back may change only the batch: its name, piece count, batch size and the counts of its
 * dates. The date and time cells are display only, but editing one decides whether the count
 * beside it is read. A second grid does the same for the processes of a single batch, of which
 * only symbol and name are taken back.
 */
#include <gtest/gtest.h>

#include "app/stanform_zleceniadoharm.h"
#include "views/sg_zleceniadoharm.h"
#include "model/tprogramprodukcji.h"
#include "support/testenvironment.h"
#include "support/zleceniafixture.h"

using namespace zorv::test;

namespace {

class SGPartii : public ZleceniaTest {
protected:
    void SetUp() override
    {
        ZleceniaTest::SetUp();
        // The batches have to exist before a test fills the grid. The first order, 5 pieces at 2 a
        // batch, gives three and the second gives one, so Partia(3) is the second order's batch.
        Program().UtworzListeZlecenDoHarmonogramowania();
        okno = &OtworzOkno<TStanForm_ZleceniaDoHarm>();
    }

    TZlecenieDoHarm& Partia(std::size_t i) const { return *Program().ListaZlecenDoHarmonogramowania.at(i); }
    TStringGrid& Siatka() const { return okno->SG_ZleceniaDoHarmonogramowania; }

    TStanForm_ZleceniaDoHarm* okno = nullptr;
};

TEST_F(SGPartii, EveryBatchShowsItsOwnCountsBesideItsOrdersData)
{
    // A null order makes a fifth batch that has no order behind it, to prove that filling the grid
    // copes with the missing data.
    Program().UtworzZlecenieDoHarmonogramowania(nullptr);
    ZleceniaDoHarmDoSG(Program());
    const TStringGrid& sg = Siatka();
    EXPECT_EQ(okno->LabeL_ZleceniaDoHarm.Text(), QStringLiteral("Zlecenia do harmonogramownia (5)"));
    ASSERT_EQ(sg.RowCount(), 6);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Nazwa", "Proces Gł.", "Strategia", "Liczba szt.", "Wsad", "Przepływ",
                                       "Rozp.(int.)", "/Rozp.(Data)", "/Rozp.(Godz)", "Termin (int.)",
                                       "/Termin (Data)", "/Termin (Godz)", "Priorytet", "Kara", "Kolor", "Status"}));
    // The third batch holds the single piece left over from 5 at 2 a batch; the dates, priority
    // and colour are those of the order.
    EXPECT_EQ(sg.Rows(3), QStringList({"Z1.r3", "Kolo", diament.dol->Id, "Forward", "1", "1", "Niezależny", "60",
                                       "01.01.2024", "01:00:00", "600", "01.01.2024", "10:00:00", "3", "4", "clRed",
                                       "p"}));
    EXPECT_EQ(sg.Cells(0, 4), Partia(3).Id);
    EXPECT_EQ(sg.Cells(16, 4), QStringLiteral("b"));
    // A batch without an order leaves the order's cells empty.
    EXPECT_EQ(sg.Rows(5), QStringList({"", "", "", "", "0", "0", "", "0", "", "", "0", "", "", "", "", "", ""}));
}

TEST_F(SGPartii, TheBatchTakesItsNameAndCountsWhileTheOrdersDatesAreNeverRead)
{
    ZleceniaDoHarmDoSG(Program());
    TStringGrid& sg = Siatka();
    sg.SetRows(1, {"x", "Partia", "x", "Backward", "abc", "3", "x", "15", "05.01.2024", "05:00:00", "700",
                   "05.01.2024", "05:00:00", "9", "9", "x", "n"});
    // A blank name leaves the batch with an empty one, whereas a blank in the orders grid keeps
    // the old name. The order itself stays "Kolo".
    sg.SetCells(1, 2, QStringLiteral(" "));
    ZleceniaDoHarmZeSG(Program());
    EXPECT_EQ(Partia(0).Nazwa, QStringLiteral("Partia"));
    EXPECT_EQ(Partia(1).Nazwa, QString());
    EXPECT_EQ(kolo->Nazwa, QStringLiteral("Kolo"));
    EXPECT_EQ(Partia(0).Id, QStringLiteral("Z1.1"));
    // The piece count cell held "abc", which falls back to 1.
    EXPECT_EQ(Partia(0).LiczbaSztuk, 1);
    EXPECT_EQ(Partia(0).Wsad, 3);
    EXPECT_EQ(Partia(0).ReleaseDateZh, 15);
    EXPECT_EQ(Partia(0).DueDateZh, 700);
    EXPECT_EQ(kolo->ReleaseDate(), 60);
    EXPECT_EQ(kolo->StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(kolo->Status, QLatin1Char('p'));
}

TEST_F(SGPartii, EditingADateCellOnlyKeepsTheCountOfThatDateFromBeingRead)
{
    ZleceniaDoHarmDoSG(Program());
    TStringGrid& sg = Siatka();
    sg.SetCells(7, 1, QStringLiteral("15"));
    sg.SetCells(7, 2, QStringLiteral("16"));
    sg.SetCells(10, 1, QStringLiteral("700"));
    // The edited release date cell blocks the release counts of both rows, so 15 and 16 are
    // ignored and 60 stays. The due count 700 is still read, and the typed date itself goes
    // nowhere.
    Edytuj(sg, 8, 1, QStringLiteral("05.01.2024"));
    ZleceniaDoHarmZeSG(Program());
    EXPECT_EQ(Partia(0).ReleaseDateZh, 60);
    EXPECT_EQ(Partia(1).ReleaseDateZh, 60);
    EXPECT_EQ(Partia(0).DueDateZh, 700);
    EXPECT_EQ(kolo->ReleaseDate(), 60);

    Edytuj(sg, 12, 1, QStringLiteral("07:00:00"));
    sg.SetCells(10, 1, QStringLiteral("800"));
    ZleceniaDoHarmZeSG(Program());
    // With a due column edited, the roles swap: the 15 still in the grid is now read, while the
    // 800 is ignored and 700 stays.
    EXPECT_EQ(Partia(0).ReleaseDateZh, 15);
    EXPECT_EQ(Partia(0).DueDateZh, 700);
    EXPECT_EQ(kolo->DueDate(), 600);
}

TEST_F(SGPartii, TheListBoxNamesEveryBatch)
{
    // The stale item must be gone after loading, which replaces the list.
    okno->ListBox_ZleceniaDoHarm.Add(QStringLiteral("stara"));
    ZaladujListeZlecenDoHarm(Program());
    QStringList nazwy;
    for (int32_t i = 0; i < 4; ++i)
        nazwy << Program().WybranaNazwaZleceniaDoHarm(i);
    EXPECT_EQ(okno->ListBox_ZleceniaDoHarm.Items(), nazwy);
    EXPECT_EQ(nazwy.front(), QStringLiteral("Z1.1"));
}

TEST_F(SGPartii, TheProcessesOfABatchRoundTripTheirSymbolAndName)
{
    TZlecenieDoHarm& zh = Partia(3);
    ProcesyDoHarmDoSG(zh);
    TStringGrid& sg = okno->SG_ProcesyDoHarm;
    EXPECT_EQ(okno->Label_ProcesyDoHarm.Text(),
              QStringLiteral("Procesy do harmonogramowania w ") + zh.Id + QStringLiteral(" (2)"));
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Symbol", "Nazwa", "Kolor", "Poprzednich", "Następnych"}));
    const TProcesDoHarm& ph = *zh.ListaProcesowDoHarmonogramowania.front();
    EXPECT_EQ(sg.Rows(1), QStringList({ph.Id, ph.Symbol, ph.Nazwa, "", "", ""}));
    // The id "X" must be ignored, since only the symbol and the name are read back.
    sg.SetRows(2, {"X", "S2", "N2"});
    ProcesyDoHarmZeSG(zh);
    const TProcesDoHarm& drugi = *zh.ListaProcesowDoHarmonogramowania.at(1);
    EXPECT_NE(drugi.Id, QStringLiteral("X"));
    EXPECT_EQ(drugi.Symbol, QStringLiteral("S2"));
    EXPECT_EQ(drugi.Nazwa, QStringLiteral("N2"));
}

TEST_F(SGPartii, NothingHappensWithTheWindowClosed)
{
    ZamknijOkno<TStanForm_ZleceniaDoHarm>();
    ZleceniaDoHarmDoSG(Program());
    ZleceniaDoHarmZeSG(Program());
    ZaladujListeZlecenDoHarm(Program());
    ProcesyDoHarmDoSG(Partia(0));
    ProcesyDoHarmZeSG(Partia(0));
    EXPECT_EQ(Okno<TStanForm_ZleceniaDoHarm>(), nullptr);
}

} // namespace
