/*
 * Finds the neighbours of an operation field, first inside its own process and then, at either end
 * of that process, across the structure of the order. The single-neighbour lookups first turn the
 * field into a position in ListaHPol; a middle position is answered from the list, an end position
 * by comparing the adjoining processes. Towards successors the choice goes through RelacjaOperacji
 * and a start key, towards predecessors through the overlap end. The pointers returned are
 * borrowed from the processes and operations.
 */
#include "schedule/nawigacja.h"

#include <algorithm>
#include <optional>

#include "model/toperacjatech.h"
#include "model/trelacjaoperacji.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/thproces.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The position of the field in the process's list; empty when it is not
// there. A field of this process is found from its remembered position.
std::optional<size_t> Pozycja(const THProces& whp, const THPole* whpo)
{
    // The remembered position serves only the process that the field names as its own. For another
    // process, or a null field, the list is searched by address.
    if (whpo && whpo->wHProcesu == &whp) {
        const int32_t pozycja = PozycjaWProcesie(*whpo);
        return pozycja < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(pozycja));
    }
    const auto& pola = whp.ListaHPol;
    const auto it = std::find_if(pola.begin(), pola.end(), [whpo](const auto& p) { return p.get() == whpo; });
    if (it == pola.end())
        return std::nullopt;
    return static_cast<size_t>(it - pola.begin());
}

// The position as above; a process without fields shows the message and
// gives none.
std::optional<size_t> PozycjaZKomunikatem(const THProces& whp, const THPole* whpo, const QString& komunikat)
{
    // Only an empty process raises the message; a field missing from a process that has fields
    // gives an empty position silently.
    if (whp.ListaHPol.empty()) {
        ShowMessage(komunikat);
        return std::nullopt;
    }
    return Pozycja(whp, whpo);
}

bool JestOstatnie(const THProces& whp, size_t pozycja)
{
    return pozycja + 1 == whp.ListaHPol.size();
}

// floor((100 - Procent) x t) + start - delay: when the successor's field may
// start after whpo under the relation.
int64_t KluczNastepnika(const TRelacjaOperacji& r, const THPole& whpo, const THPole& nastepne)
{
    const int64_t t = whpo.wWariantu ? whpo.wWariantu->t : 0;
    // Multiplying the scaled raw value by t before dividing keeps the fraction of the percentage
    // until the end.
    const int64_t iloczyn = (Currency(100) - r.Procent).Raw() * t;
    // Integer division cuts towards zero, so a negative remainder takes one more off to reach the
    // floor: (100 - 100.5) x 3 = -1.5 is cut to -1 and becomes -2.
    const int64_t czesc = iloczyn / Currency::kScale - (iloczyn % Currency::kScale < 0 ? 1 : 0);
    return czesc + nastepne.tRozp() - r.Opoznienie;
}

// After the last field: the first field of the successor process that the
// relations let start earliest (the first on ties).
THPole* NastepneZaProcesem(const THProces& whp, const THPole& whpo)
{
    THPole* najlepsze = nullptr;
    int64_t najmniejszyKlucz = 0;
    for (const THProces* nastepnik : whp.ListaNastepnikowHProcesu) {
        if (nastepnik->ListaHPol.empty())
            continue;
        THPole* pierwsze = nastepnik->ListaHPol.front().get();
        const TRelacjaOperacji* r = RelacjaOperacji(whpo, nullptr, pierwsze);
        if (!r)
            continue;
        const int64_t klucz = KluczNastepnika(*r, whpo, *pierwsze);
        // The null test admits the first candidate whatever its key, since the initial 0 is no
        // real key. The strict comparison keeps the earlier successor on equal keys.
        if (!najlepsze || klucz < najmniejszyKlucz) {
            najlepsze = pierwsze;
            najmniejszyKlucz = klucz;
        }
    }
    return najlepsze;
}

} // namespace

THPole* HPole(const THProces& whp, const QString& Id_Stanowiska)
{
    // Walking from the back makes the first match the last field on that workstation; fields
    // without a workstation are passed over.
    for (auto it = whp.ListaHPol.rbegin(); it != whp.ListaHPol.rend(); ++it) {
        const TStanowisko* ws = StanowiskoHPola(**it);
        if (ws && ws->Id == Id_Stanowiska)
            return it->get();
    }
    return nullptr;
}

THPole* HPolePoprzednie(const THProces& whp, const THPole* whpo, int32_t& TzakZaz)
{
    const auto pozycja =
        PozycjaZKomunikatem(whp, whpo, QStringLiteral("NIL - THProces.HPolePopr zednie(whpo:THPole): THPole; "));
    if (!pozycja)
        return nullptr;
    if (*pozycja > 0) {
        THPole* poprzednie = whp.ListaHPol[*pozycja - 1].get();
        TzakZaz = poprzednie->TZakonczeniaZaz(*whpo);
        return poprzednie;
    }
    THPole* najlepsze = nullptr;
    // A predecessor process without fields is skipped, not looked through to the processes before
    // it.
    for (const THProces* poprzednik : whp.ListaPoprzednikowHProcesu) {
        if (poprzednik->ListaHPol.empty())
            continue;
        THPole* ostatnie = poprzednik->ListaHPol.back().get();
        const int32_t koniec = ostatnie->TZakonczeniaZaz(*whpo);
        // TzakZaz is read only once a candidate has set it, so the caller's initial value has no
        // influence, and it stays unchanged when nil is returned. Ends of 0, 40 and 40 select the
        // second process.
        if (koniec > 0 && (!najlepsze || koniec > TzakZaz)) {
            najlepsze = ostatnie;
            TzakZaz = koniec;
        }
    }
    return najlepsze;
}

THPole* HPoleNastepne(const THProces& whp, const THPole* whpo)
{
    const auto pozycja =
        PozycjaZKomunikatem(whp, whpo, QStringLiteral("NIL - THProces.HPoleNastepne(whpo:THPole): THPole; "));
    if (!pozycja)
        return nullptr;
    if (!JestOstatnie(whp, *pozycja))
        return whp.ListaHPol[*pozycja + 1].get();
    return NastepneZaProcesem(whp, *whpo);
}

THPole* HPoleOstatnieWOperacji(const THProces& whp, THPole* whpo)
{
    // A field that this process does not hold comes back unchanged.
    const auto pozycja = Pozycja(whp, whpo);
    if (!pozycja)
        return whpo;
    const TOperacjaTech* operacja = OperacjaTechHPola(*whpo);
    THPole* ostatnie = whpo;
    for (size_t i = *pozycja + 1; i < whp.ListaHPol.size(); ++i) {
        THPole* pole = whp.ListaHPol[i].get();
        // The run ends at the first field of a different operation: in a sequence A, A, B, A the
        // search from the first field stops at the second.
        if (OperacjaTechHPola(*pole) != operacja)
            break;
        ostatnie = pole;
    }
    return ostatnie;
}

std::vector<THPole*> ListaHPolPoprzednich(const THPole& whpo)
{
    std::vector<THPole*> lista;
    DlaHPolPoprzednich(whpo, [&lista](THPole& p) { lista.push_back(&p); });
    return lista;
}

std::vector<THPole*> ListaHPolNastepnych(THPole& whpo)
{
    std::vector<THPole*> lista;
    // The visit itself writes whpo's earliest start of the following fields, which is why whpo is
    // not const here although the lambda only collects.
    DlaHPolNastepnych(whpo, [&lista](THPole& p) { lista.push_back(&p); });
    return lista;
}

TRelacjaOperacji* RelacjaOperacji(const THPole& pole, const THPole* whpoP, const THPole* whpoN)
{
    const TOperacjaTech* operacja = OperacjaTechHPola(pole);
    // The two null tests are equal when both fields or neither are given, and then no direction is
    // defined.
    if (!operacja || (whpoP == nullptr) == (whpoN == nullptr))
        return nullptr;
    if (whpoP) {
        const TOperacjaTech* poprzednia = OperacjaTechHPola(*whpoP);
        for (TRelacjaOperacji* r : operacja->ListaRelacji_Poprzedniki)
            if (r->Poprzednia == poprzednia)
                return r;
        return nullptr;
    }
    const TOperacjaTech* nastepna = OperacjaTechHPola(*whpoN);
    for (TRelacjaOperacji* r : operacja->ListaRelacji_Nastepniki)
        if (r->Nastepna == nastepna)
            return r;
    return nullptr;
}

TUzupelnienieHPola* ZnajdzUzupelnienieZasobu(const THPole& pole, const THZasob* whz)
{
    // Resources are compared by address, so a null whz would match a complement that has no
    // resource.
    for (TUzupelnienieHPola* wuz : pole.ListaUzupelnien)
        if (wuz->wHZasob == whz)
            return wuz;
    return nullptr;
}
