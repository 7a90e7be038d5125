/*
 * Checks a calendar period whose start and end each exist twice, as a count of time units from a
 * movable time zero and as a date-time. Setting one form derives the other, using the time zero
 * and unit held in O_S at that moment, so tests that change these do it before the setter or copy
 * they examine. The remaining tests cover the kind name found from a colour code, the description
 * text, sorting by start, and the descriptor table that reads and writes fields by name.
 */
#include <gtest/gtest.h>

#include "support/nazwypol.h"

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tokres.h"
#include "platform/regionalsettings.h"
#include "support/kalendarzfixture.h"

namespace {

using zorv::test::KalendarzTest;
using zorv::test::Okres;

using TOkresTest = KalendarzTest;

TEST_F(TOkresTest, IntegerSettersMoveTheDateTimeAndTheWeekdayOfCyclicPeriods)
{
    // Counts are in minutes here, so 1440 make a day. The row 6 * 1440 + 60 lands six days after
    // time zero at 1:00, and as time zero is a Monday with weekday 1, the weekday is 7. The row
    // -60 goes back to 23:00 on the Sunday before.
    struct Przypadek {
        int32_t jednostki;
        int dzien;          // days after time zero
        int godzina;
        uint16_t dzienTygodnia;
    };
    const Przypadek przypadki[] = {
        {0, 0, 0, 1},
        {480, 0, 8, 1},
        {6 * 1440 + 60, 6, 1, 7},
        {10080, 7, 0, 1},
        {-60, -1, 23, 7},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.jednostki);
        TOkres okres;
        okres.Cykliczny = true;
        okres.SetPoczatekInt(p.jednostki);
        okres.SetKoniecInt(p.jednostki);
        // The expected moment is built with calendar functions instead of the unit count, so it
        // does not repeat the calculation under test.
        const TDateTime oczekiwana = IncHour(IncDay(CzasZeroTestow(), p.dzien), p.godzina);
        EXPECT_EQ(okres.PoczatekInt(), p.jednostki);
        EXPECT_DOUBLE_EQ(okres.PoczatekDT().Value(), oczekiwana.Value());
        EXPECT_DOUBLE_EQ(okres.KoniecDT().Value(), oczekiwana.Value());
        EXPECT_EQ(okres.DzienTygodniaPocz, p.dzienTygodnia);
        EXPECT_EQ(okres.DzienTygodniaKon, p.dzienTygodnia);
    }
}

TEST_F(TOkresTest, NonCyclicPeriodKeepsItsWeekdays)
{
    TOkres okres;
    okres.DzienTygodniaPocz = 3;
    // Six days after time zero is weekday 7, but without the cyclic flag the start keeps its 3 and
    // the end keeps its initial 0.
    okres.SetPoczatekInt(6 * 1440);
    okres.SetKoniecInt(6 * 1440);
    EXPECT_EQ(okres.DzienTygodniaPocz, 3);
    EXPECT_EQ(okres.DzienTygodniaKon, 0);
}

TEST_F(TOkresTest, DateSettersCountWholeUnitsFromTimeZeroNeverNegative)
{
    TOkres okres;
    okres.Cykliczny = true;
    okres.DzienTygodniaPocz = 5;
    const TDateTime przed = IncMinute(CzasZeroTestow(), -90);
    okres.SetPoczatekDT(przed);
    // The count is the distance to time zero without its sign, so 90 minutes before it gives 90.
    // The date-time keeps the real moment, which means the count alone does not tell the side.
    EXPECT_EQ(okres.PoczatekInt(), 90);
    EXPECT_DOUBLE_EQ(okres.PoczatekDT().Value(), przed.Value());
    // Unlike the integer setters, the date setters leave the weekday alone even in a cyclic
    // period.
    EXPECT_EQ(okres.DzienTygodniaPocz, 5);

    // 150 seconds are two and a half minutes, and the started unit is dropped.
    okres.SetKoniecDT(IncSecond(CzasZeroTestow(), 150));
    EXPECT_EQ(okres.KoniecInt(), 2);
    EXPECT_EQ(okres.DzienTygodniaKon, 0);
}

TEST_F(TOkresTest, DateFarFromTimeZeroSticksAtTheLargestCount)
{
    // In milliseconds a 32-bit count reaches only about 24.8 days, so a date in 2100 is far beyond
    // it. The count stops at the largest value instead of wrapping to a negative one.
    O_S->SetJednostkaCzasu({TModelCzasu::kMilisekunda, 1});
    TOkres okres;
    okres.SetKoniecDT(EncodeDate(2100, 1, 1));
    EXPECT_EQ(okres.KoniecInt(), 2147483647);
}

TEST_F(TOkresTest, KindNameComesFromTheColourCode)
{
    // The setter takes the colour code and the getter returns the name. Codes are compared with
    // regard to case, so #ffff00 is as unknown as an empty text.
    const std::pair<const char*, const char*> przypadki[] = {
        {"#00CC33", "zmiana"},     {"#00CCCC", "przegląd"}, {"#CC0033", "awaria"},
        {"#CC9933", "nadgodziny"}, {"#FFCC33", "urlop"},    {"#FFE4E1", "chorobowe"},
        {"#FFFF00", "dzień wolny"}, {"#ffff00", "nieokreślony"}, {"", "nieokreślony"},
    };
    for (const auto& [kod, nazwa] : przypadki) {
        TOkres okres;
        okres.SetTypOkresu(QString::fromUtf8(kod));
        EXPECT_EQ(okres.TypOkresu(), QString::fromUtf8(nazwa)) << kod;
    }
}

TEST_F(TOkresTest, CopyTakesDataButNotNameColourOrKindNameAndFollowsTheCurrentTimeZero)
{
    TOkres wzor;
    wzor.Nazwa = QStringLiteral("wzor");
    wzor.Pozytywny = true;
    wzor.Cykliczny = true;
    wzor.Kod = TypTerminu::urlop;
    wzor.Wydajnosc = 80;
    wzor.KolorNaGancie = clRed;
    wzor.SetTypOkresu(QStringLiteral("#CC0033"));
    wzor.SetPoczatekInt(480);
    wzor.SetKoniecInt(960);

    // The time zero moves after the source was filled, so the source's dates belong to the old
    // one. The copy takes the count 480 and derives Wednesday 8:00 and weekday 3 from it instead
    // of taking over the stored date.
    O_S->SetCzasZero(IncDay(CzasZeroTestow(), 2)); // a Wednesday
    TOkres kopia;
    kopia.KopiujZ(wzor);
    EXPECT_TRUE(kopia.Pozytywny);
    EXPECT_TRUE(kopia.Cykliczny);
    EXPECT_EQ(kopia.Kod, TypTerminu::urlop);
    EXPECT_EQ(kopia.Wydajnosc, Currency(80));
    EXPECT_EQ(kopia.PoczatekInt(), 480);
    EXPECT_EQ(kopia.KoniecInt(), 960);
    EXPECT_DOUBLE_EQ(kopia.PoczatekDT().Value(), IncHour(IncDay(CzasZeroTestow(), 2), 8).Value());
    EXPECT_EQ(kopia.DzienTygodniaPocz, 3);
    EXPECT_TRUE(kopia.Nazwa.isEmpty());
    EXPECT_EQ(kopia.KolorNaGancie, clWhite);
    // A period whose kind was never set returns an empty name, while an unknown code passed to the
    // setter gives a name of its own.
    EXPECT_TRUE(kopia.TypOkresu().isEmpty());
}

TEST_F(TOkresTest, DescriptionUsesTheCurrencyTextOfTheRegionalSettings)
{
    auto okres = Okres(480, 960);
    okres->Wydajnosc = Currency::FromDouble(12.5);
    EXPECT_EQ(okres->Opis(), QStringLiteral("p:480, k:960, poz:Tak, cykl:Nie, wyd:12,5"));
    // The English settings apply until this object leaves the scope, so the first text, with its
    // decimal comma, has to be checked before this line.
    TScopedFormatSettings kropka(EnglishFormatSettings());
    okres->Pozytywny = false;
    okres->Cykliczny = true;
    okres->Wydajnosc = 100;
    EXPECT_EQ(okres->Opis(), QStringLiteral("p:480, k:960, poz:Nie, cykl:Tak, wyd:100"));
}

TEST_F(TOkresTest, PeriodsSortByStartKeepingEqualStartsInOrder)
{
    TListaOkresow lista;
    lista.push_back(Okres(5, 6, QStringLiteral("a")));
    lista.push_back(Okres(0, 9, QStringLiteral("b")));
    lista.push_back(Okres(5, 7, QStringLiteral("c")));
    lista.push_back(Okres(1, 2, QStringLiteral("d")));
    SortujListe(lista, ComparePeriodsByStart);
    // The periods a and c both start at 5 and stay in the order they were added.
    EXPECT_EQ(zorv::test::Nazwy(lista), (QStringList{"b", "d", "a", "c"}));
}

TEST_F(TOkresTest, DescriptorTableListsTheFieldsInDeclarationOrder)
{
    EXPECT_EQ(zorv::test::NazwyPol<TOkres>(), (QStringList{"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji", "Pozytywny",
                                  "Cykliczny", "DzienTygodniaPocz", "DzienTygodniaKon", "Kod", "Wydajnosc",
                                  "KolorNaGancie", "BgnDate", "EndDate", "BgnDateDT", "EndDateDT", "TypOkr"}));
    // Inherited fields stand at the front and carry the name of the base class that declares them.
    EXPECT_EQ(TOkres::Pola().front().DeclaringClass, QStringLiteral("TBazowa"));
}

TEST_F(TOkresTest, DescriptorsCarryKindColourAndBothTimeTwinsBack)
{
    auto zrodlo = Okres(480, 960);
    zrodlo->Kod = TypTerminu::dzien_wolny;
    // The highest bit is set, so this colour leaves the descriptor as -1 in a signed value and
    // must come back as the same 32 bits.
    zrodlo->KolorNaGancie = 0xFFFFFFFFu;
    zrodlo->SetTypOkresu(QStringLiteral("#FFCC33"));
    TOkres cel;
    // Copying through the table carries each listed field, including those that KopiujZ leaves
    // out, such as the name, the colour and the kind.
    for (const auto& pole : TOkres::Pola())
        pole.Set(cel, pole.Get(*zrodlo));
    EXPECT_EQ(std::get<QString>(FindField(TOkres::Pola(), QStringLiteral("Kod"))->Get(*zrodlo)),
              QStringLiteral("dzien_wolny"));
    EXPECT_EQ(std::get<int64_t>(FindField(TOkres::Pola(), QStringLiteral("KolorNaGancie"))->Get(*zrodlo)), -1);
    EXPECT_EQ(cel.Kod, TypTerminu::dzien_wolny);
    EXPECT_EQ(cel.KolorNaGancie, 0xFFFFFFFFu);
    EXPECT_EQ(cel.Opis(), zrodlo->Opis());
    EXPECT_DOUBLE_EQ(cel.KoniecDT().Value(), zrodlo->KoniecDT().Value());
    EXPECT_EQ(cel.TypOkresu(), QStringLiteral("urlop"));

    // Enumeration values travel as their names, and a name that is not known leaves the previous
    // value in place.
    FindField(TOkres::Pola(), QStringLiteral("Kod"))->Set(cel, QStringLiteral("nieznany"));
    EXPECT_EQ(cel.Kod, TypTerminu::dzien_wolny);
}

} // namespace
