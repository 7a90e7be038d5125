/*
 * Runs the forward computation over the coverage map. Przebiegi prepares the groups, runs pass 0
 * and one more pass per group, then takes the map back to its final copies. A repetition is put
 * together from PoczatekPowtorzenia, KrokGrupy for a group, and Rozliczenie, in that order: the
 * first resets the common end, the second lowers it, the third settles groups against it. The
 * steps communicate through minKoniec_, P_ and i2_, and through two static working lists that must
 * be empty between computations.
 */
#include "placement/punktstalyfwd.h"

#include <algorithm>
#include <limits>

#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/rezerwujpojemnoscterminu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

void Uwolnij(TListaTerminow& lista)
{
    for (TTermin& wt : lista)
        wt.Poj_Wolna = wt.Pojemnosc;
}

// Without a leading group this is false, and each group's own end then decides whether it settles.
bool WiodacaKonczyW(const TPTGrupy* wiod, KoniecGrupy koniec, int32_t minKoniec)
{
    return wiod && wiod->*koniec == minKoniec;
}

} // namespace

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

TPTZasobu* KandydatNadrzedny(const TMapaTerminow& mapa, const TPTGrupy& wptg)
{
    if (!wptg.Zalezna || !wptg.wHGrupyK || !wptg.wHGrupyK->wGrupyKompetencji)
        return nullptr;
    const TStanowisko* nadrzedny = wptg.wHGrupyK->wGrupyKompetencji->ZasobNadrzedny;
    return nadrzedny ? mapa.wPTZasobu(nadrzedny->Id) : nullptr;
}

int32_t LiczbaGrupNOK(const TMapaTerminow& mapa)
{
    return static_cast<int32_t>(
        std::count_if(mapa.ListaPTGrup.begin(), mapa.ListaPTGrup.end(), [](const auto& g) { return !g->OK; }));
}

void PelnaPojemnoscWolna(TPTGrupy& wptg)
{
    Uwolnij(wptg.ListaPokryciaTerminow);
    for (const auto& z : wptg.ListaPTZasobow)
        Uwolnij(z->ListaPokryciaTerminow);
}

void OtworzGrupePrzebiegu(TMapaTerminow& mapa, int32_t p, const TOperacjaTech* wo, int32_t& i2)
{
    if (p < 1 || static_cast<std::size_t>(p - 1) >= mapa.ListaPTGrup.size())
        return;
    TPTGrupy& H = *mapa.ListaPTGrup[static_cast<std::size_t>(p - 1)];
    const TLiczbyZasobowGrupy l = LiczbyZasobowGrupy(H, wo);
    // An independent group is reopened only when its range leaves room: with Lmin 2 and Lmax 4 it
    // is computed again, with 3 and 3 it stays settled.
    if (l.Lmin < l.Lmax && !H.Zalezna) {
        H.OK = false;
        mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&H);
        i2 = 1;
    } else if (H.Zalezna && !H.OK) {
        mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&H);
        i2 = 1;
    }
}

void UsunTerminyZGrupNOK(TMapaTerminow& mapa, const TListaTerminow& ltdu2)
{
    for (const TTermin& wt : ltdu2)
        for (const auto& g : mapa.ListaPTGrup) {
            if (g->OK)
                continue;
            for (const auto& z : g->ListaPTZasobow) {
                // The slot has to leave the copy as well as the list, or the next restore from the
                // copies would bring it back.
                TElementListyPokrycia::UsunTerminZlisty(z->ListaPokryciaTerminow, wt);
                TElementListyPokrycia::UsunTerminZlisty(z->ListaPokryciaTerminow_Kopia, wt);
            }
        }
}

void PrzebudujGrupy(TMapaTerminow& mapa, int32_t od, int32_t ddo)
{
    for (const auto& g : mapa.ListaPTGrup)
        WyznaczZbiorczaListePokryciaTerminow(*g, od, ddo);
}

// With ends 40 and 55 and minKoniec 40, the first group settles and is loosened from 40 on, while
// the second gives back its reservations and stays open. If the leading group is the one ending at
// 40, both settle. When P is false nothing settles, though groups ending later still give back
// unless the leading group ends at minKoniec.
void RozliczGrupyWKoncu(TMapaTerminow& mapa, KoniecGrupy koniec, int32_t minKoniec, const TPTGrupy* wiod, bool P,
                        int32_t& i2)
{
    const bool wiodacaWKoncu = WiodacaKonczyW(wiod, koniec, minKoniec);
    for (const auto& g : mapa.ListaPTGrup) {
        if (g->OK)
            continue;
        if (P && (g.get()->*koniec == minKoniec || wiodacaWKoncu)) {
            g->OK = true;
            LuzujListePokryciaTerminowWPrzedziale(*g, minKoniec, kMaxInt);
            --i2;
        } else if (g.get()->*koniec > minKoniec && !wiodacaWKoncu) {
            mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
        }
    }
}

// Completes the give-back in RozliczGrupyWKoncu: the same leading-group test applies, so groups
// that kept their reservations keep their lists too.
void PrzywrocGrupyPoKoncu(TMapaTerminow& mapa, KoniecGrupy koniec, int32_t minKoniec, const TPTGrupy* wiod)
{
    if (WiodacaKonczyW(wiod, koniec, minKoniec))
        return;
    for (const auto& g : mapa.ListaPTGrup)
        if (!g->OK && g.get()->*koniec > minKoniec)
            g->Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
}

// Every call returns the same list, so a reference held by a caller is emptied by the next
// ZbudujSumeTerminow.
TListaTerminow& ListaSumyTerminow()
{
    static TListaTerminow lista;
    return lista;
}

TListaTerminow& Ltdu2()
{
    static TListaTerminow lista;
    return lista;
}

void ZbudujSumeTerminow(TMapaTerminow& mapa, TPTGrupy& G, int32_t odZaleznej, int32_t od, int32_t ddo,
                        bool tjNieTpz)
{
    TListaTerminow& suma = ListaSumyTerminow();
    suma.clear();
    for (const auto& R : G.ListaPTZasobow) {
        // The dependent group is rebuilt first because its merged list may be out of date when the
        // candidate is cut to it. A group is never cut to itself.
        if (TPTGrupy* D = R->wPTGrupyZaleznej; D && D != &G) {
            WyznaczZbiorczaListePokryciaTerminow(*D, odZaleznej, ddo);
            TPTZasobu::WyznaczCzescWspolna(R->ListaPokryciaTerminow, D->ListaPokryciaTerminow);
        }
        TPTZasobu::WyznaczCzescWspolna(R->ListaPokryciaTerminow, mapa.ListaPokryciaTerminow);
        TElementListyPokrycia::DolaczListeTerminow_do_Listy_V2(R->ListaPokryciaTerminow, suma, od, ddo);
    }
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa, G))
            TElementListyPokrycia::WyznaczCzescWspolnaZZasobemNadrzednym(tjNieTpz, suma, *S);
}

void ZarezerwujTermin(const THarm_RS& wh, TPTGrupy& G, TPTZasobu& R, std::size_t j, TTermin& T, int32_t Lmin,
                      int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana, int32_t& i2)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    RezerwujPojemnoscTerminu(wh, R, lista[j], T, Lmin, PojMinZajetaNaZasobie, pojZarezerwowana);
    if (TPTGrupy* D = R.wPTGrupyZaleznej) {
        // i2 grows only on the change from settled to unsettled, so a second slot reserved on the
        // same candidate does not count its dependent group twice.
        if (D->OK)
            ++i2;
        D->OK = false;
    }
    G.DodajPTRezerwacje(&G, &R, lista[j]);
}

// For 7 and 2 the quotient is 3, and 3 * 2 = 6 is below 7, so the result is 4; for 6 and 2 it
// stays 3. A divisor below 1 counts as 1.
int32_t SufitIlorazu(int32_t a, int32_t b)
{
    const int64_t dzielnik = std::max(1, b);
    const int64_t dzielna = a;
    const int64_t iloraz = dzielna / dzielnik;
    return static_cast<int32_t>(iloraz * dzielnik < dzielna ? iloraz + 1 : iloraz);
}

TPrzebiegiFwd::TPrzebiegiFwd(THarm_RS& wh, const TOperacjaTech* wo, KoniecGrupy koniec, int32_t odGrup, int32_t od,
                             int32_t ddo)
    : wh_(wh), mapa_(*wh.MapaTerminow), wo_(wo), koniec_(koniec), odGrup_(odGrup), od_(od), ddo_(ddo)
{
}

bool TPrzebiegiFwd::Tpz() const
{
    return koniec_ == &TPTGrupy::KoniecTpz;
}

void TPrzebiegiFwd::Przebiegi()
{
    Ltdu2().clear();
    Przygotuj();
    const int32_t n = static_cast<int32_t>(mapa_.ListaPTGrup.size());
    // Przebieg stands first in the condition so that it runs even after an earlier success; the
    // other way round, the later passes would be skipped.
    for (p_ = 0; p_ <= n; ++p_)
        przebiegUdany_ = Przebieg() || przebiegUdany_;
    Ltdu2().clear();
    // With nothing computed the map stays as it is: its final copies were
    // never saved from it.
    if (bylyObliczenia_)
        mapa_.Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
}

void TPrzebiegiFwd::Przygotuj()
{
    wiod_ = GrupaWiodaca(mapa_, wo_);
    for (const auto& g : mapa_.ListaPTGrup)
        PrzygotujGrupe(*g);
    for (const auto& g : mapa_.ListaPTGrup)
        if (!g->OK) {
            g.get()->*koniec_ = kMaxInt;
            PelnaPojemnoscWolna(*g);
        }
    // Saved after the slots were freed, so that a restore brings back free capacity.
    mapa_.TworzenieKopiiListPokryciaTerminow(false);
    i2_ = LiczbaGrupNOK(mapa_);
    koniecPass0_ = ddo_;
}

bool TPrzebiegiFwd::Przebieg()
{
    OtworzGrupePrzebiegu(mapa_, p_, wo_, i2_);
    if (i2_ < 1) {
        P_ = false;
        return false;
    }
    bylyObliczenia_ = true;
    int32_t powtorzenia = 0;
    do {
        Powtorzenie();
        ++powtorzenia;
    } while (Powtarzaj(powtorzenia));
    if (p_ == 0)
        koniecPass0_ = minKoniec_;
    // The groups are counted afresh here instead of relying on i2_, and an empty sum in the last
    // step (P_ false) also denies success.
    const bool PassOK = P_ && LiczbaGrupNOK(mapa_) == 0;
    if (PassOK) {
        koniecUdany_ = minKoniec_;
        // Sorted before the final copies are taken, so that they are saved from the sorted map.
        if (p_ == 0 && WystepujaGrupyZalezne(mapa_))
            SortowanieWgObciazenia(mapa_, Tpz(), !Tpz());
        mapa_.TworzenieKopiiKoncowejListPokryciaTerminow();
    }
    return PassOK;
}

void TPrzebiegiFwd::PoczatekPowtorzenia()
{
    WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa_);
    // Refreshed in pass 0 only; in later passes this step leaves the copies as they are.
    if (p_ == 0)
        mapa_.TworzenieKopiiListPokryciaTerminow(true);
    // The largest value lets the first independent group set the end; if none is computed, no
    // group counts as ending after it.
    minKoniec_ = kMaxInt;
}

void TPrzebiegiFwd::KrokGrupy(TPTGrupy& G, int32_t koniecSumy)
{
    P_ = true;
    if (G.OK)
        return;
    PrzygotujKrokGrupy(G);
    ZbudujSumeTerminow(mapa_, G, odGrup_, od_, koniecSumy, !Tpz());
    // Set before the sum is examined, so a group with an empty sum ends at od_ and, if
    // independent, pulls the common end down to it.
    G.*koniec_ = od_;
    if (ListaSumyTerminow().empty())
        P_ = false;
    else
        TerminySumy(G);
    ListaSumyTerminow().clear();
    // A dependent group does not move the common end.
    if (!G.Zalezna)
        minKoniec_ = std::min(minKoniec_, G.*koniec_);
    // Building the sum cut the candidates' lists, so the merged list is made again from them, over
    // the full range up to ddo_ even when koniecSumy is earlier.
    WyznaczZbiorczaListePokryciaTerminow(G, odGrup_, ddo_);
    G.WyznaczListePokryciaTerminow(mapa_.ListaPokryciaTerminow);
}

// Settlement happens only if the repetition was not taken back, but the restore runs either way.
// Ltdu2 is cleared last, so dropped slots do not carry over into the next repetition.
void TPrzebiegiFwd::Rozliczenie()
{
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    if (!CofnijPowtorzenie())
        RozliczGrupyWKoncu(mapa_, koniec_, minKoniec_, wiod_, P_, i2_);
    PrzywrocGrupyPoKoncu(mapa_, koniec_, minKoniec_, wiod_);
    Ltdu2().clear();
}

// Both lists are static and outlive the computation, so slots left by an interrupted one would
// otherwise still be there for the next.
void PorzucListyRobocze()
{
    Ltdu2().clear();
    ListaSumyTerminow().clear();
}
