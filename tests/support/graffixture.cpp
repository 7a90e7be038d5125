/*
 * Assembles a graph drawing from boxes, nodes and edges. Boxes are addressed by their index in
 * ListaRysProcesuT, so both ends of an edge must exist before Krawedz is called, and operator[]
 * doesn't check the index. Nodes and edges gather in the shared lists wezly and krawedzie.
 */
#include "support/graffixture.h"

namespace zorv::test {

GrafTestowy::GrafTestowy()
{
    u.RandomWysWezla = false;
}

TRysProcesuT* GrafTestowy::Proces(const QString& nazwa, int32_t n)
{
    // The box gets the index it will have in the list, so the size is read before the push.
    auto rp = std::make_unique<TRysProcesuT>(u, nullptr, static_cast<int32_t>(rz.ListaRysProcesuT.size()));
    rp->Nazwa = nazwa;
    // Numbered from 1: box "A" with two nodes has A1 and A2.
    for (int32_t i = 0; i < n; ++i)
        rp->DodajWezel(nazwa + QString::number(i + 1), QString(), wezly, krawedzie);
    rp->PrzeliczPozycjeWezlow(u.GrafPoziomo);
    rz.ListaRysProcesuT.push_back(std::move(rp));
    return rz.ListaRysProcesuT.back().get();
}

TKrawedz* GrafTestowy::Krawedz(std::size_t p, std::size_t s, const QString& etykieta)
{
    return rz.DodajKrawedzProcesow(&(*this)[p], &(*this)[s], etykieta, krawedzie);
}

void GrafTestowy::Zbuduj(int32_t n, std::initializer_list<std::pair<std::size_t, std::size_t>> lista)
{
    // Named by letter, so n = 3 gives A, B and C with one node each. The pairs count from the
    // first box of the drawing, including boxes added earlier.
    for (int32_t i = 0; i < n; ++i)
        Proces(QString(QChar(u'A' + i)));
    for (const auto& [p, s] : lista)
        Krawedz(p, s);
}

void GrafTestowy::Umiesc(std::size_t i, int32_t x, int32_t y) const
{
    TRysProcesuT& rp = (*this)[i];
    rp.px0 = x;
    rp.py0 = y;
    rp.PrzeliczPozycjeWezlow(u.GrafPoziomo);
}

} // namespace zorv::test
