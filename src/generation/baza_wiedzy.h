// Schedule generation: the placing chain that the algorithms drive, from
// the upkeep of the schedule's fields (unplacing, removal from resources,
// joining split parts) and the candidate lists up to the rescheduling
// driver, the searches that rank the schedules they build, and the
// algorithm base that runs the algorithms the settings choose.
#pragma once
#include "generation/a_op_mr.h"
#include "generation/a_yv.h"
#include "generation/algorytmylosowe.h"
#include "generation/listykandydatow.h"
#include "generation/metodaharm.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/przesuwaniewstecz.h"
#include "generation/reharmonogramowanieoperacji.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/szeregowanielistowe.h"
#include "generation/usuwaniehpola.h"
#include "generation/wstawianiehpola.h"
#include "generation/wstawianieprocesow.h"
#include "generation/wstawianiezlecen.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/zapominaniehpol.h"
