/*
 * Settles the groups of a coverage map on one common boundary of work or set-up, forward or
 * backward in time, by repeated passes. In a pass the candidates' free slots are merged into one
 * sum per unsettled group, slots are reserved from it, and the group's boundary feeds the common
 * one. The settlement then closes groups that reach the common boundary and gives back or restores
 * others, until a pass leaves every group OK. The final copies hold the map of the last pass that
 * succeeded, and the map returns to them at the end. Two static lists, the slot sum and Ltdu2, are
 * shared by all runs and have to be emptied between uses.
 */
#include "placement/punktstaly.h"

#include <algorithm>
#include <limits>

#include "coverage/kopiaodlozona.h"
#include "coverage/licznikisilnika.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/scalanielist.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/rezerwujpojemnoscterminu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"

namespace {

void Uwolnij(TListaTerminow& lista)
{
    // Only the free capacity is reset; the occupied capacity and the work consumed in the slot
    // stay as they were.
    for (TTermin& wt : lista)
        wt.Poj_Wolna = wt.Pojemnosc;
}

bool Dodatni(const TTermin& wt)
{
    // Fails for an empty slot such as 5 to 5 as well as for a reversed one; a single such cut
    // sends WytnijTerminy down its one-by-one path.
    return wt.Trozp < wt.Tzak;
}

// Slots [i, i + n) of the list give way to nowe.
void Podmien(TListaTerminow& lista, std::size_t i, std::size_t n, const TListaTerminow& nowe)
{
    // The common part is overwritten in place, so only the difference in length moves the rest of
    // the list. With n = 3 and five new slots, three are overwritten and two inserted; with one
    // new slot, one is overwritten and two erased. nowe must be a different list from lista.
    const std::size_t wspolne = std::min(n, nowe.size());
    const auto od = lista.begin() + static_cast<std::ptrdiff_t>(i);
    std::copy_n(nowe.begin(), wspolne, od);
    const auto dalej = od + static_cast<std::ptrdiff_t>(wspolne);
    if (nowe.size() < n)
        lista.erase(dalej, dalej + static_cast<std::ptrdiff_t>(n - wspolne));
    else
        lista.insert(dalej, nowe.begin() + static_cast<std::ptrdiff_t>(wspolne), nowe.end());
}

// The slots of ciecia cut out of the list one after another, as
// UsunTerminZlisty cuts each. Where the list's slots are disjoint and
// longer than 0 and so are the cuts, a cut splits and drops only the slots
// it overlaps, each on its own, and leaves the list so: each slot a cut
// overlaps is cut apart, and the list is rewritten once over the stretch
// the cuts reach.
void WytnijTerminy(TListaTerminow& lista, const TListaTerminow& ciecia)
{
    if (lista.empty() || ciecia.empty())
        return;
    if (!std::all_of(ciecia.begin(), ciecia.end(), Dodatni) || !RozlaczneDodatnie(lista)) {
        for (const TTermin& wt : ciecia)
            TElementListyPokrycia::UsunTerminZlisty(lista, wt);
        return;
    }
    // The cuts come in no particular order, so the stretch they reach is taken from their smallest
    // start and largest end.
    const int32_t od = std::min_element(ciecia.begin(), ciecia.end(), [](const TTermin& a, const TTermin& b) {
                           return a.Trozp < b.Trozp;
                       })->Trozp;
    const int32_t ddo = std::max_element(ciecia.begin(), ciecia.end(), [](const TTermin& a, const TTermin& b) {
                            return a.Tzak < b.Tzak;
                        })->Tzak;
    // Both binary searches rely on the slots rising in time. Cuts 10 to 20 and 40 to 50 give the
    // stretch 10 to 50: slots ending at 10 or starting at 50 stay outside it, while a slot 25 to
    // 30 lies inside and is copied back unchanged.
    const auto pierwszy = std::partition_point(lista.begin(), lista.end(), [od](const TTermin& t) { return t.Tzak <= od; });
    const auto koniec = std::partition_point(pierwszy, lista.end(), [ddo](const TTermin& t) { return t.Trozp < ddo; });
    // Kept from call to call; the placement runs on one thread.
    static TListaTerminow odcinek;
    static TListaTerminow kawalki;
    odcinek.clear();
    for (auto it = pierwszy; it != koniec; ++it) {
        // Each slot is cut in a list of its own, which may end up with several pieces or none. The
        // overlap is tested against the whole original slot, so a later cut may find its part
        // already gone.
        kawalki.assign(1, *it);
        for (const TTermin& wt : ciecia)
            if (wt.Trozp < it->Tzak && it->Trozp < wt.Tzak)
                TElementListyPokrycia::UsunTerminZlisty(kawalki, wt);
        odcinek.insert(odcinek.end(), kawalki.begin(), kawalki.end());
    }
    // Positions are passed instead of iterators; an empty stretch gives n = 0 and no pieces, and
    // the list stays as it is.
    Podmien(lista, static_cast<std::size_t>(pierwszy - lista.begin()), static_cast<std::size_t>(koniec - pierwszy),
            odcinek);
}

// The group's list is built anew from its candidates' lists alone: a lazy
// copy takes the old slots over instead of copying them.
void ZbudujListeGrupy(TPTGrupy& g, int32_t od, int32_t ddo)
{
    // Counted before the merge, as the number of candidate slots that the merge is given to read.
    for (const auto& z : g.ListaPTZasobow)
        LicznikiSilnika().TerminyZlaczenGrup += z->ListaPokryciaTerminow.size();
    g.UtrwalKopiePrzedPrzebudowa();
    WyznaczZbiorczaListePokryciaTerminow(g, od, ddo);
}

} // namespace

// Gives nullptr when there is no operation, when its leading-group id is not positive, or when no
// group in the map carries that id. The search does not stop at a match, so with duplicates the
// last group wins.
TPTGrupy* GrupaWiodaca(const TMapaTerminow& mapa, const TOperacjaTech* wo)
{
    if (!wo || wo->WirtaLonId_GrupaWiodaca <= 0)
        return nullptr;
    TPTGrupy* wiod = nullptr;
    for (const auto& g : mapa.ListaPTGrup)
        if (g->Id_Zewnetrzny == wo->WirtaLonId_GrupaWiodaca)
            wiod = g.get();
    return wiod;
}

// The parent workstation is known from the competence group, but the result is its candidate in
// this map, found by id. Callers must expect nullptr: for an independent group, for one without a
// competence group, and for one without a parent.
TPTZasobu* KandydatNadrzedny(const TMapaTerminow& mapa, const TPTGrupy& wptg)
{
    if (!wptg.Zalezna || !wptg.wHGrupyK || !wptg.wHGrupyK->wGrupyKompetencji)
        return nullptr;
    const TStanowisko* nadrzedny = wptg.wHGrupyK->wGrupyKompetencji->ZasobNadrzedny;
    return nadrzedny ? mapa.wPTZasobu(nadrzedny->Id) : nullptr;
}

// Counted from the groups' OK flags and so independent of the running counter i2_; a pass succeeds
// only when this is 0.
int32_t LiczbaGrupNOK(const TMapaTerminow& mapa)
{
    return static_cast<int32_t>(
        std::count_if(mapa.ListaPTGrup.begin(), mapa.ListaPTGrup.end(), [](const auto& g) { return !g->OK; }));
}

void PelnaPojemnoscWolna(TPTGrupy& wptg)
{
    // Copies are made real before the capacities are overwritten, so that they keep the values
    // from before the release.
    wptg.UtrwalKopieWGrupie();
    Uwolnij(wptg.ListaPokryciaTerminow);
    for (const auto& z : wptg.ListaPTZasobow)
        Uwolnij(z->ListaPokryciaTerminow);
}

void UsunTerminyZGrupNOK(TMapaTerminow& mapa, const TListaTerminow& ltdu2)
{
    for (const auto& g : mapa.ListaPTGrup) {
        // A settled group keeps its slots even where a cut overlaps them.
        if (g->OK)
            continue;
        for (const auto& z : g->ListaPTZasobow) {
            WytnijTerminy(z->ListaPokryciaTerminow, ltdu2);
            // A lazy copy is cut along with the working list.
            if (z->KopiaWLiscie())
                WytnijTerminy(z->ListaPokryciaTerminow_Kopia, ltdu2);
        }
    }
}

void PrzebudujGrupy(TMapaTerminow& mapa, int32_t od, int32_t ddo)
{
    for (const auto& g : mapa.ListaPTGrup)
        ZbudujListeGrupy(*g, od, ddo);
}

// One list serves every call and keeps its memory between them. The reference returned is to
// shared content, which the next ZbudujSumeTerminow wipes.
TListaTerminow& ListaSumyTerminow()
{
    static TListaTerminow lista;
    return lista;
}

// Holds slots of independent groups' sums that were given up during a repetition, until
// CofnijWszystkieGrupy cuts them out of the unsettled groups' candidates.
TListaTerminow& Ltdu2()
{
    static TListaTerminow lista;
    return lista;
}

void ZbudujSumeTerminow(TMapaTerminow& mapa, TPTGrupy& G, const TZakresSumy& zakres, bool tjNieTpz)
{
    TListaTerminow& suma = ListaSumyTerminow();
    suma.clear();
    for (const auto& R : G.ListaPTZasobow) {
        // A candidate with a dependent group is usable only where that group has free slots too.
        // The dependent list is rebuilt first so that the intersection reads its current state,
        // and the candidate's own list is narrowed, not just the sum.
        if (TPTGrupy* D = R->wPTGrupyZaleznej; D && D != &G) {
            ZbudujListeGrupy(*D, zakres.odZaleznej, zakres.ddoZaleznej);
            TElementListyPokrycia::IloczynList(R->ListaPokryciaTerminow, &D->ListaPokryciaTerminow);
        }
        if (zakres.zMapa)
            TElementListyPokrycia::IloczynList(R->ListaPokryciaTerminow, &mapa.ListaPokryciaTerminow);
        TElementListyPokrycia::DolaczListeTerminow_do_Listy_V2(R->ListaPokryciaTerminow, suma, zakres.od, zakres.ddo);
    }
    // The sum of a dependent group is limited further to what it shares with its parent
    // workstation; without a parent candidate in the map it stays whole.
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa, G))
            TElementListyPokrycia::WyznaczCzescWspolnaZZasobemNadrzednym(tjNieTpz, suma, *S);
}

void ZarezerwujTermin(const THarm_RS& wh, TPTGrupy& G, TPTZasobu& R, std::size_t j, TTermin& T, int32_t Lmin,
                      int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana, int32_t& i2)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    RezerwujPojemnoscTerminu(wh, R, lista[j], T, Lmin, PojMinZajetaNaZasobie, pojZarezerwowana);
    // Taking a slot of this candidate changes what its dependent group must cover, so that group
    // becomes unsettled. i2 grows only if it was settled until now, which keeps several
    // reservations from counting it twice.
    if (TPTGrupy* D = R.wPTGrupyZaleznej) {
        if (D->OK)
            ++i2;
        D->OK = false;
    }
    G.DodajPTRezerwacje(&G, &R, lista[j]);
}

// Rounds the quotient up, with a divisor below 1 taken as 1. For 7 and 3 the division gives 2, and
// 2 * 3 = 6 is less than 7, so the result is 3; for 6 and 3 it stays 2.
int32_t SufitIlorazu(int32_t a, int32_t b)
{
    const int64_t dzielnik = std::max(1, b);
    const int64_t dzielna = a;
    const int64_t iloraz = dzielna / dzielnik;
    return static_cast<int32_t>(iloraz * dzielnik < dzielna ? iloraz + 1 : iloraz);
}

// When the list reports no split, neither it nor i changes. Otherwise the part now at i starts
// with no work consumed, and i moves to the part after it, from which the caller goes on.
void PrzetnijTermin(TListaTerminow& lista, std::size_t& i, int32_t pkt)
{
    if (TElementListyPokrycia::PodzielTerminZListyWPunkcie(lista, static_cast<int32_t>(i), pkt) < 0)
        return;
    lista[i].tjZuzyty = 0;
    lista[i].tjZuzytyR = 0.0;
    ++i;
}

// The field keeps its present variant when the candidate is not a workstation or the operation has
// no variant for it.
void WariantKandydata(THPole& whpo, const TOperacjaTech* wo, const TPTZasobu& R)
{
    if (R.wHStanowiska && wo)
        if (TWariantOperacji* ww = wo->WariantByWStanowiska(R.wHStanowiska->wStanowiska))
            whpo.wWariantu = ww;
}

// granica is a pointer to a member of TPTGrupy: it selects which boundary the passes compute, so
// the same code serves the start or end of work and of set-up.
TPrzebiegi::TPrzebiegi(THarm_RS& wh, const TOperacjaTech* wo, GranicaGrupy granica, bool wstecz, int32_t odGrup,
                       int32_t od, int32_t ddo)
    : wh_(wh), mapa_(*wh.MapaTerminow), wo_(wo), granica_(granica), wstecz_(wstecz), odGrup_(odGrup), od_(od),
      ddo_(ddo), przywracajPozniejsze_(!wstecz)
{
}

bool TPrzebiegi::Tpz() const
{
    return granica_ == &TPTGrupy::KoniecTpz || granica_ == &TPTGrupy::PoczatekTpz;
}

void TPrzebiegi::Przebiegi()
{
    Ltdu2().clear();
    Przygotuj();
    const int32_t n = static_cast<int32_t>(mapa_.ListaPTGrup.size());
    // There is one pass more than there are groups: with three groups p runs from 0 to 3, where
    // pass 0 reopens nothing and passes 1 to 3 may reopen the groups at positions 0 to 2.
    for (p_ = 0; p_ <= n; ++p_) {
        // The pass stands on the left of the or, so it runs even after an earlier one has
        // succeeded.
        przebiegUdany_ = Przebieg() || przebiegUdany_;
        if (PrzebiegiPrzerwane())
            break;
    }
    Ltdu2().clear();
    mapa_.UtrwalOdlozoneKopie();
    // With nothing computed the map stays as it is: its final copies were
    // never saved from it. A map still as its final copies hold it would
    // only trade its lists for equal ones.
    if (KopiaKoncowaCzytanaPozniej())
        ZapiszOdlozonaKopieKoncowa();
    if (bylyObliczenia_ && !KopiaKoncowaJestMapa())
        mapa_.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
}

// Has to be called before the map is changed: postponed final copies are still to be read from the
// map as the successful pass left it.
void TPrzebiegi::PrzedZmianaMapy()
{
    ZapiszOdlozonaKopieKoncowa();
    kopiaKoncowaBiezaca_ = false;
}

void TPrzebiegi::ZapiszOdlozonaKopieKoncowa()
{
    if (!kopiaKoncowaOdlozona_)
        return;
    // The flag drops before the save, so each successful pass is saved at most once.
    kopiaKoncowaOdlozona_ = false;
    if (!SprawdzonaKopiaKoncowa())
        mapa_.TworzenieKopiiKoncowejListPokryciaTerminow();
}

// Answers false while checking is on, so the final copies are then restored even when the map
// equals them.
bool TPrzebiegi::KopiaKoncowaJestMapa() const
{
    return kopiaKoncowaBiezaca_ && !SprawdzonaKopiaKoncowa();
}

// Tells whether checking is on, not whether the copies agreed; a mismatch shows only in the bledne
// counter. Each call made while checking adds one comparison.
bool TPrzebiegi::SprawdzonaKopiaKoncowa() const
{
    TSprawdzanie& sprawdzanie = SprawdzanieKopiiKoncowej();
    if (!sprawdzanie.sprawdzaj)
        return false;
    ++sprawdzanie.porownane;
    if (!mapa_.KopiaKoncowaZgodna())
        ++sprawdzanie.bledne;
    return true;
}

void TPrzebiegi::Przygotuj()
{
    wiod_ = GrupaWiodaca(mapa_, wo_);
    for (const auto& g : mapa_.ListaPTGrup)
        PrzygotujGrupe(*g);
    PrzygotujGrupyNOK();
    kopieZPrzygotowania_ = true;
    i2_ = LiczbaGrupNOK(mapa_);
    // Stands in for the boundary of pass 0 at the far edge of the window, in case that pass finds
    // nothing to compute.
    granicaPass0_ = wstecz_ ? od_ : ddo_;
}

void TPrzebiegi::PrzygotujGrupyNOK()
{
    for (const auto& g : mapa_.ListaPTGrup)
        if (!g->OK) {
            g.get()->*granica_ = wstecz_ ? 0 : kMaxInt;
            PelnaPojemnoscWolna(*g);
        }
    // The copies are taken after the capacities were released, so a group restored from them comes
    // back with its slots fully free.
    mapa_.TworzenieKopiiListPokryciaTerminow(false, true);
}

// A pass p > 0 reopens the group at position p - 1: one that may engage a
// range of resources becomes unsettled, a dependent one that is not settled
// starts again; either way its reservations go back and i2 becomes 1.
void TPrzebiegi::OtworzGrupePrzebiegu()
{
    if (p_ < 1 || static_cast<std::size_t>(p_ - 1) >= mapa_.ListaPTGrup.size())
        return;
    TPTGrupy& H = *mapa_.ListaPTGrup[static_cast<std::size_t>(p_ - 1)];
    H_ = &H;
    const TLiczbyZasobowGrupy l = LiczbyZasobowGrupy(H, wo_);
    if (l.Lmin < l.Lmax && !H.Zalezna && MozeOtworzyc(H)) {
        PrzedZmianaMapy();
        H.OK = false;
        mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&H);
        i2_ = 1;
    } else if (H.Zalezna && !H.OK) {
        PrzedZmianaMapy();
        mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&H);
        i2_ = 1;
    }
}

bool TPrzebiegi::Przebieg()
{
    OtworzGrupePrzebiegu();
    // With no unsettled group the pass leaves the map alone and reports no success of its own;
    // Przebiegi keeps an earlier success.
    if (i2_ < 1) {
        P_ = false;
        return false;
    }
    PrzedZmianaMapy();
    bylyObliczenia_ = true;
    powtorzenia_ = 0;
    do {
        ++LicznikiSilnika().Powtorzenia;
        pominiete_ = 0;
        Powtorzenie();
        powtorzenia_ = PowtorzeniaPoBiezacym();
    } while (Powtarzaj(powtorzenia_));
    if (p_ == 0)
        granicaPass0_ = granicaWspolna_;
    const bool PassOK = P_ && LiczbaGrupNOK(mapa_) == 0;
    if (PassOK) {
        granicaUdana_ = granicaWspolna_;
        if (p_ == 0 && WystepujaGrupyZalezne(mapa_))
            SortowanieWgObciazenia(mapa_, Tpz(), !Tpz());
        // While checked, they are saved at once, and where they would be
        // saved or kept the map is compared with them.
        kopiaKoncowaOdlozona_ = true;
        if (SprawdzanieKopiiKoncowej().sprawdzaj)
            mapa_.TworzenieKopiiKoncowejListPokryciaTerminow();
        kopiaKoncowaBiezaca_ = true;
    }
    return PassOK;
}

void TPrzebiegi::PoczatekPowtorzenia()
{
    // The first repetition of pass 0 finds the copies made in the preparation and only has them
    // checked; its later repetitions make new ones, and later passes make none here.
    if (p_ == 0 && kopieZPrzygotowania_)
        mapa_.SprawdzKopieListPokryciaTerminow(true);
    else if (p_ == 0)
        mapa_.TworzenieKopiiListPokryciaTerminow(true, true);
    kopieZPrzygotowania_ = false;
    // These are the neutral starting values: going backward the common boundary is built as a
    // maximum, going forward as a minimum.
    granicaWspolna_ = wstecz_ ? 0 : kMaxInt;
}

void TPrzebiegi::KrokGrupy(TPTGrupy& G, const TZakresSumy& zakres, bool pustaKonczy)
{
    // P_ is set anew for each group, so a failure has to be read before the next group's step.
    P_ = true;
    if (G.OK)
        return;
    // Only the candidates of the group computed (and their duplicates, which
    // its reservations reach) change here.
    G.UtrwalKopieZasobow();
    PrzygotujKrokGrupy(G);
    ZbudujSumeTerminow(mapa_, G, zakres, !Tpz());
    // The group's boundary starts at the edge where laying begins; with an empty sum it stays
    // there.
    G.*granica_ = wstecz_ ? zakres.ddo : zakres.od;
    if (!ListaSumyTerminow().empty())
        TerminySumy(G);
    else if (pustaKonczy)
        P_ = false;
    ListaSumyTerminow().clear();
    // The boundary nearest to the start of laying wins. Going forward, groups ending at 120 and
    // 150 give 120; going backward, groups starting at 80 and 60 give 80. Dependent groups have no
    // say in it.
    if (!G.Zalezna)
        granicaWspolna_ = wstecz_ ? std::max(granicaWspolna_, G.*granica_) : std::min(granicaWspolna_, G.*granica_);
    // The rebuild makes G's own copy real before it is cut to the map.
    ZbudujListeGrupy(G, odGrup_, ddo_);
    TElementListyPokrycia::IloczynList(G.ListaPokryciaTerminow, &mapa_.ListaPokryciaTerminow);
}

void TPrzebiegi::Rozliczenie()
{
    // A repetition taken back leaves the map as what follows needs it,
    // having read nothing of it; one that is not changes nothing before the
    // map is made here.
    if (CofnijPowtorzenie()) {
        ++LicznikiSilnika().CofnietePowtorzenia;
    } else {
        WyznaczZbiorczaMapePokryciaTerminow(mapa_);
        RozliczGrupyWGranicy();
    }
    PrzywrocGrupyZaGranica();
    Ltdu2().clear();
}

void TPrzebiegi::RozliczGrupyWGranicy()
{
    // Once the leading group stands at the common boundary, all unsettled groups are settled with
    // it, whatever their own boundary.
    const bool wiodacaWGranicy = wiod_ && wiod_->*granica_ == granicaWspolna_;
    // Worked out before the loop, so independent groups settled in this same round still count as
    // open for the dependent ones.
    const bool otwarte = std::any_of(mapa_.ListaPTGrup.begin(), mapa_.ListaPTGrup.end(),
                                     [](const auto& g) { return !g->Zalezna && !g->OK; });
    for (const auto& g : mapa_.ListaPTGrup) {
        if (g->OK)
            continue;
        const bool zaleznaBezOtwartych = zalezneGdyBrakOtwartych_ && g->Zalezna && !otwarte;
        if (P_ && (g.get()->*granica_ == granicaWspolna_ || wiodacaWGranicy || zaleznaBezOtwartych)) {
            g->OK = true;
            g->UtrwalKopie();
            // The reservation is loosened only past the common boundary: below it going backward,
            // from it onward going forward.
            if (wstecz_)
                LuzujListePokryciaTerminowWPrzedziale(*g, 0, granicaWspolna_);
            else
                LuzujListePokryciaTerminowWPrzedziale(*g, granicaWspolna_, kMaxInt);
            --i2_;
        } else if (Dalej(g.get()->*granica_, granicaWspolna_) && !wiodacaWGranicy) {
            mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
            H_ = g.get();
        }
    }
}

// Going forward with a common boundary of 120, an unsettled group at 150 returns to its copies
// while one at 120 does not. Nothing is restored when the leading group is at the boundary.
void TPrzebiegi::PrzywrocGrupyZaGranica()
{
    if (wiod_ && wiod_->*granica_ == granicaWspolna_)
        return;
    for (const auto& g : mapa_.ListaPTGrup) {
        const int32_t granica = g.get()->*granica_;
        if (!g->OK && (przywracajPozniejsze_ ? granica > granicaWspolna_ : granica < granicaWspolna_))
            g->Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
    }
}

void TPrzebiegi::UsunTerminSumy(const TPTGrupy& G, const TTermin& T)
{
    // An independent group's slot is only noted here and cut later; a dependent group's slot is
    // taken back at once, in the group and its parent workstation.
    if (!G.Zalezna)
        Ltdu2().push_back(T);
    else
        mapa_.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(T, &G);
}

// The order matters: reservations go back first, then the noted slots are cut from the candidates,
// then the group lists are rebuilt from those, and the map last. With nothing noted it returns
// false and changes nothing.
bool TPrzebiegi::CofnijWszystkieGrupy()
{
    const TListaTerminow& ltdu2 = Ltdu2();
    if (ltdu2.empty())
        return false;
    for (const auto& g : mapa_.ListaPTGrup) {
        mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
        H_ = g.get();
    }
    UsunTerminyZGrupNOK(mapa_, ltdu2);
    PrzebudujGrupy(mapa_, odGrup_, ddo_);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    return true;
}

// The match must be exact: in pass 0 with Lmin = 2, neither 1 nor 3 units will do.
bool TPrzebiegi::DoscJednostek(int32_t PojMinZajetaWTerminie, const TLiczbyZasobowGrupy& l) const
{
    return PojMinZajetaWTerminie == (p_ == 0 ? l.Lmin : l.f);
}

// Both lists are static and outlive any TPrzebiegi, so their slots would otherwise remain after a
// run that stopped halfway.
void PorzucListyRobocze()
{
    Ltdu2().clear();
    ListaSumyTerminow().clear();
}
