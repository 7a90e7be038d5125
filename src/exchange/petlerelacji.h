// The search for loops in the operation relations of the ERP input. A
// model is not built from relations that loop; the loops found are
// reported back to the ERP.
#pragma once
#include <vector>

class TDaneWejsciowe;
class TRelacja;

// One loop: relations of the input (not owned), each leading to the next
// and the last back to the first.
using TPetlaRelacji = std::vector<const TRelacja*>;

// The loops of the input's relations, directed from OperacjaPod to
// OperacjaNad. The relations are first split into groups: a group starts
// with the first relation left and takes, scanning from the last relation
// left, every relation chained to one already taken (by the successor of
// one being the predecessor of the other), then the relations following
// and preceding each of those. The groups are searched from the last to
// the first; in a group of two relations or more, the paths from each
// relation in group order are followed depth first, relations in group
// order, and the first relation met again closes the group's one loop. Each
// level that returns with a loop adds "JestPetla! wrl.OperacjaNad=<successor>
// <-> op=<operation>" to O_S->tslG, the innermost first.
//
// Operations from which no loop can be reached are remembered per group
// and never entered twice, and every walk keeps its own stack, so dense or
// long relation graphs cost little more than their size; the loops found
// are those a search without that memory finds.
std::vector<TPetlaRelacji> SzukaniePetliWRelacjach_V2(const TDaneWejsciowe& dane);
