// The drawing of one order (or the frame of a process drawing): its
// process boxes in building order, built from the programme, and its
// origin and extent after the layout.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "views/elementygrafu.h"

class TProcesTech;
class TZlecenieProd;

class TRysZlecenia {
public:
    explicit TRysZlecenia(const TUstawieniaGrafu& ustawienia);

    QString Nazwa;
    // In building order: the order of the processes for the layout.
    std::vector<std::unique_ptr<TRysProcesuT>> ListaRysProcesuT;
    // The origin is always (20, 20).
    int32_t px0 = 20;
    int32_t py0 = 20;
    int32_t px1 = 0;
    int32_t py1 = 0;

    const TUstawieniaGrafu& Ustawienia() const { return ustawienia_; }

    // The order's processes and the edges between them, then its critical
    // path.
    void UtworzListeRysProcesowT(TZlecenieProd* wzp, TListaWezlow& ListaW, TListaKrawedzi& ListaK);
    // One process with its operation chain.
    void UtworzRysProcesuT(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK);
    // The process and all its predecessors, each edge labelled "x".
    void UtworzListeRysProcesowTechnologii(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK);
    // An edge from the last node of wrpP to the first node of wrp, linking
    // the two boxes; nullptr when either is missing or has no node.
    TKrawedz* DodajKrawedzProcesow(TRysProcesuT* wrpP, TRysProcesuT* wrp, const QString& Etykieta,
                                   TListaKrawedzi& ListaK);
    void OznaczSciezkeKrytyczna(TZlecenieProd* wzp);
    // The layered layout; SortowacKolumny false keeps the list order as the
    // initial order of the layers and skips the crossing sweeps.
    void UlozGraf(bool SortowacKolumny);
    TRysProcesuT* JestJuzNaLiscie(const TProcesTech* wpt) const;
    QString Opis() const;

private:
    // An edge from the box of poprzednik (found by its index in the list
    // being drawn) to box i, unless it is box i itself.
    template <class T>
    void PolaczZPoprzednikiem(const std::unordered_map<const T*, std::size_t>& indeksy, const T* poprzednik,
                              std::size_t i, const QString& Etykieta, TListaKrawedzi& ListaK);
    TRysProcesuT* DodajRysProcesu(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK);

    const TUstawieniaGrafu& ustawienia_;
    // Numbers the process boxes in creation order.
    int32_t licznikProcesow_ = 0;
};
