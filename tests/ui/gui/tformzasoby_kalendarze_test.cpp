/*
 * Works the calendars page of the resources window through clicks and typing, and checks that the
 * model and the grids agree afterwards. The base fixture supplies the window, the sample calendars
 * and workstation, and the scripted dialogs; the fixture here opens the page and finds its three
 * grids. A typical test clicks a calendar's row first, since that decides whose periods the other
 * two grids and their buttons work on, and then presses a button. Row 0 of a grid is its heading,
 * so row n shows element n-1 of the list, and a grid has one row more than its list.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "model/tkalendarz.h"
#include "model/tprzerwa.h"
#include "platform/gui/chartpainter.h"
#include "support/zrzutmodelu.h"
#include "ui/gui/oknozasobowfixture.h"
#include "views/sg_kalendarze.h"

namespace {

using zorv::test::OknoZasobowTest;

// A week in the test's time units (minutes).
constexpr int32_t kTydzien = 7 * 24 * 60;

class StronaKalendarzy : public OknoZasobowTest {
protected:
    void SetUp() override
    {
        OknoZasobowTest::SetUp();
        Strona("TabSheet_Kalendarze");
        kalendarze = Widok("SG_BazaKalendarzy");
        cykliczne = Widok("SG_KalendarzTerminyCykliczne");
        niecykliczne = Widok("SG_KalendarzTerminy");
    }
    // The calendar of the row with n periods in the list.
    static void Okresy(TKalendarz& k, TListaOkresow& lista, int n)
    {
        // Fills the list up to n periods; those already there stay, and a longer list is not cut.
        // The name carries the list's size, so added periods differ and their order can be checked
        // by name.
        while (static_cast<int>(lista.size()) < n)
            k.KopiujOkres_DodajPozytywny(nullptr, lista)->Nazwa = QStringLiteral("o%1").arg(lista.size());
    }
    QStringList NazwyOkresow(const TListaOkresow& lista) const
    {
        QStringList nazwy;
        for (const auto& o : lista)
            nazwy << o->Nazwa;
        return nazwy;
    }

    TStringGridView* kalendarze = nullptr;
    TStringGridView* cykliczne = nullptr;
    TStringGridView* niecykliczne = nullptr;
};

TEST_F(StronaKalendarzy, AddingGivesTheSmallestFreeNumberAndCopyingLandsAfterTheOriginal)
{
    // Removing the first calendar leaves k2 alone and frees the number 1, which the next added
    // calendar must take.
    KliknijKomorke(kalendarze, 1, 1);
    Kliknij("Button_C_Del");
    ASSERT_EQ(Baza().ListaKalendarzy.size(), 1u);
    Kliknij("Button_C_Add");
    ASSERT_EQ(Baza().ListaKalendarzy.size(), 2u);
    // Refers to the calendar object and not to its place in the list, so it stays valid when the
    // copy is inserted before it.
    const TKalendarz& nowy = *Baza().ListaKalendarzy.back();
    EXPECT_EQ(nowy.Id, QStringLiteral("K1")) << "the number the removed calendar freed";
    EXPECT_EQ(nowy.Nazwa, QStringLiteral("Kalendarz_1 - Zasób zawsze dostępny"));
    EXPECT_EQ(nowy.Kod, QStringLiteral("Kod1"));
    EXPECT_EQ(Siatka(kalendarze).RowCount(), 3);

    KliknijKomorke(kalendarze, 1, 1);
    Kliknij("Button_C_Copy");
    ASSERT_EQ(Baza().ListaKalendarzy.size(), 3u);
    // Comparing addresses shows that the original and the new calendar are the same objects as
    // before, with the copy placed between them.
    EXPECT_EQ(Baza().ListaKalendarzy[0].get(), k2);
    EXPECT_EQ(Baza().ListaKalendarzy[1]->Nazwa, k2->Nazwa);
    EXPECT_EQ(Baza().ListaKalendarzy[2].get(), &nowy);
}

// The calendar in use goes out of the base without leaving a workstation
// or worker pointing at freed memory; the last calendar stays.
TEST_F(StronaKalendarzy, RemovingRefusesTheLastAndLeavesNoDanglingReference)
{
    KliknijKomorke(kalendarze, 1, 1);
    Kliknij("Button_C_Del");
    ASSERT_EQ(Baza().ListaKalendarzy.size(), 1u);
    // Entering the grids of both other pages makes them work with the calendar already gone from
    // the base.
    Strona("TabSheet_Stanowiska");
    Enter(Widok("SG_Stanowiska"));
    Strona("TabSheet_Pracownicy");
    Enter(Widok("SG_Pracownicy"));
    ASSERT_NE(s1->wKalendarza, nullptr);
    // k1 itself is read here, so the check relies on the calendar outliving its removal from the
    // list.
    EXPECT_EQ(s1->wKalendarza->Id, k1->Id) << "the removed calendar lives on for those that use it";
    Strona("TabSheet_Kalendarze");
    KliknijKomorke(kalendarze, 1, 1);
    Kliknij("Button_C_Del");
    EXPECT_EQ(Baza().ListaKalendarzy.size(), 1u);
}

TEST_F(StronaKalendarzy, LettersInTheHorizonGiveFiveWeeks)
{
    auto* edycja = zorv::test::Kontrolka<QLineEdit>(okno.get(), "Edit_LiczbaTygodni");
    EXPECT_EQ(edycja->text(), QString::number(Baza().LiczbaTygodni));
    edycja->clear();
    // Keys arrive one at a time and the model follows while typing, with no Enter needed.
    QTest::keyClicks(edycja, QStringLiteral("12"));
    EXPECT_EQ(Baza().LiczbaTygodni, 12);
    // The text turns into "12a" and then "12ab"; neither is a number, so the horizon becomes 5 and
    // does not stay at 12.
    QTest::keyClicks(edycja, QStringLiteral("ab"));
    EXPECT_EQ(Baza().LiczbaTygodni, 5);
}

TEST_F(StronaKalendarzy, AddingAPeriodGivesAPositiveWeekFromMondayToMonday)
{
    KliknijKomorke(kalendarze, 1, 1);
    const std::size_t przed = k1->ListaOkresowCyklicznych.size();
    Kliknij("Button_AddTerminCykl");
    ASSERT_EQ(k1->ListaOkresowCyklicznych.size(), przed + 1);
    const TOkres& nowy = *k1->ListaOkresowCyklicznych.back();
    EXPECT_TRUE(nowy.Pozytywny);
    EXPECT_EQ(nowy.PoczatekInt(), 0);
    // The period runs from 0 to 7 * 24 * 60 = 10080 minutes. That end is already the next Monday,
    // which is why both weekdays are 1.
    EXPECT_EQ(nowy.KoniecInt(), kTydzien);
    EXPECT_EQ(nowy.DzienTygodniaPocz, 1);
    EXPECT_EQ(nowy.DzienTygodniaKon, 1);
    EXPECT_EQ(Siatka(cykliczne).RowCount(), static_cast<int>(przed) + 2);
}

TEST_F(StronaKalendarzy, CopyingTheSecondOfThreeAppendsItAndMakesTheThirdRowCurrent)
{
    Okresy(*k1, k1->ListaOkresowCyklicznych, 3);
    const QStringList przed = NazwyOkresow(k1->ListaOkresowCyklicznych);
    KliknijKomorke(kalendarze, 1, 1);
    KliknijKomorke(cykliczne, 2, 2);
    Kliknij("Button_CopyTerminCykl");
    EXPECT_EQ(NazwyOkresow(k1->ListaOkresowCyklicznych), przed + QStringList{przed[1]});
    // The copy goes to the end of the list, yet the current row moves just one down, from 2 to 3.
    EXPECT_EQ(Siatka(cykliczne).Row(), 3);
}

TEST_F(StronaKalendarzy, DeletingTheLastOfFourLeavesThreeWithTheThirdSelected)
{
    Okresy(*k1, k1->ListaOkresowNiecykl, 4);
    KliknijKomorke(kalendarze, 1, 1);
    KliknijKomorke(niecykliczne, 4, 2);
    Kliknij("Button_DelTerminNiecykl");
    EXPECT_EQ(k1->ListaOkresowNiecykl.size(), 3u);
    EXPECT_EQ(Siatka(niecykliczne).RowCount(), 4);
    // Row 4 no longer exists after the deletion, so the selection has to step back to the new last
    // row.
    EXPECT_EQ(Siatka(niecykliczne).Row(), 3);
}

TEST_F(StronaKalendarzy, TheArrowsMoveThePeriodOfTheCurrentRow)
{
    Okresy(*k1, k1->ListaOkresowCyklicznych, 3);
    const QStringList przed = NazwyOkresow(k1->ListaOkresowCyklicznych);
    KliknijKomorke(kalendarze, 1, 1);
    KliknijKomorke(cykliczne, 2, 2);
    QTest::mouseClick(zorv::test::Kontrolka<QWidget>(okno.get(), "SpinButton_OkresyCykliczne_Up"), Qt::LeftButton);
    EXPECT_EQ(NazwyOkresow(k1->ListaOkresowCyklicznych), (QStringList{przed[1], przed[0], przed[2]}));
    // The selection follows the moved period, so pressing the arrow again would act on the same
    // one.
    EXPECT_EQ(Siatka(cykliczne).Row(), 1);
}

// "Utwórz" replaces the working week by the shifts; a length that is no
// number stops with a message and leaves the week as it was.
TEST_F(StronaKalendarzy, TheStandardWeekTakesTheShiftsAndRefusesALengthThatIsNoNumber)
{
    KliknijKomorke(kalendarze, 1, 1);
    auto* dlugosc = zorv::test::Kontrolka<QLineEdit>(okno.get(), "LabeledEdit_dlg_zmiany");
    zorv::test::Kontrolka<QRadioButton>(okno.get(), "RadioButton_Zmiany2")->setChecked(true);

    dlugosc->setText(QStringLiteral("x"));
    const QStringList przed = zorv::test::Opisy(k1->ListaOkresowCyklicznych);
    Kliknij("Button_Utworz");
    EXPECT_EQ(dialogi->Texts().size(), 1);
    EXPECT_EQ(zorv::test::Opisy(k1->ListaOkresowCyklicznych), przed);

    dlugosc->setText(QStringLiteral("8"));
    Kliknij("Button_Utworz");
    const auto& tydzien = k1->ListaOkresowCyklicznych;
    ASSERT_EQ(tydzien.size(), 5u);
    for (std::size_t d = 0; d < tydzien.size(); ++d) {
        EXPECT_TRUE(tydzien[d]->Pozytywny) << d;
        // Two shifts of 8 hours make one unbroken period of 16 * 60 = 960 minutes a day. The five
        // periods start on weekdays 1 to 5.
        EXPECT_EQ(tydzien[d]->KoniecInt() - tydzien[d]->PoczatekInt(), 16 * 60) << d;
        EXPECT_EQ(tydzien[d]->DzienTygodniaPocz, static_cast<uint16_t>(d + 1)) << d;
    }
    EXPECT_EQ(Siatka(cykliczne).RowCount(), 6);
}

// A calendar's new colour goes into the breaks that every workstation on
// that calendar took from it.
TEST_F(StronaKalendarzy, ANewCalendarColourRecoloursTheBreaksOfItsWorkstations)
{
    // With no breaks the loop below would check nothing and still pass.
    ASSERT_FALSE(s1->ListaPrzerw.empty());
    // Queued before the double click, because the colour dialog opens and takes its answer during
    // that click.
    OdpowiedzKolorem(clFuchsia);
    DwuklikKomorki(kalendarze, 1, 4);
    EXPECT_EQ(k1->KolorNaGancie, clFuchsia);
    for (const auto& przerwa : s1->ListaPrzerw)
        EXPECT_EQ(przerwa->KolorNaGancie, clFuchsia);
    EXPECT_EQ(Siatka(kalendarze).Cells(4, 1), ColorToString(clFuchsia));
}

TEST_F(StronaKalendarzy, TheEfficiencyGridIsNeverReadBack)
{
    const QStringList przed = zorv::test::ZrzutModelu();
    TStringGridView* wydajnosc = Widok("SG_KalendarzWydajnosci");
    // The text is changed only in the grid; entering this grid and then another one is when an
    // edit could be taken over. An empty difference between the two model dumps shows that it was
    // not.
    Siatka(wydajnosc).SetCells(2, 1, QStringLiteral("zmienione"));
    Enter(wydajnosc);
    Enter(kalendarze);
    EXPECT_EQ(zorv::test::RoznicaZrzutow(przed, zorv::test::ZrzutModelu()), QString());
}

TEST_F(StronaKalendarzy, ThePositivePeriodOptionFollowsTheBoxAndTheBoxTheSettingOnShow)
{
    auto* pole = zorv::test::Kontrolka<QCheckBox>(okno.get(), "CheckBox_OkresPozytywnyZaKalendarzem");
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = false;
    QTest::mouseClick(pole, Qt::LeftButton);
    EXPECT_TRUE(O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem);
    // The click left the box ticked, and the setting is turned off while the window is hidden. The
    // box can only end up clear if showing the window reads the setting again.
    okno->hide();
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = false;
    okno->show();
    EXPECT_FALSE(pole->isChecked());
}

// Painted by pixels: the colour column of the calendars in each calendar's
// colour.
TEST_F(StronaKalendarzy, TheColourColumnIsPaintedInTheCalendarsColour)
{
    k2->KolorNaGancie = clYellow;
    // The colour was changed in the model alone, so the grids are refilled and the pending paint
    // is run before the pixel is read.
    okno->Wypelnij();
    QApplication::processEvents();
    EXPECT_EQ(Piksel(kalendarze, 2, 4), ToQColor(clYellow).rgb());
}

} // namespace
