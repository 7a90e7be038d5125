#include "coverage/terminydostepnosci.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "coverage/listyzajetosci.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "platform/rzutowanie.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
using TMiara = TListaZajetosci::TMiara;

bool& LimitZniesiony()
{
    static bool zniesiony = false;
    return zniesiony;
}

// Slots accepted once set-up and work are covered: with human-resource
// planning the groups' coverage may need more than the first that fits.
// A lifted limit holds whatever the setting: without human-resource
// planning the walk stops at the first slots that add up to the work, which
// an indivisible operation may not fit into one by one, and the listing
// repeated to find it a place must then go on past them.
int32_t LimitTerminow()
{
    if (LimitZniesiony())
        return kMaxInt;
    if (!O_S || !O_S->UstawieniaINI.UseHRPlanning)
        return 0;
    return O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow;
}

// The capacity of the workstation or, when there is none, the worker.
int32_t Pojemnosc(const THStanowisko* whs, const THPracownik* whp)
{
    if (whs)
        return whs->wStanowiska ? whs->wStanowiska->Pojemnosc : 0;
    if (whp)
        return whp->wPracownika ? whp->wPracownika->Pojemnosc : 0;
    return 0;
}

// A slot that starts where w ends joins w.
void Polacz(TTermin& w, int32_t Tzak, int32_t Pojemnosc, int32_t Poj_Wolna)
{
    w.Tzak = Tzak;
    w.Pojemnosc = std::min(w.Pojemnosc, Pojemnosc);
    // The joined slot offers only what is free all along it.
    w.Poj_Wolna = std::min(w.Poj_Wolna, Poj_Wolna);
}

void Polacz(TTermin& w, const TTermin& t)
{
    Polacz(w, t.Tzak, t.Pojemnosc, t.Poj_Wolna);
}

// A slot of a kept walk: a walk's slot holds nothing else, its capacity,
// free capacity and tag being its interval's free units. A third of the
// size of a slot, so that a restore, which reads the kept slots by the
// hundred, reads few cache lines.
struct TTerminPamieci {
    int32_t Trozp = 0;
    int32_t Tzak = 0;
    int32_t wolne = 0;
    THPole_B* wpis = nullptr;

    bool operator==(const TTerminPamieci&) const = default;
};

TTerminPamieci Pamietany(const TTermin& t)
{
    return {t.Trozp, t.Tzak, t.Poj_Wolna, t.HPoleB_ZListyZaj};
}

// The kept slot k as the walk appended it.
TTermin Termin(const TTerminPamieci& k)
{
    TTermin t;
    t.Trozp = k.Trozp;
    t.Tzak = k.Tzak;
    t.Pojemnosc = k.wolne;
    t.Poj_Wolna = k.wolne;
    t.IdNaGancie = k.wolne;
    t.HPoleB_ZListyZaj = k.wpis;
    return t;
}

using TTerminyPamieci = std::vector<TTerminPamieci>;

// The slots [od, koniec) of a walk, appended to the kept ones.
void DopiszPamietane(TTerminyPamieci& pamiec, const TListaTerminow& terminy, std::size_t od, std::size_t koniec)
{
    for (std::size_t k = od; k < koniec; ++k)
        pamiec.push_back(Pamietany(terminy[k]));
}

// The runs of touching slots of a kept walk's first slots, worked out as
// far as listings read them, and again from where the slots change. Where
// each slot starts at or after the end of the one before and ends at or
// after its own start, a run is slots each starting where the one before
// ends, and the joining makes it one slot: a listing then judges the runs
// by their lengths worked out here, and copies only the slots of those it
// takes.
struct TBiegiPamieci {
    // The slots worked out.
    std::size_t gotowe = 0;
    // The first of them that starts before the end of the one before it or
    // ends before its own start, or none.
    std::size_t pierwszyNierosnacy = kBrak;
    // The lengths of the slots before each position, once a slot is worked
    // out. Empty until then: the places of the set are all made at once, and
    // an empty vector takes no allocation.
    std::vector<int64_t> sumy;
    // The run of each slot.
    std::vector<uint32_t> bieg;
    // Of each run: where it ends, and its length. The last run may go on
    // past the slots worked out.
    std::vector<uint32_t> konce;
    std::vector<int64_t> dlugosci;

    static constexpr std::size_t kBrak = std::numeric_limits<std::size_t>::max();
};

// The kept slots from position `od` on change: what was worked out of them
// goes, and so does the run that holds the slot before them.
void ZmienioneOd(TBiegiPamieci& b, std::size_t od)
{
    if (od >= b.gotowe)
        return;
    const std::size_t biegi = od == 0 ? 0 : b.bieg[od - 1];
    b.gotowe = biegi == 0 ? 0 : b.konce[biegi - 1];
    b.konce.resize(biegi);
    b.dlugosci.resize(biegi);
    b.sumy.resize(b.gotowe + 1);
    b.bieg.resize(b.gotowe);
    if (b.pierwszyNierosnacy >= b.gotowe)
        b.pierwszyNierosnacy = TBiegiPamieci::kBrak;
}

// A forward walk over an open window, kept with the content stamp of the
// list it read: a later try at the same content from a later start finds
// the same intervals qualifying, minus those that end by the new start and
// with the first cut to it, so it takes its slots from here instead of
// walking the list again. The slots are kept as the walk appended them,
// before the reduction and the joining of touching ones, which then run on
// them as after a walk. A walk cut short by the set number of slots is kept
// too, with the position its walk goes on from: a later one that wants more
// slots walks on from there, and what it finds is added. One of the same
// content from an earlier start walks up to the kept slots and puts what it
// found in front of them.
//
// What a listing reads of a place to find and take its walk comes first, in
// the place's first cache line: a lookup reads up to four places.
struct alignas(64) TPamiecListowania {
    // The list whose walk the place holds, the stamp of the content the walk
    // read, and when the place was last read or written (a count of uses).
    const TListaZajetosci* lista = nullptr;
    uint64_t wersja = 0;
    uint64_t uzycie = 0;
    // The moments [zmianaOd, zmianaDo] of changes to the list that the
    // walk has still to follow (none while zmianaOd > zmianaDo); the stamp
    // kept is already that of the changed list.
    int32_t zmianaOd = 1;
    int32_t zmianaDo = 0;
    int32_t od = 0;
    int32_t pojemnosc = 0;
    int32_t doZajecia = 0;
    // The walk reached the end of the list or an interval without end.
    bool cala = false;
    TTerminyPamieci terminy;
    std::size_t dalej = 0;
    // The length of the list the walk read.
    std::size_t rozmiar = 0;
    TBiegiPamieci biegi;
};

// A list's walk is kept in one of the four places of the set its address
// picks: in the place that held its last walk, else in the one used least
// lately. A list's next content thus takes the place of its last, and
// lists that share a set keep their walks side by side; with a schedule's
// hundred or so lists read by turns, a set that more than four of them
// read in turn is rare. A place keeps the storage of the last walk it held,
// so their number also bounds what they keep.
constexpr std::size_t kDrogiPamieci = 4;

std::span<TPamiecListowania, kDrogiPamieci> ZbiorPamieci(const TListaZajetosci& lista)
{
    static std::array<TPamiecListowania, 512> pamieci;
    const auto adres = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&lista));
    const std::size_t zbior = (adres * 0x9E3779B97F4A7C15ull) >> 57;
    return std::span<TPamiecListowania, kDrogiPamieci>(pamieci.data() + zbior * kDrogiPamieci, kDrogiPamieci);
}

uint64_t NoweUzycie()
{
    static uint64_t uzycia = 0;
    return ++uzycia;
}

// The place that keeps a walk of the list's present content, or nullptr.
TPamiecListowania* ZnajdzPamiec(const TListaZajetosci& lista)
{
    const uint64_t wersja = lista.Wersja();
    for (TPamiecListowania& p : ZbiorPamieci(lista))
        if (p.lista == &lista && p.wersja == wersja) {
            p.uzycie = NoweUzycie();
            return &p;
        }
    return nullptr;
}

// The place for a new walk of the list.
TPamiecListowania& MiejsceListowania(const TListaZajetosci& lista)
{
    const std::span<TPamiecListowania, kDrogiPamieci> zbior = ZbiorPamieci(lista);
    auto miejsce = std::find_if(zbior.begin(), zbior.end(),
                                [&](const TPamiecListowania& p) { return p.lista == &lista; });
    if (miejsce == zbior.end())
        miejsce = std::min_element(zbior.begin(), zbior.end(), [](const TPamiecListowania& a,
                                                                  const TPamiecListowania& b) {
            return a.uzycie < b.uzycie;
        });
    miejsce->lista = &lista;
    miejsce->uzycie = NoweUzycie();
    return *miejsce;
}

// Inside the window [od, ddo), with room for doZajecia of pojemnosc units.
bool Miesci(const TMiara& e, int32_t od, int32_t ddo, int32_t pojemnosc, int32_t doZajecia)
{
    return e.tZak > od && e.tRozp < ddo && e.Zajete() + doZajecia <= pojemnosc;
}

// The slot of interval `wpis`, which holds e, cut to [od, ddo).
void UstawTermin(TTermin& t, const TMiara& e, THPole_B& wpis, int32_t od, int32_t ddo, int32_t pojemnosc)
{
    t.Trozp = std::max(e.tRozp, od);
    t.Tzak = std::min(e.tZak, ddo);
    const int32_t wolne = ClampToInt32(int64_t{pojemnosc} - e.Zajete());
    t.Pojemnosc = wolne;
    t.Poj_Wolna = wolne;
    t.IdNaGancie = wolne;
    t.HPoleB_ZListyZaj = &wpis;
}

// The slots that the walk kept in p takes from the intervals at positions
// [i, j) of the list, appended to wynik: those with room, up to one
// without end.
void KwalifikujaceWPamieci(const TListaZajetosci& lista, std::size_t i, std::size_t j,
                           const TPamiecListowania& p, TTerminyPamieci& wynik)
{
    for (TListaZajetosci::Kursor k(lista, i); !k.Koniec() && k.Pozycja() < j; k.Dalej()) {
        const TMiara& e = k.Miara();
        if (!Miesci(e, p.od, kMaxInt, p.pojemnosc, p.doZajecia))
            continue;
        TTermin t;
        UstawTermin(t, e, *k, p.od, kMaxInt, p.pojemnosc);
        wynik.push_back(Pamietany(t));
        if (e.tZak == kMaxInt)
            return;
    }
}

// The walk kept in p, of the list before it changed only in the intervals
// that hold a moment of [od, do_], follows the change: its slots of those
// intervals give way to the slots of the intervals there now. The
// intervals outside stay as they were, those after them moved on by the
// intervals the change added. False where the change may reach the walk's
// first interval, which may begin before the walk, or where the walk was
// cut short among the changed intervals.
bool NaprawPamiec(TPamiecListowania& p, const TListaZajetosci& lista, int32_t od, int32_t do_)
{
    if (do_ < p.od || lista.size() < p.rozmiar)
        return false;
    const std::size_t i = lista.KonczacySiePo(od).Pozycja();
    TListaZajetosci::Kursor k(lista, i);
    while (!k.Koniec() && k.Miara().tRozp <= do_)
        k.Dalej();
    const std::size_t j = k.Pozycja();
    const std::size_t dodane = lista.size() - p.rozmiar;
    if (!p.cala && p.dalej > i) {
        if (j - dodane > p.dalej)
            return false;
        p.dalej += dodane;
    }
    if (p.cala || p.dalej > i) {
        thread_local TTerminyPamieci nowe;
        nowe.clear();
        KwalifikujaceWPamieci(lista, i, j, p, nowe);
        const auto przed = std::partition_point(p.terminy.begin(), p.terminy.end(),
                                                [od](const TTerminPamieci& t) { return t.Tzak <= od; });
        const auto za = std::partition_point(przed, p.terminy.end(),
                                             [do_](const TTerminPamieci& t) { return t.Trozp <= do_; });
        ZmienioneOd(p.biegi, static_cast<std::size_t>(przed - p.terminy.begin()));
        const auto wstaw = p.terminy.erase(przed, za);
        p.terminy.insert(wstaw, nowe.begin(), nowe.end());
    }
    p.rozmiar = lista.size();
    return true;
}

// With the check on: the walk brought up to date holds what a walk of the
// list as it is now keeps.
void SprawdzNaprawe(const TPamiecListowania& p, const TListaZajetosci& lista)
{
    TSprawdzanie& sprawdzanie = SprawdzanieNaprawyListowan();
    if (!sprawdzanie.sprawdzaj)
        return;
    ++sprawdzanie.porownane;
    TTerminyPamieci swieze;
    KwalifikujaceWPamieci(lista, lista.KonczacySiePo(p.od).Pozycja(), p.cala ? lista.size() : p.dalej, p, swieze);
    if (swieze != p.terminy)
        ++sprawdzanie.bledne;
}

// The walk kept of the list's present content, having followed the changes
// it had still to follow, or nullptr. A walk that cannot follow them goes.
TPamiecListowania* PamiecListowania(const TListaZajetosci& lista)
{
    TPamiecListowania* p = ZnajdzPamiec(lista);
    if (!p || p->zmianaOd > p->zmianaDo)
        return p;
    const int32_t od = std::exchange(p->zmianaOd, 1);
    const int32_t do_ = std::exchange(p->zmianaDo, 0);
    // Unusable unless brought up to date whole.
    const uint64_t wersja = std::exchange(p->wersja, 0);
    if (!NaprawPamiec(*p, lista, od, do_))
        return nullptr;
    p->wersja = wersja;
    SprawdzNaprawe(*p, lista);
    return p;
}

// The runs of p's first `ile` slots.
const TBiegiPamieci& Biegi(TPamiecListowania& p, std::size_t ile)
{
    TBiegiPamieci& b = p.biegi;
    if (b.sumy.empty())
        b.sumy.push_back(0);
    for (std::size_t k = b.gotowe; k < ile; ++k) {
        const TTerminPamieci& t = p.terminy[k];
        const int64_t dlugosc = int64_t{t.Tzak} - t.Trozp;
        if ((dlugosc < 0 || (k > 0 && t.Trozp < p.terminy[k - 1].Tzak)) && b.pierwszyNierosnacy == TBiegiPamieci::kBrak)
            b.pierwszyNierosnacy = k;
        b.sumy.push_back(b.sumy.back() + dlugosc);
        if (k > 0 && t.Trozp == p.terminy[k - 1].Tzak) {
            b.dlugosci.back() += dlugosc;
        } else {
            b.dlugosci.push_back(dlugosc);
            b.konce.push_back(0);
        }
        b.konce.back() = static_cast<uint32_t>(k + 1);
        b.bieg.push_back(static_cast<uint32_t>(b.konce.size() - 1));
    }
    b.gotowe = std::max(b.gotowe, ile);
    return b;
}

// Steps that need no look at the occupancy list. True when the listing
// ends here.
bool TerminStaly(const TWariantOperacji& wariant, TListaTerminow& wynik)
{
    const TOperacjaTech* op = wariant.wOpTech;
    TTermin staly;
    if (op && op->WirtaLonZaplanowana) {
        staly.Trozp = op->WirtaLonDataStart;
        staly.Tzak = op->WirtaLonDataStop;
        wynik.push_back(staly);
        return true;
    }
    if (wariant.t == 0 && wariant.tpz == 0) {
        staly.Trozp = 0;
        staly.Tzak = kMaxInt;
        wynik.push_back(staly);
        return true;
    }
    // A negative time and nothing positive: the operation cannot run here.
    return wariant.t <= 0 && wariant.tpz <= 0;
}

// What one call knows and counts. Its slots live in the caller's list from
// `poczatek` on: the accepted ones first, then (forward, for a field whose
// next operation stays on the workstation) the run waiting for its
// decision.
class TListowanie {
public:
    TListowanie(const THZasob& zasob, TListaTerminow& wynik, const THPole& whpo, const TOperacjaTech& op,
                int32_t od, int32_t ddo, int32_t tj, int32_t tpz, int32_t PojemnoscDoZajecia)
        : zajetosci_(zasob.ListaZajetosci)
        , wynik_(wynik)
        , whpo_(whpo)
        , whs_(Rzutuj<const THStanowisko, THPracownik, THGrupaKompetencji>(&zasob))
        , whp_(whs_ ? nullptr : Rzutuj<const THPracownik, THGrupaKompetencji>(&zasob))
        , od_(od)
        , ddo_(ddo)
        , tj_(tj)
        , tpz_(tpz)
        , pojemnosc_(Pojemnosc(whs_, whp_))
        , doZajecia_(PojemnoscDoZajecia)
        , N_(LimitTerminow())
        , niepodzielna_(!op.Preemption && !op.Resumability)
        , relacja2_(op.Relacja_z_Nastepna == 2)
        , poczatek_(wynik.size())
        , koniecPrzyjetych_(wynik.size())
        , TpzDoZuzycia_(tpz)
        , TjDoZuzycia_(tj)
    {
    }

    void Naprzod(int32_t CzasDoliczany);
    void Wstecz();

    // Drops whatever the walk appended.
    void Wycofaj() { wynik_.resize(poczatek_); }

private:
    // Inside the window, with room for the field.
    bool Miesci(const TMiara& e) const { return ::Miesci(e, od_, ddo_, pojemnosc_, doZajecia_); }
    // Forward: long enough for the work still to do and the added time.
    bool DoscDlugi(const TMiara& e, int32_t CzasDoliczany) const
    {
        if (CzasDoliczany == 0)
            return true;
        return CzasDoliczany > 0 && e.Dlugosc() >= int64_t{TjDoZuzycia_} + CzasDoliczany;
    }
    // The shortest interval DoscDlugi takes.
    int64_t NajkrotszyDoscDlugi(int32_t CzasDoliczany) const
    {
        if (CzasDoliczany == 0)
            return std::numeric_limits<int64_t>::min();
        if (CzasDoliczany < 0)
            return std::numeric_limits<int64_t>::max();
        return int64_t{TjDoZuzycia_} + CzasDoliczany;
    }
    // Forward, on to the first interval where the walk can do anything: one
    // that qualifies. While no run waits and the walk does not stop at its
    // first interval, every interval before it is passed over without
    // effect.
    void Skok(TListaZajetosci::Kursor& k, int32_t CzasDoliczany) const
    {
        if (!Oczekuja() && !Dosc())
            k.DoZMiejscem(int64_t{pojemnosc_} - doZajecia_, NajkrotszyDoscDlugi(CzasDoliczany));
    }
    bool Pokryte() const { return TpzDoZuzycia_ < 1 && TjDoZuzycia_ < 1; }
    bool Dosc() const { return Pokryte() && ix_ >= N_; }
    // The walk ends here with enough slots, and the listing is cut short:
    // the caller is told.
    bool Koniec()
    {
        if (!Dosc())
            return false;
        ++ListowaniaUcieteLimitem();
        return true;
    }

    // The slot of interval `wpis`, which holds e.
    TTermin& Dodaj(const TMiara& e, THPole_B& wpis);
    // The work that [poczatek, koniec) can take of TjDoZuzycia_.
    ResultOf_whpo_tTrwania Praca(bool w_przod, int32_t poczatek, int32_t koniec) const;

    void OdliczNaprzod(int32_t poczatek, int32_t koniec);
    void OdliczWstecz(const TTermin& t);
    // Backward, an operation that may not be interrupted takes an interval
    // only where the rest of its work fits, or while slots are still
    // wanted.
    bool PrzyjmijWstecz(const TMiara& e) const;

    bool Oczekuja() const { return wynik_.size() > koniecPrzyjetych_; }
    // After the walk: the runs left waiting decided, then the reduction or
    // the joining of touching slots.
    void Uporzadkuj(int32_t CzasDoliczany);
    // The waiting run joins the accepted slots when it is long enough for
    // the whole field, else it goes.
    void Rozstrzygnij(int32_t CzasDoliczany);
    // The runs of touching slots too short for the work go; the touching
    // slots of the runs kept are joined as PolaczStykajace joins them.
    void Redukuj();
    void PolaczStykajace();
    // Slot i joins the slots kept before it from poczatek_ up to zapis.
    void Dolacz(std::size_t i, std::size_t& zapis);

    // The forward walk itself, from k; false when it stopped at the set
    // number of slots, short of the list's end, and dalej is then the
    // position the walk would go on from.
    bool Przejdz(TListaZajetosci::Kursor k, int32_t CzasDoliczany, std::size_t& dalej);
    // A forward walk that only its start tells from an earlier one of the
    // same list: open window, no added time and no waiting runs. The length
    // test and the counting then depend on nothing the start changes but
    // which intervals end after it.
    bool Powtarzalne(int32_t CzasDoliczany) const
    {
        return ddo_ == kMaxInt && CzasDoliczany == 0 && !relacja2_;
    }
    // A repeatable walk from the slots kept of an earlier one, with the same
    // counting and the same stop, walking on where the kept walk was cut
    // short; false when none fits.
    bool ZPamieci();
    // The same for a kept walk that started later than od_: the walk up to
    // the kept slots, then those.
    void PrzedPamiecia(TPamiecListowania& p);
    // The kept slots from position `od` on, then where the kept walk was cut
    // short the walk on from there, which extends it. A listing that ends
    // among the kept slots goes through the reduction and the joining here.
    void OdtworzIDalej(TPamiecListowania& p, std::size_t od);
    // Of kept slots taken from position `od` on: the end of those taken, the
    // end of those whose start is cut to od_ (the ones counted one by one
    // and the first taken at once), and whether the listing stops there.
    struct TOdtworzenie {
        std::size_t koniec;
        std::size_t obciete;
        bool stop;
    };
    // Counts the kept slots from position `od` on as a walk counts the slots
    // it appends, appending nothing.
    TOdtworzenie Odlicz(const TTerminyPamieci& terminy, std::size_t od);
    // The slots counted, appended as the walk appends them.
    void Wstaw(const TTerminyPamieci& terminy, std::size_t od, const TOdtworzenie& o);
    // The slots counted, as Uporzadkuj leaves them once appended, made from
    // the kept runs: those that go are never copied. For runs worked out up
    // to o.koniec, without a slot that starts before the end of the one
    // before, from a first slot that ends after od_.
    void Uporzadkowane(const TPamiecListowania& p, std::size_t od, const TOdtworzenie& o);
    // The slots [od, koniec) of p, all of one run, the first starting at
    // Trozp: joined and appended when not shorter than najkrotszy.
    void Kawalek(const TPamiecListowania& p, std::size_t od, std::size_t koniec, int32_t Trozp, int64_t najkrotszy);
    // The slots [od, koniec) of p, all of one run, the first starting at
    // Trozp, joined and appended.
    void Polaczone(const TPamiecListowania& p, std::size_t od, std::size_t koniec, int32_t Trozp);
    // With the check on: Uporzadkowane left what appending and Uporzadkuj
    // leave.
    void SprawdzUporzadkowane(const TTerminyPamieci& terminy, std::size_t od, const TOdtworzenie& o);
    // The slots from position `od` of the list on were walked on from the
    // kept walk, which they extend.
    void Dopisz(TPamiecListowania& p, std::size_t od, bool cala, std::size_t dalej) const;
    void Zapamietaj(bool cala, std::size_t dalej) const;

    const TListaZajetosci& zajetosci_;
    TListaTerminow& wynik_;
    const THPole& whpo_;
    const THStanowisko* whs_;
    const THPracownik* whp_;
    const int32_t od_;
    const int32_t ddo_;
    const int32_t tj_;
    const int32_t tpz_;
    const int32_t pojemnosc_;
    const int32_t doZajecia_;
    const int32_t N_;
    const bool niepodzielna_;
    const bool relacja2_;
    const std::size_t poczatek_;
    std::size_t koniecPrzyjetych_;
    int64_t dlugoscOczekujacych_ = 0;
    int32_t TpzDoZuzycia_;
    int32_t TjDoZuzycia_;
    int32_t ix_ = 0;
    // A walk in front of a kept one stops at the first interval that ends
    // after this moment, which is where the kept slots begin.
    int64_t granica_ = std::numeric_limits<int64_t>::max();
    bool naGranicy_ = false;
    // The slots are final: Uporzadkuj has nothing left to do.
    bool uporzadkowane_ = false;
};

TTermin& TListowanie::Dodaj(const TMiara& e, THPole_B& wpis)
{
    TTermin& t = wynik_.emplace_back();
    UstawTermin(t, e, wpis, od_, ddo_, pojemnosc_);
    return t;
}

ResultOf_whpo_tTrwania TListowanie::Praca(bool w_przod, int32_t poczatek, int32_t koniec) const
{
    ResultOf_whpo_tTrwania r;
    whpo_.CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(whs_, whs_ ? nullptr : whp_, nullptr, false, w_przod,
                                                        TjDoZuzycia_, TjDoZuzycia_, poczatek, koniec, 0, 0, 0.0,
                                                        0.0, false, r);
    return r;
}

void TListowanie::OdliczNaprzod(int32_t poczatek, int32_t koniec)
{
    const int32_t dlugosc = koniec - poczatek;
    const int32_t tpzNaWejsciu = std::max(TpzDoZuzycia_, 0);
    if (TpzDoZuzycia_ > 0)
        TpzDoZuzycia_ = std::max(TpzDoZuzycia_ - dlugosc, 0);
    // Set-up takes the front of the slot; work only what is left behind it.
    if (TjDoZuzycia_ > 0 && dlugosc > tpzNaWejsciu)
        TjDoZuzycia_ -= Praca(true, poczatek + tpzNaWejsciu, koniec).tjZuzyty;
    if (Pokryte())
        ++ix_;
}

void TListowanie::OdliczWstecz(const TTermin& t)
{
    // Work lies at the end of the slot, set-up before it.
    int32_t przedPraca = t.Tzak - t.Trozp;
    if (TjDoZuzycia_ > 0) {
        const ResultOf_whpo_tTrwania r = Praca(false, t.Trozp, t.Tzak);
        TjDoZuzycia_ -= r.tjZuzyty;
        przedPraca = r.poczatekTj - t.Trozp;
    }
    if (TpzDoZuzycia_ > 0 && TjDoZuzycia_ < 1)
        TpzDoZuzycia_ -= przedPraca;
    if (Pokryte())
        ++ix_;
}

bool TListowanie::PrzyjmijWstecz(const TMiara& e) const
{
    if (!niepodzielna_)
        return true;
    const int64_t wOknie = int64_t{std::min(e.tZak, ddo_)} - std::max(e.tRozp, od_);
    return (TjDoZuzycia_ > 0 && wOknie >= TjDoZuzycia_) || (TjDoZuzycia_ == 0 && TpzDoZuzycia_ > 0) || ix_ < N_;
}

void TListowanie::Rozstrzygnij(int32_t CzasDoliczany)
{
    if (dlugoscOczekujacych_ >= int64_t{tpz_} + tj_ + CzasDoliczany)
        koniecPrzyjetych_ = wynik_.size();
    else
        wynik_.resize(koniecPrzyjetych_);
    dlugoscOczekujacych_ = 0;
}

void TListowanie::Redukuj()
{
    // The slots kept go through the joining as they are found: a long
    // listing is read once and its slots are not moved twice.
    std::size_t zapis = poczatek_;
    std::size_t i = poczatek_;
    while (i < koniecPrzyjetych_) {
        std::size_t j = i + 1;
        int64_t dlugosc = int64_t{wynik_[i].Tzak} - wynik_[i].Trozp;
        while (j < koniecPrzyjetych_ && wynik_[j].Trozp <= wynik_[j - 1].Tzak) {
            dlugosc += int64_t{wynik_[j].Tzak} - wynik_[j].Trozp;
            ++j;
        }
        if (dlugosc >= tj_)
            for (std::size_t k = i; k < j; ++k)
                Dolacz(k, zapis);
        i = j;
    }
    wynik_.resize(zapis);
    koniecPrzyjetych_ = zapis;
}

void TListowanie::PolaczStykajace()
{
    std::size_t zapis = poczatek_;
    for (std::size_t i = poczatek_; i < wynik_.size(); ++i)
        Dolacz(i, zapis);
    wynik_.resize(zapis);
}

void TListowanie::Dolacz(std::size_t i, std::size_t& zapis)
{
    const TTermin& t = wynik_[i];
    if (zapis > poczatek_ && wynik_[zapis - 1].Tzak == t.Trozp) {
        Polacz(wynik_[zapis - 1], t);
        return;
    }
    if (zapis != i)
        wynik_[zapis] = t;
    ++zapis;
}

bool TListowanie::ZPamieci()
{
    // With nothing to allot and no slots wanted the walk looks at the first
    // interval of the list only.
    if (Dosc())
        return false;
    TPamiecListowania* const zapamietana = PamiecListowania(zajetosci_);
    if (!zapamietana || zapamietana->pojemnosc != pojemnosc_ || zapamietana->doZajecia != doZajecia_)
        return false;
    TPamiecListowania& p = *zapamietana;
    if (p.od > od_) {
        PrzedPamiecia(p);
        return true;
    }
    const auto it = std::upper_bound(p.terminy.begin(), p.terminy.end(), od_,
                                     [](int32_t chwila, const TTerminPamieci& t) { return chwila < t.Tzak; });
    // A walk cut short before the new start tells nothing of what follows.
    if (it == p.terminy.end() && !p.cala)
        return false;
    OdtworzIDalej(p, static_cast<std::size_t>(it - p.terminy.begin()));
    return true;
}

void TListowanie::PrzedPamiecia(TPamiecListowania& p)
{
    std::size_t dalej = 0;
    granica_ = p.od;
    const bool cala = Przejdz(zajetosci_.KonczacySiePo(od_), 0, dalej);
    granica_ = std::numeric_limits<int64_t>::max();
    if (!naGranicy_) {
        // It ended short of the kept slots: it is kept in their place.
        Zapamietaj(cala, dalej);
        return;
    }
    // The kept walk now starts at od_: the slots walked go in front of it,
    // and its first slot starts where a walk from od_ would start it.
    const auto nowe = static_cast<std::ptrdiff_t>(wynik_.size() - poczatek_);
    const uint64_t wersja = p.wersja;
    p.wersja = 0;
    ZmienioneOd(p.biegi, 0);
    TTerminyPamieci przod;
    DopiszPamietane(przod, wynik_, poczatek_, wynik_.size());
    p.terminy.insert(p.terminy.begin(), przod.begin(), przod.end());
    if (p.terminy.size() > static_cast<std::size_t>(nowe)) {
        TTerminPamieci& t = p.terminy[static_cast<std::size_t>(nowe)];
        t.Trozp = std::max(t.wpis->tRozp, od_);
    }
    p.od = od_;
    p.wersja = wersja;
    OdtworzIDalej(p, static_cast<std::size_t>(nowe));
}

void TListowanie::OdtworzIDalej(TPamiecListowania& p, std::size_t od)
{
    const TOdtworzenie o = Odlicz(p.terminy, od);
    const bool dalej = !o.stop && !p.cala;
    if (!dalej && wynik_.size() == poczatek_ && Biegi(p, o.koniec).pierwszyNierosnacy >= o.koniec
        && (od == o.koniec || p.terminy[od].Tzak > od_)) {
        Uporzadkowane(p, od, o);
        SprawdzUporzadkowane(p.terminy, od, o);
        return;
    }
    Wstaw(p.terminy, od, o);
    if (!dalej)
        return;
    // The intervals from p.dalej on end after the last slot taken, so after
    // od_: the walk on finds them as a walk from p.od would.
    const std::size_t przed = wynik_.size();
    std::size_t doKonca = 0;
    const bool cala = Przejdz(TListaZajetosci::Kursor(zajetosci_, p.dalej), 0, doKonca);
    Dopisz(p, przed, cala, doKonca);
}

TListowanie::TOdtworzenie TListowanie::Odlicz(const TTerminyPamieci& terminy, std::size_t od)
{
    const std::size_t koniec = terminy.size();
    std::size_t i = od;
    for (; i < koniec && !Pokryte(); ++i) {
        const TTerminPamieci& t = terminy[i];
        OdliczNaprzod(std::max(t.Trozp, od_), t.Tzak);
        if (t.Tzak == ddo_ || Koniec())
            return {i + 1, i + 1, true};
    }
    if (i == koniec)
        return {koniec, koniec, false};
    // Once the work is covered a slot only counts towards the set number,
    // which is not reached yet: the slots up to it are taken at once. A slot
    // without end can only be the last kept, the walk having stopped there,
    // so it ends the slots taken only where the set number reaches it.
    const auto za = i + static_cast<std::size_t>(
                            std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(koniec - i), int64_t{N_} - ix_));
    ix_ += static_cast<int32_t>(za - i);
    return {za, std::min(i + 1, za), terminy[za - 1].Tzak == ddo_ || Koniec()};
}

void TListowanie::Wstaw(const TTerminyPamieci& terminy, std::size_t od, const TOdtworzenie& o)
{
    const std::size_t pierwszy = wynik_.size();
    for (std::size_t k = od; k < o.koniec; ++k)
        wynik_.push_back(Termin(terminy[k]));
    for (std::size_t k = pierwszy; k < pierwszy + (o.obciete - od); ++k)
        wynik_[k].Trozp = std::max(wynik_[k].Trozp, od_);
    koniecPrzyjetych_ = wynik_.size();
}

void TListowanie::Uporzadkowane(const TPamiecListowania& p, std::size_t od, const TOdtworzenie& o)
{
    uporzadkowane_ = true;
    if (o.koniec > od) {
        const TBiegiPamieci& b = p.biegi;
        // No run waits here; Uporzadkuj reduces or joins all it finds, and
        // joining all is reducing with no run too short.
        const int64_t najkrotszy = niepodzielna_ && tpz_ <= 0 ? int64_t{tj_} : std::numeric_limits<int64_t>::min();
        const std::size_t pierwszy = b.bieg[od];
        const std::size_t ostatni = b.bieg[o.koniec - 1];
        // Only the first slot taken starts before od_: the next ones start
        // where earlier ones end, after od_.
        Kawalek(p, od, std::min<std::size_t>(b.konce[pierwszy], o.koniec), std::max(p.terminy[od].Trozp, od_),
                najkrotszy);
        if (ostatni > pierwszy) {
            for (std::size_t r = pierwszy + 1; r < ostatni; ++r) {
                if (b.dlugosci[r] < najkrotszy)
                    continue;
                // Most runs are one slot, which is taken as it is.
                const std::size_t poczatekBiegu = b.konce[r - 1];
                if (b.konce[r] == poczatekBiegu + 1)
                    wynik_.push_back(Termin(p.terminy[poczatekBiegu]));
                else
                    Polaczone(p, poczatekBiegu, b.konce[r], p.terminy[poczatekBiegu].Trozp);
            }
            const std::size_t poczatekOstatniego = b.konce[ostatni - 1];
            Kawalek(p, poczatekOstatniego, o.koniec, p.terminy[poczatekOstatniego].Trozp, najkrotszy);
        }
    }
    koniecPrzyjetych_ = wynik_.size();
}

void TListowanie::Kawalek(const TPamiecListowania& p, std::size_t od, std::size_t koniec, int32_t Trozp,
                          int64_t najkrotszy)
{
    const TBiegiPamieci& b = p.biegi;
    const int64_t dlugosc = b.sumy[koniec] - b.sumy[od] - (int64_t{Trozp} - p.terminy[od].Trozp);
    if (dlugosc >= najkrotszy)
        Polaczone(p, od, koniec, Trozp);
}

void TListowanie::Polaczone(const TPamiecListowania& p, std::size_t od, std::size_t koniec, int32_t Trozp)
{
    TTermin& w = wynik_.emplace_back(Termin(p.terminy[od]));
    w.Trozp = Trozp;
    for (std::size_t k = od + 1; k < koniec; ++k)
        Polacz(w, p.terminy[k].Tzak, p.terminy[k].wolne, p.terminy[k].wolne);
}

void TListowanie::SprawdzUporzadkowane(const TTerminyPamieci& terminy, std::size_t od, const TOdtworzenie& o)
{
    TSprawdzanie& sprawdzanie = SprawdzanieUporzadkowanychZPamieci();
    if (!sprawdzanie.sprawdzaj)
        return;
    ++sprawdzanie.porownane;
    const TListaTerminow szybkie(wynik_.begin() + static_cast<std::ptrdiff_t>(poczatek_), wynik_.end());
    wynik_.resize(poczatek_);
    Wstaw(terminy, od, o);
    uporzadkowane_ = false;
    Uporzadkuj(0);
    if (!std::equal(szybkie.begin(), szybkie.end(), wynik_.begin() + static_cast<std::ptrdiff_t>(poczatek_),
                    wynik_.end(), RowneTerminy))
        ++sprawdzanie.bledne;
}

void TListowanie::Dopisz(TPamiecListowania& p, std::size_t od, bool cala, std::size_t dalej) const
{
    const uint64_t wersja = p.wersja;
    // Unusable until the copy is whole.
    p.wersja = 0;
    ZmienioneOd(p.biegi, p.terminy.size());
    DopiszPamietane(p.terminy, wynik_, od, wynik_.size());
    p.cala = cala;
    p.dalej = dalej;
    p.wersja = wersja;
}

void TListowanie::Zapamietaj(bool cala, std::size_t dalej) const
{
    TPamiecListowania& p = MiejsceListowania(zajetosci_);
    // Unusable until the copy is whole.
    p.wersja = 0;
    ZmienioneOd(p.biegi, 0);
    p.terminy.clear();
    DopiszPamietane(p.terminy, wynik_, poczatek_, wynik_.size());
    p.od = od_;
    p.pojemnosc = pojemnosc_;
    p.doZajecia = doZajecia_;
    p.cala = cala;
    p.dalej = dalej;
    p.rozmiar = zajetosci_.size();
    p.zmianaOd = 1;
    p.zmianaDo = 0;
    p.wersja = zajetosci_.Wersja();
}

bool TListowanie::Przejdz(TListaZajetosci::Kursor k, int32_t CzasDoliczany, std::size_t& dalej)
{
    const bool otwarte = ddo_ == kMaxInt;
    int32_t ostatniKoniec = 0;
    for (Skok(k, CzasDoliczany); !k.Koniec(); k.Dalej(), Skok(k, CzasDoliczany)) {
        const TMiara& e = k.Miara();
        if (e.tZak > granica_) {
            naGranicy_ = true;
            return true;
        }
        // Past the window nothing qualifies; only a waiting run still waits
        // for the next interval taken by an operation.
        if (e.tRozp >= ddo_ && !Oczekuja())
            break;
        if (Miesci(e) && DoscDlugi(e, CzasDoliczany)) {
            const TTermin& t = Dodaj(e, *k);
            if (relacja2_)
                dlugoscOczekujacych_ += int64_t{t.Tzak} - t.Trozp;
            else
                koniecPrzyjetych_ = wynik_.size();
            ostatniKoniec = t.Tzak;
            if (otwarte)
                OdliczNaprzod(t.Trozp, t.Tzak);
        } else if (relacja2_ && e.LiczbaZajPrzezOp > 0) {
            Rozstrzygnij(CzasDoliczany);
        }
        if (ostatniKoniec == ddo_)
            break;
        if (Koniec()) {
            dalej = k.Pozycja() + 1;
            return false;
        }
    }
    return true;
}

void TListowanie::Naprzod(int32_t CzasDoliczany)
{
    // The reduction and the joining below read nothing but the slots the
    // walk appended, so they run alike after a walk taken from memory.
    const bool powtarzalne = Powtarzalne(CzasDoliczany);
    if (!(powtarzalne && ZPamieci())) {
        // With nothing to allot and no slots wanted only the first interval
        // of the list is looked at: such a walk is not kept. Otherwise the
        // intervals that end by `od` can neither qualify nor hold a waiting
        // run.
        const bool pierwszy = Dosc();
        std::size_t dalej = 0;
        const bool cala = Przejdz(pierwszy ? TListaZajetosci::Kursor(zajetosci_, 0) : zajetosci_.KonczacySiePo(od_),
                                  CzasDoliczany, dalej);
        if (powtarzalne && !pierwszy)
            Zapamietaj(cala, dalej);
    }
    Uporzadkuj(CzasDoliczany);
}

// Inlined: called once per listing, a call of its own costs more than it does.
[[gnu::always_inline]] inline void TListowanie::Uporzadkuj(int32_t CzasDoliczany)
{
    if (uporzadkowane_)
        return;
    if (niepodzielna_ && koniecPrzyjetych_ > poczatek_ && tpz_ <= 0) {
        // A run left waiting is dropped with the reduction, which joins the
        // touching slots it keeps.
        wynik_.resize(koniecPrzyjetych_);
        Redukuj();
        return;
    }
    if (Oczekuja())
        Rozstrzygnij(CzasDoliczany);
    PolaczStykajace();
}

void TListowanie::Wstecz()
{
    // As forward, mirrored: the intervals that start at `ddo` or later
    // change nothing.
    std::size_t i = zajetosci_.size();
    if (!Dosc())
        i = static_cast<std::size_t>(
            std::partition_point(zajetosci_.begin(), zajetosci_.end(), [&](const auto& e) { return e->tRozp < ddo_; })
            - zajetosci_.begin());
    int32_t ostatniPoczatek = kMaxInt;
    while (i > 0) {
        --i;
        THPole_B& wpis = *zajetosci_[i];
        const TMiara e = TMiara::Z(wpis);
        if (e.tZak <= od_)
            break;
        if (Miesci(e) && PrzyjmijWstecz(e)) {
            const TTermin& t = Dodaj(e, wpis);
            ostatniPoczatek = t.Trozp;
            OdliczWstecz(t);
        }
        if (ostatniPoczatek == od_ || Koniec())
            break;
    }
    std::reverse(wynik_.begin() + static_cast<std::ptrdiff_t>(poczatek_), wynik_.end());
    PolaczStykajace();
}

// The operation whose rules the walk follows, or nullptr when there is
// nothing to walk: the field has no variant or no order operation, or it
// got its fixed slot.
const TOperacjaTech* OperacjaListowania(const THPole& whpo, TListaTerminow& wynik)
{
    if (!whpo.wWariantu || TerminStaly(*whpo.wWariantu, wynik))
        return nullptr;
    return OperacjaTechHPola(whpo);
}

// The fixed slot, or the walk; a walk that fails leaves nothing behind.
template <class Przebieg>
void Listuj(const THZasob& zasob, TListaTerminow& wynik, const THPole& whpo, int32_t od, int32_t ddo, int32_t tj,
            int32_t tpz, int32_t PojemnoscDoZajecia, Przebieg&& przebieg)
{
    const TOperacjaTech* op = OperacjaListowania(whpo, wynik);
    if (!op || od >= ddo)
        return;
    TListowanie l(zasob, wynik, whpo, *op, od, ddo, tj, tpz, PojemnoscDoZajecia);
    const std::size_t przed = wynik.size();
    try {
        przebieg(l);
    } catch (...) {
        l.Wycofaj();
    }
    TLicznikiSilnika& liczniki = LicznikiSilnika();
    ++liczniki.Listowania;
    liczniki.TerminyListowan += wynik.size() - przed;
}

} // namespace

uint64_t WersjaZapamietanegoListowania(const TListaZajetosci& lista)
{
    // A walk of a few slots is walked again for less than following a
    // change costs; with the check on, every walk follows. A list holds one
    // place at most.
    const std::size_t najkrotsza = SprawdzanieNaprawyListowan().sprawdzaj ? 0 : 24;
    for (const TPamiecListowania& p : ZbiorPamieci(lista))
        if (p.lista == &lista)
            return p.terminy.size() >= najkrotsza && p.wersja != 0 && p.wersja == lista.Wersja() ? p.wersja : 0;
    return 0;
}

void ListaZajetosciZmienionaW(const TListaZajetosci& lista, uint64_t przed, int32_t od, int32_t do_)
{
    if (przed == 0)
        return;
    // The walk follows the change when it is next read: a list booked
    // again before then adds its stretch to the one still to follow.
    for (TPamiecListowania& p : ZbiorPamieci(lista)) {
        if (p.lista != &lista || p.wersja != przed)
            continue;
        const bool czeka = p.zmianaOd <= p.zmianaDo;
        p.zmianaOd = czeka ? std::min(p.zmianaOd, od) : od;
        p.zmianaDo = czeka ? std::max(p.zmianaDo, do_) : do_;
        p.wersja = lista.Wersja();
        return;
    }
}

TSprawdzanie& SprawdzanieNaprawyListowan()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieUporzadkowanychZPamieci()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

uint64_t& ListowaniaUcieteLimitem()
{
    static uint64_t uciete = 0;
    return uciete;
}

bool ListowaniaBezLimitu()
{
    return LimitZniesiony();
}

TBezLimituTerminow::TBezLimituTerminow()
    : poprzedni_(LimitZniesiony())
{
    LimitZniesiony() = true;
}

TBezLimituTerminow::~TBezLimituTerminow()
{
    LimitZniesiony() = poprzedni_;
}

int32_t PojemnoscZasobuDlaTerminow(const THZasob& zasob)
{
    const auto* whs = dynamic_cast<const THStanowisko*>(&zasob);
    return Pojemnosc(whs, whs ? nullptr : dynamic_cast<const THPracownik*>(&zasob));
}

void WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(const THZasob& zasob,
                                                                   TListaTerminow& ListaWynikowa, const THPole& whpo,
                                                                   int32_t od, int32_t ddo,
                                                                   int32_t tj_doPrzydzielenia,
                                                                   int32_t tpz_doPrzydzielenia,
                                                                   int32_t PojemnoscDoZajecia, int32_t CzasDoliczany)
{
    Listuj(zasob, ListaWynikowa, whpo, od, ddo, tj_doPrzydzielenia, tpz_doPrzydzielenia, PojemnoscDoZajecia,
           [&](TListowanie& l) { l.Naprzod(CzasDoliczany); });
}

void WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Backward(const THZasob& zasob,
                                                                    TListaTerminow& ListaWynikowa,
                                                                    const THPole& whpo, int32_t od, int32_t ddo,
                                                                    int32_t tj_doPrzydzielenia,
                                                                    int32_t tpz_doPrzydzielenia,
                                                                    int32_t PojemnoscDoZajecia)
{
    Listuj(zasob, ListaWynikowa, whpo, od, ddo, tj_doPrzydzielenia, tpz_doPrzydzielenia, PojemnoscDoZajecia,
           [](TListowanie& l) { l.Wstecz(); });
}
