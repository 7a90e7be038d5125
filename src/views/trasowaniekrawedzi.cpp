/*
 * Gives each edge of a layered graph its bend points and curve, steering round the boxes and
 * captions of processes it does not join. TrasujKrawedzie first fans out edges sharing a node,
 * then indexes the boxes in TPrzeszkody, and then for each edge shortens the polyline through its
 * dummies and tries curve shapes from the strictest clearance to the loosest. Port offsets must
 * come first because the curve ends include them, and the boxes must be in their final places
 * because the index keeps their extents from construction. One TPrzeszkody serves all edges, so
 * clearance changed for a trial has to be put back.
 */
#include "views/trasowaniekrawedzi.h"

#include <algorithm>
#include <map>

#include "platform/rounding.h"
#include "views/ryszlecenia.h"

namespace {

// An edge starts and ends at these two boxes, so counting them as obstacles would make it collide
// with its own ends.
bool Wlasny(const TRysProcesuT& rp, const TKrawedz& k)
{
    return &rp == k.wRysProcesuP || &rp == k.wRysProcesuN;
}

// An estimate from the character count alone, without measuring a font: 10 characters give 64.
int32_t SzerokoscNapisu(const QString& tekst)
{
    return 6 * static_cast<int32_t>(tekst.size()) + 4;
}

int32_t Poprzeczna(QPoint p, bool poziomo)
{
    return poziomo ? p.y() : p.x();
}

int32_t Glowna(QPoint p, bool poziomo)
{
    return poziomo ? p.x() : p.y();
}

QPoint ZPrzesunieciem(QPoint p, int32_t przes, bool poziomo)
{
    return poziomo ? QPoint(p.x(), p.y() + przes) : QPoint(p.x() + przes, p.y());
}

// The cross-axis coordinate of the first point an edge reaches after
// leaving its shared node: the nearest dummy, or the other node.
int32_t KluczPortu(const TUkladWarstw& uklad, std::size_t i, bool poczatek, const TUstawieniaGrafu& u)
{
    const auto& atrapy = uklad.AtrapyKrawedzi[i];
    if (!atrapy.empty()) {
        // The dummies run from the start node to the end node, so the one nearest the start is the
        // front and the one nearest the end is the back.
        const TElementGrafu* a = poczatek ? atrapy.front() : atrapy.back();
        return u.GrafPoziomo ? a->PY : a->PX;
    }
    const TKrawedz& k = *uklad.E[i];
    return Poprzeczna(SrodekWezla(poczatek ? *k.WezelKoncowy : *k.WezelPoczatkowy, u), u.GrafPoziomo);
}

void UstalPrzesunieciaStrony(const TUkladWarstw& uklad, const TUstawieniaGrafu& u, bool poczatek)
{
    // Groups of edges on one node, each in E order, in the order of their
    // first edge.
    std::map<const TWezel*, std::vector<std::size_t>> grupy;
    // The map is ordered by node address, which can differ from run to run; this list keeps the
    // order of the edges instead.
    std::vector<const TWezel*> kolejnosc;
    for (std::size_t i = 0; i < uklad.E.size(); ++i) {
        const TWezel* w = poczatek ? uklad.E[i]->WezelPoczatkowy : uklad.E[i]->WezelKoncowy;
        auto& grupa = grupy[w];
        if (grupa.empty())
            kolejnosc.push_back(w);
        grupa.push_back(i);
    }
    for (const TWezel* w : kolejnosc) {
        std::vector<std::size_t>& grupa = grupy[w];
        const auto n = static_cast<int32_t>(grupa.size());
        // A lone edge keeps the zero offset set beforehand, and the division by n - 1 below needs
        // at least two edges.
        if (n < 2)
            continue;
        // Ports follow the order of the points the edges head for, so that edges fan out from the
        // node without swapping places beside it. Equal keys keep their E order.
        std::stable_sort(grupa.begin(), grupa.end(), [&](std::size_t a, std::size_t b) {
            return KluczPortu(uklad, a, poczatek, u) < KluczPortu(uklad, b, poczatek, u);
        });
        // Three quarters of the node size are shared among the gaps, with at most 8 per gap. For
        // size 20 and 4 edges the step is 15 / 3 = 5, and the offsets -7.5, -2.5, 2.5 and 7.5
        // round half to even as -8, -2, 2 and 8.
        const int32_t f = std::min(((u.rozmiarWezla * 3) / 4) / (n - 1), 8);
        for (int32_t k = 0; k < n; ++k) {
            const auto przes = static_cast<int32_t>(RoundHalfEven((k - (n - 1) / 2.0) * f));
            TKrawedz& krawedz = *uklad.E[grupa[static_cast<std::size_t>(k)]];
            (poczatek ? krawedz.PrzesP : krawedz.PrzesN) = przes;
        }
    }
}

// Moves every inner point toward the midpoint of its neighbours as far as
// the two segments to them stay clear: the whole way, a half, a quarter or
// an eighth.
void Wygladz(std::vector<QPoint>& u, const TPrzeszkody& przeszkody, const TKrawedz& k)
{
    static constexpr double kUlamki[] = {1.0, 0.5, 0.25, 0.125};
    // Points are moved in place, so each one already sees its predecessor's new position, and
    // later rounds carry the change further along. The two ends never move.
    for (int32_t runda = 0; runda < 3; ++runda) {
        for (std::size_t i = 1; i + 1 < u.size(); ++i) {
            const QPoint m((u[i - 1].x() + u[i + 1].x()) / 2, (u[i - 1].y() + u[i + 1].y()) / 2);
            for (const double f : kUlamki) {
                const QPoint kandydat(u[i].x() + ZaokraglijWspolrzedna(f * (m.x() - u[i].x())),
                                      u[i].y() + ZaokraglijWspolrzedna(f * (m.y() - u[i].y())));
                // Both adjoining segments must be clear; if no fraction passes, the point stays
                // where it was.
                if (!przeszkody.Trafia(u[i - 1], kandydat, k) && !przeszkody.Trafia(kandydat, u[i + 1], k)) {
                    u[i] = kandydat;
                    break;
                }
            }
        }
    }
}

// One shape to try: a single Bezier or a curve through the bend points with the given tension,
// plus the margin and caption zone that its collision test uses.
struct TKsztalt {
    bool bezier;
    int32_t napiecie;
    int32_t margines;
    bool strefaNapisu;
};

// Ordered by preference, as the first accepted shape wins: full margin with captions, full margin
// without them, then the tight margin. NajmniejKolizyjny treats everything from index 4 as tight,
// so that index must move along with any change to the rows before it.
constexpr TKsztalt kKsztalty[] = {
    {true, 0, 10, true}, {false, 0, 10, true}, {true, 0, 10, false}, {false, 0, 10, false},
    {true, 0, 3, false}, {false, 0, 3, false}, {false, 1, 3, false},
};

// Tries shapes by writing each one into the edge itself and measuring it there, so whatever was
// written last is what the edge keeps.
class TWyborKsztaltu {
public:
    TWyborKsztaltu(TKrawedz& k, const TUstawieniaGrafu& u, TPrzeszkody& przeszkody)
        : k_(k), u_(u), przeszkody_(przeszkody), punkty_(k.Punkty), p0_(PoczatekKrawedzi(k, u)),
          p3_(KoniecKrawedzi(k, u)), kontrolne_(PunktyKontrolne(p0_, p3_, punkty_, u.GrafPoziomo))
    {
    }

    // Needs kontrolne_ to hold a value; in the shape loops Stosowalny checks that before Zapisz
    // gets here.
    void Bezier()
    {
        k_.Punkty = {(*kontrolne_)[0], (*kontrolne_)[1]};
        k_.Bezier = true;
        k_.NapiecieKrzywej = 0;
    }

    void Wybierz()
    {
        for (std::size_t i = 0; i < std::size(kKsztalty); ++i)
            if (Stosowalny(i) && Przyjety(i))
                return;
        if (!punkty_.empty() && NajmniejKolizyjny())
            return;
        // The last resort is written without any test. With no bend points it leaves Punkty empty,
        // which ProbkiKrawedzi turns into a straight line between the node centres.
        Zapisz({false, 2, 0, false});
    }

private:
    bool Stosowalny(std::size_t i) const { return kKsztalty[i].bezier ? kontrolne_.has_value() : !punkty_.empty(); }

    void Zapisz(const TKsztalt& s)
    {
        if (s.bezier) {
            Bezier();
            return;
        }
        k_.Punkty = punkty_;
        k_.Bezier = false;
        k_.NapiecieKrzywej = s.napiecie;
    }

    // The curve as Bezier pieces: one for a Bezier, one per gap between
    // the points of a curve through them.
    std::vector<TBezier> Odcinki() const
    {
        if (k_.Bezier)
            return {{p0_, k_.Punkty[0], k_.Punkty[1], p3_}};
        std::vector<QPoint> q{p0_};
        q.insert(q.end(), k_.Punkty.begin(), k_.Punkty.end());
        q.push_back(p3_);
        return OdcinkiKrzywej(q, Napiecie(k_.NapiecieKrzywej));
    }

    bool Koliduje(const std::vector<TBezier>& odcinki) const
    {
        for (const TBezier& b : odcinki)
            if (przeszkody_.TrafiaLamana(PunktyBeziera(b, LiczbaCieciw(b)), k_))
                return true;
        return false;
    }

    std::vector<QPoint> Probki(const std::vector<TBezier>& odcinki) const
    {
        return k_.Bezier ? ProbkiBeziera(odcinki.front()) : ProbkiKrzywej(odcinki);
    }

    // Checks that the curve keeps running along the main axis. Neither Bezier handle may point
    // backwards, and a sample may fall at most 2 behind the furthest one so far: after 100, 98
    // passes and 97 fails.
    bool DoPrzodu(const std::vector<TBezier>& odcinki, const std::vector<QPoint>& probki) const
    {
        const bool poziomo = u_.GrafPoziomo;
        if (k_.Bezier) {
            const TBezier& b = odcinki.front();
            if (Glowna(b.c1, poziomo) < Glowna(b.p0, poziomo) || Glowna(b.p3, poziomo) < Glowna(b.c2, poziomo))
                return false;
        }
        int32_t najdalej = probki.empty() ? 0 : Glowna(probki.front(), poziomo);
        for (const QPoint p : probki) {
            if (Glowna(p, poziomo) < najdalej - 2)
                return false;
            najdalej = std::max(najdalej, Glowna(p, poziomo));
        }
        return true;
    }

    bool Przyjety(std::size_t i)
    {
        const TKsztalt& s = kKsztalty[i];
        Zapisz(s);
        // The collision test reads its clearance from the shared obstacles, so it must be set
        // before Koliduje runs.
        przeszkody_.Margines = s.margines;
        przeszkody_.StrefaNapisu = s.strefaNapisu;
        const std::vector<TBezier> odcinki = Odcinki();
        const bool przyjety = !Koliduje(odcinki) && DoPrzodu(odcinki, Probki(odcinki));
        // Puts the full clearance back whether or not the shape passed, because PunktyPosrednie of
        // the next edge uses the same object.
        przeszkody_.Margines = 10;
        przeszkody_.StrefaNapisu = true;
        return przyjety;
    }

    // Among the tight shapes that run forward, the one with the fewest
    // samples inside other boxes; the first on a tie.
    bool NajmniejKolizyjny()
    {
        std::size_t najlepszy = std::size(kKsztalty);
        int32_t najmniej = 0;
        for (std::size_t i = 4; i < std::size(kKsztalty); ++i) {
            if (!Stosowalny(i))
                continue;
            Zapisz(kKsztalty[i]);
            const std::vector<TBezier> odcinki = Odcinki();
            const std::vector<QPoint> probki = Probki(odcinki);
            if (!DoPrzodu(odcinki, probki))
                continue;
            // Counts against the bare boxes, so the margin and the caption zone play no part here.
            const int32_t wPudlach = przeszkody_.PunktyWPudlach(probki, k_);
            if (najlepszy == std::size(kKsztalty) || wPudlach < najmniej) {
                najlepszy = i;
                najmniej = wPudlach;
            }
        }
        if (najlepszy == std::size(kKsztalty))
            return false;
        // The edge still holds the last shape tried, which need not be the best, so the winner is
        // written again.
        Zapisz(kKsztalty[najlepszy]);
        return true;
    }

    TKrawedz& k_;
    const TUstawieniaGrafu& u_;
    TPrzeszkody& przeszkody_;
    // A copy, because every trial overwrites k_.Punkty. It is declared before kontrolne_, as are
    // the two end points, since members are initialised in this order and kontrolne_ is computed
    // from them.
    const std::vector<QPoint> punkty_;
    const QPoint p0_;
    const QPoint p3_;
    const std::optional<std::array<QPoint, 2>> kontrolne_;
};

} // namespace

TPrzeszkody::TPrzeszkody(const TRysZlecenia& rz) : rz_(rz)
{
    const TUstawieniaGrafu& u = rz.Ustawienia();
    for (std::size_t i = 0; i < rz.ListaRysProcesuT.size(); ++i) {
        const TRysProcesuT& rp = *rz.ListaRysProcesuT[i];
        const int32_t x = rp.px0 + u.dXnapisuProc;
        const int32_t gora = std::min({rp.py0 - 10 - std::max(0, u.dYnapisuProc), rp.py0 - u.dYnapisuProc - 5});
        // Must enclose every rectangle TrafiaPudlo can test, or the grid would pass over a real
        // hit. It allows for a margin of 10, so a larger Margines needs a larger extent here.
        const TProstokat zasieg{std::min(rp.px0 - 10, x - 5), gora,
                                std::max(rp.px1 + 10, x + SzerokoscNapisu(rp.Nazwa) + 5),
                                std::max(rp.py1 + 10, rp.py0)};
        siatka_.Dodaj(zasieg, static_cast<int32_t>(i));
    }
}

bool TPrzeszkody::TrafiaPudlo(std::size_t i, QPoint a, QPoint b) const
{
    const TUstawieniaGrafu& u = rz_.Ustawienia();
    const TRysProcesuT& rp = *rz_.ListaRysProcesuT[i];
    const int32_t m = Margines;
    // With the caption zone on, the top edge rises by dYnapisuProc as well, so an edge cannot slip
    // between the box and its caption.
    const TProstokat pudlo{rp.px0 - m, rp.py0 - m - (StrefaNapisu ? u.dYnapisuProc : 0), rp.px1 + m, rp.py1 + m};
    if (OdcinekTrafia(a, b, pudlo))
        return true;
    if (!StrefaNapisu)
        return false;
    // A long name reaches past the right side of the box, so the caption gets a rectangle of its
    // own.
    const int32_t x = rp.px0 + u.dXnapisuProc;
    const TProstokat napis{x - 5, rp.py0 - u.dYnapisuProc - 5, x + SzerokoscNapisu(rp.Nazwa) + 5, rp.py0};
    return OdcinekTrafia(a, b, napis);
}

bool TPrzeszkody::Trafia(QPoint a, QPoint b, const TKrawedz& k) const
{
    // The grid is asked about the segment's bounding rectangle, which for a slanted segment
    // returns boxes it never touches; TrafiaPudlo makes the exact decision.
    const TProstokat obszar{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                            std::max(a.y(), b.y())};
    for (const int32_t id : siatka_.Kandydaci(obszar)) {
        const auto i = static_cast<std::size_t>(id);
        if (!Wlasny(*rz_.ListaRysProcesuT[i], k) && TrafiaPudlo(i, a, b))
            return true;
    }
    return false;
}

bool TPrzeszkody::TrafiaLamana(const std::vector<QPoint>& punkty, const TKrawedz& k) const
{
    for (std::size_t i = 1; i < punkty.size(); ++i)
        if (Trafia(punkty[i - 1], punkty[i], k))
            return true;
    return false;
}

int32_t TPrzeszkody::PunktyWPudlach(const std::vector<QPoint>& punkty, const TKrawedz& k) const
{
    int32_t n = 0;
    for (const QPoint p : punkty)
        for (const int32_t id : siatka_.Kandydaci({p.x(), p.y(), p.x(), p.y()})) {
            const TRysProcesuT& rp = *rz_.ListaRysProcesuT[static_cast<std::size_t>(id)];
            // Strict comparisons leave out points on the border. A point inside two overlapping
            // boxes counts twice.
            if (!Wlasny(rp, k) && rp.px0 < p.x() && p.x() < rp.px1 && rp.py0 < p.y() && p.y() < rp.py1)
                ++n;
        }
    return n;
}

QPoint SrodekWezla(const TWezel& w, const TUstawieniaGrafu& u)
{
    return {w.x + u.rozmiarWezla / 2, w.y + u.rozmiarWezla / 2};
}

QPoint PoczatekKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u)
{
    return ZPrzesunieciem(SrodekWezla(*k.WezelPoczatkowy, u), k.PrzesP, u.GrafPoziomo);
}

QPoint KoniecKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u)
{
    return ZPrzesunieciem(SrodekWezla(*k.WezelKoncowy, u), k.PrzesN, u.GrafPoziomo);
}

std::vector<QPoint> ProbkiKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u)
{
    if (k.Bezier && k.Punkty.size() == 2)
        return ProbkiBeziera({PoczatekKrawedzi(k, u), k.Punkty[0], k.Punkty[1], KoniecKrawedzi(k, u)});
    // With no bend points the line joins the plain node centres, and the port offsets are not
    // applied.
    if (k.Punkty.empty())
        return ProbkiKrzywej(
            OdcinkiKrzywej({SrodekWezla(*k.WezelPoczatkowy, u), SrodekWezla(*k.WezelKoncowy, u)}, 0.0));
    std::vector<QPoint> q{PoczatekKrawedzi(k, u)};
    q.insert(q.end(), k.Punkty.begin(), k.Punkty.end());
    q.push_back(KoniecKrawedzi(k, u));
    return ProbkiKrzywej(OdcinkiKrzywej(q, Napiecie(k.NapiecieKrzywej)));
}

void UstalPrzesunieciaPortow(const TUkladWarstw& uklad, const TUstawieniaGrafu& u)
{
    // Nodes with a single edge on a side are skipped below, so without this reset their edges
    // would keep offsets from an earlier layout.
    for (TKrawedz* k : uklad.E) {
        k->PrzesP = 0;
        k->PrzesN = 0;
    }
    UstalPrzesunieciaStrony(uklad, u, true);
    UstalPrzesunieciaStrony(uklad, u, false);
}

// Returns only the inner points that are still needed, without either end; an empty result means
// one segment is enough. If, of five points, the first sees the third at best and the third sees
// the last, only the third remains.
std::vector<QPoint> Skroty(const std::vector<QPoint>& u, const TPrzeszkody& przeszkody, const TKrawedz& k)
{
    std::vector<QPoint> wynik;
    if (u.size() < 2)
        return wynik;
    const std::size_t ostatni = u.size() - 1;
    for (std::size_t a = 0; a != ostatni;) {
        std::size_t b = ostatni;
        // Looks from the far end backwards to take the longest clear jump. The next point is
        // accepted untested, so the walk always advances, even where every segment is blocked.
        while (b > a + 1 && przeszkody.Trafia(u[a], u[b], k))
            --b;
        if (b != ostatni)
            wynik.push_back(u[b]);
        a = b;
    }
    return wynik;
}

std::vector<QPoint> PunktyPosrednie(const TUkladWarstw& uklad, std::size_t i, const TUstawieniaGrafu& u,
                                    TPrzeszkody& przeszkody)
{
    const TKrawedz& k = *uklad.E[i];
    const QPoint start = SrodekWezla(*k.WezelPoczatkowy, u);
    std::vector<QPoint> lamana{start};
    for (const TElementGrafu* a : uklad.AtrapyKrawedzi[i]) {
        // Each dummy becomes two points, 10 beyond either side of its layer, so the line crosses
        // the layer straight. A thickness of 40 puts them 30 before and 30 after the dummy.
        const int32_t pol = uklad.Grubosc[static_cast<std::size_t>(a->Warstwa)] / 2 + 10;
        if (u.GrafPoziomo) {
            lamana.emplace_back(a->PX - pol, a->PY);
            lamana.emplace_back(a->PX + pol, a->PY);
        } else {
            lamana.emplace_back(a->PX, a->PY - pol);
            lamana.emplace_back(a->PX, a->PY + pol);
        }
    }
    if (lamana.size() == 1)
        return {};
    lamana.push_back(SrodekWezla(*k.WezelKoncowy, u));
    std::vector<QPoint> punkty = Skroty(lamana, przeszkody, k);
    if (punkty.empty())
        return punkty;
    std::vector<QPoint> gladka{start};
    gladka.insert(gladka.end(), punkty.begin(), punkty.end());
    gladka.push_back(lamana.back());
    Wygladz(gladka, przeszkody, k);
    // Smoothing can straighten the line enough to make more points needless, so they are thinned
    // out once more.
    return Skroty(gladka, przeszkody, k);
}

void WybierzKsztalt(TKrawedz& k, const TUkladWarstw& uklad, const TUstawieniaGrafu& u, TPrzeszkody& przeszkody)
{
    TWyborKsztaltu wybor(k, u, przeszkody);
    // The start lies exactly one layer above the end in number, so no layer comes between them and
    // the Bezier is taken without collision tests.
    if (k.Punkty.empty() && uklad.Warstwa(k.wRysProcesuP) == uklad.Warstwa(k.wRysProcesuN) + 1)
        wybor.Bezier();
    else
        wybor.Wybierz();
}

void TrasujKrawedzie(const TRysZlecenia& rz, const TUkladWarstw& uklad)
{
    const TUstawieniaGrafu& u = rz.Ustawienia();
    UstalPrzesunieciaPortow(uklad, u);
    TPrzeszkody przeszkody(rz);
    for (std::size_t i = 0; i < uklad.E.size(); ++i) {
        TKrawedz& k = *uklad.E[i];
        // Must be stored before WybierzKsztalt, whose chooser copies the bend points when it is
        // constructed.
        k.Punkty = PunktyPosrednie(uklad, i, u, przeszkody);
        k.Bezier = false;
        k.NapiecieKrzywej = 0;
        WybierzKsztalt(k, uklad, u, przeszkody);
    }
}
