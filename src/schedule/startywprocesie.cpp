/*
 * Derives field starts from the neighbouring field in the process's list, or from the process's
 * own times when the strategy or position does not fit. The two walks move away from the given
 * field, so each step reads a neighbour already handled in the same call.
 */
#include "schedule/startywprocesie.h"

#include <QString>

#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

bool Strategia(const THPole& whpo, const char* strategia)
{
    const TZlecenieProd* zp = ZleceniePHPola(whpo);
    return zp && zp->StrategiaHarm == QLatin1String(strategia);
}

// B's start from A, the field before it: A's overlap end, later by as much
// as A ends after B.
void ZaPoprzednim(const THPole& A, THPole& B)
{
    // The second step reads B's start back, so this one must come first. With B at 100, A ending
    // at 150 and B at 130, B moves to 120.
    B.SettRozp(A.TZakonczeniaZaz(B));
    const int32_t koniecA = A.tZakonczenia();
    const int32_t koniecB = B.tZakonczenia();
    if (koniecA > koniecB)
        B.SettRozp(SaturatingAddInt32(B.tRozp(), koniecA - koniecB));
}

} // namespace

void UstawTRozpWgPoprzednika(THPole& whpo)
{
    const THPole* poprzednie = PoprzednieWProcesie(whpo);
    if (!Strategia(whpo, "Forward") || !poprzednie) {
        if (whpo.wHProcesu)
            whpo.SettRozp(whpo.wHProcesu->CzasRozpoczecia(false));
        return;
    }
    ZaPoprzednim(*poprzednie, whpo);
}

void UstawTRozpWgNastepnika(THPole& whpo)
{
    const THPole* nastepne = NastepneWProcesie(whpo);
    if (!Strategia(whpo, "Backward") || !nastepne || !PoprzednieWProcesie(whpo)) {
        if (whpo.wHProcesu)
            whpo.SettRozp(SaturatingAddInt32(whpo.wHProcesu->CzasZakonczenia(), -whpo.tTrwaniaZaZ()));
        return;
    }
    whpo.SettRozp(SaturatingAddInt32(nastepne->tRozp(), -whpo.tTrwaniaZaZ()));
}

void PoprawTRozpDalszychHPol(THPole& whpo)
{
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return;
    const auto& pola = whpo.wHProcesu->ListaHPol;
    // Ascending order carries a shift down the chain; a finished field keeps its start but still
    // bounds the one after it.
    for (size_t i = static_cast<size_t>(pozycja) + 1; i < pola.size(); ++i)
        if (!pola[i]->Zakonczone)
            ZaPoprzednim(*pola[i - 1], *pola[i]);
}

void PoprawTRozpWczesniejszychHPol(THPole& whpo)
{
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return;
    const auto& pola = whpo.wHProcesu->ListaHPol;
    // Stopping at 1 keeps the unsigned i - 1 valid; from position 0 nothing is done.
    for (size_t i = static_cast<size_t>(pozycja); i >= 1; --i) {
        THPole& A = *pola[i - 1];
        if (!A.Zakonczone && !A.Ustawione)
            A.SettRozp(SaturatingAddInt32(pola[i]->tRozpoczeciaTpz(), -A.tTrwaniaZaZ()));
    }
}
