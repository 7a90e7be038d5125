/*
 * Drives the options window's state object without a real window and checks what each action
 * leaves in the central object O_S. Actions read the text, the combo box and the pickers, store
 * the result in O_S, and O_S copies time zero back into the state while the window is open. Orders
 * keep their dates as counts of units, so a new unit or time zero moves their calendar dates but
 * not the counts. The fixture starts each test from one-minute units and 1 January 2020, and
 * closes the window before the base class tears down.
 */
#include <gtest/gtest.h>

#include <QString>
#include <tuple>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_opcje.h"
#include "model/tprogramprodukcji.h"
#include "platform/tdatetime.h"
#include "support/programfolder.h"

namespace {

class OptionsState : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The tests that pick another unit or time zero differ from these values on purpose, so a
        // value that was not stored shows up.
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        O_S->SetCzasZero(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0));
    }
    void TearDown() override
    {
        ZamknijOkno<TStanForm_Opcje>();
        CentralObjectTest::TearDown();
    }
    // Opens the window's state on call, so a test that needs O_S prepared beforehand does that
    // first.
    TStanForm_Opcje& Stan() { return OtworzOkno<TStanForm_Opcje>(); }
    // An order released at 90 and due at 150 time units.
    TZlecenieProd* Zlecenie()
    {
        TProgramProdukcji& pp = *ProgramProdukcji();
        TZlecenieProd* z = pp.DodajZlecenieP(pp.DodajProcesT(nullptr, true, false, true, -1), nullptr, true);
        z->SetReleaseDate(90);
        z->SetDueDate(150);
        return z;
    }
};

TEST_F(OptionsState, TwoWeeksAsTheUnitMoveTheOrdersDatesAndKeepTheirTimes)
{
    TZlecenieProd* z = Zlecenie();
    TStanForm_Opcje& stan = Stan();
    stan.ComboBox_JednostkaCzasuPodstawowa.SetItemIndex(TModelCzasu::kTydzien);
    stan.Edit_JednostkaCzasuKrotnosc.SetText(QStringLiteral("2"));
    // Only this call carries the combo box and the multiple into O_S; setting the two controls
    // does not do it.
    stan.UstawJednostkeCzasu();

    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kTydzien);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 2);
    // The counts are checked apart from the dates: 90 and 150 stay, while one unit of two weeks is
    // 14 days, so the release date lands 90 * 14 = 1260 days after time zero.
    EXPECT_EQ(std::make_tuple(z->ReleaseDate(), z->DueDate()), std::make_tuple(90, 150));
    EXPECT_EQ(z->ReleaseDateDT(), IncDay(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0), 90 * 14));
    EXPECT_EQ(z->DueDateDT(), IncDay(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0), 150 * 14));

    // A multiple that is not a number counts as 1.
    stan.Edit_JednostkaCzasuKrotnosc.SetText(QStringLiteral("x"));
    stan.UstawJednostkeCzasu();
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    EXPECT_EQ(z->ReleaseDateDT(), IncDay(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0), 90 * 7));
}

TEST_F(OptionsState, StartOfTheWeekIsMondayMidnightAndCaptionsTheGroup)
{
    TStanForm_Opcje& stan = Stan();
    // Hours are picked here while the fixture set minutes, so the check of the unit below shows
    // that the action takes it from the window.
    stan.ComboBox_JednostkaCzasuPodstawowa.SetItemIndex(TModelCzasu::kGodzina);
    stan.ZPoczatkiemTygodnia();

    const TDateTime zero = O_S->CzasZero();
    // Days are numbered from Monday as 1.
    EXPECT_EQ(DayOfTheWeek(zero), 1);
    EXPECT_EQ(TimeOf(zero).Value(), 0.0);
    EXPECT_LE(zero.Value(), Now().Value());
    // Together with the line above this bounds time zero to the last seven days, so it is the
    // Monday of the current week and not an earlier or a coming one.
    EXPECT_GT(zero.Value(), Now().Value() - 7);
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kGodzina);
    EXPECT_EQ(stan.GroupBox_StartDateTime.Text(),
              QStringLiteral(" Czas początkowy (\"0\") = ") + DateToQDate(zero).toString(QStringLiteral("dd.MM.yyyy"))
                  + QStringLiteral(" 00:00:00"));
    // Setting time zero copied it into both pickers.
    EXPECT_EQ(stan.DateTimePicker_Data.Value(), zero);
    EXPECT_EQ(stan.DateTimePicker_Czas.Value(), zero);
}

TEST_F(OptionsState, PickersSetTimeZeroWithoutMillisecondsAndTheUnitFromTheWindow)
{
    TZlecenieProd* z = Zlecenie();
    TStanForm_Opcje& stan = Stan();
    stan.ComboBox_JednostkaCzasuPodstawowa.SetItemIndex(TModelCzasu::kGodzina);
    stan.Edit_JednostkaCzasuKrotnosc.SetText(QStringLiteral("3"));
    // Each picker holds a misleading other half: the date picker has a late hour and the time
    // picker a date in 1999. Only 4 March 2021 from the first and 07:08:09 from the second may
    // survive, with the 765 milliseconds dropped.
    stan.DateTimePicker_Data.SetValue(EncodeDateTime(2021, 3, 4, 23, 59, 59, 0));
    stan.DateTimePicker_Czas.SetValue(EncodeDateTime(1999, 9, 9, 7, 8, 9, 765));
    stan.ZmianaPickera();

    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2021, 3, 4, 7, 8, 9, 0));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kGodzina);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 3);
    EXPECT_EQ(stan.GroupBox_StartDateTime.Text(), QStringLiteral(" Czas początkowy (\"0\") = 04.03.2021 07:08:09"));
    EXPECT_EQ(z->ReleaseDate(), 90);
    // 90 units of 3 hours are 270 hours, counted from the new time zero.
    EXPECT_EQ(z->ReleaseDateDT(), IncHour(EncodeDateTime(2021, 3, 4, 7, 8, 9, 0), 270));
    EXPECT_EQ(stan.DateTimePicker_Czas.Value(), O_S->CzasZero()) << "time zero copied back";
}

TEST_F(OptionsState, FromNowSetsTheCurrentSecondAndCaptionsIt)
{
    TStanForm_Opcje& stan = Stan();
    const TDateTime przed = Now();
    stan.OdTeraz();
    const TDateTime zero = O_S->CzasZero();
    // The value counts days, so 1.0 / 86400 is one second. Cutting the milliseconds can put time
    // zero up to that much before the moment noted above.
    EXPECT_GE(zero.Value(), przed.Value() - 1.0 / 86400);
    EXPECT_LE(zero.Value(), Now().Value());
    EXPECT_EQ(MilliSecondOf(zero), 0);
    EXPECT_TRUE(stan.GroupBox_StartDateTime.Text().startsWith(QStringLiteral(" Czas początkowy (\"0\") = ")));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kMinuta) << "the window shows minutes";
}

TEST_F(OptionsState, ClosedWindowNoLongerReceivesTimeZero)
{
    // The window is opened first because closing it is what has to clear the flag checked below.
    // With the flag down, O_S still takes a new time zero but has no picker to copy it to.
    Stan();
    ZamknijOkno<TStanForm_Opcje>();
    EXPECT_FALSE(O_S->PokazCzasZeroWOpcjach);
    O_S->SetCzasZero(EncodeDateTime(2022, 2, 2, 0, 0, 0, 0));
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2022, 2, 2, 0, 0, 0, 0));
}

TEST_F(OptionsState, EditsStoreTheirValuesAsTheRulesSay)
{
    TStanForm_Opcje& stan = Stan();
    struct Rozmiar {
        const char* tekst;
        uint16_t zapisany;
    };
    // The field has 16 bits, so 70000 must be capped at 65535; plain truncation would give 70000 -
    // 65536 = 4464. Numbers below 1 become 1 and text that is not a number becomes 100. The stored
    // value is also written back to the edit, so the user sees what was accepted.
    for (const Rozmiar& r : std::vector<Rozmiar>{
             {"70000", 65535}, {"-1", 1}, {"0", 1}, {"abc", 100}, {"250", 250}, {"65535", 65535}}) {
        stan.Edit_SolutionListSize.SetText(QString::fromLatin1(r.tekst));
        stan.ZatwierdzRozmiarListy();
        EXPECT_EQ(O_S->RozmiarListyH, r.zapisany) << r.tekst;
        EXPECT_EQ(stan.Edit_SolutionListSize.Text(), QString::number(r.zapisany)) << r.tekst;
    }

    struct Niezgodnosc {
        const char* tekst;
        int32_t przed;
        int32_t po;
    };
    int32_t& pole = O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow;
    // -1 stands for the largest 32-bit value, other negative numbers leave the field as it was,
    // and text that is not a number gives 10. The -5 row starts from 7, which no other row uses,
    // to show that nothing was written.
    for (const Niezgodnosc& n : std::vector<Niezgodnosc>{{"-1", 5, 2147483647},
                                                          {"-5", 7, 7},
                                                          {"abc", 5, 10},
                                                          {"0", 5, 0},
                                                          {"42", 5, 42}}) {
        // pole refers to the setting itself, so each row has to set its own starting value or it
        // would inherit the previous result.
        pole = n.przed;
        TStanForm_Opcje::UstawNiezgodnoscTerminow(QString::fromLatin1(n.tekst));
        EXPECT_EQ(pole, n.po) << n.tekst;
    }

    int32_t& opcja = O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl;
    for (const auto& [tekst, wartosc] : std::vector<std::pair<const char*, int32_t>>{{"x", 0}, {"3", 3}, {"-2", -2}}) {
        // 99 is not an expected result, so the 0 for "x" proves a write. Negative numbers are
        // stored as they are here, unlike in the list size.
        opcja = 99;
        TStanForm_Opcje::UstawOpcjePriorytetuZasobu(QString::fromLatin1(tekst));
        EXPECT_EQ(opcja, wartosc) << tekst;
    }
}

TEST_F(OptionsState, FillingTakesThePageTheUnitsAndTheLabelLayoutButNotTheListSize)
{
    O_S->UstawieniaINI.Results_ActivePageIndex = 3;
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kDzien, 1});
    // Differs from the 100 that the edit shows, so the check below proves that filling does not
    // copy the list size.
    O_S->RozmiarListyH = 7;
    O_S->UtworzDomyslneOznaczenia();
    TStanForm_Opcje& stan = Stan();
    // Called after the window is opened, since filling reaches only an open one. Page, unit and
    // labels are set in O_S before it because they are what it copies.
    O_S->DaneDoFormOpcje();

    EXPECT_EQ(stan.PageControl1_ActivePageIndex, 3);
    EXPECT_EQ(stan.ComboBox_JednostkaCzasuPodstawowa.Items(),
              (QStringList{"ms (milisekunda)", "s (sekunda)", "min (minuta)", "h (godzina)", "d (dzień)", "tydzień",
                           "mc (miesiąc)", "y (rok)"}));
    // The unit constant is used directly as the item's index, so the order of the texts above and
    // the order of the constants have to change together.
    EXPECT_EQ(stan.ComboBox_JednostkaCzasuPodstawowa.ItemIndex(), TModelCzasu::kDzien);
    EXPECT_EQ(stan.Edit_SolutionListSize.Text(), QStringLiteral("100"));
    const TStringGrid& sg = stan.SG_OznaczeniaOperacjiNaGancie;
    EXPECT_EQ(sg.RowCount(), 12);
    EXPECT_EQ(sg.ColCount(), 6);
    EXPECT_EQ(sg.Cells(3, 0), QStringLiteral("Pozycja"));
    EXPECT_EQ(stan.Label_TrescOznaczeniaOperacji.Text(), O_S->EtykietaTresciOznaczenia());
    EXPECT_TRUE(stan.Label_TrescOznaczeniaOperacji.Text().startsWith(QStringLiteral("Treść oznaczenia:\r\n<")));
}

TEST_F(OptionsState, FillingWithTheWindowClosedDoesNothing)
{
    O_S->DaneDoFormOpcje();
    // Filling must not open the window as a side effect.
    EXPECT_EQ(Okno<TStanForm_Opcje>(), nullptr);
}

} // namespace
