#include "schedule/nakladanienastanowisku.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/thstanowisko.h"

namespace {

constexpr TRodzajProblemu kErr4{
    "ERR4", kWagaBlad, "Operacje nakładają się na stanowisku (ERR 4)",
    "na stanowisku %s (pojemność 1) operacja %s (%s - %s) nakłada się na operację %s (%s - %s).",
    "Sprawdź operacje przypięte i zablokowane na tym stanowisku oraz jego pojemność."};

bool TerminZajety(const TTermin& t)
{
    return (t.Typ == 1 || t.Typ == 2) && t.Trozp < t.Tzak;
}

bool PlanowanaPrzezERP(const THPole& pole)
{
    return pole.wOperacjiZ && pole.wOperacjiZ->wOperacjiTech && pole.wOperacjiZ->wOperacjiTech->WirtaLonZaplanowana;
}

bool Sprawdzane(const TUzupelnienieHPola& uz)
{
    const THPole* pole = uz.whPole;
    return pole && !pole->JestPrzerwa() && pole->wWariantu && !PlanowanaPrzezERP(*pole);
}

bool NakladajaSie(const TTermin& r, const TTermin& q)
{
    return r.Trozp < q.Tzak && q.Trozp < r.Tzak;
}

struct TOdcinek {
    int32_t poczatek;
    int32_t koniec;
    uint32_t uzupelnienie;
};

// Reused by every check: validation walks thousands of workstations and
// must not allocate for each.
struct TBufory {
    std::vector<TOdcinek> odcinki;
    std::vector<uint8_t> nakladajaSie;
};

TBufory& Bufory()
{
    thread_local TBufory bufory;
    return bufory;
}

// Marks every checked complement one of whose slots overlaps another slot
// (of any complement, its own included); false when none does.
bool OznaczNakladajace(const THStanowisko& whs, TBufory& b)
{
    const auto& lista = whs.ListaUzupelnienHPol;
    b.odcinki.clear();
    b.nakladajaSie.assign(lista.size(), 0);
    for (uint32_t i = 0; i < lista.size(); ++i) {
        if (!Sprawdzane(*lista[i]))
            continue;
        for (const auto& t : lista[i]->ListaZajmowanychTerminow)
            if (TerminZajety(*t))
                b.odcinki.push_back({t->Trozp, t->Tzak, i});
    }
    const auto wczesniej = [](const TOdcinek& a, const TOdcinek& c) { return a.poczatek < c.poczatek; };
    if (!std::is_sorted(b.odcinki.begin(), b.odcinki.end(), wczesniej))
        std::sort(b.odcinki.begin(), b.odcinki.end(), wczesniej);
    // Sorted by start, a slot overlaps an earlier one exactly when the
    // latest end before it passes its start, and a later one exactly when
    // the next start comes before its end.
    bool jakies = false;
    int64_t najpozniejszyKoniec = INT64_MIN;
    for (std::size_t k = 0; k < b.odcinki.size(); ++k) {
        const TOdcinek& o = b.odcinki[k];
        const bool zPoprzednim = najpozniejszyKoniec > o.poczatek;
        const bool zNastepnym = k + 1 < b.odcinki.size() && b.odcinki[k + 1].poczatek < o.koniec;
        if (zPoprzednim || zNastepnym) {
            b.nakladajaSie[o.uzupelnienie] = 1;
            jakies = true;
        }
        najpozniejszyKoniec = std::max<int64_t>(najpozniejszyKoniec, o.koniec);
    }
    return jakies;
}

struct TNakladanie {
    const TUzupelnienieHPola* P = nullptr;
    const TTermin* r = nullptr;
    const TUzupelnienieHPola* Q = nullptr;
    const TTermin* q = nullptr;
};

// The overlapping slots of P and Q, in the order of P's and then Q's slots.
bool ZnajdzWParze(const TUzupelnienieHPola& P, const TUzupelnienieHPola& Q, TNakladanie& wynik)
{
    for (const auto& r : P.ListaZajmowanychTerminow) {
        if (!TerminZajety(*r))
            continue;
        for (const auto& q : Q.ListaZajmowanychTerminow) {
            if (TerminZajety(*q) && NakladajaSie(*r, *q)) {
                wynik = {&P, r, &Q, q};
                return true;
            }
        }
    }
    return false;
}

// The first pair of different fields in list order, among the marked
// complements only: an overlapping pair has both marked.
bool PierwszeNakladanie(const THStanowisko& whs, const TBufory& b, TNakladanie& wynik)
{
    const auto& lista = whs.ListaUzupelnienHPol;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!b.nakladajaSie[i])
            continue;
        for (std::size_t j = i + 1; j < lista.size(); ++j) {
            if (b.nakladajaSie[j] && lista[i]->whPole != lista[j]->whPole && ZnajdzWParze(*lista[i], *lista[j], wynik))
                return true;
        }
    }
    return false;
}

QString KodOperacji(const THPole& pole)
{
    return pole.wOperacjiZ && pole.wOperacjiZ->wOperacjiTech ? pole.wOperacjiZ->wOperacjiTech->Kod : QString();
}

} // namespace

bool SprawdzRozstawienieHPol(const THStanowisko& whs, QString& s)
{
    if (!whs.wStanowiska || whs.wStanowiska->Pojemnosc != 1)
        return true;
    TBufory& b = Bufory();
    TNakladanie n;
    if (!OznaczNakladajace(whs, b) || !PierwszeNakladanie(whs, b, n))
        return true;
    const std::initializer_list<TVarRec> argumenty = {
        whs.wStanowiska->Id,           KodOperacji(*n.Q->whPole),     TimeUnitsToDateText(n.q->Trozp),
        TimeUnitsToDateText(n.q->Tzak), KodOperacji(*n.P->whPole),     TimeUnitsToDateText(n.r->Trozp),
        TimeUnitsToDateText(n.r->Tzak)};
    s = Format(QString::fromUtf8(kErr4.Przyczyna), argumenty);
    if (whs.wh)
        DodajProblem(*whs.wh, kErr4, n.Q->whPole, nullptr, QString(), argumenty);
    return false;
}
