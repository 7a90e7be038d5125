// Durations of a field over the working periods of a calendar, each period
// with its own efficiency, forward from a start or backward from an end.
//
// At efficiency e per cent a span of d time units performs d x e / 100 units
// of processing time. The integer computation rounds what a span performs
// to the nearest integer, halves to even; the computation on a resource
// keeps the real amount and rounds its integer twin up. A period of
// efficiency 0 or below performs nothing: its span passes without work.
//
// The window [CzasRozp, CzasZak) bounds the periods used (open ends are 0
// and MaxInt). In the calendar mode koniec - poczatekTj is the sum of the
// spans used, rounded up per period; the time between periods is not
// counted. When the periods in the window do not suffice, the rest is simply
// not consumed and tjZuzyty stays below the amount. An amount of 0 or less
// consumes nothing.
//
// These run inside the placement loops: they allocate nothing, find the
// first period by binary search and then walk only the periods they use.
// Period lists must be as the calendar build leaves them: sorted by start,
// without overlaps.
#pragma once
#include <cstdint>

class THPole;
class THStanowisko;
class THPracownik;
class TKalendarz;
struct ResultOf_whpo_tTrwania;

// On the calendar of the field's variant's workstation. The amount is the
// field's nominal duration (with the set-up when ZTpz), replaced by a
// positive tjDoZuzyciaZamiastCzasZak, and that by a positive
// tjDoZuzyciaZamiastCzasRozp. Writes poczatekTj, koniec, tjZuzyty and
// czasTrwania. RaportWyjatkowy adds the result to the run log.
void CzasTrwaniaWydajnosc(const THPole& whpo, bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                          int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, bool RaportWyjatkowy,
                          ResultOf_whpo_tTrwania& wynik);

// On the calendar of whs's workstation, or else of whprac's worker, with
// the amount given in integer and real form (replaced as above, each by its
// own twin). With wkalWiod the leading calendar's efficiency over each
// period replaces the period's own, and the time of a period that none of
// the leading calendar's periods covers passes without work, as in a
// period of efficiency 0: a calendar leaves time outside its periods (an
// imported efficiency list, the time after its horizon), and that time
// works for no one. ZTpz is not used: the caller gives the amount. Also
// writes tjZuzytyR.
void CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
    const THPole& whpo, const THStanowisko* whs, const THPracownik* whprac, const TKalendarz* wkalWiod, bool ZTpz,
    bool w_przod, int32_t tjDoWykonania, double tjDoWykonaniaR, int32_t CzasRozp, int32_t CzasZak,
    int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, double tjDoZuzyciaZamiastCzasRozpR,
    double tjDoZuzyciaZamiastCzasZakR, bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik);

// CzasTrwaniaWydajnosc on every variant of the field's operation in list
// order: the smaller of 0 and the earliest poczatekTj, the latest koniec,
// and the sums of tjZuzyty and czasTrwania; PoczatekTpz and
// czasTrwaniaZTpz are 0. The field's variant is restored afterwards.
void CzasTrwaniaWydajnosc_wGrupie(THPole& whpo, bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                                  int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak,
                                  ResultOf_whpo_tTrwania& wynik);
