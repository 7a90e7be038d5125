// The ledger in worksheets (rows and columns from 1, every value a text):
// ledger rows in the 18-column layout, rating summary rows per competence
// and rating detail rows per rating block.
#pragma once
#include <cstdint>

class ZASOB;
class TBC_Block;
class TKompetencja;
class TArkusz;

// The block's ledger row into row nrW, columns 1-18. True.
bool BC_DoXLS(const ZASOB& zasob, const TBC_Block& wbc, TArkusz& xmlSheet, int32_t nrW);
// Each block into the rows after nrW; the last row written (nrW for an empty
// ledger).
int32_t BC_AllDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW);

// One summary row nrW over the ledger range: the resource, the competence
// (the group of link wk for a worker, "-" otherwise), θ, the number of
// periods, the range and S. True.
bool BC_RatingDoXLS(const ZASOB& zasob, const TKompetencja* wk, TArkusz& xmlSheet, int32_t nrW);
// One summary row per link of a worker (one row for any other resource) in
// the rows after nrW; the last row written.
int32_t BC_AllRatingDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW);

// One detail row nrW: the resource, the block's competence, then the rating
// detail texts of the block. True.
bool BC_RatingSzczDoXLS(const ZASOB& zasob, const TBC_Block& wbc, TArkusz& xmlSheet, int32_t nrW);
// Detail rows from row nrW on: for a worker, link by link, the rating blocks
// of the link's group; for a workstation every rating block. The next free
// row.
int32_t BC_AllRatingsDetailsDoXLS(const ZASOB& zasob, TArkusz& xmlSheet, int32_t nrW);
