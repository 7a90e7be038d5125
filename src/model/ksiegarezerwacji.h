// The reservation ledger of a resource (ZASOB::ListaBC_Historia): adding and
// finding blocks, and turning the reservations of other enterprises into
// breaks of the resource.
#pragma once
#include <cstdint>

#include "model/tbc_block.h"

class ZASOB;
class TSystemProdukcyjny;

// A new block with its own period, numbered "bc" + the smallest free number
// of DoListy and appended to it. From wbc0 (a reservation, usually) it
// copies the period and competence and refers to wbc0's Block_Id. Block_Id
// and Block_typeInt are the caller's.
TBC_Block* DodajBC_Blok(const TBC_Block* wbc0, TListaBC_Blokow& DoListy);
// The same with the instance number already found by the caller (the
// smallest one no block of the list has), for passes that add many blocks.
TBC_Block* DodajBC_Blok(const TBC_Block* wbc0, TListaBC_Blokow& DoListy, int32_t nrInstancji);

// The first block of the ledger that matches, by precedence: Block_id when
// it is 0 or more; else, when BlockRef_id is 0 or more, the block of type
// BTypInt referring to BlockRef_id; else the block starting at PoczInt.
// KonInt takes no part in the search.
TBC_Block* ZnajdzBC_Blok(const ZASOB& zasob, int32_t Block_id, int32_t BlockRef_id, int32_t BTypInt,
                         int32_t PoczInt, int32_t KonInt);

// Adds the period of each reservation of another owner that no cancellation
// in the ledger cancels to the resource's own breaks, once: a break made
// from the same block over the same span earlier is not added again.
// Cancellations and ratings block no time. Returns the number added.
int32_t BC_ObceRezerwacjeNaPrzerwy(ZASOB& zasob);
// The same for every workstation, then every worker; the total added.
int32_t BC_ObceRezerwacjeNaPrzerwy(TSystemProdukcyjny& system);

// The resource at position Wybrany of the list of all resources, which
// lists the workstations and then the workers; nullptr for no selection
// (below 0) or a position past the list.
ZASOB* BC_ZasobWgListyZbiorowej(const TSystemProdukcyjny& system, int32_t Wybrany);

// No rating of all resources is defined: changes nothing, True.
bool BC_RateResources(const TSystemProdukcyjny& system);
