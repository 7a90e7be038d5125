// The ledger tab "BC_Interface" of the external-data window driven as a
// planner drives it, its copies on "Tov MM" and "TabSheet_FireDac", and
// "Button91" of the CSV exchange folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "model/ksiegarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/wierszksiegi.h"
#include "platform/gui/tstringgridview.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/rejestryzasobow.h"
#include "support/oknodanychfixture.h"
#include "support/zasobyksiegi.h"

using namespace zorv::test;

namespace {

// A check box or radio button clicked on its mark, where the planner clicks.
void NaZnaczniku(QAbstractButton* przycisk)
{
    // Qt accepts a click only on the mark and its label, and the middle of a wide box can lie
    // beyond both. Six pixels from the left edge, at half height, hits the mark.
    QTest::mouseClick(przycisk, Qt::LeftButton, {}, QPoint(6, przycisk->height() / 2));
}

// Fixture with one workstation and one worker, where the workstation's ledger holds two
// reservations before the window opens. WybierzZasob chooses a resource as a planner would, which
// fills the block grids; WierszBC then sets the row that the block buttons work on. The tests
// compare the grids with ListaBC_Historia, the ledger behind them.
class ZakladkaBC : public OknoDanychTest {
protected:
    void PrzedOtwarciem() override
    {
        O_S->BC_Owner = QStringLiteral("Enterprise1");
        // The block counter is part of the shared settings, so it is set back to keep numbers of
        // an earlier test out of this one.
        O_S->BC_IndeksOstatniegoBloku = 0;
        const TZasobyKsiegi z = DodajZasobyKsiegi({QStringLiteral("GrA")});
        m1_ = z.Stanowisko;
        pr_ = z.Pracownik;
        BlokKsiegi(*m1_, TBC_Block::Rezerwacja, 10, 50);
        // The second reservation lies apart from the first, 110 to 150 against 10 to 50, and
        // carries another name.
        BlokKsiegi(*m1_, TBC_Block::Rezerwacja, 110, 150, QStringLiteral("Obcy"));
    }
    TStanForm_db& Stan() const { return *Okno<TStanForm_db>(); }
    void Kliknij(const char* nazwa) const { QTest::mouseClick(W<QPushButton>(nazwa), Qt::LeftButton); }
    // "Resources" clicked, then the resource at the list's row.
    void WybierzZasob(int wiersz) const
    {
        Pokaz("TabSheet_BC_Interface");
        // A press without a release is enough here to fill the list.
        QTest::mousePress(W<QWidget>("Panel37"), Qt::LeftButton);
        auto* lista = W<QListWidget>("ListBox_Zasoby");
        // Also keeps item(wiersz) below from being null.
        ASSERT_GT(lista->count(), wiersz);
        const QRect r = lista->visualItemRect(lista->item(wiersz));
        // Item rectangles are given in the coordinates of the viewport, so the click goes there
        // and not to the list itself.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Row 0 is the heading, so row r stands for block r - 1 of the ledger.
    void WierszBC(int r) const { Stan().SG_BC.SetRow(r); }
    void Wpisz(const char* nazwa, const QString& tekst) const
    {
        auto* e = W<QLineEdit>(nazwa);
        // The typed keys replace the selected old text. The edit changes with each key, so its
        // handler also sees the unfinished values.
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }

    // Borrowed from the production system, whose list owns the workstation.
    TStanowisko* m1_ = nullptr;
    TPracownik* pr_ = nullptr;
};

TEST_F(ZakladkaBC, TheResourceListAndAChoiceFillTheGrids)
{
    WybierzZasob(0);
    auto* lista = W<QListWidget>("ListBox_Zasoby");
    // The workstation comes before the worker, which is why row 0 is used throughout to choose the
    // ledger with blocks.
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Tokarka"));
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Kowalski"));
    // Heading plus two blocks; the reservations grid next to it shows only one of them under its
    // heading.
    EXPECT_EQ(Stan().SG_BC.RowCount(), 3);
    EXPECT_EQ(Stan().SG_BC_Reservations.RowCount(), 2);
    EXPECT_EQ(W<TStringGridView>("SG_BC")->model()->rowCount(), 3);
    EXPECT_EQ(W<TStringGridView>("SG_BC_Reservations")->model()->rowCount(), 2);
    EXPECT_GE(W<TStringGridView>("SG_BC_Rating")->model()->rowCount(), 2);
}

TEST_F(ZakladkaBC, BlockButtonsWorkOnTheChosenRow)
{
    WybierzZasob(0);
    WierszBC(1);
    Kliknij("Button_BCResCancellation");
    // A cancellation is added as a block of its own and the reservation stays, so 2 become 3 and
    // the grid has 4 rows with its heading.
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 3u);
    EXPECT_EQ(m1_->ListaBC_Historia.back()->Block_typeInt, TBC_Block::Anulowanie);
    EXPECT_EQ(Stan().SG_BC.RowCount(), 4);
    // The row is set again because the grid was filled anew after the cancellation.
    WierszBC(1);
    TDialogAnswer x;
    x.Text = QStringLiteral("x");
    dialogi->Answer(x);
    Kliknij("Button45");
    // The answer "x" is not a number, and the new block gets 3 as its value.
    EXPECT_EQ(m1_->ListaBC_Historia.back()->Value, 3.0f);
    // Row 4 is the block just added, the fourth; removing it brings the ledger back to 3.
    WierszBC(4);
    Kliknij("Button44");
    EXPECT_EQ(m1_->ListaBC_Historia.size(), 3u);
    Kliknij("Button42");
    EXPECT_EQ(dialogi->Texts().back(), QStringLiteral("Liczba dodanych przerw: 1"));
}

TEST_F(ZakladkaBC, EnterInTheBlockGridReadsTheRowBack)
{
    WybierzZasob(0);
    // This changes the grid alone; the block takes the text over when Enter is pressed on the row.
    Stan().SG_BC.SetCells(kkInfo, 2, QStringLiteral("nowe"));
    auto* siatka = W<TStringGridView>("SG_BC");
    siatka->setCurrentIndex(siatka->model()->index(2, kkInfo));
    QTest::keyClick(siatka, Qt::Key_Return);
    // Grid row 2 is the second block, index 1 in the ledger.
    EXPECT_EQ(m1_->ListaBC_Historia[1]->Info, QStringLiteral("nowe"));
}

TEST_F(ZakladkaBC, EditsSetTheSettingsAndTheCopiesReadThisTab)
{
    Pokaz("TabSheet_BC_Interface");
    Wpisz("Edit_BC_vT1", QStringLiteral("0,5"));
    // The decimal comma has to be understood when the text becomes a number.
    EXPECT_DOUBLE_EQ(O_S->BC_Range_vT1, 0.5);
    Wpisz("Edit_BC_T2", QStringLiteral("777"));
    EXPECT_EQ(O_S->BC_RangeT2, 777);
    Wpisz("Edit_BC_Owner", QStringLiteral("Firma2"));
    EXPECT_EQ(O_S->BC_Owner, QStringLiteral("Firma2"));
    Pokaz("Tov_MM");
    Wpisz("Edit_BC_vT1_TovMM", QStringLiteral("0,9"));
    EXPECT_DOUBLE_EQ(O_S->BC_Range_vT1, 0.5) << "the copy's handler reads this tab's edit";

    // The panel is hidden by the command; its tab may be out of view.
    auto* panel = W<QWidget>("Panel28");
    EXPECT_TRUE(panel->isHidden());
    Pokaz("TabSheet_FireDac");
    // The copied box calls the same command, which looks at CheckBox18 and not at the box just
    // clicked.
    NaZnaczniku(W<QCheckBox>("CheckBox18_FireDac"));
    EXPECT_TRUE(panel->isHidden()) << "this tab's box is not ticked";
    Pokaz("TabSheet_BC_Interface");
    NaZnaczniku(W<QCheckBox>("CheckBox18"));
    EXPECT_FALSE(panel->isHidden());
    Pokaz("Tov_MM");
    NaZnaczniku(W<QCheckBox>("CheckBox18_TovMM"));
    // The panel stays shown because CheckBox18 is still ticked from the step before.
    EXPECT_FALSE(panel->isHidden());

    // The setting is changed without telling the window; the label shows 42 only after it has been
    // pressed.
    O_S->BC_IndeksOstatniegoBloku = 42;
    Pokaz("TabSheet_BC_Interface");
    QTest::mousePress(W<QLabel>("Label_BC_LiczbaBlokow"), Qt::LeftButton);
    EXPECT_EQ(W<QLabel>("Label_BC_LiczbaBlokow")->text(), QStringLiteral("42"));
}

TEST_F(ZakladkaBC, ValidateFillsTheChain)
{
    WybierzZasob(0);
    QPushButton* waliduj = W<QPushButton>("Button38_Validate");
    ASSERT_NE(waliduj, nullptr);
    EXPECT_EQ(waliduj->text(), QStringLiteral("Validate"));
    QTest::mouseClick(waliduj, Qt::LeftButton);
    // Row 1 is the first block, which has none before it, so the column shows this text; the next
    // block shows a hash there.
    EXPECT_EQ(Stan().SG_BC.Cells(10, 1), QStringLiteral("Genesis block"));
    EXPECT_EQ(Stan().SG_BC.Cells(10, 2), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

TEST_F(ZakladkaBC, AfterReadBcTheListAndGridsShowTheLedgersRead)
{
    TSkoroszyt rejestry;
    BudujRejestryZasobow(rejestry);
    const QString plik = FolderPath(QStringLiteral("rejestry.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(rejestry, plik));
    // Emptied only after the workbook has been built from the ledgers, so the two blocks counted
    // below must have come from the file.
    m1_->ListaBC_Historia.clear();
    Pokaz("TabSheet_BC_Interface");
    TDialogAnswer wybor;
    wybor.Files = {plik};
    dialogi->Answer(wybor);
    Kliknij("Button37");
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 2u);
    auto* lista = W<QListWidget>("ListBox_Zasoby");
    ASSERT_EQ(lista->count(), 2);
    // Reading fills the list again, so the item is looked up afresh and clicked to show its
    // ledger.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(Stan().SG_BC.RowCount(), 3);
    EXPECT_EQ(Stan().SG_BC.Cells(kkPoczatekInt, 2), QStringLiteral("110"));
}

TEST_F(ZakladkaBC, Button91RunsTheCsvPassBesideTheProgram)
{
    Pokaz("TabSheet_FireDac");
    Kliknij("Button91");
    QFile zamowienia(FolderPath(QStringLiteral("input/orders.csv")));
    // Opened without text mode, so the line ends are compared as they stand in the file.
    ASSERT_TRUE(zamowienia.open(QIODevice::ReadOnly));
    // With no orders the file holds just its heading line.
    EXPECT_EQ(zamowienia.readAll(), "OrderID;Quantity;DueDate\r\n");
    EXPECT_TRUE(QFile::exists(FolderPath(QStringLiteral("output/schedule.csv"))));
    EXPECT_EQ(dialogi->Texts(), QStringList{FolderPath(QStringLiteral("input")) + u'/'});
    // The pass must not leave its exchange object behind in the shared settings.
    EXPECT_EQ(O_S->DataExchange, nullptr);
}

} // namespace
