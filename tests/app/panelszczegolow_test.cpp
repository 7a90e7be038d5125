/*
 * Drives the details grid of one scheduled operation through its handlers for cell colours, cell
 * selection, the drop-down list and the Enter key. The fixture places the operation from 10 to 25
 * and makes it the field chosen for change, so setting the clock to 0, 15 or 30 makes it a
 * waiting, running or finished field. The handlers read shared window state, so a test first
 * writes a cell or a list index, then calls the handler and looks at the field, the grid and the
 * recorded dialogs.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/panelszczegolow.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"
#include "views/sg_cechy.h"

namespace {

using zorv::test::ScriptedDialogs;

// Row numbers of the details grid. They have to agree with the rows that OpisDoSG_Cechy fills,
// since the tests address the cells by number.
constexpr int32_t kStanowisko = 1;
constexpr int32_t kTryb = 5;
constexpr int32_t kStart = 21;

// One operation with variants on M1 and M2, placed on M1 from 10 to 25 in
// the displayed schedule and chosen for change; the details grid filled
// from it.
class SzczegolyPola : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        const auto stanowiska = zorv::test::DodajStanowiska(System(), 2);
        TProcesTech* proces = zorv::test::DodajProces(Program(), {3}, stanowiska[0]);
        // The second workstation becomes a variant of the operation, so that the workstation row
        // has two ids to offer.
        proces->ListaOperacjiTechnol.front()->DodajUsunWariant(stanowiska[1], true);
        TZlecenieProd* z = Program().DodajZlecenieP(proces, nullptr, true);
        auto h = zorv::test::HarmonogramJednejOperacji(stanowiska, z, 5, 10, 25);
        pole_ = h.pole;
        // The plain pointer is taken before the move below, which leaves h.wh empty and hands the
        // schedule to the history.
        wh_ = h.wh.get();
        HistoriaRS()->HistoriaZmianHarmonogramu.push_back(std::move(h.wh));
        HistoriaRS()->WyswietlanyHarmonogram = wh_;
        wh_->HPoleZmieniane = pole_;
        TWhpoWuzTermin whut;
        whut.whpo = pole_;
        OpisDoSG_Cechy(whut);
        ids_ = {stanowiska[0]->Id, stanowiska[1]->Id};
    }

    static TStringGrid& Siatka() { return StanOknaGlownego().SG_Cechy; }
    static TStanListy& Lista() { return StanOknaGlownego().ComboBox_HPole_Cechy; }

    THPole* pole_ = nullptr;
    THarm_RS* wh_ = nullptr;
    QStringList ids_;
};

TEST_F(SzczegolyPola, RowsArePaintedByTitleChangeabilityAndFixedColumn)
{
    // ColorToRGB turns the system colours into plain RGB values, so that XOR with 0xFFFFFF inverts
    // them. White, 0xFFFFFF, gives 0, which is why the white cells below are listed with clBlack.
    const TColor tytul = ColorToRGB(clGradientActiveCaption);
    const TColor staly = ColorToRGB(clBtnFace);
    const struct {
        const char* przypadek;
        int32_t czas;
        bool wybrane;
        int32_t col;
        int32_t row;
        TWygladKomorki wyglad;
    } przypadki[] = {
        {"title, fixed: bold and black", 0, true, 0, 0, {tytul, clBlack, true}},
        {"title value", 15, true, 1, 27, {tytul, tytul ^ 0xFFFFFFu, false}},
        {"workstation of a waiting field", 0, true, 1, kStanowisko, {clWhite, clBlack, false}},
        {"start of a waiting field", 0, true, 1, kStart, {clWhite, clBlack, false}},
        {"start of a running field", 15, true, 1, kStart, {staly, staly ^ 0xFFFFFFu, false}},
        {"mode of a finished field", 30, true, 1, kTryb, {staly, staly ^ 0xFFFFFFu, false}},
        {"start without a chosen field", 15, false, 1, kStart, {clWhite, clBlack, false}},
        {"a row that cannot change", 0, true, 1, 2, {staly, staly ^ 0xFFFFFFu, false}},
        {"fixed cell of a changeable row", 0, true, 0, kStanowisko, {staly, clBlack, false}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        UstawCzas(p.czas);
        // Written in every pass, since the null of one case would otherwise carry over into the
        // next.
        wh_->HPoleZmieniane = p.wybrane ? pole_ : nullptr;
        EXPECT_EQ(WygladKomorkiCech(p.col, p.row), p.wyglad);
    }
}

// The filler records no reduced-time row: that row is none, not row 0.
TEST_F(SzczegolyPola, AnUnrecordedReducedTimeRowIsNoRow)
{
    // Zero has to mean that no row is recorded; taken as a row number it would make the title row
    // changeable.
    ASSERT_EQ(O_S->i_tRed_SG_Cechy, 0);
    EXPECT_FALSE(WierszZmienialnyCech(0));
    for (int32_t r : {kStanowisko, kTryb, kStart})
        EXPECT_TRUE(WierszZmienialnyCech(r)) << r;
}

TEST_F(SzczegolyPola, SelectingACellOffersItsListAndSwitchesEditing)
{
    const struct {
        int32_t row;
        QStringList lista;
        bool edycja;
    } przypadki[] = {
        {kStanowisko, {}, false},
        {kTryb, {"Auto", "Manual"}, false},
        {kStart, {}, true},
        {2, {}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.row);
        // The workstation ids are known only once the fixture has run, so the table leaves that
        // list empty and it is filled in here.
        const QStringList lista = p.row == kStanowisko ? ids_ : p.lista;
        // The result tells whether a list is offered, not whether the cell can be changed: the
        // start row returns false and is still edited by typing.
        EXPECT_EQ(SG_CechySelectCell(1, p.row), !lista.isEmpty());
        EXPECT_EQ(StanOknaGlownego().ComboBox_HPole_CechyVisible, !lista.isEmpty());
        if (!lista.isEmpty()) {
            EXPECT_EQ(Lista().Items(), lista);
            // The item of the cell's text is the one selected.
            EXPECT_EQ(Lista().Items().value(Lista().ItemIndex()), Siatka().Cells(1, p.row));
        }
        EXPECT_EQ(bool(Siatka().Options() & goEditing), p.edycja);
    }
}

TEST_F(SzczegolyPola, AFieldThatHasStartedOffersNothing)
{
    for (int32_t czas : {15, 30}) {
        SCOPED_TRACE(czas);
        UstawCzas(czas);
        // Editing and the list are cleared first, so that what is checked below comes from these
        // calls and not from an earlier selection.
        Siatka().SetOptions(Siatka().Options() & ~goEditing);
        Lista().Clear();
        EXPECT_FALSE(SG_CechySelectCell(1, kStanowisko));
        EXPECT_FALSE(SG_CechySelectCell(1, kStart));
        EXPECT_EQ(Lista().Count(), 0);
        EXPECT_FALSE(Siatka().Options() & goEditing);
    }
}

TEST_F(SzczegolyPola, ANewStartAppliesWithoutAReducedTimeRow)
{
    // A value other than 0 shows that the reduced time is left alone when no row is recorded for
    // it.
    pole_->tjRed = 2;
    Siatka().SetCells(1, kStart, "40");
    SG_CechyEnter();
    EXPECT_EQ(pole_->skorygowanyTRozp, 40);
    EXPECT_EQ(pole_->tjRed, 2);
}

TEST_F(SzczegolyPola, ARecordedReducedTimeRowIsRead)
{
    // The row is recorded by hand because the filler records none; from here on its text goes into
    // tjRed.
    O_S->i_tRed_SG_Cechy = 22;
    Siatka().SetCells(1, 22, "1");
    EXPECT_TRUE(WierszZmienialnyCech(22));
    ZastosujZmianeCech();
    EXPECT_EQ(pole_->tjRed, 1);
}

TEST_F(SzczegolyPola, AStartThatIsNoIntegerChangesNothingAndSaysWhy)
{
    O_S->i_tRed_SG_Cechy = 22;
    // Each pass spoils one of the two rows and leaves a valid number in the other. The first text
    // is a 4 followed by the letter O.
    for (auto [wiersz, tekst] : {std::pair{kStart, "4O"}, std::pair{22, "x"}}) {
        SCOPED_TRACE(tekst);
        Siatka().SetCells(1, kStart, "40");
        Siatka().SetCells(1, 22, "1");
        Siatka().SetCells(1, wiersz, tekst);
        ScriptedDialogs().Clear();
        SG_CechyEnter();
        // Both values stay 0, also the one whose text was valid, so neither may be applied before
        // both texts have been checked.
        EXPECT_EQ(pole_->skorygowanyTRozp, 0);
        EXPECT_EQ(pole_->tjRed, 0);
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
        EXPECT_TRUE(ScriptedDialogs().Texts().front().contains(tekst)) << ScriptedDialogs().Texts().front().toStdString();
    }
}

TEST_F(SzczegolyPola, ChoosingAWorkstationAppliesItAndRepaintsTheChart)
{
    // The window has to be open before the choice, as it is its chart that gets repainted. The
    // count is compared with the earlier one, not with zero.
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    const int przed = okno.Chart1.RepaintCount();
    SG_CechySelectCell(1, kStanowisko);
    // The change handler takes no arguments, so the grid's current column and row must already
    // name the cell that receives the choice.
    Siatka().SetCol(1);
    Siatka().SetRow(kStanowisko);
    Lista().SetItemIndex(1);
    ComboBox_HPole_CechyChange();
    EXPECT_FALSE(StanOknaGlownego().ComboBox_HPole_CechyVisible);
    EXPECT_EQ(Siatka().Cells(1, kStanowisko), ids_[1]);
    ASSERT_NE(pole_->wWariantuWymuszonego, nullptr);
    EXPECT_EQ(pole_->wWariantuWymuszonego->wStanowiska->Id, ids_[1]);
    EXPECT_GT(okno.Chart1.RepaintCount(), przed);

    // The mode row takes the text and applies nothing; Esc chooses nothing.
    pole_->wWariantuWymuszonego = nullptr;
    Siatka().SetRow(kTryb);
    SG_CechySelectCell(1, kTryb);
    Lista().SetItemIndex(1);
    ComboBox_HPole_CechyChange();
    EXPECT_EQ(Siatka().Cells(1, kTryb), "Manual");
    EXPECT_EQ(pole_->wWariantuWymuszonego, nullptr);
    ScriptedDialogs().Clear();
    SG_CechySelectCell(1, kTryb);
    // Index -1 means that no item is chosen; the cell then keeps its earlier text and a message is
    // shown.
    Lista().SetItemIndex(-1);
    ComboBox_HPole_CechyChange();
    EXPECT_EQ(Siatka().Cells(1, kTryb), "Manual");
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"itemindex < 0"});
}

} // namespace
