/*
 * Rates a schedule by one measure per criterion, with the differences between the criteria kept as
 * rows of kOpisy. WskaznikOceny picks what to compare with, the best of the current list or the
 * last accepted schedule, and WyznaczanieOcenyCzastkowej limits the result where the row asks for
 * it. Small classes made by a macro bind each criterion to its row, and UtworzKryteriaOceny builds
 * the full set.
 */
#include "generation/kryteriaoceny.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "platform/resourcestrings.h"

namespace {

using M = TMiaraOceny;

// In the order of the criteria; Polish names are the translation sources.
constexpr TOpisKryterium kOpisy[] = {
    {"TK_C_MAX", "KCmax", "czas zakończenia (Cmax)", 1, M::Cmax, true, false},
    {"TK_C_SR", "KCsr", "średni cykl produkcyjny (CSr)", 0, M::CSr, true, true},
    {"TK_F_MAX", "KFmax", "maksymalny czas przepływu (Fmax)", 0, M::Fmax, true, true},
    {"TK_F_SR", "KFsr", "średni czas przepływu (FSr)", 0, M::FSr, true, true},
    {"TK_L_MAX", "KLmax", "maksymalna nieterminowość (Lmax)", 0, M::Lmax, false, true},
    {"TK_L_SR", "KLsr", "średnia nieterminowość (LSr)", 0, M::LSr, false, true},
    {"TK_T_MAX", "KTmax", "maksymalne opóźnienie (Tmax)", 0, M::Tmax, false, true},
    {"TK_T_SR", "KTsr", "średnie opóźnienie (TSr)", 0, M::TSr, false, true},
    {"TK_E_MAX", "KEmax", "maksymalne wyprzedzenie (Emax)", 0, M::Emax, false, true},
    {"TK_E_SR", "KEsr", "średnie wyprzedzenie (ESr)", 0, M::ESr, false, true},
    {"TK_U", "KU", "liczba zleceń opóźnionych (U)", 0, M::U, false, true},
    {"TK_K_SUM", "KKsum", "koszt całkowity (KSum)", 0, M::Ksum, true, false},
    {"TK_K_LAT", "KKLat", "koszt nieterminowości (KLat)", 0, M::KLat, true, false},
    {"TK_K_TAR", "KKTar", "koszt opóźnień (KTar)", 0, M::KTar, true, false},
    {"TK_K_EAR", "KKEar", "koszt wyprzedzeń (KEar)", 0, M::KEar, true, false},
    {"TK_YV_LPC", "TK_YV_LPC", "liczba przekroczeń cykli (YV_LPC)", 0, M::YV_LPC, false, true},
};

} // namespace

// Only the address of the row is kept, so the row must outlive the criterion; the rows of kOpisy
// are static and do.
TKryteriumMiary::TKryteriumMiary(const TOpisKryterium& opis)
    : TKryterium_Oceny(ResStr(opis.Nazwa), opis.Waga, QString::fromLatin1(opis.Symbol))
    , opis_(&opis)
{
}

QString TKryteriumMiary::NazwaKlasy() const
{
    return QString::fromLatin1(opis_->Klasa);
}

bool TKryteriumMiary::MoznaDzielic(long double m) const
{
    // A measure of -5 may be divided by for lateness, but not for a completion time or a cost.
    return opis_->TylkoDodatnia ? m > 0 : m != 0;
}

float TKryteriumMiary::WzgledemNajlepszego(long double m, long double najlepsza) const
{
    // Smaller is better: with a best of 40, a measure of 50 scores 0.8 and a measure of 40 scores
    // 1.
    if (MoznaDzielic(m))
        return static_cast<float>(najlepsza / m);
    return m == 0 && najlepsza == 0 ? 1 : 0;
}

float TKryteriumMiary::WzgledemOdniesienia(long double m, long double odniesienie) const
{
    // With a reference of 40, a measure of 50 scores 0.75 and a measure of 30 scores 1.25, so an
    // improvement goes above 1 until it is limited.
    if (MoznaDzielic(odniesienie))
        return static_cast<float>(2 - m / odniesienie);
    return m == 0 && odniesienie == 0 ? 1 : 0;
}

long double TKryteriumMiary::NajlepszaWBiezacejLiscie() const
{
    const THistoriaRS* historia = HistoriaRS();
    // The best is the least value in the current list; without a history it is 0.
    return historia ? NajmniejszaWartosc(historia->BiezacaListaHarmonogramow(), opis_->Miara) : 0;
}

float TKryteriumMiary::WskaznikOceny(THarm_RS& wh, bool flag)
{
    const THistoriaRS* historia = HistoriaRS();
    // The flag forces the comparison with the best of the list, which is also used while no
    // accepted schedule exists. This check also guards the back() below against an empty history.
    if (flag || !historia || historia->HistoriaZmianHarmonogramu.empty())
        return WzgledemNajlepszego(WartoscMiary(wh, opis_->Miara), NajlepszaWBiezacejLiscie());
    THarm_RS& odniesienie = *historia->HistoriaZmianHarmonogramu.back();
    return WzgledemOdniesienia(WartoscMiary(wh, opis_->Miara), WartoscMiary(odniesienie, opis_->Miara));
}

float TKryteriumMiary::WyznaczanieOcenyCzastkowej(THarm_RS& wh, bool flag)
{
    const float wskaznik = WskaznikOceny(wh, flag);
    // Rows without the limit, such as Cmax and the costs, keep a rating above 1, which shows by
    // how much a schedule beats the reference.
    return opis_->Ograniczona ? std::clamp(wskaznik, 0.0F, 1.0F) : wskaznik;
}

std::function<float(THarm_RS&)> TKryteriumMiary::OcenianieWzgledemNajlepszego()
{
    // The best is found once and captured, so rating many schedules does not search the list for
    // each of them. The function keeps this value if the list changes later, and it holds this
    // criterion's pointer, so it must not outlive the criterion.
    const long double najlepsza = NajlepszaWBiezacejLiscie();
    return [this, najlepsza](THarm_RS& wh) { return WzgledemNajlepszego(WartoscMiary(wh, opis_->Miara), najlepsza); };
}

// Defined here and not in the header because its uses, the OpisKlasy methods made by the macro
// below, are in this file.
template <class K>
TOpisKlasy TKryteriumMiary::OpisKryterium(const char* nazwa)
{
    return TBudowaOpisuKlasy<K, TKryterium_Oceny>(nazwa, "TKryterium_Oceny", "baza_wiedzy")
        .Pomocnicze(ZORV_POLE_KLASY(TKryteriumMiary, opis_))
        .Create(0)
        .Opis();
}

// The number is the row in kOpisy. It must be the row whose Klasa equals the class name, or
// NazwaKlasy and OpisKlasy would give different names and the criterion would read another
// measure.
#define ZORV_KRYTERIUM(Klasa, i)                                                                                      \
    Klasa::Klasa()                                                                                                    \
        : TKryteriumMiary(kOpisy[i])                                                                                  \
    {                                                                                                                 \
    }                                                                                                                 \
    TOpisKlasy Klasa::OpisKlasy() { return OpisKryterium<Klasa>(#Klasa); }

// A row inserted into the middle of kOpisy shifts the numbers of all rows after it, so these must
// change with it.
ZORV_KRYTERIUM(TK_C_MAX, 0)
ZORV_KRYTERIUM(TK_C_SR, 1)
ZORV_KRYTERIUM(TK_F_MAX, 2)
ZORV_KRYTERIUM(TK_F_SR, 3)
ZORV_KRYTERIUM(TK_L_MAX, 4)
ZORV_KRYTERIUM(TK_L_SR, 5)
ZORV_KRYTERIUM(TK_T_MAX, 6)
ZORV_KRYTERIUM(TK_T_SR, 7)
ZORV_KRYTERIUM(TK_E_MAX, 8)
ZORV_KRYTERIUM(TK_E_SR, 9)
ZORV_KRYTERIUM(TK_U, 10)
ZORV_KRYTERIUM(TK_K_SUM, 11)
ZORV_KRYTERIUM(TK_K_LAT, 12)
ZORV_KRYTERIUM(TK_K_TAR, 13)
ZORV_KRYTERIUM(TK_K_EAR, 14)
ZORV_KRYTERIUM(TK_YV_LPC, 15)

#undef ZORV_KRYTERIUM

std::vector<std::unique_ptr<TKryterium_Oceny>> UtworzKryteriaOceny()
{
    // The order here repeats that of the rows; the caller owns the criteria. They are added one by
    // one because a unique_ptr cannot be copied out of an initializer list.
    std::vector<std::unique_ptr<TKryterium_Oceny>> kryteria;
    kryteria.push_back(std::make_unique<TK_C_MAX>());
    kryteria.push_back(std::make_unique<TK_C_SR>());
    kryteria.push_back(std::make_unique<TK_F_MAX>());
    kryteria.push_back(std::make_unique<TK_F_SR>());
    kryteria.push_back(std::make_unique<TK_L_MAX>());
    kryteria.push_back(std::make_unique<TK_L_SR>());
    kryteria.push_back(std::make_unique<TK_T_MAX>());
    kryteria.push_back(std::make_unique<TK_T_SR>());
    kryteria.push_back(std::make_unique<TK_E_MAX>());
    kryteria.push_back(std::make_unique<TK_E_SR>());
    kryteria.push_back(std::make_unique<TK_U>());
    kryteria.push_back(std::make_unique<TK_K_SUM>());
    kryteria.push_back(std::make_unique<TK_K_LAT>());
    kryteria.push_back(std::make_unique<TK_K_TAR>());
    kryteria.push_back(std::make_unique<TK_K_EAR>());
    kryteria.push_back(std::make_unique<TK_YV_LPC>());
    return kryteria;
}
