// The sorts of candidate-field lists: a bubble sort whose window narrows
// from both ends, either by the algorithm's comparison of two fields or by a
// built-in key. Candidate lists are short and re-sorted after every
// placement, so a nearly sorted list costs one pass. Fields that the rule
// does not separate keep their order.
#pragma once
#include <cstdint>
#include <vector>

class TAlgorytm;
class THPole;

// By the algorithm's comparison: the right field of a pair goes first when
// the comparison's first key is greater than its second (the base rule
// gives ascending starts forward, descending ends backward).
void SortowanieBabelkoweHPol(std::vector<THPole*>& listaHPol, const TAlgorytm& algorytm, bool wprzod);

// By a built-in key: 1 descending end, 2 ascending earliest start of the
// order operation (0 without one), 3 ascending Wskaznik_1; any other value
// leaves the list as it is.
void SortowanieBabelkoweHPol_wgParametru(std::vector<THPole*>& listaHPol, int32_t parametr);
