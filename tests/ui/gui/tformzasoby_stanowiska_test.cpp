/*
 * Exercises the workstations page of the resources window, its breaks grid, and its effect on the
 * programme editor. Tests select a row, press a button or send a focus event, and then compare the
 * model, the grids and the recorded dialogs. The fixture adds helpers that make a process without
 * operations and look for it and its orders afterwards. Two tests also build the navigation tree
 * in O_S->GUI, because leaving the workstations grid acts on the element selected there; they
 * release it with UsunGUI at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFocusEvent>

#include "app/interfejs.h"
#include "app/stanform_k1.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/chartpainter.h"
#include "ui/gui/oknozasobowfixture.h"
#include "ui/tform_k1.h"
#include "views/sg_zlecenia.h"

namespace {

using zorv::test::OknoZasobowTest;

class StronaStanowisk : public OknoZasobowTest {
protected:
    void SetUp() override
    {
        OknoZasobowTest::SetUp();
        Strona("TabSheet_Stanowiska");
        stanowiska = Widok("SG_Stanowiska");
        przerwy = Widok("SG_ResourceBreaks");
    }
    // A process without operations with one order of its own.
    TProcesTech* PustyProces()
    {
        TProcesTech* p = Pp().DodajProcesT(nullptr, true, true, true, 0);
        // A new process may already have operations, so they are taken off from the end; checking
        // for an empty list first keeps size() - 1 from wrapping round.
        while (!p->ListaOperacjiTechnol.empty())
            p->UsunOperacje(p->ListaOperacjiTechnol.size() - 1);
        Pp().DodajZlecenieP(p, nullptr, true);
        return p;
    }
    // Follows each order through its own process to the technological process and counts those
    // that reach p. The pointer is compared and not dereferenced, so it can be asked about a
    // process that was removed.
    int ZleceniaProcesu(const TProcesTech* p) const
    {
        int n = 0;
        for (const auto& z : Pp().ListaZlecenP)
            n += z->wProcesuZ && z->wProcesuZ->wProcesuT == p;
        return n;
    }
    // Searches by address alone, so p may point to a process that no longer exists.
    bool JestProces(const TProcesTech* p) const
    {
        for (const auto& q : Pp().ListaProcesowT)
            if (q.get() == p)
                return true;
        return false;
    }

    TStringGridView* stanowiska = nullptr;
    TStringGridView* przerwy = nullptr;
};

TEST_F(StronaStanowisk, AddingTakesTheFirstCalendarAndAsksNothingWithoutEmptyProcesses)
{
    Kliknij("Button_StanowiskoDodaj");
    ASSERT_EQ(Sp().ListaStanowisk.size(), 4u);
    EXPECT_EQ(Sp().ListaStanowisk.back()->wKalendarza, Baza().ListaKalendarzy.front().get());
    // No process is empty here, so there is nothing to ask about.
    EXPECT_TRUE(dialogi->Texts().isEmpty());
    EXPECT_EQ(Siatka(stanowiska).RowCount(), 5);
}

// Adding a workstation would clear away a process without operations with
// its orders: the planner is asked, naming how many, and No keeps them.
TEST_F(StronaStanowisk, AddingWithAnEmptyProcessAsksAndNoKeepsItWithItsOrders)
{
    // Yes has to come first: it clears the empty process away, so the second round again finds one
    // and the text says (1). After No the process would stay and the next question would count
    // two.
    for (const TModalResult odpowiedz : {TModalResult::mrYes, TModalResult::mrNo}) {
        SCOPED_TRACE(static_cast<int>(odpowiedz));
        TProcesTech* pusty = PustyProces();
        const std::size_t stanowiskPrzed = Sp().ListaStanowisk.size();
        dialogi->Clear();
        dialogi->AnswerButton(odpowiedz);
        Kliknij("Button_StanowiskoDodaj");
        ASSERT_EQ(dialogi->Texts().size(), 1);
        EXPECT_TRUE(dialogi->Texts().front().contains(QStringLiteral("(1)")));
        // The answer decides about the empty process alone; the workstation is added either way.
        EXPECT_EQ(Sp().ListaStanowisk.size(), stanowiskPrzed + 1);
        const bool zostaje = odpowiedz == TModalResult::mrNo;
        EXPECT_EQ(JestProces(pusty), zostaje);
        EXPECT_EQ(ZleceniaProcesu(pusty), zostaje ? 1 : 0);
    }
}

TEST_F(StronaStanowisk, TheCopyGetsAVariantInEveryOperationTheOriginalCanRun)
{
    KliknijKomorke(stanowiska, 1, 1);
    Kliknij("Button_StanowiskoKopiuj");
    ASSERT_EQ(Sp().ListaStanowisk.size(), 4u);
    // The copy of row 1 stands right after its original, at index 1.
    const TStanowisko* kopia = Sp().ListaStanowisk[1].get();
    EXPECT_EQ(kopia->Nazwa, s1->Nazwa);
    EXPECT_NE(operacja->WariantByWStanowiska(kopia), nullptr);
}

TEST_F(StronaStanowisk, RemovingNeverTakesTheLastAndRefreshesTheOpenProgrammeEditor)
{
    // The editor has to be open at this point, since the pointer to it is dereferenced at once.
    TStanForm_k1& k1 = *Okno<TStanForm_k1>();
    ZleceniaDoSG(Pp());
    const QString nazwaZlecenia = k1.SG_ZleceniaP.Cells(1, 1);
    // A false text is planted in the grid and not in the model, so the old name can come back only
    // if the removal fills the grid again.
    k1.SG_ZleceniaP.SetCells(1, 1, QStringLiteral("stare"));
    KliknijKomorke(stanowiska, 3, 1);
    Kliknij("Button_StanowiskoUsun");
    EXPECT_EQ(Sp().ListaStanowisk.size(), 2u);
    EXPECT_EQ(k1.SG_ZleceniaP.Cells(1, 1), nazwaZlecenia) << "the programme editor shows the model again";
    // Two workstations are left and three removals are tried: the first leaves one, the other two
    // must change nothing.
    for (int i = 0; i < 3; ++i) {
        KliknijKomorke(stanowiska, 1, 1);
        Kliknij("Button_StanowiskoUsun");
    }
    ASSERT_EQ(Sp().ListaStanowisk.size(), 1u);
    EXPECT_EQ(Siatka(stanowiska).RowCount(), 2);
}

TEST_F(StronaStanowisk, TheArrowsMoveTheSelectedWorkstation)
{
    KliknijKomorke(stanowiska, 1, 1);
    QTest::mouseClick(zorv::test::Kontrolka<QWidget>(okno.get(), "SpinButton_Stanowiska_Down"), Qt::LeftButton);
    EXPECT_EQ(Sp().ListaStanowisk[1].get(), s1);
    EXPECT_EQ(Siatka(stanowiska).Row(), 2) << "the moved workstation stays selected";
}

TEST_F(StronaStanowisk, BreakButtonsAddANumberedBreakAndRemoveKeepingTheRowNumber)
{
    KliknijKomorke(stanowiska, 1, 1);
    Kliknij("Button_PrzerwaAdd");
    Kliknij("Button_PrzerwaAdd");
    // s1 starts with one period and two are added; the newest stands last.
    ASSERT_EQ(s1->ListaOkresowN.size(), 3u);
    const TOkres& nowy = *s1->ListaOkresowN.back();
    // The identifier is the prefix with the instance number, so number 12 gives Prz12.
    EXPECT_EQ(nowy.Id, QStringLiteral("Prz") + QString::number(nowy.NrInstancji));
    EXPECT_FALSE(nowy.Pozytywny);
    EXPECT_EQ(Siatka(przerwy).RowCount(), 4);

    // Row 3 is the last of three. Once it is removed just rows 1 and 2 remain, so the selection
    // has to end on row 2.
    KliknijKomorke(przerwy, 3, 2);
    Kliknij("Button_PrzerwaDel");
    EXPECT_EQ(s1->ListaOkresowN.size(), 2u);
    EXPECT_EQ(Siatka(przerwy).RowCount(), 3);
    EXPECT_EQ(Siatka(przerwy).Row(), 2);
}

// The colour column opens the colour dialog only for a workstation with own
// periods; the chosen colour goes into the period of the row.
TEST_F(StronaStanowisk, DoubleClickingTheBreakColourAsksForAColourOnlyWhereThereArePeriods)
{
    struct Przypadek {
        int wiersz;
        TStanowisko* stanowisko;
        bool pyta;
    };
    // s3 has no periods of its own, so its breaks grid must not ask; s1 has one, which takes the
    // colour.
    for (const Przypadek& p : {Przypadek{3, s3, false}, Przypadek{1, s1, true}}) {
        SCOPED_TRACE(p.wiersz);
        KliknijKomorke(stanowiska, p.wiersz, 1);
        dialogi->Clear();
        OdpowiedzKolorem(clLime);
        DwuklikKomorki(przerwy, 1, 10);
        // A colour is queued in both cases, so the record tells whether the dialog opened. The
        // emptiness check guards front().
        const bool zapytal = !dialogi->Records().isEmpty() && dialogi->Records().front().Kind == TDialogKind::Colour;
        EXPECT_EQ(zapytal, p.pyta);
        if (p.pyta) {
            EXPECT_EQ(p.stanowisko->ListaOkresowN.front()->KolorNaGancie, clLime);
        }
    }
}

TEST_F(StronaStanowisk, TheBreakColourColumnIsNotEditable)
{
    KliknijKomorke(stanowiska, 1, 1);
    KliknijKomorke(przerwy, 1, 10);
    EXPECT_FALSE(przerwy->GridModel()->flags(przerwy->GridModel()->index(1, 10)) & Qt::ItemIsEditable);
    // An ordinary column of the same row serves as the contrast, showing that the grid as a whole
    // still takes edits.
    KliknijKomorke(przerwy, 1, 2);
    EXPECT_TRUE(przerwy->GridModel()->flags(przerwy->GridModel()->index(1, 2)) & Qt::ItemIsEditable);
}

// Leaving the workstations grid applies the element the navigation tree
// holds, as the programme editor's save does, and only while that editor is
// open.
TEST_F(StronaStanowisk, LeavingTheGridAppliesTheProgrammeEditorsElementWhenItIsOpen)
{
    // The test creates this object itself and must release it through UsunGUI at the end.
    O_S->GUI = new INTERFEJS();
    O_S->GUI->RPX_DrzewoCreate();
    int zlecenia = -1;
    for (std::size_t i = 0; i < O_S->GUI->Drzewo.size(); ++i)
        if (O_S->GUI->Drzewo[i]->Nazwa == QStringLiteral("Zlecenia produkcyjne"))
            zlecenia = static_cast<int>(i);
    ASSERT_GE(zlecenia, 0);
    O_S->GUI->Zaznacz(zlecenia);
    // The closed case runs first: it must leave the name of z1 alone, whereas the open case
    // changes it to Nowe for good and would spoil a later check.
    for (const bool otwarty : {false, true}) {
        SCOPED_TRACE(otwarty);
        if (!otwarty)
            ZamknijOkno<TStanForm_k1>();
        else
            OtworzOkno<TStanForm_k1>();
        ZleceniaDoSG(Pp());
        const QString przed = z1->Nazwa;
        // With the editor closed there is no grid to type into, so the cell is set just when Okno
        // returns a window.
        Okno<TStanForm_k1>() ? Okno<TStanForm_k1>()->SG_ZleceniaP.SetCells(1, 1, QStringLiteral("Nowe")) : void();
        // The event is sent to the grid directly, so the test does not depend on which widget
        // really has the focus.
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(stanowiska, &wyjscie);
        EXPECT_EQ(z1->Nazwa == QStringLiteral("Nowe"), otwarty) << przed.toStdString();
    }
    O_S->UsunGUI();
}

// Painted by pixels: the colour column of the breaks in each period's
// colour, the other columns in the window's colour.
TEST_F(StronaStanowisk, TheBreakColourColumnIsPaintedInThePeriodsColour)
{
    s1->ListaOkresowN.front()->KolorNaGancie = clAqua;
    KliknijKomorke(stanowiska, 1, 1);
    EXPECT_EQ(Piksel(przerwy, 1, 10), ToQColor(clAqua).rgb());
    EXPECT_EQ(Piksel(przerwy, 1, 5), ToQColor(ColorToRGB(clWindow)).rgb());
}

TEST_F(StronaStanowisk, TheBoxShowsAndHidesTheBreaksPanel)
{
    auto* pole = zorv::test::Kontrolka<QCheckBox>(okno.get(), "CheckBox_Stanowiska_Przerwy");
    QWidget* panel = zorv::test::Kontrolka<QWidget>(okno.get(), "Panel_Przerwy");
    EXPECT_TRUE(panel->isVisible());
    // One click hides the panel and the second brings it back, so both directions are checked.
    QTest::mouseClick(pole, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(pole, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(StronaStanowisk, TheQuestionMarksShowTheirInformation)
{
    const struct {
        const char* strona;
        const char* przycisk;
        const char* poczatek;
    } przypadki[] = {
        {"TabSheet_Stanowiska", "Button4", "Stanowiska\r\n   Pojemność: maksymalna liczba"},
        {"TabSheet_Stanowiska", "Button7", "Przerwy lub nadgodziny\r\nSłużą do dodawania"},
        {"TabSheet_Pracownicy", "Button8", "Przerwy i nadgodziny\r\nOkresy pracy nieuwzględniane"},
    };
    for (const auto& p : przypadki) {
        Strona(p.strona);
        dialogi->Clear();
        Kliknij(p.przycisk);
        ASSERT_EQ(dialogi->Records().size(), 1) << p.przycisk;
        EXPECT_EQ(dialogi->Records().front().Type, TMsgDlgType::mtInformation);
        // The table holds Polish text as UTF-8 bytes, so it must be decoded with fromUtf8 before
        // the comparison.
        EXPECT_TRUE(dialogi->Texts().front().startsWith(QString::fromUtf8(p.poczatek))) << p.przycisk;
        EXPECT_TRUE(dialogi->Texts().front().endsWith(QStringLiteral("nadgodziny.\r\n"))
                    || QLatin1String(p.przycisk) == QLatin1String("Button4"));
    }
}

// The same with the programme window itself open: leaving the grid applies
// the orders typed into its grid, and removing a workstation shows its
// orders again.
TEST_F(StronaStanowisk, WithTheProgrammeWindowOpenLeavingAppliesItsOrdersAndRemovalRefillsThem)
{
    O_S->GUI = new INTERFEJS();
    O_S->GUI->RPX_DrzewoCreate();
    for (std::size_t i = 0; i < O_S->GUI->Drzewo.size(); ++i)
        if (O_S->GUI->Drzewo[i]->Nazwa == QStringLiteral("Zlecenia produkcyjne"))
            O_S->GUI->Zaznacz(static_cast<int32_t>(i));
    auto program = std::make_unique<TForm_k1>(Pp());
    program->show();
    QApplication::processEvents();
    TStringGridView* zlecenia = zorv::test::Kontrolka<TStringGridView>(program.get(), "SG_ZleceniaP");
    // The column is looked up by its heading in row 0, so the test does not rely on the column
    // order; the bound stops the search when there is no such heading.
    int nazwa = 0;
    while (nazwa < Siatka(zlecenia).ColCount() && Siatka(zlecenia).Cells(nazwa, 0) != QStringLiteral("Nazwa"))
        ++nazwa;
    ASSERT_LT(nazwa, Siatka(zlecenia).ColCount());

    Wpisz(zlecenia, 1, nazwa, QStringLiteral("Nowe"));
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(stanowiska, &wyjscie);
    EXPECT_EQ(z1->Nazwa, QStringLiteral("Nowe"));

    // SetCells takes column then row, while Wpisz above takes row then column. The planted text
    // never reaches the model, so the removal must replace it with the applied name.
    Siatka(zlecenia).SetCells(nazwa, 1, QStringLiteral("stare"));
    KliknijKomorke(stanowiska, 3, 1);
    Kliknij("Button_StanowiskoUsun");
    EXPECT_EQ(Sp().ListaStanowisk.size(), 2u);
    EXPECT_EQ(Siatka(zlecenia).Cells(nazwa, 1), QStringLiteral("Nowe"));
    // Torn down in the reverse order of creation: the window first, then the navigation object.
    program.reset();
    O_S->UsunGUI();
}

} // namespace
