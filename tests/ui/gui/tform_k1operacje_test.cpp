/*
 * Tests the operations page, from the buttons, menus and keys that change operations to the model
 * and the grids that show the result. The fixture selects p3 in the processes grid before it opens
 * the page, because the page takes its process from that row. Most tests put p3 into a known
 * state, trigger one control, then compare the operation list, the orders' own instances of it and
 * the displayed rows. Grid texts written by a test stay out of the model until something applies
 * them, such as a loss of focus or Enter.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/scripteddialogs.h"
#include "schedule/thistoriars.h"
#include "support/stronytechnologiifixture.h"
#include "support/zrzutmodelu.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::ScriptedDialogs;

class StronaOperacji : public zorv::test::StronyTechnologiiTest {
protected:
    void SetUp() override
    {
        StronyTechnologiiTest::SetUp();
        // Row 0 holds the headings, so row 3 is p3, at index 2 in the list and the combo. It is
        // set before the page is opened, since entering the page reads it.
        Stan().SG_ProcesyT.SetRow(3);
        PokazStrone("PageControl1", "TabSheet_Operations");
        PokazStrone("PageControl2", "TabSheet_OperationNames");
    }
    TOperacjaTech* Op(const TProcesTech* p, std::size_t i) const { return p->ListaOperacjiTechnol[i].get(); }
    // Gives p3 exactly as many operations as there are numbers, adding or removing at the end,
    // then numbers them in list order. The grid is shown again last, because the numbers are
    // written straight into the model.
    void Numery(std::initializer_list<int32_t> numery) const
    {
        while (p3->ListaOperacjiTechnol.size() < numery.size())
            p3->DodajOperacje(true);
        while (p3->ListaOperacjiTechnol.size() > numery.size())
            p3->UsunOperacje(p3->ListaOperacjiTechnol.size() - 1);
        std::size_t i = 0;
        for (int32_t n : numery)
            Op(p3, i++)->NrOperacji = n;
        PokazProces(2);
    }
    std::vector<int32_t> Numery() const
    {
        std::vector<int32_t> n;
        for (const auto& op : p3->ListaOperacjiTechnol)
            n.push_back(op->NrOperacji);
        return n;
    }
    // Operation instances of p3 in each order.
    std::vector<std::size_t> Instancje() const
    {
        std::vector<std::size_t> n;
        for (const TZlecenieProd* z : zlecenia)
            n.push_back(z->wProcesuZ->ListaOperacjiZ.size());
        return n;
    }
};

TEST_F(StronaOperacji, EnteringThePageShowsTheProcessOfTheProcessesGrid)
{
    EXPECT_EQ(Stan().ListBox_ProcesyT.ItemIndex(), 2);
    EXPECT_EQ(Stan().ComboBox_ListaProcesow.ItemIndex(), 2);
    // The heading row and the two operations of p3.
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.RowCount(), 3);
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.Cells(2, 2), QStringLiteral("Frezowanie"));
}

TEST_F(StronaOperacji, RenumberingAndSortingByNumber)
{
    struct Przypadek {
        const char* przycisk;
        std::initializer_list<int32_t> przed;
        std::vector<int32_t> po;
    };
    // Button5 renumbers in steps of ten and keeps the order, so 5, 7, 30, 31 become 10, 20, 30,
    // 40. Button4 keeps the numbers and sorts by them; the repeated 20 tests how equal numbers are
    // ordered.
    const Przypadek przypadki[] = {
        {"Button5", {5, 7, 30, 31}, {10, 20, 30, 40}},
        {"Button4", {30, 10, 20, 20}, {10, 20, 20, 30}},
        {"Button4", {30, 10, 20}, {10, 20, 30}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        Numery(p.przed);
        // Collected after Numery() and again for each case, because that call may add or remove
        // operations and the previous case may have moved them.
        std::vector<TOperacjaTech*> ops;
        for (const auto& op : p3->ListaOperacjiTechnol)
            ops.push_back(op.get());
        Nacisnij(p.przycisk);
        EXPECT_EQ(Numery(), p.po);
        EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.Cells(1, 1), QString::number(p.po.front()));
        if (std::string(p.przycisk) == "Button4") {
            // The operations themselves move, the one numbered 10 first.
            EXPECT_EQ(Op(p3, 0), ops[1]);
            // With 30, 10, 20 the third place goes to the operation numbered 30, ops[0]. With 30,
            // 10, 20, 20 it goes to the second of the equal ones, ops[3], so operations with equal
            // numbers keep their relative order.
            EXPECT_EQ(Op(p3, 3 - 1), p.przed.size() == 3 ? ops[0] : ops[3]);
        }
    }
}

TEST_F(StronaOperacji, OPlusReachesEveryOrderAndOMinusKeepsTheLastOperation)
{
    // Four orders, each with its own instances of p3's two operations; adding or removing an
    // operation must change all four counts together.
    ASSERT_EQ(Instancje(), (std::vector<std::size_t>{2, 2, 2, 2}));
    Nacisnij("Button_OperPlus");
    EXPECT_EQ(p3->ListaOperacjiTechnol.size(), 3u);
    EXPECT_EQ(Instancje(), (std::vector<std::size_t>{3, 3, 3, 3}));
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.RowCount(), 4);

    // Remembered by address, since removing row 1 shifts the second operation to index 0.
    TOperacjaTech* druga = Op(p3, 1);
    Stan().SG_OpisProcesow_ListaOperacji.SetRow(1);
    Nacisnij("Button_OperMinus");
    EXPECT_EQ(p3->ListaOperacjiTechnol.size(), 2u);
    EXPECT_EQ(Op(p3, 0), druga);
    EXPECT_EQ(Instancje(), (std::vector<std::size_t>{2, 2, 2, 2}));

    PokazProces(0);
    // p1 has a single operation, and the button must leave that very object in place, not swap it
    // for a new one.
    TOperacjaTech* jedyna = Op(p1, 0);
    Nacisnij("Button_OperMinus");
    ASSERT_EQ(p1->ListaOperacjiTechnol.size(), 1u);
    EXPECT_EQ(Op(p1, 0), jedyna);
}

TEST_F(StronaOperacji, TheSpinMovesTheOperationOfTheCurrentRow)
{
    // The selected row has to follow the moved operation: the second button press works on the
    // current row without a new selection, and only row 2 brings the same operation back to the
    // top.
    TOperacjaTech* pierwsza = Op(p3, 0);
    Stan().SG_OpisProcesow_ListaOperacji.SetRow(1);
    Nacisnij("UpDown3_Dol");
    EXPECT_EQ(Op(p3, 1), pierwsza);
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.Row(), 2);
    Nacisnij("UpDown3_Gora");
    EXPECT_EQ(Op(p3, 0), pierwsza);
}

TEST_F(StronaOperacji, LeavingTheOperationListReadsTheProcessBack)
{
    Aktywuj();
    TStringGridView* lista = Widok("SG_OpisProcesow_ListaOperacji");
    // The apply hangs on focus leaving the list, so the list must hold the focus before the texts
    // are written.
    lista->setFocus();
    QApplication::processEvents();
    Stan().SG_OpisProcesow_ListaOperacji.SetCells(2, 1, QStringLiteral("Toczenie"));
    // A unit time on the second workstation: a new variant, which the
    // orders' instances must see.
    Stan().SG_OpisProcesow_t.SetCells(1, 2, QStringLiteral("4"));
    // Still one variant: writing the cells alone applies nothing.
    EXPECT_EQ(Op(p3, 0)->ListaWariantow.size(), 1u);
    // Moving the focus elsewhere is what triggers the apply. It covers the unit times as well as
    // the list itself, though only the list had the focus.
    Kontrolka<QListWidget>(okno, "ListBox_ProcesyT")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Op(p3, 0)->Nazwa, QStringLiteral("Toczenie"));
    // The size is asserted first because the next line reads the last variant, which has to be the
    // new one.
    ASSERT_EQ(Op(p3, 0)->ListaWariantow.size(), 2u);
    EXPECT_EQ(Op(p3, 0)->ListaWariantow.back()->t, 4);
    EXPECT_EQ(zlecenia[0]->wProcesuZ->ListaOperacjiZ.front()->ListaWariantowOZ.size(), 2u);
}

TEST_F(StronaOperacji, EnterInTheStaffGridRebuildsTheRequirements)
{
    // Two competence groups give the staff grid two rows under its headings. They are added before
    // PokazProces so that the grid is filled with them.
    TGrupaKompetencji* g1 = System().DodajGrupeKompetencji(nullptr);
    System().DodajGrupeKompetencji(nullptr);
    Stan().SG_OpisProcesow_ListaOperacji.SetRow(1);
    PokazProces(2);
    TStringGrid& sg = Stan().SG_OperationsStaff;
    ASSERT_EQ(sg.RowCount(), 3);
    // Column 2 is the minimum and column 3 the maximum. The first group gets 2 and 1, a maximum
    // below its minimum; the second gets 0 and 3, and a minimum of 0 means no requirement.
    sg.SetCells(2, 1, QStringLiteral("2"));
    sg.SetCells(3, 1, QStringLiteral("1"));
    sg.SetCells(2, 2, QStringLiteral("0"));
    sg.SetCells(3, 2, QStringLiteral("3"));
    TStringGridView* kadra = Widok("SG_OperationsStaff");
    // An ordinary key must not apply the cells; only Enter does.
    QTest::keyClick(kadra, Qt::Key_Right);
    EXPECT_TRUE(Op(p3, 0)->ListaKompetencji.empty());
    QTest::keyClick(kadra, Qt::Key_Return);
    ASSERT_EQ(Op(p3, 0)->ListaKompetencji.size(), 1u);
    const TKompetencja& k = *Op(p3, 0)->ListaKompetencji.front();
    EXPECT_EQ(k.wGrupyKompetencji, g1);
    // The maximum of 1 is raised to the minimum of 2, and the grid shows the corrected value
    // afterwards.
    EXPECT_EQ(k.LiczbaLubPriorytetMin, 2);
    EXPECT_EQ(k.LiczbaLubPriorytetMax, 2);
    EXPECT_EQ(sg.Cells(3, 1), QStringLiteral("2"));
}

TEST_F(StronaOperacji, BulkCommandsSetOneAttributeInTheirScope)
{
    using P = std::function<bool(const TOperacjaTech&)>;
    // One menu command: the submenu, the path of captions inside it, the text for its input box
    // and the test of its effect. An empty text means that the command asks for nothing.
    struct Przypadek {
        const char* podmenu;
        QStringList sciezka;
        QString wpis;
        P ustawione;
    };
    const QString tak = QStringLiteral("Tak");
    const QString nie = QStringLiteral("Nie");
    // The "x" entries show what text that is no number gives: 1 for the resource counts, and for
    // the relation 1 in the command for all processes but 0 in the one for the operations of a
    // single process. Valid numbers, such as 3 and 4, are taken as typed.
    const Przypadek przypadki[] = {
        {"ZmianaRelacji1", {"1 we wszystkich procesach"}, {}, [](auto& o) { return o.Relacja_z_Nastepna == 1; }},
        {"ZmianaRelacji1", {"0 we wszystkich procesach"}, {}, [](auto& o) { return o.Relacja_z_Nastepna == 0; }},
        {"ZmienWeWszystkichProcesach1", {"Operacje wznawialne", tak}, {}, [](auto& o) { return o.Resumability; }},
        {"ZmienWeWszystkichProcesach1", {QString::fromUtf8("Operacje wywłaszczalne"), tak}, {},
         [](auto& o) { return o.Preemption; }},
        {"ZmienWeWszystkichProcesach1", {QString::fromUtf8("Min liczba zasobów")}, "3",
         [](auto& o) { return o.LiczbaZasobowMin == 3; }},
        {"ZmienWeWszystkichProcesach1", {QString::fromUtf8("Maks liczba zasobów")}, "x",
         [](auto& o) { return o.LiczbaZasobowMax == 1; }},
        {"ZmienWeWszystkichProcesach1", {QString::fromUtf8("Zamienność zasobów"), nie}, {},
         [](auto& o) { return !o.ZamianaZasobow; }},
        {"ZmienWeWszystkichProcesach1", {"Czas proporcjonalny", tak}, {}, [](auto& o) { return o.WydajnoscAuto; }},
        {"ZmienWeWszystkichProcesach1", {QString::fromUtf8("Relacja z następną Op.")}, "x",
         [](auto& o) { return o.Relacja_z_Nastepna == 1; }},
        {"ZmienWeWszystkichOperacjach1", {"Wznawialna", nie}, {}, [](auto& o) { return !o.Resumability; }},
        {"ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Wywłaszczalna"), nie}, {},
         [](auto& o) { return !o.Preemption; }},
        {"ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Min liczba zasobów dod.")}, "x",
         [](auto& o) { return o.LiczbaZasobowMin == 1; }},
        {"ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Maks liczba zasobów dod.")}, "4",
         [](auto& o) { return o.LiczbaZasobowMax == 4; }},
        {"ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Zamienność zasobów"), tak}, {},
         [](auto& o) { return o.ZamianaZasobow; }},
        {"ZmienWeWszystkichOperacjach1", {"Czas proporcjonalny", nie}, {}, [](auto& o) { return !o.WydajnoscAuto; }},
        {"ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Relacja z następną")}, "x",
         [](auto& o) { return o.Relacja_z_Nastepna == 0; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.sciezka.join(QLatin1Char('>')).toStdString());
        // Values that no command sets, so each command's own effect shows.
        for (const auto& proces : Program().ListaProcesowT)
            for (const auto& op : proces->ListaOperacjiTechnol) {
                op->Relacja_z_Nastepna = 7;
                // The flags start opposite to what the command sets: true before a "Nie", false
                // before a "Tak". Likewise 7 and 9 differ from every expected relation and count,
                // so an untouched operation cannot pass for a changed one.
                op->Resumability = op->Preemption = op->ZamianaZasobow = op->WydajnoscAuto =
                    p.sciezka.last() == nie;
                op->LiczbaZasobowMin = op->LiczbaZasobowMax = 9;
            }
        PokazProces(2);
        ScriptedDialogs().Clear();
        // The answer is queued before the command runs, because the input box opens inside it.
        if (!p.wpis.isEmpty()) {
            TDialogAnswer odpowiedz;
            odpowiedz.Text = p.wpis;
            ScriptedDialogs().Answer(odpowiedz);
        }
        Polecenie(p.podmenu, p.sciezka);
        // The last submenu works on the shown process alone. There the test must hold for p3's
        // operations and fail for those of the other processes, which proves that they were left
        // as they were.
        const bool wszystkie = std::string(p.podmenu) != "ZmienWeWszystkichOperacjach1";
        for (const auto& proces : Program().ListaProcesowT)
            for (const auto& op : proces->ListaOperacjiTechnol)
                EXPECT_EQ(p.ustawione(*op), wszystkie || proces.get() == p3) << proces->Id.toStdString();
        if (!p.wpis.isEmpty()) {
            EXPECT_EQ(ScriptedDialogs().Records().front().Text, QString::fromUtf8("Podaj nową wartość:"));
        }
    }
}

TEST_F(StronaOperacji, ACancelledInputBoxChangesNothing)
{
    // 5 also differs from the 1 that unreadable text would give, so a cancelled box cannot be
    // confused with a bad entry.
    Op(p3, 0)->LiczbaZasobowMin = 5;
    ScriptedDialogs().AnswerCancel();
    Polecenie("ZmienWeWszystkichOperacjach1", {QString::fromUtf8("Min liczba zasobów dod.")});
    EXPECT_EQ(Op(p3, 0)->LiczbaZasobowMin, 5);
}

TEST_F(StronaOperacji, TheListNamesProcessesByTheRadioGroupAndTheComboFollowsIt)
{
    const auto radia = Kontrolka<QGroupBox>(okno, "RadioGroup_ProcesyWListBox")->findChildren<QRadioButton*>();
    ASSERT_EQ(radia.size(), 3);
    // One list per radio button, in the order of the buttons; only the captions change, the
    // processes keep their places.
    const QStringList oczekiwane[] = {{"P1", "P2", "P3"}, {"Korpus", "Pokrywa", QString::fromUtf8("Zespół")},
                                      {"S1", "S2", "S3"}};
    for (int i = 0; i < 3; ++i) {
        // On the button's circle: a short caption leaves the middle of
        // the widget outside what a click may hit.
        QTest::mouseClick(radia[i], Qt::LeftButton, {}, QPoint(8, radia[i]->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(Stan().ListBox_ProcesyT.Items(), oczekiwane[i]);
    }
    auto* lista = Kontrolka<QListWidget>(okno, "ListBox_ProcesyT");
    // Item 1 of the list is p2: the combo uses the same index, the processes grid adds one for its
    // heading row, and the operation list has a heading and one operation.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(Stan().ComboBox_ListaProcesow.ItemIndex(), 1);
    EXPECT_EQ(Stan().SG_ProcesyT.Row(), 2);
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.RowCount(), 2);

    auto* combo = Kontrolka<QComboBox>(okno, "ComboBox_ListaProcesow");
    combo->setCurrentIndex(2);
    // Qt sends activated only when the user picks an item, not from setCurrentIndex, so the test
    // sends it itself.
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(Stan().ListBox_ProcesyT.ItemIndex(), 2);
    EXPECT_EQ(Stan().SG_OpisProcesow_ListaOperacji.RowCount(), 3);
}

TEST_F(StronaOperacji, WypiszDaneNamesEmptyOperationCellsAndAppliesThem)
{
    Aktywuj();
    // Only the code of the second operation is emptied. The command has to fill that cell and
    // leave the name beside it alone.
    Op(p3, 1)->Kod.clear();
    PokazProces(2);
    TStringGridView* lista = Widok("SG_OpisProcesow_ListaOperacji");
    // The click makes the operation list the marked node, which the command then works on.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Srodek(lista, 2, 1));
    QApplication::processEvents();
    // The index is kept for the check after the command, when the same node must show the changed
    // image.
    const int32_t wezel = O_S->GUI->Zaznaczony();
    ASSERT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(wezel)].Caption, QStringLiteral("Lista operacji"));
    Kontrolka<QAction>(okno, "WypiszDane1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Op(p3, 1)->Kod, QStringLiteral("Op2"));
    EXPECT_EQ(Op(p3, 1)->Nazwa, QStringLiteral("Frezowanie"));
    EXPECT_EQ(O_S->GUI->Wezly()[static_cast<std::size_t>(wezel)].ImageIndex, kObrazekZmienione);
}

TEST_F(StronaOperacji, FillingAndApplyingEveryGridWithoutAnEditLeavesModelAndHistoryAlone)
{
    const QStringList przed = zorv::test::ZrzutModelu();
    // The history may not exist at all; that counts as 0 entries, before and after alike.
    const std::size_t historia = HistoriaRS() ? HistoriaRS()->HistoriaZmianHarmonogramu.size() : 0;
    for (int32_t i = 0; i < 3; ++i) {
        okno->Wypelnij();
        PokazProces(i);
        // Check 4 reads the matrices of operations and workstations, 6 the process structure and
        // the orders. With no edit made, reading back what was just filled in must give the same
        // model.
        for (uint16_t kontrola : {3, 4, 6})
            EXPECT_TRUE(O_S->GUI->KontrolaDanych(kontrola)) << kontrola;
        // The staff grid is applied by Enter, so it needs its own step beside the checks.
        QTest::keyClick(Widok("SG_OperationsStaff"), Qt::Key_Return);
    }
    EXPECT_EQ(zorv::test::RoznicaZrzutow(przed, zorv::test::ZrzutModelu()), QString());
    EXPECT_EQ(HistoriaRS() ? HistoriaRS()->HistoriaZmianHarmonogramu.size() : 0, historia);
}

} // namespace
