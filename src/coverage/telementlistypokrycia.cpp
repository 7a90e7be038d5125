#include "coverage/telementlistypokrycia.h"

#include <algorithm>
#include <limits>

#include "coverage/scalanielist.h"
#include "coverage/tptzasobu.h"
#include "platform/rounding.h"

namespace {

// Lists an operation builds before it hands them over; they keep their
// storage from call to call. The placement runs on one thread.
enum TBrudnopis { bWynik, bNowe, bPosortowane, bWzorzec, bLiczbaBrudnopisow };

TListaTerminow& Brudnopis(TBrudnopis ktory)
{
    static TListaTerminow brudnopisy[bLiczbaBrudnopisow];
    TListaTerminow& lista = brudnopisy[ktory];
    lista.clear();
    return lista;
}

// lista takes over what was built in wynik; wynik keeps lista's old storage.
void Przejmij(TListaTerminow& lista, TListaTerminow& wynik)
{
    lista.swap(wynik);
    wynik.clear();
}

bool ScisleWewnatrz(int32_t p, const TTermin& t)
{
    return t.Trozp < p && p < t.Tzak;
}

bool Nakladaja(const TTermin& a, int32_t od, int32_t ddo)
{
    return a.Trozp < ddo && od < a.Tzak;
}

void Ogranicz(TListaTerminow& wlWlasna, const TListaTerminow& wzorzec, bool minPojemnosc)
{
    // Mostly the pattern leaves every slot whole: then nothing is copied, and
    // the list keeps its order of start.
    if (IloczynPrzebiegiemWMiejscu(wlWlasna, wzorzec, minPojemnosc))
        return;
    TListaTerminow& wynik = Brudnopis(bWynik);
    if (KonceRosnace(wlWlasna) && PoczatkiRosnace(wzorzec))
        IloczynPrzebiegiem(wlWlasna, wzorzec, minPojemnosc, wynik);
    else
        IloczynParami(wlWlasna, wzorzec, minPojemnosc, wynik);
    Przejmij(wlWlasna, wynik);
    TElementListyPokrycia::SortowanieBabelkoweTerminow_Trozp(wlWlasna);
}

} // namespace

TTermin TElementListyPokrycia::UtworzTermin(const TTermin* wt0)
{
    TTermin wt;
    if (wt0)
        wt.KopiujZ(*wt0);
    return wt;
}

void TElementListyPokrycia::CzyszczenieListyUsuwanieTerminow(TListaTerminow& lista)
{
    lista.clear();
}

void TElementListyPokrycia::KopiowanieListy(const TListaTerminow& wl, TListaTerminow& wynik)
{
    if (&wl != &wynik)
        wynik.assign(wl.begin(), wl.end());
}

void TElementListyPokrycia::KopiowanieListy_Od_Do(const TListaTerminow& wl, int32_t Od, int32_t ddo,
                                                  TListaTerminow& wynik)
{
    TListaTerminow& kopie = &wl == &wynik ? Brudnopis(bWynik) : wynik;
    kopie.clear();
    for (const TTermin& wt : wl) {
        if (!Nakladaja(wt, Od, ddo))
            continue;
        kopie.push_back(wt);
        kopie.back().Trozp = std::max(wt.Trozp, Od);
        kopie.back().Tzak = std::min(wt.Tzak, ddo);
    }
    if (&kopie != &wynik)
        Przejmij(wynik, kopie);
}

void TElementListyPokrycia::KopiowanieTerminowZListyNaListe(const TListaTerminow& zListy, TListaTerminow& naListe)
{
    const std::size_t n = zListy.size();
    naListe.reserve(naListe.size() + n);
    for (std::size_t i = 0; i < n; ++i)
        naListe.push_back(zListy[i]);
}

int32_t TElementListyPokrycia::WartoscListy(const TListaTerminow& lista)
{
    int64_t suma = 0;
    for (const TTermin& wt : lista)
        if (wt.Tzak > wt.Trozp)
            suma += int64_t{wt.Tzak} - wt.Trozp;
    return static_cast<int32_t>(std::min<int64_t>(suma, std::numeric_limits<int32_t>::max()));
}

void TElementListyPokrycia::UsunTerminyZ_Q0(TListaTerminow& lista)
{
    std::erase_if(lista, [](const TTermin& wt) { return wt.Pojemnosc == 0; });
}

void TElementListyPokrycia::SortowanieBabelkoweTerminow_Trozp(TListaTerminow& lista)
{
    // Insertion moves a slot only past neighbours that start strictly later:
    // stable, and one pass over a list that is already in order.
    for (std::size_t i = 1; i < lista.size(); ++i) {
        if (lista[i].Trozp >= lista[i - 1].Trozp)
            continue;
        const TTermin wt = lista[i];
        std::size_t j = i;
        for (; j > 0 && lista[j - 1].Trozp > wt.Trozp; --j)
            lista[j] = lista[j - 1];
        lista[j] = wt;
    }
}

void TElementListyPokrycia::IloczynList(TListaTerminow& wlWlasna, const TListaTerminow* wlDoIloczynu)
{
    if (!wlDoIloczynu) {
        wlWlasna.clear();
        return;
    }
    Ogranicz(wlWlasna, *wlDoIloczynu, true);
}

void TElementListyPokrycia::OgraniczListe_IloczynList_v2(TListaTerminow& wlWlasna,
                                                         const TListaTerminow& wlOgraniczajacej)
{
    Ogranicz(wlWlasna, wlOgraniczajacej, false);
}

void TElementListyPokrycia::PodzielTerminyWgAB(TListaTerminow& wListy, int32_t a, int32_t b)
{
    for (std::size_t i = 0; i < wListy.size(); ++i) {
        const int32_t poczatek = wListy[i].Trozp;
        const TTermin& T = wListy[i];
        const int32_t c = ScisleWewnatrz(a, T) ? a : b;
        if (T.Tzak != T.Trozp && ScisleWewnatrz(c, T)) {
            // The copy after T takes the rest; it is the next slot examined,
            // so a slot holding both points ends in three pieces.
            const int64_t L = int64_t{T.Tzak} - T.Trozp;
            const int64_t doCiecia = int64_t{c} - T.Trozp;
            TTermin N = T;
            TTermin& przed = wListy[i];
            przed.tjZuzyty = static_cast<int32_t>(
                RoundHalfEven(static_cast<double>(doCiecia) / static_cast<double>(L) * N.tjZuzyty));
            N.tjZuzyty -= przed.tjZuzyty;
            przed.tjZuzytyR = N.tjZuzytyR * static_cast<double>(doCiecia) / static_cast<double>(L);
            N.tjZuzytyR -= przed.tjZuzytyR;
            przed.Tzak = c;
            N.Trozp = c;
            wListy.insert(wListy.begin() + static_cast<std::ptrdiff_t>(i) + 1, N);
        }
        if (poczatek >= b)
            break;
    }
}

int32_t TElementListyPokrycia::PodzielTerminZListyWPunkcie(TListaTerminow& wListy, int32_t indeks, int32_t pkt)
{
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= wListy.size())
        return -1;
    TTermin& wt = wListy[static_cast<std::size_t>(indeks)];
    if (!ScisleWewnatrz(pkt, wt))
        return -1;
    TTermin wczesniejszy = wt;
    wczesniejszy.Tzak = pkt;
    wt.Trozp = pkt;
    wListy.insert(wListy.begin() + indeks, wczesniejszy);
    return indeks;
}

void TElementListyPokrycia::UsunTerminZlisty(TListaTerminow& ListaTerminow, const TTermin& wt)
{
    const int32_t od = wt.Trozp;
    const int32_t ddo = wt.Tzak;
    PodzielTerminyWgAB(ListaTerminow, od, ddo);
    // From the end back to the first slot that ends at or before the cut.
    std::size_t poczatek = ListaTerminow.size();
    while (poczatek > 0) {
        --poczatek;
        if (ListaTerminow[poczatek].Tzak <= od)
            break;
    }
    const auto zostaja = std::remove_if(ListaTerminow.begin() + static_cast<std::ptrdiff_t>(poczatek),
                                        ListaTerminow.end(), [&](const TTermin& t) { return Nakladaja(t, od, ddo); });
    ListaTerminow.erase(zostaja, ListaTerminow.end());
}

void TElementListyPokrycia::AktualizacjaListy(TListaTerminow& listaPT, const TTermin& wtd, int32_t PojDoZajecia,
                                              bool poprPojZajeta)
{
    if (listaPT.empty())
        return;
    // wtd may be a slot of the list, which the cuts move.
    const int32_t od = wtd.Trozp;
    const int32_t ddo = wtd.Tzak;
    PodzielTerminyWgAB(listaPT, od, ddo);
    for (TTermin& wt : listaPT) {
        if (Nakladaja(wt, od, ddo)) {
            wt.Poj_Wolna -= PojDoZajecia;
            if (poprPojZajeta)
                wt.Poj_Zajeta += PojDoZajecia;
        }
        if (wt.Trozp >= ddo)
            break;
    }
}

bool TElementListyPokrycia::DolaczListeTerminow_do_Listy_V2(const TListaTerminow& NowaLista,
                                                            TListaTerminow& ListaBazowa, int32_t od, int32_t ddo)
{
    // Joined into nothing, disjoint slots in order are their clipped copy,
    // made where it goes.
    if (ListaBazowa.empty() && &NowaLista != &ListaBazowa) {
        KopiowanieListy_Od_Do(NowaLista, od, ddo, ListaBazowa);
        if (PoczatkiRosnace(ListaBazowa) && RozlaczneDodatnie(ListaBazowa))
            return true;
        ListaBazowa.clear();
    }
    TListaTerminow& L = Brudnopis(bNowe);
    KopiowanieListy_Od_Do(NowaLista, od, ddo, L);
    // Disjoint slots join the same way in any order (a backward computation
    // reserves from the end): the sweep takes them in order of start.
    const TListaTerminow* uporzadkowana = &L;
    if (!PoczatkiRosnace(L)) {
        TListaTerminow& posortowana = Brudnopis(bPosortowane);
        posortowana = L;
        std::sort(posortowana.begin(), posortowana.end(),
                  [](const TTermin& a, const TTermin& b) { return a.Trozp < b.Trozp; });
        uporzadkowana = &posortowana;
    }
    if (RozlaczneDodatnie(*uporzadkowana) && RozlaczneDodatnie(ListaBazowa)) {
        TListaTerminow& wynik = Brudnopis(bWynik);
        DolaczPrzebiegiem(*uporzadkowana, ListaBazowa, wynik);
        Przejmij(ListaBazowa, wynik);
    } else {
        DolaczParami(L, ListaBazowa);
    }
    L.clear();
    return true;
}

void TElementListyPokrycia::WyznaczCzescWspolnaZZasobemNadrzednym(bool tjNieTpz, TListaTerminow& wl,
                                                                  const TPTZasobu& wptzN)
{
    // Only the bounds of the superior's slots limit wl, so its capacities and
    // used time do not matter here.
    const uint16_t typ = tjNieTpz ? 1 : 2;
    TListaTerminow& wzorzec = Brudnopis(bWzorzec);
    for (const TTermin& wt : wptzN.ListaPokryciaTerminow)
        if (wt.Typ == typ)
            wzorzec.push_back(wt);
    OgraniczListe_IloczynList_v2(wl, wzorzec);
    wzorzec.clear();
}

void TElementListyPokrycia::UtworzKopieListyPokryciaTerminow()
{
    ListaPokryciaTerminow_Kopia = ListaPokryciaTerminow;
}

void TElementListyPokrycia::Przywroc_ListePokryciaTerminow_ZKopii(TListaTerminow& ListaZKopia)
{
    ListaPokryciaTerminow.swap(ListaZKopia);
}

bool TElementListyPokrycia::KopiaKoncowaRowna() const
{
    return std::equal(ListaPokryciaTerminow.begin(), ListaPokryciaTerminow.end(),
                      ListaPokryciaTerminow_KopiaKoncowa.begin(), ListaPokryciaTerminow_KopiaKoncowa.end(),
                      RowneTerminy);
}

void TElementListyPokrycia::WyczyscElement() noexcept
{
    Id_Zewnetrzny = -1;
    StopienPokryciaterminow = 0;
    ListaPokryciaTerminow.clear();
    ListaPokryciaTerminow_Kopia.clear();
    ListaPokryciaTerminow_KopiaKoncowa.clear();
}
