// Occupancy lists of scheduled resources: emptying and copying them, and
// booking by cut-and-count. A list covers [0, 2147483647) without gaps in
// time order; booking [a, b) cuts the intervals that hold a or b strictly
// inside and adds the amount to every interval lying wholly inside
// [a, b): to the breaks' count for a break field, else to the operations'
// count, which also marks the interval as no longer free from the calendar.
//
// A booking finds its cuts by binary search and touches only the
// intervals it counts; it takes no memory once the list has held as many
// intervals before (TListaZajetosci keeps emptied intervals for reuse).
#pragma once
#include <cstddef>
#include <cstdint>

#include "schedule/tlistazajetosci.h"

class THarm_RS;
class THGrupaKompetencji;
class THPole;
class THZasob;
class TUzupelnienieHPola;

inline constexpr int32_t kKoniecOsiCzasu = 2147483647;

// Empties Lista; with dodacPelnaDostepnosc it then holds the one interval
// [0, 2147483647) of capacity 1, no counts, free from the calendar.
void CzyszczenieListyHPolB(TListaZajetosci& Lista, bool dodacPelnaDostepnosc);
// Appends to DoListy a copy of every interval of ZListy, in order;
// DoListy is not emptied first.
void KopiujListeHPolBDoListy(const TListaZajetosci& ZListy, TListaZajetosci& DoListy);
// ListaAktualizowana := a copy of ListaBazowa.
void AktualizujListeZajetosci(const TListaZajetosci& ListaBazowa, TListaZajetosci& ListaAktualizowana);

// Books [a, b) with IleZajac units, as breaks when zKalendarza. A stretch
// with a = b only cuts.
void ZajmijOdcinek(TListaZajetosci& lista, int32_t a, int32_t b, int32_t IleZajac, bool zKalendarza);

// The same with one unit.
bool DodajHPoleBNaListe(TListaZajetosci& ListZaj, int32_t a, int32_t b, bool zKalendarza);

// Books the slots of the complement (the field's own span without one)
// with IleZajac units each, as breaks for a break field. A complement
// without slots books nothing.
bool DodajDoListyZajetosci(const THPole& whpo, const TUzupelnienieHPola* wUzupHPola, TListaZajetosci& ListaHPolB,
                           int32_t IleZajac);
// Books a worker's complement into the group's own list, one unit per
// slot; a complement without slots (or none) books the field's span.
void DodajDoListyZajetosci(THGrupaKompetencji& whgk, const THPole& whpo, const TUzupelnienieHPola* wUzupHPola);

// The pattern list becomes a copy of the list, unless it is one already:
// it remembers the content stamp of the list it copied.
void AktualizujListeWzorcowa(const TListaZajetosci& lista, TListaZajetosci& wzorcowa);
// Every workstation's, worker's and competence group's pattern list is to
// become a copy of its occupancy list: each is copied when next read.
void AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(THarm_RS& wh);
// The resource's pattern list: a copy of its occupancy list as the list
// stood at the first read after the copy was asked for (empty until it
// was). Only a list that changed since its last copy is copied again.
const TListaZajetosci& ListaZajetosciWzorcowa(const THZasob& z);
