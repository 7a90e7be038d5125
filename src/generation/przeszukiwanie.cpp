#include "generation/przeszukiwanie.h"

#include <stdexcept>
#include <utility>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "generation/bufor.h"
#include "generation/limitczasuobliczen.h"
#include "generation/listarankingowa.h"
#include "generation/wynikiwyszukiwania.h"
#include "platform/pump.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/thpole.h"

namespace {

bool Zatrzymane()
{
    return O_S && O_S->Stop;
}

// A copy cut short by a stop counts only what it placed, so it could rank
// above the complete ones; it is not kept.
bool Kompletny(const THarm_RS& wh)
{
    return !Zatrzymane() && !wh.CzesciowoUlozony;
}

// A kept schedule is read, not placed in again: it lets go of what a
// reader can have built again, and its problems' texts share those of
// another kept schedule where they read the same.
void Zachowany(const TListaHarmonogramow& L, THarm_RS& wh)
{
    OdchudzHarmonogram(wh);
    for (const auto& inny : L)
        if (inny.get() != &wh) {
            WspoldzielTekstyProblemow(wh, *inny);
            return;
        }
}

void UstawReferencje(const TListaHarmonogramow& L)
{
    if (THarm_RS* najlepszy = NajlepszyWLiscieRankingowej(L))
        BestSchedule = najlepszy;
    WorstSchedule = NajgorszyWLiscieRankingowej(L);
}

} // namespace

int32_t LiczbaIteracjiLosowych()
{
    return O_S ? O_S->UstawieniaINI.RandomLiczbaIteracji : 0;
}

TListaHarmonogramow& TPrzeszukiwanie::ListaRankingowa()
{
    THistoriaRS* historia = HistoriaRS();
    if (!historia)
        throw std::logic_error("search without a schedule history");
    return historia->ListaHarmonogramowTymczasowaRandom;
}

bool TPrzeszukiwanie::Iteracje(const THarm_RS& wh, int32_t LiczbaIteracji, int32_t Najwiecej)
{
    // A base without orders gives the same empty schedule every time: one
    // is the whole search, or it would go on until stopped.
    const bool nicDoUlozenia = wh.ListaHZlecen.empty();
    for (int32_t i = 1;; ++i) {
        Rozwiazanie(wh, i);
        const bool osiagnieta = nicDoUlozenia || (LiczbaIteracji >= 1 && i >= LiczbaIteracji);
        if (osiagnieta || Zatrzymane() || i == Najwiecej)
            return osiagnieta;
    }
}

void TPrzeszukiwanie::Rozwiazanie(const THarm_RS& wh, int32_t x)
{
    TListaHarmonogramow& L = ListaRankingowa();
    if (O_S)
        ++O_S->li;
    ProcessMessages();
    // Every solution is placed anew and fingerprinted by the final procedure
    // once complete: the copy's own fingerprint would never be read.
    std::unique_ptr<THarm_RS> kopia;
    {
        // The copy and every placement of it resolve the same workstations:
        // what the copy finds serves the placements too.
        const TPamiecStanowiskWariantow stanowiskaWariantow;
        kopia = UtworzKopieHarmonogramu(wh, false);
        kopia->Algorytm = this;
        Kolejnosc(*kopia);
        HPolaNieUstawione(*kopia, CzasTablicyZdarzen());
        Ulozenie(*kopia);
    }
    if (Kompletny(*kopia)) {
        WspolnaProcedura(*kopia, false);
        if (BUFOR* bufor = Bufor())
            bufor->DodajPunkt(x, kopia->OcenaPorownawcza);
        const uint16_t rozmiar = O_S ? O_S->RozmiarListyH : 0;
        // Once the list is full most schedules leave it at once: only those
        // it may keep are fingerprinted, and of those most leave it later,
        // so the digest waits until it is read.
        if (!OdpadaZListyRankingowej(L, *kopia, UsunIdentyczne(), rozmiar))
            OdlozMD5(*kopia);
        THarm_RS& ulozony = *kopia;
        if (WstawDoListyRankingowej(L, std::move(kopia), UsunIdentyczne(), rozmiar))
            Zachowany(L, ulozony);
    }
    UstawReferencje(L);
    ProcessMessages();
    SprawdzLimitCzasu();
}

void TPrzeszukiwanie::Kolejnosc(THarm_RS&) {}

bool TPrzeszukiwanie::UsunIdentyczne() const
{
    return !O_S || O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania;
}

void TPrzeszukiwanie::Poczatek()
{
    ProgressTickCount = 0;
}

void TPrzeszukiwanie::PrzeniesListe(TListaHarmonogramow& tl)
{
    TListaHarmonogramow& L = ListaRankingowa();
    // The result's schedules carry their digests, as any schedule made
    // outside a search does.
    for (auto& wh : L) {
        OdciskMD5(*wh);
        tl.push_back(std::move(wh));
    }
    L.clear();
}

void TPrzeszukiwanie::KoniecPrzeszukiwania(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)
{
    if (O_S && !O_S->StopPrzedCzasem && !O_S->Zamykamy)
        O_S->Stop = false;
    PrzeniesListe(tl);
    wh.reset();
}
