// The construction step of one ant of the ant-colony search: the fields of
// all orders compete in one candidate list, and each pick is drawn with the
// pheromone on the pair (field placed before, candidate) as its weight.
#pragma once

#include "generation/sladferomonowy.h"

class THarm_RS;

// Places every field of wh at operation level: unplaced fields leave the
// resources; in every order the split parts are joined and each process
// gets the order's due date as its latest end and the latest of the
// order's release, its order process's release and the event time as its
// earliest start. The start fields of forward orders and the end fields of
// backward ones form the list; until it is empty a drawn field is placed
// (forward when its order goes forward, else backward), the fields it
// makes eligible join, and its number is recorded in SekwencjaOperacji
// (one entry per row of msf, -1 where nothing was recorded; a field picked
// again beyond the end is not recorded). ZmianaWariantu changes nothing.
// O_S.Stop is not read here: the insertions return at once when it is
// set.
void ReHarmonogramowanieOperacji_Mrowkowy(THarm_RS& wh, bool ZmianaWariantu, const TArray2D_double& msf);
