/*
 * Moves selected fields of an already placed order later, towards the fields that follow them.
 * Selection walks every process, joins the parts of each chosen operation and gathers those that
 * could be unplaced in a list. Pushing then empties that list, trying a backward placement first
 * and a forward one from the former start when needed. One success flag passes from field to field
 * and becomes the result. The main process's latest end has to be set beforehand, because
 * selection copies it to every process.
 */
#include "generation/przesuwaniewstecz.h"

#include <algorithm>
#include <vector>

#include "generation/metodaharm.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/wstawianiehpola.h"
#include "generation/wyjatkiukladania.h"
#include "model/toperacjatech.h"
#include "model/trelacjaoperacji.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/wstawianiewprzod.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nawigacja.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/opisyhpol.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tekstyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"

namespace {

// Whether the field f is pushed towards the following field s.
bool DoPrzesuniecia(const THPole& f, const THPole& s, bool wstecz)
{
    const TOperacjaTech* ot = OperacjaTechHPola(f);
    if ((ot && ot->Relacja_z_Nastepna == 1) || wstecz)
        return true;
    // The relation is looked up only when neither the operation's own setting nor the strategy has
    // decided; no relation means no push.
    const TRelacjaOperacji* relacja = RelacjaOperacji(f, nullptr, &s);
    return relacja && relacja->Typ == 1;
}

// The operation's parts joined into the last one, unplaced where allowed
// and bound to its variant; the kept part, nil without a variant.
THPole* PrzygotujDoPrzesuniecia(THProces& p, const THPole& f)
{
    if (!f.wWariantu)
        return nullptr;
    THPole* g = PolaczHPolaDlaOperacji(p, f.wWariantu->wOpTech, true);
    if (!g)
        return nullptr;
    UstawioneFalseJesliMozliwe(*g, CzasTablicyZdarzen());
    g->wWariantuWymuszonego = g->wWariantu;
    return g;
}

void WybierzZProcesu(THProces& p, bool wstecz, std::vector<THPole*>& L)
{
    for (int32_t j = static_cast<int32_t>(p.ListaHPol.size()) - 1; j >= 0; --j) {
        THPole* f = p.ListaHPol[static_cast<size_t>(j)].get();
        const std::vector<THPole*> nastepne = ListaHPolNastepnych(*f);
        if (HPoleOstatnieWOperacji(p, f) != f)
            continue;
        const bool wybrane = std::any_of(nastepne.begin(), nastepne.end(),
                                         [&](const THPole* s) { return DoPrzesuniecia(*f, *s, wstecz); });
        if (!wybrane)
            continue;
        THPole* g = PrzygotujDoPrzesuniecia(p, *f);
        if (!g)
            continue;
        // Joining shortens the list, so the walk resumes at the kept part. With six fields and
        // parts at 2, 3 and 5, g ends at 3 and the walk goes on at 2; an unchanged 5 would step to
        // 4, past the end.
        j = std::min(j, PozycjaWProcesie(*g));
        // A field that had to stay placed is not pushed, though its parts are joined and its
        // variant is forced by now.
        if (!g->Ustawione)
            L.push_back(g);
    }
}

void WybierzPola(THZlecenie& whz, std::vector<THPole*>& L)
{
    const int32_t koniec = whz.wHProcesuGlownego ? whz.wHProcesuGlownego->NajpozniejszaDataZakonczenia : 0;
    const bool wstecz = StrategiaWstecz(whz);
    for (const auto& hp : whz.ListaHProcesow) {
        hp->HwPrzod = false;
        hp->NajpozniejszaDataZakonczenia = koniec;
        WybierzZProcesu(*hp, wstecz, L);
    }
}

// g put back forward from its former start S; whether that placed it.
bool CofnijWprzod(THarm_RS& wh, THPole*& g, int32_t S, bool wstecz)
{
    THProces& p = *g->wHProcesu;
    if (THPole* kept = PolaczHPolaDlaOperacji(p, g->wWariantu ? g->wWariantu->wOpTech : nullptr, true))
        g = kept;
    UstawioneFalseJesliMozliwe(*g, CzasTablicyZdarzen());
    UsunNieUstawioneHPola(wh);
    // Lowered only, never raised: with S 420 an earliest start of 500 becomes 420, while 300
    // stays.
    p.NajwczesniejszaDataRozpoczecia = std::min(p.NajwczesniejszaDataRozpoczecia, S);
    const bool ok = WstawHPoleWPrzodDoGrupyZasobow(wh, g, false, S, S).CzasyOK;
    if (!g)
        return ok;
    ZapisywanieWynikowHarmonogramowania(wh, (ok ? QStringLiteral("         >> OK FWD_2")
                                                : QStringLiteral("-------!!! NOK FWD_2"))
                                                + QStringLiteral(" - whpo: ") + OpisFull(*g));
    g->MetodaHarm = wstecz ? MetodaHarm::CofnieteWprzodB : MetodaHarm::CofnieteWprzodF;
    return ok;
}

void Przesun(THarm_RS& wh, THZlecenie& whz, std::vector<THPole*>& L, bool& ok)
{
    const bool wstecz = StrategiaWstecz(whz);
    UsunNieUstawioneHPola(wh);
    SortowanieBabelkoweHPol_wgParametru(L, 1);
    // Taken from the front: a field the pass frees meanwhile leaves L.
    while (!L.empty()) {
        THPole* g = L.front();
        L.erase(L.begin());
        // The former start is read before the placement can change it; it is both the limit for
        // the push and the start of the fallback.
        const int32_t S = g->tRozp();
        if (ok)
            ok = WstawHPoleBackward(wh, g, false);
        if (!g)
            continue;
        g->MetodaHarm = wstecz ? MetodaHarm::PrzesuniteWsteczB : MetodaHarm::PrzesuniteWsteczF;
        // With S 480 a backward start of 520 stands, while 450 is replaced forward from 480. The
        // flag takes the forward result, so a success here lets the next field try backward again.
        if (!ok || g->tRozp() < S)
            ok = CofnijWprzod(wh, g, S, wstecz);
    }
}

} // namespace

void UstawKoniecDrugiegoPrzebiegu(THZlecenie& whz)
{
    // A completion of 900 with a due date of 1200 gives 1200; a completion of 1300 gives 1300.
    if (whz.wHProcesuGlownego && whz.wZleceniaP)
        whz.wHProcesuGlownego->NajpozniejszaDataZakonczenia = std::max(whz.Cj(), whz.wZleceniaP->DueDate());
}

bool PrzesunHPolaNaBackward_WgCzasowZak(THarm_RS& wh, THZlecenie& whz)
{
    bool ok = true;
    std::vector<THPole*> L;
    // Declared after L, so it is destroyed before the list it refers to.
    TZgloszenieListyHPol rejestracja(wh, L);
    try {
        WybierzPola(whz, L);
        if (!L.empty())
            Przesun(wh, whz, L, ok);
    } catch (const std::exception& e) {
        // The flag keeps its last assigned value, which is still true when selection itself threw.
        ZapiszPominietyWyjatek(QStringLiteral("PrzesunHPolaNaBackward_WgCzasowZak"), e);
    }
    return ok;
}
