/*
 * Walks a schedule's orders, processes and fields to mark fields finished at a moment or to count
 * those finished or started, and repeats that count over the workstation lists. Both counts read
 * the marks the last marking left.
 */
#include "schedule/zakanczaniehpol.h"

#include "platform/dialogservice.h"
#include "schedule/tharm_rs.h"

namespace {

template <class F>
void DlaKazdegoPolaZlecen(const THarm_RS& wh, F f)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                f(*pole);
}

// The start must lie strictly before czas: with czas 100, an unfinished field starting at 99
// counts and one starting at 100 does not.
bool ZakonczoneLubRozpoczete(const THPole& pole, int32_t czas)
{
    return pole.Zakonczone || pole.tRozp() < czas;
}

} // namespace

int32_t ZakanczanieHPol(THarm_RS& wh, int32_t Czas)
{
    ShowMessage(QStringLiteral("THarm_RS.ZakanczanieHPol, czas: ") + QString::number(Czas));
    int32_t liczba = 0;
    DlaKazdegoPolaZlecen(wh, [&](THPole& pole) {
        // Assigned both ways, so a later call with an earlier Czas takes marks back: an end of 50
        // is finished at 50 and open again at 49.
        pole.Zakonczone = pole.Ustawione && pole.tZakonczenia() <= Czas;
        liczba += pole.Zakonczone ? 1 : 0;
    });
    return liczba;
}

int32_t LiczbaZakIRozpHPol(const THarm_RS& wh)
{
    const int32_t czas = CzasTablicyZdarzen();
    int32_t liczba = 0;
    DlaKazdegoPolaZlecen(wh, [&](const THPole& pole) { liczba += ZakonczoneLubRozpoczete(pole, czas) ? 1 : 0; });
    return liczba;
}

int32_t LiczbaZakIRozpHPolwHS(const THarm_RS& wh)
{
    const int32_t czas = CzasTablicyZdarzen();
    int32_t liczba = 0;
    for (const auto& whs : wh.ListaHStanowisk)
        for (const THPole* pole : whs->ListaHPol)
            liczba += ZakonczoneLubRozpoczete(*pole, czas) ? 1 : 0;
    return liczba;
}
