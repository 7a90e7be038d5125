// The convergence buffer: the ratings of the schedules that the searches
// build, as points (iteration, rating), which the progress window draws.
// Lista holds the points added since the window last took them; ListaMax
// every point that was a new maximum or equalled it, ListaMin every point
// that was a new minimum or equalled it, in the order added.
//
// One instance lives in the central object (Bufor()). It is emptied only
// with the model, so the running maxima and minima continue across
// generation runs.
#pragma once
#include <vector>

struct TPunktBufora {
    long double x = 0;
    double y = 0;
};

class BUFOR {
public:
    // The greatest and the least y so far; 0 after creation and emptying.
    double max = 0;
    double min = 0;
    std::vector<TPunktBufora> Lista;
    std::vector<TPunktBufora> ListaMax;
    std::vector<TPunktBufora> ListaMin;

    // Frees every point and sets max and min to 0.
    void Czyszczenie();
    void DodajPunkt(long double x1, double y1);
};
