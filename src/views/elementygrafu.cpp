/*
 * Builds the drawing of one process: a chain of nodes, one per operation, joined by edges, with a
 * caption and box bounds. Nodes and edges are handed to the caller's owning lists, while the box
 * and the edges keep raw pointers to them, so those lists must outlive any use of the box.
 * Positions are computed last, because the far corner of the box is derived from the finished
 * nodes.
 */
#include "views/elementygrafu.h"

#include <algorithm>

#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/twariantoperacji.h"
#include "platform/random.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The cross-axis jitter of one node: -10..10 units from the program's
// generator.
int32_t Rozrzut()
{
    return 10 - Random(21);
}

} // namespace

QString TWezel::Opis() const
{
    // The numbers go in first and both texts in one call, so a "%4" inside a name is not taken for
    // a placeholder.
    return QStringLiteral("    wezeł (%1,%2), %3,%4").arg(x).arg(y).arg(Nazwa, Cecha1);
}

QString TKrawedz::Opis() const
{
    // An end that is not set yet is written as an empty name.
    const QString od = WezelPoczatkowy ? WezelPoczatkowy->Nazwa : QString();
    const QString dokad = WezelKoncowy ? WezelKoncowy->Nazwa : QString();
    return QStringLiteral("    krawedz %1 -> %2 ").arg(od, dokad);
}

// Only a reference to the settings is kept, so they must outlive the box. Nodes are not made here.
TRysProcesuT::TRysProcesuT(const TUstawieniaGrafu& ustawienia, TProcesTech* wpt, int32_t nrUtworzenia)
    : wProcesuT(wpt), wiersz(nrUtworzenia), ustawienia_(ustawienia)
{
}

QString TRysProcesuT::NazwaOperacji(const TProcesTech& wpt, std::size_t i) const
{
    // No range check: the caller keeps i below the number of operations.
    const TOperacjaTech& op = *wpt.ListaOperacjiTechnol[i];
    switch (ustawienia_.OznaczenieOperacji) {
    case 1:
        return op.Kod;
    case 2:
        return op.Nazwa;
    default:
        return op.Id;
    }
}

void TRysProcesuT::UtworzNapis(const TProcesTech& wpt)
{
    Nazwa.clear();
    // The separator is written only when something already precedes it, so the first chosen part
    // gets none, whichever it is.
    const auto dopisz = [this](bool wybrane, const QString& tekst) {
        if (!wybrane)
            return;
        if (!Nazwa.isEmpty())
            Nazwa += QStringLiteral(", ");
        Nazwa += tekst;
    };
    dopisz(ustawienia_.NapisProcesuId, wpt.Id);
    dopisz(ustawienia_.NapisProcesuSymbol, wpt.Symbol);
    dopisz(ustawienia_.NapisProcesuNazwa, wpt.Nazwa);
}

void TRysProcesuT::UtworzListeWezlowIKrawedziProcesu(TProcesTech* wpt, TListaWezlow& ListaW, TListaKrawedzi& ListaK)
{
    if (wpt) {
        for (std::size_t i = 0; i < wpt->ListaOperacjiTechnol.size(); ++i) {
            const TListaWariantow& warianty = wpt->ListaOperacjiTechnol[i]->ListaWariantow;
            DodajWezel(NazwaOperacji(*wpt, i),
                       warianty.empty() ? QStringLiteral("??") : QString::number(warianty.front()->t), ListaW,
                       ListaK);
        }
        UtworzNapis(*wpt);
    }
    // Covers both a null process and one without operations, so the box has at least one node when
    // positions are computed.
    if (ListaWezlow.empty())
        DodajWezel(QStringLiteral("-"), QString(), ListaW, ListaK);
    PrzeliczPozycjeWezlow(ustawienia_.GrafPoziomo);
}

TWezel* TRysProcesuT::DodajWezel(const QString& nazwa, const QString& cecha, TListaWezlow& ListaW,
                                 TListaKrawedzi& ListaK)
{
    auto w = std::make_unique<TWezel>();
    w->wRysProcesuT = this;
    w->Nazwa = nazwa;
    w->Cecha1 = cecha;
    // The edge is made before the new node joins ListaWezlow, while back() is still the previous
    // node. The first node gets no edge.
    if (!ListaWezlow.empty()) {
        auto k = std::make_unique<TKrawedz>();
        k->WezelPoczatkowy = ListaWezlow.back();
        k->WezelKoncowy = w.get();
        ListaKrawedzi.push_back(k.get());
        ListaK.push_back(std::move(k));
    }
    // The raw pointer is stored before the move, which leaves w null. The node itself stays put
    // when the owning list grows.
    ListaWezlow.push_back(w.get());
    ListaW.push_back(std::move(w));
    return ListaWezlow.back();
}

void TRysProcesuT::PrzeliczPozycjeWezlow(bool GrafPoziomy)
{
    const TUstawieniaGrafu& u = ustawienia_;
    // An empty box gets the size of a single node with its margins; the code below relies on there
    // being a last node.
    if (ListaWezlow.empty()) {
        px1 = px0 + u.rozmiarWezla + 2 * u.dXWezla;
        py1 = py0 + u.rozmiarWezla + 2 * u.dYWezla;
        return;
    }
    int32_t i = 0;
    for (TWezel* w : ListaWezlow) {
        w->x = px0 + u.dXWezla;
        w->y = py0 + u.dYWezla;
        if (GrafPoziomy) {
            w->x += i * u.dystWwPoziomie;
            // Drawn anew on each call, so with jitter on, recomputing the positions shifts the
            // nodes.
            if (u.RandomWysWezla)
                w->y += Rozrzut();
        } else {
            w->y += i * u.dystWwPionie;
            if (u.RandomWysWezla)
                w->x += Rozrzut();
        }
        ++i;
    }
    // The last node is farthest along the main axis for positive spacing. With px0 0, margin 10,
    // side 20 and spacing 50, three horizontal nodes stand at 10, 60 and 110, so px1 is 140.
    const TWezel& ostatni = *ListaWezlow.back();
    px1 = ostatni.x + u.rozmiarWezla + u.dXWezla;
    py1 = ostatni.y + u.rozmiarWezla + u.dYWezla;
    const auto porownaj = [GrafPoziomy](const TWezel* a, const TWezel* b) {
        return GrafPoziomy ? a->y < b->y : a->x < b->x;
    };
    // On the cross axis jitter may push any node out farthest, so the end taken from the last node
    // is replaced by that of the extreme one.
    const TWezel& skrajny = **std::max_element(ListaWezlow.begin(), ListaWezlow.end(), porownaj);
    if (GrafPoziomy)
        py1 = skrajny.y + u.rozmiarWezla + u.dYWezla;
    else
        px1 = skrajny.x + u.rozmiarWezla + u.dXWezla;
}

QString TRysProcesuT::Opis() const
{
    // arg() works on the last literal only, so percent signs in Nazwa stay as they are.
    QString s = QStringLiteral("  Proces ") + Nazwa
                + QStringLiteral(", row:%1, kol:%2, p(%3,%4),k(%5,%6)")
                      .arg(wiersz)
                      .arg(kolumna)
                      .arg(px0)
                      .arg(py0)
                      .arg(px1)
                      .arg(py1);
    for (const TWezel* w : ListaWezlow)
        s += kCRLF + w->Opis();
    for (const TKrawedz* k : ListaKrawedzi)
        s += kCRLF + k->Opis();
    return s;
}
