/*
 * Derives cost, progress, delay and idle-time measures from the fields of scheduled processes, and
 * sums or combines them for orders. The due-date measures all start from the signed Opoznienie,
 * and the cycle measures from PrzekroczenieCyklu. Differences are taken in 64 bits before
 * clamping, because subtracting two 32-bit times may overflow.
 */
#include "schedule/miaryzlecen.h"

#include <algorithm>
#include <cstdlib>

#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "schedule/cyklrozpoczecia.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"

int32_t PrzekroczenieCyklu(const THPole& whpo, int32_t dlgCyklu)
{
    return ClampToInt32(int64_t{whpo.tZakonczenia()} - PlanoweRozpoczecieWgCyklu(whpo, dlgCyklu) - dlgCyklu);
}

// --- Processes ---

int32_t THProces::Kj() const
{
    int64_t suma = 0;
    for (const auto& pole : ListaHPol)
        if (pole->wWariantu)
            suma += pole->wWariantu->Koszt;
    return ClampToInt32(suma);
}

// A process without fields counts as finished, since all_of is true for an empty list; the order
// flags below treat an order without processes the same way.
bool THProces::Zakonczony() const
{
    return std::all_of(ListaHPol.begin(), ListaHPol.end(), [](const auto& pole) { return pole->Zakonczone; });
}

int32_t THProces::YV_LPC(int32_t dlgCyklu) const
{
    return static_cast<int32_t>(std::count_if(ListaHPol.begin(), ListaHPol.end(), [dlgCyklu](const auto& pole) {
        return PrzekroczenieCyklu(*pole, dlgCyklu) > 0;
    }));
}

// Fields that end in time add 0 and do not offset late ones: overruns 10, -5 and 4 give 14 here
// and a count of 2 in YV_LPC.
int32_t THProces::YV_SumCP(int32_t dlgCyklu) const
{
    int64_t suma = 0;
    for (const auto& pole : ListaHPol)
        suma += std::max(PrzekroczenieCyklu(*pole, dlgCyklu), 0);
    return ClampToInt32(suma);
}

int32_t THProces::CzasPrzerwMiedzyoperacyjnych() const
{
    if (ListaHPol.empty())
        return 0;
    int64_t suma = 0;
    for (std::size_t i = 1; i < ListaHPol.size(); ++i)
        suma += int64_t{ListaHPol[i]->tRozp()} - ListaHPol[i - 1]->tZak;
    // Adds, for each predecessor, the wait from its end to this process's start plus its own idle
    // time, recursively, so the predecessor links must not form a cycle. Fields 10-20 and 25-40
    // give 5; a start of 10 after a predecessor with Cj 4 and idle time 2 adds 8, in total 13.
    for (const THProces* poprzednik : ListaPoprzednikowHProcesu)
        suma += int64_t{CzasRozpoczecia(true)} + poprzednik->CzasPrzerwMiedzyoperacyjnych() - poprzednik->Cj();
    return ClampToInt32(suma);
}

// --- Orders ---

int32_t THZlecenie::Fj() const
{
    return ClampToInt32(int64_t{Cj()} - (wZleceniaP ? wZleceniaP->ReleaseDate() : 0));
}

int32_t THZlecenie::Fs_e() const
{
    return ClampToInt32(int64_t{Cj()} - TerminRozpoczeciaReczywisty());
}

// Negative when the order ends early. With Cj 90 and due date 100 it is -10, so Lj and Ej are 10
// while Tj and Uj are 0. Without a production order the due date counts as 0.
int32_t THZlecenie::Opoznienie() const
{
    return ClampToInt32(int64_t{Cj()} - (wZleceniaP ? wZleceniaP->DueDate() : 0));
}

int32_t THZlecenie::Lj() const
{
    return ClampToInt32(std::abs(int64_t{Opoznienie()}));
}

int32_t THZlecenie::Tj() const
{
    return std::max(Opoznienie(), 0);
}

int32_t THZlecenie::Ej() const
{
    return ClampToInt32(-int64_t{std::min(Opoznienie(), 0)});
}

int32_t THZlecenie::Uj() const
{
    return Opoznienie() > 0 ? 1 : 0;
}

// Takes the process measure as a member pointer, so both cycle measures share the empty-order
// report and the clamping.
int32_t THZlecenie::SumaPrzekroczenCyklu(int32_t (THProces::*miara)(int32_t) const, int32_t dlgCyklu) const
{
    if (ListaHProcesow.empty())
        ZglosBrakProcesow();
    int64_t suma = 0;
    for (const auto& proces : ListaHProcesow)
        suma += ((*proces).*miara)(dlgCyklu);
    return ClampToInt32(suma);
}

int32_t THZlecenie::YV_LPC(int32_t dlgCyklu) const
{
    return SumaPrzekroczenCyklu(&THProces::YV_LPC, dlgCyklu);
}

int32_t THZlecenie::YV_SumCP(int32_t dlgCyklu) const
{
    return SumaPrzekroczenCyklu(&THProces::YV_SumCP, dlgCyklu);
}

bool THZlecenie::Ustawione() const
{
    return std::all_of(ListaHProcesow.begin(), ListaHProcesow.end(),
                       [](const auto& proces) { return proces->Ustawiony(); });
}

bool THZlecenie::Zakonczone() const
{
    return std::all_of(ListaHProcesow.begin(), ListaHProcesow.end(),
                       [](const auto& proces) { return proces->Zakonczony(); });
}

// Searches only the order's first process and returns the start of its first field whose
// workstation has the same Id; -2 means that none was found.
int32_t THZlecenie::CzasRozpNaStanowisku(const THStanowisko& whs) const
{
    if (ListaHProcesow.empty() || !whs.wStanowiska)
        return -2;
    for (const auto& pole : ListaHProcesow.front()->ListaHPol)
        if (pole->wWariantu && pole->wWariantu->wStanowiska && pole->wWariantu->wStanowiska->Id == whs.wStanowiska->Id)
            return pole->tRozp();
    return -2;
}
