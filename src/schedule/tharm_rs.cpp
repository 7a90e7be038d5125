/*
 * Sets up and takes down one schedule and describes its plain fields in a table built on first
 * use. Complements on the resources and operation fields under the orders point at each other, so
 * the destructor first cuts both directions of those links and only then frees the owners. The
 * optional check of the links counts into one object shared by the schedules.
 */
#include "schedule/tharm_rs.h"

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

// Frees the items from the last to the first.
template <class Lista>
void ZwolnijOdKonca(Lista& lista)
{
    // Popping one item at a time fixes the order of destruction, which clear() on a std::vector
    // leaves unspecified.
    while (!lista.empty())
        lista.pop_back();
}

// The complements on the resources forget their fields.
template <class Zasoby>
void OdlaczPolaUzupelnien(const Zasoby& zasoby, const THarm_RS* harm)
{
    TSprawdzanie& sprawdzanie = THarm_RS::SprawdzanieRozbiorki();
    for (const auto& zasob : zasoby)
        for (const auto& wuz : zasob->ListaUzupelnienHPol) {
            // The check only counts: a field the registry does not yield raises porownane but not
            // bledne, and the link is dropped either way.
            if (sprawdzanie.sprawdzaj && wuz->whPole) {
                ++sprawdzanie.porownane;
                const THPole* pole = LiveAs<THPole>(wuz->whPole);
                if (pole && pole->wh != harm)
                    ++sprawdzanie.bledne;
            }
            wuz->whPole = nullptr;
        }
}

// The fields forget their complements.
void OdlaczUzupelnieniaPol(const std::vector<std::unique_ptr<THZlecenie>>& zlecenia)
{
    for (const auto& whz : zlecenia)
        for (const auto& whp : whz->ListaHProcesow)
            for (const auto& whpo : whp->ListaHPol)
                whpo->ListaUzupelnien.clear();
}

template <class Zasoby>
void OdlaczUzupelnieniaPolPrzerw(const Zasoby& zasoby)
{
    // These fields are reached through their resource, not through the orders, so they need a walk
    // of their own.
    for (const auto& zasob : zasoby)
        for (const auto& whpo : zasob->PolaPrzerw())
            whpo->ListaUzupelnien.clear();
}

} // namespace

THarm_RS::THarm_RS()
{
    // Without the application object the setting is taken as false.
    PrzydzialOsobnychZasobow = O_S && O_S->UstawieniaINI.PrzydzialOsobnychZasobow;
}

THarm_RS::~THarm_RS()
{
    // The six unlinking calls walk resources and orders that must still exist, so none of them may
    // move below the first ZwolnijOdKonca.
    OdlaczPolaUzupelnien(ListaHStanowisk, this);
    OdlaczPolaUzupelnien(ListaHPracownikow, this);
    OdlaczPolaUzupelnien(ListaHGrupKompetencji, this);
    OdlaczUzupelnieniaPol(ListaHZlecen);
    OdlaczUzupelnieniaPolPrzerw(ListaHStanowisk);
    OdlaczUzupelnieniaPolPrzerw(ListaHPracownikow);
    OdlaczUzupelnieniaPolPrzerw(ListaHGrupKompetencji);
    ZwolnijOdKonca(ListaHStanowisk);
    ZwolnijOdKonca(ListaHPracownikow);
    ZwolnijOdKonca(ListaHGrupKompetencji);
    ZwolnijOdKonca(ListaHZlecen);
    ZwolnijOdKonca(ListaZajetosciGrupyHStanowisk);
    ZwolnijOdKonca(ListaZajetosciGrupyHStanowisk_Wzorcowa);
    ZwolnijOdKonca(ListaZaznaczonychNaGancie_Whut);
    // Clearing these lists of bare pointers frees nothing. The fields and processes in the
    // insertion-order lists went with the orders above, so their entries must not be dereferenced
    // here.
    ListaWybranychWariantow.clear();
    ListaWybranychKompetencji.clear();
    ListaHPolwgKolejnosciWstawiania.clear();
    ListaHProcesowWgKolejnosciWstawiania.clear();
    ZwolnijOdKonca(ListaProblemow);
}

TSprawdzanie& THarm_RS::SprawdzanieRozbiorki()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

#define POLE(field) ZORV_POLE_MODELU(THarm_RS, THarm_RS, field)

const TFieldTable<THarm_RS>& THarm_RS::Pola()
{
    static const TFieldTable<THarm_RS> pola = TabelaPolModelu<THarm_RS>({
        POLE(OcenaPorownawcza),
        POLE(OcenaZagregowana),
        POLE(PojemnoscZbiorczaGrupyHStanowisk),
        POLE(indeksKolejnosciGrupy),
        POLE(ObowiazujeOd),
        POLE(ObowiazujeDo),
        POLE(Nr),
        POLE(NrHist),
        POLE(NazwaAlgorytmu),
        POLE(Uwagi),
        POLE(UwagiHarmPoprawnego),
        POLE(Komentarz),
        POLE(KomentarzKrotki),
        POLE(MD5str),
        POLE(Poprawny),
        POLE(CzesciowoUlozony),
        POLE(PrzydzialOsobnychZasobow),
    });
    return pola;
}
#undef POLE
