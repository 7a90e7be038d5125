/*
 * Checks the traffic between the criteria base, with its experts and their 16 criteria each, and
 * the grids and lists of the evaluation window. Drawing functions write the base into the grids,
 * and the reading ones parse edited cells back. Both sides are reached through shared objects, the
 * base by BazaKryteriow and the window by OtworzOkno and Okno, so the fixture sets them up in that
 * order. Grid row 0 is the heading, so the item at index i sits in row i + 1, and numbers are
 * shown with a decimal comma. Dialogs are answered and recorded by ScriptedDialogs.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanyokien.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/regionalsettings.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "views/sg_eksperci.h"
#include "views/sg_kryteriaoceny.h"

namespace {

// The evaluation window open on a base of three experts, its grids drawn.
class EksperciWOknie : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The experts are added before the window is drawn. They are named "Ekspert 1" to "Ekspert
        // 3", with Ids such as E2, on which the tests rely.
        for (int i = 0; i < 3; ++i)
            Baza().DodajEksperta();
        okno_ = &OtworzOkno<TStanForm4>();
        RefreshExpertLists(Baza(), *okno_);
    }

    TBaza_Kryteriow& Baza() const { return *BazaKryteriow(); }
    TEkspert& Ekspert(std::size_t i) const { return *Baza().ListaEkspertow[i]; }
    QStringList Nazwy() const
    {
        QStringList nazwy;
        for (const auto& e : Baza().ListaEkspertow)
            nazwy << e->Nazwa;
        return nazwy;
    }

    TStanForm4* okno_ = nullptr;
};

TEST_F(EksperciWOknie, TheExpertsGridShowsNamesAndWeightsAndReadsTheNamesBack)
{
    Ekspert(1).Waga = 0.5F;
    EksperciDoSG(Baza(), *okno_);
    EXPECT_EQ(okno_->SG_Eksperci.Rows(0), (QStringList{"Id", "Ekspert", "Znaczenie opinii"}));
    EXPECT_EQ(okno_->SG_Eksperci.RowCount(), 4);
    EXPECT_EQ(okno_->SG_Eksperci.Rows(2), (QStringList{"E2", "Ekspert 2", "0,50"}));

    okno_->SG_Eksperci.SetCells(1, 3, QStringLiteral("Kierownik"));
    // Added without redrawing, so the grid still has rows for three experts when it is read back.
    Baza().DodajEksperta();
    Eksperci_ZeSG(Baza(), *okno_);
    EXPECT_EQ(Nazwy(), (QStringList{"Ekspert 1", "Ekspert 2", "Kierownik", "Ekspert 4"}))
        << "an expert without a row yet keeps its name";
    // Reading the names back also refills the list of experts and selects its first entry.
    EXPECT_EQ(okno_->ComboBox_Eksperci.Items(), Nazwy());
    EXPECT_EQ(okno_->ComboBox_Eksperci.ItemIndex(), 0);
}

// With no scripted answer the question counts as agreed to, so the first call removes E2. The
// question takes the Id from the current row.
TEST_F(EksperciWOknie, RemovingAsksForTheCurrentRowAndKeepsTheLastExpert)
{
    okno_->SG_Eksperci.SetRow(2);
    UsunEksperta(Baza(), *okno_);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{"Would you like to DELETE the Expert from position E2?"});
    EXPECT_EQ(Nazwy(), (QStringList{"Ekspert 1", "Ekspert 3"}));
    EXPECT_EQ(okno_->Combo_Oceny.Items(), Nazwy());
    EXPECT_EQ(okno_->ComboBox_Eksperci.Items(), Nazwy());
    EXPECT_EQ(okno_->SG_Eksperci.RowCount(), 3);

    // This answer serves one call only: the next removes "Ekspert 1" from row 1, and the one after
    // that finds a single expert and leaves it.
    zorv::test::ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    okno_->SG_Eksperci.SetRow(1);
    UsunEksperta(Baza(), *okno_);
    EXPECT_EQ(Baza().ListaEkspertow.size(), 2U) << "No removes nothing";

    UsunEksperta(Baza(), *okno_);
    UsunEksperta(Baza(), *okno_);
    EXPECT_EQ(Nazwy(), QStringList{"Ekspert 3"}) << "the last expert stays";
}

TEST_F(EksperciWOknie, TheCriteriaGridShowsNamesWeightsAndTheImportanceMatrix)
{
    // Index 3 is the fourth criterion, which appears in row 4 of both grids; degree 0 of that
    // criterion is in matrix column 1.
    Ekspert(1).ListaWszystkichKryteriow[3]->Waga = 0.25;
    Ekspert(1).ListaWszystkichKryteriow[3]->StopnieWaznosci[0] = 0.75F;
    // The drawing takes the expert from this list's selection, so it is set before the call.
    okno_->ComboBox_Eksperci.SetItemIndex(1);

    PokazParametryKryteriow(Baza(), *okno_, okno_->ComboBox_Eksperci);

    const TStringGrid& kryteria = okno_->SG_KryteriaOceny;
    EXPECT_EQ(kryteria.Rows(0), (QStringList{"Id", "Minimalizacja", "Waga"}));
    EXPECT_EQ(kryteria.RowCount(), 17);
    EXPECT_EQ(kryteria.Rows(1), (QStringList{"K1", "czas zakończenia (Cmax)", "1"}));
    EXPECT_EQ(kryteria.Cells(2, 2), QString()) << "weight 0 shows empty";
    EXPECT_EQ(kryteria.Cells(2, 4), "0,25");
    const TStringGrid& macierz = okno_->SG_StopnieWaznosci;
    // Column 0 holds labels, 1 to 16 the degrees, 17 the row sum and 18 the weight.
    EXPECT_EQ(macierz.ColCount(), 19);
    EXPECT_EQ(macierz.Cells(17, 0), "suma");
    EXPECT_EQ(macierz.Cells(4, 4), "-------");
    EXPECT_EQ(macierz.Cells(1, 4), "0,75");
    EXPECT_EQ(macierz.Cells(2, 4), "0,50");
    // The diagonal is left out: one degree of 0.75 and fourteen of 0.5 give 0.75 + 7 = 7.75.
    EXPECT_EQ(macierz.Cells(17, 4), "7,75") << "row sums worked out";
}

TEST_F(EksperciWOknie, UpdatingReadsNameAndWeightWithZeroForANonNumber)
{
    TKryterium_Oceny& k = *Ekspert(0).ListaWszystkichKryteriow[2];
    const struct {
        const char* waga;
        double oczekiwana;
    } przypadki[] = {{"0,75", 0.75}, {"abc", 0}, {"", 0}, {"2", 2}};
    for (const auto& p : przypadki) {
        okno_->SG_KryteriaOceny.SetCells(1, 3, QStringLiteral("przepływ"));
        okno_->SG_KryteriaOceny.SetCells(2, 3, QString::fromUtf8(p.waga));
        // The second argument is the grid row, not the index, so the criterion at index 2 goes
        // with row 3. A weight that does not parse becomes 0 and the call still succeeds.
        EXPECT_TRUE(Aktualizacja(k, 3, Baza(), *okno_));
        EXPECT_EQ(k.Waga, p.oczekiwana) << p.waga;
        EXPECT_EQ(k.Nazwa, "przepływ");
    }
    EXPECT_EQ(k.StopnieWaznosci, std::vector<float>(16, 0.5F)) << "degrees untouched without the matrix";

    // Three rows are numbered 0 to 2, so row 3 no longer exists; that counts as success, not as an
    // error.
    okno_->SG_KryteriaOceny.SetRowCount(3);
    EXPECT_TRUE(Aktualizacja(k, 3, Baza(), *okno_));
    EXPECT_EQ(k.Nazwa, "przepływ") << "a row the grid lacks changes nothing";
}

TEST_F(EksperciWOknie, WithTheMatrixWeightAndDegreesComeFromItsRow)
{
    Baza().SetWeightByCompareCriteria(true);
    TKryterium_Oceny& k = *Ekspert(0).ListaWszystkichKryteriow[1];
    // A value unlike its neighbours on the diagonal, so that overwriting it would be noticed.
    k.StopnieWaznosci[1] = 0.3F;
    TStringGrid& macierz = okno_->SG_StopnieWaznosci;
    // Fills the row of the second criterion but skips column 2, the diagonal cell. Column c
    // belongs to degree c - 1, so the 1 put in column 5 is expected at index 4.
    for (int32_t c = 1; c <= 16; ++c)
        if (c != 2)
            macierz.SetCells(c, 2, QStringLiteral("0,25"));
    macierz.SetCells(5, 2, QStringLiteral("1"));
    // Weight comes from the matrix in this mode: the 9 is ignored, and the result below is 0.5.
    okno_->SG_KryteriaOceny.SetCells(2, 2, QStringLiteral("9"));

    EXPECT_TRUE(Aktualizacja(k, 2, Baza(), *okno_));
    EXPECT_EQ(macierz.Cells(18, 2), "0,5") << "an empty weight cell gets one half";
    EXPECT_EQ(k.Waga, 0.5);
    std::vector<float> oczekiwane(16, 0.25F);
    oczekiwane[1] = 0.3F;
    oczekiwane[4] = 1.0F;
    EXPECT_EQ(k.StopnieWaznosci, oczekiwane) << "the diagonal keeps its degree";

    macierz.SetCells(18, 2, QStringLiteral("0,125"));
    EXPECT_TRUE(Aktualizacja(k, 2, Baza(), *okno_));
    EXPECT_EQ(k.Waga, 0.125);

    // Unlike a bad weight in the criteria grid, a degree that is not a number makes the call fail
    // with a message.
    macierz.SetCells(7, 2, QStringLiteral("dużo"));
    EXPECT_FALSE(Aktualizacja(k, 2, Baza(), *okno_));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{"wagi kryteriów nie sa zdefiniowane!!! Prosze uzupelnic "});
}

TEST_F(EksperciWOknie, ApplyingAnExpertReadsItsWeightAndEveryCriterion)
{
    PokazParametryKryteriow(Baza(), *okno_, okno_->ComboBox_Eksperci);
    okno_->SG_Eksperci.SetCells(2, 2, QStringLiteral("2,5"));
    okno_->SG_KryteriaOceny.SetCells(2, 16, QStringLiteral("3"));

    // The last argument is the expert's index: 1 reads its weight from row 2 of the experts grid.
    // The 3 typed in criteria row 16 reaches index 15, the last one.
    EXPECT_TRUE(Ekspert_AktualizujDane(Baza(), *okno_, 1));
    EXPECT_EQ(Ekspert(1).Waga, 2.5F);
    EXPECT_EQ(Ekspert(1).ListaWszystkichKryteriow[15]->Waga, 3.0);
    EXPECT_EQ(Ekspert(1).ListaWszystkichKryteriow[0]->Waga, 1.0);

    // A weight that is not a number and an index past the last expert are refused alike, with
    // false and the same message. The old weight of 1 is kept and not replaced by 0.
    okno_->SG_Eksperci.SetCells(2, 1, QStringLiteral("ważny"));
    EXPECT_FALSE(Ekspert_AktualizujDane(Baza(), *okno_, 0));
    EXPECT_FALSE(Ekspert_AktualizujDane(Baza(), *okno_, 3));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              (QStringList{"błąd: BAZA_KRYTERIOW.Ekspert_AktualizujDane", "błąd: BAZA_KRYTERIOW.Ekspert_AktualizujDane"}));
    EXPECT_EQ(Ekspert(0).Waga, 1.0F);
}

TEST_F(EksperciWOknie, SelectingTheCriteriaBringsUpTheResultsPage)
{
    // The first expert already has one chosen criterion and must keep just that one; the third has
    // none and gets all 16.
    Baza().ListaEkspertow[0]->ListaWybranychKryteriow.push_back(Ekspert(0).ListaWszystkichKryteriow[0].get());
    ListaWybranychKryteriow_Tworzenie(Baza(), *okno_);
    EXPECT_EQ(Ekspert(0).ListaWybranychKryteriow.size(), 1U) << "a selection is built once";
    EXPECT_EQ(Ekspert(2).ListaWybranychKryteriow.size(), 16U);
    EXPECT_EQ(okno_->PageControl2_ActivePageIndex, TStanForm4::kTabSh_Oceny);
    EXPECT_EQ(okno_->Combo_Oceny.Items(), Nazwy());
}

// The switch in the base must reach the window already open as well as one opened afterwards.
TEST_F(EksperciWOknie, TheMatrixPageFollowsWeightsByComparison)
{
    EXPECT_FALSE(okno_->SG_StopnieWaznosci.Enabled());
    Baza().SetWeightByCompareCriteria(true);
    EXPECT_TRUE(okno_->SG_StopnieWaznosci.Enabled());
    EXPECT_TRUE(okno_->ComboBox_StopnieWaznosciEnabled);
    EXPECT_TRUE(okno_->Button_DStopnieWaznosciEnabled);
    EXPECT_TRUE(okno_->Button_SetStopnieWaznosciEnabled);

    // okno_ refers to the window being closed, so the lines below ask for the window anew.
    ZamknijOkno<TStanForm4>();
    EXPECT_TRUE(OtworzOkno<TStanForm4>().SG_StopnieWaznosci.Enabled()) << "a window opened later follows too";
    Baza().SetWeightByCompareCriteria(false);
    EXPECT_FALSE(Okno<TStanForm4>()->Button_SetStopnieWaznosciEnabled);
}

} // namespace
