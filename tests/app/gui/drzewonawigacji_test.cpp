/*
 * Tests the navigation tree of the main window in both directions: a click on a node opens a
 * window on the right page, and work in a window moves the tree's selection. The fixture registers
 * the program's windows, puts simple substitutes under numbers 1 and 13, then creates the main
 * window, the INTERFEJS object and the tree, in that order. Tests drive the tree and grids with
 * simulated clicks and keys, or report a page through UIState. They read the outcome from current
 * pages, the text of StatusPanel4 and the pixels painted in a node's row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "app/dezaktualizacjadanych.h"
#include "app/gui/drzewonawigacji.h"
#include "app/gui/oknanawigacji.h"
#include "app/gui/oknaprogramu.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "files/gui/raportproblemu.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/scripteddialogs.h"
#include "views/rysunekgrafu.h"
#include "support/kontrolkiokna.h"
#include "support/oknaprogramutestu.h"
#include "support/modelbuilder.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// One page of a substitute window. Inner pages make it hold a nested tab control, and a non-null
// siatka gives it a grid of that name. The defaults let a plain page be written by name alone, as
// in {"TabSheet_A"}.
struct TStrona {
    const char* nazwa;
    std::vector<TStrona> wewnetrzne = {};
    const char* siatka = nullptr;
};

// A window of the registry that the program does not have yet, built with
// the page and grid names the tree looks for; it keeps its grids.
class Zastepca : public QWidget {
public:
    Zastepca(QWidget* glowne, const char* nazwa, const std::vector<TStrona>& strony)
        : QWidget(glowne, Qt::Window)
    {
        setObjectName(QString::fromLatin1(nazwa));
        // Closing the window destroys it, so a pointer taken before a close must not be used after
        // it.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(400, 300);
        auto* uklad = new QVBoxLayout(this);
        uklad->addWidget(Zakladki(this, "PageControl1", strony));
    }

    // Shared ownership keeps each grid alive at least as long as the window, and lets a test find
    // a grid by its Name() without going through the view.
    std::vector<std::shared_ptr<TStringGrid>> siatki;

private:
    // Builds one tab per entry and calls itself for inner pages, which go into a control named
    // "PageControl2" whatever the depth. With kStronyOkna1 only TabSheet_Operations has inner
    // pages, so a search for that name has a single match.
    QTabWidget* Zakladki(QWidget* rodzic, const char* nazwa, const std::vector<TStrona>& strony)
    {
        auto* zakladki = new QTabWidget(rodzic);
        zakladki->setObjectName(QString::fromLatin1(nazwa));
        for (const TStrona& s : strony) {
            auto* strona = new QWidget(zakladki);
            strona->setObjectName(QString::fromLatin1(s.nazwa));
            auto* uklad = new QVBoxLayout(strona);
            if (!s.wewnetrzne.empty())
                uklad->addWidget(Zakladki(strona, "PageControl2", s.wewnetrzne));
            if (s.siatka) {
                siatki.push_back(std::make_shared<TStringGrid>(QString::fromLatin1(s.siatka)));
                auto* widok = new TStringGridView(siatki.back(), strona);
                PodlaczSiatkeDanych(*widok);
                uklad->addWidget(widok);
            }
            // QTabWidget makes the first page added the current one, so a new window starts on the
            // first entry of its list.
            zakladki->addTab(strona, QString::fromLatin1(s.nazwa));
        }
        return zakladki;
    }
};

const std::vector<TStrona> kStronyOkna1 = {
    {"TabSheet_TechnProcesses", {}, "SG_ProcesyT"},
    {"TabSheet_ProcessesStructure", {}, "SG_ProcessesStructure"},
    {"TabSheet_Operations",
     {{"TabSheet_OperationNames", {}, "SG_OpisProcesow_ListaOperacji"},
      {"TabSheet_t", {}, "SG_OpisProcesow_t"},
      {"TabSheet_tpz", {}, "SG_OpisProcesow_tpz"},
      {"TabSheet_OpCost", {}, "SG_OpisProcesow_koszt"},
      {"TabSheet_Parallel", {}, "SG_OpisProcesow_ZachodzenieOperacji"},
      {"TabSheet_przebiegiRownolegle_czas", {}, "SG_OpisProcesow_OpoznienieNastepnejOp"}}},
    {"TabSheet_Orders", {}, "SG_ZleceniaP"},
};

class DrzewoNawigacji : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        UtworzUIState();
        // A path left over from an earlier test must not reach the main window created below.
        PendingOpenPath.clear();
        // Tests close and delete windows while the application object goes on serving later tests;
        // without this, closing the last visible window would ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        ZarejestrujOknaProgramu();
        // Runs after ZarejestrujOknaProgramu so that the substitutes are the last registration
        // under 1 and 13.
        Zastepuj(1, "Form_k1", kStronyOkna1);
        Zastepuj(13, "Form_UstawieniaHarm", {{"TabSheet_A"}, {"TabSheet_B"}, {"TabSheet_C"}});
        okno = new TForm5(QStringList(), {nullptr, [](const QString&) { return true; }});
        okno->show();
        O_S->GUI = new INTERFEJS();
        O_S->GUI->RPX_DrzewoCreate();
        drzewo = zorv::test::Kontrolka<TDrzewoNawigacji>(okno, "TreeView1");
        QApplication::processEvents();
        // Drops whatever was recorded during start-up, so a test that expects no dialog sees only
        // its own.
        zorv::test::ScriptedDialogs().Clear();
    }

    // Takes the fixture down in reverse: the GUI object goes while the main window and its tree
    // still exist, then the main window, then the remaining windows, and the base fixture last.
    void TearDown() override
    {
        O_S->UsunGUI();
        delete okno;
        zorv::test::ZamknijOknaProgramuTestu();
        CentralObjectTest::TearDown();
    }

    static void Zastepuj(uint16_t nr, const char* nazwa, const std::vector<TStrona>& strony)
    {
        // The page list is captured by value because callers may pass a temporary, as SetUp does
        // for window 13, while the factory runs only when the window is first asked for. The name
        // is captured as a bare pointer, so it has to be a string literal or live as long as the
        // registration.
        ZarejestrujOkno(nr, [nazwa, strony](QWidget* glowne) { return new Zastepca(glowne, nazwa, strony); });
    }

    // Gives null when the window is not open or has no such tab control. Tests that use the result
    // directly have to open the window first.
    static QTabWidget* Zakladki(uint16_t nr, const char* nazwa)
    {
        QWidget* w = FormaNr(nr);
        return w ? w->findChild<QTabWidget*>(QString::fromLatin1(nazwa)) : nullptr;
    }

    // An absent window, control or page yields an empty string, so the comparison in a test fails
    // with a readable message instead of crashing.
    static QString AktywnaStrona(uint16_t nr, const char* zakladki)
    {
        const QTabWidget* pc = Zakladki(nr, zakladki);
        return pc && pc->currentWidget() ? pc->currentWidget()->objectName() : QString();
    }

    // The planner clicks node k.
    void Kliknij(int32_t k) const
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        QTreeWidgetItem* wezel = drzewo->Wezel(k);
        ASSERT_NE(wezel, nullptr);
        // The rectangle below is in viewport coordinates, so the node is scrolled into view before
        // its centre is clicked. The click goes to the viewport because that is the widget of an
        // item view that receives mouse events.
        drzewo->scrollToItem(wezel);
        QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, drzewo->visualItemRect(wezel).center());
    }

    // The planner works on page `strona` of window nr's page control.
    static void Pracuj(uint16_t nr, const char* zakladki, const char* strona)
    {
        QTabWidget* pc = Zakladki(nr, zakladki);
        ASSERT_NE(pc, nullptr) << nr << " " << zakladki;
        QWidget* s = pc->findChild<QWidget*>(QString::fromLatin1(strona));
        ASSERT_NE(s, nullptr) << strona;
        pc->setCurrentWidget(s);
        // Reports s as the widget in use, which is the state the tree is later asked to match.
        UIState()->UpdateFrom(s);
    }

    // How many pixels of node k's row show the colour of image i.
    int PikseleObrazka(int32_t k, int32_t i) const
    {
        // The row's rectangle and the grabbed image share the viewport's coordinates, so they
        // match pixel for pixel at a device pixel ratio of 1.
        const QRect wiersz = drzewo->visualItemRect(drzewo->Wezel(k));
        const QImage obraz = drzewo->viewport()->grab().toImage();
        const QRgb kolor = TDrzewoNawigacji::KolorObrazka(i).rgb();
        // Each exact colour match adds 1. Points outside the image add 0, so a row scrolled out of
        // view counts as 0.
        int n = 0;
        for (int y = wiersz.top(); y <= wiersz.bottom(); ++y)
            for (int x = wiersz.left(); x <= wiersz.right(); ++x)
                n += obraz.valid(x, y) && obraz.pixel(x, y) == kolor;
        return n;
    }

    QString Panel4() const { return zorv::test::Kontrolka<QLabel>(okno, "StatusPanel4")->text(); }

    // Owned by the fixture and deleted in TearDown; drzewo is found inside this window and must
    // not be used after it is gone.
    TForm5* okno = nullptr;
    TDrzewoNawigacji* drzewo = nullptr;
};

TEST_F(DrzewoNawigacji, TheTreeShowsTheNodesUnderFourRootsWithTheirImages)
{
    ASSERT_EQ(drzewo->topLevelItemCount(), 4);
    const char* korzenie[] = {"Dane wejściowe", "Harmonogramowanie", "Ocena wielokryterialna", "Raport"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drzewo->topLevelItem(i)->text(0), QString::fromUtf8(korzenie[i]));
    EXPECT_EQ(drzewo->Wezel(3)->parent(), drzewo->Wezel(1));
    EXPECT_EQ(drzewo->Wezel(11)->parent(), drzewo->Wezel(6));
    EXPECT_EQ(drzewo->Wezel(16)->parent(), drzewo->Wezel(15));
    for (int32_t k : {0, 1, 6, 15, 17, 23})
        EXPECT_TRUE(drzewo->Wezel(k)->isExpanded()) << k;

    // A lower bound of 100 pixels shows that the image is there without tying the test to its
    // exact size or shape.
    EXPECT_GT(PikseleObrazka(16, kObrazekBezStanu), 100);
    EXPECT_EQ(PikseleObrazka(3, kObrazekZastosowane), 0);
    // The same node is measured on both sides of this call: node 3 goes from 0 pixels of the
    // applied colour to more than 100, and root 0 shows it too.
    O_S->GUI->KontrolaWszystkichDanych(false);
    EXPECT_GT(PikseleObrazka(3, kObrazekZastosowane), 100);
    EXPECT_GT(PikseleObrazka(0, kObrazekZastosowane), 100);
}

TEST_F(DrzewoNawigacji, SelectingANodeOpensItsWindowOnItsPagesAndNamesItInTheStatusBar)
{
    Kliknij(2);
    ASSERT_NE(FormaNr(2), nullptr);
    EXPECT_TRUE(FormaNr(2)->isVisible());
    EXPECT_EQ(AktywnaStrona(2, "PageControl1"), QStringLiteral("TabSheet_Kalendarze"));
    EXPECT_EQ(Panel4(), QStringLiteral("Wybr.: Kalendarze, i: 2"));

    // Puts the work back in the tree and turns window 2 to its first page. The assertion that node
    // 2 is still selected matters: the next click then changes no selection, so it proves that a
    // click alone opens the node.
    UIState()->UpdateFrom(drzewo);
    Zakladki(2, "PageControl1")->setCurrentIndex(0);
    ASSERT_EQ(O_S->GUI->Zaznaczony(), 2);
    Kliknij(2);
    EXPECT_EQ(AktywnaStrona(2, "PageControl1"), QStringLiteral("TabSheet_Kalendarze"))
        << "a click on the selected node opens it again";

    // Node 11 lies two levels deep, so both the outer page and the inner page have to be turned.
    Kliknij(11);
    EXPECT_EQ(AktywnaStrona(1, "PageControl1"), QStringLiteral("TabSheet_Operations"));
    EXPECT_EQ(AktywnaStrona(1, "PageControl2"), QStringLiteral("TabSheet_tpz"));
    EXPECT_EQ(Panel4(), QStringLiteral("Wybr.: Tpz-ty, i: 11"));

    // Node 16 needs an order to draw: one is added to the programme and chosen as index 0 before
    // the click.
    TProcesTech* proces = zorv::test::DodajProces(*ProgramProdukcji(), {1}, nullptr);
    ProgramProdukcji()->DodajZlecenieP(proces, nullptr, true);
    O_S->wRysunekGrafu->iZlecenia = 0;
    UtworzFormeJesliNieMa(14, true);
    // Moved off the first page beforehand, so that index 0 afterwards is the work of the click.
    Zakladki(14, "PageControl1")->setCurrentIndex(1);
    Kliknij(16);
    EXPECT_EQ(Zakladki(14, "PageControl1")->currentIndex(), 0) << "the graph window opens on its first page";
    EXPECT_NE(O_S->wRysunekGrafu->wRysZlecenia, nullptr) << "with the chosen order's graph drawn";

    // Window 13 is left on its third page and hidden. The click has to show it again without
    // turning the page.
    UtworzFormeJesliNieMa(13, true);
    Zakladki(13, "PageControl1")->setCurrentIndex(2);
    FormaNr(13)->hide();
    Kliknij(17);
    EXPECT_TRUE(FormaNr(13)->isVisible());
    EXPECT_EQ(Zakladki(13, "PageControl1")->currentIndex(), 2) << "the settings window keeps its page";
    EXPECT_EQ(O_S->GUI->BiezacyElement(), O_S->GUI->Drzewo[17].get());
}

TEST_F(DrzewoNawigacji, ANodeFitsTheColumnsOfItsGrid)
{
    UtworzFormeJesliNieMa(1, true);
    // The cast holds only because SetUp registered Zastepca under number 1.
    auto* zastepca = static_cast<Zastepca*>(FormaNr(1));
    TStringGrid* zlecenia = nullptr;
    for (const auto& s : zastepca->siatki)
        if (s->Name() == QLatin1String("SG_ZleceniaP"))
            zlecenia = s.get();
    ASSERT_NE(zlecenia, nullptr);
    zlecenia->SetCells(1, 1, QStringLiteral("Zlecenie o bardzo długiej nazwie, której kolumna nie mieści"));
    // Read after the long text is set and before the click, so the growth checked below comes from
    // opening the node.
    const int32_t przed = zlecenia->ColWidths(1);
    Kliknij(15);
    EXPECT_EQ(AktywnaStrona(1, "PageControl1"), QStringLiteral("TabSheet_Orders"));
    EXPECT_GT(zlecenia->ColWidths(1), przed);
}

TEST_F(DrzewoNawigacji, ANodeOfAWindowNotRegisteredOpensNothingAndSaysNothing)
{
    // A null factory leaves number 1 without a window. Node 15 is still selected and named in the
    // status bar, but no window appears and no dialog is shown.
    ZarejestrujOkno(1, nullptr);
    Kliknij(15);
    EXPECT_EQ(FormaNr(1), nullptr);
    EXPECT_EQ(Panel4(), QStringLiteral("Wybr.: Zlecenia produkcyjne, i: 15"));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(DrzewoNawigacji, TheTreeFollowsTheActiveWindowAndPage)
{
    for (uint16_t nr : {1, 2, 3})
        UtworzFormeJesliNieMa(nr, true);
    struct Przypadek {
        uint16_t okno;
        const char* zakladki;
        const char* strona;
        // The node expected for the page; a negative number marks a step that only turns the page
        // and is not checked.
        int32_t wezel;
    };
    // The order matters: TabSheet_Operations is turned first, with -2, so that the two
    // PageControl2 cases after it work on inner pages of the outer page then current.
    const Przypadek przypadki[] = {
        {2, "PageControl1", "TabSheet_Stanowiska", 3},
        {2, "PageControl1", "TabSheet_Pracownicy", 5},
        {1, "PageControl1", "TabSheet_Operations", -2},
        {1, "PageControl2", "TabSheet_tpz", 11},
        {1, "PageControl2", "TabSheet_t", 10},
        {1, "PageControl1", "TabSheet_Orders", 15},
        {1, "PageControl1", "TabSheet_ProcessesStructure", 8},
        {3, "PageControl1", "TabSheet_ScheduleObjectives", 19},
        {3, "PageControl1", "TabScheet_szczegolyGrupZlecen", 22},
        {3, "PageControl1", "TabSheet_GanttChart", 18},
    };
    for (const Przypadek& p : przypadki) {
        Pracuj(p.okno, p.zakladki, p.strona);
        if (p.wezel < 0)
            continue;
        EXPECT_EQ(O_S->GUI->RPX_PokazOdpowiedniTreeNode(), p.wezel) << p.strona;
        EXPECT_EQ(drzewo->currentItem(), drzewo->Wezel(p.wezel)) << p.strona;
        EXPECT_EQ(Panel4(), QStringLiteral("Wybr.: %1, i: %2").arg(O_S->GUI->Drzewo[p.wezel]->Nazwa).arg(p.wezel));
    }

    UIState()->UpdateFrom(drzewo);
    // -1 means that no node matches. The selection then stays on 18, the node of the last case in
    // the table.
    EXPECT_EQ(O_S->GUI->RPX_PokazOdpowiedniTreeNode(), -1) << "the main window stands for no node";
    EXPECT_EQ(drzewo->currentItem(), drzewo->Wezel(18)) << "the selection stays";
}

TEST_F(DrzewoNawigacji, TurningAPageOfAWindowSelectsItsNode)
{
    UtworzFormeJesliNieMa(2, true);
    Pracuj(2, "PageControl1", "TabSheet_Stanowiska");
    // Unlike Pracuj, this turns the page without calling UpdateFrom, so the move from node 3 to
    // node 4 has to follow from the page change itself.
    Zakladki(2, "PageControl1")->setCurrentWidget(FormaNr(2)->findChild<QWidget*>("TabSheet_GrupyPracownikow"));
    EXPECT_EQ(O_S->GUI->Zaznaczony(), 4);
    EXPECT_EQ(Panel4(), QStringLiteral("Wybr.: Kompetencje, i: 4"));
}

TEST_F(DrzewoNawigacji, AChangeInADataGridRepaintsTheNodeAndItsGroups)
{
    O_S->GUI->KontrolaWszystkichDanych(false);
    Kliknij(3);
    // Takes no argument, so the click on node 3 before it is what singles out the data. Node 3 and
    // its groups 1 and 0 turn to the changed image, while node 6, on another branch, keeps the
    // applied one.
    RPX_DezaktualizacjaDanychZeSG();
    EXPECT_GT(PikseleObrazka(3, kObrazekZmienione), 100);
    EXPECT_GT(PikseleObrazka(1, kObrazekZmienione), 100);
    EXPECT_GT(PikseleObrazka(0, kObrazekZmienione), 100);
    EXPECT_GT(PikseleObrazka(6, kObrazekZastosowane), 100);
}

} // namespace

namespace {

TEST_F(DrzewoNawigacji, KeysInAProgrammeGridMarkAndApplyItsNode)
{
    O_S->GUI->KontrolaWszystkichDanych(false);
    Kliknij(15);
    auto* siatka = FormaNr(1)->findChild<TStringGridView*>(QStringLiteral("SG_ZleceniaP"));
    ASSERT_NE(siatka, nullptr);
    siatka->setFocus();
    // The keys take node 15 through its states in turn: Down marks it changed, Return applies it,
    // and Ctrl+S applies it again after a further change. Root 0 is checked along with it for the
    // first two keys.
    QTest::keyClick(siatka, Qt::Key_Down);
    EXPECT_GT(PikseleObrazka(15, kObrazekZmienione), 100);
    EXPECT_GT(PikseleObrazka(0, kObrazekZmienione), 100);
    QTest::keyClick(siatka, Qt::Key_Return);
    EXPECT_GT(PikseleObrazka(15, kObrazekZastosowane), 100);
    EXPECT_GT(PikseleObrazka(0, kObrazekZastosowane), 100);
    // On Windows AltGr arrives as Ctrl+Alt, and AltGr+S types ś on the Polish programmers' layout,
    // so this combination has to count as typing in the grid.
    QTest::keyClick(siatka, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_GT(PikseleObrazka(15, kObrazekZmienione), 100) << "Ctrl+Alt+S is no apply key";
    QTest::keyClick(siatka, Qt::Key_S, Qt::ControlModifier);
    EXPECT_GT(PikseleObrazka(15, kObrazekZastosowane), 100);
}

} // namespace
