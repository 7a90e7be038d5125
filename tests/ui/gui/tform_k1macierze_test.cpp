/*
 * Drives the operation matrices, grids with one column per operation and one row per workstation,
 * and compares them with the process model behind them. The fixture shows p3; the tests then
 * select, type or write cells and read back variants, dialog texts, editing options or painted
 * colours. Texts set straight into the grids reach the model only when KontrolaDanych(4) or a
 * button applies them, while typed ones go through the grid's view. Message boxes are recorded by
 * ScriptedDialogs, a record shared by the whole test, so it is cleared before messages are
 * counted.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "model/twariantoperacji.h"
#include "platform/scripteddialogs.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "support/stronytechnologiifixture.h"

namespace {

using zorv::test::Kontrolka;
using zorv::test::ScriptedDialogs;

// p3 is shown: its first operation has a unit time on the first
// workstation (cell 1, 1), its second on the second (cell 2, 2); cells
// (2, 1) and (1, 2) have none.
class MacierzeOperacji : public zorv::test::StronyTechnologiiTest {
protected:
    void SetUp() override
    {
        StronyTechnologiiTest::SetUp();
        Aktywuj();
        PokazStrone("PageControl1", "TabSheet_Operations");
        // The argument is a position in the process list counted from 0, so 2 shows p3.
        PokazProces(2);
    }
    // Selects the cell as the planner does, in the grid's page.
    void Wybierz(const char* strona, const char* siatka, int col, int row) const
    {
        PokazStrone("PageControl2", strona);
        TStringGridView* widok = Widok(siatka);
        widok->setFocus();
        QApplication::processEvents();
        // The Qt model takes the row first, the reverse of this helper's order. Events are run
        // before and after the selection, so that its handlers are done when the caller reads
        // options or dialogs.
        widok->setCurrentIndex(widok->model()->index(row, col));
        QApplication::processEvents();
    }
    static bool Edycja(const TStringGrid& sg) { return (sg.Options() & goEditing) != 0; }
    // Looks the variant up by the address of its workstation. Null means that the operation has no
    // variant there, which the tests read as a cell without a unit time. The operation keeps
    // ownership of the result.
    TWariantOperacji* Wariant(const TOperacjaTech* op, const TStanowisko* ws) const
    {
        for (const auto& w : op->ListaWariantow)
            if (w->wStanowiska == ws)
                return w.get();
        return nullptr;
    }
    TOperacjaTech* op1() const { return p3->ListaOperacjiTechnol.front().get(); }
};

TEST_F(MacierzeOperacji, CellsWithoutAUnitTimeRefuseEditingWithTheirMessage)
{
    struct Przypadek {
        const char* strona;
        const char* siatka;
        QString komunikat;
        // Grids whose editing follows the selection.
        std::vector<TStringGrid*> ustawiane;
    };
    TStanForm_k1& s = Stan();
    const QString bezCzasu = QString::fromUtf8("nieokreślony czas jednostkowy! ");
    const QString bezOperacji = QString::fromUtf8("nie określono czasu operacji [2,1]!");
    // The grid lists grow because a refused selection on the later pages also switches off editing
    // in the grids listed before: the fourth case expects four locked grids, the first only one.
    const Przypadek przypadki[] = {
        {"TabSheet_tpz", "SG_OpisProcesow_tpz", bezCzasu, {&s.SG_OpisProcesow_tpz}},
        {"TabSheet_OpCost", "SG_OpisProcesow_koszt", bezCzasu, {&s.SG_OpisProcesow_koszt}},
        {"TabSheet_Parallel", "SG_OpisProcesow_ZachodzenieOperacji", bezOperacji,
         {&s.SG_OpisProcesow_tpz, &s.SG_OpisProcesow_koszt, &s.SG_OpisProcesow_ZachodzenieOperacji}},
        {"TabSheet_przebiegiRownolegle_czas", "SG_OpisProcesow_OpoznienieNastepnejOp", bezOperacji,
         {&s.SG_OpisProcesow_tpz, &s.SG_OpisProcesow_koszt, &s.SG_OpisProcesow_ZachodzenieOperacji,
          &s.SG_OpisProcesow_OpoznienieNastepnejOp}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.siatka);
        ScriptedDialogs().Clear();
        // The cell with a unit time comes first: the previous case may have left these grids
        // locked, and this selection has to unlock them without a message before (2, 1) locks them
        // again.
        Wybierz(p.strona, p.siatka, 2, 2);
        EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
        for (TStringGrid* sg : p.ustawiane)
            EXPECT_TRUE(Edycja(*sg)) << sg->Name().toStdString();
        Wybierz(p.strona, p.siatka, 2, 1);
        // Comparing the whole list also proves that one selection gives one message, not several.
        ASSERT_EQ(ScriptedDialogs().Texts(), QStringList{p.komunikat});
        for (TStringGrid* sg : p.ustawiane)
            EXPECT_FALSE(Edycja(*sg)) << sg->Name().toStdString();
    }
    // The delay grid leaves the unit times alone.
    EXPECT_TRUE(Edycja(s.SG_OpisProcesow_t));
}

TEST_F(MacierzeOperacji, TheUnitTimeAddsOrRemovesTheVariantAndTheOtherMatricesFollowIt)
{
    struct Przypadek {
        QString czas;
        bool jest;
    };
    // The model carries over from case to case: "4" adds the variant of the first operation on m2,
    // the empty text removes it, "-1" and "x" leave it absent, and "0" adds it again. Zero is thus
    // a valid unit time, unlike a negative one.
    const Przypadek przypadki[] = {{"4", true}, {"", false}, {"-1", false}, {"x", false}, {"0", true}};
    TStanForm_k1& s = Stan();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.czas.toStdString());
        PokazProces(2);
        s.SG_OpisProcesow_t.SetCells(1, 2, p.czas);
        s.SG_OpisProcesow_tpz.SetCells(1, 2, QStringLiteral("3"));
        s.SG_OpisProcesow_koszt.SetCells(1, 2, QStringLiteral("11"));
        s.SG_OpisProcesow_OpoznienieNastepnejOp.SetCells(1, 2, QStringLiteral("6"));
        // Applies the matrices together. It returns true for "-1" and "x" too: here they mean no
        // variant, not a failed check.
        EXPECT_TRUE(O_S->GUI->KontrolaDanych(4));
        const TWariantOperacji* w = Wariant(op1(), m2);
        ASSERT_EQ(w != nullptr, p.jest);
        // Only row 2 was written, so the variant on m1 must survive every case, including those
        // that remove the one on m2.
        EXPECT_NE(Wariant(op1(), m1), nullptr);
        if (w) {
            EXPECT_EQ(w->t, p.czas.toInt());
            EXPECT_EQ(w->tpz, 3);
            // The delay is looked up in the grid, which must still show it after the apply.
            EXPECT_EQ(s.SG_OpisProcesow_OpoznienieNastepnejOp.Cells(1, 2), QStringLiteral("6"));
        }
    }
}

// A unit time that is no number, typed and applied with Enter, changes no
// variant (a slip of the keyboard takes none away and adds none) and is
// told: the workstation, the operation, the text and what is allowed.
TEST_F(MacierzeOperacji, AUnitTimeThatIsNoNumberIsToldAndChangesNoVariant)
{
    PokazStrone("PageControl2", "TabSheet_t");
    TStringGridView* czasy = Widok("SG_OpisProcesow_t");
    // Row 1 has a variant, so its own time is the value in force and the text stays null; row 2
    // has none and the message must say so in words.
    const struct {
        int row;
        const TStanowisko* ws;
        const char* obowiazuje;
    } przypadki[] = {{1, m1, nullptr}, {2, m2, "brak wariantu"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.row);
        PokazProces(2);
        const TWariantOperacji* przed = Wariant(op1(), p.ws);
        // Taken before typing, so that it holds the value in force beforehand. The null text of
        // the first case is not converted, since that case has a variant.
        const QString t = przed ? QString::number(przed->t) : QString::fromUtf8(p.obowiazuje);
        ScriptedDialogs().Clear();
        Wpisz(czasy, 1, p.row, QStringLiteral("x"));
        // One comparison of addresses serves both cases: on m1 the same object must remain, on m2
        // null must stay null.
        EXPECT_EQ(Wariant(op1(), p.ws), przed);
        EXPECT_NE(Wariant(op1(), m1), nullptr);
        const QStringList teksty = ScriptedDialogs().Texts();
        ASSERT_EQ(teksty.size(), 1) << teksty.join(" | ").toStdString();
        // The message is checked by its parts, which leaves its order and remaining words free.
        // For row 2 they include the row with the workstation's name, the typed "x" and "brak
        // wariantu" as the value in force.
        for (const QString& czesc : {QStringLiteral("wiersz %1 (%2)").arg(p.row).arg(p.ws->Nazwa),
                                     QStringLiteral("kolumna \"") + Stan().SG_OpisProcesow_t.Cells(1, 0) + '"',
                                     QStringLiteral("wpisano \"x\""), QStringLiteral("pusta komórka usuwa wariant"),
                                     QStringLiteral("obowiązuje \"") + t + '"'})
            EXPECT_TRUE(teksty.front().contains(czesc)) << teksty.front().toStdString() << " lacks "
                                                        << czesc.toStdString();
    }
}

TEST_F(MacierzeOperacji, GreyWithoutAVariantAndTheChangedFieldsColumnYellow)
{
    PokazStrone("PageControl2", "TabSheet_t");
    TStringGridView* t = Widok("SG_OpisProcesow_t");
    QImage obraz = Obraz(t);
    const QRgb bialy = qRgb(255, 255, 255);
    // The grey has no fixed value here: the cell (2, 1), which has no variant, gives the sample.
    // It must differ from white and come back in the other cells without a variant.
    const QRgb szary = Tlo(obraz, t, 2, 1);
    EXPECT_NE(szary, bialy);
    EXPECT_EQ(Tlo(obraz, t, 1, 1), bialy);
    EXPECT_EQ(Tlo(obraz, t, 2, 2), bialy);
    EXPECT_EQ(Tlo(obraz, t, 1, 2), szary);

    for (const char* nazwa : {"SG_OpisProcesow_tpz", "SG_OpisProcesow_OpoznienieNastepnejOp"}) {
        SCOPED_TRACE(nazwa);
        // Converting to std::string makes this a comparison of contents; two plain char pointers
        // would compare addresses.
        PokazStrone("PageControl2", nazwa == std::string("SG_OpisProcesow_tpz") ? "TabSheet_tpz"
                                                                               : "TabSheet_przebiegiRownolegle_czas");
        TStringGridView* widok = Widok(nazwa);
        const QImage m = Obraz(widok);
        EXPECT_EQ(Tlo(m, widok, 1, 1), bialy);
        EXPECT_EQ(Tlo(m, widok, 2, 1), szary);
        EXPECT_EQ(Tlo(m, widok, 1, 2), szary);
    }

    // The schedule window changes a field of the second operation.
    auto wh = std::make_unique<THarm_RS>();
    // The field is built on the variant behind cell (2, 2), the only one of the second operation.
    THPole pole(p3->ListaOperacjiTechnol[1]->ListaWariantow.front().get(), nullptr);
    wh->HPoleZmieniane = &pole;
    ASSERT_NE(HistoriaRS(), nullptr);
    THarm_RS* dawny = HistoriaRS()->WyswietlanyHarmonogram;
    // The history is reached through a global function, while wh lives only in this test. The old
    // schedule therefore goes back right after the painting and before the checks, or the history
    // would keep a pointer to a destroyed object.
    HistoriaRS()->WyswietlanyHarmonogram = wh.get();
    PokazStrone("PageControl2", "TabSheet_t");
    t->viewport()->update();
    obraz = Obraz(t);
    HistoriaRS()->WyswietlanyHarmonogram = dawny;
    // pole is declared after wh and so destroyed before it; the pointer is cleared while both
    // still exist.
    wh->HPoleZmieniane = nullptr;
    // Yellow replaces white only: (2, 1) lies in the same column but has no variant and stays
    // grey.
    EXPECT_EQ(Tlo(obraz, t, 2, 2), qRgb(255, 255, 0));
    EXPECT_EQ(Tlo(obraz, t, 2, 1), szary);
    EXPECT_EQ(Tlo(obraz, t, 1, 1), bialy);
}

TEST_F(MacierzeOperacji, WriteCopiesEveryFlowShopColumnIntoItsProcess)
{
    // Three one-process orders: p1 and p2 get a second operation so each
    // process has as many operations as there are workstations.
    for (TProcesTech* p : {p1, p2})
        p->DodajOperacje(true);
    PokazProces(0);
    // Starting from false lets the later check show that the button itself turned the flow shop
    // on.
    O_S->SetFlowShop(false);
    TStringGrid& fs = Stan().SG_NoAlternatives;
    // A heading column and three processes, a heading row and two workstations.
    ASSERT_EQ(fs.ColCount(), 4);
    ASSERT_EQ(fs.RowCount(), 3);
    // Each number tells its place, column 3 and row 2 giving 32, so a time written into the wrong
    // process or operation is noticed.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            fs.SetCells(c, r, QString::number(10 * c + r));
    PokazStrone("PageControl2", "TabSheet_FlowShop");
    Nacisnij("Button1");
    EXPECT_TRUE(O_S->FlowShop());
    TProcesTech* procesy[] = {p1, p2, p3};
    TStanowisko* stanowiska[] = {m1, m2};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r) {
            SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
            // Operation r is expected on workstation r: the 32 must be the time of p3's second
            // operation on m2.
            const TWariantOperacji* w =
                Wariant(procesy[c - 1]->ListaOperacjiTechnol[static_cast<std::size_t>(r - 1)].get(), stanowiska[r - 1]);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->t, 10 * c + r);
        }
    // The planner still sees the numbers written.
    EXPECT_EQ(fs.Cells(3, 2), QStringLiteral("32"));
    EXPECT_EQ(Kontrolka<QLineEdit>(okno, "Edit1")->text(), QStringLiteral("1"));
    EXPECT_EQ(Kontrolka<QLineEdit>(okno, "Edit2")->text(), QStringLiteral("10"));
}

} // namespace
