#include "coverage/scalanielist.h"

#include <algorithm>

#include "model/procedury.h"
#include "platform/rounding.h"

namespace {

bool Nakladaja(const TTermin& a, const TTermin& b)
{
    return a.Trozp < b.Tzak && b.Trozp < a.Tzak;
}

bool ScisleWewnatrz(int32_t p, const TTermin& t)
{
    return t.Trozp < p && p < t.Tzak;
}

// T clipped to P. A piece shorter than T takes its share of T's used time:
// the integer as the difference of two rounded cumulative values, so that
// the shares of all pieces of T add up to T's own.
TTermin Kawalek(const TTermin& T, const TTermin& P, bool minPojemnosc)
{
    TTermin k = T;
    k.Trozp = std::max(P.Trozp, T.Trozp);
    k.Tzak = std::min(P.Tzak, T.Tzak);
    if (minPojemnosc)
        k.Pojemnosc = std::min(T.Pojemnosc, P.Pojemnosc);
    const int64_t L = int64_t{T.Tzak} - T.Trozp;
    if (L > 0 && (k.Trozp > T.Trozp || k.Tzak < T.Tzak)) {
        const double tj = T.tjZuzyty;
        const double doKonca = static_cast<double>(int64_t{k.Tzak} - T.Trozp) / static_cast<double>(L);
        const double doPoczatku = static_cast<double>(int64_t{k.Trozp} - T.Trozp) / static_cast<double>(L);
        k.tjZuzyty = static_cast<int32_t>(RoundHalfEven(doKonca * tj) - RoundHalfEven(doPoczatku * tj));
        k.tjZuzytyR = (static_cast<double>(int64_t{k.Tzak} - k.Trozp) / static_cast<double>(L)) * T.tjZuzytyR;
    }
    return k;
}

// The slot at `indeks` ends at p; a plain copy starting at p follows it.
void Przetnij(TListaTerminow& lista, std::size_t indeks, int32_t p)
{
    TTermin reszta = lista[indeks];
    reszta.Trozp = p;
    lista[indeks].Tzak = p;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(indeks) + 1, reszta);
}

// Where both lists cover an interval: the capacities add up (saturating) and
// a slot of kind 0 makes the interval kind 0; the rest stays the base's.
void Scal(TTermin& baza, const TTermin& nowy)
{
    baza.Pojemnosc = SaturatingAdd(baza.Pojemnosc, nowy.Pojemnosc);
    baza.Poj_Wolna = SaturatingAdd(baza.Poj_Wolna, nowy.Poj_Wolna);
    baza.Poj_Zajeta = SaturatingAdd(baza.Poj_Zajeta, nowy.Poj_Zajeta);
    if (nowy.Typ == 0)
        baza.Typ = 0;
}

void DodajKawalek(TListaTerminow& wynik, const TTermin& zrodlo, int32_t od, int32_t ddo)
{
    wynik.push_back(zrodlo);
    wynik.back().Trozp = od;
    wynik.back().Tzak = ddo;
}

// Cuts W1 (in L) and W0 (in baza) at each other's bounds.
void PrzetnijPare(TListaTerminow& L, std::size_t i1, TListaTerminow& baza, std::size_t i0)
{
    if (ScisleWewnatrz(L[i1].Trozp, baza[i0]))
        Przetnij(baza, i0, L[i1].Trozp);
    if (ScisleWewnatrz(baza[i0].Trozp, L[i1]))
        Przetnij(L, i1, baza[i0].Trozp);
    if (ScisleWewnatrz(L[i1].Tzak, baza[i0]))
        Przetnij(baza, i0, L[i1].Tzak);
    if (ScisleWewnatrz(baza[i0].Tzak, L[i1]))
        Przetnij(L, i1, baza[i0].Tzak);
}

} // namespace

bool KonceRosnace(const TListaTerminow& lista)
{
    for (std::size_t i = 1; i < lista.size(); ++i)
        if (lista[i].Trozp < lista[i - 1].Trozp || lista[i].Tzak < lista[i - 1].Tzak)
            return false;
    return true;
}

bool PoczatkiRosnace(const TListaTerminow& lista)
{
    for (std::size_t i = 1; i < lista.size(); ++i)
        if (lista[i].Trozp < lista[i - 1].Trozp)
            return false;
    return true;
}

bool RozlaczneDodatnie(const TListaTerminow& lista)
{
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].Tzak <= lista[i].Trozp)
            return false;
        if (i > 0 && lista[i].Trozp < lista[i - 1].Tzak)
            return false;
    }
    return true;
}

void IloczynParami(const TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc,
                   TListaTerminow& wynik)
{
    for (const TTermin& P : doIloczynu)
        for (const TTermin& T : wlasna)
            if (Nakladaja(P, T))
                wynik.push_back(Kawalek(T, P, minPojemnosc));
}

void IloczynPrzebiegiem(const TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc,
                        TListaTerminow& wynik)
{
    // With ends rising, the slots that end at or before a start of P end
    // before every later P as well: the scan resumes where the last one began.
    std::size_t pierwszy = 0;
    for (const TTermin& P : doIloczynu) {
        while (pierwszy < wlasna.size() && wlasna[pierwszy].Tzak <= P.Trozp)
            ++pierwszy;
        for (std::size_t j = pierwszy; j < wlasna.size() && wlasna[j].Trozp < P.Tzak; ++j)
            wynik.push_back(Kawalek(wlasna[j], P, minPojemnosc));
    }
}

void DolaczParami(TListaTerminow& L, TListaTerminow& baza)
{
    // A piece cut off W1 lands after it in L and gets a scan of its own.
    for (std::size_t i1 = 0; i1 < L.size(); ++i1) {
        for (std::size_t i0 = 0; i0 < baza.size(); ++i0) {
            if (Nakladaja(L[i1], baza[i0]))
                PrzetnijPare(L, i1, baza, i0);
            if (baza[i0].Trozp >= L[i1].Tzak)
                break;
        }
    }
    for (std::size_t k = L.size(); k-- > 0;) {
        for (TTermin& W0 : baza) {
            if (W0.Trozp == L[k].Trozp && W0.Tzak == L[k].Tzak) {
                Scal(W0, L[k]);
                L.erase(L.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
            if (W0.Trozp >= L[k].Tzak)
                break;
        }
    }
    baza.insert(baza.end(), L.rbegin(), L.rend());
    L.clear();
    TElementListyPokrycia::SortowanieBabelkoweTerminow_Trozp(baza);
}

void DolaczPrzebiegiem(const TListaTerminow& L, const TListaTerminow& baza, TListaTerminow& wynik)
{
    // bs and ls: where the rest of the current base slot and of the current
    // new slot begin.
    std::size_t i = 0;
    std::size_t j = 0;
    int32_t bs = baza.empty() ? 0 : baza[0].Trozp;
    int32_t ls = L.empty() ? 0 : L[0].Trozp;
    const auto nastepnyBazowy = [&] {
        if (++i < baza.size())
            bs = baza[i].Trozp;
    };
    const auto nastepnyNowy = [&] {
        if (++j < L.size())
            ls = L[j].Trozp;
    };
    while (i < baza.size() && j < L.size()) {
        const TTermin& b = baza[i];
        const TTermin& l = L[j];
        if (b.Tzak <= ls) {
            DodajKawalek(wynik, b, bs, b.Tzak);
            nastepnyBazowy();
        } else if (l.Tzak <= bs) {
            DodajKawalek(wynik, l, ls, l.Tzak);
            nastepnyNowy();
        } else if (bs < ls) {
            DodajKawalek(wynik, b, bs, ls);
            bs = ls;
        } else if (ls < bs) {
            DodajKawalek(wynik, l, ls, bs);
            ls = bs;
        } else {
            const int32_t e = std::min(b.Tzak, l.Tzak);
            DodajKawalek(wynik, b, bs, e);
            Scal(wynik.back(), l);
            const bool bazowyZuzyty = e == b.Tzak;
            const bool nowyZuzyty = e == l.Tzak;
            bs = e;
            ls = e;
            if (bazowyZuzyty)
                nastepnyBazowy();
            if (nowyZuzyty)
                nastepnyNowy();
        }
    }
    for (; i < baza.size(); nastepnyBazowy())
        DodajKawalek(wynik, baza[i], bs, baza[i].Tzak);
    for (; j < L.size(); nastepnyNowy())
        DodajKawalek(wynik, L[j], ls, L[j].Tzak);
}
