// Operations bound to their next operation (a relation of kind 2): the
// operations reached through such bonds run as one block on one resource,
// so placement reserves their time together and needs a workstation that
// all of them can use.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class ZASOB;
class TGrupaKompetencji;
class TStanowisko;

// The time on wZasobu (through wGrupyKompetencji for a worker), with set-up,
// of every operation reached from whpo through bound operations, whpo's own
// not included; 0 when whpo's operation is not bound.
int32_t CzasRezerwacjiDlaRelacjiTypu2(THarm_RS& wh, THPole& whpo, const ZASOB* wZasobu,
                                      const TGrupaKompetencji* wGrupyKompetencji);

// Whether every operation reached from whpo through bound operations has a
// variant on wSt; True when whpo's operation is not bound.
bool StanowiskoWspolneDlaRelacjiTypu2(THarm_RS& wh, THPole& whpo, const TStanowisko* wSt);
