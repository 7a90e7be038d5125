// Geometry of the routed edges of a graph drawing: segment against closed
// rectangle, cubic Bezier points, the pieces of a curve through points, the
// samples of both and the Bezier control points that lead an edge through
// zero, one or two waypoints. Points are integer drawing units; every
// computed coordinate is rounded halves to even and stays finite.
#pragma once
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A closed rectangle.
struct TProstokat {
    int32_t lewo = 0;
    int32_t gora = 0;
    int32_t prawo = 0;
    int32_t dol = 0;
};

struct TBezier {
    QPoint p0;
    QPoint c1;
    QPoint c2;
    QPoint p3;
};

// Rounds halves to even, held within +-1e9 so later sums cannot overflow.
int32_t ZaokraglijWspolrzedna(double v);

// Whether the segment shares at least one point with the closed rectangle
// (Liang-Barsky clipping); a zero-length segment hits when its point lies
// in the rectangle.
bool OdcinekTrafia(QPoint a, QPoint b, const TProstokat& r);

// The curve point at t, rounded.
QPoint PunktBeziera(const TBezier& b, double t);
// Points at t = i / n, i = 0..n.
std::vector<QPoint> PunktyBeziera(const TBezier& b, int32_t n);
// Number of chords of the collision test: a chord per 8 units of the
// control polygon, 12..64.
int32_t LiczbaCieciw(const TBezier& b);

// The tension of a curve code: 0 -> 0.5, 1 -> 0.25, else 0.
double Napiecie(int32_t NapiecieKrzywej);
// The pieces of the curve through the points, each a Bezier with rounded
// control points (the first and last point repeat beyond the ends).
std::vector<TBezier> OdcinkiKrzywej(const std::vector<QPoint>& q, double tau);

// Samples of the forward test: 33 of a Bezier; 16 per piece of a curve,
// the first of every later piece left out.
std::vector<QPoint> ProbkiBeziera(const TBezier& b);
std::vector<QPoint> ProbkiKrzywej(const std::vector<TBezier>& odcinki);

// Control points C1, C2 of the Bezier from p0 to p3 through the waypoints;
// none with three or more waypoints.
std::optional<std::array<QPoint, 2>> PunktyKontrolne(QPoint p0, QPoint p3, const std::vector<QPoint>& punkty,
                                                    bool poziomo);
