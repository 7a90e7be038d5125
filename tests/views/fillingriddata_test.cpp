/*
 * Runs FillInGridData on grids of two windows and checks both ends of its work: the model fields
 * it completes and the cells the window then shows. SetUp fills all windows first, so a test
 * starts from cells that match the model. The return value tells whether the grid is one the
 * function handles, and the last test covers grids it refuses.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/random.h"
#include "views/fillingriddata.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "support/oknamodelufixture.h"
#include "support/zrzutmodelu.h"

namespace {

class WypelnianieSiatek : public zorv::test::OknaModeluTest {
protected:
    void SetUp() override
    {
        OknaModeluTest::SetUp();
        WypelnijWszystkie();
    }
    TStanFormZasoby& Zasoby() { return *Okno<TStanFormZasoby>(); }
    TStanForm_k1& K1() { return *Okno<TStanForm_k1>(); }
};

TEST_F(WypelnianieSiatek, TheStationsGridFillsMissingStationNamesAndShowsThem)
{
    EXPECT_TRUE(FillInGridData(Zasoby().SG_Stanowiska));
    EXPECT_EQ(s1->Nazwa, QStringLiteral("Tokarka"));
    EXPECT_EQ(s1->Kod, QStringLiteral("T1"));
    EXPECT_EQ(s1->Workcenter, QStringLiteral("WCR1"));
    // s2 has no code before the fill, as the last test shows by finding it still empty, so RM2
    // must come from FillInGridData.
    EXPECT_EQ(s2->Kod, QStringLiteral("RM2"));
    EXPECT_EQ(Zasoby().SG_Stanowiska.Cells(2, 2), QStringLiteral("RM2"));
}

TEST_F(WypelnianieSiatek, TheProcessesGridNamesEveryProcessByItsPosition)
{
    EXPECT_TRUE(FillInGridData(K1().SG_ProcesyT));
    const auto& procesy = ProgramProdukcji()->ListaProcesowT;
    EXPECT_EQ(procesy[0]->Nazwa, QStringLiteral("Proces 1"));
    EXPECT_EQ(procesy[3]->Symbol, QStringLiteral("Proc. 4"));
    // Cells takes the column first. Process i stands on row i + 1, so procesy[3] is read from row
    // 4.
    EXPECT_EQ(K1().SG_ProcesyT.Cells(2, 4), QStringLiteral("Proces 4"));
}

TEST_F(WypelnianieSiatek, TheOrdersGridFillsWhatOrdersLack)
{
    // Zero counts as a missing Kara, so the fill replaces it.
    z2->Kara = 0;
    EXPECT_TRUE(FillInGridData(K1().SG_ZleceniaP));
    EXPECT_EQ(z2->Kara, 2);
    EXPECT_EQ(K1().SG_ZleceniaP.Cells(16, 2), QStringLiteral("2"));
}

// Each matrix draws its own value of every variant anew and shows the
// process the list box names; the others stay.
TEST_F(WypelnianieSiatek, AMatrixDrawsItsValueForEveryVariantAndShowsTheListBoxProcess)
{
    TWariantOperacji* w = operacja->ListaWariantow.back().get();
    const int32_t t = w->t;
    const int32_t tpz = w->tpz;
    RandSeed = 5;
    EXPECT_TRUE(FillInGridData(K1().SG_OpisProcesow_koszt));
    EXPECT_EQ(w->t, t);
    EXPECT_EQ(w->tpz, tpz);
    EXPECT_EQ(K1().SG_OpisProcesow_koszt.Cells(2, 3), QString::number(w->Koszt));
    EXPECT_EQ(K1().Label_NazwaProcesu_w_tj.Text(), dol->Nazwa);

    K1().ListBox_ProcesyT.SetItemIndex(-1);
    w->Koszt = 123;
    // The call still returns true here, so true does not promise that the model changed.
    EXPECT_TRUE(FillInGridData(K1().SG_OpisProcesow_koszt));
    EXPECT_EQ(w->Koszt, 123) << "nothing without a selected process";
}

// Every window that shows the filled data shows it again, so applying its
// grids right after keeps the new data.
TEST_F(WypelnianieSiatek, AfterFillingEveryWindowsGridsApplyAsTheModelIs)
{
    for (TStringGrid* grid : {&Zasoby().SG_Stanowiska, &K1().SG_ProcesyT, &K1().SG_ZleceniaP, &K1().SG_OpisProcesow_t,
                              &K1().SG_OpisProcesow_ZachodzenieOperacji}) {
        ASSERT_TRUE(FillInGridData(*grid));
        // The snapshot is taken after the fill: a window still showing older cells would write
        // them back in ZastosujWszystkie and turn up as a difference.
        const QStringList przed = zorv::test::ZrzutModelu();
        ZastosujWszystkie();
        EXPECT_EQ(zorv::test::RoznicaZrzutow(przed, zorv::test::ZrzutModelu()), QString())
            << grid->Name().toStdString();
    }
}

TEST_F(WypelnianieSiatek, AGridOfNoOpenWindowFillsNothing)
{
    // The name matches a real grid but the object is another one, so a lookup by name alone would
    // fail this test.
    TStringGrid obca(QStringLiteral("SG_Stanowiska"));
    EXPECT_FALSE(FillInGridData(obca));
    EXPECT_FALSE(FillInGridData(K1().SG_ProcessesStructure));
    ZamknijOkno<TStanForm_k1>();
    ZamknijOkno<TStanFormZasoby>();
    EXPECT_FALSE(FillInGridData(obca));
    EXPECT_EQ(s2->Kod, QString());
}

} // namespace
