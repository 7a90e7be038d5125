// The ledger in the string grids of the external-data window: the ledger
// and reservations grids (one row per block, heading row 0), reading an
// edited row back, and the rating grids.
//
// Grids are kept at two rows at least, so the heading stays a fixed row
// even for an empty ledger.
#pragma once
#include <cstdint>
#include <functional>

#include "model/wierszksiegi.h"

class ZASOB;
class TBC_Block;
class TStringGrid;

// The ledger of zasob: ktoreBC 0 every block, 1 the current owner's blocks
// in consecutive rows, any other value no block (as many empty rows as
// blocks). The selected row is kept where it still fits. Always True.
bool BC_AllDoSG(const ZASOB& zasob, TStringGrid& sg, int32_t ktoreBC);
// The block's ledger row into grid row nrW + 1. True.
bool BC_DoSG(const ZASOB& zasob, const TBC_Block& wbc, TStringGrid& sg, int32_t nrW);
// Reads grid row nrW (no offset) back into zasob's block: the Id text,
// type, start and end, competence, value, owner, info and hash; the time
// stamp becomes now. A cell that does not parse keeps the field (the type
// becomes 0). The resource column is shown only: the block belongs to the
// ledger it is in, and an edited row must not rename its resource. A row
// that still shows the block as it is changes nothing, not even the stamp.
// True.
bool BC_ZeSG(const ZASOB& zasob, TBC_Block& wbc, const TStringGrid& sg, int32_t nrW);

// One rating detail row into grid row nrW. True.
bool BC_RatingSzczDoSG(const ZASOB& zasob, const TBC_Block& wbc, TStringGrid& sg, int32_t nrW);
// θ over [Tod, Tdo] per competence link of a worker (one row "-" for a
// workstation) with the number of periods, then the details hook. True.
bool BC_Rating_DoSG(const ZASOB& zasob, TStringGrid& sg, int32_t Tod, int32_t Tdo);

// Filled by the external-data window: refreshes its rating-details grid
// after the rating grid has been filled.
extern std::function<void()> OnBC_RatingClick;
