/*
 * Tests the processes page and the process structure grid: adding, copying, removing, moving and
 * recolouring processes, and linking them by marks in cells. The tests set the current row or some
 * cells, press a control and compare the order of the process list with what the grids show. Row r
 * of the processes grid stands for index r - 1 in the list, since row 0 holds the headings.
 * Questions, colour choices and messages pass through ScriptedDialogs, where answers are queued
 * before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMouseEvent>

#include "model/tprocesszlec.h"
#include "platform/scripteddialogs.h"
#include "platform/gui/tstringgridmodel.h"
#include "support/stronytechnologiifixture.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::ScriptedDialogs;

class StronaProcesow : public zorv::test::StronyTechnologiiTest {
protected:
    void SetUp() override
    {
        StronyTechnologiiTest::SetUp();
        PokazStrone("PageControl1", "TabSheet_TechnProcesses");
    }
    void NaKoniec(bool tak) const
    {
        Kontrolka<QCheckBox>(okno, "CheckBox_DodawajProcesNaKoniecListy")->setChecked(tak);
    }
    // The identifiers in list order, so one comparison covers both which processes exist and where
    // they stand.
    QStringList Id() const
    {
        QStringList id;
        for (const auto& p : Program().ListaProcesowT)
            id << p->Id;
        return id;
    }
    // Selects the cell and reads the grid's editing option at once. The option belongs to the
    // whole grid and follows the selection, so it tells about this cell only until another one is
    // selected.
    static bool Edytowalna(TStringGrid& sg, TStringGridView* widok, int col, int row)
    {
        widok->setCurrentIndex(widok->model()->index(row, col));
        return (sg.Options() & goEditing) != 0;
    }
};

TEST_F(StronaProcesow, PPlusPlacesTheNewProcessAtTheCurrentRowOrAtTheEnd)
{
    struct Przypadek {
        bool naKoniec;
        QStringList id;
        int32_t pokazany;
    };
    // With row 3 current, the new process takes index 2 and pushes P3 down, or goes to index 3
    // when the box asks for the end.
    const Przypadek przypadki[] = {
        {false, {"P1", "P2", "P4", "P3"}, 2},
        {true, {"P1", "P2", "P3", "P4"}, 3},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.naKoniec);
        // The counter gives the next number, so setting it back to 3 makes the new process P4 in
        // both cases.
        Program().IndexOstatniegoProcesu = 3;
        Stan().SG_ProcesyT.SetRow(3);
        NaKoniec(p.naKoniec);
        Nacisnij("Button_P0_Add");
        EXPECT_EQ(Id(), p.id);
        TProcesTech* nowy = Proces(static_cast<std::size_t>(p.pokazany));
        EXPECT_EQ(nowy->Nazwa, QStringLiteral("Proces T. 4"));
        EXPECT_EQ(nowy->ListaOperacjiTechnol.size(), 1u);
        EXPECT_EQ(Stan().SG_ProcesyT.Cells(0, p.pokazany + 1), QStringLiteral("P4"));
        EXPECT_EQ(Stan().ListBox_ProcesyT.ItemIndex(), p.pokazany);
        EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.RowCount(), 2);
        // A heading and four processes: the structure grid must grow together with the list.
        EXPECT_EQ(Stan().SG_ProcessesStructure.RowCount(), 5);
        // The old third process keeps its orders' instances.
        EXPECT_EQ(zlecenia[0]->wProcesuZ->wProcesuT, p3);
        // The new process goes again, wherever it went.
        ScriptedDialogs().Clear();
        // The position is looked up by identifier because it differs between the cases; without
        // the removal the second case would start with four processes.
        Program().UsunZaznaczonyProcesT(static_cast<int32_t>(Id().indexOf(QStringLiteral("P4"))));
    }
}

TEST_F(StronaProcesow, PMinusAsksThenRemovesProcessOrdersAndLinksAndTheCounterRestarts)
{
    Stan().SG_ProcesyT.SetRow(3);
    // The first press is cancelled and must change nothing. The second has no queued answer, and
    // the removal goes through.
    ScriptedDialogs().AnswerButton(TModalResult::mrCancel);
    Nacisnij("Button_P_Remove");
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().front().Text,
              QString::fromUtf8("Z procesem P3 zostaną usunięte zlecenia z nim związane i relacje z innymi procesami "
                                "w strukturach (jeśli są). "));
    EXPECT_EQ(Id(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(Program().ListaZlecenP.size(), 4u);

    Nacisnij("Button_P_Remove");
    EXPECT_EQ(Id(), (QStringList{"P1", "P2"}));
    // All four orders belonged to P3, so none remain. The link from P1 to P2 has to stay, as P3
    // takes only its own links with it.
    EXPECT_TRUE(Program().ListaZlecenP.empty());
    EXPECT_TRUE(p2->ListaNastepnikowProcesu.empty());
    EXPECT_EQ(p1->ListaNastepnikowProcesu, std::vector<TProcesTech*>{p2});
    EXPECT_EQ(Stan().SG_ProcessesStructure.RowCount(), 3);

    // Row 1 is removed twice, since the remaining process moves up into it.
    for (int i = 0; i < 2; ++i) {
        Stan().SG_ProcesyT.SetRow(1);
        Nacisnij("Button_P_Remove");
    }
    ASSERT_TRUE(Program().ListaProcesowT.empty());
    // With the list empty the numbering starts again, so the new process is P1 and not P4.
    Nacisnij("Button_P0_Add");
    EXPECT_EQ(Id(), QStringList{"P1"});
}

TEST_F(StronaProcesow, CopiesKeepTheCurrentRow)
{
    struct Przypadek {
        const char* przycisk;
        bool naKoniec;
        int32_t procesow;
        std::size_t kopia;
    };
    // P2 with its predecessor P1 copied below it as a new structure.
    const Przypadek przypadki[] = {
        {"Button_P_Add", false, 4, 2},
        {"Button_P_Add", true, 4, 3},
        {"btn1", true, 5, 3},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        ScriptedDialogs().Clear();
        // Cuts the list to three from the end, which keeps P1 and P2 in rows 1 and 2 and makes the
        // expected counts valid for each case.
        while (Program().ListaProcesowT.size() > 3)
            Program().UsunZaznaczonyProcesT(3);
        okno->Wypelnij();
        NaKoniec(p.naKoniec);
        Stan().SG_ProcesyT.SetRow(2);
        Nacisnij(p.przycisk);
        EXPECT_EQ(static_cast<int32_t>(Program().ListaProcesowT.size()), p.procesow);
        EXPECT_EQ(Proces(p.kopia)->Nazwa, p2->Nazwa);
        EXPECT_EQ(Stan().SG_ProcesyT.Row(), 2);
    }
}

TEST_F(StronaProcesow, TheSpinMovesTheProcessOfTheCurrentRowAndTheRowFollows)
{
    Stan().SG_ProcesyT.SetRow(2);
    Nacisnij("UpDown2_Dol");
    EXPECT_EQ(Id(), (QStringList{"P1", "P3", "P2"}));
    EXPECT_EQ(Stan().SG_ProcesyT.Row(), 3);
    EXPECT_EQ(Stan().SG_ProcesyT.Cells(0, 3), QStringLiteral("P2"));
    Nacisnij("UpDown2_Gora");
    // Two presses without selecting again work only because the current row follows P2, from row 3
    // to 2 and then to 1.
    Nacisnij("UpDown2_Gora");
    EXPECT_EQ(Id(), (QStringList{"P2", "P1", "P3"}));
    EXPECT_EQ(Stan().SG_ProcesyT.Row(), 1);
}

TEST_F(StronaProcesow, TheColourDialogRecoloursTheProcessAndItsColumnIsPaintedInIt)
{
    Aktywuj();
    TStringGridView* widok = Widok("SG_ProcesyT");
    const QPoint p = Srodek(widok, 3, 3);
    const TColor przed = p3->KolorNaGancie;
    // The first double click is cancelled and must keep the colour; the second gets an answer.
    // Both count as shown dialogs, hence two records.
    ScriptedDialogs().AnswerCancel();
    QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(p3->KolorNaGancie, przed);
    TDialogAnswer kolor;
    // Green lies in the middle byte, so it reads the same whether red is the lowest or the highest
    // byte.
    kolor.Colour = 0x00FF00;
    ScriptedDialogs().Answer(kolor);
    QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    EXPECT_EQ(p3->KolorNaGancie, 0x00FF00u);
    EXPECT_EQ(ScriptedDialogs().Records().size(), 2);

    const QImage obraz = Obraz(widok);
    EXPECT_EQ(Tlo(obraz, widok, 3, 3), qRgb(0, 255, 0));
    // Columns 4 and 5 share a background that differs from column 2: the process colour stays
    // within column 3.
    EXPECT_NE(Tlo(obraz, widok, 4, 3), Tlo(obraz, widok, 2, 3));
    EXPECT_EQ(Tlo(obraz, widok, 4, 3), Tlo(obraz, widok, 5, 1));
    EXPECT_EQ(Tlo(obraz, widok, 1, 1), qRgb(255, 255, 255));
}

TEST_F(StronaProcesow, EditableCellsOfTheProcessesAndStructureGrids)
{
    struct Przypadek {
        const char* siatka;
        int col;
        int row;
        bool edytowalna;
    };
    // In the processes grid columns 1 and 2 can be edited, 3 and 5 cannot. In the structure grid
    // the diagonal is closed, as a process cannot be linked to itself.
    const Przypadek przypadki[] = {
        {"SG_ProcesyT", 2, 1, true},          {"SG_ProcesyT", 3, 1, false},
        {"SG_ProcesyT", 5, 2, false},         {"SG_ProcesyT", 1, 2, true},
        {"SG_ProcessesStructure", 2, 2, false}, {"SG_ProcessesStructure", 2, 1, true},
        {"SG_ProcessesStructure", 3, 3, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.siatka) + " " + std::to_string(p.col));
        TStringGridView* widok = Widok(p.siatka);
        EXPECT_EQ(Edytowalna(*widok->GridModel()->Grid(), widok, p.col, p.row), p.edytowalna);
    }
}

TEST_F(StronaProcesow, AnUpperCaseXMakesALinkAndALoopLeavesTheLinksButReadsTheOrders)
{
    PokazStrone("PageControl1", "TabSheet_ProcessesStructure");
    TStringGrid& sg = Stan().SG_ProcessesStructure;
    // The column is the process and the row its predecessor. Emptying (3, 1) and marking (3, 2)
    // leaves P3 with P2 as its only predecessor, and the capital X counts like a small one.
    sg.SetCells(3, 1, QString());
    sg.SetCells(3, 2, QStringLiteral("X"));
    EXPECT_TRUE(O_S->GUI->KontrolaDanych(6));
    EXPECT_EQ(p3->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{p2});
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());

    Stan().SG_ZleceniaP.SetCells(1, 1, QStringLiteral("Omega"));
    // P3 before P2 closes a loop with the link from P2 to P3 made above. The check fails and names
    // the process of column 2.
    sg.SetCells(2, 3, QStringLiteral("x"));
    EXPECT_FALSE(O_S->GUI->KontrolaDanych(6));
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().front().Text, QString::fromUtf8("Pętla - proces ") + sg.Cells(2, 0));
    EXPECT_EQ(p2->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{p1});
    EXPECT_EQ(p3->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{p2});
    // The order's new name is taken over although the same call returned false for the links.
    EXPECT_EQ(zlecenia[0]->Nazwa, QStringLiteral("Omega"));
}

TEST_F(StronaProcesow, TheStructureDiagonalHasTheFixedColour)
{
    PokazStrone("PageControl1", "TabSheet_ProcessesStructure");
    TStringGridView* widok = Widok("SG_ProcessesStructure");
    const QImage obraz = Obraz(widok);
    // Colours are compared between cells: (2, 2) must differ from its neighbour and the diagonal
    // must be uniform, whatever the fixed colour is.
    EXPECT_NE(Tlo(obraz, widok, 2, 2), Tlo(obraz, widok, 3, 2));
    EXPECT_EQ(Tlo(obraz, widok, 1, 1), Tlo(obraz, widok, 3, 3));
    EXPECT_EQ(Tlo(obraz, widok, 1, 2), qRgb(255, 255, 255));
}

TEST_F(StronaProcesow, GreyScaleGivesEveryProcessAGreyAndTheHelpButtonExplainsTheStructure)
{
    // Every process gets the same red in the model, and the grid is filled again so that the text
    // kept for comparison belongs to it.
    for (const auto& p : Program().ListaProcesowT)
        p->KolorNaGancie = 0x0000FF;
    okno->Wypelnij();
    const QString czerwony = Stan().SG_ProcesyT.Cells(3, 1);
    Nacisnij("Button3");
    EXPECT_NE(Stan().SG_ProcesyT.Cells(3, 1), czerwony);
    for (const auto& p : Program().ListaProcesowT) {
        const TColor k = p->KolorNaGancie;
        // A grey has equal red, green and blue bytes; comparing the lowest byte with the other two
        // proves it without fixing the shade.
        EXPECT_EQ(k & 0xFF, (k >> 8) & 0xFF) << p->Id.toStdString();
        EXPECT_EQ(k & 0xFF, (k >> 16) & 0xFF) << p->Id.toStdString();
    }

    Nacisnij("Button_StrukturyInfo");
    // One record in all, so the grey scale button before it has shown no dialog.
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    const QStringList linie = ScriptedDialogs().Records().front().Text.split(QLatin1Char('\n'));
    // Asserted before indexing, since the last check reads the fourth line.
    ASSERT_EQ(linie.size(), 4);
    EXPECT_EQ(linie[0], QString::fromUtf8("Struktury procesów"));
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("Znak 'x' oznacza")));
}

} // namespace
