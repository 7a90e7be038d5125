// Schedule generation: the placing chain that the algorithms drive, from
// the upkeep of the schedule's fields (unplacing, removal from resources,
// joining split parts) and the candidate lists up.
#pragma once
#include "generation/listykandydatow.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/szeregowanielistowe.h"
#include "generation/usuwaniehpola.h"
#include "generation/wstawianiehpola.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/zapominaniehpol.h"
