/*
 * Checks how processes travel between the production programme and the grids, lists and report of
 * its windows. ProcesyDoSG writes the model into the open window, the test edits cells as a user
 * would, and ProcesyZeSG reads names and predecessor marks back, after which the links and the
 * order are compared. The process grid is read by row position, and in the structure grid rows
 * stand for predecessors and columns for successors. Both directions need the window open and do
 * nothing otherwise. The report functions write lines to a memo instead.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "app/stanform_testowy.h"
#include "app/stanformreport.h"
#include "app/stringgridroutines.h"
#include "views/sg_procesy.h"
#include "model/tgrupakompetencji.h"
#include "support/procesyfixture.h"

using namespace zorv::test;

namespace {

class SGProcesow : public ProcesyTest {};

// Turns a grid into one string per row with cells joined by '|', so a row headed P1 with marks in
// columns 2 and 3 becomes "P1||x|x".
QStringList Struktura(const TStringGrid& sg)
{
    QStringList wiersze;
    for (int32_t r = 0; r < sg.RowCount(); ++r)
        wiersze << sg.Rows(r).join(u'|');
    return wiersze;
}

TEST_F(SGProcesow, NothingIsFilledWhileTheWindowIsClosed)
{
    ZamknijOkno<TStanForm_k1>();
    ProcesyDoSG(Program());
    ProcesyZeSG(Program());
    // Neither call may open the window by itself; they have to return when it is absent.
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_k1")));
    // Two predecessors are still there, so reading without a window does not take missing cells
    // for removed links.
    EXPECT_EQ(p3->ListaPoprzednikowProcesu.size(), 2u);
    EXPECT_EQ(p1->Nazwa, QStringLiteral("Korpus"));
}

TEST_F(SGProcesow, ProcessListStructureAndListsAreFilled)
{
    ProcesyDoSG(Program());

    EXPECT_EQ(okno->Label_Procesy.Text(), QStringLiteral("Procesy (3)"));
    const TStringGrid& sg = okno->SG_ProcesyT;
    ASSERT_EQ(sg.RowCount(), 4);
    EXPECT_EQ(sg.Rows(0), (QStringList{"Id", "Symbol", "Nazwa", "Kolor", "Poprzednich", "Następnych"}));
    // The last two cells are link counts: P1 has no predecessor and two successors, P2 and P3.
    EXPECT_EQ(sg.Rows(1), (QStringList{"P1", "S1", "Korpus", "clWhite", "0", "2"}));
    EXPECT_EQ(sg.Rows(3), (QStringList{"P3", "S3", "Zespół", "clWhite", "2", "0"}));

    // A mark says that the process of the row comes before the process of the column: "P1||x|x"
    // puts P1 before P2 and P3. Row 0 and column 0 hold the headings, so process n sits at index
    // n.
    EXPECT_EQ(Struktura(okno->SG_ProcessesStructure),
              (QStringList{"|P1|P2|P3", "P1||x|x", "P2|||x", "P3|||"}));

    EXPECT_EQ(okno->ComboBox_ListaProcesow.Items(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(okno->ComboBox_ListaProcesow.ItemIndex(), 0);
    // The list names processes by name at start.
    EXPECT_EQ(okno->ListBox_ProcesyT.Items(), (QStringList{"Korpus", "Pokrywa", QStringLiteral("Zespół")}));
    // The first process is shown in the operation tab.
    EXPECT_EQ(okno->ListBox_ProcesyT.ItemIndex(), 0);
    EXPECT_EQ(okno->Label_NazwaProcesu_w_tj.Text(), QStringLiteral("Korpus"));
    EXPECT_EQ(okno->SG_ProcesyT.Row(), 1);
}

TEST_F(SGProcesow, NamesAndStructureComeBackAndTheOrderFollows)
{
    ProcesyDoSG(Program());
    Edytuj(okno->SG_ProcesyT, 1, 2, QStringLiteral("S2b"));
    Edytuj(okno->SG_ProcesyT, 2, 2, QStringLiteral("Pokrywa B"));
    // A reference to the window's own grid, so the refill at the end of the test is visible
    // through it.
    TStringGrid& st = okno->SG_ProcessesStructure;
    // SetCells takes the column first and then the row: (2, 1) is row P1, column P2.
    st.SetCells(2, 1, QString());            // P1 no longer needed by P2
    st.SetCells(3, 2, QString());            // nor P2 by P3
    // A capital X counts as a mark too; the refill below writes it back as a small x.
    st.SetCells(1, 2, QStringLiteral("X"));  // P2 needed by P1 instead

    ProcesyZeSG(Program());

    EXPECT_EQ(p2->Symbol, QStringLiteral("S2b"));
    EXPECT_EQ(p2->Nazwa, QStringLiteral("Pokrywa B"));
    // The marks left are P2 before P1 and P1 before P3, the latter never touched. Each mark has to
    // show on both sides, as a predecessor of one process and a successor of the other.
    EXPECT_EQ(Identyfikatory(p1->ListaPoprzednikowProcesu), QStringList{"P2"});
    EXPECT_EQ(Identyfikatory(p2->ListaNastepnikowProcesu), QStringList{"P1"});
    EXPECT_EQ(Identyfikatory(p3->ListaPoprzednikowProcesu), QStringList{"P1"});
    EXPECT_EQ(Identyfikatory(p1->ListaNastepnikowProcesu), QStringList{"P3"});
    EXPECT_TRUE(p2->ListaPoprzednikowProcesu.empty());
    // The order of P3 now holds P3, P1 and P2.
    QStringList instancje = ProcesyInstancji(*zlecenie);
    // Sorted because only the set of processes in the order matters here, not the sequence in
    // which they were added.
    instancje.sort();
    EXPECT_EQ(instancje, (QStringList{"P1", "P2", "P3"}));

    ProcesyDoSG(Program());
    EXPECT_EQ(Struktura(st), (QStringList{"|P1|P2|P3", "P1|||x", "P2|x||", "P3|||"}));
}

TEST_F(SGProcesow, AProcessMarkedAgainstItselfBecomesItsOwnPredecessor)
{
    ProcesyDoSG(Program());
    // Cell (2, 2) lies on the diagonal, P2 against P2. The read-back takes it like any other mark,
    // so P2 enters both of its own lists.
    okno->SG_ProcessesStructure.SetCells(2, 2, QStringLiteral("x"));
    ProcesyZeSG(Program());
    EXPECT_EQ(Identyfikatory(p2->ListaPoprzednikowProcesu), (QStringList{"P1", "P2"}));
    EXPECT_EQ(Identyfikatory(p2->ListaNastepnikowProcesu), (QStringList{"P2", "P3"}));
}

TEST_F(SGProcesow, AStructureGridOfAnotherSizeLeavesTheLinks)
{
    ProcesyDoSG(Program());
    // Added after the fill, so the model has four processes while the grid still has rows for
    // three. With the sizes apart a row no longer surely matches a process, and the marks are not
    // read at all.
    DodajProces(Program(), {1}, m1);
    okno->SG_ProcessesStructure.SetCells(2, 1, QString());
    ProcesyZeSG(Program());
    EXPECT_EQ(Identyfikatory(p2->ListaPoprzednikowProcesu), QStringList{"P1"});
    // P2 before P1 is the order the fixture made, a sign that the list was not rebuilt.
    EXPECT_EQ(Identyfikatory(p3->ListaPoprzednikowProcesu), (QStringList{"P2", "P1"}));
}

TEST_F(SGProcesow, LongNamesAreCutInTheStructureOnly)
{
    // With 1 the structure headings use the name in place of the Id.
    O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow = 1;
    p1->Nazwa = QStringLiteral("Korpus przekładni głównej o długiej nazwie");
    ProcesyDoSG(Program());
    // The name has 42 characters and the heading keeps the first 30, in the top row and the left
    // column alike; the process grid keeps it whole, since names are read back from there.
    EXPECT_EQ(okno->SG_ProcessesStructure.Cells(1, 0), p1->Nazwa.left(30));
    EXPECT_EQ(okno->SG_ProcessesStructure.Cells(0, 1), p1->Nazwa.left(30));
    EXPECT_EQ(okno->SG_ProcesyT.Cells(2, 1), p1->Nazwa);
}

TEST_F(SGProcesow, ComboAndListBoxNameProcessesByTheirOwnChoices)
{
    O_S->UstawieniaINI.iWybranejNazwyProcesuT = 1;
    // The list box has its own choice, here symbols, while the combo follows the setting above and
    // shows names.
    okno->RadioGroup_ProcesyWListBox = 2;
    ZaladujListeProcesowT(Program(), okno->ComboBox_ListaProcesow);
    EXPECT_EQ(okno->ComboBox_ListaProcesow.Items(), (QStringList{"Korpus", "Pokrywa", "Zespół"}));
    EXPECT_EQ(okno->ListBox_ProcesyT.Items(), (QStringList{"S1", "S2", "S3"}));
    // Without a real window a fixed width per character is used: the longest name, "Pokrywa", has
    // 7 characters, plus a margin of 30.
    EXPECT_EQ(okno->ComboBox_ListaProcesow.Width(), 7 * kSzerokoscZnakuBezOkna + 30);
    EXPECT_EQ(okno->ComboBox_ListaProcesow.ItemIndex(), 0);
}

TEST_F(SGProcesow, WithoutProcessesTheListsAreEmptyAndTheGridsKeepOneRow)
{
    // A first fill with three processes leaves text behind, so the second one must clear it and
    // not merely skip an empty list.
    ProcesyDoSG(Program());
    Program().Czyszczenie();
    ProcesyDoSG(Program());
    EXPECT_EQ(okno->Label_Procesy.Text(), QStringLiteral("Procesy (0)"));
    // One heading row and one blank row remain even with no data.
    EXPECT_EQ(okno->SG_ProcesyT.RowCount(), 2);
    EXPECT_EQ(okno->SG_ProcesyT.Cells(0, 1), QString());
    EXPECT_EQ(okno->SG_ProcessesStructure.RowCount(), 2);
    EXPECT_EQ(okno->SG_ProcessesStructure.ColCount(), 2);
    EXPECT_EQ(okno->ComboBox_ListaProcesow.Count(), 0);
    EXPECT_EQ(okno->ComboBox_ListaProcesow.ItemIndex(), -1);
    EXPECT_EQ(okno->ListBox_ProcesyT.Count(), 0);
}

TEST_F(SGProcesow, OperationRelationsShowInTheTestWindowOnly)
{
    TRelacja r;
    r.OperacjaPod = 10;
    r.OperacjaNad = 20;
    r.Procent = Currency::FromInt64(50);
    r.Opoznienie = 3;
    r.Typ = 1;
    // Set on op2 alone, which is why the last column of the row shows "T" and the one before it
    // stays empty.
    op2->WirtaLonZaplanowana = true;
    Program().DodajRelacjeOperacji(r, op1, op2);
    TStringGrid sg;
    RelacjeOperacjiDoSG(Program(), sg);
    // The headings are missing as well: without the test window the function leaves even a grid
    // passed in by the caller untouched.
    EXPECT_EQ(sg.Rows(0).join(QString()), QString());

    TStanForm_testowy& test = OtworzOkno<TStanForm_testowy>();
    RelacjeOperacjiDoSG(Program(), sg);
    EXPECT_EQ(test.Label_RelacjeOperacji.Text(), QStringLiteral("Relacje operacji (1)"));
    EXPECT_EQ(sg.Rows(0), (QStringList{"Id", "Id Pod", "Id Nad", "Procent", "Opoznienie", "typ relacji", "Poprzednia",
                                       "Następna", "Poprzednia Blok", "Następna Blok"}));
    EXPECT_EQ(sg.Rows(1), (QStringList{"R1", "10", "20", "50", "3", "1", "Op1", "Op2", "", "T"}));
}

TEST_F(SGProcesow, ProcessesAreListedInTheReportWindow)
{
    op2->DodajKompetencje(nullptr, g1, 2, 3, -1, -1, 0);
    ProcesyTechnologiczneDoMemo(Program());
    // Processes are titled by name, but their links are listed by Id, each followed by a comma.
    // The two adjacent literals near the end have no comma between them and form a single line;
    // adding one would change the count of lines.
    const QStringList oczekiwane = {
        "Raport:",
        "Procesy (3):",
        "Korpus",
        "   Poprzedniki: ",
        "   Następniki: P2,P3,",
        "   Liczba operacji: 1",
        "     Operacja 1), warianty:",
        "       M1, t: 1, tpz: 0, koszt: 0, %: 100, ID_zewn.: 12",
        "Pokrywa",
        "   Poprzedniki: P1,",
        "   Następniki: P3,",
        "   Liczba operacji: 1",
        "     Operacja 1), warianty:",
        "       M1, t: 1, tpz: 0, koszt: 0, %: 100, ID_zewn.: 12",
        "Zespół",
        "   Poprzedniki: P2,P1,",
        "   Następniki: ",
        "   Liczba operacji: 2",
        "     Operacja 1), warianty:",
        "       M1, t: 1, tpz: 0, koszt: 0, %: 100, ID_zewn.: 12",
        "     Operacja 2), warianty:",
        "       M2, t: 7, tpz: 2, koszt: 3, %: 50, ID_zewn.: 12",
        "      grupa: Spawacze, Liczba/Prior = 2, min = 2, max = 3, tWlasny = -1, tpzWlasny = -1, "
        "Zamiana zasobów: Nie, czas proporcjonalny: Nie",
        "/Raport.",
    };
    EXPECT_EQ(OtworzOkno<TStanFormReport>().Memo1.Lines(), oczekiwane);
}

TEST_F(SGProcesow, AnEmptyProgrammeIsReportedAsNil)
{
    Program().Czyszczenie();
    ProcesyTechnologiczneDoMemo(Program());
    // A cleared programme gives the nil line in place of "Procesy (0):", between the same opening
    // and closing lines.
    EXPECT_EQ(OtworzOkno<TStanFormReport>().Memo1.Lines(),
              (QStringList{"Raport:", " Zlecenia produkcyjne = nil", "/Raport."}));
}

} // namespace
