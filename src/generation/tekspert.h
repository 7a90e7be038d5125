// An expert: a weighted set of the sixteen evaluation criteria, rating one
// schedule against the programme's lower bounds and a set of schedules
// criterion by criterion. The criteria base owns the experts.
#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "generation/tkryterium_oceny.h"
#include "platform/opisklas.h"

class TEkspert : private TObiektRejestrowany<TEkspert> {
public:
    static TOpisKlasy OpisKlasy();

    float Waga = 1;
    QString Nazwa;
    // Owned, always the sixteen criteria in their order.
    std::vector<std::unique_ptr<TKryterium_Oceny>> ListaWszystkichKryteriow;
    // The criteria of the set rating: references into the list above.
    std::vector<TKryterium_Oceny*> ListaWybranychKryteriow;
    // The expert's rating of each schedule of the last rated set.
    std::vector<OCENA_H> OcenaHZagrE;

    // Weight 1, the sixteen criteria with their initial weights (only the
    // makespan's is not 0), nothing selected.
    explicit TEkspert(const QString& nazwa);
    // Frees the criteria from the last to the first.
    ~TEkspert();
    TEkspert(const TEkspert&) = delete;
    TEkspert& operator=(const TEkspert&) = delete;

    // Selects all sixteen criteria, in order, unless some are selected
    // already.
    void ListaWybranychKryteriow_Tworzenie();

    // The comparative rating of wh (higher is better), in extended
    // precision: each criterion of a positive weight counts in the divisor
    // n. The makespan, mean completion, maximal and mean flow add w x bound
    // / measure, all four only when all four measures are above 0. Lateness,
    // tardiness, earliness (maximal and mean) and late orders add w x bound /
    // measure, or w when the measure is 0 or less. The cost and cycle
    // criteria add nothing. The sum over n; 0 when n is 0.
    float OcenianieJednegoHarmonogramu(THarm_RS& wh) const;

    // OcenaHZagrE := per schedule of the list the mean of the selected
    // criteria's indicators (plain) and the sum of their weighted ratings.
    // A failure is shown; the entries made before it stay.
    void OcenianieZbioruHarmonogramow(const TListaHarmonogramow& lista);
};
