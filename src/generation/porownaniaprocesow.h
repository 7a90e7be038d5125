// The comparers of the process trees that the priority rules order the
// predecessor processes of their orders by (the predecessor method
// "ListaProc"). Each is a three-way function of two scheduled processes for
// the list sort: an ascending comparer puts the smaller key first.
//
// A process that has no order process, or whose key cannot be found in the
// programme, has position -1, release date 0.
#pragma once
#include <cstdint>

class THProces;

// The position of the process's technological process in the programme's
// ListaProcesowT.
int32_t CompareProcessesByTechIndexAsc(const THProces* a, const THProces* b);
int32_t CompareProcessesByTechIndexDesc(const THProces* a, const THProces* b);
// The position of the order process in its production order's
// ListaProcesowZ.
int32_t CompareProcessesByOrderIndexAsc(const THProces* a, const THProces* b);
int32_t CompareProcessesByOrderIndexDesc(const THProces* a, const THProces* b);
// The order process's release date.
int32_t CompareProcessesByReleaseAsc(const THProces* a, const THProces* b);
int32_t CompareProcessesByReleaseDesc(const THProces* a, const THProces* b);
// The nominal processing time.
int32_t CompareProcessesByProcessingTimeDesc(const THProces* a, const THProces* b);
int32_t CompareProcessesByProcessingTimeAsc(const THProces* a, const THProces* b);
// Gupta's and Palmer's indexes, ascending.
int32_t CompareProcessesByGuptaIndex(const THProces* a, const THProces* b);
int32_t CompareProcessesByPalmerIndex(const THProces* a, const THProces* b);
