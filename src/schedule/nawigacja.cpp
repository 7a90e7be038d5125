#include "schedule/nawigacja.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "model/toperacjatech.h"
#include "model/trelacjaoperacji.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "schedule/thproces.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The position of the field in the process's list; empty when it is not
// there.
std::optional<size_t> PozycjaWProcesie(const THProces& whp, const THPole* whpo)
{
    const auto& pola = whp.ListaHPol;
    const auto it = std::find_if(pola.begin(), pola.end(), [whpo](const auto& p) { return p.get() == whpo; });
    if (it == pola.end())
        return std::nullopt;
    return static_cast<size_t>(it - pola.begin());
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
    const int64_t iloczyn = (Currency(100) - r.Procent).Raw() * t;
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
    for (auto it = whp.ListaHPol.rbegin(); it != whp.ListaHPol.rend(); ++it) {
        const TStanowisko* ws = StanowiskoHPola(**it);
        if (ws && ws->Id == Id_Stanowiska)
            return it->get();
    }
    return nullptr;
}

THPole* HPoleNastepne(const THProces& whp, const THPole* whpo)
{
    if (whp.ListaHPol.empty()) {
        ShowMessage(QStringLiteral("NIL - THProces.HPoleNastepne(whpo:THPole): THPole; "));
        return nullptr;
    }
    const auto pozycja = PozycjaWProcesie(whp, whpo);
    if (!pozycja)
        return nullptr;
    if (!JestOstatnie(whp, *pozycja))
        return whp.ListaHPol[*pozycja + 1].get();
    return NastepneZaProcesem(whp, *whpo);
}

THPole* HPoleOstatnieWOperacji(const THProces& whp, THPole* whpo)
{
    const auto pozycja = PozycjaWProcesie(whp, whpo);
    if (!pozycja)
        return whpo;
    const TOperacjaTech* operacja = OperacjaTechHPola(*whpo);
    THPole* ostatnie = whpo;
    for (size_t i = *pozycja + 1; i < whp.ListaHPol.size(); ++i) {
        THPole* pole = whp.ListaHPol[i].get();
        if (OperacjaTechHPola(*pole) != operacja)
            break;
        ostatnie = pole;
    }
    return ostatnie;
}

std::vector<THPole*> ListaHPolPoprzednich(const THPole& whpo)
{
    std::vector<THPole*> lista;
    const THProces* proces = whpo.wHProcesu;
    const auto pozycja = proces ? PozycjaWProcesie(*proces, &whpo) : std::nullopt;
    if (!pozycja)
        return lista;
    if (*pozycja > 0) {
        lista.push_back(proces->ListaHPol[*pozycja - 1].get());
        return lista;
    }
    for (const THProces* poprzednik : proces->ListaPoprzednikowHProcesu)
        if (!poprzednik->ListaHPol.empty())
            lista.push_back(poprzednik->ListaHPol.back().get());
    return lista;
}

std::vector<THPole*> ListaHPolNastepnych(THPole& whpo)
{
    std::vector<THPole*> lista;
    whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = std::numeric_limits<int32_t>::max();
    const THProces* proces = whpo.wHProcesu;
    const auto pozycja = proces ? PozycjaWProcesie(*proces, &whpo) : std::nullopt;
    if (!pozycja)
        return lista;
    if (!JestOstatnie(*proces, *pozycja)) {
        lista.push_back(proces->ListaHPol[*pozycja + 1].get());
        return lista;
    }
    for (const THProces* nastepnik : proces->ListaNastepnikowHProcesu) {
        if (nastepnik->ListaHPol.empty())
            continue;
        THPole* pierwsze = nastepnik->ListaHPol.front().get();
        lista.push_back(pierwsze);
        whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD =
            std::min(whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, pierwsze->tRozp());
    }
    return lista;
}

TRelacjaOperacji* RelacjaOperacji(const THPole& pole, const THPole* whpoP, const THPole* whpoN)
{
    const TOperacjaTech* operacja = OperacjaTechHPola(pole);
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
    for (TUzupelnienieHPola* wuz : pole.ListaUzupelnien)
        if (wuz->wHZasob == whz)
            return wuz;
    return nullptr;
}
