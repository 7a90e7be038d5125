/*
 * Draws an order, a process or a technology structure as process boxes joined by edges. The
 * building methods first create a box per process, then look up each predecessor's index and join
 * the two boxes, so box i must always belong to process i of the list being drawn. For an order
 * the critical path is marked last, over the finished nodes and edges. The caller's lists own the
 * nodes and edges; this class owns only the boxes.
 */
#include "views/ryszlecenia.h"

#include <type_traits>
#include <unordered_map>

#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "views/ukladgrafu.h"

namespace {

// Index of each entry, the first one where an entry repeats.
template <class Lista>
auto Indeksy(const Lista& lista)
{
    using T = std::remove_cvref_t<decltype(*lista[0])>;
    // Taking &* of an entry gives a plain pointer for smart and raw pointers alike, so one
    // template serves both the order's and the technology's list. emplace leaves a key that is
    // already there untouched, which keeps the first index.
    std::unordered_map<const T*, std::size_t> indeksy;
    for (std::size_t i = 0; i < lista.size(); ++i)
        indeksy.emplace(&*lista[i], i);
    return indeksy;
}

// Node k of a box stands for operation k of the order's process. A box without such a process, or
// an index past its operations, counts as not critical.
bool InstancjaKrytyczna(const TRysProcesuT& rp, std::size_t k)
{
    return rp.wProcesuZ && k < rp.wProcesuZ->ListaOperacjiZ.size() && rp.wProcesuZ->ListaOperacjiZ[k]->CzyKrytyczna;
}

// An edge between processes stays critical only when the predecessor's last
// operation ends exactly where the successor's first one starts.
bool StykKrytyczny(const TKrawedz& k)
{
    const TProcesZlec* p = k.wRysProcesuP->wProcesuZ;
    const TProcesZlec* n = k.wRysProcesuN->wProcesuZ;
    if (!p || !n || p->ListaOperacjiZ.empty() || n->ListaOperacjiZ.empty())
        return false;
    // An end at 120 and a start at 120 touch; a start at 130 leaves a gap of 10, and the edge is
    // not critical even though both its nodes are.
    return p->ListaOperacjiZ.back()->EF == n->ListaOperacjiZ.front()->ES;
}

} // namespace

TRysZlecenia::TRysZlecenia(const TUstawieniaGrafu& ustawienia) : ustawienia_(ustawienia) {}

// The returned pointer stays valid while the list grows, because the vector moves only the owning
// pointers and not the boxes themselves.
TRysProcesuT* TRysZlecenia::DodajRysProcesu(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK)
{
    auto rp = std::make_unique<TRysProcesuT>(ustawienia_, wpt, licznikProcesow_++);
    rp->UtworzListeWezlowIKrawedziProcesu(wpt, ListaW, ListaK);
    ListaRysProcesuT.push_back(std::move(rp));
    return ListaRysProcesuT.back().get();
}

void TRysZlecenia::UtworzListeRysProcesowT(TZlecenieProd* wzp, TListaWezlow& ListaW, TListaKrawedzi& ListaK)
{
    if (!wzp)
        return;
    const auto& procesy = wzp->ListaProcesowZ;
    // All boxes are made before the first edge, since a predecessor may stand later in the list
    // than its successor. The order's process is attached here because OznaczSciezkeKrytyczna
    // reads the operations through it.
    for (const auto& pz : procesy)
        DodajRysProcesu(pz->wProcesuT, ListaW, ListaK)->wProcesuZ = pz.get();
    const auto indeksy = Indeksy(procesy);
    for (std::size_t i = 0; i < procesy.size(); ++i)
        for (const TProcesZlec* poprzednik : procesy[i]->ListaPoprzednikowProcesuZ)
            PolaczZPoprzednikiem(indeksy, poprzednik, i, QString(), ListaK);
    OznaczSciezkeKrytyczna(wzp);
}

void TRysZlecenia::UtworzRysProcesuT(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK)
{
    DodajRysProcesu(wpt, ListaW, ListaK);
}

void TRysZlecenia::UtworzListeRysProcesowTechnologii(TProcesTech* wpt, TListaWezlow& ListaW,
                                                     TListaKrawedzi& ListaK)
{
    if (!wpt)
        return;
    // Boxes and index both come from this one list. Positions match only when ListaRysProcesuT was
    // empty on entry, which holds for the fresh object TRysunekGrafu makes for every drawing.
    std::vector<TProcesTech*> procesy{wpt};
    wpt->DodajPoprzednikiDoListy(procesy);
    for (TProcesTech* p : procesy)
        DodajRysProcesu(p, ListaW, ListaK);
    const auto indeksy = Indeksy(procesy);
    for (std::size_t i = 0; i < procesy.size(); ++i)
        for (const TProcesTech* poprzednik : procesy[i]->ListaPoprzednikowProcesu)
            PolaczZPoprzednikiem(indeksy, poprzednik, i, QStringLiteral("x"), ListaK);
}

template <class T>
void TRysZlecenia::PolaczZPoprzednikiem(const std::unordered_map<const T*, std::size_t>& indeksy, const T* poprzednik,
                                       std::size_t i, const QString& Etykieta, TListaKrawedzi& ListaK)
{
    // A predecessor that is not in the drawn list gets no edge, nor does a process that names
    // itself.
    const auto it = indeksy.find(poprzednik);
    if (it != indeksy.end() && it->second != i)
        DodajKrawedzProcesow(ListaRysProcesuT[it->second].get(), ListaRysProcesuT[i].get(), Etykieta, ListaK);
}

TKrawedz* TRysZlecenia::DodajKrawedzProcesow(TRysProcesuT* wrpP, TRysProcesuT* wrp, const QString& Etykieta,
                                             TListaKrawedzi& ListaK)
{
    if (!wrpP || !wrp || wrpP->ListaWezlow.empty() || wrp->ListaWezlow.empty())
        return nullptr;
    auto k = std::make_unique<TKrawedz>();
    k->WezelPoczatkowy = wrpP->ListaWezlow.back();
    k->WezelKoncowy = wrp->ListaWezlow.front();
    k->wRysProcesuP = wrpP;
    k->wRysProcesuN = wrp;
    k->Etykieta = Etykieta;
    // The edge is filed with the successor's box only, so a walk over the boxes meets it once. The
    // plain pointer is taken before the move and stays valid, as the edge itself does not move.
    wrp->ListaKrawedzi.push_back(k.get());
    wrp->ListaPoprzednikowRys.push_back(wrpP);
    wrpP->ListaNastepnikowRys.push_back(wrp);
    ListaK.push_back(std::move(k));
    return ListaK.back().get();
}

void TRysZlecenia::OznaczSciezkeKrytyczna(TZlecenieProd* wzp)
{
    if (!wzp || ListaRysProcesuT.empty())
        return;
    // Must run before the loops below, which read the critical flags and, through StykKrytyczny,
    // the times of the operations.
    wzp->ObliczSciezkeKrytyczna_i_Luzy();
    for (const auto& rp : ListaRysProcesuT) {
        for (std::size_t k = 0; k < rp->ListaWezlow.size(); ++k)
            rp->ListaWezlow[k]->Krytyczny = InstancjaKrytyczna(*rp, k);
        rp->bCrPatch = InstancjaKrytyczna(*rp, 0);
    }
    // A separate pass, because an edge may join nodes of two boxes and both must have been marked
    // already.
    for (const auto& rp : ListaRysProcesuT) {
        for (TKrawedz* k : rp->ListaKrawedzi) {
            k->Krytyczna = k->WezelPoczatkowy->Krytyczny && k->WezelKoncowy->Krytyczny;
            // Edges made by DodajKrawedzProcesow carry both boxes, which StykKrytyczny
            // dereferences. Any edge without wRysProcesuP keeps the result of its two nodes.
            if (k->Krytyczna && k->wRysProcesuP)
                k->Krytyczna = StykKrytyczny(*k);
        }
    }
}

void TRysZlecenia::UlozGraf(bool SortowacKolumny)
{
    UlozGrafWarstwami(*this, SortowacKolumny);
}

TRysProcesuT* TRysZlecenia::JestJuzNaLiscie(const TProcesTech* wpt) const
{
    for (const auto& rp : ListaRysProcesuT)
        if (rp->wProcesuT == wpt)
            return rp.get();
    return nullptr;
}

QString TRysZlecenia::Opis() const
{
    QString s = QStringLiteral("Zlecenie ") + Nazwa + QStringLiteral("\r\nRysunekGrafu:")
                + QString::number(ustawienia_.rozmiarWezla)
                + QStringLiteral("p(%1,%2),k(%3,%4)").arg(px0).arg(py0).arg(px1).arg(py1);
    for (const auto& rp : ListaRysProcesuT)
        s += QStringLiteral("\r\n") + rp->Opis();
    return s;
}
