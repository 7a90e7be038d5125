#include "schedule/czasytrwaniawydajnosc.h"

#include <algorithm>
#include <cstddef>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/czasytrwania.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"

namespace {

// Efficiencies are read as raw ten-thousandths of a per cent, so that
// x x 100 / e is one division of exact integers: a quotient that is whole
// comes out whole and rounding it up adds nothing.
constexpr double kSkalaWydajnosci = 100.0 * Currency::kScale;

// The efficiency that TKalendarz::WydajnoscWOkresie gives when no period
// overlaps (-1 per cent).
constexpr int64_t kBrakWydajnosci = -Currency::kScale;

// The periods that count, or nullptr outside the calendar mode.
const TListaOkresow* OkresyKalendarza(const THPole& whpo, const TKalendarz* k)
{
    if (!k || k->ListaOkresowPozytywnych_Wydajnosci.empty())
        return nullptr;
    if (!O_S || !O_S->UstawieniaINI.UseCalendars)
        return nullptr;
    // Operations the ERP system planned keep their own times.
    const TOperacjaTech* op = whpo.wWariantu ? whpo.wWariantu->wOpTech : nullptr;
    if (op && op->WirtaLonZaplanowana)
        return nullptr;
    return &k->ListaOkresowPozytywnych_Wydajnosci;
}

const TKalendarz* KalendarzWariantu(const THPole& whpo)
{
    const TStanowisko* ws = whpo.wWariantu ? whpo.wWariantu->wStanowiska : nullptr;
    return ws ? ws->wKalendarza : nullptr;
}

const TKalendarz* KalendarzZasobu(const THStanowisko* whs, const THPracownik* whprac)
{
    if (whs)
        return whs->wStanowiska ? whs->wStanowiska->wKalendarza : nullptr;
    if (whprac && whprac->wPracownika)
        return whprac->wPracownika->wKalendarza;
    return nullptr;
}

// The amount to spread: a positive replacement for the end wins over the
// field's own, and one for the start over both.
template <class T>
T Ilosc(T wlasna, T zamiastCzasRozp, T zamiastCzasZak)
{
    if (zamiastCzasZak > 0)
        wlasna = zamiastCzasZak;
    if (zamiastCzasRozp > 0)
        wlasna = zamiastCzasRozp;
    return wlasna;
}

// Calls naOkresie(okres, L) for each period with a usable span of L > 0
// inside the window, in the walk's direction, until it returns false. The
// first period is found by binary search: cost grows with the periods
// crossed, not with the length of the calendar.
template <class F>
void PrzejdzOkresy(const TListaOkresow& lista, bool w_przod, int32_t CzasRozp, int32_t CzasZak, F&& naOkresie)
{
    const auto uzytecznyOdcinek = [&](const TOkres& o) {
        return int64_t{std::min(o.KoniecInt(), CzasZak)} - std::max(o.PoczatekInt(), CzasRozp);
    };
    if (w_przod) {
        auto it = std::partition_point(lista.begin(), lista.end(),
                                       [&](const auto& o) { return o->KoniecInt() <= CzasRozp; });
        for (; it != lista.end() && (*it)->PoczatekInt() < CzasZak; ++it) {
            const int64_t L = uzytecznyOdcinek(**it);
            if (L > 0 && !naOkresie(**it, L))
                return;
        }
        return;
    }
    auto it =
        std::partition_point(lista.begin(), lista.end(), [&](const auto& o) { return o->PoczatekInt() < CzasZak; });
    while (it != lista.begin()) {
        --it;
        if ((*it)->KoniecInt() <= CzasRozp)
            return;
        const int64_t L = uzytecznyOdcinek(**it);
        if (L > 0 && !naOkresie(**it, L))
            return;
    }
}

// The leading calendar's efficiency over one period after another, in the
// walk's direction, as TKalendarz::WydajnoscWOkresie gives it: the first
// overlapping period above 0, else the last overlapping one. A cursor keeps
// its place between calls, so a walk costs one search and then only the
// periods it passes.
class TWydajnoscWiodaca {
public:
    TWydajnoscWiodaca(const TKalendarz* k, bool w_przod)
        : lista_(k ? &k->ListaOkresowPozytywnych_Wydajnosci : nullptr), w_przod_(w_przod)
    {
    }

    bool Jest() const { return lista_ != nullptr; }

    int64_t Wydajnosc(int32_t poczatek, int32_t koniec)
    {
        return w_przod_ ? NaprzodOd(poczatek, koniec) : WsteczOd(poczatek, koniec);
    }

private:
    const TOkres& Okres(std::size_t i) const { return *(*lista_)[i]; }

    // Queries come with growing starts: i_ is the first period ending after
    // the query's start.
    int64_t NaprzodOd(int32_t poczatek, int32_t koniec)
    {
        const std::size_t n = lista_->size();
        if (!ustawiony_) {
            i_ = static_cast<std::size_t>(
                std::partition_point(lista_->begin(), lista_->end(),
                                     [&](const auto& o) { return o->KoniecInt() <= poczatek; })
                - lista_->begin());
            ustawiony_ = true;
        }
        while (i_ < n && Okres(i_).KoniecInt() <= poczatek)
            ++i_;
        int64_t wynik = kBrakWydajnosci;
        for (std::size_t k = i_; k < n && Okres(k).PoczatekInt() < koniec; ++k) {
            wynik = Okres(k).Wydajnosc.Raw();
            if (wynik > 0)
                return wynik;
        }
        return wynik;
    }

    // Queries come with falling ends: i_ is one past the last period
    // starting before the query's end.
    int64_t WsteczOd(int32_t poczatek, int32_t koniec)
    {
        if (!ustawiony_) {
            i_ = static_cast<std::size_t>(
                std::partition_point(lista_->begin(), lista_->end(),
                                     [&](const auto& o) { return o->PoczatekInt() < koniec; })
                - lista_->begin());
            ustawiony_ = true;
        }
        while (i_ > 0 && Okres(i_ - 1).PoczatekInt() >= koniec)
            --i_;
        int64_t ostatnia = kBrakWydajnosci;
        int64_t pierwszaDodatnia = 0;
        bool pierwsza = true;
        for (std::size_t k = i_; k > 0 && Okres(k - 1).KoniecInt() > poczatek; --k) {
            const int64_t w = Okres(k - 1).Wydajnosc.Raw();
            if (pierwsza)
                ostatnia = w;
            pierwsza = false;
            if (w > 0)
                pierwszaDodatnia = w;
        }
        return pierwszaDodatnia > 0 ? pierwszaDodatnia : ostatnia;
    }

    const TListaOkresow* lista_;
    bool w_przod_;
    bool ustawiony_ = false;
    std::size_t i_ = 0;
};

void Start(ResultOf_whpo_tTrwania& R, bool w_przod, int32_t CzasRozp, int32_t CzasZak)
{
    R.tjZuzyty = 0;
    if (w_przod)
        R.poczatekTj = R.koniec = CzasRozp;
    else
        R.koniec = R.poczatekTj = CzasZak;
}

void PolePrzerwy(const THPole& whpo, ResultOf_whpo_tTrwania& R, bool w_przod)
{
    if (w_przod)
        R.koniec = SaturatingAddInt32(R.poczatekTj, whpo.wPrzerwy->t);
    else
        R.poczatekTj = ClampToInt32(int64_t{R.koniec} - whpo.wPrzerwy->t);
}

// Without calendars the amount takes its own length, cut to the window.
int32_t BezKalendarza(ResultOf_whpo_tTrwania& R, bool w_przod, int32_t s, int32_t CzasRozp, int32_t CzasZak)
{
    const auto A = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(s, int64_t{CzasZak} - CzasRozp), 0));
    if (w_przod) {
        R.poczatekTj = CzasRozp;
        R.koniec = CzasRozp + A;
    } else {
        R.poczatekTj = R.koniec - A;
    }
    R.tjZuzyty = A;
    return A;
}

// Moves the end (forward) or the start (backward, never below 0) by the
// spans used.
void PrzesunOUzyte(ResultOf_whpo_tTrwania& R, bool w_przod, int64_t uzyte)
{
    if (uzyte <= 0)
        return;
    if (w_przod)
        R.koniec = ClampToInt32(int64_t{R.koniec} + uzyte);
    else
        R.poczatekTj = ClampToInt32(std::max<int64_t>(int64_t{R.poczatekTj} - uzyte, 0));
}

// Apart from Zakoncz, which every duration ends with: the report is rare,
// and its texts would make each call save and restore what the report needs.
[[gnu::noinline, gnu::cold]] void Raportuj(const ResultOf_whpo_tTrwania& R, const char* nazwa)
{
    O_S->tslG << QString::fromLatin1(nazwa) + QStringLiteral(": ") + R.RottDoString();
}

void Zakoncz(ResultOf_whpo_tTrwania& R, bool RaportWyjatkowy, const char* nazwa)
{
    R.czasTrwania = ClampToInt32(int64_t{R.koniec} - R.poczatekTj);
    if (RaportWyjatkowy && O_S)
        Raportuj(R, nazwa);
}

// The integer computation: each span performs its share rounded to the
// nearest, halves to even.
void RozlozNaOkresy(const TListaOkresow& okresy, ResultOf_whpo_tTrwania& R, bool w_przod, int64_t s, int32_t CzasRozp,
                    int32_t CzasZak)
{
    if (s <= 0)
        return;
    int64_t uzyte = 0;
    PrzejdzOkresy(okresy, w_przod, CzasRozp, CzasZak, [&](const TOkres& okres, int64_t L) {
        const int64_t e = okres.Wydajnosc.Raw();
        double U = static_cast<double>(L);
        int64_t D = 0;
        if (e > 0) {
            const double N = static_cast<double>(s) * kSkalaWydajnosci / static_cast<double>(e);
            U = std::min(N, U);
            D = RoundHalfEven(U * static_cast<double>(e) / kSkalaWydajnosci);
        }
        s -= D;
        R.tjZuzyty = ClampToInt32(int64_t{R.tjZuzyty} + D);
        uzyte += Ceil(U);
        return s > 0;
    });
    PrzesunOUzyte(R, w_przod, uzyte);
}

// One span of L time units at efficiency e (0 or below: no work) of the
// computation on a resource. True while amounts are left.
bool KrokPracy(ResultOf_whpo_tTrwania& R, int64_t& uzyte, int64_t& s, double& sR, int64_t e, int64_t L)
{
    double U = static_cast<double>(L);
    double DR = 0.0;
    int64_t D = 0;
    bool wykonane = false;
    if (e > 0) {
        const double N = sR * kSkalaWydajnosci / static_cast<double>(e);
        wykonane = U >= N;
        if (wykonane) {
            U = N;
            DR = sR;
            D = s;
        } else {
            DR = U * static_cast<double>(e) / kSkalaWydajnosci;
            D = Ceil(DR);
        }
    }
    s -= D;
    sR -= DR;
    R.tjZuzyty = ClampToInt32(int64_t{R.tjZuzyty} + D);
    R.tjZuzytyR += DR;
    uzyte += Ceil(U);
    return !wykonane && sR > 0;
}

// The spans of [a, b) that the leading calendar's periods cover, and the
// time between them, in the walk's direction: naKawalku(L, pokryty) for
// each until it returns false. Returns false when stopped so.
template <class F>
bool PrzejdzPokrycie(const TListaOkresow& wiodace, bool w_przod, int32_t a, int32_t b, F&& naKawalku)
{
    int64_t nastepny = w_przod ? a : b;
    bool dalej = true;
    PrzejdzOkresy(wiodace, w_przod, a, b, [&](const TOkres& o, int64_t L) {
        const int64_t od = w_przod ? std::max(o.PoczatekInt(), a) : std::min(o.KoniecInt(), b);
        const int64_t luka = w_przod ? od - nastepny : nastepny - od;
        if (luka > 0 && !naKawalku(luka, false))
            return dalej = false;
        nastepny = w_przod ? od + L : od - L;
        return dalej = naKawalku(L, true);
    });
    const int64_t reszta = w_przod ? int64_t{b} - nastepny : nastepny - a;
    if (dalej && reszta > 0)
        dalej = naKawalku(reszta, false);
    return dalej;
}

// The computation on a resource: the real amount leads, the integer twin
// takes the rest in the last period and the real share rounded up before.
// With a leading calendar, time of a period that none of the leading
// calendar's periods covers passes without work, as in a period of
// efficiency 0.
void RozlozNaOkresyZasobu(const TListaOkresow& okresy, const TKalendarz* wkalWiod, TWydajnoscWiodaca& wiodaca,
                          ResultOf_whpo_tTrwania& R, bool w_przod, int64_t s, double sR, int32_t CzasRozp,
                          int32_t CzasZak)
{
    if (sR <= 0)
        return;
    int64_t uzyte = 0;
    PrzejdzOkresy(okresy, w_przod, CzasRozp, CzasZak, [&](const TOkres& okres, int64_t L) {
        const int64_t e =
            wiodaca.Jest() ? wiodaca.Wydajnosc(okres.PoczatekInt(), okres.KoniecInt()) : okres.Wydajnosc.Raw();
        if (!wkalWiod)
            return KrokPracy(R, uzyte, s, sR, e, L);
        const int32_t a = std::max(okres.PoczatekInt(), CzasRozp);
        const int32_t b = std::min(okres.KoniecInt(), CzasZak);
        return PrzejdzPokrycie(wkalWiod->ListaOkresowPozytywnych_Wydajnosci, w_przod, a, b,
                               [&](int64_t l, bool pokryty) { return KrokPracy(R, uzyte, s, sR, pokryty ? e : 0, l); });
    });
    PrzesunOUzyte(R, w_przod, uzyte);
}

} // namespace

void CzasTrwaniaWydajnosc(const THPole& whpo, bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                          int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, bool RaportWyjatkowy,
                          ResultOf_whpo_tTrwania& wynik)
{
    Start(wynik, w_przod, CzasRozp, CzasZak);
    if (whpo.JestPrzerwa()) {
        PolePrzerwy(whpo, wynik, w_przod);
    } else {
        const int32_t s = Ilosc(tTrwania(whpo, ZTpz), tjDoZuzyciaZamiastCzasRozp, tjDoZuzyciaZamiastCzasZak);
        if (const TListaOkresow* okresy = OkresyKalendarza(whpo, KalendarzWariantu(whpo)))
            RozlozNaOkresy(*okresy, wynik, w_przod, s, CzasRozp, CzasZak);
        else
            BezKalendarza(wynik, w_przod, s, CzasRozp, CzasZak);
    }
    Zakoncz(wynik, RaportWyjatkowy, "THPole.CzasTrwaniaWydajnosc");
}

void CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
    const THPole& whpo, const THStanowisko* whs, const THPracownik* whprac, const TKalendarz* wkalWiod, bool,
    bool w_przod, int32_t tjDoWykonania, double tjDoWykonaniaR, int32_t CzasRozp, int32_t CzasZak,
    int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, double tjDoZuzyciaZamiastCzasRozpR,
    double tjDoZuzyciaZamiastCzasZakR, bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik)
{
    Start(wynik, w_przod, CzasRozp, CzasZak);
    wynik.tjZuzytyR = 0.0;
    if (whpo.JestPrzerwa()) {
        PolePrzerwy(whpo, wynik, w_przod);
    } else {
        const int32_t s = Ilosc(tjDoWykonania, tjDoZuzyciaZamiastCzasRozp, tjDoZuzyciaZamiastCzasZak);
        const double sR = Ilosc(tjDoWykonaniaR, tjDoZuzyciaZamiastCzasRozpR, tjDoZuzyciaZamiastCzasZakR);
        if (const TListaOkresow* okresy = OkresyKalendarza(whpo, KalendarzZasobu(whs, whprac))) {
            TWydajnoscWiodaca wiodaca(wkalWiod, w_przod);
            RozlozNaOkresyZasobu(*okresy, wkalWiod, wiodaca, wynik, w_przod, s, sR, CzasRozp, CzasZak);
        } else {
            wynik.tjZuzytyR = BezKalendarza(wynik, w_przod, s, CzasRozp, CzasZak);
        }
    }
    Zakoncz(wynik, RaportWyjatkowy, "THPole.CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac");
}

void CzasTrwaniaWydajnosc_wGrupie(THPole& whpo, bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                                  int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak,
                                  ResultOf_whpo_tTrwania& wynik)
{
    wynik.poczatekTj = wynik.PoczatekTpz = wynik.koniec = 0;
    wynik.tjZuzyty = wynik.czasTrwania = wynik.czasTrwaniaZTpz = 0;
    TWariantOperacji* const wlasny = whpo.wWariantu;
    const TOperacjaTech* op = wlasny ? wlasny->wOpTech : nullptr;
    if (!op)
        return;
    for (const auto& wariant : op->ListaWariantow) {
        whpo.wWariantu = wariant.get();
        ResultOf_whpo_tTrwania r;
        CzasTrwaniaWydajnosc(whpo, ZTpz, w_przod, CzasRozp, CzasZak, tjDoZuzyciaZamiastCzasRozp,
                             tjDoZuzyciaZamiastCzasZak, false, r);
        wynik.poczatekTj = std::min(wynik.poczatekTj, r.poczatekTj);
        wynik.koniec = std::max(wynik.koniec, r.koniec);
        wynik.tjZuzyty = SaturatingAddInt32(wynik.tjZuzyty, r.tjZuzyty);
        wynik.czasTrwania = SaturatingAddInt32(wynik.czasTrwania, r.czasTrwania);
    }
    whpo.wWariantu = wlasny;
}
