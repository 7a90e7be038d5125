/*
 * Fixes the calendar settings on the central object and turns period lists into plain values that
 * tests can compare. Przedzialy, Nazwy and Opisy keep the order of the list, so a comparison also
 * checks the order of the periods.
 */
#include "support/kalendarzfixture.h"

#include <ostream>

#include "app/obslugaT.h"

namespace zorv::test {

TDateTime KalendarzTest::CzasZeroTestow()
{
    return EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
}

void KalendarzTest::SetUp()
{
    CentralObjectTest::SetUp();
    O_S->SetCzasZero(CzasZeroTestow());
    // With this unit, time 60 is 01:00 on the first day and 1440 is midnight of the next.
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->UstawieniaINI_wykresy.Edit_strPrzerwa = QStringLiteral("Przerwa");
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = false;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TPrzedzial; failures then print as [0, 60].
void PrintTo(const TPrzedzial& p, std::ostream* os)
{
    *os << "[" << p.poczatek << ", " << p.koniec << "]";
}

std::vector<TPrzedzial> Przedzialy(const TListaOkresow& lista)
{
    std::vector<TPrzedzial> wynik;
    for (const auto& okres : lista)
        wynik.push_back({okres->PoczatekInt(), okres->KoniecInt()});
    return wynik;
}

QStringList Nazwy(const TListaOkresow& lista)
{
    QStringList wynik;
    for (const auto& okres : lista)
        wynik << okres->Nazwa;
    return wynik;
}

QStringList Opisy(const TListaOkresow& lista)
{
    QStringList wynik;
    for (const auto& okres : lista)
        wynik << okres->Id + QLatin1Char(' ') + okres->Nazwa + QLatin1Char(' ') + okres->Opis();
    return wynik;
}

// The period is positive whatever the arguments, and the caller owns it.
std::unique_ptr<TOkres> Okres(int32_t poczatek, int32_t koniec, const QString& nazwa, bool cykliczny,
                              int32_t wydajnosc)
{
    auto okres = std::make_unique<TOkres>();
    okres->Pozytywny = true;
    okres->Cykliczny = cykliczny;
    okres->Wydajnosc = wydajnosc;
    okres->Nazwa = nazwa;
    okres->SetPoczatekInt(poczatek);
    okres->SetKoniecInt(koniec);
    return okres;
}

} // namespace zorv::test
