/*
 * Gives every element a centre across the layers first, as a double, and only then walks the
 * layers along the main axis, where those centres become integer positions of boxes and dummies.
 * TUkladWarstw carries the state from step to step, which fixes their order: routing needs the
 * placed boxes, the bounds need the routed edges, and the labels are laid out after the shift
 * toward the origin.
 */
#include "views/ukladgrafu.h"

#include <algorithm>
#include <limits>

#include "platform/rounding.h"
#include "views/etykietykrawedzi.h"
#include "views/porzadkowaniewarstw.h"
#include "views/ryszlecenia.h"
#include "views/trasowaniekrawedzi.h"
#include "views/umieszczenieizotoniczne.h"

namespace {

int32_t Round(double v)
{
    return static_cast<int32_t>(RoundHalfEven(v));
}

// Each centre is the start plus the extents packed before it plus half its own, so extents 24 and
// 66 from start 10 give centres 22 and 67.
void UpakujOd(std::vector<TElementGrafu*>& warstwa, int32_t start)
{
    int32_t przed = 0;
    for (TElementGrafu* e : warstwa) {
        e->Srodek = start + przed + e->Rozmiar / 2.0;
        przed += e->Rozmiar;
    }
}

// The repeated passes let a move travel across several layers; within one pass a layer already
// sees the new centres of the layers handled before it.
void Wyrownaj(TUkladWarstw& uklad)
{
    for (int32_t przebieg = 0; przebieg < 8; ++przebieg) {
        for (auto& warstwa : uklad.Warstwy) {
            // A cycle can push the layer numbers up and leave lower layers without elements.
            if (warstwa.empty())
                continue;
            std::vector<double> cele;
            std::vector<int32_t> rozmiary;
            for (const TElementGrafu* e : warstwa) {
                cele.push_back(SredniSrodekSasiadow(*e));
                rozmiary.push_back(e->Rozmiar);
            }
            const std::vector<double> srodki = UmiescIzotonicznie(cele, rozmiary);
            for (std::size_t k = 0; k < warstwa.size(); ++k)
                warstwa[k]->Srodek = srodki[k];
        }
    }
}

// Moves the elements so that the lowest element edge is at 0.
void DoZera(TUkladWarstw& uklad)
{
    double najnizej = std::numeric_limits<double>::max();
    for (const auto& e : uklad.Elementy)
        najnizej = std::min(najnizej, e->Srodek - e->Rozmiar / 2.0);
    for (const auto& e : uklad.Elementy)
        e->Srodek -= najnizej;
}

// Where a box of extent `rozmiar` starts in a band of thickness g from the
// cursor, by the justification of the main axis.
int32_t Wyjustuj(int32_t kursor, int32_t g, int32_t rozmiar, int32_t justowanie)
{
    // With kursor 100, g 60 and rozmiar 37 the box starts at 100, at 123 or, centred, at 111, the
    // odd half being dropped.
    switch (justowanie) {
    case 1:
        return kursor;
    case 3:
        return kursor + g - rozmiar;
    default:
        return kursor + (g - rozmiar) / 2;
    }
}

// lo is the low edge of the element's slot, which exceeds the box by the node spacing, so half
// that spacing centres the box in it. The 30 and the quarter spacing match what UmiescWzdluz adds
// for dummies and keep both in one frame.
void UmiescProces(TRysProcesuT& rp, int32_t s, int32_t i, int32_t kursor, int32_t g, int32_t lo,
                  const TRysZlecenia& rz)
{
    const TUstawieniaGrafu& u = rz.Ustawienia();
    const TRozmiarPudla r = RozmiarPudla(u, rp.ListaWezlow.size());
    if (u.GrafPoziomo) {
        rp.px0 = Wyjustuj(kursor, g, r.W, u.justowanieProcesowWPoziomie);
        rp.py0 = rz.py0 + lo + u.dystWwPionie / 2 + 30;
        rp.kolumna = s;
        rp.wiersz = i;
    } else {
        rp.px0 = rz.px0 + lo + u.dystWwPoziomie / 4 + u.dystWwPoziomie / 2;
        rp.py0 = Wyjustuj(kursor, g, r.H, u.justowanieProcesowWPionie);
        rp.wiersz = s;
        rp.kolumna = i;
    }
    rp.PrzeliczPozycjeWezlow(u.GrafPoziomo);
}

struct TObwiednia {
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t maxX = 0;
    int32_t maxY = 0;

    void Dodaj(QPoint p)
    {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
};

TObwiednia Obwiednia(const TRysZlecenia& rz, const TUkladWarstw& uklad)
{
    const TUstawieniaGrafu& u = rz.Ustawienia();
    TObwiednia o;
    for (const auto& rp : rz.ListaRysProcesuT) {
        o.minX = std::min(o.minX, rp->px0);
        o.minY = std::min(o.minY, rp->py0 - u.dYnapisuProc);
        o.maxX = std::max(o.maxX, rp->px1);
        o.maxY = std::max(o.maxY, rp->py1);
    }
    for (const TKrawedz* k : uklad.E) {
        if (!k->Bezier) {
            for (const QPoint p : k->Punkty)
                o.Dodaj(p);
            continue;
        }
        // A Bezier edge must hold its two control points in Punkty. The curve need not reach them,
        // so eleven points on the curve itself are measured instead.
        const TBezier b{PoczatekKrawedzi(*k, u), k->Punkty[0], k->Punkty[1], KoniecKrawedzi(*k, u)};
        for (int32_t i = 1; i <= 11; ++i)
            o.Dodaj(PunktBeziera(b, i / 12.0));
    }
    return o;
}

void Przesun(TRysZlecenia& rz, const TUkladWarstw& uklad, int32_t sx, int32_t sy)
{
    for (const auto& rp : rz.ListaRysProcesuT) {
        rp->px0 -= sx;
        rp->px1 -= sx;
        rp->py0 -= sy;
        rp->py1 -= sy;
        for (TWezel* w : rp->ListaWezlow) {
            w->x -= sx;
            w->y -= sy;
        }
    }
    for (TKrawedz* k : uklad.E)
        for (QPoint& p : k->Punkty)
            p -= QPoint(sx, sy);
}

} // namespace

void UmiescWPoprzek(TUkladWarstw& uklad, const TUstawieniaGrafu& u)
{
    const int32_t J = u.GrafPoziomo ? u.justowanieProcesowWPionie : u.justowanieProcesowWPoziomie;
    for (std::size_t s = 0; s < uklad.Warstwy.size(); ++s) {
        // The room left over goes nowhere, wholly or half before the first element: with K 116 and
        // a span of 24 the start is 0, 92 or 46.
        const int32_t wolne = uklad.K - uklad.Rozpietosc[s];
        UpakujOd(uklad.Warstwy[s], J == 1 ? 0 : J == 3 ? wolne : wolne / 2);
    }
    if (J != 1 && J != 3 && uklad.F > 0)
        Wyrownaj(uklad);
    DoZera(uklad);
}

void UmiescWzdluz(TUkladWarstw& uklad, TRysZlecenia& rz)
{
    const TUstawieniaGrafu& u = rz.Ustawienia();
    int32_t kursor = u.GrafPoziomo ? rz.px0 + u.dystWwPoziomie / 4 : rz.py0 + 30;
    // Layer F takes the start of the main axis and layer 0 the end; decrementing inside the test
    // lets the unsigned index serve 0 and then stop.
    for (auto s = static_cast<std::size_t>(uklad.F) + 1; s-- > 0;) {
        const int32_t g = uklad.Grubosc[s];
        const auto& warstwa = uklad.Warstwy[s];
        for (std::size_t i = 0; i < warstwa.size(); ++i) {
            TElementGrafu& e = *warstwa[i];
            if (e.wRysProcesuT) {
                UmiescProces(*e.wRysProcesuT, static_cast<int32_t>(s), static_cast<int32_t>(i), kursor, g,
                             Round(e.Srodek - e.Rozmiar / 2.0), rz);
            } else if (u.GrafPoziomo) {
                e.PX = kursor + g / 2;
                e.PY = rz.py0 + Round(e.Srodek) + 30;
            } else {
                e.PX = rz.px0 + Round(e.Srodek) + u.dystWwPoziomie / 4;
                e.PY = kursor + g / 2;
            }
        }
        kursor += g + (u.GrafPoziomo ? u.dystWwPoziomie : u.dystWwPionie);
    }
}

TUkladWarstw UlozGrafWarstwami(TRysZlecenia& rz, bool SortowacKolumny)
{
    if (rz.ListaRysProcesuT.empty())
        return {};
    const TUstawieniaGrafu& u = rz.Ustawienia();
    TUkladWarstw uklad = ZbudujWarstwy(rz, SortowacKolumny);
    if (SortowacKolumny)
        ZmniejszPrzeciecia(uklad);
    UmiescWPoprzek(uklad, u);
    UmiescWzdluz(uklad, rz);
    TrasujKrawedzie(rz, uklad);
    TObwiednia o = Obwiednia(rz, uklad);
    // Only surplus room is removed, so nothing moves right or down. With rz.px0 0, spacing 80 and
    // minX 50 the shift is 30, which leaves the quarter spacing of 20.
    const int32_t sx = std::max(0, o.minX - rz.px0 - u.dystWwPoziomie / 4);
    const int32_t sy = std::max(0, o.minY + u.dYnapisuProc - rz.py0 - u.dystWwPionie / 2 - 30);
    if (sx > 0 || sy > 0)
        Przesun(rz, uklad, sx, sy);
    // The labels are placed after the shift while o still holds unshifted values, so sx and sy are
    // added here and taken off again below. With sx 30 a label ending at 200 counts as 230.
    for (const TProstokat& r : UlozEtykiety(rz, uklad.E)) {
        o.maxX = std::max(o.maxX, r.prawo + sx);
        o.maxY = std::max(o.maxY, r.dol + sy);
    }
    rz.px1 = o.maxX - sx + u.dystWwPoziomie / 4;
    rz.py1 = o.maxY - sy + u.dystWwPionie / 2;
    return uklad;
}
