#include "coverage/pokryciezbiorcze.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "coverage/dwiegranice.h"
#include "coverage/miarymapy.h"
#include "coverage/scalanielist.h"
#include "coverage/tmapaterminow.h"
#include "platform/niezmiennik.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

using L = TElementListyPokrycia;

// Each member's slots clipped to [od, ddo), in order of start, into
// przyciete (which keeps its storage) or, when the clip leaves the member's
// own list as it is (disjoint slots longer than 0, in order, all inside),
// that list itself: listy names the lists with slots, in member order.
// False when some member's are not disjoint slots longer than 0.
bool PrzytnijRozlaczne(const TPTGrupy& wptg, int32_t od, int32_t ddo, std::vector<TListaTerminow>& przyciete,
                       std::vector<const TListaTerminow*>& listy)
{
    listy.clear();
    if (przyciete.size() < wptg.ListaPTZasobow.size())
        przyciete.resize(wptg.ListaPTZasobow.size());
    for (std::size_t i = 0; i < wptg.ListaPTZasobow.size(); ++i) {
        const TListaTerminow& wlasna = wptg.ListaPTZasobow[i]->ListaPokryciaTerminow;
        if (wlasna.empty())
            continue;
        if (wlasna.front().Trozp >= od && wlasna.back().Tzak <= ddo && RozlaczneDodatnie(wlasna)) {
            listy.push_back(&wlasna);
            continue;
        }
        TListaTerminow& lista = przyciete[i];
        L::KopiowanieListy_Od_Do(wlasna, od, ddo, lista);
        if (!RozlaczneDodatnie(lista)) {
            // Disjoint slots join the same way in any order (a backward
            // computation reserves from the end).
            if (PoczatkiRosnace(lista))
                return false;
            std::sort(lista.begin(), lista.end(), [](const TTermin& a, const TTermin& b) { return a.Trozp < b.Trozp; });
            if (!RozlaczneDodatnie(lista))
                return false;
        }
        if (!lista.empty())
            listy.push_back(&lista);
    }
    return true;
}

// A join of three or more member lists, kept with the clipped lists it was
// made from: a placement joins a group again and again (after candidates
// without slots leave, over the whole time axis, in every pass) from the
// same lists. Told apart by content alone, so a group or a list changed in
// any way is joined anew; the group is only where to look first. On a large
// shop most joins follow a booking and are never asked again, so lists are
// copied in only when a request comes a second time in a row; a key of
// their sizes and ends tells which requests are worth the full compare.
struct TZapamietaneZlaczenie {
    const TPTGrupy* grupa = nullptr;
    bool zapamietane = false;
    uint64_t klucz = 0;
    std::optional<uint64_t> poprzedniKlucz;
    std::vector<TListaTerminow> listy;
    TListaTerminow wynik;

    bool Z(const std::vector<const TListaTerminow*>& inne) const
    {
        return listy.size() == inne.size()
               && std::equal(listy.begin(), listy.end(), inne.begin(), [](const TListaTerminow& a, const TListaTerminow* b) {
                      return std::equal(a.begin(), a.end(), b->begin(), b->end(), RowneTerminy);
                  });
    }
};

void Wmieszaj(uint64_t& klucz, uint64_t wartosc)
{
    klucz = (klucz ^ wartosc) * 0x100000001b3ULL;
}

// Equal lists give equal keys; unequal ones mostly differ in a size or an end.
uint64_t KluczList(const std::vector<const TListaTerminow*>& listy)
{
    uint64_t klucz = 0xcbf29ce484222325ULL;
    Wmieszaj(klucz, listy.size());
    for (const TListaTerminow* lista : listy) {
        Wmieszaj(klucz, lista->size());
        if (!lista->empty()) {
            Wmieszaj(klucz, static_cast<uint32_t>(lista->front().Trozp));
            Wmieszaj(klucz, static_cast<uint32_t>(lista->back().Tzak));
        }
    }
    return klucz;
}

// The joins of the last few groups (a map has a few), reused in turn.
TZapamietaneZlaczenie& ZapamietaneZlaczenie(const TPTGrupy& wptg)
{
    thread_local std::array<TZapamietaneZlaczenie, 8> zlaczenia;
    thread_local std::size_t nastepne = 0;
    for (TZapamietaneZlaczenie& z : zlaczenia)
        if (z.grupa == &wptg)
            return z;
    TZapamietaneZlaczenie& z = zlaczenia[nastepne];
    nastepne = (nastepne + 1) % zlaczenia.size();
    z.grupa = &wptg;
    z.zapamietane = false;
    z.poprzedniKlucz.reset();
    z.listy.clear();
    return z;
}

void DolaczWszystkieZPamiecia(const TPTGrupy& wptg, const std::vector<const TListaTerminow*>& listy,
                              TListaTerminow& wynik)
{
    TZapamietaneZlaczenie& z = ZapamietaneZlaczenie(wptg);
    const uint64_t klucz = KluczList(listy);
    if (z.zapamietane && z.klucz == klucz && z.Z(listy)) {
        wynik.assign(z.wynik.begin(), z.wynik.end());
        return;
    }
    DolaczWszystkiePrzebiegiem(listy, wynik);
    if (z.poprzedniKlucz != klucz) {
        z.poprzedniKlucz = klucz;
        return;
    }
    z.listy.resize(listy.size());
    for (std::size_t i = 0; i < listy.size(); ++i)
        z.listy[i].assign(listy[i]->begin(), listy[i]->end());
    z.wynik.assign(wynik.begin(), wynik.end());
    z.klucz = klucz;
    z.zapamietane = true;
}

// One list the map's list is cut by; whether its starts and ends both rise
// is found when it is looked at a second time (-1: not yet).
struct TCiecieMapy {
    const TListaTerminow* lista = nullptr;
    int rosnace = -1;
    bool odwiedzona = false;
};

// Whether some slot of each list from i on overlaps (s, e) and, cut to it,
// the slots of the lists after it: a piece the map's list would hold. Where
// starts and ends rise, the slots overlapping a piece are one run, found by
// halving. A list looked at once is walked as it is: its first overlapping
// slot mostly settles the answer, which no order of the walk changes, and
// finding the order would cost a walk of the whole list.
bool JestKawalek(std::vector<TCiecieMapy>& ciecia, std::size_t i, int64_t s, int64_t e)
{
    if (i == ciecia.size())
        return true;
    TCiecieMapy& c = ciecia[i];
    const TListaTerminow& lista = *c.lista;
    if (c.rosnace < 0 && std::exchange(c.odwiedzona, true))
        c.rosnace = KonceRosnace(lista) ? 1 : 0;
    auto it = lista.begin();
    if (c.rosnace == 1)
        it = std::partition_point(lista.begin(), lista.end(), [s](const TTermin& t) { return t.Tzak <= s; });
    for (; it != lista.end(); ++it) {
        if (c.rosnace == 1 && it->Trozp >= e)
            break;
        if (it->Tzak > s && it->Trozp < e
            && JestKawalek(ciecia, i + 1, std::max<int64_t>(s, it->Trozp), std::min<int64_t>(e, it->Tzak)))
            return true;
    }
    return false;
}

// The members' slots joined one by one into wynik, which is emptied first.
void DolaczPoKolei(const TPTGrupy& wptg, int32_t od, int32_t ddo, TListaTerminow& wynik)
{
    L::CzyszczenieListyUsuwanieTerminow(wynik);
    for (const auto& z : wptg.ListaPTZasobow)
        L::DolaczListeTerminow_do_Listy_V2(z->ListaPokryciaTerminow, wynik, od, ddo);
}

} // namespace

void WyznaczZbiorczaListePokryciaTerminowPoKolei(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    wptg.ListaZastepcza = false;
    DolaczPoKolei(wptg, od, ddo, wptg.ListaPokryciaTerminow);
}

void WyznaczZbiorczaListePokryciaTerminow(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    wptg.ListaZastepcza = false;
    // Joining member by member costs the members times all their slots;
    // one pass over all bounds costs their slots once. Most groups have one
    // member with slots in the range, whose clipped list is the join.
    thread_local std::vector<TListaTerminow> przyciete;
    thread_local std::vector<const TListaTerminow*> listy;
    if (!PrzytnijRozlaczne(wptg, od, ddo, przyciete, listy)) {
        WyznaczZbiorczaListePokryciaTerminowPoKolei(wptg, od, ddo);
        return;
    }
    TListaTerminow& wynik = wptg.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wynik);
    if (listy.size() == 1) {
        // A clipped copy is handed over; a member's own list is copied.
        const auto kopia = std::find_if(przyciete.begin(), przyciete.end(),
                                        [&](const TListaTerminow& p) { return &p == listy.front(); });
        if (kopia != przyciete.end())
            wynik.swap(*kopia);
        else
            wynik.assign(listy.front()->begin(), listy.front()->end());
    } else if (listy.size() == 2)
        DolaczPrzebiegiem(*listy[1], *listy[0], wynik);
    else if (listy.size() > 2)
        DolaczWszystkieZPamiecia(wptg, listy, wynik);
}

namespace {

// One piece of a join: its length and its free capacity.
struct TOdcinekWolny {
    int64_t dlugosc;
    int32_t wolna;
};

// Where the walk of the members' lists stands in one list: the next slot,
// whether the walk is inside it, and the next bound, past every point once
// the list is done.
struct TKursorWolnych {
    static constexpr int64_t kKoniec = std::numeric_limits<int64_t>::max();
    const TTermin* slot = nullptr;
    const TTermin* koniec = nullptr;
    int64_t granica = kKoniec;
    bool wSlocie = false;
};

// The list at its bound punkt leaves its slot and enters the next one that
// starts there (a slot may start where the one before ends); wolna and
// pokrycie follow the slots entered and left.
void Przesun(TKursorWolnych& k, int64_t punkt, int64_t& wolna, int32_t& pokrycie)
{
    if (k.wSlocie) {
        wolna -= k.slot->Poj_Wolna;
        --pokrycie;
        k.wSlocie = false;
        ++k.slot;
        k.granica = k.slot != k.koniec ? k.slot->Trozp : TKursorWolnych::kKoniec;
    }
    if (k.granica == punkt) {
        wolna += k.slot->Poj_Wolna;
        ++pokrycie;
        k.wSlocie = true;
        k.granica = k.slot->Tzak;
    }
}

// [od, ddo), which starts at or after the end of the last stretch, joins
// the stretches covered: the last one grows where it ends at od.
void Pokryj(TListaTerminow& pokryte, int32_t od, int32_t ddo)
{
    if (pokryte.empty() || pokryte.back().Tzak != od)
        pokryte.emplace_back().Trozp = od;
    pokryte.back().Tzak = ddo;
}

// A list with no bound left stands at the end of the time axis.
using TNajblizszeWolne = TDwieGranice<TKursorWolnych*>;

// The pieces the join of the members' lists makes, in order, with their
// lengths and free capacities alone: a piece for each stretch between two
// bounds in a row that some member covers, the free capacities of the
// members covering it added (counts of 0 or more added in any order stick
// at the maximum once past it, as the join adds them). pokryte gets the
// stretches the pieces cover, touching ones as one.
class TZlaczenieWolnych {
public:
    TZlaczenieWolnych(const std::vector<const TListaTerminow*>& listy, std::vector<TOdcinekWolny>& odcinki,
                      TListaTerminow& pokryte)
        : odcinki_(odcinki), pokryte_(pokryte)
    {
        thread_local std::vector<TKursorWolnych> wszystkie;
        wszystkie.resize(listy.size());
        pierwszy_ = wszystkie.data();
        ostatni_ = pierwszy_ + listy.size();
        for (std::size_t i = 0; i < listy.size(); ++i)
            pierwszy_[i] = {listy[i]->data(), listy[i]->data() + listy[i]->size(), listy[i]->front().Trozp, false};
    }

    // No slot starts at the end of the time axis: no piece starts there,
    // and a list whose slot ends there moves no more before it. Such a list
    // leaves the walk with its slot's capacity still counted (most members'
    // last slots are open to the end), as does a list done.
    void Wykonaj()
    {
        // No list is at a bound before the first one.
        TNajblizszeWolne n = Najblizsze(std::numeric_limits<int64_t>::min());
        for (;;) {
            // While one list's bounds come before every other list's, only
            // that list moves: the others are not looked at.
            while (n.pierwsza < n.druga) {
                Odcinek(n.pierwsza);
                TKursorWolnych& k = *n.lista;
                Przesun(k, n.pierwsza, wolna_, pokrycie_);
                n.pierwsza = k.granica;
                if (k.granica >= kMaxInt)
                    k = *--ostatni_;
            }
            const int64_t punkt = std::min(n.pierwsza, n.druga);
            Odcinek(punkt);
            if (punkt >= kMaxInt)
                return;
            n = Najblizsze(punkt);
        }
    }

private:
    // The stretch from the last bound to punkt, when some list covers it.
    void Odcinek(int64_t punkt)
    {
        if (pokrycie_ > 0) {
            odcinki_.push_back({punkt - od_, static_cast<int32_t>(std::min<int64_t>(wolna_, kMaxInt))});
            Pokryj(pokryte_, static_cast<int32_t>(od_), static_cast<int32_t>(punkt));
        }
        od_ = punkt;
    }

    // Every list at punkt moves past it (the order does not count); then
    // where the lists' next bounds lie.
    TNajblizszeWolne Najblizsze(int64_t punkt)
    {
        TNajblizszeWolne n(kMaxInt);
        for (TKursorWolnych* k = pierwszy_; k != ostatni_;) {
            if (k->granica == punkt) {
                Przesun(*k, punkt, wolna_, pokrycie_);
                if (k->granica >= kMaxInt) {
                    *k = *--ostatni_;
                    continue;
                }
            }
            n.Uwzglednij(k->granica, k);
            ++k;
        }
        return n;
    }

    std::vector<TOdcinekWolny>& odcinki_;
    TListaTerminow& pokryte_;
    TKursorWolnych* pierwszy_ = nullptr;
    TKursorWolnych* ostatni_ = nullptr;
    int64_t wolna_ = 0;
    int32_t pokrycie_ = 0;
    int64_t od_ = 0;
};

bool UjemnaWolna(const std::vector<const TListaTerminow*>& listy)
{
    return std::any_of(listy.begin(), listy.end(), [](const TListaTerminow* lista) {
        return std::any_of(lista->begin(), lista->end(), [](const TTermin& t) { return t.Poj_Wolna < 0; });
    });
}

// The stand-in and its excess are what the join gives.
bool ZastepujeZlaczenie(const TPTGrupy& wptg, const TListaTerminow& zastepcza)
{
    thread_local TListaTerminow pokryte;
    pokryte.clear();
    for (const TTermin& t : wptg.ListaPokryciaTerminow)
        Pokryj(pokryte, t.Trozp, t.Tzak);
    return NadwyzkaListy(wptg.ListaPokryciaTerminow) == wptg.NadwyzkaZastepcza
           && std::equal(pokryte.begin(), pokryte.end(), zastepcza.begin(), zastepcza.end(),
                         [](const TTermin& a, const TTermin& b) { return a.Trozp == b.Trozp && a.Tzak == b.Tzak; });
}

// The map's list is built from groups rebuilt since they got a stand-in.
void BezListZastepczych(const TMapaTerminow& mapa)
{
    TSprawdzanie& sprawdzanie = SprawdzanieListZastepczych();
    for (const auto& g : mapa.ListaPTGrup)
        if (g->ListaZastepcza) {
            ZORV_NIEZMIENNIK(sprawdzanie.sprawdzaj, "a stand-in list is rebuilt before the map is built from it");
            ++sprawdzanie.bledne;
        }
}

} // namespace

bool ZbudujListeZastepcza(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    // The walk over the members' bounds writes nothing but the stretches
    // covered and one length and capacity a piece, where the join writes
    // every field of every piece: most of a join's cost where many members
    // overlap.
    thread_local std::vector<TListaTerminow> przyciete;
    thread_local std::vector<const TListaTerminow*> listy;
    if (!PrzytnijRozlaczne(wptg, od, ddo, przyciete, listy) || listy.size() < 3 || UjemnaWolna(listy))
        return false;
    thread_local std::vector<TOdcinekWolny> odcinki;
    thread_local TListaTerminow zastepcza;
    odcinki.clear();
    zastepcza.clear();
    TZlaczenieWolnych(listy, odcinki, zastepcza).Wykonaj();
    wptg.NadwyzkaZastepcza = NadwyzkaOdcinkow(
        odcinki, [](const TOdcinekWolny& o) { return o.dlugosc; }, [](const TOdcinekWolny& o) { return o.wolna; });
    TSprawdzanie& sprawdzanie = SprawdzanieListZastepczych();
    if (!sprawdzanie.sprawdzaj) {
        wptg.ListaPokryciaTerminow.swap(zastepcza);
    } else {
        WyznaczZbiorczaListePokryciaTerminow(wptg, od, ddo);
        ++sprawdzanie.porownane;
        if (!ZastepujeZlaczenie(wptg, zastepcza))
            ++sprawdzanie.bledne;
    }
    wptg.ListaZastepcza = true;
    return true;
}

TSprawdzanie& SprawdzanieListZastepczych()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

std::optional<int32_t> PoczatekZbiorczejListyPokryciaTerminow(const TPTGrupy& wptg, int32_t od, int32_t ddo,
                                                              int32_t dosc)
{
    // Joining cuts slots and adds them up but starts nothing earlier than
    // the slots it is given, and puts the earliest first, whether it joins
    // in one pass or member by member: the merged list begins where the
    // earliest slot of any member in the window begins, cut to the window.
    // A slot that begins at the window's start begins it.
    const int32_t najwczesniej = std::max(dosc, od);
    std::optional<int32_t> poczatek;
    for (const auto& z : wptg.ListaPTZasobow)
        for (const TTermin& t : z->ListaPokryciaTerminow) {
            if (t.Trozp >= ddo || t.Tzak <= od)
                continue;
            const int32_t s = std::max(t.Trozp, od);
            if (s <= najwczesniej)
                return s;
            if (!poczatek || s < *poczatek)
                poczatek = s;
        }
    return poczatek;
}

namespace {

// The list operation's join of the one slot t, clipped to the time axis.
void DolaczLuz(const TTermin& t, TListaTerminow& lista)
{
    // One slot joined on every call: its list keeps its storage.
    thread_local TListaTerminow luz;
    luz.assign(1, t);
    L::DolaczListeTerminow_do_Listy_V2(luz, lista, 0, kMaxInt);
}

} // namespace

void LuzujListePokryciaTerminowWPrzedziale(TPTGrupy& wptg, int32_t a, int32_t b)
{
    TTermin t = L::UtworzTermin(nullptr);
    t.Trozp = a;
    t.Tzak = b;
    t.Pojemnosc = kMaxInt;
    t.Poj_Wolna = kMaxInt;
    TListaTerminow& lista = wptg.ListaPokryciaTerminow;
    // A slot on the time axis joined into disjoint slots is what the list
    // operation would sweep in: the sweep of it alone runs in place.
    if (!(0 <= a && a < b && RozlaczneDodatnie(lista))) {
        DolaczLuz(t, lista);
        return;
    }
    TSprawdzanie& sprawdzanie = SprawdzanieLuzowania();
    if (!sprawdzanie.sprawdzaj) {
        DolaczJedenPrzebiegiem(t, lista);
        return;
    }
    TListaTerminow ogolnie = lista;
    DolaczLuz(t, ogolnie);
    DolaczJedenPrzebiegiem(t, lista);
    ++sprawdzanie.porownane;
    if (!std::equal(lista.begin(), lista.end(), ogolnie.begin(), ogolnie.end(), RowneTerminy))
        ++sprawdzanie.bledne;
}

TSprawdzanie& SprawdzanieLuzowania()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

void WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(TMapaTerminow& mapa)
{
    for (const auto& g : mapa.ListaPTGrup)
        WyznaczZbiorczaListePokryciaTerminow(*g, 0, kMaxInt);
}

int32_t WyznaczZbiorczaMapePokryciaTerminow(TMapaTerminow& mapa)
{
    BezListZastepczych(mapa);
    TListaTerminow& wspolna = mapa.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wspolna);
    const auto& grupy = mapa.ListaPTGrup;
    if (!grupy.empty()) {
        L::KopiowanieListy(grupy.front()->ListaPokryciaTerminow, wspolna);
        for (auto g = grupy.begin() + 1; g != grupy.end(); ++g)
            if (!(*g)->Zalezna)
                L::IloczynList(wspolna, &(*g)->ListaPokryciaTerminow);
    }
    return L::WartoscListy(wspolna);
}

bool PustaZbiorczaMapaPokryciaTerminow(const TMapaTerminow& mapa)
{
    // The map's list holds a piece for every choice of one slot per group
    // cut (the first group, then every later one that is not dependent) in
    // which each slot starts before every other ends.
    const auto& grupy = mapa.ListaPTGrup;
    if (grupy.empty())
        return true;
    thread_local std::vector<TCiecieMapy> ciecia;
    ciecia.clear();
    for (auto g = grupy.begin(); g != grupy.end(); ++g)
        if (g == grupy.begin() || !(*g)->Zalezna)
            ciecia.push_back({&(*g)->ListaPokryciaTerminow});
    return !JestKawalek(ciecia, 0, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

int32_t WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(TMapaTerminow& mapa)
{
    BezListZastepczych(mapa);
    TListaTerminow& wspolna = mapa.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wspolna);
    bool pierwsza = true;
    for (const auto& g : mapa.ListaPTGrup) {
        if (g->OK)
            continue;
        if (pierwsza)
            L::KopiowanieListy(g->ListaPokryciaTerminow, wspolna);
        else
            L::IloczynList(wspolna, &g->ListaPokryciaTerminow);
        pierwsza = false;
    }
    return L::WartoscListy(wspolna);
}
