// Slot lists and their algebra, and the base of the coverage-map entries:
// a working list, a copy and a final copy, so that a placement step can be
// tried and undone.
//
// A slot list holds its slots as values, in ascending order of start (equal
// starts keep their order). Emptying a list keeps its storage, and every
// operation that builds a list builds it into storage that is already there,
// so lists refilled on every step stop allocating once they have held their
// largest content.
#pragma once
#include <cstdint>
#include <vector>

#include "model/ttermin.h"

class TPTZasobu;

using TListaTerminow = std::vector<TTermin>;

class TElementListyPokrycia {
public:
    // The resource group the entry stands for; -1 until the map sets it.
    int32_t Id_Zewnetrzny = -1;
    int32_t StopienPokryciaterminow = 0;
    // The state the current step works on.
    TListaTerminow ListaPokryciaTerminow;
    // Saved before a step that may have to be undone.
    TListaTerminow ListaPokryciaTerminow_Kopia;
    // Saved after the last successful pass.
    TListaTerminow ListaPokryciaTerminow_KopiaKoncowa;

    // The working list holds the final copy's slots.
    bool KopiaKoncowaRowna() const;
    // A copy of wt0; a default slot (Flaga set, all else 0) without one.
    static TTermin UtworzTermin(const TTermin* wt0);
    static void CzyszczenieListyUsuwanieTerminow(TListaTerminow& lista);
    // wynik := copies of the slots of wl, in order.
    static void KopiowanieListy(const TListaTerminow& wl, TListaTerminow& wynik);
    // wynik := copies of the slots of wl that overlap [Od, ddo), each clipped
    // to it; used time and capacities unchanged.
    static void KopiowanieListy_Od_Do(const TListaTerminow& wl, int32_t Od, int32_t ddo, TListaTerminow& wynik);
    static void KopiowanieTerminowZListyNaListe(const TListaTerminow& zListy, TListaTerminow& naListe);
    // Total length; slots of negative length add nothing, and the sum stops
    // at 2147483647.
    static int32_t WartoscListy(const TListaTerminow& lista);
    // Drops the slots of capacity 0.
    static void UsunTerminyZ_Q0(TListaTerminow& lista);
    // Stable, by start.
    static void SortowanieBabelkoweTerminow_Trozp(TListaTerminow& lista);

    // wlWlasna := its intersection with wlDoIloczynu, each piece with the
    // smaller capacity and its share of the used time. A missing or empty
    // wlDoIloczynu leaves wlWlasna empty.
    static void IloczynList(TListaTerminow& wlWlasna, const TListaTerminow* wlDoIloczynu);
    // The same, the pieces keeping wlWlasna's capacities.
    static void OgraniczListe_IloczynList_v2(TListaTerminow& wlWlasna, const TListaTerminow& wlOgraniczajacej);
    // Splits every slot that holds a or b strictly inside (one that holds
    // both into three), sharing its used time by length.
    static void PodzielTerminyWgAB(TListaTerminow& wListy, int32_t a, int32_t b);
    // Splits the slot at `indeks` at pkt when pkt lies strictly inside it:
    // the earlier piece is inserted before it, both keeping every other
    // field. Returns the earlier piece's position, or -1 when nothing was cut.
    static int32_t PodzielTerminZListyWPunkcie(TListaTerminow& wListy, int32_t indeks, int32_t pkt);
    // Cuts the interval of wt (not a slot of the list) out of the list.
    static void UsunTerminZlisty(TListaTerminow& ListaTerminow, const TTermin& wt);
    // Takes PojDoZajecia units over the interval of wtd (which may be a slot
    // of the list): free capacity falls, and taken capacity rises when
    // poprPojZajeta is set.
    static void AktualizacjaListy(TListaTerminow& listaPT, const TTermin& wtd, int32_t PojDoZajecia,
                                  bool poprPojZajeta);
    // Joins NowaLista, clipped to [od, ddo), into ListaBazowa: intervals that
    // both cover add their capacities (saturating), a slot of kind 0 clears
    // the kind, the rest is taken over as it is. NowaLista stays as it was.
    static bool DolaczListeTerminow_do_Listy_V2(const TListaTerminow& NowaLista, TListaTerminow& ListaBazowa,
                                                int32_t od, int32_t ddo);
    // Limits wl to the work slots (tjNieTpz) or set-up slots of the superior
    // resource wptzN; wl keeps its own capacities.
    static void WyznaczCzescWspolnaZZasobemNadrzednym(bool tjNieTpz, TListaTerminow& wl, const TPTZasobu& wptzN);

    // The copy := the working list.
    void UtworzKopieListyPokryciaTerminow();
    // The working list and ListaZKopia change places: meaningful once per
    // save, since a second exchange brings the discarded state back.
    void Przywroc_ListePokryciaTerminow_ZKopii(TListaTerminow& ListaZKopia);

protected:
    // For the pools: back to the state at creation; the three lists keep
    // their storage.
    void WyczyscElement() noexcept;
};
