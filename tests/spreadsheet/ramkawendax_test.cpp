// Malformed client tables for the three client imports: each gives its
// stage's message, ends the import without a package interface (or, where
// the stage can go on, shows the row) and never crashes or hangs; and the
// table reader's kinds of values.
#include <gtest/gtest.h>

#include <functional>

#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "platform/econverterror.h"
#include "spreadsheet/dane_db_wendax.h"
#include "spreadsheet/dane_db_wendaxprez.h"
#include "spreadsheet/dane_db_wendaxproj2.h"
#include "spreadsheet/ramkawendax.h"
#include "support/bazytestowe.h"
#include "support/bazywendax.h"
#include "support/testenvironment.h"

namespace {

namespace t = zorv::test;
using Tabele = std::vector<t::TTabelaKlienta>;

enum class ImportRw { Analiza, Prezentacja, Projekt };

class RamkaWendax : public t::WendaxTest {
protected:
    // Runs one of the three imports on the same database, options and file. CheckBox4 is set for
    // the project import alone, just before its call.
    bool Import(ImportRw i)
    {
        switch (i) {
        case ImportRw::Analiza:
            return PobierzDane_DB_Wendax(*baza, opcje, Plik());
        case ImportRw::Prezentacja:
            return PobierzDane_DB_Wendax_prez(*baza, opcje, Plik());
        case ImportRw::Projekt:
            opcje.CheckBox4 = true;
            return PobierzDane_DB_Wendax_proj2(*baza, opcje, Plik());
        }
        // Reached only by a value outside the enumeration; it gives the function a result on that
        // path too.
        return false;
    }
};

t::TTabelaKlienta StanowiskaRw()
{
    // One good workstation, the base for the analysis cases. The last value is the capacity, which
    // one case replaces with text.
    return t::Stanowiska2012({{11, "S1", "Piła", "", "M", 1}});
}

t::TTabelaKlienta RaportyRw(const t::TRaportWendax& r)
{
    // Exactly one row. Called with {} it holds a report with its default values, which is not the
    // same as the table without rows used in one of the cases.
    return t::RaportyWendax(QStringLiteral("WENDAX_2012_ALL_grupy"), {r});
}

t::TTabelaKlienta BezKolumnyRw(t::TTabelaKlienta tabela, const QString& kolumna)
{
    // The name and the cell at the same index go together, or the remaining values would slip
    // under the wrong columns. The column has to be in the table, as indexOf gives -1 otherwise.
    // The table is passed by value, so the caller's stays whole.
    const auto i = tabela.Kolumny.indexOf(kolumna);
    tabela.Kolumny.removeAt(i);
    for (QVariantList& w : tabela.Wiersze)
        w.removeAt(i);
    return tabela;
}

// The number and the workstation are variants so that a case can pass text: 10 and "M1" make a
// good row, "dziesięć" and "M9" spoil one value each.
t::TTabelaKlienta MarszrutyRw(const QVariant& op, const QVariant& stanowisko)
{
    return t::Marszruty({{"R", "Rama", "Z1", op, "Spawanie", stanowisko, 0.5}});
}

// Good workstation tables shared by the cases, so that a failure comes from the table under test.
// Routings are valid when they name "M1".
const t::TTabelaKlienta kStanowiskaPrezRw = t::StanowiskaPrezentacji({{"M1", "Tokarka", "", ""}});
const t::TTabelaKlienta kStanowiskaProjRw = t::StanowiskaProjektu({{"ST1", "Stół", 1}});

TEST_F(RamkaWendax, MalformedTablesGiveTheStagesMessage)
{
    // The following rows differ from the default one in a single field, which ties the message to
    // that field.
    t::TRaportWendax tekstWIlosci;
    tekstWIlosci.Ilosc = QStringLiteral("dużo");
    t::TRaportWendax zlaData;
    zlaData.Czas = QStringLiteral("wczoraj");
    t::TRaportWendax nieskonczonosc;
    // Well formed as a number, but beyond the largest double of about 1.8e308.
    nieskonczonosc.Tj = QStringLiteral("1e999");
    t::TMontazWendax obcyKod;
    obcyKod.Stanow = QStringLiteral("XX");
    const QString kropki300 = QString(300, u'.');
    struct Przypadek {
        const char* opis;
        ImportRw import;
        Tabele tabele;
        QString komunikat; // the start of the last message
    };
    // The message tells how far an import got. Workstations come first, so a bad capacity stops
    // there, while a bad report row is met at the operations.
    const Przypadek przypadki[] = {
        {"no workstation table", ImportRw::Analiza, {RaportyRw({})}, "błąd przy pobieraniu listy stanowisk"},
        {"a report column missing", ImportRw::Analiza, {StanowiskaRw(), BezKolumnyRw(RaportyRw({}), "WLK_SERII")},
         "Błąd przy pobieraniu operacji"},
        {"text in the quantity", ImportRw::Analiza, {StanowiskaRw(), RaportyRw(tekstWIlosci)},
         "Błąd przy pobieraniu operacji"},
        {"text in the capacity", ImportRw::Analiza,
         {t::Stanowiska2012({{11, "S1", "", "", "", "trzy"}}), RaportyRw({})}, "błąd przy pobieraniu listy stanowisk"},
        {"a date that is no date", ImportRw::Analiza, {StanowiskaRw(), RaportyRw(zlaData)},
         "Błąd przy pobieraniu operacji"},
        {"a number out of range", ImportRw::Analiza, {StanowiskaRw(), RaportyRw(nieskonczonosc)},
         "Błąd przy pobieraniu operacji"},
        {"an empty report table", ImportRw::Analiza,
         {StanowiskaRw(), t::RaportyWendax(QStringLiteral("WENDAX_2012_ALL_grupy"), {})},
         "Brak wpisów dla wybranych kryteriów"},
        {"no routing table", ImportRw::Prezentacja, {kStanowiskaPrezRw, t::Bom({})}, "Błąd przy pobieraniu marszrut"},
        {"text in the operation number", ImportRw::Prezentacja,
         {kStanowiskaPrezRw, MarszrutyRw("dziesięć", "M1"), t::Bom({})}, "Błąd przy pobieraniu marszrut"},
        {"a routing on an unknown workstation", ImportRw::Prezentacja,
         {kStanowiskaPrezRw, MarszrutyRw(10, "M9"), t::Bom({})}, "Błąd przy pobieraniu marszrut"},
        {"no bill of materials", ImportRw::Prezentacja, {kStanowiskaPrezRw, MarszrutyRw(10, "M1")},
         "Błąd przy pobieraniu struktur procesów"},
        {"a level of 300 dots", ImportRw::Prezentacja,
         {kStanowiskaPrezRw, MarszrutyRw(10, "M1"), t::Bom({{"R", kropki300 + "1"}})},
         "Łączenie procesów w struktury wg BOM;  wp <> nil, Numer składnika:  RNr poziomu:>" + kropki300 + "1<"},
        {"no workstation table of the project", ImportRw::Projekt, {t::Montaz({t::TMontazWendax{}})}, "błąd przy pobieraniu stanowisk"},
        {"text in the number of units", ImportRw::Projekt,
         {t::StanowiskaProjektu({{"ST1", "Stół", "jeden"}}), t::Montaz({t::TMontazWendax{}})}, "błąd przy pobieraniu stanowisk"},
        {"an assembly column missing", ImportRw::Projekt, {kStanowiskaProjRw, BezKolumnyRw(t::Montaz({t::TMontazWendax{}}), "L DJ")},
         "Błąd przy pobieraniu marszrut"},
        {"a station code no workstation has", ImportRw::Projekt, {kStanowiskaProjRw, t::Montaz({obcyKod})},
         "Błąd przy pobieraniu marszrut"},
        {"a crane move without cranes", ImportRw::Projekt,
         {kStanowiskaProjRw, t::Montaz({[] {
              // Built in place because two fields have to be set together: a crane and a move with
              // it, against tables that hold no crane.
              t::TMontazWendax m;
              m.Suwnica = 1.0;
              m.Transp = 1.0;
              return m;
          }()})},
         "Błąd przy pobieraniu marszrut"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        t::ScriptedDialogs().Clear();
        Baza(p.tabele);
        const bool zbudowany = Import(p.import);
        const QStringList komunikaty = Komunikaty();
        // A fatal check, since last() on an empty list is not allowed.
        ASSERT_FALSE(komunikaty.isEmpty());
        // Compared by its beginning, so details after the stage's text do not matter. Earlier
        // messages are allowed; the last one counts.
        EXPECT_TRUE(komunikaty.last().startsWith(p.komunikat)) << komunikaty.last().toStdString();
        // Leaves out the case of the 300 dots: there the import may go on after its message, so
        // its result is not checked. The others must return false and leave no interface.
        if (p.import != ImportRw::Prezentacja || !p.komunikat.startsWith(QStringLiteral("Łączenie"))) {
            EXPECT_FALSE(zbudowany);
            EXPECT_EQ(O_S->GUI, nullptr);
        }
    }
}

TEST_F(RamkaWendax, TheReaderTakesNumbersAndDatesAsTheDatabaseWritesThem)
{
    // The first column mixes a decimal point, a decimal comma and an empty value, the second three
    // ways to write a date, the third a padded number, a letter and a fraction.
    Baza({{QStringLiteral("T"),
           {"Liczba", "Data", "Całkowita"},
           {{"0.5", "2011-11-01 01:33:04", " 7 "}, {"2,5", "11/15/11 08:00:00", "x"}, {"", "01.12.2011 10:00:00", "1.5"}}}});
    // Asked for as "t", "liczba" and "DATA" although the table has other capitals: names are
    // matched without regard to case.
    const TTabelaWendax tabela(*baza, QStringLiteral("t"), {"liczba", "DATA", "Całkowita"});
    ASSERT_EQ(tabela.Wierszy(), 3);
    EXPECT_DOUBLE_EQ(tabela.Liczba(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(tabela.Liczba(1, 0), 2.5) << "the regional decimal comma";
    // An empty cell is an error and not a zero, so a missing quantity cannot slip into the plan.
    EXPECT_THROW(tabela.Liczba(2, 0), EConvertError);
    EXPECT_EQ(tabela.DataCzas(0, 1), EncodeDateTime(2011, 11, 1, 1, 33, 4, 0));
    // With slashes the month comes first and the year has two digits: "11/15/11" is 15 November
    // 2011. With dots the day comes first, so "01.12.2011" below is 1 December.
    EXPECT_EQ(tabela.DataCzas(1, 1), EncodeDateTime(2011, 11, 15, 8, 0, 0, 0));
    EXPECT_EQ(tabela.DataCzas(2, 1), EncodeDateTime(2011, 12, 1, 10, 0, 0, 0));
    EXPECT_EQ(tabela.Calkowita(0, 2), 7);
    EXPECT_THROW(tabela.Calkowita(1, 2), EConvertError);
    // A fraction is refused rather than rounded, while blanks around a whole number are accepted,
    // as " 7 " shows.
    EXPECT_THROW(tabela.Calkowita(2, 2), EConvertError);
    EXPECT_EQ(t::BladBazy([&] { const TTabelaWendax brak(*baza, QStringLiteral("T"), {"Brak"}); }),
              QStringLiteral("brak kolumny \"Brak\" w tabeli \"T\""));
}

TEST_F(RamkaWendax, WholeMinutesRoundHalvesToEvenAndKeepTheMinimum)
{
    // 0.48 rounds to 0 and is then lifted to the minimum of 1.
    EXPECT_EQ(CalkowiteMinutyWendax(0.48, 1), 1);
    EXPECT_EQ(CalkowiteMinutyWendax(1.5, 1), 2);
    // Both 1.5 and 2.5 give 2, the even neighbour; rounding halves upwards would give 3 here.
    EXPECT_EQ(CalkowiteMinutyWendax(2.5, 1), 2);
    EXPECT_EQ(CalkowiteMinutyWendax(-3.0, 0), 0);
    // Too large for a 32-bit integer, so the result stops at the highest value, 2147483647,
    // instead of overflowing.
    EXPECT_EQ(CalkowiteMinutyWendax(1e12, 1), 2147483647);
}

} // namespace
