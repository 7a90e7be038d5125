/*
 * Keeps one trial's coverage map per thread and hands it to the commit that starts from matching
 * inputs. While a trial runs, its reads and choices are recorded; Zachowaj turns them into the
 * kept set together with the map. Pasuje later holds them against the schedule, and Przejmij gives
 * the map back and forgets the rest. Outside a pass nothing is kept. The Rowne functions compare
 * two whole maps, which Zgodna uses to test the kept one against a fresh one.
 */
#include "placement/ostatniaproba.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "coverage/tmapaterminow.h"
#include "model/ttermin.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/tharm_rs.h"
#include "schedule/tlistazajetosci.h"

namespace {

bool RowneListy(const TListaTerminow& a, const TListaTerminow& b)
{
    // With both ends given, lists of different length are unequal too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), RowneTerminy);
}

bool RowneElementy(const TElementListyPokrycia& a, const TElementListyPokrycia& b)
{
    return a.Id_Zewnetrzny == b.Id_Zewnetrzny && a.StopienPokryciaterminow == b.StopienPokryciaterminow
           && RowneListy(a.ListaPokryciaTerminow, b.ListaPokryciaTerminow)
           && RowneListy(a.ListaPokryciaTerminow_Kopia, b.ListaPokryciaTerminow_Kopia)
           && RowneListy(a.ListaPokryciaTerminow_KopiaKoncowa, b.ListaPokryciaTerminow_KopiaKoncowa);
}

// The place of a group in its map (-1 for none): two maps refer to their
// own groups.
std::ptrdiff_t Miejsce(const TMapaTerminow& mapa, const TPTGrupy* g)
{
    const auto& grupy = mapa.ListaPTGrup;
    const auto it = std::find_if(grupy.begin(), grupy.end(), [g](const auto& w) { return w.get() == g; });
    // Nil and a group that is not in the map both give -1.
    return g && it != grupy.end() ? it - grupy.begin() : -1;
}

bool RowneZasoby(const TMapaTerminow& ma, const TPTZasobu& a, const TMapaTerminow& mb, const TPTZasobu& b)
{
    // Copies, so that the group pointers can be blanked below without touching the maps.
    TStanPTZasobu sa = a;
    TStanPTZasobu sb = b;
    if (Miejsce(ma, sa.wPTGrupy) != Miejsce(mb, sb.wPTGrupy)
        || Miejsce(ma, sa.wPTGrupyZaleznej) != Miejsce(mb, sb.wPTGrupyZaleznej))
        return false;
    // Their places have just been compared. The addresses themselves belong to two different maps
    // and would make equal states look different.
    sa.wPTGrupy = sb.wPTGrupy = nullptr;
    sa.wPTGrupyZaleznej = sb.wPTGrupyZaleznej = nullptr;
    // Duplicates are compared by number only, not by content.
    return sa == sb && a.IdZasobu == b.IdZasobu && a.ListaDuplikatow.size() == b.ListaDuplikatow.size()
           && RowneElementy(a, b);
}

// The entries pairwise, in order.
template <class T, class Rowne>
bool RowneWpisy(const std::vector<TWpisMapy<T>>& a, const std::vector<TWpisMapy<T>>& b, Rowne&& rowne)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const TWpisMapy<T>& x, const TWpisMapy<T>& y) { return rowne(*x, *y); });
}

bool RowneGrupy(const TMapaTerminow& ma, const TPTGrupy& a, const TMapaTerminow& mb, const TPTGrupy& b)
{
    // The cast picks the comparison of the plain state; lists are compared apart from it. For the
    // reservations only their number counts.
    return static_cast<const TStanPTGrupy&>(a) == b && RowneElementy(a, b)
           && a.ListaRezerwacjiTerminow.size() == b.ListaRezerwacjiTerminow.size()
           && RowneWpisy(a.ListaPTZasobow, b.ListaPTZasobow,
                         [&](const TPTZasobu& x, const TPTZasobu& y) { return RowneZasoby(ma, x, mb, y); });
}

} // namespace

bool RowneMapy(const TMapaTerminow& a, const TMapaTerminow& b)
{
    return static_cast<const TStanMapyTerminow&>(a) == b && RowneElementy(a, b)
           && RowneWpisy(a.ListaPTGrup, b.ListaPTGrup,
                         [&](const TPTGrupy& x, const TPTGrupy& y) { return RowneGrupy(a, x, b, y); });
}

void TOstatniaProba::Czytana(const TListaZajetosci& lista)
{
    trzyma_ = true;
    // The stamp is taken at reading time, so a later change of the list shows as a different
    // Wersja.
    czytane_.emplace_back(&lista, lista.Wersja());
}

void TOstatniaProba::Wybrane(const std::vector<TWariantOperacji*>& warianty)
{
    trzyma_ = true;
    wybrane_.assign(warianty.begin(), warianty.end());
}

void TOstatniaProba::Kompetencje(const std::vector<TKompetencja*>& kompetencje)
{
    trzyma_ = true;
    wyborCzytany_.kompetencje.assign(kompetencje.begin(), kompetencje.end());
}

void TOstatniaProba::Wybrani(const THGrupaKompetencji& grupa)
{
    trzyma_ = true;
    // The workers are copied, since the group's own choice may be narrowed or refilled afterwards.
    wyborCzytany_.pracownicy.emplace_back(&grupa, grupa.ListaWybranychHPracownikow);
}

bool TOstatniaProba::TWybor::Aktualny(const THarm_RS& wh) const
{
    // Order counts as well: the same competences or workers in another sequence do not match.
    return wh.ListaWybranychKompetencji == kompetencje
           && std::all_of(pracownicy.begin(), pracownicy.end(),
                          [](const auto& p) { return p.first->ListaWybranychHPracownikow == p.second; });
}

void TOstatniaProba::Zachowaj(THarm_RS& wh, const TWejscieProby& wejscie, const TStanProby& stan)
{
    // The previous trial goes first, whether or not the new one will be kept.
    mapa_.reset();
    listy_.clear();
    wybor_.Wyczysc();
    if (przebieg_) {
        mapa_.reset(wh.MapaTerminow);
        // The map now belongs to mapa_; left in wh as well, it would have two owners.
        wh.MapaTerminow = nullptr;
        wejscie_ = wejscie;
        stan_ = stan;
        // Swapping keeps the buffers of both sides for the next trial. The old contents that land
        // in the recording lists are cleared below.
        warianty_.swap(wybrane_);
        listy_.swap(czytane_);
        wybor_.Zamien(wyborCzytany_);
    }
    czytane_.clear();
    wybrane_.clear();
    wyborCzytany_.Wyczysc();
    // Without a pass all of these are empty, and the next Porzuc has nothing to do.
    trzyma_ = mapa_ || !listy_.empty() || !wybor_.Pusty();
}

bool TOstatniaProba::Pasuje(const THarm_RS& wh, const TWejscieProby& wejscie) const
{
    // The cheap comparisons run first and the walk over all stamps last. With no kept map, nothing
    // else is read.
    return mapa_ && StartPasuje(wejscie) && wh.ListaWybranychWariantow == warianty_ && wybor_.Aktualny(wh)
           && std::all_of(listy_.begin(), listy_.end(), [](const auto& l) { return l.first->Wersja() == l.second; });
}

bool TOstatniaProba::StartPasuje(const TWejscieProby& wejscie) const
{
    // Workers' lists are read past their first free slots (a group's order
    // weighs its whole merged list), so with them the start must be the same.
    if (wejscie.wstecz || !wybor_.pracownicy.empty() || wejscie.od < wejscie_.od || wejscie.od > stan_.od)
        return wejscie == wejscie_;
    // Say the trial started at 100 and its window came to begin at 130. A forward call at 120 is
    // compared as if it started at 100 and may fit, while calls at 90 or 140 have already failed
    // the full comparison above.
    TWejscieProby odStartuProby = wejscie;
    odStartuProby.od = wejscie_.od;
    return odStartuProby == wejscie_;
}

TMapaTerminow* TOstatniaProba::Przejmij(THarm_RS& wh, TStanProby& stan)
{
    ZwolnijMapeTerminow(wh);
    // Released before Porzuc, which would otherwise destroy the map just handed over. The map wh
    // held before is given up first.
    wh.MapaTerminow = mapa_.release();
    stan = stan_;
    Porzuc();
    return wh.MapaTerminow;
}

bool TOstatniaProba::Zgodna(const TMapaTerminow& mapa, const TStanProby& stan) const
{
    // The state is compared first, being far smaller than the maps.
    return mapa_ && stan == stan_ && RowneMapy(*mapa_, mapa);
}

void TOstatniaProba::Zwolnij()
{
    // The pass flag is left alone: dropping a trial does not end the pass.
    trzyma_ = false;
    mapa_.reset();
    listy_.clear();
    wybor_.Wyczysc();
    czytane_.clear();
    wybrane_.clear();
    wyborCzytany_.Wyczysc();
}

TOstatniaProba& OstatniaProba()
{
    // Each thread has its own, so no locking is needed here.
    thread_local TOstatniaProba proba;
    return proba;
}

// The earlier flag is remembered, so a pass begun inside another gives the outer one its state
// back. The outer pass's kept trial is dropped all the same.
TPrzebiegZProbami::TPrzebiegZProbami() : poprzedni_(OstatniaProba().Przebieg())
{
    OstatniaProba().Porzuc();
    OstatniaProba().UstawPrzebieg(true);
}

TPrzebiegZProbami::~TPrzebiegZProbami()
{
    // Dropped before the flag returns, so nothing kept by this pass reaches the outer one.
    OstatniaProba().Porzuc();
    OstatniaProba().UstawPrzebieg(poprzedni_);
}

TSprawdzanie& SprawdzanieProb()
{
    // Unlike the kept trial, these counts are shared by all threads.
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzaniePotwierdzonychProb()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}
