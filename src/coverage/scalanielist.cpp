#include "coverage/scalanielist.h"

#include <algorithm>
#include <limits>

#include "coverage/dwiegranice.h"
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
    // A slot without used time gives its pieces none: its zero (of either
    // sign) times a positive share stays what the copy holds.
    if (T.tjZuzyty == 0 && T.tjZuzytyR == 0.0 && k.Tzak > k.Trozp)
        return k;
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
    // Run over every member's list whenever a group is joined: the end of
    // the slot before is carried along rather than read again.
    int32_t koniec = std::numeric_limits<int32_t>::min();
    for (const TTermin& t : lista) {
        if (t.Tzak <= t.Trozp || t.Trozp < koniec)
            return false;
        koniec = t.Tzak;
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

namespace {

// Calls co(j, P) for the pieces of the sweep above in its order, j the
// position of the slot of wlasna.
template <class Co>
void KazdyKawalek(TListaTerminow& wlasna, const TListaTerminow& doIloczynu, Co co)
{
    std::size_t pierwszy = 0;
    for (const TTermin& P : doIloczynu) {
        while (pierwszy < wlasna.size() && wlasna[pierwszy].Tzak <= P.Trozp)
            ++pierwszy;
        for (std::size_t j = pierwszy; j < wlasna.size() && wlasna[j].Trozp < P.Tzak; ++j)
            co(j, P);
    }
}

} // namespace

namespace {

// The two lists hold slots with the same bounds, one by one, longer than 0
// and in order apart: each slot of wlasna is then the one slot it overlaps
// in the other, whole.
bool TeSameGranice(const TListaTerminow& wlasna, const TListaTerminow& doIloczynu)
{
    if (wlasna.size() != doIloczynu.size())
        return false;
    int32_t koniec = std::numeric_limits<int32_t>::min();
    for (std::size_t k = 0; k < wlasna.size(); ++k) {
        const TTermin& T = wlasna[k];
        const TTermin& P = doIloczynu[k];
        if (T.Trozp != P.Trozp || T.Tzak != P.Tzak || T.Tzak <= T.Trozp || T.Trozp < koniec)
            return false;
        koniec = T.Tzak;
    }
    return true;
}

} // namespace

bool IloczynPrzebiegiemWMiejscu(TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc)
{
    // Half the time a list is cut by one with the same slots (a group by
    // the map's list where the other groups leave its slots whole).
    if (TeSameGranice(wlasna, doIloczynu)) {
        if (minPojemnosc)
            for (std::size_t k = 0; k < wlasna.size(); ++k)
                wlasna[k].Pojemnosc = std::min(wlasna[k].Pojemnosc, doIloczynu[k].Pojemnosc);
        return true;
    }
    // The sweep above, giving wlasna itself when it takes wlasna's slots one
    // by one in order, none clipped. The orders the sweep relies on are
    // checked on the way: a list taken whole had every slot and every P
    // looked at.
    std::size_t pierwszy = 0;
    std::size_t nastepny = 0;
    bool mniejsza = false;
    for (std::size_t k = 0; k < doIloczynu.size(); ++k) {
        const TTermin& P = doIloczynu[k];
        if (k > 0 && P.Trozp < doIloczynu[k - 1].Trozp)
            return false;
        while (pierwszy < wlasna.size() && wlasna[pierwszy].Tzak <= P.Trozp)
            ++pierwszy;
        for (std::size_t j = pierwszy; j < wlasna.size() && wlasna[j].Trozp < P.Tzak; ++j) {
            const TTermin& T = wlasna[j];
            if (j != nastepny || T.Trozp < P.Trozp || T.Tzak > P.Tzak)
                return false;
            if (j > 0 && (T.Trozp < wlasna[j - 1].Trozp || T.Tzak < wlasna[j - 1].Tzak))
                return false;
            ++nastepny;
            mniejsza = mniejsza || P.Pojemnosc < T.Pojemnosc;
        }
    }
    if (nastepny != wlasna.size())
        return false;
    if (minPojemnosc && mniejsza)
        KazdyKawalek(wlasna, doIloczynu, [&](std::size_t j, const TTermin& P) {
            wlasna[j].Pojemnosc = std::min(wlasna[j].Pojemnosc, P.Pojemnosc);
        });
    return true;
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

void DolaczJedenPrzebiegiem(const TTermin& t, TListaTerminow& baza)
{
    // The slots t overlaps are one run of baza.
    const auto pierwszy =
        std::partition_point(baza.begin(), baza.end(), [&t](const TTermin& b) { return b.Tzak <= t.Trozp; });
    const auto koniec = std::partition_point(pierwszy, baza.end(), [&t](const TTermin& b) { return b.Trozp < t.Tzak; });
    // Built aside and traded for baza's storage, which it keeps for the next
    // call: the lists settle at the sizes they need and no call allocates.
    thread_local TListaTerminow wynik;
    wynik.assign(baza.begin(), pierwszy);
    // Where the rest of t begins. Only the first slot overlapped may start
    // before it, and only the last end after t.
    int32_t s = t.Trozp;
    for (auto it = pierwszy; it != koniec; ++it) {
        const TTermin& b = *it;
        if (b.Trozp < s)
            DodajKawalek(wynik, b, b.Trozp, s);
        else if (s < b.Trozp)
            DodajKawalek(wynik, t, s, b.Trozp);
        const int32_t e = std::min(b.Tzak, t.Tzak);
        DodajKawalek(wynik, b, std::max(b.Trozp, s), e);
        Scal(wynik.back(), t);
        if (e < b.Tzak)
            DodajKawalek(wynik, b, e, b.Tzak);
        s = e;
    }
    if (s < t.Tzak)
        DodajKawalek(wynik, t, s, t.Tzak);
    wynik.insert(wynik.end(), koniec, baza.end());
    baza.swap(wynik);
}

namespace {

// Where the sweep of all lists stands in one list: the slot it is in (or
// nullptr between slots), the next slot's position, and its next bound,
// past every point once the list is done.
struct TStanListy {
    static constexpr int64_t kKoniec = std::numeric_limits<int64_t>::max();
    const TTermin* slot = nullptr;
    std::size_t pozycja = 0;
    int64_t granica = kKoniec;
};

// What the slots covering the current stretch add up to.
class TPokrywajace {
public:
    void Wejdz(TStanListy& s, const TTermin& t)
    {
        s.slot = &t;
        Licz(t, 1);
    }
    void Wyjdz(TStanListy& s)
    {
        Licz(*s.slot, -1);
        s.slot = nullptr;
    }
    bool Puste() const { return ile_ == 0; }

    // The piece [od, ddo) as the one-by-one joins leave it: the fields of
    // the earliest covering list, capacities added in list order.
    void Dodaj(const std::vector<TStanListy>& stany, TListaTerminow& wynik, int32_t od, int32_t ddo) const
    {
        std::size_t pierwsza = 0;
        while (stany[pierwsza].slot == nullptr)
            ++pierwsza;
        DodajKawalek(wynik, *stany[pierwsza].slot, od, ddo);
        TTermin& k = wynik.back();
        if (ujemne_ == 0) {
            // Adding counts of 0 or more sticks at the maximum once it is
            // passed, whatever the order.
            k.Pojemnosc = DoMaksimum(sumy_[0]);
            k.Poj_Wolna = DoMaksimum(sumy_[1]);
            k.Poj_Zajeta = DoMaksimum(sumy_[2]);
        } else {
            for (std::size_t i = pierwsza + 1; i < stany.size(); ++i)
                if (stany[i].slot != nullptr)
                    Scal(k, *stany[i].slot);
        }
        if (typ0_ > 0)
            k.Typ = 0;
    }

private:
    static int32_t DoMaksimum(int64_t suma)
    {
        return static_cast<int32_t>(std::min<int64_t>(suma, std::numeric_limits<int32_t>::max()));
    }
    void Licz(const TTermin& t, int znak)
    {
        ile_ += znak;
        sumy_[0] += znak * int64_t{t.Pojemnosc};
        sumy_[1] += znak * int64_t{t.Poj_Wolna};
        sumy_[2] += znak * int64_t{t.Poj_Zajeta};
        if (t.Pojemnosc < 0 || t.Poj_Wolna < 0 || t.Poj_Zajeta < 0)
            ujemne_ += znak;
        if (t.Typ == 0)
            typ0_ += znak;
    }

    int ile_ = 0;
    int ujemne_ = 0;
    int typ0_ = 0;
    int64_t sumy_[3] = {0, 0, 0};
};

using TNajblizsze = TDwieGranice<std::size_t>;

// The sweep over all lists: a piece for each covered stretch between two
// bounds in a row.
class TPrzebiegWszystkich {
public:
    TPrzebiegWszystkich(const std::vector<const TListaTerminow*>& listy, std::vector<TStanListy>& stany,
                        TListaTerminow& wynik)
        : listy_(listy), stany_(stany), wynik_(wynik)
    {
        stany_.assign(listy_.size(), TStanListy{});
        for (std::size_t i = 0; i < listy_.size(); ++i)
            if (!listy_[i]->empty())
                stany_[i].granica = listy_[i]->front().Trozp;
    }

    void Wykonaj()
    {
        // No list is at a bound before the first one.
        TNajblizsze n = Najblizsze(std::numeric_limits<int64_t>::min());
        for (;;) {
            // While one list's bounds come before every other list's, only
            // that list moves: the others are not looked at.
            while (n.pierwsza < n.druga) {
                Odcinek(n.pierwsza);
                Przesun(n.lista, n.pierwsza);
                n.pierwsza = stany_[n.lista].granica;
            }
            const int64_t punkt = std::min(n.pierwsza, n.druga);
            if (punkt == TStanListy::kKoniec)
                return;
            Odcinek(punkt);
            n = Najblizsze(punkt);
        }
    }

private:
    // The stretch from the last bound to punkt, when some list covers it.
    void Odcinek(int64_t punkt)
    {
        const auto p = static_cast<int32_t>(punkt);
        if (p > od_ && !pokrywajace_.Puste())
            pokrywajace_.Dodaj(stany_, wynik_, od_, p);
        od_ = p;
    }

    // List i at its bound punkt: it leaves its slot, enters the next one
    // that starts there (a slot may start where the one before ends).
    void Przesun(std::size_t i, int64_t punkt)
    {
        TStanListy& s = stany_[i];
        const TListaTerminow& lista = *listy_[i];
        if (s.slot != nullptr) {
            pokrywajace_.Wyjdz(s);
            s.granica = ++s.pozycja < lista.size() ? lista[s.pozycja].Trozp : TStanListy::kKoniec;
        }
        if (s.granica == punkt) {
            pokrywajace_.Wejdz(s, lista[s.pozycja]);
            s.granica = lista[s.pozycja].Tzak;
        }
    }

    // Every list at punkt moves; then where the lists' next bounds lie.
    TNajblizsze Najblizsze(int64_t punkt)
    {
        TNajblizsze n(TStanListy::kKoniec);
        for (std::size_t i = 0; i < stany_.size(); ++i) {
            if (stany_[i].granica == punkt)
                Przesun(i, punkt);
            n.Uwzglednij(stany_[i].granica, i);
        }
        return n;
    }

    const std::vector<const TListaTerminow*>& listy_;
    std::vector<TStanListy>& stany_;
    TListaTerminow& wynik_;
    TPokrywajace pokrywajace_;
    int32_t od_ = 0;
};

} // namespace

void DolaczWszystkiePrzebiegiem(const std::vector<const TListaTerminow*>& listy, TListaTerminow& wynik)
{
    // Every stretch between two bounds in a row that some list covers is
    // one piece, as the one-by-one joins cut at every bound.
    thread_local std::vector<TStanListy> stany;
    TPrzebiegWszystkich(listy, stany, wynik).Wykonaj();
}
