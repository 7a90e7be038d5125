// Painting a laid-out graph drawing into a picture: the order frame and
// caption, process boxes with rounded corners, operation nodes with their
// labels, edges as curves or lines with arrowheads, and edge labels. The
// critical path is red, plain boxes lime, nodes and edges blue; in black
// and white mode everything is black. The shapes come from the pixel
// geometry (views/geometriarysunku.h).
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "views/elementygrafu.h"

class TRysZlecenia;
class TRysunekGrafu;

// A painter on the picture with the canvas's pen colour, brush and font.
class TPlotnoGrafu {
public:
    TPlotnoGrafu(QImage& obraz, const TUstawieniaGrafu& u, double skala);

    const TUstawieniaGrafu& u;
    const double skala;
    QPainter p;
    QColor Pioro = Qt::black;
    // The canvas brush: texts drawn with it get an opaque white background.
    bool PedzelPelny = true;

    int32_t S(double v) const;
    // A text whose top-left corner is (x, y), on a white background when
    // nieprzezroczysty.
    void Tekst(int32_t x, int32_t y, const QString& tekst, bool nieprzezroczysty);
    // A small square in the pen colour marking a point.
    void Uchwyt(int32_t x, int32_t y);
    // The colour of an element: black in black and white, red on the
    // critical path when it is marked, else its own.
    QColor Kolor(bool krytyczny, const QColor& zwykly) const;
};

// The canvas font at the scale (its pixel height as WysokoscCzcionki).
QFont CzcionkaGrafu(double skala);

void RysujZlecenie(TPlotnoGrafu& c, const TRysZlecenia& rz, bool uchwyt);
void RysujProces(TPlotnoGrafu& c, const TRysProcesuT& rp, bool uchwyt);
void RysujNapisProcesu(TPlotnoGrafu& c, const TRysProcesuT& rp);
void RysujWezel(TPlotnoGrafu& c, const TWezel& w, bool uchwyt, bool czas);
// The edge with its arrowhead, and its label when no place was found for it.
void RysujKrawedz(TPlotnoGrafu& c, const TKrawedz& k);
// The label at its placed spot.
void RysujEtykieteKrawedzi(TPlotnoGrafu& c, const TKrawedz& k);

// The whole picture of the current drawing at the scale; proces leaves out
// the order frame and the process boxes with their captions. A null image
// when the picture would be too large to make.
QImage ObrazGrafu(const TRysunekGrafu& rysunek, double skala, bool proces = false);
