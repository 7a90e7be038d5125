// The measures the evaluation criteria read, each of a schedule on its own
// order list (Cmax with both of its extra switches off), and the best
// (smallest) of one measure over a list of schedules.
#pragma once

#include "schedule/thistoriars.h"

enum class TMiaraOceny { Cmax, CSr, Fmax, FSr, Lmax, LSr, Tmax, TSr, Emax, ESr, U, Ksum, KLat, KTar, KEar, YV_LPC };

// The measure's value; extended precision holds every one of them exactly.
long double WartoscMiary(THarm_RS& wh, TMiaraOceny miara);

// The smallest value over the list: the first schedule gives the start and
// a later one replaces it only when strictly smaller; 0 for an empty list.
long double NajmniejszaWartosc(const TListaHarmonogramow& lista, TMiaraOceny miara);
