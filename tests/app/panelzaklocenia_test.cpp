/*
 * Exercises the panel on which a disturbance is described row by row and added to the event table,
 * and the two edits that set the event time. The type in the first row decides which other rows
 * can be edited, and the lists of the rows for the operation come from the schedule. Tests fill
 * the shared grid, call a handler and check the cells, the combo box, the recorded dialogs and the
 * event table. One schedule serves as both accepted and displayed, because the lists are taken
 * from the former and the chosen operation from the latter.
 */
#include <gtest/gtest.h>

#include "app/modelczasu.h"
#include "app/obslugaT.h"
#include "app/panelzaklocenia.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"
#include "support/zaklocenia.h"
#include "views/sg_zaklocenia.h"

namespace {

using zorv::test::ScriptedDialogs;
namespace W = WierszZaklocenia;

// One operation of order Z on workstation M1 from 10 to 25 in a schedule
// that is both the last accepted and the displayed one; the panel's row
// captions written.
class PanelZaklocen : public zorv::test::JednaOperacjaTest {
protected:
    void SetUp() override
    {
        JednaOperacjaTest::SetUp();
        // The tests expect this number as the text "7" in the operation id row.
        pole_->IdNaGancie = 7;
        wh_ = Zaakceptuj();
        HistoriaRS()->WyswietlanyHarmonogram = wh_;
        SGDisturbance_Opisz();
    }

    static TStringGrid& Siatka() { return StanOknaGlownego().SG_Disturbance; }
    static void Typ(const QString& typ) { Siatka().SetCells(1, W::Typ, typ); }
    static TStanListy& Lista() { return StanOknaGlownego().ComboBox_Disturbances; }

    THarm_RS* wh_ = nullptr;
};

// Rows 0..8 as bits.
constexpr unsigned Wiersze(std::initializer_list<int> wiersze)
{
    // Rows {0, 1, 5, 6, 8} give 1 + 2 + 32 + 64 + 256 = 355. The bits are OR-ed, so a repeated row
    // changes nothing.
    unsigned bity = 0;
    for (int w : wiersze)
        bity |= 1u << w;
    return bity;
}

TEST_F(PanelZaklocen, EditableRowsListsAndColoursFollowTheType)
{
    // A text that is no known type leaves just the type row open, so that a type can still be
    // picked.
    const struct {
        const char* typ;
        unsigned edytowalne;
        unsigned zLista;
    } przypadki[] = {
        {"Machine Breakdown", Wiersze({0, 1, 5, 6, 8}), Wiersze({0, 1})},
        {"Operation dist.", Wiersze({0, 1, 2, 3, 4, 5, 6, 7, 8}), Wiersze({0, 1, 2, 3, 4})},
        {"", Wiersze({0}), Wiersze({0})},
        {"Awaria", Wiersze({0}), Wiersze({0})},
    };
    const TColor staly = ColorToRGB(clBtnFace);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.typ);
        Typ(ResStr(p.typ));
        for (int r = 0; r < 9; ++r) {
            SCOPED_TRACE(r);
            // For the breakdown mask 355, row 5 gives 355 & 32 = 32, which is true, and row 2
            // gives 355 & 4 = 0, which is false.
            const bool edytowalny = p.edytowalne & (1u << r);
            EXPECT_EQ(WierszEdytowalnyZaklocenia(r), edytowalny);
            // The conversion to bool is needed because the masked value can be 2, 4 or more, and
            // would then not equal true.
            EXPECT_EQ(WierszZListaZaklocenia(r), bool(p.zLista & (1u << r)));
            const TColor tlo = edytowalny ? clWhite : staly;
            // The text colour is the inverse of the background, so an editable white cell has
            // black text. Column 0 keeps the fixed look whatever the type.
            EXPECT_EQ(WygladKomorkiZaklocenia(1, r), (TWygladKomorki{tlo, tlo ^ 0xFFFFFFu, false}));
            EXPECT_EQ(WygladKomorkiZaklocenia(0, r), (TWygladKomorki{staly, clBlack, false}));
        }
    }
}

// Each row of column 1 offers what the rows above it narrow down; rows 2 to
// 4 come from the last accepted schedule, and offer nothing without one.
TEST_F(PanelZaklocen, ASelectedCellGetsTheListOfItsRow)
{
    const zorv::test::TZaklocenieSG z = zorv::test::ZaklocenieOperacji(*pole_, 12, 3);
    const struct {
        int32_t col;
        int32_t row;
        QStringList lista;
        bool widoczna;
    } przypadki[] = {
        {1, W::Typ, {ResStr("Machine Breakdown"), ResStr("Operation dist.")}, true},
        {1, W::Zasob, {ws_->Id}, true},
        {1, W::Zlecenie, {z.zlecenie}, true},
        {1, W::Proces, {z.proces}, true},
        {1, W::Operacja, {z.operacja}, true},
        {1, W::Poczatek, {}, false},
        {0, W::Zasob, {}, false},
    };
    // The pass with history has to come first, because the other one clears the history for the
    // rest of the test.
    for (bool zHistoria : {true, false}) {
        if (!zHistoria) {
            // The displayed pointer is dropped before the list is cleared, so that it never refers
            // to a schedule that is gone.
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
            HistoriaRS()->HistoriaZmianHarmonogramu.clear();
        }
        for (const auto& p : przypadki) {
            SCOPED_TRACE(testing::Message() << "row " << p.row << (zHistoria ? "" : " without history"));
            // The grid is refilled for each case, so that every selection starts from the same
            // cells.
            zorv::test::Wpisz(Siatka(), z);
            EXPECT_EQ(SG_DisturbanceSelectCell(p.col, p.row), p.widoczna);
            EXPECT_EQ(StanOknaGlownego().ComboBox_DisturbancesVisible, p.widoczna);
            // The type and workstation rows do not depend on the schedule and keep their lists
            // without history. The order, process and operation rows then still show the combo
            // box, but with no items.
            const bool zModelu = p.row <= W::Zasob;
            if (p.widoczna) {
                EXPECT_EQ(Lista().Items(), zHistoria || zModelu ? p.lista : QStringList());
            }
            // The item of the cell's text is the one selected.
            if (p.widoczna && (zHistoria || zModelu)) {
                EXPECT_EQ(Lista().Items().value(Lista().ItemIndex()), Siatka().Cells(1, p.row));
            }
            // Editing is on for every case because all nine rows are editable for an operation
            // disturbance.
            EXPECT_TRUE(Siatka().Options() & goEditing);
        }
    }
}

TEST_F(PanelZaklocen, EditingIsOnOnlyInEditableRowsAndColumnsAreFittedWithEightPixels)
{
    zorv::test::Wpisz(Siatka(), zorv::test::Awaria(ws_->Id, 30, 5));
    // The order row is closed for a breakdown, so selecting it has to turn editing off and leave
    // the list hidden. The duration row selected next must turn editing back on.
    SG_DisturbanceSelectCell(1, W::Zlecenie);
    EXPECT_FALSE(Siatka().Options() & goEditing);
    EXPECT_FALSE(StanOknaGlownego().ComboBox_DisturbancesVisible);
    SG_DisturbanceSelectCell(1, W::Trwanie);
    EXPECT_TRUE(Siatka().Options() & goEditing);
    // Selecting a cell leaves 8 pixels beside the widest text, while a choice from the list leaves
    // 10, as the next test expects.
    EXPECT_EQ(Siatka().ColWidths(0), GridTextWidth("Operation Id") + 8);
    EXPECT_EQ(Siatka().ColWidths(1), GridTextWidth("Machine Breakdown") + 8);
}

TEST_F(PanelZaklocen, AChoiceGoesIntoTheCellAndNoChoiceSaysSo)
{
    SG_DisturbanceSelectCell(1, W::Typ);
    Lista().SetItemIndex(1);
    ComboBox_DisturbancesChange();
    EXPECT_EQ(Siatka().Cells(1, W::Typ), ResStr("Operation dist."));
    EXPECT_FALSE(StanOknaGlownego().ComboBox_DisturbancesVisible);
    EXPECT_EQ(Siatka().ColWidths(1), GridTextWidth("Operation dist.") + 10);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    SG_DisturbanceSelectCell(1, W::Typ);
    // With index -1 the cell keeps the type chosen before, and the list is hidden all the same.
    Lista().SetItemIndex(-1);
    ComboBox_DisturbancesChange();
    EXPECT_EQ(Siatka().Cells(1, W::Typ), ResStr("Operation dist."));
    EXPECT_FALSE(StanOknaGlownego().ComboBox_DisturbancesVisible);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"itemindex < 0"});
}

TEST_F(PanelZaklocen, ABreakdownGreysTheOperationRowsAndKeepsTheirValues)
{
    const zorv::test::TZaklocenieSG z = zorv::test::ZaklocenieOperacji(*pole_, 12, 3);
    zorv::test::Wpisz(Siatka(), z);
    Siatka().SetCells(1, W::IdOperacji, "7");
    SG_DisturbanceSelectCell(1, W::Typ);
    Lista().SetItemIndex(0);
    ComboBox_DisturbancesChange();
    for (int r : {W::Zlecenie, W::Proces, W::Operacja, W::IdOperacji})
        EXPECT_EQ(WygladKomorkiZaklocenia(1, r).Tlo, ColorToRGB(clBtnFace)) << r;
    // The rows are greyed but not emptied, so the texts are still there if the type is changed
    // back.
    EXPECT_EQ(Siatka().Cells(1, W::Zlecenie), z.zlecenie);
    EXPECT_EQ(Siatka().Cells(1, W::Proces), z.proces);
    EXPECT_EQ(Siatka().Cells(1, W::Operacja), z.operacja);
    EXPECT_EQ(Siatka().Cells(1, W::IdOperacji), "7");
}

TEST_F(PanelZaklocen, TheSelectedOperationFillsItsRowsOrAsksForOne)
{
    wh_->HPoleZmieniane = pole_;
    Button_SelectOperationClick();
    const zorv::test::TZaklocenieSG z = zorv::test::ZaklocenieOperacji(*pole_, 12, 3);
    // Seven cells from the workstation row down. The two empty ones lie between the operation and
    // its id, and the click leaves them blank.
    EXPECT_EQ(Siatka().Cols(1).mid(W::Zasob, 7),
              (QStringList{z.stanowisko, z.zlecenie, z.proces, z.operacja, QString(), QString(), "7"}));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    // Two ways of having no operation, a displayed schedule with nothing chosen and no displayed
    // schedule at all, lead to the same message.
    for (bool wyswietlany : {true, false}) {
        ScriptedDialogs().Clear();
        wh_->HPoleZmieniane = nullptr;
        if (!wyswietlany)
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        Button_SelectOperationClick();
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Wybierz operację na wykresie Gantta"});
    }
}

TEST_F(PanelZaklocen, AnAddedBreakdownJoinsTheTableAndTheScheduleWindowShowsTheDisturbances)
{
    // The window is opened beforehand so that adding a disturbance has a window whose page it can
    // switch.
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    zorv::test::Wpisz(Siatka(), zorv::test::Awaria(ws_->Id, 30, 5));
    EXPECT_TRUE(Button_AddDisturbanceClick());
    // ASSERT ends the test here if nothing was added, since front() of an empty list is undefined.
    ASSERT_EQ(TablicaZdarzen()->ListaZdarzen.size(), 1u);
    const TZdarzenie& e = *TablicaZdarzen()->ListaZdarzen.front();
    EXPECT_EQ(e.TypZaklocenia, ResStr("Machine Breakdown"));
    EXPECT_EQ(e.IdHStanowiska, ws_->Id);
    EXPECT_EQ(e.CzasWystapienia, 30);
    EXPECT_EQ(e.PrzewCzasTrwZakl, 5);
    EXPECT_EQ(okno.PageControl1_ActivePageIndex, TStanForm_k3::kTabSheet_Disturbances);

    // A refused one adds nothing; the check says why.
    okno.PageControl1_ActivePageIndex = 0;
    // The breakdown is refused for its missing workstation; its time and duration are filled in.
    zorv::test::Wpisz(Siatka(), zorv::test::Awaria(QString(), 40, 5));
    EXPECT_FALSE(Button_AddDisturbanceClick());
    EXPECT_EQ(TablicaZdarzen()->ListaZdarzen.size(), 1u);
    EXPECT_FALSE(ScriptedDialogs().Texts().isEmpty());
}

// Counts how often the displayed schedule is drawn while the event time is changed. The base SetUp
// has to run first because it provides the schedule that the hook compares with.
class CzasZdarzen : public PanelZaklocen {
protected:
    void SetUp() override
    {
        PanelZaklocen::SetUp();
        O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
        HakRysujGantta() = [this](THarm_RS& wh, bool) {
            if (&wh == wh_)
                ++rysowania_;
        };
    }
    void TearDown() override
    {
        // The hook is global and holds the address of this fixture. Left in place, a later drawing
        // would reach a destroyed object.
        HakRysujGantta() = nullptr;
        PanelZaklocen::TearDown();
    }
    int rysowania_ = 0;
};

TEST_F(CzasZdarzen, TheIntegerEditSetsTheTimeFinishesFieldsAndRedraws)
{
    // Time 30 is past the end of the operation at 25, so it becomes finished and is the one
    // operation counted in the message.
    Edit_DateTimeIntEnter("30");
    EXPECT_EQ(TablicaZdarzen()->Czas(), 30);
    EXPECT_TRUE(pole_->Zakonczone);
    EXPECT_EQ(StanOknaGlownego().Edit_DateTimeInt.Text(), "30");
    EXPECT_EQ(ScriptedDialogs().Texts().last(), "TablicaZdarzen.Czas: 30, liczba zaraportowanych operacji: 1");
    EXPECT_EQ(rysowania_, 1);
    // Not an integer: time 0.
    Edit_DateTimeIntEnter("trzydzieści");
    EXPECT_EQ(TablicaZdarzen()->Czas(), 0);
    // Going back in time undoes the finish: at 0 the operation has not even started.
    EXPECT_FALSE(pole_->Zakonczone);
    EXPECT_EQ(rysowania_, 2);
}

TEST_F(CzasZdarzen, TheDateTimeEditSetsTheTimeWithoutRedrawingAndRefusesOtherText)
{
    TablicaZdarzen()->SetCzas(30);
    // The text for time 30 is taken from the edit itself, so the test depends on neither the date
    // format nor the starting date. The time then goes back to 0, to give the edit something to
    // change.
    const QString trzydziesci = StanOknaGlownego().Edit_DateTime.Text();
    TablicaZdarzen()->SetCzas(0);
    Edit_DateTimeEnter(trzydziesci);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 30) << trzydziesci.toStdString();
    EXPECT_TRUE(pole_->Zakonczone);
    EXPECT_EQ(ScriptedDialogs().Texts().last(), "TablicaZdarzen.Czas: 30, liczba zaraportowanych operacji: 1");
    EXPECT_EQ(rysowania_, 0);

    TablicaZdarzen()->SetCzas(5);
    // Reset by hand, so that a refused text which still marked the operation as finished would
    // show.
    pole_->Zakonczone = false;
    ScriptedDialogs().Clear();
    // Refused texts include a date with month 13 and a plain word. Each must leave time 5 in place
    // and give one message.
    for (const char* tekst : {"15.13.2020 10:00", "jutro", ""}) {
        SCOPED_TRACE(tekst);
        Edit_DateTimeEnter(tekst);
        EXPECT_EQ(TablicaZdarzen()->Czas(), 5);
        EXPECT_FALSE(pole_->Zakonczone);
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
        EXPECT_TRUE(ScriptedDialogs().Texts().front().contains(tekst)) << ScriptedDialogs().Texts().front().toStdString();
        ScriptedDialogs().Clear();
    }
    EXPECT_EQ(rysowania_, 0);
}

} // namespace
