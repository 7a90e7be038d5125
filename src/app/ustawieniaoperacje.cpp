/*
 * Fills the generator and ant-colony settings with fixed starting values and moves the ant-colony
 * ones to and from a two-column grid. The grid side is table-driven: one table ties each row's
 * label to a pointer to the settings field, and both directions walk it in the same order, so a
 * value returns to the field it came from. The kind of the field pointer, whole or real, decides
 * how a value is written and how it is parsed.
 */
#include "app/ustawieniaoperacje.h"

#include <array>
#include <variant>

#include "platform/formatfloat.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

// One upper bound drives the whole preset: with losowo the times and costs span 1 to 10, without
// it minimum and maximum are both 1, so no spread is left.
void UstawienieParametrowGeneratoraDanych(Ustawienia_Generator& ust, bool losowo)
{
    const int32_t zakres = losowo ? 10 : 1;
    ust.Tmin = 1;
    ust.TpzMin = 1;
    ust.KosztOpMin = 1;
    ust.Tmax = zakres;
    ust.TpzMax = zakres;
    ust.MnoznikT = zakres;
    ust.KosztOpMax = zakres;
    ust.ProcentZasAlternatywnych = losowo ? 40 : 0;
    ust.ParallelOpMin = 100;
    ust.ParallelOpMax = 100;
    ust.DueDatePercent = 50;
    ust.ReschedulingOffset = 0;
    ust.OperacjePodzielne = false;
    ust.OperacjePrzerywalne = false;
    ust.KosztyOdwrProporcjonalneDoTj = true;
    ust.JednakoweCzasyNaStanowiskachRownoleglych = true;
}

void AlgMrowkowySetDefalutValues(Ustawienia_INI_Mrowki& ust)
{
    ust.LCykli = 5;
    ust.LMrowek = 10;
    ust.LNajMrDoFer = 3;
    ust.Alfa = 0.5;
    ust.Beta = 0.5;
    ust.DeltaFer = 1.0;
    ust.RemainingFer = 0.9;
    ust.Feromon0 = 1.0;
}

namespace {

using TPoleMrowek = std::variant<int32_t Ustawienia_INI_Mrowki::*, double Ustawienia_INI_Mrowki::*>;

// The label is UTF-8 and only displayed; reading back goes by row position, so editing a label
// cannot redirect a value.
struct TWierszMrowek {
    const char* nazwa;
    TPoleMrowek pole;
};

// Row r + 1 of the grid shows kWiersze[r]; filling and reading both walk it.
const std::array<TWierszMrowek, 8> kWiersze = {{
    {"Liczba mrówek", &Ustawienia_INI_Mrowki::LMrowek},
    {"Liczba cykli", &Ustawienia_INI_Mrowki::LCykli},
    {"Alfa", &Ustawienia_INI_Mrowki::Alfa},
    {"Beta", &Ustawienia_INI_Mrowki::Beta},
    {"Feromon0", &Ustawienia_INI_Mrowki::Feromon0},
    {"DeltaFer", &Ustawienia_INI_Mrowki::DeltaFer},
    {"PozostajeFer", &Ustawienia_INI_Mrowki::RemainingFer},
    {"LNajMrDoFer", &Ustawienia_INI_Mrowki::LNajMrDoFer},
}};

QString Tekst(const Ustawienia_INI_Mrowki& ust, const TPoleMrowek& pole)
{
    if (const auto* calkowite = std::get_if<int32_t Ustawienia_INI_Mrowki::*>(&pole))
        return QString::number(ust.*(*calkowite));
    return FloatToStr(ust.*std::get<double Ustawienia_INI_Mrowki::*>(pole));
}

// Parses into a local first, so a failed conversion leaves the field untouched: "abc" for Alfa
// keeps the old Alfa.
void Wczytaj(Ustawienia_INI_Mrowki& ust, const TPoleMrowek& pole, const QString& tekst)
{
    if (const auto* calkowite = std::get_if<int32_t Ustawienia_INI_Mrowki::*>(&pole)) {
        int32_t wartosc = 0;
        if (TryStrToInt(tekst, wartosc))
            ust.*(*calkowite) = wartosc;
        return;
    }
    double wartosc = 0.0;
    if (TryStrToFloat(tekst, wartosc))
        ust.*std::get<double Ustawienia_INI_Mrowki::*>(pole) = wartosc;
}

} // namespace

void AlgMrowkowyValuesToSG(const Ustawienia_INI_Mrowki& ust, TStringGrid& sg)
{
    sg.SetColCount(2);
    // Eight parameters plus the heading give nine rows.
    sg.SetRowCount(static_cast<int32_t>(kWiersze.size()) + 1);
    sg.SetRows(0, {QStringLiteral("Parametr"), QStringLiteral("Wartość")});
    int32_t w = 1;
    for (const TWierszMrowek& wiersz : kWiersze)
        sg.SetRows(w++, {QString::fromUtf8(wiersz.nazwa), Tekst(ust, wiersz.pole)});
}

void AlgMrowkowyValuesFromSG(Ustawienia_INI_Mrowki& ust, const TStringGrid& sg)
{
    int32_t w = 1;
    for (const TWierszMrowek& wiersz : kWiersze)
        Wczytaj(ust, wiersz.pole, sg.Cells(1, w++));
}
