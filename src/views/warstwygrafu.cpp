/*
 * Builds the layers that the placement steps work on. ZbudujWarstwy indexes the processes and
 * collects the edges, gives each process a layer from its longest path, splits edges that cross
 * several layers with dummies, sets a first order and then measures the layers. Process i is also
 * Elementy[i], with the dummies after all processes, and later steps rely on that numbering. Layer
 * numbers fall from predecessor to successor, except along edges that a cycle turns the other way.
 */
#include "views/warstwygrafu.h"

#include <algorithm>

#include "views/ryszlecenia.h"

namespace {

// Per process the indices of the neighbours whose layers it stands above:
// its successors, or its predecessors when processes are pushed toward
// them.
TSasiedzi Sasiedzi(const TRysZlecenia& rz, const TUkladWarstw& uklad)
{
    TSasiedzi sasiedzi(rz.ListaRysProcesuT.size());
    for (std::size_t i = 0; i < sasiedzi.size(); ++i) {
        const TRysProcesuT& rp = *rz.ListaRysProcesuT[i];
        const auto& lista = rz.Ustawienia().GrafDoLewej ? rp.ListaPoprzednikowRys : rp.ListaNastepnikowRys;
        for (const TRysProcesuT* n : lista)
            sasiedzi[i].push_back(uklad.IndeksProcesu(n));
    }
    return sasiedzi;
}

// Without a cycle the passes settle on the longest paths, which one walk
// finds in linear time; only a cycle needs the bounded passes.
void UstalWarstwy(const TRysZlecenia& rz, TUkladWarstw& uklad)
{
    const TSasiedzi sasiedzi = Sasiedzi(rz, uklad);
    uklad.WarstwaProcesu.assign(sasiedzi.size(), 0);
    // The walk may have raised some layers before it failed; WarstwyPrzebiegami clears them before
    // it starts.
    if (!WarstwyBezCykli(sasiedzi, uklad.WarstwaProcesu))
        uklad.PrzebiegiWarstw = WarstwyPrzebiegami(sasiedzi, uklad.WarstwaProcesu);
    uklad.F = *std::max_element(uklad.WarstwaProcesu.begin(), uklad.WarstwaProcesu.end());
    // Counting from the predecessors makes the numbers rise along the edges, so they are mirrored:
    // a chain numbered 0, 1, 2 becomes 2, 1, 0, and predecessors again have the higher layer.
    if (rz.Ustawienia().GrafDoLewej)
        for (int32_t& w : uklad.WarstwaProcesu)
            w = uklad.F - w;
}

void Polacz(TElementGrafu& wczesniejszy, TElementGrafu& pozniejszy)
{
    wczesniejszy.ListaPrawo.push_back(&pozniejszy);
    pozniejszy.ListaLewo.push_back(&wczesniejszy);
}

// Processes must be added before any dummy so that their indices match the list. Elements are
// allocated one by one, so the raw pointers in the neighbour lists and in AtrapyKrawedzi stay
// valid while Elementy grows.
void UtworzElementy(const TRysZlecenia& rz, TUkladWarstw& uklad)
{
    for (std::size_t i = 0; i < rz.ListaRysProcesuT.size(); ++i) {
        auto e = std::make_unique<TElementGrafu>();
        e->wRysProcesuT = rz.ListaRysProcesuT[i].get();
        e->Warstwa = uklad.WarstwaProcesu[i];
        uklad.Elementy.push_back(std::move(e));
    }
    uklad.AtrapyKrawedzi.resize(uklad.E.size());
    for (std::size_t k = 0; k < uklad.E.size(); ++k) {
        TKrawedz* krawedz = uklad.E[k];
        const std::size_t p = uklad.IndeksProcesu(krawedz->wRysProcesuP);
        const std::size_t s = uklad.IndeksProcesu(krawedz->wRysProcesuN);
        const int32_t wp = uklad.WarstwaProcesu[p];
        const int32_t ws = uklad.WarstwaProcesu[s];
        // An edge to the same or a higher layer, as in a cycle, gets neither dummies nor links, so
        // it has no pull on the placement.
        if (ws >= wp)
            continue;
        TElementGrafu* poprzedni = uklad.Elementy[p].get();
        // From layer 4 to layer 1 this makes dummies in 3 and 2, stored in that order from
        // predecessor to successor; between adjacent layers it makes none and the two processes
        // are linked directly.
        for (int32_t w = wp - 1; w > ws; --w) {
            auto atrapa = std::make_unique<TElementGrafu>();
            atrapa->wKrawedzi = krawedz;
            atrapa->Warstwa = w;
            Polacz(*poprzedni, *atrapa);
            poprzedni = atrapa.get();
            uklad.AtrapyKrawedzi[k].push_back(atrapa.get());
            uklad.Elementy.push_back(std::move(atrapa));
        }
        Polacz(*poprzedni, *uklad.Elementy[s]);
    }
}

// Depth first from every process in list order, each appended when first
// reached and followed by its predecessors. An explicit stack keeps the
// visiting order of the recursive walk without its depth limit.
void UlozWedlugPoprzednikow(const TRysZlecenia& rz, TUkladWarstw& uklad)
{
    struct Krok {
        std::size_t proces;
        std::size_t nastepny;
    };
    const std::size_t n = rz.ListaRysProcesuT.size();
    std::vector<bool> odwiedzony(n, false);
    std::vector<Krok> stos;
    const auto odwiedz = [&](std::size_t i) {
        odwiedzony[i] = true;
        TElementGrafu* e = uklad.Elementy[i].get();
        uklad.Warstwy[static_cast<std::size_t>(e->Warstwa)].push_back(e);
        stos.push_back({i, 0});
    };
    for (std::size_t start = 0; start < n; ++start) {
        if (odwiedzony[start])
            continue;
        odwiedz(start);
        while (!stos.empty()) {
            Krok& krok = stos.back();
            const auto& poprzednicy = rz.ListaRysProcesuT[krok.proces]->ListaPoprzednikowRys;
            if (krok.nastepny == poprzednicy.size()) {
                stos.pop_back();
                continue;
            }
            // The step counter must advance before odwiedz, whose push can reallocate the stack
            // and leave krok dangling.
            const std::size_t p = uklad.IndeksProcesu(poprzednicy[krok.nastepny++]);
            if (!odwiedzony[p])
                odwiedz(p);
        }
    }
}

void UlozPoczatkowo(const TRysZlecenia& rz, TUkladWarstw& uklad, bool SortowacKolumny)
{
    uklad.Warstwy.assign(static_cast<std::size_t>(uklad.F) + 1, {});
    const std::size_t n = rz.ListaRysProcesuT.size();
    if (SortowacKolumny)
        UlozWedlugPoprzednikow(rz, uklad);
    else
        for (std::size_t i = 0; i < n; ++i)
            uklad.Warstwy[static_cast<std::size_t>(uklad.Elementy[i]->Warstwa)].push_back(uklad.Elementy[i].get());
    // Dummies start behind all processes of their layer, in the order of the edges in E.
    for (std::size_t i = n; i < uklad.Elementy.size(); ++i)
        uklad.Warstwy[static_cast<std::size_t>(uklad.Elementy[i]->Warstwa)].push_back(uklad.Elementy[i].get());
    for (auto& warstwa : uklad.Warstwy)
        Ponumeruj(warstwa);
}

void UstalRozmiary(const TUstawieniaGrafu& u, TUkladWarstw& uklad)
{
    // Starting from the node size keeps a layer of dummies alone, or an empty one, from having no
    // thickness.
    uklad.Grubosc.assign(uklad.Warstwy.size(), u.rozmiarWezla);
    uklad.Rozpietosc.assign(uklad.Warstwy.size(), 0);
    for (const auto& e : uklad.Elementy) {
        const auto s = static_cast<std::size_t>(e->Warstwa);
        if (e->wRysProcesuT) {
            const TRozmiarPudla r = RozmiarPudla(u, e->wRysProcesuT->ListaWezlow.size());
            uklad.Grubosc[s] = std::max(uklad.Grubosc[s], u.GrafPoziomo ? r.W : r.H);
            // The slot includes the spacing to its neighbours, so packing slots edge to edge
            // already leaves the gaps between boxes.
            e->Rozmiar = u.GrafPoziomo ? r.H + u.dystWwPionie : r.W + u.dystWwPoziomie;
        } else {
            e->Rozmiar = 24;
        }
        uklad.Rozpietosc[s] += e->Rozmiar;
    }
    uklad.K = *std::max_element(uklad.Rozpietosc.begin(), uklad.Rozpietosc.end());
}

} // namespace

// Expects warstwa zeroed and as long as sasiedzi. A process becomes ready once all its neighbours
// are final, so its layer is one above the highest of them: with A over B and C, and B over C, the
// layers are C 0, B 1, A 2. Processes on a cycle, or above one, never become ready, which makes
// the result false.
bool WarstwyBezCykli(const TSasiedzi& sasiedzi, std::vector<int32_t>& warstwa)
{
    const std::size_t n = sasiedzi.size();
    std::vector<std::size_t> pozostalo(n);
    std::vector<std::vector<std::size_t>> zaleznePrzez(n);
    std::vector<std::size_t> gotowe;
    for (std::size_t i = 0; i < n; ++i) {
        // A neighbour listed twice is counted twice here and also entered twice below, so the
        // count still reaches zero.
        pozostalo[i] = sasiedzi[i].size();
        for (const std::size_t s : sasiedzi[i])
            zaleznePrzez[s].push_back(i);
        if (pozostalo[i] == 0)
            gotowe.push_back(i);
    }
    for (std::size_t g = 0; g < gotowe.size(); ++g) {
        const std::size_t s = gotowe[g];
        for (const std::size_t i : zaleznePrzez[s]) {
            warstwa[i] = std::max(warstwa[i], warstwa[s] + 1);
            if (--pozostalo[i] == 0)
                gotowe.push_back(i);
        }
    }
    return gotowe.size() == n;
}

// Layers are updated in place until a pass changes nothing or the limit is reached. Two processes
// in a cycle get 1 and 2, then 3 and 4, then 5 and 6, where the limit of three passes stops them
// and layers 0 to 4 stay empty.
int32_t WarstwyPrzebiegami(const TSasiedzi& sasiedzi, std::vector<int32_t>& warstwa)
{
    std::fill(warstwa.begin(), warstwa.end(), 0);
    const std::size_t limit = sasiedzi.size() + 1;
    int32_t przebiegi = 0;
    bool zmiana = true;
    while (zmiana && static_cast<std::size_t>(przebiegi) < limit) {
        zmiana = false;
        ++przebiegi;
        for (std::size_t i = 0; i < sasiedzi.size(); ++i) {
            int32_t v = 0;
            for (const std::size_t s : sasiedzi[i])
                v = std::max(v, warstwa[s] + 1);
            zmiana = zmiana || v != warstwa[i];
            warstwa[i] = v;
        }
    }
    return przebiegi;
}

std::size_t TUkladWarstw::IndeksProcesu(const TRysProcesuT* rp) const
{
    // Throws for a process that was not in the drawing's list when the layout was built.
    return indeksy.at(rp);
}

// No nodes measure the same as one. In a horizontal graph with the default settings three nodes
// give W 20 + 36 + 160 = 216 and H 20 + 36 + 10 = 66.
TRozmiarPudla RozmiarPudla(const TUstawieniaGrafu& u, std::size_t liczbaWezlow)
{
    const int32_t m = liczbaWezlow < 1 ? 0 : static_cast<int32_t>(liczbaWezlow) - 1;
    const int32_t rozrzut = u.RandomWysWezla ? 10 : 0;
    if (u.GrafPoziomo)
        return {2 * u.dXWezla + u.rozmiarWezla + m * u.dystWwPoziomie, 2 * u.dYWezla + u.rozmiarWezla + rozrzut};
    return {2 * u.dXWezla + u.rozmiarWezla + rozrzut, 2 * u.dYWezla + u.rozmiarWezla + m * u.dystWwPionie};
}

// Needs K and Rozpietosc already set; the division in double keeps a half unit when the free room
// is odd.
void UpakujWarstweWSrodku(TUkladWarstw& uklad, std::size_t s)
{
    double c = (uklad.K - uklad.Rozpietosc[s]) / 2.0;
    for (TElementGrafu* e : uklad.Warstwy[s]) {
        e->Srodek = c + e->Rozmiar / 2.0;
        c += e->Rozmiar;
    }
}

// An element without links keeps its own centre, which also avoids dividing by zero. Parallel
// edges between the same two elements weigh once each.
double SredniSrodekSasiadow(const TElementGrafu& e)
{
    if (e.ListaLewo.empty() && e.ListaPrawo.empty())
        return e.Srodek;
    double suma = 0.0;
    for (const TElementGrafu* s : e.ListaLewo)
        suma += s->Srodek;
    for (const TElementGrafu* s : e.ListaPrawo)
        suma += s->Srodek;
    return suma / static_cast<double>(e.ListaLewo.size() + e.ListaPrawo.size());
}

void Ponumeruj(std::vector<TElementGrafu*>& warstwa)
{
    for (std::size_t i = 0; i < warstwa.size(); ++i)
        warstwa[i]->Pozycja = static_cast<int32_t>(i);
}

TUkladWarstw ZbudujWarstwy(const TRysZlecenia& rz, bool SortowacKolumny)
{
    TUkladWarstw uklad;
    if (rz.ListaRysProcesuT.empty())
        return uklad;
    for (std::size_t i = 0; i < rz.ListaRysProcesuT.size(); ++i)
        uklad.indeksy.emplace(rz.ListaRysProcesuT[i].get(), i);
    for (const auto& rp : rz.ListaRysProcesuT)
        for (TKrawedz* k : rp->ListaKrawedzi)
            if (k->wRysProcesuP) {
                // Waypoints left by an earlier layout would otherwise count as part of the new
                // route.
                k->Punkty.clear();
                uklad.E.push_back(k);
            }
    UstalWarstwy(rz, uklad);
    UtworzElementy(rz, uklad);
    UlozPoczatkowo(rz, uklad, SortowacKolumny);
    UstalRozmiary(rz.Ustawienia(), uklad);
    return uklad;
}
