/*
 * Drives the navigation tree of the main window and its link to the data grids. A key pressed in a
 * grid goes through AktualizacjaDanychZeSG, which marks the selected node changed or runs its
 * check; KontrolaDanych takes the grid into the model, and the result comes back as a node image
 * that is then passed up to the groups. The tree hangs on the global O_S, and the hooks and window
 * state are global too, so the fixture sets them up and clears them. RPX_DrzewoCreate has to run
 * before nodes can be selected or opened.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <set>
#include <vector>

#include "app/dezaktualizacjadanych.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "app/stanoknaglownego.h"
#include "files/plikzorv.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tprocestech.h"
#include "support/procesyfixture.h"
#include "support/testenvironment.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"

namespace {

using zorv::test::ScriptedDialogs;

// Key codes as the grid handler receives them. A serves as a key without a command of its own,
// even together with Ctrl.
constexpr uint16_t kEnter = 13;
constexpr uint16_t kS = 83;
constexpr uint16_t kA = 65;

class Nawigacja : public zorv::test::ProcesyTest {
protected:
    void SetUp() override
    {
        ProcesyTest::SetUp();
        // O_S holds the tree by raw pointer. Nothing here deletes it directly; TearDown gives it
        // up through UsunGUI.
        O_S->GUI = new INTERFEJS();
        nawigacja().RPX_DrzewoCreate();
    }

    void TearDown() override
    {
        // Tests install lambdas that capture their local variables by reference. Those locals are
        // gone by now, so the hooks are emptied before the rest is torn down.
        HakiNawigacji() = {};
        O_S->UsunGUI();
        ProcesyTest::TearDown();
    }

    static INTERFEJS& nawigacja() { return *O_S->GUI; }

    // Gives the images of the whole tree in node order, so one comparison also catches a node that
    // changed when it should not. Image 0 means changed, 1 applied and 2 a node whose image does
    // not follow the data.
    static std::vector<int32_t> Obrazki()
    {
        std::vector<int32_t> wynik;
        for (const TWezelNawigacji& w : nawigacja().Wezly())
            wynik.push_back(w.ImageIndex);
        return wynik;
    }

    static void WszystkieZastosowane()
    {
        // The root, node 0, is left out on purpose: it can reach image 1 only through the group
        // update that follows.
        for (uint16_t i = 1; i <= 15; ++i)
            nawigacja().TwImageIndeksy(i, true);
        nawigacja().UaktualnienieTNObrazkowWDrzewie();
    }

    // P1 before itself in the structure matrix.
    void PetlaWStrukturze() const
    {
        // The grids are filled from the model first and the mark is put in afterwards, so the mark
        // is the one thing in which the structure differs.
        ProcesyDoSG(Program());
        okno->SG_ProcessesStructure.SetCells(1, 1, QStringLiteral("x"));
    }
};

TEST_F(Nawigacja, TheTreeHasOneNodePerElementUnderFourRoots)
{
    const auto& wezly = nawigacja().Wezly();
    ASSERT_EQ(wezly.size(), 30u);
    ASSERT_EQ(nawigacja().Drzewo.size(), 30u);
    std::vector<int32_t> korzenie;
    for (size_t k = 0; k < wezly.size(); ++k) {
        EXPECT_EQ(wezly[k].Caption, nawigacja().Drzewo[k]->Nazwa) << k;
        EXPECT_EQ(nawigacja().Drzewo[k]->TreeNodeIndex, k);
        if (wezly[k].Rodzic < 0)
            korzenie.push_back(static_cast<int32_t>(k));
        // Nodes 0 to 15 start at -1, with no data state shown yet, while those from 16 on start
        // with their fixed image 2.
        EXPECT_EQ(wezly[k].ImageIndex, k >= 16 ? 2 : -1) << k;
    }
    EXPECT_EQ(korzenie, (std::vector<int32_t>{0, 17, 23, 29}));

    struct Grupa {
        int32_t rodzic;
        std::vector<int32_t> dzieci;
    };
    // Read with the roots above, this fixes the whole shape: 0 covers 1 to 16, 17 covers 18 to 22,
    // 23 covers 24 to 28, and 29 stands without children.
    const Grupa grupy[] = {
        {0, {1, 6, 15}}, {1, {2, 3, 4, 5}},          {6, {7, 8, 9, 10, 11, 12, 13, 14}},
        {15, {16}},      {17, {18, 19, 20, 21, 22}}, {23, {24, 25, 26, 27, 28}},
    };
    for (const Grupa& g : grupy) {
        std::vector<int32_t> dzieci;
        for (size_t k = 0; k < wezly.size(); ++k)
            if (wezly[k].Rodzic == g.rodzic)
                dzieci.push_back(static_cast<int32_t>(k));
        EXPECT_EQ(dzieci, g.dzieci) << "children of " << g.rodzic;
        EXPECT_TRUE(wezly[static_cast<size_t>(g.rodzic)].Expanded) << g.rodzic;
    }
    EXPECT_TRUE(StanOknaGlownego().PanelNawigacjiVisible);
}

TEST_F(Nawigacja, ElementsCarryTheirWindowsPagesGridsAndChecks)
{
    // Expected contents of one tree element, with k as its node index. The text "nil" is a literal
    // value for a page or grid the element does not have. Elements may share page A and differ in
    // page B, as 11 and 13 do on TabSheet_Operations.
    struct Wiersz {
        size_t k;
        const char* nazwa;
        const char* symbol;
        uint16_t poziom, okno, kontrola;
        const char* a;
        const char* b;
        const char* siatka;
    };
    const Wiersz wiersze[] = {
        {0, "Dane wejściowe", "WprD", 0, 2, 1, "TabSheet_Stanowiska", "nil", "SG_Stanowiska"},
        {2, "Kalendarze", "C", 2, 2, 5, "TabSheet_Kalendarze", "nil", "SG_BazaKalendarzy"},
        {8, "Struktury procesów", "P", 2, 1, 6, "TabSheet_ProcessesStructure", "nil", "SG_ProcessesStructure"},
        {11, "Tpz-ty", "Tpz", 2, 1, 4, "TabSheet_Operations", "TabSheet_tpz", "SG_OpisProcesow_tpz"},
        {13, "Zrównoleglenie", "%", 2, 1, 4, "TabSheet_Operations", "TabSheet_Parallel",
         "SG_OpisProcesow_ZachodzenieOperacji"},
        {16, "Graf zlecenia", "Gz", 2, 14, 7, "TabSheet_Graf_Ustawienia", "nil", "nil"},
        {17, "Harmonogramowanie", "H", 0, 13, 0, "TabSheet_SchedulingParameters", "nil", "SG_VariantsWeights"},
        {22, "Szczegóły grup zleceń", "szG", 1, 3, 0, "TabScheet_szczegolyGrupZlecen", "nil",
         "SG_Szczegoly_GrupZlecen"},
        {28, "Porównanie kryteriów", "Oc1", 1, 4, 0, "Compare_Criteria", "nil", "SG_StopnieWaznosci"},
        {29, "Raport", "R", 0, 6, 0, "TabSheet_ScheduleObjectives", "nil", "nil"},
    };
    for (const Wiersz& w : wiersze) {
        const ELEMENT_I& e = *nawigacja().Drzewo[w.k];
        EXPECT_EQ(e.Nazwa, QString::fromUtf8(w.nazwa)) << w.k;
        EXPECT_EQ(e.Symbol, QString::fromUtf8(w.symbol)) << w.k;
        EXPECT_EQ(e.PoziomWDrzewie, w.poziom) << w.k;
        EXPECT_EQ(e.FormNr, w.okno) << w.k;
        EXPECT_EQ(e.NrFunkcjiKontrolnej, w.kontrola) << w.k;
        EXPECT_EQ(e.TabSheetAName, QString::fromLatin1(w.a)) << w.k;
        EXPECT_EQ(e.TabSheetBName, QString::fromLatin1(w.b)) << w.k;
        EXPECT_EQ(e.SGName, QString::fromLatin1(w.siatka)) << w.k;
    }
}

TEST_F(Nawigacja, NodeImagesFollowTheDataStateOnlyUpToNode16)
{
    struct Przypadek {
        uint16_t i;
        bool ok;
        int32_t obrazek;
    };
    // Node 16 is the last one whose image reacts. Nodes 17 and 29 keep image 2 whatever state is
    // passed in.
    for (const Przypadek& p : {Przypadek{3, true, 1}, Przypadek{3, false, 0}, Przypadek{16, true, 1},
                               Przypadek{16, false, 0}, Przypadek{17, true, 2}, Przypadek{17, false, 2},
                               Przypadek{29, true, 2}}) {
        nawigacja().TwImageIndeksy(p.i, p.ok);
        EXPECT_EQ(nawigacja().Wezly()[p.i].ImageIndex, p.obrazek) << p.i << " " << p.ok;
    }
    nawigacja().TwImageIndeksy(30, true);
    EXPECT_EQ(nawigacja().Wezly().size(), 30u) << "no node beyond the last";
}

TEST_F(Nawigacja, AGroupShowsAppliedOnlyWhenAllItsChildrenDo)
{
    WszystkieZastosowane();
    std::vector<int32_t> oczekiwane(30, 2);
    // The first sixteen entries, nodes 0 to 15, become applied; nodes 16 to 29 keep the 2 they
    // were filled with.
    std::fill(oczekiwane.begin(), oczekiwane.begin() + 16, 1);
    EXPECT_EQ(Obrazki(), oczekiwane);

    nawigacja().TwImageIndeksy(9, false);
    nawigacja().UaktualnienieTNObrazkowWDrzewie();
    // Node 9 lies in group 6, and group 6 lies under root 0, so one changed element turns three
    // images. Groups 1 and 15 have no part in it.
    oczekiwane[9] = oczekiwane[6] = oczekiwane[0] = 0;
    EXPECT_EQ(Obrazki(), oczekiwane) << "operations changed: their group and the root, not the other groups";

    nawigacja().TwImageIndeksy(9, true);
    nawigacja().UaktualnienieTNObrazkowWDrzewie();
    oczekiwane[9] = oczekiwane[6] = oczekiwane[0] = 1;
    EXPECT_EQ(Obrazki(), oczekiwane) << "a group comes back once its last child is applied";

    // Node 15 is a parent through node 16 but stands for data of its own. The group update must
    // therefore keep its 0 instead of working it out from the child, and still pass it on to the
    // root.
    nawigacja().TwImageIndeksy(15, false);
    nawigacja().UaktualnienieTNObrazkowWDrzewie();
    EXPECT_EQ(Obrazki()[15], 0) << "the orders keep their own image beside their graph";
    EXPECT_EQ(Obrazki()[16], 2);
    EXPECT_EQ(Obrazki()[0], 0);
}

TEST_F(Nawigacja, EnterOrCtrlSAppliesTheCurrentElementAnyOtherKeyMarksItChanged)
{
    WszystkieZastosowane();
    nawigacja().Zaznacz(3);
    // Set beforehand, so that the false found at the end can only come from the key presses.
    BazaKryteriow()->OcenyWyznaczone = true;
    struct Klawisz {
        uint16_t key;
        bool ctrl, alt;
        int32_t obrazek;
    };
    // The rows build on each other: a row finds the image left by the one before it. Plain S is an
    // edit and Ctrl+S applies. Ctrl with Alt is how AltGr arrives on Windows, and AltGr+S types a
    // Polish letter, so the last row counts as an edit.
    const Klawisz klawisze[] = {
        {kA, false, false, 0}, {kEnter, false, false, 1}, {kS, false, false, 0},
        {kS, true, false, 1},  {kA, true, false, 0},      {kS, true, true, 0},
    };
    for (const Klawisz& k : klawisze) {
        AktualizacjaDanychZeSG(okno->SG_ZleceniaP, k.key, k.ctrl, k.alt);
        EXPECT_EQ(Obrazki()[3], k.obrazek) << k.key << " ctrl " << k.ctrl << " alt " << k.alt;
        EXPECT_EQ(Obrazki()[1], k.obrazek) << "its group follows";
        EXPECT_EQ(nawigacja().Drzewo[3]->ZaktualizowaneDane, k.obrazek == 1);
    }
    EXPECT_FALSE(BazaKryteriow()->OcenyWyznaczone) << "a change asks for the ratings again";
}

// The column of the grid headed by that text.
int32_t Kolumna(const TStringGrid& sg, const char* naglowek)
{
    for (int32_t c = 0; c < sg.ColCount(); ++c)
        if (sg.Cells(c, 0) == QLatin1String(naglowek))
            return c;
    // ADD_FAILURE does not stop the test. The caller goes on with column 0, so later failures in
    // the same test may only follow from this one.
    ADD_FAILURE() << "no column " << naglowek << " in " << sg.Name().toStdString();
    return 0;
}

TEST_F(Nawigacja, EachCheckTakesItsGroupsGridIntoTheModel)
{
    // The window has to be open before the grids are filled, because SG_Stanowiska belongs to it.
    TStanFormZasoby& zasoby = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(System());
    ZleceniaDoSG(Program());
    ProcesyDoSG(Program());
    struct Przypadek {
        uint16_t nr;
        TStringGrid* siatka;
        int32_t wiersz;
        // Reads the name from the model at the moment of the call, so the comparison sees what the
        // check has just stored.
        std::function<QString()> nazwa;
    };
    const Przypadek przypadki[] = {
        {1, &zasoby.SG_Stanowiska, 1, [this] { return m1->Nazwa; }},
        {2, &okno->SG_ZleceniaP, 1, [this] { return zlecenie->Nazwa; }},
        {3, &okno->SG_ProcesyT, 1, [this] { return p1->Nazwa; }},
        {6, &okno->SG_ProcesyT, 2, [this] { return p2->Nazwa; }},
    };
    for (const Przypadek& p : przypadki) {
        // The text carries the check number, for example "Nowa 6", so a name left by an earlier
        // case cannot pass for the new one.
        const QString nowa = QStringLiteral("Nowa %1").arg(p.nr);
        p.siatka->SetCells(Kolumna(*p.siatka, "Nazwa"), p.wiersz, nowa);
        EXPECT_TRUE(nawigacja().KontrolaDanych(p.nr)) << p.nr;
        EXPECT_EQ(p.nazwa(), nowa) << p.nr;
    }
    EXPECT_TRUE(nawigacja().KontrolaDanych(7)) << "a number without a check applies nothing";
}

TEST_F(Nawigacja, CheckFiveWithTheOrdersHeadingRowAppliesNothing)
{
    ZleceniaDoSG(Program());
    PokazPodprocesyZlecenia(Program(), 0);
    TStringGrid& podprocesy = okno->SG_ZleceniaPodprocesy;
    ASSERT_GT(podprocesy.RowCount(), 1);
    // Serves as a telltale: the text survives as long as the grid is not refilled from the model.
    podprocesy.SetCells(1, 1, QStringLiteral("zmienione"));
    // The heading row is current only while the grid has no fixed row.
    okno->SG_ZleceniaP.SetFixedRows(0);
    okno->SG_ZleceniaP.SetRow(0);
    ASSERT_EQ(okno->SG_ZleceniaP.Row(), 0);
    // Row 1 stands for order 0, so the heading row has no order behind it. The check must then
    // leave the grid alone and still return true.
    EXPECT_TRUE(nawigacja().KontrolaDanych(5));
    EXPECT_EQ(podprocesy.Cells(1, 1), QStringLiteral("zmienione")) << "the grid was neither read nor refilled";

    okno->SG_ZleceniaP.SetFixedRows(1);
    okno->SG_ZleceniaP.SetRow(1);
    EXPECT_TRUE(nawigacja().KontrolaDanych(5));
    EXPECT_NE(podprocesy.Cells(1, 1), QStringLiteral("zmienione")) << "row 1 is the first order";
}

TEST_F(Nawigacja, ALoopInTheStructuresKeepsTheProcessesOutAndTheNodeChanged)
{
    PetlaWStrukturze();
    okno->SG_ProcesyT.SetCells(2, 1, QStringLiteral("Nowa nazwa"));
    ScriptedDialogs().Clear();
    // Checks 3 and 6 both cover process data, so the loop has to stop both. The edited name
    // remains in the grid while the model keeps "Korpus".
    EXPECT_FALSE(nawigacja().KontrolaDanych(3));
    EXPECT_FALSE(nawigacja().KontrolaDanych(6));
    EXPECT_EQ(p1->Nazwa, QStringLiteral("Korpus"));
    EXPECT_TRUE(p1->ListaPoprzednikowProcesu.empty());

    WszystkieZastosowane();
    nawigacja().Zaznacz(7);
    // The first key marks node 7 changed. Enter then tries to apply it, and the refused check must
    // leave the image at 0.
    AktualizacjaDanychZeSG(okno->SG_ProcesyT, kA, false, false);
    AktualizacjaDanychZeSG(okno->SG_ProcesyT, kEnter, false, false);
    EXPECT_EQ(Obrazki()[7], 0) << "nothing applied: the node stays changed";
    EXPECT_FALSE(nawigacja().Drzewo[7]->ZaktualizowaneDane);
    EXPECT_EQ(p1->Nazwa, QStringLiteral("Korpus"));

    // Clearing the cell removes the loop. The same Enter now succeeds and takes in the name that
    // has been waiting in the grid since the start.
    okno->SG_ProcessesStructure.SetCells(1, 1, QString());
    AktualizacjaDanychZeSG(okno->SG_ProcesyT, kEnter, false, false);
    EXPECT_EQ(Obrazki()[7], 1);
    EXPECT_EQ(p1->Nazwa, QStringLiteral("Nowa nazwa"));
}

TEST_F(Nawigacja, CheckingAllDataShowsEachNodeItsOwnChecksResult)
{
    ScriptedDialogs().Clear();
    nawigacja().KontrolaWszystkichDanych(false);
    std::vector<int32_t> oczekiwane(30, 2);
    std::fill(oczekiwane.begin(), oczekiwane.begin() + 16, 1);
    EXPECT_EQ(Obrazki(), oczekiwane);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    PetlaWStrukturze();
    ScriptedDialogs().Clear();
    nawigacja().KontrolaWszystkichDanych(true);
    // Nodes 7 and 8 fail their own checks, and 6 and 0 follow as their group and root. Nodes 9 to
    // 14 stay at 1 although they are in the same group.
    for (int32_t k : {6, 7, 8, 0})
        oczekiwane[static_cast<size_t>(k)] = 0;
    EXPECT_EQ(Obrazki(), oczekiwane) << "the process nodes stay changed, and with them the root";
    EXPECT_TRUE(ScriptedDialogs().Texts().contains(QStringLiteral("Nie wszystkie dane zostały zapisane!")));

    nawigacja().KontrolaWszystkichDanych(false);
    EXPECT_EQ(Obrazki()[7], 1) << "without the checks every node counts as applied";
}

TEST_F(Nawigacja, FollowingTheActiveWindowSkipsTheFirstTwoElements)
{
    std::set<uint16_t> pasujace;
    // The set is captured by reference, so each case below changes the hook's answers just by
    // assigning a new set.
    HakiNawigacji().PasujeDoAktywnegoOkna = [&pasujace](const ELEMENT_I& e) {
        return pasujace.count(e.TreeNodeIndex) > 0;
    };
    std::vector<uint16_t> otwarte;
    HakiNawigacji().PokazElement = [&otwarte](const ELEMENT_I& e) { otwarte.push_back(e.TreeNodeIndex); };

    nawigacja().Zaznacz(20);
    // Whatever the selection of node 20 opened is dropped, so the list holds just what the cases
    // open.
    otwarte.clear();
    struct Przypadek {
        std::set<uint16_t> pasujace;
        int32_t wynik;
        int32_t zaznaczony;
    };
    // Nodes 0 and 1 do not count even when they match, so {0, 1, 3} gives 3 and {0, 1} gives -1.
    // Without a match the selection stays where it was. When 23 and 26 both match, 26 is taken.
    const Przypadek przypadki[] = {
        {{0, 1, 3}, 3, 3}, {{0, 1}, -1, 3}, {{}, -1, 3}, {{23, 26}, 26, 26}, {{11}, 11, 11},
    };
    for (const Przypadek& p : przypadki) {
        pasujace = p.pasujace;
        EXPECT_EQ(nawigacja().RPX_PokazOdpowiedniTreeNode(), p.wynik);
        EXPECT_EQ(nawigacja().Zaznaczony(), p.zaznaczony);
    }
    EXPECT_EQ(otwarte, (std::vector<uint16_t>{3, 26, 11})) << "a new selection opens its element";
    EXPECT_EQ(StanOknaGlownego().StatusPanels[4], QStringLiteral("Wybr.: Tpz-ty, i: 11"));
    EXPECT_EQ(nawigacja().BiezacyElement(), nawigacja().Drzewo[11].get());
}

TEST_F(Nawigacja, ATreeWithoutNodesOpensNothing)
{
    int otwarcia = 0;
    HakiNawigacji().PokazElement = [&otwarcia](const ELEMENT_I&) { ++otwarcia; };
    // Puts in a tree on which RPX_DrzewoCreate has not run, so there is no element 3 to open. The
    // same call opens it once the nodes exist.
    O_S->UsunGUI();
    O_S->GUI = new INTERFEJS();
    nawigacja().RPX_PokazOdpowiedniTabSheet(3);
    EXPECT_EQ(otwarcia, 0);
    EXPECT_EQ(nawigacja().BiezacyElement(), nullptr);
    nawigacja().RPX_DrzewoCreate();
    nawigacja().RPX_PokazOdpowiedniTabSheet(3);
    EXPECT_EQ(otwarcia, 1);
}

TEST_F(Nawigacja, ThePackageInterfaceOwnsTheNavigationAndOpensOnTheOrders)
{
    O_S->UsunGUI();
    // No tree is created by hand here: this call has to make it, select node 15 and install the
    // check hook.
    O_S->RPX_ObslugaGui(false);
    ASSERT_NE(O_S->GUI, nullptr);
    EXPECT_EQ(nawigacja().Zaznaczony(), 15);
    EXPECT_EQ(StanOknaGlownego().StatusPanels[4], QStringLiteral("Wybr.: Zlecenia produkcyjne, i: 15"));
    ASSERT_TRUE(HakKontrolaWszystkichDanych());
    HakKontrolaWszystkichDanych()(false);
    EXPECT_EQ(Obrazki()[0], 1);

    O_S->RPX_LikwidacjaGui();
    EXPECT_EQ(O_S->GUI, nullptr);
    EXPECT_FALSE(StanOknaGlownego().PanelNawigacjiVisible);
    // The hook and the update call below run with no tree left. They have to return without using
    // GUI and without creating a new one.
    HakKontrolaWszystkichDanych()(true);
    RPX_DezaktualizacjaDanychZeSG();
    EXPECT_EQ(O_S->GUI, nullptr) << "the hooks reach no freed tree";
}

} // namespace
