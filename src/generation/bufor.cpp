/*
 * Records rating points and keeps the running extremes beside them.
 */
#include "generation/bufor.h"

void BUFOR::Czyszczenie()
{
    ListaMin.clear();
    ListaMax.clear();
    Lista.clear();
    max = 0;
    min = 0;
}

void BUFOR::DodajPunkt(long double x1, double y1)
{
    const TPunktBufora punkt{x1, y1};
    Lista.push_back(punkt);
    // The empty check lets a first rating of -5 become max, although max starts at 0.
    if (ListaMax.empty() || y1 >= max) {
        ListaMax.push_back(punkt);
        max = y1;
    }
    if (ListaMin.empty() || y1 <= min) {
        ListaMin.push_back(punkt);
        min = y1;
    }
}
