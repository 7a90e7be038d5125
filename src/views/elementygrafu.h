// The pieces of a graph drawing: an operation node, an edge and the box of
// one process with its nodes. They hold plain coordinates in drawing units;
// the drawing object owns the nodes and edges, a process box only refers to
// them.
#pragma once
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "views/ustawieniagrafu.h"

class TProcesTech;
class TProcesZlec;
class TRysProcesuT;

class TWezel {
public:
    // Top-left corner of the node's square of side rozmiarWezla.
    int32_t x = 0;
    int32_t y = 0;
    int32_t dNapisuX = 0;
    int32_t dNapisuY = 0;
    TRysProcesuT* wRysProcesuT = nullptr;
    QString Nazwa;
    // The time label.
    QString Cecha1;
    bool Krytyczny = false;

    QString Opis() const;
};

class TKrawedz {
public:
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    TWezel* WezelPoczatkowy = nullptr;
    TWezel* WezelKoncowy = nullptr;
    // Both empty for an edge inside one process.
    TRysProcesuT* wRysProcesuP = nullptr;
    TRysProcesuT* wRysProcesuN = nullptr;
    // Routed waypoints, or the two control points of a Bezier edge.
    std::vector<QPoint> Punkty;
    QString Etykieta;
    bool Krytyczna = false;
    bool Bezier = false;
    // Cross-axis port offsets at the start and at the end node.
    int32_t PrzesP = 0;
    int32_t PrzesN = 0;
    // 0 tension 0.5, 1 tension 0.25, 2 straight segments.
    int32_t NapiecieKrzywej = 0;
    // Centre of the placed label.
    int32_t EtykietaX = 0;
    int32_t EtykietaY = 0;
    bool EtykietaUlozona = false;

    QString Opis() const;
};

using TListaWezlow = std::vector<std::unique_ptr<TWezel>>;
using TListaKrawedzi = std::vector<std::unique_ptr<TKrawedz>>;

class TRysProcesuT {
public:
    TRysProcesuT(const TUstawieniaGrafu& ustawienia, TProcesTech* wpt, int32_t nrUtworzenia);

    // Its nodes in operation order.
    std::vector<TWezel*> ListaWezlow;
    // Its chain edges and the edges coming in from predecessor processes.
    std::vector<TKrawedz*> ListaKrawedzi;
    TProcesTech* wProcesuT = nullptr;
    // Set only in the graph of an order.
    TProcesZlec* wProcesuZ = nullptr;
    // One entry per connecting edge.
    std::vector<TRysProcesuT*> ListaPoprzednikowRys;
    std::vector<TRysProcesuT*> ListaNastepnikowRys;
    int32_t wiersz = 0;
    int32_t kolumna = 0;
    int32_t px0 = 0;
    int32_t py0 = 0;
    int32_t px1 = 0;
    int32_t py1 = 0;
    int32_t dNapisuX = 0;
    int32_t dNapisuY = 0;
    // On the critical path.
    bool bCrPatch = false;
    QString Nazwa;

    // One node per operation (one node "-" without operations) with the
    // chain edges between them, into this box and into the owning lists;
    // then the caption and the node positions.
    void UtworzListeWezlowIKrawedziProcesu(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK);
    // A node at the end, joined to the previous one by a chain edge.
    TWezel* DodajWezel(const QString& nazwa, const QString& cecha, TListaWezlow& ListaW, TListaKrawedzi& ListaK);
    // Places the nodes from the box's top-left corner along the main axis,
    // jittered on the cross axis when the settings ask, and sets the box's
    // end from them.
    void PrzeliczPozycjeWezlow(bool GrafPoziomy);
    QString Opis() const;

private:
    QString NazwaOperacji(const TProcesTech& wpt, std::size_t i) const;
    void UtworzNapis(const TProcesTech& wpt);

    const TUstawieniaGrafu& ustawienia_;
};
