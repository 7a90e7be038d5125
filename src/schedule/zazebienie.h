// Overlap of consecutive operations: the moment after which the next field
// may start when an operation lets the next one begin after a share of its
// work, the processing of an operation done before a moment, the moment a
// given amount of it is done, and the smallest start of a field after a
// disturbance. Backward placement and the start bounds ask these for every
// field they place, so they walk only the fields of one operation and build
// no list.
//
// The fields of one operation stand together in their process (a split puts
// the new part beside the old one); "the operation's fields" below are that
// run.
#pragma once
#include <cstdint>

#include "schedule/resultof_whpo_ttrwania.h"

class THPole;
class THProces;

// The overlap end of whpo towards whpoNastepne, delay included. The share p
// and delay d come from the relation between their operations, else from
// whpo's variant. Below 100 per cent: where the fields of whpo's operation
// up to whpo have consumed p per cent of the batch's work, interpolated in
// the field that passes it (whpo's start when that field shows no work
// rate), or the end of whpo's own work from its start when they never pass
// it. Above 100: tZak plus the extra share of the batch's work. At 100: tZak.
int32_t TZakonczeniaZazOperacji(const THPole& whpo, const THPole& whpoNastepne);

// The earlier form, on the variant's share and delay only, with the unit
// time alone as the threshold; a field without variant is reported and
// gives its tZak.
int32_t TZakonczeniaZazOperacjiStare(const THPole& whpo);

// The processing of whpo's operation in whp done before DoTerminu: of each
// field starting before it, what its own work consumes from its start up to
// DoTerminu, or its whole tjZuzyty when it ends by then.
int32_t TjZuzytyDo(const THProces& whp, const THPole& whpo, int32_t DoTerminu);

// The moment at which IleTj of the processing of whpo's operation in whp is
// done, taking its fields by start (list order among equal starts); -1 when
// whp has no field of that operation.
int32_t TerminWkonaniaWartosciTj(const THProces& whp, const THPole& whpo, int32_t IleTj);

// The smallest start of whpo at the current event time: the overlap end of
// the field before it when that one is finished or placed, else the later
// of its process's earliest start and the event time.
int32_t MinimalnyTRozpHPola(const THPole& whpo);

// whpo's work over its workstation's calendar without set-up, forward from
// od with the window ending at do_, or backward from do_ with the window
// starting at od. PracaHPola takes `ilosc` units, and a non-positive amount
// takes no time (the calendar computation would take the field's whole work
// for it); PracaWlasnaHPola takes the field's own work.
ResultOf_whpo_tTrwania PracaHPola(const THPole& whpo, bool wPrzod, int32_t od, int32_t do_, int64_t ilosc);
ResultOf_whpo_tTrwania PracaWlasnaHPola(const THPole& whpo, bool wPrzod, int32_t od, int32_t do_);
