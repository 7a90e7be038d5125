/*
 * Places edge labels greedily, one at a time in the order of E. Each edge is turned into sample
 * points, and a label tries up to 14 spots beside them, scoring each by what it would cover; the
 * lowest score wins. Grids of rectangles narrow down the placed labels, process boxes and curve
 * samples to compare with. A placed label is never moved again, so the order of E affects the
 * result.
 */
#include "views/etykietykrawedzi.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/rounding.h"
#include "views/ryszlecenia.h"
#include "views/siatkaprostokatow.h"
#include "views/trasowaniekrawedzi.h"

namespace {

// Positions along the curve as fractions of the sample index: the middle first, then ever farther
// out on alternate sides.
constexpr double kUlamki[] = {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74};
constexpr int32_t kWysokosc = 14;

int32_t SzerokoscTekstu(const QString& tekst)
{
    // An estimate from the character count, not a font measurement: 5 characters give 34. The
    // result is always even, so halving it is exact.
    return 6 * static_cast<int32_t>(tekst.size()) + 4;
}

TProstokat Powiekszony(const TProstokat& r, int32_t o)
{
    return {r.lewo - o, r.gora - o, r.prawo + o, r.dol + o};
}

bool Zawiera(const TProstokat& r, QPoint p)
{
    // Borders count as inside, unlike in Nachodza, so a sample lying exactly on the border is
    // found.
    return r.lewo <= p.x() && p.x() <= r.prawo && r.gora <= p.y() && p.y() <= r.dol;
}

struct TKandydat {
    QPoint srodek;
    TProstokat prostokat;
};

class TUkladanieEtykiet {
public:
    TUkladanieEtykiet(const TRysZlecenia& rz, const std::vector<TKrawedz*>& E) : rz_(rz), E_(E)
    {
        // One grid entry spans both the box and its caption, so a hit there may lie in the gap
        // between them; Ocena tests the two separately. The id is the index in ListaRysProcesuT.
        for (std::size_t i = 0; i < rz.ListaRysProcesuT.size(); ++i) {
            const auto [pudlo, napis] = Obszary(*rz.ListaRysProcesuT[i]);
            procesy_.Dodaj({std::min(pudlo.lewo, napis.lewo), std::min(pudlo.gora, napis.gora),
                            std::max(pudlo.prawo, napis.prawo), std::max(pudlo.dol, napis.dol)},
                           static_cast<int32_t>(i));
        }
        for (std::size_t e = 0; e < E.size(); ++e) {
            probki_.push_back(ProbkiKrawedzi(*E[e], rz.Ustawienia()));
            for (std::size_t j = 0; j < probki_.back().size(); ++j) {
                const QPoint p = probki_.back()[j];
                // The id is the size of wlasciciele_ before the push, which makes it the index of
                // the entry added next.
                punkty_.Dodaj({p.x(), p.y(), p.x(), p.y()}, static_cast<int32_t>(wlasciciele_.size()));
                wlasciciele_.push_back({e, j});
            }
        }
    }

    std::vector<TProstokat> Uloz()
    {
        // Clears the marks of an earlier run, so an edge that gets no label now does not keep an
        // old position as valid.
        for (TKrawedz* k : E_)
            k->EtykietaUlozona = false;
        // Kandydat needs a sample with a neighbour on each side, hence at least three.
        for (std::size_t i = 0; i < E_.size(); ++i)
            if (!E_[i]->Etykieta.isEmpty() && probki_[i].size() >= 3)
                UlozJedna(i);
        return ulozone_;
    }

private:
    // Candidate i: a spot along the curve by i div 2, on one side or the
    // other by the parity of i; none where the curve has no direction.
    std::optional<TKandydat> Kandydat(std::size_t e, int32_t i) const
    {
        const std::vector<QPoint>& p = probki_[e];
        const auto n = static_cast<int64_t>(p.size());
        // Clamped to 1..n-2 so that both neighbours exist. With 21 samples the fraction 0.42 gives
        // 8.4, so sample 8; with 3 samples every fraction gives sample 1.
        const int64_t k = std::max<int64_t>(std::min(RoundHalfEven((n - 1) * kUlamki[i / 2]), n - 2), 1);
        const auto uk = static_cast<std::size_t>(k);
        const double dx = static_cast<double>(p[uk + 1].x()) - p[uk - 1].x();
        const double dy = static_cast<double>(p[uk + 1].y()) - p[uk - 1].y();
        const double d = std::hypot(dx, dy);
        // The neighbours coincide, so there is no normal, and the division below would be by zero.
        if (d == 0.0)
            return std::nullopt;
        double vx = -dy / d;
        double vy = dx / d;
        if (i % 2 == 1) {
            vx = -vx;
            vy = -vy;
        }
        const int32_t w = SzerokoscTekstu(E_[e]->Etykieta);
        // Half the label's extent along the normal plus a gap of 4. For a label 34 wide that is 11
        // beside a horizontal stretch and 21 beside a vertical one.
        const double s = std::fabs(vx) * w / 2.0 + 4.0 + std::fabs(vy) * kWysokosc / 2.0;
        const QPoint c(p[uk].x() + ZaokraglijWspolrzedna(vx * s), p[uk].y() + ZaokraglijWspolrzedna(vy * s));
        const int32_t lewo = c.x() - w / 2;
        const int32_t gora = c.y() - kWysokosc / 2;
        return TKandydat{c, {lewo, gora, lewo + w, gora + kWysokosc}};
    }

    // The box grown by 2 and the caption of a process.
    std::pair<TProstokat, TProstokat> Obszary(const TRysProcesuT& rp) const
    {
        const TUstawieniaGrafu& u = rz_.Ustawienia();
        const int32_t x = rp.px0 + u.dXnapisuProc;
        return {Powiekszony({rp.px0, rp.py0, rp.px1, rp.py1}, 2),
                {x, rp.py0 - u.dYnapisuProc, x + SzerokoscTekstu(rp.Nazwa), rp.py0}};
    }

    int64_t Ocena(std::size_t e, const TProstokat& r)
    {
        // Penalties: 1000 per placed label, 300 per process even if both box and caption are hit,
        // 50 per foreign curve and 20 for the label's own.
        int64_t ocena = 0;
        for (const int32_t id : ulozoneSiatka_.Kandydaci(r))
            if (Nachodza(ulozone_[static_cast<std::size_t>(id)], r))
                ocena += 1000;
        for (const int32_t id : procesy_.Kandydaci(r)) {
            const auto [pudlo, napis] = Obszary(*rz_.ListaRysProcesuT[static_cast<std::size_t>(id)]);
            if (Nachodza(pudlo, r) || Nachodza(napis, r))
                ocena += 300;
        }
        const TProstokat obszar = Powiekszony(r, 2);
        // A new stamp for each query lets a curve count once however many of its samples fall
        // inside, without clearing policzone_.
        ++znacznik_;
        for (const int32_t id : punkty_.Kandydaci(obszar)) {
            const auto [krawedz, j] = wlasciciele_[static_cast<std::size_t>(id)];
            if (policzone_[krawedz] == znacznik_ || !Zawiera(obszar, probki_[krawedz][j]))
                continue;
            policzone_[krawedz] = znacznik_;
            ocena += krawedz == e ? 20 : 50;
        }
        return ocena;
    }

    void UlozJedna(std::size_t e)
    {
        std::optional<TKandydat> najlepszy;
        int64_t najnizsza = std::numeric_limits<int64_t>::max();
        // Seven fractions times two sides.
        for (int32_t i = 0; i < 14; ++i) {
            const std::optional<TKandydat> k = Kandydat(e, i);
            if (!k)
                continue;
            // i / 2 is at most 6 while the penalties are multiples of 10, so it only decides
            // between equal penalties, in favour of spots nearer the middle.
            const int64_t ocena = i / 2 + Ocena(e, k->prostokat);
            // Strictly less, so on a tie the earlier candidate stays.
            if (ocena < najnizsza) {
                najnizsza = ocena;
                najlepszy = k;
            }
        }
        if (!najlepszy)
            return;
        TKrawedz& k = *E_[e];
        k.EtykietaX = najlepszy->srodek.x();
        k.EtykietaY = najlepszy->srodek.y();
        k.EtykietaUlozona = true;
        // The id must be taken before the push, as Ocena uses it as an index into ulozone_.
        ulozoneSiatka_.Dodaj(najlepszy->prostokat, static_cast<int32_t>(ulozone_.size()));
        ulozone_.push_back(najlepszy->prostokat);
    }

    const TRysZlecenia& rz_;
    const std::vector<TKrawedz*>& E_;
    std::vector<std::vector<QPoint>> probki_;
    std::vector<TProstokat> ulozone_;
    TSiatkaProstokatow ulozoneSiatka_;
    TSiatkaProstokatow procesy_;
    // Every sample of every edge, numbered; wlasciciele_ gives its edge and
    // its index there.
    TSiatkaProstokatow punkty_;
    std::vector<std::pair<std::size_t, std::size_t>> wlasciciele_;
    // Per edge the query that counted it last.
    std::vector<uint64_t> policzone_ = std::vector<uint64_t>(E_.size(), 0);
    // Raised before each use, so the first query has stamp 1 and the initial zeros in policzone_
    // match no query.
    uint64_t znacznik_ = 0;
};

} // namespace

bool Nachodza(const TProstokat& a, const TProstokat& b)
{
    return a.lewo < b.prawo && b.lewo < a.prawo && a.gora < b.dol && b.gora < a.dol;
}

std::vector<TProstokat> UlozEtykiety(const TRysZlecenia& rz, const std::vector<TKrawedz*>& E)
{
    return TUkladanieEtykiet(rz, E).Uloz();
}
