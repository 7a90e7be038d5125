/*
 * Computes edge curves and tests segments against rectangles, on integer points with the
 * arithmetic done in double. Control points come from PunktyKontrolne for up to two waypoints or
 * from OdcinkiKrzywej for a chain of points; PunktBeziera then evaluates them for the sampling
 * functions. Computed points pass through ZaokraglijWspolrzedna, so a curve meets its waypoints
 * only to within rounding. The functions keep no state and can be called in any order.
 */
#include "views/geometriakrzywych.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace {

// Less than half of the int32_t range, so the sum or difference of two held coordinates still
// fits.
constexpr double kGranica = 1e9;

// Widened to double before subtracting, as the difference of two far-apart int coordinates could
// overflow.
double Odleglosc(QPoint a, QPoint b)
{
    return std::hypot(static_cast<double>(b.x()) - a.x(), static_cast<double>(b.y()) - a.y());
}

QPoint Zaokraglij(double x, double y)
{
    return {ZaokraglijWspolrzedna(x), ZaokraglijWspolrzedna(y)};
}

// One side of the clipping: narrows [u1, u2]; false when the segment lies
// wholly outside this side.
bool Przytnij(double p, double q, double& u1, double& u2)
{
    // The segment runs parallel to this side, so no parameter crosses it: it is inside, or on the
    // edge, when q is not negative.
    if (p == 0.0)
        return q >= 0.0;
    const double u = q / p;
    // A negative p means the segment enters through this side, which raises the start; a positive
    // one means it leaves, which lowers the end. The interval may become empty here; OdcinekTrafia
    // checks that at the end.
    if (p < 0.0)
        u1 = std::max(u1, u);
    else
        u2 = std::min(u2, u);
    return true;
}

// Through W at t: the one-waypoint curve has C1 = C2. t stays within
// 0.2..0.8, where 3t(1 - t) cannot vanish.
QPoint PrzezJedenPunkt(QPoint p0, QPoint w, QPoint p3)
{
    // The lower limit of 1 keeps the fraction defined when all three points coincide.
    const double a = std::max(1.0, Odleglosc(p0, w));
    const double b = std::max(1.0, Odleglosc(w, p3));
    const double t = std::clamp(a / (a + b), 0.2, 0.8);
    const double s = 1.0 - t;
    const double mianownik = 3.0 * t * s;
    // With C1 = C2 = C the two middle weights add up to 3ts, so C follows from one division. For
    // (0,0), (10,20), (20,0) t is 0.5 and the divisor 0.75, which gives C = (10, 27).
    return Zaokraglij((w.x() - s * s * s * p0.x() - t * t * t * p3.x()) / mianownik,
                      (w.y() - s * s * s * p0.y() - t * t * t * p3.y()) / mianownik);
}

std::array<QPoint, 2> PrzezDwaPunkty(QPoint p0, QPoint w1, QPoint w2, QPoint p3)
{
    const double a = std::max(1.0, Odleglosc(p0, w1));
    const double b = std::max(1.0, Odleglosc(w1, w2));
    const double c = std::max(1.0, Odleglosc(w2, p3));
    const double t1 = std::clamp(a / (a + b + c), 0.2, 0.8);
    // The second waypoint must come later on the curve than the first, hence the step of at least
    // 0.1. The cap of 0.8 wins over it: with t1 already at 0.8 both are equal.
    const double t2 = std::min(std::max((a + b) / (a + b + c), t1 + 0.1), 0.8);
    const auto wagi = [](double t) {
        const double s = 1.0 - t;
        return std::array<double, 4>{s * s * s, 3.0 * t * s * s, 3.0 * t * t * s, t * t * t};
    };
    const auto w1t = wagi(t1);
    const auto w2t = wagi(t2);
    // Two equations, one per waypoint, with C1 and C2 unknown, solved by Cramer's rule. For equal
    // distances t is 1/3 and 2/3 and the determinant about 0.148.
    double wyznacznik = w1t[1] * w2t[2] - w1t[2] * w2t[1];
    // Both fractions at their limit make the system singular.
    if (std::fabs(wyznacznik) < 1e-9)
        wyznacznik = 1e-9;
    const auto rozwiaz = [&](double z0, double z1, double z2, double z3) {
        // What is left of each waypoint once the fixed share of the end points is taken off; x and
        // y are solved separately with the same weights.
        const double r1 = z1 - w1t[0] * z0 - w1t[3] * z3;
        const double r2 = z2 - w2t[0] * z0 - w2t[3] * z3;
        return std::array<double, 2>{(r1 * w2t[2] - w1t[2] * r2) / wyznacznik,
                                     (w1t[1] * r2 - w2t[1] * r1) / wyznacznik};
    };
    const auto x = rozwiaz(p0.x(), w1.x(), w2.x(), p3.x());
    const auto y = rozwiaz(p0.y(), w1.y(), w2.y(), p3.y());
    return {Zaokraglij(x[0], y[0]), Zaokraglij(x[1], y[1])};
}

} // namespace

int32_t ZaokraglijWspolrzedna(double v)
{
    // Written as a negation so that NaN, for which every comparison is false, also ends here and
    // does not reach the integer conversion.
    if (!(v > -kGranica))
        return static_cast<int32_t>(-kGranica);
    if (v > kGranica)
        return static_cast<int32_t>(kGranica);
    return static_cast<int32_t>(RoundHalfEven(v));
}

bool OdcinekTrafia(QPoint a, QPoint b, const TProstokat& r)
{
    const double dx = static_cast<double>(b.x()) - a.x();
    const double dy = static_cast<double>(b.y()) - a.y();
    double u1 = 0.0;
    double u2 = 1.0;
    // Clips against left, right, top and bottom in turn. For (0,5) to (10,5) and a rectangle from
    // 4 to 6 across, the sides give u1 = 0.4 and u2 = 0.6: a hit. Equal values count too, since
    // touching the edge is enough.
    return Przytnij(-dx, static_cast<double>(a.x()) - r.lewo, u1, u2)
           && Przytnij(dx, static_cast<double>(r.prawo) - a.x(), u1, u2)
           && Przytnij(-dy, static_cast<double>(a.y()) - r.gora, u1, u2)
           && Przytnij(dy, static_cast<double>(r.dol) - a.y(), u1, u2) && u1 <= u2;
}

QPoint PunktBeziera(const TBezier& b, double t)
{
    const double s = 1.0 - t;
    const double w0 = s * s * s;
    const double w1 = 3.0 * t * s * s;
    const double w2 = 3.0 * t * t * s;
    const double w3 = t * t * t;
    return Zaokraglij(w0 * b.p0.x() + w1 * b.c1.x() + w2 * b.c2.x() + w3 * b.p3.x(),
                      w0 * b.p0.y() + w1 * b.c1.y() + w2 * b.c2.y() + w3 * b.p3.y());
}

std::vector<QPoint> PunktyBeziera(const TBezier& b, int32_t n)
{
    // n must be at least 1, as it divides; the result has n + 1 points, both ends included.
    std::vector<QPoint> punkty;
    punkty.reserve(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i)
        punkty.push_back(PunktBeziera(b, static_cast<double>(i) / n));
    return punkty;
}

int32_t LiczbaCieciw(const TBezier& b)
{
    const double dlugosc = Odleglosc(b.p0, b.c1) + Odleglosc(b.c1, b.c2) + Odleglosc(b.c2, b.p3);
    // The length is capped before the conversion to an integer. A control polygon of 200 units
    // gives 25 chords, one of 40 gives 12 and one of 1000 gives 64.
    return static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(std::min(dlugosc, kGranica) / 8.0), 12, 64));
}

double Napiecie(int32_t NapiecieKrzywej)
{
    switch (NapiecieKrzywej) {
    case 0:
        return 0.5;
    case 1:
        return 0.25;
    default:
        return 0.0;
    }
}

std::vector<TBezier> OdcinkiKrzywej(const std::vector<QPoint>& q, double tau)
{
    std::vector<TBezier> odcinki;
    if (q.size() < 2)
        return odcinki;
    const std::size_t ostatni = q.size() - 1;
    // A third of the tension, because a Bezier's handle is a third of its end tangent. With
    // tension 0 the control points fall on the ends and the piece is straight.
    const double k = tau / 3.0;
    for (std::size_t i = 0; i < ostatni; ++i) {
        const QPoint poprzedni = q[i == 0 ? 0 : i - 1];
        const QPoint nastepny = q[std::min(i + 2, ostatni)];
        // Both handles at an inner point follow the line between its neighbours, so pieces join
        // smoothly. With tau 0.5 and points (0,0), (30,0), (60,30), the handles at the middle one
        // are (20,-5) and (40,5).
        const QPoint c1 = Zaokraglij(q[i].x() + k * (q[i + 1].x() - poprzedni.x()),
                                     q[i].y() + k * (q[i + 1].y() - poprzedni.y()));
        const QPoint c2 = Zaokraglij(q[i + 1].x() - k * (nastepny.x() - q[i].x()),
                                     q[i + 1].y() - k * (nastepny.y() - q[i].y()));
        odcinki.push_back({q[i], c1, c2, q[i + 1]});
    }
    return odcinki;
}

std::vector<QPoint> ProbkiBeziera(const TBezier& b)
{
    return PunktyBeziera(b, 32);
}

std::vector<QPoint> ProbkiKrzywej(const std::vector<TBezier>& odcinki)
{
    std::vector<QPoint> probki;
    for (std::size_t i = 0; i < odcinki.size(); ++i)
        for (int32_t k = i == 0 ? 0 : 1; k <= 15; ++k)
            probki.push_back(PunktBeziera(odcinki[i], k / 15.0));
    return probki;
}

std::optional<std::array<QPoint, 2>> PunktyKontrolne(QPoint p0, QPoint p3, const std::vector<QPoint>& punkty,
                                                    bool poziomo)
{
    switch (punkty.size()) {
    case 0: {
        // The handles reach halfway along the chosen axis, so the edge leaves and arrives parallel
        // to it. From (0,0) to (100,40) they are (50,0) and (50,40), or (0,20) and (100,20) when
        // vertical. The direction matters only in this case; waypoints override it.
        if (poziomo) {
            const int32_t d = (p3.x() - p0.x()) / 2;
            return std::array<QPoint, 2>{QPoint(p0.x() + d, p0.y()), QPoint(p3.x() - d, p3.y())};
        }
        const int32_t d = (p3.y() - p0.y()) / 2;
        return std::array<QPoint, 2>{QPoint(p0.x(), p0.y() + d), QPoint(p3.x(), p3.y() - d)};
    }
    case 1: {
        const QPoint c = PrzezJedenPunkt(p0, punkty[0], p3);
        return std::array<QPoint, 2>{c, c};
    }
    case 2:
        return PrzezDwaPunkty(p0, punkty[0], punkty[1], p3);
    default:
        // A single cubic has just two free control points, so it cannot be led through more than
        // two waypoints in general.
        return std::nullopt;
    }
}
