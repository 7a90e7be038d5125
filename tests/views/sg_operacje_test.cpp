/*
 * Checks the operation tab of the process window: a list with one row per operation, and grids
 * with workstations down and operations across for the values of the variants. The set-up fills
 * the tab from the third process, tests edit cells, and one read brings them back. The unit-time
 * grid decides whether a variant exists; the other grids just give it values. The read returns
 * true when variants were added or removed, and then the order's copies must follow and the
 * schedules are emptied.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "views/sg_operacje.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacjizlec.h"
#include "support/procesyfixture.h"

using namespace zorv::test;

namespace {

// Zero-based index of the process p3 in the programme.
constexpr int32_t kP3 = 2;

class SGOperacji : public ProcesyTest {
protected:
    void SetUp() override
    {
        ProcesyTest::SetUp();
        // Gives the second operation known settings, checked later as its row of the list. The
        // fill must come after them, since the grids hold texts copied at that moment.
        op2->Preemption = true;
        op2->Resumability = false;
        op2->ZamianaZasobow = true;
        op2->WydajnoscAuto = false;
        op2->LiczbaZasobowMax = 1;
        op2->IdentyfikatorKompetencjiGlownej = QStringLiteral("K2");
        ProcesDoSG_A(Program(), kP3);
    }

    TStringGrid& Lista() const { return okno->SG_OpisProcesow_ListaOperacji; }
    TStringGrid& Czasy() const { return okno->SG_OpisProcesow_t; }

    // The variant instances of P3's operation i in the order.
    const auto& WariantyWZleceniu(std::size_t i) const
    {
        // at() throws on a bad index, so a missing operation fails the test instead of reading
        // outside the list.
        return zlecenie->wProcesuZ->ListaOperacjiZ.at(i)->ListaWariantowOZ;
    }
};

// Joins the cells of a row with bars, so blanks stay visible: "M2||7" is workstation M2 with no
// variant for the first operation and unit time 7 for the second.
QStringList Macierz(const TStringGrid& sg)
{
    QStringList wiersze;
    for (int32_t r = 0; r < sg.RowCount(); ++r)
        wiersze << sg.Rows(r).join(u'|');
    return wiersze;
}

TEST_F(SGOperacji, NothingIsFilledOrReadWhileTheWindowIsClosed)
{
    ZamknijOkno<TStanForm_k1>();
    ProcesDoSG_A(Program(), kP3);
    // False, because no variant changed; the variant count below confirms it.
    EXPECT_FALSE(ProcesZeSG_A(Program(), kP3));
    EXPECT_EQ(op1->ListaWariantow.size(), 1u);
}

TEST_F(SGOperacji, TheOperationTabShowsTheProcess)
{
    EXPECT_EQ(okno->Label_operacje.Text(), QStringLiteral("Operacje (2)"));
    EXPECT_EQ(okno->Label_NazwaProcesu_w_tj.Text(), QStringLiteral("Zespół"));
    EXPECT_EQ(okno->Label_NazwaProcesu_w_kosztyOp.Text(), QStringLiteral("Zespół"));

    ASSERT_EQ(Lista().RowCount(), 3);
    EXPECT_EQ(Lista().Rows(0),
              (QStringList{"Id", "Nr", "Opis", "Kod", "Wywłaszczalna (pmtn)", "Wznawialna (resum)", "min. zasobów",
                           "maks. zasobów", "Zamienność zasobów", "Czas prop.", "Relacja z nast.", "Krytyczna",
                           "Pkt kontrolny", "Id Gr.wiodącej", "ZamianaZasWGrOper.", "Identyfikator kompetencji",
                           "IdZlec.", "Priorytet"}));
    EXPECT_EQ(Lista().Rows(2), (QStringList{"Op2", "2", "Operacja 2", "Op2", "Tak", "Nie", "1", "1", "tak", "nie", "0",
                                            "nie", "-1", "-1", "tak", "K2", "0", "1"}));

    // An empty cell means that the operation has no variant on that workstation. A 0, as in the
    // set-up and cost grids, belongs to an existing variant.
    EXPECT_EQ(Macierz(Czasy()), (QStringList{"|Op1|Op2", "M1|1|", "M2||7"}));
    EXPECT_EQ(Macierz(okno->SG_OpisProcesow_tpz), (QStringList{"|Op1|Op2", "M1|0|", "M2||2"}));
    EXPECT_EQ(Macierz(okno->SG_OpisProcesow_koszt), (QStringList{"|Op1|Op2", "M1|0|", "M2||3"}));
    EXPECT_EQ(Macierz(okno->SG_OpisProcesow_ZachodzenieOperacji), (QStringList{"|Op1|Op2", "M1|100|", "M2||50"}));
    EXPECT_EQ(Macierz(okno->SG_OpisProcesow_OpoznienieNastepnejOp), (QStringList{"|Op1|Op2", "M1|0|", "M2||4"}));
    EXPECT_EQ(okno->SG_NoAlternatives.RowCount(), 3);
    EXPECT_EQ(okno->SG_NoAlternatives.ColCount(), 4);
    // The staff grid shows the selected operation's groups.
    EXPECT_EQ(okno->SG_OperationsStaff.RowCount(), 3);
}

TEST_F(SGOperacji, DisplayNamesFollowTheSettings)
{
    // The value 1 switches the headings from ids to names, for operations and workstations
    // separately; the numbers stay the same.
    O_S->UstawieniaINI.iWybranejNazwyOperacji = 1;
    O_S->UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt = 1;
    ProcesDoSG_A(Program(), kP3);
    EXPECT_EQ(Macierz(okno->SG_OpisProcesow_koszt), (QStringList{"|Operacja 1|Operacja 2", "Tokarka|0|", "Frezarka||3"}));
}

TEST_F(SGOperacji, TheOperationListComesBackWithColumnDefaults)
{
    // Cells in column order, several unreadable on purpose. Each takes its own column's default:
    // the number 10 for "abc", the relation 0 for "x", the control point -1 for an empty cell and
    // the order group 0 for "q".
    const QStringList wiersz = {"",    "abc", "Toczenie", "T1", "Tak", "y",  "2",  "9",  "tak",
                                "nie", "x",   "1",        "",   "5",   "nie", "K7", "q", "3"};
    Lista().SetRows(1, wiersz);

    // The list cells change the operation's settings but no variant, so the result is false.
    EXPECT_FALSE(ProcesZeSG_A(Program(), kP3));

    EXPECT_EQ(op1->NrOperacji, 10);
    EXPECT_EQ(op1->Nazwa, QStringLiteral("Toczenie"));
    EXPECT_EQ(op1->Kod, QStringLiteral("T1"));
    EXPECT_TRUE(op1->Preemption);
    EXPECT_TRUE(op1->Resumability);
    EXPECT_EQ(op1->LiczbaZasobowMin, 2);
    // Nine allowed, one variant: below the minimum, so the minimum.
    EXPECT_EQ(op1->LiczbaZasobowMax, 2);
    EXPECT_TRUE(op1->ZamianaZasobow);
    EXPECT_FALSE(op1->WydajnoscAuto);
    EXPECT_EQ(op1->Relacja_z_Nastepna, 0);
    EXPECT_TRUE(op1->WirtaLonKrytyczna);
    EXPECT_EQ(op1->WirtaLonPunktKontrolny, -1);
    EXPECT_EQ(op1->WirtaLonId_GrupaWiodaca, 5);
    EXPECT_FALSE(op1->ZamianaZasobowWGrupieOperacjiZlecenia);
    EXPECT_EQ(op1->IdentyfikatorKompetencjiGlownej, QStringLiteral("K7"));
    EXPECT_EQ(op1->Id_GrupyOperacjiZlecenieWrtL, 0);
    EXPECT_EQ(op1->Priorytet, 3);
    // The id cell was emptied, yet the operation keeps its id: that column is shown and not read.
    EXPECT_EQ(op1->Id, QStringLiteral("Op1"));

    // The refill shows the stored values, so "abc" now reads 10 and the maximum 9 reads 2.
    ProcesDoSG_A(Program(), kP3);
    EXPECT_EQ(Lista().Rows(1), (QStringList{"Op1", "10", "Toczenie", "T1", "Tak", "Tak", "2", "2", "tak", "nie", "0",
                                            "tak", "-1", "5", "nie", "K7", "0", "3"}));
}

TEST_F(SGOperacji, AListOfSixColumnsIsReadUpToTheCode)
{
    Lista().SetCells(2, 1, QStringLiteral("Toczenie"));
    Lista().SetCells(5, 1, QStringLiteral("Tak"));
    // Six columns leave the resumability cell, column 5, present and set to "Tak". It must still
    // be ignored, as a list this narrow is read up to column 3.
    Lista().SetColCount(6);
    ProcesZeSG_A(Program(), kP3);
    EXPECT_EQ(op1->Nazwa, QStringLiteral("Toczenie"));
    EXPECT_FALSE(op1->Resumability);
}

TEST_F(SGOperacji, UnitTimesAddAndRemoveVariantsAndTheOrderFollows)
{
    LicznikUsuwania usuwanie;
    Czasy().SetCells(1, 1, QString());          // Op1 leaves M1
    Czasy().SetCells(1, 2, QStringLiteral("0")); // and comes to M2
    // This set-up time belongs to a variant that does not exist yet, so the read must create the
    // variant before it takes the other grids.
    okno->SG_OpisProcesow_tpz.SetCells(1, 2, QStringLiteral("5"));

    EXPECT_TRUE(ProcesZeSG_A(Program(), kP3));

    ASSERT_EQ(op1->ListaWariantow.size(), 1u);
    const TWariantOperacji& w = *op1->ListaWariantow.front();
    EXPECT_EQ(w.wStanowiska, m2);
    // Zero is a valid unit time and creates a variant; an empty or negative cell is what removes
    // one.
    EXPECT_EQ(w.t, 0);
    EXPECT_EQ(w.tpz, 5);
    EXPECT_EQ(w.Koszt, 0);
    EXPECT_EQ(w.NastepnaPoProcentach, 100);
    // The empty overlap cell took the default back.
    EXPECT_EQ(okno->SG_OpisProcesow_ZachodzenieOperacji.Cells(1, 2), QStringLiteral("100"));
    // The removal emptied the schedules.
    EXPECT_GT(usuwanie.liczba, 0);
    // The order holds its own variant instances. The one for M1 must be gone and the new one must
    // point at the very variant just added to the operation.
    ASSERT_EQ(WariantyWZleceniu(0).size(), 1u);
    EXPECT_EQ(WariantyWZleceniu(0).front()->wWariantuOperacji, &w);

    ProcesDoSG_A(Program(), kP3);
    EXPECT_EQ(Macierz(Czasy()), (QStringList{"|Op1|Op2", "M1||", "M2|0|7"}));
}

TEST_F(SGOperacji, ANegativeUnitTimeRemovesTheVariant)
{
    Czasy().SetCells(2, 2, QStringLiteral("-1"));
    EXPECT_TRUE(ProcesZeSG_A(Program(), kP3));
    EXPECT_TRUE(op2->ListaWariantow.empty());
    EXPECT_TRUE(WariantyWZleceniu(1).empty());
}

TEST_F(SGOperacji, AUnitTimeThatIsNoWholeNumberKeepsTheVariantAsItIs)
{
    // The text must be a whole number with nothing around it; even the trailing blank in "7 "
    // makes it unreadable, which differs from an empty cell that would remove the variant.
    for (const char* tekst : {"1,5", "1.5", "abc", "7 ", "7a"}) {
        SCOPED_TRACE(tekst);
        LicznikUsuwania usuwanie;
        ProcesDoSG_A(Program(), kP3);
        Czasy().SetCells(2, 2, QString::fromLatin1(tekst)); // Op2 on M2
        // A valid number, but it must be ignored: with an unreadable unit time the variant is left
        // untouched as a whole, so its set-up time stays 2.
        okno->SG_OpisProcesow_tpz.SetCells(2, 2, QStringLiteral("99"));
        // The same text where no variant exists must not create one.
        Czasy().SetCells(2, 1, QString::fromLatin1(tekst)); // Op2 on M1, no variant

        EXPECT_FALSE(ProcesZeSG_A(Program(), kP3));

        ASSERT_EQ(op2->ListaWariantow.size(), 1u);
        const TWariantOperacji& w = *op2->ListaWariantow.front();
        EXPECT_EQ(w.wStanowiska, m2);
        EXPECT_EQ(w.t, 7);
        EXPECT_EQ(w.tpz, 2);
        EXPECT_EQ(w.NastepnaPoProcentach, 50);
        EXPECT_EQ(usuwanie.liczba, 0);
        EXPECT_EQ(WariantyWZleceniu(1).size(), 1u);
    }
}

TEST_F(SGOperacji, TheMaximumResourceCountIsHeldBetweenTheVariantsAndTheMinimum)
{
    // Gives the operation a second variant. The maximum 5 is first cut to the two variants and
    // then raised to the minimum 3. With the minimum back at 1 the cut to 2 remains.
    Czasy().SetCells(1, 2, QStringLiteral("4"));
    Lista().SetCells(6, 1, QStringLiteral("3"));
    Lista().SetCells(7, 1, QStringLiteral("5"));
    ProcesZeSG_A(Program(), kP3);
    EXPECT_EQ(op1->ListaWariantow.size(), 2u);
    EXPECT_EQ(op1->LiczbaZasobowMax, 3);

    Lista().SetCells(6, 1, QStringLiteral("1"));
    ProcesZeSG_A(Program(), kP3);
    EXPECT_EQ(op1->LiczbaZasobowMax, 2);
}

TEST_F(SGOperacji, AnOperationTheGridsDoNotShowYetKeepsItsVariants)
{
    // Added after the fill, so the grids have no row or column for it. The read must tell a
    // missing column from an empty cell, which would delete the variant.
    TOperacjaTech* nowa = p3->DodajOperacje(true);
    nowa->DodajUsunWariant(m1, true)->t = 6;
    nowa->Nazwa = QStringLiteral("Nowa");
    EXPECT_FALSE(ProcesZeSG_A(Program(), kP3));
    ASSERT_EQ(nowa->ListaWariantow.size(), 1u);
    EXPECT_EQ(nowa->ListaWariantow.front()->t, 6);
    EXPECT_EQ(nowa->Nazwa, QStringLiteral("Nowa"));
}

TEST_F(SGOperacji, WithoutProcessesTheTabIsEmptyAndNothingIsRead)
{
    // Clears the programme, after which index 0 is out of range too. The fill must still leave the
    // headings, and the two workstation rows stay in the time grid.
    Program().Czyszczenie();
    ProcesDoSG_A(Program(), 0);
    EXPECT_EQ(okno->Label_operacje.Text(), QStringLiteral("Operacje (0)"));
    EXPECT_EQ(Lista().RowCount(), 1);
    EXPECT_EQ(Lista().ColCount(), 18);
    EXPECT_EQ(Lista().Cells(1, 0), QStringLiteral("Nr"));
    EXPECT_EQ(Czasy().RowCount(), 3);
    EXPECT_EQ(Czasy().ColCount(), 1);
    EXPECT_EQ(okno->SG_NoAlternatives.ColCount(), 1);
    EXPECT_FALSE(ProcesZeSG_A(Program(), 0));
}

TEST_F(SGOperacji, VariantCombosListWorkstationsAndModes)
{
    TWariantOperacji* drugi = op1->DodajUsunWariant(m2, true);
    TStanListy combo;
    ZaladujListeMozliwychWariantow(*op1, combo, drugi);
    EXPECT_EQ(combo.Items(), (QStringList{"M1", "M2"}));
    EXPECT_EQ(combo.ItemIndex(), 1);
    // This variant is on M2, a workstation the list does contain, but it belongs to the other
    // operation. Nothing is selected, so the match goes by variant and not by workstation.
    ZaladujListeMozliwychWariantow(*op1, combo, op2->ListaWariantow.front().get());
    EXPECT_EQ(combo.ItemIndex(), -1);

    // Refills the same combo box, so the two workstations must disappear and the selection must go
    // from -1 to the first mode.
    ZaladujListeTrybowZmianyWariantow(combo);
    EXPECT_EQ(combo.Items(), (QStringList{"Auto", "Manual"}));
    EXPECT_EQ(combo.ItemIndex(), 0);
}

} // namespace
