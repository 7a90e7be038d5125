#include "schedule/podzial.h"

#include <algorithm>

#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/tlistauzupelnien.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

// A copy of H in H's process, before or after H, holding H's complements;
// H is left with none.
THPole* NowaCzesc(THPole& H, bool wPrzod)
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
    std::swap(N->ListaUzupelnien, H.ListaUzupelnien);
    // The complements name the part that lists them: taking either part out
    // of the schedule then frees exactly its own complements, and no part
    // is left listing a freed one.
    for (TUzupelnienieHPola* wuz : N->ListaUzupelnien)
        UstawPoleUzupelnienia(*wuz, N);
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

} // namespace

THPole* PodzielHPole(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, bool wPrzod,
                     TZdarzenie* zdarzenie)
{
    if (!MoznaPodzielic(HPole))
        return nullptr;
    THPole& H = *HPole;
    const int32_t praca = H.tTrwaniaNormatywny(false);
    const int32_t d = CzasPodzialu > 0 ? H.tZakonczenia() - CzasPodzialu : praca - LubIleZostawic;
    THPole* N = NowaCzesc(H, wPrzod);
    // H keeps praca - d and the new part carries d, so the two together do
    // the field's work once.
    N->tjRed = H.tjRed + praca - d;
    H.tjRed += d;
    PolaczZeZdarzeniem(*N, H, zdarzenie);
    return N;
}

THPole* PodzielHPole2(THPole* HPole, [[maybe_unused]] int32_t CzasPodzialu, [[maybe_unused]] int32_t LubIleZostawic,
                      int32_t ct, int32_t ctpz, int32_t tpzDoZostawienia,
                      int32_t tjDoZostawienia, bool wPrzod, TZdarzenie* zdarzenie)
{
    if (!MoznaPodzielic(HPole))
        return nullptr;
    THPole& H = *HPole;
    THPole* N = NowaCzesc(H, wPrzod);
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
