// List scheduling of one order: the candidate fields are sorted, the first
// is placed, and the fields it makes eligible join the list, until the list
// is empty or the run is stopped. Forward lists come out by ascending
// start, backward lists by descending end under the base comparison.
//
// The marks written on the fields: 'f' placed forward in a "Forward"
// order, 'c' placed forward in a "Backward" order, 'b' placed backward, '-'
// not placed. A taken field leaves the list with every copy of it, and so
// does a part that a join frees on the way.
#pragma once
#include <vector>

class TAlgorytm;
class THarm_RS;
class THPole;
class THZlecenie;

// Places the candidates of `lista` forward; the fields each one makes
// eligible join the list whether or not it was placed.
void ScheduleListForward(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm, std::vector<THPole*>& lista);

// Places the candidates of `listaBWD` backward; a placed field brings its
// predecessors into that list, a field that fails hands the first fields
// of the order to `listaFWD`. At least one candidate is tried when the list
// is not empty. Returns whether the last one was placed.
bool ScheduleListBackward(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm, std::vector<THPole*>& listaBWD,
                          std::vector<THPole*>& listaFWD);
