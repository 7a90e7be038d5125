/*
 * Tests the resources window as a whole: opening and closing it, applying grid edits with Enter,
 * and the pop-up commands and arrows shared by its grids. The first fixture builds a small
 * production system and leaves each test to create the window, which suits tests of its lifetime.
 * The later tests use the shared fixture with a filled model and an open window. Many are tables
 * of cases run in one loop on one window, so what a case leaves behind matters to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "app/stringgridroutines.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "support/kalendarzfixture.h"
#include "support/zrzutmodelu.h"
#include "ui/gui/oknozasobowfixture.h"
#include "ui/tformzasoby.h"

namespace {

class OknoZasobow : public zorv::test::KalendarzTest {
protected:
    void SetUp() override
    {
        KalendarzTest::SetUp();
        // The calendar comes first because both workstations are created with it.
        TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
        sp = std::make_unique<TSystemProdukcyjny>();
        s1 = sp->DodajStanowisko(nullptr, k);
        s1->Nazwa = QStringLiteral("Tokarka");
        sp->DodajStanowisko(nullptr, k)->Nazwa = QStringLiteral("Frezarka");
    }
    void TearDown() override
    {
        // The window was built on a reference to *sp, so it must be destroyed before the
        // production system.
        okno.reset();
        sp.reset();
        // The hook is global, so it is reset here to keep it from reaching the tests that follow.
        GridTextWidthHook() = nullptr;
        KalendarzTest::TearDown();
    }

    std::unique_ptr<TSystemProdukcyjny> sp;
    // Points into sp, which owns the workstation, and is not valid once sp is reset.
    TStanowisko* s1 = nullptr;
    std::unique_ptr<TFormZasoby> okno;
};

TEST_F(OknoZasobow, ShowsTheFilledStationGridTakesAnEditAndAppliesItWithEnter)
{
    okno = std::make_unique<TFormZasoby>(*sp);
    okno->show();
    QApplication::processEvents();
    EXPECT_EQ(okno->objectName(), QStringLiteral("FormZasoby"));
    EXPECT_TRUE(JestForma(QStringLiteral("TFormZasoby")));

    auto* widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_Stanowiska"));
    ASSERT_NE(widok, nullptr);
    TStringGridModel* model = widok->GridModel();
    // The heading and two workstations make three rows, while the label below counts just the
    // workstations.
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("Tokarka"));
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("Label_Resources"));
    ASSERT_NE(etykieta, nullptr);
    EXPECT_EQ(etykieta->text(), QStringLiteral("Stanowiska (2)"));

    const QModelIndex komorka = model->index(1, 1);
    widok->setCurrentIndex(komorka);
    widok->edit(komorka);
    // The open editor is the widget set on the cell's index; without the null check a cell that
    // refused editing would crash the test.
    auto* editor = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Tokarka CNC"));

    // The key goes to the open editor, not to the grid: one Enter has to close the edit and carry
    // the text into the model.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();

    // The model and the grid are checked separately, since the text could stay in the cell without
    // being applied.
    EXPECT_EQ(s1->Nazwa, QStringLiteral("Tokarka CNC"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("Tokarka CNC"));
}

TEST_F(OknoZasobow, ClosingTheWindowClosesItsCoreState)
{
    okno = std::make_unique<TFormZasoby>(*sp);
    auto* widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_Pracownicy"));
    ASSERT_NE(widok, nullptr);
    // Resetting the pointer destroys the window, and its entry among the open forms must go with
    // it.
    okno.reset();
    EXPECT_FALSE(JestForma(QStringLiteral("TFormZasoby")));
}

using zorv::test::OknoZasobowTest;
using zorv::test::RoznicaZrzutow;
using zorv::test::ZrzutModelu;

TEST_F(OknoZasobow, TheMainMenuItemIsTickedWhileTheWindowIsOpen)
{
    QWidget glowne;
    // The menu item is a child of the main widget and exists before the window does, so the window
    // can find it through its parent by object name.
    auto* pozycja = new QAction(&glowne);
    pozycja->setObjectName(QStringLiteral("MenuOkna_StanowiskaKalendarze"));
    pozycja->setCheckable(true);
    auto* zasoby = new TFormZasoby(*sp, &glowne);
    EXPECT_TRUE(pozycja->isChecked());
    // Deleting a child takes it off its parent's list in Qt, so glowne does not delete it a second
    // time.
    delete zasoby;
    EXPECT_FALSE(pozycja->isChecked());
}

TEST_F(OknoZasobowTest, ThePagesComeInOrderCalendarsStationsGroupsWorkers)
{
    auto* karty = zorv::test::Kontrolka<QTabWidget>(okno.get(), "PageControl1");
    // A hard stop, because the loop below asks for the text of four tabs.
    ASSERT_EQ(karty->count(), 4);
    const QStringList strony{QStringLiteral("Kalendarze"), QStringLiteral("Stanowiska"),
                             QStringLiteral("Grupy Pracowników"), QStringLiteral("Pracownicy")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(karty->tabText(i), strony[i]) << i;
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("System produkcyjny"));
}

// Enter in one grid takes only that grid's data into the model; a text
// typed into another grid and not applied is still there afterwards.
TEST_F(OknoZasobowTest, EnterInAGridAppliesItsOwnDataAndKeepsAnotherGridsPendingEdit)
{
    struct Przypadek {
        const char* strona;
        const char* siatka;
        int row;
        int col;
        // A function and not a stored value, so that the model is read after Enter has applied the
        // edit.
        std::function<QString()> wModelu;
    };
    const Przypadek przypadki[] = {
        {"TabSheet_Stanowiska", "SG_Stanowiska", 1, 1, [this] { return s1->Nazwa; }},
        {"TabSheet_Stanowiska", "SG_ResourceBreaks", 1, 2, [this] { return s1->ListaOkresowN.front()->Nazwa; }},
        {"TabSheet_GrupyPracownikow", "SG_GrupyKompetencji", 1, 1, [this] { return g1->Nazwa; }},
        {"TabSheet_Pracownicy", "SG_Pracownicy", 1, 1, [this] { return p1->Nazwa; }},
        {"TabSheet_Pracownicy", "SG_PracownikKompetencje", 1, 2,
         [this] { return QString::number(linkG1->LiczbaLubPriorytet); }},
        {"TabSheet_Pracownicy", "sg_PracownikPrzerwyNadgodziny", 1, 2,
         [this] { return p1->ListaOkresowN.empty() ? QString() : p1->ListaOkresowN.front()->Nazwa; }},
        {"TabSheet_Kalendarze", "SG_BazaKalendarzy", 1, 1, [this] { return k1->Nazwa; }},
        {"TabSheet_Kalendarze", "SG_KalendarzTerminyCykliczne", 1, 2,
         [this] { return k1->ListaOkresowCyklicznych.front()->Nazwa; }},
        {"TabSheet_Kalendarze", "SG_KalendarzTerminy", 1, 2, [this] { return k1->ListaOkresowNiecykl.front()->Nazwa; }},
    };
    // A worker's break, so the workers' breaks grid has a row of its own.
    p1->DodajOkres(nullptr, p1->ListaOkresowN);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.siatka);
        Strona(p.strona);
        // The pending edit: a workstation's name, or a worker's for the
        // workstation grids.
        const bool innaPracownicy = QString::fromLatin1(p.strona) == QLatin1String("TabSheet_Stanowiska");
        // The pending edit must sit in a grid other than the one under test, so the workstations
        // page uses the workers grid and the other pages use the workstations grid.
        TStringGridView* inna = Widok(innaPracownicy ? "SG_Pracownicy" : "SG_Stanowiska");
        const QString przedInna = innaPracownicy ? p2->Nazwa : s2->Nazwa;
        Wpisz(inna, 2, 1, QStringLiteral("czeka"));

        TStringGridView* widok = Widok(p.siatka);
        // The text has to serve both as a name and as a number, because the competences column
        // holds an integer.
        const QString nowa = QStringLiteral("7");
        Wpisz(widok, p.row, p.col, nowa);
        Enter(widok);

        EXPECT_EQ(p.wModelu(), nowa);
        EXPECT_EQ(Siatka(widok).Cells(p.col, p.row), nowa) << "filled again from the model";
        EXPECT_EQ(innaPracownicy ? p2->Nazwa : s2->Nazwa, przedInna) << "the other grid is not applied";
        // Column 1, row 2: the same cell that Wpisz addressed above as row 2, column 1.
        EXPECT_EQ(Siatka(inna).Cells(1, 2), QStringLiteral("czeka")) << "its edit is kept";
        // Filling from the model throws the pending text away, so the next case starts without it.
        okno->Wypelnij();
    }
}

TEST_F(OknoZasobowTest, FillingAndApplyingEveryGridWithoutAnEditLeavesTheModelAndHistory)
{
    // A snapshot of the model taken before anything is touched; the same dump is compared with it
    // at the end.
    const QStringList przed = ZrzutModelu();
    for (const char* nazwa : {"SG_BazaKalendarzy", "SG_KalendarzTerminyCykliczne", "SG_KalendarzTerminy",
                              "SG_KalendarzWydajnosci", "SG_Stanowiska", "SG_ResourceBreaks", "SG_GrupyKompetencji",
                              "SG_PracownicyWGrupie", "SG_Pracownicy", "SG_PracownikKompetencje",
                              "sg_PracownikPrzerwyNadgodziny"})
        Enter(Widok(nazwa));
    // Changing pages is tried as well, since moving between them must not write anything back
    // either.
    for (const char* strona : {"TabSheet_Stanowiska", "TabSheet_GrupyPracownikow", "TabSheet_Pracownicy",
                               "TabSheet_Kalendarze"})
        Strona(strona);
    EXPECT_EQ(RoznicaZrzutow(przed, ZrzutModelu()), QString());
    EXPECT_TRUE(HistoriaNietknieta());
}

// The pop-up's save reads back the grid last right-clicked, and before any
// such click only fills the grids again.
TEST_F(OknoZasobowTest, PopUpSaveReadsBackTheGridLastRightClicked)
{
    Strona("TabSheet_Stanowiska");
    TStringGridView* stanowiska = Widok("SG_Stanowiska");
    Wpisz(stanowiska, 1, 1, QStringLiteral("Nowa"));
    zorv::test::Kontrolka<QAction>(okno.get(), "Zapisz1")->trigger();
    EXPECT_EQ(s1->Nazwa, QStringLiteral("Tokarka")) << "no grid clicked yet";

    // Typed again because the save above filled the grids from the model and dropped the first
    // text.
    Wpisz(stanowiska, 1, 1, QStringLiteral("Nowa"));
    PrawyPrzycisk(stanowiska, 1, 1);
    // The right click leaves the grid's name in shared state, and the save reads it from there.
    EXPECT_EQ(NazwaKliknietegoSG(), QStringLiteral("SG_Stanowiska"));
    zorv::test::Kontrolka<QAction>(okno.get(), "Zapisz1")->trigger();
    EXPECT_EQ(s1->Nazwa, QStringLiteral("Nowa"));
}

TEST_F(OknoZasobowTest, RandomDataActsOnTheGridLastRightClicked)
{
    struct Przypadek {
        const char* strona;
        const char* siatka;
        // Tells whether the command has done its work in this grid; it must be false before the
        // command and true after it.
        std::function<bool()> zrobione;
    };
    const Przypadek przypadki[] = {
        {"TabSheet_Stanowiska", "SG_Stanowiska", [this] { return s1->Kod == QStringLiteral("RM1"); }},
        {"TabSheet_GrupyPracownikow", "SG_GrupyKompetencji",
         [this] { return g2->Nazwa == QStringLiteral("Grupa 2"); }},
        {"TabSheet_Pracownicy", "SG_Pracownicy",
         [this] { return p1->Kod == QStringLiteral("Pr") + QString::number(p1->NrInstancji); }},
        {"TabSheet_Pracownicy", "SG_PracownikKompetencje",
         [this] { return !p1->ListaKompetencji.empty() && p1->KompetencjaByWGrupyKompetencji(g1) != linkG1; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.siatka);
        // Clears the code the first case looks for, so that it cannot be there before the command
        // runs.
        s1->Kod.clear();
        Strona(p.strona);
        EXPECT_FALSE(p.zrobione());
        PrawyPrzycisk(Widok(p.siatka), 1, 1);
        zorv::test::Kontrolka<QAction>(okno.get(), "DaneLosowe1")->trigger();
        EXPECT_TRUE(p.zrobione());
    }
}

TEST_F(OknoZasobowTest, AHeaderRightClickAsksAndStoresTheColumnAsTheResourceNaming)
{
    struct Przypadek {
        const char* strona;
        const char* siatka;
        int col;
        TModalResult odpowiedz;
        // A pointer to member lets one loop check either setting: the workstation's naming column
        // or the worker's.
        int32_t Ustawienia_INI::*ustawienie;
        int32_t oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"TabSheet_Stanowiska", "SG_Stanowiska", 2, TModalResult::mrYes, &Ustawienia_INI::iWybranejNazwyStanowiska, 2},
        {"TabSheet_Stanowiska", "SG_Stanowiska", 2, TModalResult::mrNo, &Ustawienia_INI::iWybranejNazwyStanowiska, 9},
        {"TabSheet_Pracownicy", "SG_Pracownicy", 4, TModalResult::mrYes, &Ustawienia_INI::iWybranejNazwyPracownika, 4},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.col);
        // 9 differs from the columns 2 and 4 used in the table, so a stored answer can be told
        // from a setting left alone, as after No.
        O_S->UstawieniaINI.*p.ustawienie = 9;
        Strona(p.strona);
        TStringGridView* widok = Widok(p.siatka);
        dialogi->Clear();
        dialogi->AnswerButton(p.odpowiedz);
        // Row 0 is the heading, which makes this click a question about the column and not about a
        // resource.
        PrawyPrzycisk(widok, 0, p.col);
        ASSERT_EQ(dialogi->Texts().size(), 1);
        EXPECT_EQ(dialogi->Texts().front(),
                  QStringLiteral("Oznaczać zasoby wg: %1?").arg(Siatka(widok).Cells(p.col, 0)));
        EXPECT_EQ(O_S->UstawieniaINI.*p.ustawienie, p.oczekiwane);
    }
}

// The arrows beside a list move the object of the selected row down one
// place; it stays selected.
TEST_F(OknoZasobowTest, TheArrowsBesideEachListMoveTheSelectedObject)
{
    struct Przypadek {
        const char* strona;
        const char* siatka;
        const char* strzalka;
        // Returns the object at a place in its list as a plain address, so calendars, groups and
        // workers fit into one table.
        std::function<const void*(std::size_t)> obiekt;
        const void* pierwszy;
    };
    const Przypadek przypadki[] = {
        {"TabSheet_Kalendarze", "SG_BazaKalendarzy", "SpinButton_Kalendarze_Down",
         [](std::size_t i) { return static_cast<const void*>(Baza().ListaKalendarzy[i].get()); }, k1},
        {"TabSheet_GrupyPracownikow", "SG_GrupyKompetencji", "SpinButton_Grupy_Down",
         [](std::size_t i) { return static_cast<const void*>(Sp().ListaGrupKompetencji[i].get()); }, g1},
        {"TabSheet_Pracownicy", "SG_Pracownicy", "SpinButton_Pracownicy_Down",
         [](std::size_t i) { return static_cast<const void*>(Sp().ListaPracownikow[i].get()); }, p1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.siatka);
        Strona(p.strona);
        TStringGridView* widok = Widok(p.siatka);
        KliknijKomorke(widok, 1, 1);
        QTest::mouseClick(zorv::test::Kontrolka<QWidget>(okno.get(), p.strzalka), Qt::LeftButton);
        // The object from index 0 must now be at index 1, which is row 2 of the grid, where the
        // selection has followed it.
        EXPECT_EQ(p.obiekt(1), p.pierwszy);
        EXPECT_EQ(Siatka(widok).Row(), 2);
    }
}

} // namespace
