// Pixel geometry of a graph picture: the preview scale, drawing units to
// pixels, process-box corners, the points of an edge with its ends moved
// onto the node circles, its label anchor and its arrowhead. Painting reads
// everything it places from here, so the shapes can be checked without a
// picture.
#pragma once
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "views/elementygrafu.h"
#include "views/geometriakrzywych.h"

class TRysZlecenia;

// S(v): drawing units to pixels at the preview scale, halves to even.
int32_t S(double v, double skala);

// The preview scale: the chosen one, or with "fit" (0 or less) the largest
// that shows the whole drawing in the scroll box's client area, at most 1.
// 1 without a drawing, never below 0.05.
double SkalaPodgladuDoRysunku(double SkalaWybrana, const TRysZlecenia* rysunek, QSize klient);

// The canvas font's pixel height at the scale: 11 scaled, at least 4.
int32_t WysokoscCzcionki(double skala);

// The corner diameter of a process box d pixels asked for: at least 2,
// never more than the box's smaller side.
int32_t SrednicaNaroznika(int32_t d, int32_t szerokosc, int32_t wysokosc);

// Where an edge leaves (poczatek) or enters a node of radius rr whose
// centre is srodek, c pixels off the centre across the main axis, on the
// side of the neighbouring point. Without nodes the point stays on the
// centre's main-axis line.
QPoint PunktPortu(QPoint srodek, int32_t c, QPoint sasiad, int32_t rr, bool wezly, bool poziomo, bool poczatek);

// The arrowhead's length and half width in pixels at the scale.
double DlugoscGrotu(double skala);
double PolszerokoscGrotu(double skala);

// The base of the arrowhead on a Bezier: walking back from the end, the
// first curve point at least L pixels from it; podstawa when none is that
// far, and zamiast when that is the end itself.
QPoint PodstawaNaBezierze(const TBezier& b, QPoint podstawa, QPoint zamiast, double L);

// The filled triangle of an arrow from podstawa to koniec: the tip, both
// back corners and the tip again; none when the two points are one.
std::optional<std::array<QPoint, 4>> GrotStrzalki(QPoint podstawa, QPoint koniec, double skala);

enum class TRodzajKrawedzi { Bezier, Krzywa, Linia };

// One edge as painted, in pixels.
struct TKsztaltKrawedzi {
    TRodzajKrawedzi Rodzaj = TRodzajKrawedzi::Linia;
    // The Bezier's four points, the curve's points, or the line's two ends.
    std::vector<QPoint> Punkty;
    // Tension of the curve through points.
    double Napiecie = 0.0;
    QPoint Kotwica;
    QPoint Podstawa;
    // A line of length 0 is not drawn (nor is its arrowhead).
    bool Rysowac = true;
};

TKsztaltKrawedzi KsztaltKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u, double skala);

// The picture's size: wide enough for the drawing and its caption (whose
// width in pixels is given), or 200 x 100 without a drawing.
QSize RozmiarObrazu(const TRysZlecenia* rysunek, const TUstawieniaGrafu& u, double skala, int32_t szerokoscNazwy);
