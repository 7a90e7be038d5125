#include "schedule/podzial.h"

#include <algorithm>

#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/tharm_rs.h"
#include "schedule/thproces.h"
#include "schedule/thzasob.h"
#include "schedule/thzlecenie.h"
#include "schedule/tlistauzupelnien.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

// A copy of H in H's process, before or after H; with zRezerwacjami it
// holds H's complements and H is left with none.
THPole* NowaCzesc(THPole& H, bool wPrzod, bool zRezerwacjami)
{
    auto& pola = H.wHProcesu->ListaHPol;
    auto it = std::find_if(pola.begin(), pola.end(), [&H](const auto& p) { return p.get() == &H; });
    if (it != pola.end() && !wPrzod)
        ++it;
    THPole* N = pola.insert(it, THPole::CreateK(H))->get();
    N->wHProcesu = H.wHProcesu;
    N->wHStanowiska = H.wHStanowiska;
    N->wOperacjiZ = H.wOperacjiZ;
    N->wh = H.wh;
    N->Ustawione = false;
    if (zRezerwacjami) {
        std::swap(N->ListaUzupelnien, H.ListaUzupelnien);
        std::swap(N->ListujeCudzeUzupelnienia, H.ListujeCudzeUzupelnienia);
        // The complements name the part that lists them: taking either part
        // out of the schedule then frees exactly its own complements, and no
        // part is left listing a freed one.
        for (TUzupelnienieHPola* wuz : N->ListaUzupelnien)
            UstawPoleUzupelnienia(*wuz, N);
    }
    if (wPrzod)
        H.pierwszaCzescOperacji = false;
    else
        N->pierwszaCzescOperacji = false;
    return N;
}

// Only an operation field in a process can be split: the new part needs a
// list to live in.
bool MoznaPodzielic(const THPole* H)
{
    return H && H->wHProcesu;
}

void PolaczZeZdarzeniem(THPole& N, const THPole& H, TZdarzenie* zdarzenie)
{
    N.SettRozp(H.tRozp());
    N.wZaklocenia = zdarzenie;
}

int32_t LiczbaSztuk(const THPole& H)
{
    const THZlecenie* zlecenie = H.wHProcesu ? H.wHProcesu->wHZlecenia : nullptr;
    return zlecenie ? zlecenie->LiczbaSztuk : 0;
}

// The Gantt marks of H's schedule that name the complement go before it
// does.
void UsunZnaczniki(const THPole& H, const TUzupelnienieHPola* wuz)
{
    if (!H.wh)
        return;
    std::erase_if(H.wh->ListaZaznaczonychNaGancie_Whut, [wuz](const auto& m) { return m->wuz == wuz; });
}

// A slot across the moment ends there; its used work shrinks with it.
void SkrocTermin(TTermin& t, int32_t chwila)
{
    const double czesc = static_cast<double>(chwila - t.Trozp) / (t.Tzak - t.Trozp);
    t.tjZuzyty = static_cast<int32_t>(RoundHalfEven(t.tjZuzyty * czesc));
    t.tjZuzytyR *= czesc;
    t.Tzak = chwila;
}

// True when the complement has a slot left before the moment. The marks of
// the slots cut off go with them.
bool PrzytnijUzupelnienie(TUzupelnienieHPola& wuz, int32_t chwila)
{
    wuz.UsunTerminyGdy([chwila](const TTermin& t) { return t.Trozp >= chwila; });
    for (std::size_t i = 0; i < wuz.ListaZajmowanychTerminow.size(); ++i)
        if (wuz.ListaZajmowanychTerminow[i]->Tzak > chwila)
            wuz.ZmienTermin(i, [chwila](TTermin& t) { SkrocTermin(t, chwila); });
    return !wuz.ListaZajmowanychTerminow.empty();
}

// The resource frees the complement; when it holds no other one of H, H
// leaves its field list.
void ZwolnijUzupelnienie(THPole& H, TUzupelnienieHPola* wuz)
{
    THZasob* zasob = wuz->wHZasob;
    if (!zasob)
        return;
    UsunZnaczniki(H, wuz);
    zasob->ListaUzupelnienHPol.erase_if([wuz](const auto& u) { return u.get() == wuz; });
    const bool jeszczeTam = std::any_of(H.ListaUzupelnien.begin(), H.ListaUzupelnien.end(),
                                        [zasob](const TUzupelnienieHPola* u) { return u->wHZasob == zasob; });
    if (!jeszczeTam)
        zasob->ListaHPol.Usun(&H);
}

void PrzytnijRezerwacje(THPole& H, int32_t chwila)
{
    const std::vector<TUzupelnienieHPola*> uzupelnienia = H.ListaUzupelnien;
    for (TUzupelnienieHPola* wuz : uzupelnienia)
        if (!PrzytnijUzupelnienie(*wuz, chwila))
            ZwolnijUzupelnienie(H, wuz);
    H.tZak = std::min(H.tZak, chwila);
}

THPole* Podziel(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, bool wPrzod, TZdarzenie* zdarzenie,
               bool zRezerwacjami)
{
    if (!MoznaPodzielic(HPole))
        return nullptr;
    THPole& H = *HPole;
    const int32_t praca = H.tTrwaniaNormatywny(false);
    const int32_t d = CzasPodzialu > 0 ? H.tZakonczenia() - CzasPodzialu : praca - LubIleZostawic;
    THPole* N = NowaCzesc(H, wPrzod, zRezerwacjami);
    // H keeps praca - d and the new part carries d, so the two together do
    // the field's work once.
    N->tjRed = H.tjRed + praca - d;
    H.tjRed += d;
    PolaczZeZdarzeniem(*N, H, zdarzenie);
    return N;
}

} // namespace

THPole* PodzielHPole(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, bool wPrzod,
                     TZdarzenie* zdarzenie)
{
    return Podziel(HPole, CzasPodzialu, LubIleZostawic, wPrzod, zdarzenie, true);
}

THPole* PodzielHPoleWChwili(THPole* HPole, int32_t CzasPodzialu, TZdarzenie* zdarzenie)
{
    THPole* N = Podziel(HPole, CzasPodzialu, 0, false, zdarzenie, false);
    if (!N)
        return nullptr;
    PrzytnijRezerwacje(*HPole, CzasPodzialu);
    // The rest has run nothing yet.
    N->tjZuzyty = 0;
    N->tjZuzytyR = 0.0;
    N->tpzZuzyty = 0;
    // What HPole consumed beyond its own share ran after the moment: the
    // rest does it again.
    const int32_t wlasna = HPole->tTrwaniaNormatywny(false);
    HPole->tjZuzyty = std::min(HPole->tjZuzyty, wlasna);
    HPole->tjZuzytyR = std::min(HPole->tjZuzytyR, static_cast<double>(wlasna));
    return N;
}

THPole* PodzielHPole2(THPole* HPole, [[maybe_unused]] int32_t CzasPodzialu, [[maybe_unused]] int32_t LubIleZostawic,
                      int32_t ct, int32_t ctpz, int32_t tpzDoZostawienia,
                      int32_t tjDoZostawienia, bool wPrzod, TZdarzenie* zdarzenie)
{
    if (!MoznaPodzielic(HPole))
        return nullptr;
    THPole& H = *HPole;
    THPole* N = NowaCzesc(H, wPrzod, true);
    const int32_t calosc = LiczbaSztuk(H) * (H.wWariantu ? H.wWariantu->t : 0);
    const int32_t s = H.wWariantu ? H.wWariantu->EwentualnyTpz() : 0;
    N->tpzRed = s - tpzDoZostawienia;
    H.tpzRed = s - ctpz;
    const double w = WspZamiennej(H, H.wWariantu);
    if (w == 1.0) {
        N->tjRed = calosc - tjDoZostawienia;
        H.tjRed = calosc - ct;
    } else {
        N->tjRed = calosc - static_cast<int32_t>(RoundHalfEven(tjDoZostawienia / w));
        H.tjRed = calosc - static_cast<int32_t>(RoundHalfEven(ct / w));
    }
    H.tjZuzyty = 0;
    H.tpzZuzyty = 0;
    PolaczZeZdarzeniem(*N, H, zdarzenie);
    return N;
}
