/*
 * Finds earliest and latest times, slack and the critical flag by a forward pass, a path length
 * read from its result, and a backward pass from that length. ObliczSciezkeKrytyczna_i_Luzy turns
 * the pointer links into positions and two link orders; if that succeeds, one sweep each way is
 * enough, otherwise repeated sweeps run until nothing changes or a bound is met. Both routes share
 * the reset, the chain setters UstawWprzod and UstawWstecz, and the slack step. The sequence
 * reset, forward, length, backward, slack must be kept, since each step reads what the previous
 * ones wrote.
 */
#include "model/sciezkakrytyczna.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/tzlecenieprod.h"

namespace {

using TLinki = std::vector<TProcesZlec*> TProcesZlec::*;

// A longest variant time of 5 with a transfer batch of 10 gives 50.
int32_t Czas(const TZlecenieProd& z, const TOperacjaZlec& o)
{
    return o.MaxT() * z.LiczbaSztuk_wPartii;
}

void Zeruj(TZlecenieProd& z)
{
    for (const auto& pz : z.ListaProcesowZ)
        for (const auto& o : pz->ListaOperacjiZ) {
            // The forward pass writes EF only when ES changes. Its starts count up from 0, so -1
            // differs from them and forces the first write; a start left from an earlier run could
            // match and keep an outdated EF.
            o->ES = o->EF = o->LS = o->LF = -1;
            o->Luz = 0;
            o->CzyKrytyczna = false;
        }
}

// The length of the critical path: the end of the main instance, else the
// latest end of any instance.
int32_t DlugoscSciezki(const TZlecenieProd& z)
{
    // The main instance decides alone, even when another instance ends later.
    if (z.wProcesuZ && !z.wProcesuZ->ListaOperacjiZ.empty())
        return z.wProcesuZ->ListaOperacjiZ.back()->EF;
    int32_t c = 0;
    bool jest = false;
    for (const auto& pz : z.ListaProcesowZ)
        if (!pz->ListaOperacjiZ.empty()) {
            // The first end found is taken as it stands, not compared with the initial 0.
            c = jest ? std::max(c, pz->ListaOperacjiZ.back()->EF) : pz->ListaOperacjiZ.back()->EF;
            jest = true;
        }
    return c;
}

// Gives every operation the latest finish c and the start that fits it: with c = 100 and a
// duration of 30, LF is 100 and LS 70. UstawWstecz skips an operation whose LF is already right,
// so LS must match beforehand; the repeated passes also read LS of instances they have not reached
// yet.
void PoczatekWstecz(TZlecenieProd& z, int32_t c)
{
    for (const auto& pz : z.ListaProcesowZ)
        for (const auto& o : pz->ListaOperacjiZ) {
            o->LF = c;
            o->LS = c - Czas(z, *o);
        }
}

void Luzy(TZlecenieProd& z)
{
    for (const auto& pz : z.ListaProcesowZ)
        for (std::size_t i = 0; i < pz->ListaOperacjiZ.size(); ++i) {
            TOperacjaZlec& o = *pz->ListaOperacjiZ[i];
            o.Luz = o.LS - o.ES;
            // An instance ending after the main one gets a negative slack and so counts as
            // critical too.
            o.CzyKrytyczna = o.Luz < 1;
            // Both passes leave the operations of an instance end to end, so they share one slack
            // and the first can stand for the whole instance.
            if (i == 0)
                pz->LuzCPM = o.Luz;
        }
}

// Operations of one instance from s on, each starting where the previous
// one ends; true when a start changed.
bool UstawWprzod(const TZlecenieProd& z, TProcesZlec& pz, int32_t s)
{
    bool zmiana = false;
    for (const auto& o : pz.ListaOperacjiZ) {
        // Durations do not change during the calculation, so an unchanged start means EF is right
        // as well. From s = 10, durations 5 and 8 give 10-15 and 15-23.
        if (o->ES != s) {
            o->ES = s;
            o->EF = s + Czas(z, *o);
            zmiana = true;
        }
        s = o->EF;
    }
    return zmiana;
}

// Operations of one instance from the last back, the last ending at f.
bool UstawWstecz(const TZlecenieProd& z, TProcesZlec& pz, int32_t f)
{
    bool zmiana = false;
    for (auto o = pz.ListaOperacjiZ.rbegin(); o != pz.ListaOperacjiZ.rend(); ++o) {
        // Mirror of UstawWprzod: from f = 23, durations 8 and 5, taken from the last operation,
        // give 15-23 and 10-15.
        if ((*o)->LF != f) {
            (*o)->LF = f;
            (*o)->LS = f - Czas(z, **o);
            zmiana = true;
        }
        f = (*o)->LS;
    }
    return zmiana;
}

// --- Repeated passes -------------------------------------------------------

// The finish an instance passes on: its last operation's end, or for an
// instance without operations the latest finish of its own predecessors.
int32_t Koniec(const TProcesZlec& q, int32_t glebokosc, int32_t n)
{
    if (!q.ListaOperacjiZ.empty())
        return q.ListaOperacjiZ.back()->EF;
    int32_t r = 0;
    // Stops the recursion when instances without operations form a cycle. The depth starts at 1,
    // and while links stay inside the order a walk deeper than n must have met some instance
    // twice.
    if (n < glebokosc)
        return r;
    for (const TProcesZlec* p : q.ListaPoprzednikowProcesuZ)
        if (p != &q)
            r = std::max(r, Koniec(*p, glebokosc + 1, n));
    return r;
}

// The start an instance demands of those before it: its first operation's LS, or without
// operations the earliest start among its own successors. With no successors that is c, which
// restricts nothing.
int32_t Start(const TProcesZlec& q, int32_t glebokosc, int32_t n, int32_t c)
{
    if (!q.ListaOperacjiZ.empty())
        return q.ListaOperacjiZ.front()->LS;
    int32_t r = c;
    if (n < glebokosc)
        return r;
    for (const TProcesZlec* p : q.ListaNastepnikowProcesuZ)
        if (p != &q)
            r = std::min(r, Start(*p, glebokosc + 1, n, c));
    return r;
}

template <class Przebieg>
void Powtarzaj(int32_t n, Przebieg przebieg)
{
    // The pass runs before the bound is tested, so n = 3 allows five passes. Links that form a
    // cycle can push the times further on each pass, and only the bound ends that.
    for (int32_t k = 1;; ++k)
        if (!przebieg() || k > n + 1)
            return;
}

void PrzebiegiWprzod(TZlecenieProd& z, int32_t n)
{
    Powtarzaj(n, [&] {
        bool zmiana = false;
        for (const auto& pz : z.ListaProcesowZ) {
            int32_t s = 0;
            for (const TProcesZlec* q : pz->ListaPoprzednikowProcesuZ)
                if (q != pz.get())
                    s = std::max(s, Koniec(*q, 1, n));
            // The setter stands left of the || so that it runs for every instance; the other way
            // round, the first change would skip the rest of the pass.
            zmiana = UstawWprzod(z, *pz, s) || zmiana;
        }
        return zmiana;
    });
}

void PrzebiegiWstecz(TZlecenieProd& z, int32_t n, int32_t c)
{
    Powtarzaj(n, [&] {
        bool zmiana = false;
        for (const auto& pz : z.ListaProcesowZ) {
            // The path's end caps every finish; successors can only bring it earlier.
            int32_t f = c;
            for (const TProcesZlec* q : pz->ListaNastepnikowProcesuZ)
                if (q != pz.get())
                    f = std::min(f, Start(*q, 1, n, c));
            zmiana = UstawWstecz(z, *pz, f) || zmiana;
        }
        return zmiana;
    });
}

// --- One pass in link order ------------------------------------------------

using TIndeksy = std::vector<std::vector<std::size_t>>;

// The links of every instance as positions in the order's list, without
// self-links; none when a link leaves the order.
std::optional<TIndeksy> Linki(const TZlecenieProd& z, TLinki linki)
{
    const std::size_t n = z.ListaProcesowZ.size();
    std::unordered_map<const TProcesZlec*, std::size_t> indeks;
    indeks.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        indeks.emplace(z.ListaProcesowZ[i].get(), i);
    TIndeksy wynik(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TProcesZlec* pz = z.ListaProcesowZ[i].get();
        for (const TProcesZlec* q : pz->*linki) {
            if (q == pz)
                continue;
            const auto j = indeks.find(q);
            if (j == indeks.end())
                return std::nullopt;
            // A repeated link is stored twice. That does no harm: Kolejnosc counts and releases it
            // twice, and a maximum or minimum ignores duplicates.
            wynik[i].push_back(j->second);
        }
    }
    return wynik;
}

// The positions ordered so that each comes after those it is linked to;
// none when the links form a cycle.
std::optional<std::vector<std::size_t>> Kolejnosc(const TIndeksy& linki)
{
    // Counts the links each position waits for and releases a position when its count reaches 0.
    // Links {}, {0}, {0, 1} give counts 0, 1, 2 and the order 0, 1, 2.
    const std::size_t n = linki.size();
    std::vector<std::size_t> oczekuje(n, 0);
    TIndeksy zwalnia(n);
    for (std::size_t i = 0; i < n; ++i)
        for (const std::size_t j : linki[i]) {
            ++oczekuje[i];
            zwalnia[j].push_back(i);
        }
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (oczekuje[i] == 0)
            kolejnosc.push_back(i);
    // Goes by index because the list grows while it is being read.
    for (std::size_t k = 0; k < kolejnosc.size(); ++k)
        for (const std::size_t i : zwalnia[kolejnosc[k]])
            if (--oczekuje[i] == 0)
                kolejnosc.push_back(i);
    // Positions on a cycle, or behind one, never reach 0 and are left out.
    if (kolejnosc.size() != n)
        return std::nullopt;
    return kolejnosc;
}

// The links as positions, with one processing order per direction: wprzod puts predecessors first,
// wstecz puts successors first.
struct TSiec {
    TIndeksy poprzednicy;
    TIndeksy nastepnicy;
    std::vector<std::size_t> wprzod;
    std::vector<std::size_t> wstecz;
};

std::optional<TSiec> Siec(const TZlecenieProd& z)
{
    // The two link lists are read separately and need not mirror each other, so each gets its own
    // order and its own cycle check.
    auto poprzednicy = Linki(z, &TProcesZlec::ListaPoprzednikowProcesuZ);
    auto nastepnicy = Linki(z, &TProcesZlec::ListaNastepnikowProcesuZ);
    if (!poprzednicy || !nastepnicy)
        return std::nullopt;
    auto wprzod = Kolejnosc(*poprzednicy);
    auto wstecz = Kolejnosc(*nastepnicy);
    if (!wprzod || !wstecz)
        return std::nullopt;
    return TSiec{std::move(*poprzednicy), std::move(*nastepnicy), std::move(*wprzod), std::move(*wstecz)};
}

void JedenPrzebiegWprzod(TZlecenieProd& z, const TSiec& siec)
{
    std::vector<int32_t> koniec(z.ListaProcesowZ.size(), 0);
    for (const std::size_t i : siec.wprzod) {
        TProcesZlec& pz = *z.ListaProcesowZ[i];
        int32_t s = 0;
        for (const std::size_t j : siec.poprzednicy[i])
            s = std::max(s, koniec[j]);
        UstawWprzod(z, pz, s);
        // An instance without operations passes its start on, as Koniec does by recursion. The
        // order of wprzod makes koniec[j] final before it is read: predecessors ending at 12 and
        // 20 give a start of 20.
        koniec[i] = pz.ListaOperacjiZ.empty() ? s : pz.ListaOperacjiZ.back()->EF;
    }
}

void JedenPrzebiegWstecz(TZlecenieProd& z, const TSiec& siec, int32_t c)
{
    std::vector<int32_t> start(z.ListaProcesowZ.size(), c);
    for (const std::size_t i : siec.wstecz) {
        TProcesZlec& pz = *z.ListaProcesowZ[i];
        int32_t f = c;
        for (const std::size_t j : siec.nastepnicy[i])
            f = std::min(f, start[j]);
        UstawWstecz(z, pz, f);
        // Without operations the limit f goes on unchanged to the predecessors, as in Start.
        start[i] = pz.ListaOperacjiZ.empty() ? f : pz.ListaOperacjiZ.front()->LS;
    }
}

} // namespace

void ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(TZlecenieProd& zlecenie)
{
    const auto n = static_cast<int32_t>(zlecenie.ListaProcesowZ.size());
    if (n == 0)
        return;
    Zeruj(zlecenie);
    PrzebiegiWprzod(zlecenie, n);
    const int32_t c = DlugoscSciezki(zlecenie);
    zlecenie.CrPath = c;
    PoczatekWstecz(zlecenie, c);
    PrzebiegiWstecz(zlecenie, n, c);
    Luzy(zlecenie);
}

void ObliczSciezkeKrytyczna_i_Luzy(TZlecenieProd& zlecenie)
{
    if (zlecenie.ListaProcesowZ.empty())
        return;
    // Built before anything is written; the fallback does its own reset.
    const std::optional<TSiec> siec = Siec(zlecenie);
    if (!siec) {
        ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(zlecenie);
        return;
    }
    Zeruj(zlecenie);
    JedenPrzebiegWprzod(zlecenie, *siec);
    const int32_t c = DlugoscSciezki(zlecenie);
    zlecenie.CrPath = c;
    PoczatekWstecz(zlecenie, c);
    JedenPrzebiegWstecz(zlecenie, *siec, c);
    Luzy(zlecenie);
}
