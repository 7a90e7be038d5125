/*
 * Compares scheduled processes by one key at a time, for use in a list sort. The keys are
 * positions in lists, a release date, or values the process computes itself. Each descending
 * comparer is the ascending one with its arguments swapped, so a pair of equal keys ties in both
 * directions. Positions are searched for again at every comparison, so the cost grows with the
 * length of the lists.
 */
#include "generation/porownaniaprocesow.h"

#include <algorithm>
#include <iterator>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thproces.h"

namespace {

// Matches by address, not by content; std::to_address lets the list hold plain or smart pointers.
// The search is linear and gives -1 when the element is absent.
template <class Lista, class Element>
int32_t Pozycja(const Lista& lista, const Element* element)
{
    const auto it = std::find_if(std::begin(lista), std::end(lista),
                                 [element](const auto& e) { return std::to_address(e) == element; });
    return it == std::end(lista) ? -1 : static_cast<int32_t>(std::distance(std::begin(lista), it));
}

int32_t IndeksTechnologiczny(const THProces* p)
{
    const TProgramProdukcji* pp = ProgramProdukcji();
    // The -1 is smaller than any real position, so in ascending order such processes come before
    // the one at position 0, and tie with each other.
    if (!pp || !p->wProcesuZ || !p->wProcesuZ->wProcesuT)
        return -1;
    return Pozycja(pp->ListaProcesowT, p->wProcesuZ->wProcesuT);
}

int32_t IndeksWZleceniu(const THProces* p)
{
    // The position counts within the process's own production order, so it says something only
    // between processes of the same order.
    if (!p->wProcesuZ || !p->wProcesuZ->wZleceniaP)
        return -1;
    return Pozycja(p->wProcesuZ->wZleceniaP->ListaProcesowZ, p->wProcesuZ);
}

int32_t Dostepnosc(const THProces* p)
{
    return p->wProcesuZ ? p->wProcesuZ->ReleaseDate() : 0;
}

} // namespace

int32_t CompareProcessesByTechIndexAsc(const THProces* a, const THProces* b)
{
    return CompareInt(IndeksTechnologiczny(a), IndeksTechnologiczny(b));
}

int32_t CompareProcessesByTechIndexDesc(const THProces* a, const THProces* b)
{
    return CompareProcessesByTechIndexAsc(b, a);
}

int32_t CompareProcessesByOrderIndexAsc(const THProces* a, const THProces* b)
{
    return CompareInt(IndeksWZleceniu(a), IndeksWZleceniu(b));
}

int32_t CompareProcessesByOrderIndexDesc(const THProces* a, const THProces* b)
{
    return CompareProcessesByOrderIndexAsc(b, a);
}

int32_t CompareProcessesByReleaseAsc(const THProces* a, const THProces* b)
{
    return CompareInt(Dostepnosc(a), Dostepnosc(b));
}

int32_t CompareProcessesByReleaseDesc(const THProces* a, const THProces* b)
{
    return CompareProcessesByReleaseAsc(b, a);
}

int32_t CompareProcessesByProcessingTimeDesc(const THProces* a, const THProces* b)
{
    return CompareProcessesByProcessingTimeAsc(b, a);
}

int32_t CompareProcessesByProcessingTimeAsc(const THProces* a, const THProces* b)
{
    // Both pointers must be set, as they are dereferenced without a test.
    return CompareInt(a->ProcessingTimeNormatywny(), b->ProcessingTimeNormatywny());
}

int32_t CompareProcessesByGuptaIndex(const THProces* a, const THProces* b)
{
    return CompareReal(a->WskaznikGupty(), b->WskaznikGupty());
}

int32_t CompareProcessesByPalmerIndex(const THProces* a, const THProces* b)
{
    return CompareReal(a->WskaznikPalmera(), b->WskaznikPalmera());
}
