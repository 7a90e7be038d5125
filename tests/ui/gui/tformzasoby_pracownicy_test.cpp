/*
 * Drives the worker groups page and the workers page of the resources window through buttons,
 * grids and menus, then checks the model behind them. The two fixtures open their page and look up
 * its grids, while the window, the scripted dialogs and a model with three groups and two workers
 * come from the base fixture. A typical test queues a dialog answer, clicks a cell to choose the
 * current row, presses a button and reads the lists through Sp(). Row 0 holds the headings, so the
 * object at list index i stands in row i + 1.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>

#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/gui/menutonacji.h"
#include "platform/gui/chartpainter.h"
#include "ui/gui/oknozasobowfixture.h"

namespace {

using zorv::test::OknoZasobowTest;

class StronaGrup : public OknoZasobowTest {
protected:
    void SetUp() override
    {
        OknoZasobowTest::SetUp();
        Strona("TabSheet_GrupyPracownikow");
        grupy = Widok("SG_GrupyKompetencji");
    }
    TStringGridView* grupy = nullptr;
};

class StronaPracownikow : public OknoZasobowTest {
protected:
    void SetUp() override
    {
        OknoZasobowTest::SetUp();
        Strona("TabSheet_Pracownicy");
        pracownicy = Widok("SG_Pracownicy");
        kompetencje = Widok("SG_PracownikKompetencje");
    }
    TStringGridView* pracownicy = nullptr;
    TStringGridView* kompetencje = nullptr;
};

TEST_F(StronaGrup, AddingAndCopyingPlaceTheNewGroup)
{
    Kliknij("Button3");
    ASSERT_EQ(Sp().ListaGrupKompetencji.size(), 4u);
    EXPECT_EQ(Siatka(grupy).RowCount(), 5);
    KliknijKomorke(grupy, 2, 1);
    Kliknij("Button1");
    ASSERT_EQ(Sp().ListaGrupKompetencji.size(), 5u);
    // The copied row 2 is g2 at index 1, so the copy goes to index 2 and pushes g3 from 2 to 3.
    EXPECT_EQ(Sp().ListaGrupKompetencji[1].get(), g2);
    EXPECT_EQ(Sp().ListaGrupKompetencji[2]->Nazwa, g2->Nazwa) << "the copy stands after its original";
    EXPECT_EQ(Sp().ListaGrupKompetencji[3].get(), g3);
}

// Removing asks first; OK takes the group with its links in the workers
// and in the operations.
TEST_F(StronaGrup, RemovingAsksAndTakesTheGroupsLinksInWorkersAndOperations)
{
    KliknijKomorke(grupy, 1, 1);
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    dialogi->AnswerButton(TModalResult::mrCancel);
    Kliknij("Button2");
    ASSERT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Chcesz usunąć zaznaczoną grupę?")});
    EXPECT_EQ(Sp().ListaGrupKompetencji.size(), 3u);

    dialogi->AnswerButton(TModalResult::mrOk);
    Kliknij("Button2");
    ASSERT_EQ(Sp().ListaGrupKompetencji.size(), 2u);
    EXPECT_EQ(Sp().ListaGrupKompetencji.front().get(), g2);
    // p1 starts with links to g1 and g2, so one must remain; the operation's list must be left
    // with none.
    EXPECT_EQ(p1->ListaKompetencji.size(), 1u);
    EXPECT_TRUE(operacja->ListaKompetencji.empty());
}

TEST_F(StronaGrup, OnlyTheNameAndSymbolAreEditedAndTheColourComesFromTheDialog)
{
    for (const int col : {1, 2, 3, 4}) {
        KliknijKomorke(grupy, 1, col);
        // GridModel()->index takes row then column, while Cells on the grid takes column then row.
        // Columns 1 and 2 must carry the editable flag, 3 and 4 must not.
        const bool edytowalna = grupy->GridModel()->flags(grupy->GridModel()->index(1, col)) & Qt::ItemIsEditable;
        EXPECT_EQ(edytowalna, col < 3) << col;
    }
    TStringGridView* czlonkowie = Widok("SG_PracownicyWGrupie");
    EXPECT_FALSE(czlonkowie->GridModel()->flags(czlonkowie->GridModel()->index(1, 1)) & Qt::ItemIsEditable);

    OdpowiedzKolorem(clTeal);
    DwuklikKomorki(grupy, 2, 4);
    EXPECT_EQ(g2->KolorNaGancie, clTeal);
}

TEST_F(StronaGrup, TheCountColumnSitsOnTheFixedColourAndTheColourColumnShowsTheGroup)
{
    g1->KolorNaGancie = clRed;
    // The colour was written straight into the model, so the window is filled again before its
    // pixels are read.
    okno->Wypelnij();
    // Keeps the current cell in column 1, away from the sampled columns 2, 3 and 4.
    KliknijKomorke(grupy, 1, 1);
    EXPECT_EQ(Piksel(grupy, 1, 4), ToQColor(clRed).rgb());
    // clBtnFace and clWindow are system colours, so ColorToRGB resolves them first; clRed is
    // already a plain RGB value.
    EXPECT_EQ(Piksel(grupy, 1, 3), ToQColor(ColorToRGB(clBtnFace)).rgb());
    EXPECT_EQ(Piksel(grupy, 1, 2), ToQColor(ColorToRGB(clWindow)).rgb());
}

TEST_F(StronaPracownikow, CopyingAppendsOrPlacesAfterTheOriginalByTheBox)
{
    struct Przypadek {
        bool naKoniec;
        std::size_t pozycja;
    };
    // With the box ticked the copy of p1 goes last, to index 2 after p2; unticked it goes to index
    // 1, between p1 and p2.
    for (const Przypadek& p : {Przypadek{true, 2}, Przypadek{false, 1}}) {
        SCOPED_TRACE(p.naKoniec);
        zorv::test::Kontrolka<QCheckBox>(okno.get(), "CheckBox_Pracownik_DodajNaKoniecListy")->setChecked(p.naKoniec);
        KliknijKomorke(pracownicy, 1, 1);
        Kliknij("Button_R_Add");
        ASSERT_EQ(Sp().ListaPracownikow.size(), 3u);
        const TPracownik& kopia = *Sp().ListaPracownikow[p.pozycja];
        EXPECT_EQ(kopia.Nazwa, p1->Nazwa);
        EXPECT_EQ(kopia.wKalendarza, p1->wKalendarza);
        // Index 2 is row 3 and index 1 is row 2. The copy is removed so that the next case starts
        // from two workers again.
        KliknijKomorke(pracownicy, static_cast<int>(p.pozycja) + 1, 1);
        Kliknij("Button_R_Remove");
        ASSERT_EQ(Sp().ListaPracownikow.size(), 2u);
    }
}

TEST_F(StronaPracownikow, AddingTakesTheFirstCalendar)
{
    Kliknij("Button_R_New");
    ASSERT_EQ(Sp().ListaPracownikow.size(), 3u);
    EXPECT_EQ(Sp().ListaPracownikow.back()->wKalendarza, k1);
}

// Enter in the competences grid rebuilds the worker's links from the rows
// with a positive value.
TEST_F(StronaPracownikow, EnterInTheCompetencesKeepsThePositiveValues)
{
    KliknijKomorke(pracownicy, 1, 1);
    // Row 1 belongs to g1 and row 3 to g3, which p1 is not in yet: the zero must drop a link and
    // the 4 must create one.
    Wpisz(kompetencje, 1, 2, QStringLiteral("0"));
    Wpisz(kompetencje, 3, 2, QStringLiteral("4"));
    Enter(kompetencje);
    EXPECT_EQ(p1->KompetencjaByWGrupyKompetencji(g1), nullptr);
    ASSERT_NE(p1->KompetencjaByWGrupyKompetencji(g3), nullptr);
    EXPECT_EQ(p1->KompetencjaByWGrupyKompetencji(g3)->LiczbaLubPriorytet, 4);
    // Comparing pointers shows that the untouched link is still the same object, not a new one
    // with an equal value.
    EXPECT_EQ(p1->KompetencjaByWGrupyKompetencji(g2), linkG2);
}

// The list over a group cell moves the worker's competence of that row's
// group, whatever its place in the worker's own list.
TEST_F(StronaPracownikow, TheInCellListMovesTheCompetenceOfTheRowsGroup)
{
    KliknijKomorke(pracownicy, 2, 1);
    TKompetencja* link = p2->KompetencjaByWGrupyKompetencji(g2);
    ASSERT_NE(link, nullptr);
    DwuklikKomorki(kompetencje, 2, 1);
    auto* lista = zorv::test::Kontrolka<QComboBox>(okno.get(), "ComboBox_Kompetencje");
    ASSERT_NE(lista, nullptr);
    // Of the three groups p2 is in g2, so g1 and g3 are left to choose from.
    EXPECT_EQ(lista->count(), 2) << "the groups the worker is not in";
    const int spawacze = lista->findText(g1->Nazwa);
    ASSERT_GE(spawacze, 0);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // emits it itself.
    emit lista->activated(spawacze);
    QApplication::processEvents();
    EXPECT_EQ(link->wGrupyKompetencji, g1);
    EXPECT_EQ(p2->KompetencjaByWGrupyKompetencji(g2), nullptr);
    // The link is listed in the group as well as in the worker, so a move has to update both
    // groups: once in g1, gone from g2.
    EXPECT_EQ(std::count(g1->ListaKompetencji.begin(), g1->ListaKompetencji.end(), link), 1);
    EXPECT_EQ(std::count(g2->ListaKompetencji.begin(), g2->ListaKompetencji.end(), link), 0);
}

TEST_F(StronaPracownikow, TheGroupColumnOfTheCompetencesIsPaintedInItsGroupsColour)
{
    g2->KolorNaGancie = clLime;
    KliknijKomorke(pracownicy, 1, 1);
    EXPECT_EQ(Piksel(kompetencje, 2, 1), ToQColor(clLime).rgb());
    EXPECT_EQ(Piksel(kompetencje, 2, 0), ToQColor(ColorToRGB(clBtnFace)).rgb());
}

TEST_F(StronaPracownikow, WorkerBreakButtonsActOnTheWorkerOfTheCurrentRow)
{
    KliknijKomorke(pracownicy, 2, 1);
    const std::size_t przed = p2->ListaOkresowN.size();
    Kliknij("Button_PracPrzerwaDodaj");
    EXPECT_EQ(p2->ListaOkresowN.size(), przed + 1);
    EXPECT_TRUE(p1->ListaOkresowN.empty());
    Kliknij("Button_PracPrzerwaUsun");
    EXPECT_EQ(p2->ListaOkresowN.size(), przed);
}

TEST_F(StronaGrup, NewColoursTakeTheToneChosenAndGreyScaleGreys)
{
    // One known colour in each group makes an unchanged group show up after the new colours are
    // dealt.
    for (const auto& g : Sp().ListaGrupKompetencji)
        g->KolorNaGancie = clRed;
    Kliknij("BitBtn_GrupaNoweKolory");
    // The menu opened by the button is hidden and its handler is called directly with the tone's
    // position, so no click inside a pop-up is needed.
    MenuTonacji().Menu->hide();
    MenuTonacji().PozycjaClick(1);
    for (const auto& g : Sp().ListaGrupKompetencji)
        EXPECT_NE(g->KolorNaGancie, clRed);
    EXPECT_EQ(Siatka(grupy).Cells(4, 1), ColorToString(g1->KolorNaGancie));

    Kliknij("Button_GrupaNoweKolorySkalaSzarosci");
    for (const auto& g : Sp().ListaGrupKompetencji) {
        // Grey means three equal components, for example 128, 128, 128.
        const QColor c = ToQColor(g->KolorNaGancie);
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << c.name().toStdString();
    }
}

TEST_F(StronaGrup, SaveToCsvWritesTheGridWhoseMenuWasOpenedLast)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("grupy.csv"));
    // The position is in the viewport's coordinates, and the event also needs it in screen
    // coordinates.
    const QPoint miejsce = Srodek(grupy, 1, 1);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, miejsce, grupy->viewport()->mapToGlobal(miejsce));
    QApplication::sendEvent(grupy->viewport(), &menu);
    zorv::test::Kontrolka<QMenu>(okno.get(), "PopupMenu1")->hide();
    TDialogAnswer plikDoZapisu;
    plikDoZapisu.Files = QStringList{plik};
    dialogi->Answer(plikDoZapisu);
    zorv::test::Kontrolka<QAction>(okno.get(), "ZapiszDoCsv1")->trigger();
    // Declared after the temporary folder, so the file is closed before the folder is deleted at
    // the end of the test.
    QFile wynik(plik);
    ASSERT_TRUE(wynik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wynik.readLine().startsWith("Id;Nazwa;Symbol"));
}

// With no worker left, the commands that need a worker's row do nothing.
TEST_F(StronaPracownikow, CommandsOnAWorkersRowDoNothingWithoutWorkers)
{
    // Index 0 is valid for as long as the list is not empty, so removing from the front reaches
    // the last worker without counting.
    while (!Sp().ListaPracownikow.empty())
        Sp().UsunZaznaczonegoPracownika(0);
    okno->Wypelnij();
    for (const char* przycisk : {"Button_R_Add", "Button_R_Remove", "Button_PracPrzerwaDodaj", "Button_PracPrzerwaUsun"})
        Kliknij(przycisk);
    for (const char* strzalka : {"SpinButton_Pracownicy_Up", "SpinButton_Pracownicy_Down"})
        QTest::mouseClick(zorv::test::Kontrolka<QWidget>(okno.get(), strzalka), Qt::LeftButton);
    Enter(kompetencje);
    Enter(Widok("sg_PracownikPrzerwyNadgodziny"));
    EXPECT_TRUE(Sp().ListaPracownikow.empty());
    EXPECT_EQ(Siatka(pracownicy).RowCount(), 2) << "the heading and one empty row";
}

} // namespace
