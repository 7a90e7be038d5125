/*
 * Builds one schedule by repeated weighted draws. After the orders are prepared, one list holds
 * the candidates; each round draws one against the number of the field drawn before, takes it off,
 * places it and lets it bring in its followers. That number thus links the rounds, and it must
 * come from the same numbering as the rows of the matrix.
 */
#include "generation/reharmonogramowaniemrowkowe.h"

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "generation/listykandydatow.h"
#include "generation/wstawianiehpola.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "schedule/laczeniehpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"

namespace {

void UstawTerminyProcesow(THZlecenie& whz)
{
    const TZlecenieProd* z = whz.wZleceniaP;
    if (!z)
        return;
    for (const auto& proces : whz.ListaHProcesow) {
        const int32_t wydanieProcesu = proces->wProcesuZ ? proces->wProcesuZ->ReleaseDate() : 0;
        proces->NajpozniejszaDataZakonczenia = z->DueDate();
        // The latest of the three wins: an order release of 10, a process release of 25 and an
        // event time of 18 give 25.
        proces->NajwczesniejszaDataRozpoczecia =
            std::max({z->ReleaseDate(), wydanieProcesu, CzasTablicyZdarzen()});
    }
}

void PrzygotowanieZlecen(THarm_RS& wh)
{
    if (O_S)
        O_S->_count = ProgramProdukcji() ? static_cast<int32_t>(ProgramProdukcji()->ListaZlecenP.size()) : 0;
    UsunNieUstawioneHPola(wh);
    for (std::size_t i = 0; i < wh.ListaHZlecen.size(); ++i) {
        if (O_S)
            O_S->_poz = static_cast<int32_t>(i) + 1;
        THZlecenie& whz = *wh.ListaHZlecen[i];
        PolaczHPolaOperacjiTech(whz);
        UstawTerminyProcesow(whz);
    }
}

// The candidate drawn with the pheromone after the field numbered
// poprzedni (-1 before the first pick); wagi is working storage kept from
// pick to pick.
std::size_t Wybor(const TListaKandydatow& L, const TArray2D_double& msf, int32_t poprzedni, std::vector<double>& wagi)
{
    // One weight per candidate in list order, so the index drawn from the weights is also valid in
    // L.
    wagi.clear();
    for (const THPole* kandydat : L)
        wagi.push_back(WagaPrzejscia(msf, poprzedni, kandydat->indeksGlobalny));
    return WyborWgWag(wagi);
}

} // namespace

void ReHarmonogramowanieOperacji_Mrowkowy(THarm_RS& wh, bool, const TArray2D_double& msf)
{
    PrzygotowanieZlecen(wh);
    TListaKandydatow L;
    const TZgloszenieListyHPol zgloszenie(wh, L);
    // The same list is passed for both directions, so forward and backward candidates compete in
    // one draw.
    TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(wh, L, L);
    wh.SekwencjaOperacji.assign(msf.size(), -1);
    std::size_t zapisane = 0;
    int32_t poprzedni = -1;
    std::vector<double> wagi;
    while (!L.empty()) {
        const std::size_t k = Wybor(L, msf, poprzedni, wagi);
        THPole* f = L[k];
        // Taken off before placing, because k fits the list only until joins or new followers
        // change it.
        L.erase(L.begin() + static_cast<std::ptrdiff_t>(k));
        THZlecenie* whz = HZlecenieHPola(*f);
        const bool wprzod = !whz || whz->HwPrzod;
        if (wprzod)
            WstawHPoleForward(wh, f, false);
        else
            WstawHPoleBackward(wh, f, true);
        // The result of the insertion is not consulted: followers join even when the field was not
        // placed.
        if (whz)
            DodajHPolaMozliweDoHarmonogramowania(*whz, f, L, wprzod);
        if (zapisane < wh.SekwencjaOperacji.size())
            wh.SekwencjaOperacji[zapisane++] = f->indeksGlobalny;
        poprzedni = f->indeksGlobalny;
    }
}
