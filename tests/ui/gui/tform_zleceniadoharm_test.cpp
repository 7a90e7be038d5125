/*
 * Drives the batch window through its own widgets and compares its three grids and its list with
 * the program's batch list behind them. The fixture opens a window for each test on the fixture's
 * program; a test then creates the batches with the button or directly in the program, turns to
 * the process page where needed and clicks. Grid row 0 belongs to no batch, so batch i stands in
 * row i + 1 and a filled grid has one row more than its list. A grid that nothing has filled keeps
 * its 8 rows, which the last click tests use as the sign that nothing happened.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/stanform_zleceniadoharm.h"
#include "model/tprogramprodukcji.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "support/kontrolkiokna.h"
#include "support/zleceniafixture.h"
#include "ui/tform_zleceniadoharm.h"

namespace {

class OknoPartii : public zorv::test::ZleceniaTest {
protected:
    void SetUp() override
    {
        ZleceniaTest::SetUp();
        okno = UtworzForm_ZleceniaDoHarm(Program());
        // TearDown deletes the window through a raw pointer, so closing it must not delete it
        // first.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        // The window goes before the program it was built on. A null pointer is fine here, as
        // deleting null does nothing.
        delete okno;
        ZleceniaTest::TearDown();
    }

    template <class T>
    T* Kontrolka(const char* nazwa) const
    {
        return zorv::test::Kontrolka<T>(okno, nazwa);
    }
    TStringGridModel* Siatka(const char* nazwa) const { return Kontrolka<TStringGridView>(nazwa)->GridModel(); }
    void PokazProcesy() const
    {
        auto* strony = Kontrolka<QTabWidget>("PageControl1");
        strony->setCurrentWidget(Kontrolka<QWidget>("TabSheet_ProcesyDoHarm"));
    }
    void KliknijPartie(int wiersz) const
    {
        auto* lista = Kontrolka<QListWidget>("ListBox_ZleceniaDoHarm");
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect miejsce = lista->visualItemRect(lista->item(wiersz));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, miejsce.center());
    }

    TForm_ZleceniaDoHarm* okno = nullptr;
};

TEST_F(OknoPartii, OpensOnceWithGridsOfFourColumnsAndEightRows)
{
    // A second call hands back the window already open instead of making another.
    EXPECT_EQ(UtworzForm_ZleceniaDoHarm(Program()), okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Form_ZleceniaDoHarm"));
    for (const char* nazwa : {"SG_ZleceniaDoHarmonogramowania", "SG_ProcesyDoHarm", "SG_OperacjeDoHarm"}) {
        EXPECT_EQ(Siatka(nazwa)->columnCount(), 4) << nazwa;
        EXPECT_EQ(Siatka(nazwa)->rowCount(), 8) << nazwa;
    }
}

TEST_F(OknoPartii, CreateFillsTheBatchesAndUpdateReadsThemBack)
{
    QTest::mouseClick(Kontrolka<QPushButton>("Button_utworzZdH"), Qt::LeftButton);
    const auto& partie = Program().ListaZlecenDoHarmonogramowania;
    ASSERT_FALSE(partie.empty());
    TStringGridModel* sg = Siatka("SG_ZleceniaDoHarmonogramowania");
    EXPECT_EQ(sg->rowCount(), static_cast<int>(partie.size()) + 1);
    EXPECT_EQ(sg->data(sg->index(1, 0)).toString(), partie[0]->Id);

    ASSERT_TRUE(sg->setData(sg->index(1, 1), QStringLiteral("Partia A"), Qt::EditRole));
    QTest::mouseClick(Kontrolka<QPushButton>("Button_Aktualizacja"), Qt::LeftButton);
    EXPECT_EQ(partie[0]->Nazwa, QStringLiteral("Partia A"));
}

TEST_F(OknoPartii, TheBatchListFillsOnItsPageAndAClickShowsTheBatchsProcesses)
{
    Program().UtworzListeZlecenDoHarmonogramowania();
    PokazProcesy();
    auto* lista = Kontrolka<QListWidget>("ListBox_ZleceniaDoHarm");
    const auto& partie = Program().ListaZlecenDoHarmonogramowania;
    ASSERT_EQ(lista->count(), static_cast<int>(partie.size()));

    KliknijPartie(1);
    TStringGridModel* sg = Siatka("SG_ProcesyDoHarm");
    EXPECT_EQ(sg->rowCount(), static_cast<int>(partie[1]->ListaProcesowDoHarmonogramowania.size()) + 1);
}

TEST_F(OknoPartii, AClickOnAnEmptyListChangesNothing)
{
    PokazProcesy();
    auto* lista = Kontrolka<QListWidget>("ListBox_ZleceniaDoHarm");
    ASSERT_EQ(lista->count(), 0);
    const QStringList przed = Okno<TStanForm_ZleceniaDoHarm>()->SG_ProcesyDoHarm.Rows(0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Okno<TStanForm_ZleceniaDoHarm>()->SG_ProcesyDoHarm.Rows(0), przed);
    EXPECT_EQ(Siatka("SG_ProcesyDoHarm")->rowCount(), 8);
}

TEST_F(OknoPartii, AClickOnALineWhoseBatchIsGoneChangesNothing)
{
    Program().UtworzListeZlecenDoHarmonogramowania();
    PokazProcesy();
    ASSERT_GT(Kontrolka<QListWidget>("ListBox_ZleceniaDoHarm")->count(), 1);
    // Only the program's batches are cleared; the list box keeps its lines, so the click below
    // picks index 1 of a list that is now empty.
    Program().CzyszczenieListyZlecenDoHarmonogramowania();
    KliknijPartie(1);
    EXPECT_EQ(Siatka("SG_ProcesyDoHarm")->rowCount(), 8);
}

TEST_F(OknoPartii, ClosingFreesTheWindowsState)
{
    delete okno;
    // Nulled so that TearDown does not delete the window a second time.
    okno = nullptr;
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_ZleceniaDoHarm")));
}

} // namespace
