/*
 * Drives the "Procesy i zlecenia" window as a user would, with clicks, keys and menu requests, and
 * checks the grids, menus, tree nodes and status panels that react. Every test calls Otworz()
 * before it uses okno, and those that work on a particular page then bring it to the front, outer
 * page control before inner. Results are read from three places: the grids of Stan(), the shared
 * program state O_S, and model objects such as p2 and op2. Comparing grid with model is how the
 * tests tell an edit that is only typed from one that is applied.
 */
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <vector>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "model/toperacjatech.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "support/kontrolkiokna.h"
#include "support/oknoprogramufixture.h"
#include "ui/tform_k1.h"

namespace {

using zorv::test::Kontrolka;

// Positions in O_S->GUI->Wezly(), in the same numbering that Zaznaczony() returns. The tests
// assert the selected node against them first, so a tree whose order has changed fails there and
// not later on the picture of some other node.
constexpr int32_t kWezelListyOperacji = 9;
constexpr int32_t kWezelTpz = 11;

class OknoProgramu : public zorv::test::OknoProgramuTest {
protected:
    // The context menu asked for over cell (col, row) of the grid, as a
    // right click asks for it; the menu that opened.
    QMenu* MenuNad(const char* siatka, int col, int row) const
    {
        TStringGridView* widok = Widok(siatka);
        // Emitting the signal sends no mouse press to the view, so a test that also needs the grid
        // to have the focus calls Kliknij() first. The emit must return with the menu still open;
        // a handler that ran the menu with a blocking exec() would hang here.
        emit widok->customContextMenuRequested(Srodek(widok, col, row));
        QApplication::processEvents();
        // Null results both when no popup opened and when the open popup is not a QMenu.
        return QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget())
                                                 : nullptr;
    }
    // Takes null, so a result of MenuNad() can be passed on unchecked. A menu left open would
    // remain the active popup and could be mistaken for the one the next MenuNad() asks for.
    static void Zamknij(QMenu* menu)
    {
        if (menu)
            menu->hide();
    }
    QAction* Pozycja(const char* nazwa) const { return Kontrolka<QAction>(okno, nazwa); }
    // Asks the entry that stands for the submenu in its parent menu. QMenu::isVisible() would only
    // say whether the submenu itself is popped up at the moment.
    bool Widoczne(const char* podmenu) const
    {
        return Kontrolka<QMenu>(okno, podmenu)->menuAction()->isVisible();
    }
    QString Panel(int i) const
    {
        // Panel(5) reads the label "StatusPanel5" of the main window. The temporary byte array
        // lives until the end of the full expression, so the pointer from constData() holds during
        // the lookup.
        return Kontrolka<QLabel>(glowne, QStringLiteral("StatusPanel%1").arg(i).toLatin1().constData())->text();
    }
    // The cast turns a negative number into a huge index, so pass only the number of an existing
    // node.
    int32_t Obrazek(int32_t wezel) const { return O_S->GUI->Wezly()[static_cast<std::size_t>(wezel)].ImageIndex; }
    // The mouse goes down in cell (col, row), as a planner's click.
    void Kliknij(const char* siatka, int col, int row) const
    {
        TStringGridView* widok = Widok(siatka);
        // The click goes to the viewport because that is the widget in which an item view receives
        // its mouse events.
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, Srodek(widok, col, row));
        QApplication::processEvents();
    }
};

TEST_F(OknoProgramu, OpensThroughTheRegistryWithItsPagesAndTheirGridsFilled)
{
    ASSERT_NE(Otworz(), nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Procesy i zlecenia"));
    EXPECT_EQ(okno->pos(), QPoint(0, 0));
    QTabWidget* pc1 = Zakladki("PageControl1");
    const char* const strony[] = {"TabSheet_Orders", "TabSheet_TechnProcesses", "TabSheet_ProcessesStructure",
                                  "TabSheet_Operations"};
    // Stops the test on a wrong count, since widget(i) gives null past the last page and the loop
    // dereferences it. Comparing by position also catches pages that are all present but in
    // another order.
    ASSERT_EQ(pc1->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pc1->widget(i)->objectName(), QString::fromLatin1(strony[i]));
    const char* const wewnetrzne[] = {"TabSheet_OperationNames", "TabSheet_t", "TabSheet_tpz", "TabSheet_OpCost",
                                      "TabSheet_Parallel", "TabSheet_przebiegiRownolegle_czas", "TabSheet_FlowShop"};
    QTabWidget* pc2 = Zakladki("PageControl2");
    ASSERT_EQ(pc2->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pc2->widget(i)->objectName(), QString::fromLatin1(wewnetrzne[i]));

    // Rows and columns: heading plus one per order, process, operation
    // and workstation.
    struct TRozmiar {
        const char* siatka;
        int wiersze;
        int kolumny;
    };
    // SG_ZleceniaP has 5 rows for the 4 orders counted in the label below, and SG_ProcesyT has 4
    // for the 3 entries of the process list. The process shown at opening has a single operation,
    // hence 2 rows in the operation list and 2 columns in the matrices. Tests that need cell (2,
    // 2) of those grids therefore call PokazProces(2) first.
    const TRozmiar rozmiary[] = {
        {"SG_ZleceniaP", 5, 21},      {"SG_ProcesyT", 4, 6},        {"SG_ProcessesStructure", 4, 4},
        {"SG_OpisProcesow_t", 3, 2},  {"SG_OpisProcesow_tpz", 3, 2}, {"SG_OpisProcesow_ListaOperacji", 2, 18},
    };
    for (const TRozmiar& r : rozmiary) {
        const TStringGridModel* model = Widok(r.siatka)->GridModel();
        EXPECT_EQ(model->rowCount(), r.wiersze) << r.siatka;
        EXPECT_EQ(model->columnCount(), r.kolumny) << r.siatka;
    }
    // For these grids only their presence is checked, not their size.
    for (const char* siatka : {"SG_ZleceniaPodprocesy", "SG_OperationsStaff", "SG_OpisProcesow_koszt",
                               "SG_OpisProcesow_ZachodzenieOperacji", "SG_OpisProcesow_OpoznienieNastepnejOp",
                               "SG_NoAlternatives"})
        EXPECT_NE(Widok(siatka), nullptr) << siatka;
    // Cells() takes the column before the row, and row 0 is the heading, so this is column 1 of
    // the second order.
    EXPECT_EQ(Stan().SG_ZleceniaP.Cells(1, 2), QStringLiteral("Beta"));
    EXPECT_EQ(Stan().SG_ProcesyT.Cells(2, 3), QStringLiteral("Zespół"));
    EXPECT_EQ(Kontrolka<QLabel>(okno, "LabeL_ZleceniaProdukcyjne")->text(), QStringLiteral("Zlecenia produkcyjne (4)"));
    EXPECT_EQ(Kontrolka<QListWidget>(okno, "ListBox_ProcesyT")->count(), 3);
}

TEST_F(OknoProgramu, TicksTheMainMenuWhileItLivesAndFreesItsStateOnClose)
{
    ASSERT_NE(Otworz(), nullptr);
    QAction* pozycja = Kontrolka<QAction>(glowne, "MenuOkna_ProcesyZlecenia");
    EXPECT_TRUE(pozycja->isChecked());
    EXPECT_TRUE(okno->AdoZ);
    // The navigation must not keep a grid of the window once it is gone.
    MenuNad("SG_ProcesyT", 1, 1)->hide();
    // Makes sure the navigation really points into the window's state before the close. Without
    // this the null check further down could pass without proving anything.
    EXPECT_EQ(O_S->GUI->BSG, &Stan().SG_ProcesyT);
    // The window and the grids of its state are gone after this, so okno must not be used again
    // until Otworz() has run. The menu action belongs to the main window and stays valid.
    okno->close();
    QApplication::processEvents();
    EXPECT_EQ(FormaNr(1), nullptr);
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_k1")));
    EXPECT_FALSE(pozycja->isChecked());
    EXPECT_EQ(O_S->GUI->BSG, nullptr);
    ASSERT_NE(Otworz(), nullptr);
    EXPECT_TRUE(pozycja->isChecked());
}

TEST_F(OknoProgramu, ThePopUpMenuShowsTheCommandsOfTheGridItWasOpenedOn)
{
    ASSERT_NE(Otworz(), nullptr);
    const char* const zlecen[] = {"ZmianaStrategii1", "ZmianaPrzeplywu1", "ZmianaTerminowDyrektywnych1",
                                  "ZmianaStatusowZlecen1", "ZmianaGrupyKryteriowOceny1"};
    // One grid and the visibility expected, while its menu is open, of each group of commands that
    // depends on the grid.
    struct TPrzypadek {
        const char* siatka;
        bool zlecenia;
        bool wyczysc;
        bool nazwaWWierszach;
        bool operacje;
    };
    // One PopupMenu1 serves all four grids, so visibility has to be set anew at each opening. The
    // order of the cases shows up leftovers: the order commands are on in the first case and off
    // in the second, and "NazwaWWierszach1" is on in the second and off in the third.
    const TPrzypadek przypadki[] = {
        {"SG_ZleceniaP", true, false, false, false},
        {"SG_ProcessesStructure", false, true, true, false},
        {"SG_OpisProcesow_ListaOperacji", false, true, false, true},
        {"SG_ProcesyT", false, true, false, false},
    };
    for (const TPrzypadek& p : przypadki) {
        QMenu* menu = MenuNad(p.siatka, 1, 1);
        ASSERT_EQ(menu, okno->PopupMenu1()) << p.siatka;
        for (const char* podmenu : zlecen)
            EXPECT_EQ(Widoczne(podmenu), p.zlecenia) << p.siatka << " " << podmenu;
        EXPECT_EQ(Pozycja("Wyczysc1")->isVisible(), p.wyczysc) << p.siatka;
        EXPECT_EQ(Widoczne("NazwaWWierszach1"), p.nazwaWWierszach) << p.siatka;
        EXPECT_EQ(Widoczne("ZmienWeWszystkichOperacjach1"), p.operacje) << p.siatka;
        // These two belong to the process list and are expected to turn visible in the last part
        // of this test.
        EXPECT_FALSE(Widoczne("ZmianaRelacji1")) << p.siatka;
        EXPECT_FALSE(Widoczne("ZmienWeWszystkichProcesach1")) << p.siatka;
        EXPECT_TRUE(Pozycja("ZapiszDoCsv1")->isVisible()) << p.siatka;
        EXPECT_FALSE(Pozycja("Clipboard1")->isVisible());
        EXPECT_FALSE(Pozycja("PustyNaZero1")->isVisible());
        EXPECT_FALSE(Pozycja("ZeroNaPusty1")->isVisible());
        Zamknij(menu);
    }

    // The process list with the focus offers the commands for all
    // processes instead.
    Aktywuj();
    PokazStrone("PageControl1", "TabSheet_Operations");
    auto* lista = Kontrolka<QListWidget>(okno, "ListBox_ProcesyT");
    lista->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus());
    emit lista->customContextMenuRequested(QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_TRUE(okno->PopupMenu1()->isVisible());
    EXPECT_TRUE(Widoczne("ZmianaRelacji1"));
    EXPECT_TRUE(Widoczne("ZmienWeWszystkichProcesach1"));
    EXPECT_FALSE(Widoczne("ZmienWeWszystkichOperacjach1"));
    EXPECT_FALSE(Pozycja("Wyczysc1")->isVisible());
    // Only the beginning is compared, so text after it may vary. The list is no string grid, which
    // the panel has to say in place of a grid name.
    EXPECT_TRUE(Panel(5).startsWith(QStringLiteral("AktywneCtl: ListBox_ProcesyT, Zakładka: TabSheet_Operations, "
                                                   "StringGrid: Nie StringGrid")))
        << Panel(5).toStdString();
    Zamknij(okno->PopupMenu1());
}

TEST_F(OknoProgramu, TheStatusBarNamesTheActiveGridAndItsCell)
{
    ASSERT_NE(Otworz(), nullptr);
    Aktywuj();
    PokazStrone("PageControl1", "TabSheet_TechnProcesses");
    // Gives the grid the focus, which the menu request alone would not do by itself.
    Kliknij("SG_ProcesyT", 2, 3);
    ASSERT_TRUE(Widok("SG_ProcesyT")->hasFocus());
    QMenu* menu = MenuNad("SG_ProcesyT", 2, 3);
    EXPECT_EQ(Panel(5), QStringLiteral("AktywneCtl: SG_ProcesyT, Zakładka: TabSheet_TechnProcesses, "
                                       "StringGrid: SG_ProcesyT"));
    // The panel names the row first while the helpers take the column first: (2, 3) must read as
    // row 3, column 2. Unequal numbers make a swap visible.
    EXPECT_EQ(Panel(4), QStringLiteral("Wiersz: 3, Kolumna: 2"));
    Zamknij(menu);
}

TEST_F(OknoProgramu, TheNavigationPaneUsesThePopUpMenuOnlyWhileTheWindowLives)
{
    auto* panel = Kontrolka<QWidget>(glowne, "PanelNawigacji");
    ASSERT_NE(Otworz(), nullptr);
    EXPECT_EQ(panel->contextMenuPolicy(), Qt::CustomContextMenu);
    emit panel->customContextMenuRequested(QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_TRUE(okno->PopupMenu1()->isVisible());
    Zamknij(okno->PopupMenu1());
    okno->close();
    QApplication::processEvents();
    // The pane belongs to the main window and outlives this one. If the custom policy stayed on, a
    // right click would still ask for a menu that has gone with the window.
    EXPECT_EQ(panel->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(OknoProgramu, AMatrixCornerOffersBothNamingGroupsAndADataCellThePopUpMenu)
{
    ASSERT_NE(Otworz(), nullptr);
    PokazStrone("PageControl1", "TabSheet_Operations");
    PokazStrone("PageControl2", "TabSheet_t");
    QMenu* menu = MenuNad("SG_OpisProcesow_t", 0, 0);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu, okno->MenuNaglowkaSG());
    QStringList teksty;
    QList<bool> dostepne;
    for (QAction* a : menu->actions()) {
        teksty << a->text();
        dostepne << a->isEnabled();
    }
    // Positions matter to the checks below: 0 is the row heading, 1 to 4 its choices, 5 the
    // separator, 6 the column heading and 7 to 9 its choices. Headings and separator are disabled
    // so that they cannot be chosen.
    EXPECT_EQ(teksty, (QStringList{"Opis wierszy (stanowiska)", "Id", "Nazwa", "Kod", "Gniazdo", "-",
                                   "Opis kolumn (operacje)", "Id", "Nazwa", "Kod"}));
    EXPECT_EQ(dostepne, (QList<bool>{false, true, true, true, true, false, false, true, true, true}));
    // The stored choices are marked: workstations by Id, operations by Id.
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    EXPECT_TRUE(menu->actions()[7]->isChecked());
    Zamknij(menu);

    // Only the fixed row: the column group alone.
    menu = MenuNad("SG_OpisProcesow_t", 1, 0);
    ASSERT_EQ(menu, okno->MenuNaglowkaSG());
    // One heading and three choices.
    EXPECT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Opis kolumn (operacje)"));
    Zamknij(menu);

    menu = MenuNad("SG_OpisProcesow_t", 1, 1);
    EXPECT_EQ(menu, okno->PopupMenu1());
    Zamknij(menu);
}

TEST_F(OknoProgramu, ChoosingANameRelabelsEveryMatrixOfMatchingShapeAndIsKept)
{
    ASSERT_NE(Otworz(), nullptr);
    // A code that differs from the operation's name, so the column label shows which of the two
    // was used.
    op2->Kod = QStringLiteral("FR-2");
    PokazProces(2);
    // A matrix that no longer has one column per operation keeps its
    // labels.
    Stan().SG_OpisProcesow_koszt.SetColCount(2);
    // This is a row label, although it is the number of columns that no longer fits. A mismatch in
    // one direction must keep the labels of both.
    const QString staryOpisKosztu = Stan().SG_OpisProcesow_koszt.Cells(0, 2);
    // 101 sets the workstation naming to 1 and 202 the operation naming to 2. Choices count from 0
    // at "Id", so the rows get "Nazwa" and the columns "Kod".
    okno->MenuNaglowkaSGClick(101);
    okno->MenuNaglowkaSGClick(202);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt, 1);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyOperacji, 2);
    for (TStringGrid* sg : {&Stan().SG_OpisProcesow_t, &Stan().SG_OpisProcesow_tpz,
                            &Stan().SG_OpisProcesow_ZachodzenieOperacji,
                            &Stan().SG_OpisProcesow_OpoznienieNastepnejOp}) {
        EXPECT_EQ(sg->Cells(0, 1), QStringLiteral("Tokarka")) << sg->Name().toStdString();
        EXPECT_EQ(sg->Cells(0, 2), QStringLiteral("Frezarka")) << sg->Name().toStdString();
        EXPECT_EQ(sg->Cells(2, 0), QStringLiteral("FR-2")) << sg->Name().toStdString();
    }
    EXPECT_EQ(Stan().SG_OpisProcesow_koszt.Cells(0, 2), staryOpisKosztu);

    // The next time the menu opens it marks the stored choice.
    QMenu* menu = MenuNad("SG_OpisProcesow_tpz", 0, 0);
    ASSERT_NE(menu, nullptr);
    // Choice 1 of the row group sits at 1 + 1 = 2, after its heading, and choice 2 of the column
    // group at 7 + 2 = 9.
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    EXPECT_TRUE(menu->actions()[9]->isChecked());
    Zamknij(menu);
}

TEST_F(OknoProgramu, TheStructureGridIsRelabelledByTheProcessNaming)
{
    ASSERT_NE(Otworz(), nullptr);
    PokazStrone("PageControl1", "TabSheet_ProcessesStructure");
    // Rows and columns both stand for processes here, so the heading offers one group that names
    // both.
    QMenu* menu = MenuNad("SG_ProcessesStructure", 0, 1);
    ASSERT_EQ(menu, okno->MenuNaglowkaSG());
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Opis procesów (wiersze i kolumny)"));
    EXPECT_EQ(menu->actions()[3]->text(), QStringLiteral("Symbol"));
    // The heading takes position 0, so action 3 is stored as choice 2.
    menu->actions()[3]->trigger();
    Zamknij(menu);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow, 2);
    // A reference, so it also shows the labels after the second relabelling below.
    const TStringGrid& sg = Stan().SG_ProcessesStructure;
    EXPECT_EQ(sg.Cells(0, 3), QStringLiteral("S3"));
    EXPECT_EQ(sg.Cells(3, 0), QStringLiteral("S3"));

    // "Nazwa w wierszach" of the pop-up menu relabels it too.
    menu = MenuNad("SG_ProcessesStructure", 1, 1);
    ASSERT_EQ(menu, okno->PopupMenu1());
    // This submenu has no heading entry, so action 1 is choice 1. It must store the choice in both
    // settings, the general one and that of the structure grid.
    Kontrolka<QMenu>(okno, "NazwaWWierszach1")->actions()[1]->trigger();
    Zamknij(menu);
    EXPECT_EQ(O_S->indeksWybranejNazwyWWierszu, 1);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow, 1);
    EXPECT_EQ(sg.Cells(0, 1), QStringLiteral("Korpus"));
}

TEST_F(OknoProgramu, ALetterInTheOperationListMarksItChangedAndEnterAppliesIt)
{
    ASSERT_NE(Otworz(), nullptr);
    Aktywuj();
    PokazStrone("PageControl1", "TabSheet_Operations");
    PokazStrone("PageControl2", "TabSheet_OperationNames");
    PokazProces(2);
    // Brings the node to the applied picture, the starting point from which the change made by the
    // key can be seen.
    O_S->GUI->KontrolaWszystkichDanych(false);
    Kliknij("SG_OpisProcesow_ListaOperacji", 2, 2);
    ASSERT_EQ(O_S->GUI->Zaznaczony(), kWezelListyOperacji);
    EXPECT_EQ(Obrazek(kWezelListyOperacji), kObrazekZastosowane);

    TStringGridView* widok = Widok("SG_OpisProcesow_ListaOperacji");
    // The letter goes to the view, which opens an editor. The node must turn to changed at once,
    // while op2 keeps its old name until the edit is applied.
    QTest::keyClick(widok, Qt::Key_W);
    QApplication::processEvents();
    EXPECT_EQ(Obrazek(kWezelListyOperacji), kObrazekZmienione);
    EXPECT_EQ(op2->Nazwa, QStringLiteral("Frezowanie"));

    // The focus has moved from the grid to the editor, so Return has to be sent there.
    QWidget* edytor = QApplication::focusWidget();
    ASSERT_NE(edytor, nullptr);
    QTest::keyClick(edytor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Obrazek(kWezelListyOperacji), kObrazekZastosowane);
    // The typed letter replaces the old text instead of being added to it.
    EXPECT_EQ(op2->Nazwa, QStringLiteral("w"));
}

TEST_F(OknoProgramu, LeavingAMatrixAppliesItAndEscAsksToStop)
{
    ASSERT_NE(Otworz(), nullptr);
    Aktywuj();
    PokazStrone("PageControl1", "TabSheet_Operations");
    PokazStrone("PageControl2", "TabSheet_tpz");
    PokazProces(2);
    O_S->GUI->KontrolaWszystkichDanych(false);
    Kliknij("SG_OpisProcesow_tpz", 2, 2);
    ASSERT_EQ(O_S->GUI->Zaznaczony(), kWezelTpz);
    TStringGridView* widok = Widok("SG_OpisProcesow_tpz");
    QTest::keyClick(widok, Qt::Key_5);
    QWidget* edytor = QApplication::focusWidget();
    ASSERT_NE(edytor, nullptr);
    // The editor taking the focus is not leaving the matrix.
    EXPECT_EQ(Obrazek(kWezelTpz), kObrazekZmienione);

    // No Enter is sent: moving the focus to a widget outside the matrix is what has to close the
    // edit and carry the 5 into the model.
    Kontrolka<QListWidget>(okno, "ListBox_ProcesyT")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Obrazek(kWezelTpz), kObrazekZastosowane);
    EXPECT_EQ(op2->ListaWariantow.front()->tpz, 5);

    // Cleared first, so that a true value afterwards can only come from Escape. The key is sent to
    // the list to show that it works outside the grids too.
    O_S->Stop = false;
    QTest::keyClick(Kontrolka<QListWidget>(okno, "ListBox_ProcesyT"), Qt::Key_Escape);
    EXPECT_TRUE(O_S->Stop);
}

TEST_F(OknoProgramu, ACellTypedIntoASetUpMatrixMarksItsElementChanged)
{
    ASSERT_NE(Otworz(), nullptr);
    PokazStrone("PageControl1", "TabSheet_Operations");
    PokazStrone("PageControl2", "TabSheet_Parallel");
    PokazProces(2);
    Kliknij("SG_OpisProcesow_ZachodzenieOperacji", 2, 2);
    ASSERT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(O_S->GUI->Zaznaczony())].Caption,
              QStringLiteral("Zrównoleglenie"));
    // Kept because the node is found by clicking its grid and checking its caption, not through a
    // constant.
    const int32_t wezel = O_S->GUI->Zaznaczony();
    O_S->GUI->KontrolaWszystkichDanych(false);
    TStringGridView* widok = Widok("SG_OpisProcesow_ZachodzenieOperacji");
    // The Qt model takes the row first, unlike Cells(); with (2, 2) both mean the same cell.
    const QModelIndex komorka = widok->model()->index(2, 2);
    widok->setCurrentIndex(komorka);
    widok->edit(komorka);
    auto* edytor = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
    ASSERT_NE(edytor, nullptr);
    edytor->setText(QStringLiteral("40"));
    // The text goes into the grid without a key reaching the grid.
    emit widok->itemDelegate()->commitData(edytor);
    EXPECT_EQ(Obrazek(wezel), kObrazekZmienione);
    emit widok->itemDelegate()->closeEditor(edytor, QAbstractItemDelegate::NoHint);
    EXPECT_EQ(Stan().SG_OpisProcesow_ZachodzenieOperacji.Cells(2, 2), QStringLiteral("40"));
    // A refill is no edit.
    O_S->GUI->KontrolaWszystkichDanych(false);
    PokazProces(2);
    EXPECT_EQ(Obrazek(wezel), kObrazekZastosowane);
}

TEST_F(OknoProgramu, ClearAndTestDataActOnTheGridOfTheSelectedElement)
{
    ASSERT_NE(Otworz(), nullptr);
    PokazStrone("PageControl1", "TabSheet_TechnProcesses");
    // The commands below act on the selected element, and this click selects it.
    Kliknij("SG_ProcesyT", 1, 1);
    ASSERT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(O_S->GUI->Zaznaczony())].Caption,
              QStringLiteral("Lista procesów"));
    // Test data goes into the model and the grid alike, and the node is marked changed.
    Pozycja("WypiszDane1")->trigger();
    EXPECT_EQ(p2->Nazwa, QStringLiteral("Proces 2"));
    EXPECT_EQ(Stan().SG_ProcesyT.Cells(2, 2), QStringLiteral("Proces 2"));
    EXPECT_EQ(Obrazek(O_S->GUI->Zaznaczony()), kObrazekZmienione);

    // Clearing empties the data cells of the grid only. The heading row and the Id column stay,
    // and p2 keeps its name because the model is not touched.
    Pozycja("Wyczysc1")->trigger();
    const TStringGrid& sg = Stan().SG_ProcesyT;
    EXPECT_EQ(sg.Cells(1, 1), QString());
    EXPECT_EQ(sg.Cells(2, 3), QString());
    EXPECT_EQ(sg.Cells(0, 1), p1->Id);
    EXPECT_EQ(sg.Cells(2, 0), QStringLiteral("Nazwa"));
    EXPECT_EQ(p2->Nazwa, QStringLiteral("Proces 2"));
}

TEST_F(OknoProgramu, TurningAPageSelectsItsNodeInTheTree)
{
    ASSERT_NE(Otworz(), nullptr);
    PokazStrone("PageControl1", "TabSheet_Operations");
    struct TPrzypadek {
        const char* pageControl;
        const char* strona;
        const char* wezel;
    };
    // The PageControl2 cases come first, while TabSheet_Operations is still the page in front. A
    // tab widget signals only a real change of page, so no case may name a page that is already
    // current.
    const TPrzypadek przypadki[] = {
        {"PageControl2", "TabSheet_tpz", "Tpz-ty"},
        {"PageControl2", "TabSheet_OpCost", "Koszty operacji"},
        {"PageControl1", "TabSheet_ProcessesStructure", "Struktury procesów"},
        {"PageControl1", "TabSheet_Orders", "Zlecenia produkcyjne"},
    };
    for (const TPrzypadek& p : przypadki) {
        QTabWidget* pc = Zakladki(p.pageControl);
        pc->setCurrentWidget(pc->findChild<QWidget*>(QString::fromLatin1(p.strona)));
        QApplication::processEvents();
        const int32_t k = O_S->GUI->Zaznaczony();
        // Must hold before the cast below, where a negative number would become an index far out
        // of range.
        ASSERT_GE(k, 0) << p.strona;
        EXPECT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(k)].Caption, QString::fromUtf8(p.wezel)) << p.strona;
    }
}

} // namespace
