/*
 * Reports operations that may be neither interrupted nor resumed and whose whole batch outlasts
 * the longest continuous work of every workstation they could use. The entry function checks the
 * settings, then a search object walks orders, processes and fields and judges each operation
 * instance once. The batch time of each variant is compared with its workstation's longest period,
 * worked out from the calendar on first need and kept for the rest of the walk. One variant that
 * fits, or that cannot be judged, ends the check of that operation without a report.
 */
#include "schedule/operacjeniepodzielne.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formattext.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/tharm_rs.h"

namespace {

// Zglos fills the placeholders by position: batch time, workstation Id, longest period. Reordering
// them means reordering its argument list too.
constexpr TRodzajProblemu kNiepodz{
    "NIEPODZ", kWagaBlad, "Operacja nie mieści się w kalendarzu stanowiska",
    "operacja niepodzielna (bez przerywania i wznawiania) trwa %d jednostek czasu, a najdłuższy ciągły okres pracy "
    "stanowiska %s to %d.",
    "Ustaw operację jako wznawialną (dopuszczalne przerwanie) albo zmniejsz partię - np. przepływ równoległy z "
    "mniejszą partią."};

const char* const kUwagaNiepodz =
    " <br> Operacja niepodzielna <op>%s (%s, zlecenie %s) dłuższa niż najdłuższy ciągły okres pracy w kalendarzu "
    "stanowiska: %d > %d - nie może zostać ułożona (ustaw ją jako wznawialną albo zmniejsz partię). ";

struct TOdcinek {
    int64_t poczatek;
    int64_t koniec;
    Currency wydajnosc;
};

// The positive periods as intervals, sorted by start and merged where they
// overlap or touch.
std::vector<TOdcinek> OkresyPracy(const TKalendarz& k)
{
    std::vector<TOdcinek> odcinki;
    for (const auto& okres : k.ListaOkresowPozytywnych_Wydajnosci) {
        if (okres->PoczatekInt() < okres->KoniecInt())
            odcinki.push_back({okres->PoczatekInt(), okres->KoniecInt(), okres->Wydajnosc});
    }
    // Tests the calendar's own list, not odcinki: a calendar with no periods works without limit
    // at 100%, while one whose periods are all empty yields no interval.
    if (k.ListaOkresowPozytywnych_Wydajnosci.empty())
        odcinki.push_back({0, kOkresNieograniczony, Currency(100)});
    std::stable_sort(odcinki.begin(), odcinki.end(),
                     [](const TOdcinek& a, const TOdcinek& b) { return a.poczatek < b.poczatek; });
    std::vector<TOdcinek> scalone;
    for (const TOdcinek& o : odcinki) {
        // Comparing with the last merged interval is enough only because the list is sorted by
        // start. Touching counts as continuous: [0,8) and [8,16) become [0,16).
        if (scalone.empty() || o.poczatek > scalone.back().koniec) {
            scalone.push_back(o);
            continue;
        }
        scalone.back().koniec = std::max(scalone.back().koniec, o.koniec);
        // The larger efficiency covers the whole merged stretch, so its work may be overestimated
        // but not underestimated: [0,10) at 50 and [10,20) at 100 count as 20, not 15.
        scalone.back().wydajnosc = std::max(scalone.back().wydajnosc, o.wydajnosc);
    }
    return scalone;
}

// Every interval less [poczatek, koniec): its parts before and after.
void WytnijPrzerwe(std::vector<TOdcinek>& odcinki, int64_t poczatek, int64_t koniec)
{
    std::vector<TOdcinek> wynik;
    // The intervals are disjoint, so at most one can contain the whole break and be split: [0,100)
    // less [40,60) gives [0,40) and [60,100).
    wynik.reserve(odcinki.size() + 1);
    for (const TOdcinek& o : odcinki) {
        if (koniec <= o.poczatek || o.koniec <= poczatek) {
            wynik.push_back(o);
            continue;
        }
        if (o.poczatek < poczatek)
            wynik.push_back({o.poczatek, poczatek, o.wydajnosc});
        if (koniec < o.koniec)
            wynik.push_back({koniec, o.koniec, o.wydajnosc});
    }
    odcinki.swap(wynik);
}

// length x efficiency / 100, truncated, in 64 bits: a long period at a
// high efficiency overflows 32 bits.
int64_t PracaWOdcinku(const TOdcinek& o)
{
    // Raw() carries the factor kScale, hence the divisor: 480 units at 50% give 240. The product
    // is taken in 128 bits and clamped before narrowing.
    const __int128 praca = static_cast<__int128>(o.koniec - o.poczatek) * o.wydajnosc.Raw() / (100 * Currency::kScale);
    return static_cast<int64_t>(std::clamp<__int128>(praca, 0, kOkresNieograniczony));
}

// The variant of an indivisible operation that comes closest to fitting.
struct TNajblizszy {
    int64_t d = 0;
    const TStanowisko* ws = nullptr;
    int64_t P = 0;
};

bool JestNiepodzielna(const TOperacjaTech& T)
{
    // Refusing an empty variant list also guarantees that Zglos, which dereferences n.ws, receives
    // a recorded variant.
    if (T.Preemption || T.Resumability || T.WydajnoscAuto || T.ListaWariantow.empty())
        return false;
    return std::none_of(T.ListaKompetencji.begin(), T.ListaKompetencji.end(),
                        [](const auto& k) { return k->WydajnoscAuto; });
}

class TSzukanieNiepodzielnych {
public:
    explicit TSzukanieNiepodzielnych(THarm_RS& wh) : wh_(wh) {}

    void Przejrzyj()
    {
        for (const auto& hz : wh_.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    PrzejrzyjPole(*hz, *pole);
    }

private:
    void PrzejrzyjPole(const THZlecenie& hz, THPole& pole)
    {
        const TOperacjaZlec* O = pole.wOperacjiZ;
        // The insertion comes before the other tests, so further fields of the same operation
        // instance stop here whatever the first verdict was.
        if (!O || !zbadane_.insert(O).second || !O->wOperacjiTech || !JestNiepodzielna(*O->wOperacjiTech))
            return;
        TNajblizszy najblizszy;
        for (const auto& v : O->wOperacjiTech->ListaWariantow) {
            // A variant without a workstation or calendar cannot be ruled out, so the whole
            // operation goes unreported.
            if (!v->wStanowiska || !v->wStanowiska->wKalendarza)
                return;
            const int64_t d = int64_t{v->t} * hz.LiczbaSztuk;
            const int64_t P = Okres(*v->wStanowiska);
            if (P == kOkresNieograniczony || P >= d)
                return;
            // The shortest batch time wins, not the smallest shortfall; a tie keeps the earlier
            // variant.
            if (!najblizszy.ws || d < najblizszy.d)
                najblizszy = {d, v->wStanowiska, P};
        }
        Zglos(hz, pole, najblizszy);
    }

    void Zglos(const THZlecenie& hz, THPole& pole, const TNajblizszy& n)
    {
        const TOperacjaTech& T = *pole.wOperacjiZ->wOperacjiTech;
        const QString IdZlecenia = hz.wZleceniaP ? hz.wZleceniaP->Id : QString();
        const QString uwaga = Format(QString::fromUtf8(kUwagaNiepodz), {T.Id, T.Nazwa, IdZlecenia, n.d, n.P});
        // The full text is its own key: a repeat adds neither note nor log entry, yet the problem
        // below is still added for its field.
        if (!wh_.UwagiHarmPoprawnego.contains(uwaga)) {
            wh_.UwagiHarmPoprawnego += uwaga;
            if (O_S)
                O_S->LogAddTime(uwaga);
        }
        DodajProblem(wh_, kNiepodz, &pole, nullptr, IdZlecenia, {n.d, n.ws->Id, n.P});
    }

    int64_t Okres(const TStanowisko& ws)
    {
        const auto [it, nowy] = okresy_.try_emplace(&ws, 0);
        if (nowy)
            it->second = NajdluzszyCiaglyOkresPracy(ws);
        return it->second;
    }

    THarm_RS& wh_;
    std::unordered_set<const TOperacjaZlec*> zbadane_;
    std::unordered_map<const TStanowisko*, int64_t> okresy_;
};

} // namespace

int64_t NajdluzszyCiaglyOkresPracy(const TStanowisko& ws)
{
    if (!ws.wKalendarza)
        return kOkresNieograniczony;
    const TKalendarz& k = *ws.wKalendarza;
    std::vector<TOdcinek> odcinki = OkresyPracy(k);
    for (const auto& przerwa : ws.ListaOkresowNZbiorcza)
        WytnijPrzerwe(odcinki, przerwa->PoczatekInt(), przerwa->KoniecInt());
    if (odcinki.empty())
        return kOkresNieograniczony;
    // Without a calendar base the horizon is 0, which every remaining part reaches, so the result
    // is unlimited.
    const int32_t tygodnie = BazaKalendarzy() ? BazaKalendarzy()->LiczbaTygodni : 0;
    const int64_t horyzont = int64_t{k.KoniecCyklu()} * tygodnie;
    int64_t najdluzszy = 0;
    for (const TOdcinek& o : odcinki) {
        if (o.koniec - o.poczatek >= horyzont)
            return kOkresNieograniczony;
        najdluzszy = std::max(najdluzszy, PracaWOdcinku(o));
    }
    return najdluzszy;
}

void UwagiOperacjeNiepodzielnePozaKalendarzem(THarm_RS& wh)
{
    if (!O_S || !O_S->UstawieniaINI.UseCalendars || O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem)
        return;
    if (!BazaKalendarzy() || BazaKalendarzy()->LiczbaTygodni <= 0)
        return;
    TSzukanieNiepodzielnych(wh).Przejrzyj();
}
