// The criteria base: the single holder of what rates schedules, the
// experts with their criteria, the criteria groups of orders, and the
// ratings of the last rated set of schedules. One instance lives in the
// central object (BazaKryteriow()), created with the other model
// singletons and emptied with the model.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "generation/tekspert.h"
#include "generation/tgrupakryteriowoceny.h"
#include "platform/opisklas.h"

// The evaluation window's importance-matrix page is usable exactly while
// weights come from the matrix: the application fills this slot to enable
// or disable it; empty, nothing is told.
std::function<void(bool wlaczone)>& HakWagiPrzezPorownanie();

struct Ustawienia_PlikZDanymi;

class TBaza_Kryteriow : private TObiektRejestrowany<TBaza_Kryteriow> {
public:
    static TOpisKlasy OpisKlasy();

    // How the evaluation window last sorted its ratings grid.
    int32_t KolumnaSortowanie = 0;
    bool topMax = false;
    // The current set's ratings are computed (for the evaluation window).
    bool OcenyWyznaczone = false;
    std::vector<std::unique_ptr<TEkspert>> ListaEkspertow;
    std::vector<std::unique_ptr<TGrupaKryteriowOceny>> ListaGrupKryteriowOceny;
    // The aggregate rating of each schedule of the last rated set.
    std::vector<OCENA_H> OcenaHZagr;

    TBaza_Kryteriow() = default;
    ~TBaza_Kryteriow();
    TBaza_Kryteriow(const TBaza_Kryteriow&) = delete;
    TBaza_Kryteriow& operator=(const TBaza_Kryteriow&) = delete;

    // Criterion weights from the pairwise importance matrix. Setting it
    // also tells the evaluation window (HakWagiPrzezPorownanie).
    bool WeightByCompareCriteria() const { return PCompareCriteria; }
    void SetWeightByCompareCriteria(bool value);

    // Frees the experts, forgets the ratings and frees the groups (the last
    // first).
    void Czyszczenie();
    // Frees the experts, the last first.
    bool UsunListeEkspertow();

    // --- Criteria groups (generation/tbaza_kryteriowgrupy.cpp) ---
    // A new group at the end; identifiers may repeat.
    TGrupaKryteriowOceny* DodajGrupeKryteriowOceny(const QString& nazwa, int32_t Idi,
                                                   const TGrupaKryteriowOceny::TPrzelaczniki& przelaczniki);
    // Frees the group at that position; positions 0 and 1, and any outside
    // the list, stay.
    void UsunGrupeKryteriowOceny(int32_t pozycja);
    // The four groups of a new model: "Zlecenia bez oceny" (0, nothing
    // counts), "Zlecenia - wszystkie kryteria" (1), "Zlecenia forward" (2)
    // and "Zlecenia backward" (3), their names translated.
    void DodajDomyslneGrupyKryteriow();
    // Keeps positions 0 and 1 and appends the forward and backward groups
    // again.
    void PrzywrocDomyslneGrupyKryteriow();
    // The first group with this Idi; else the group at position 1; nullptr
    // while there is no position 1 (an order then counts as in a group
    // with every switch off).
    TGrupaKryteriowOceny* GrupaKryteriowOceny(int32_t Idi) const;
    // Empties every group's order list, then lists every scheduled order of
    // wh (when given) in its group.
    void RejestracjaZlecenWGrupachKryteriow(THarm_RS* wh);

    // --- Experts and ratings ---
    // "Ekspert " and the count of experts after it, appended.
    TEkspert* DodajEksperta();
    float SumaWagEkspertow() const;
    // The first expert's eleven time criteria (makespan to tardy orders)
    // take their weights from the record's weights of the same measure; the
    // cost and cycle criteria keep theirs. Without an expert nothing
    // changes. True; false after "błąd: TBaza_Kryteriow.Ekspert_AktualizujDane".
    bool Ekspert_WczytajDaneWirtaLon(const Ustawienia_PlikZDanymi& wagi);
    // The experts' ratings times their weights, over the number of experts;
    // 0 without experts, and 0 after the message when an expert fails.
    float OcenianieJednegoHarmonogramu(THarm_RS& wh);
    // OcenaHZagr := per schedule the experts' plain aggregates times their
    // weights over the number of experts, and their weighted aggregates
    // times their share of the weights. Nothing for a missing or empty
    // list. When the weights add up to 0 no expert has a share: every
    // schedule is still rated, its weighted rating 0.
    void OcenianieZbioruHarmonogramow(const TListaHarmonogramow* lista);

    // --- The best of a measure over a list of schedules, each measured on
    // its own orders (0 for an empty list) ---
    static int32_t minCmax(const TListaHarmonogramow& lista);
    static float minCSr(const TListaHarmonogramow& lista);
    static int32_t minFmax(const TListaHarmonogramow& lista);
    static float minFSr(const TListaHarmonogramow& lista);
    static int32_t minLmax(const TListaHarmonogramow& lista);
    static float minLSr(const TListaHarmonogramow& lista);
    static int32_t minTmax(const TListaHarmonogramow& lista);
    static float minTSr(const TListaHarmonogramow& lista);
    static int32_t minEmax(const TListaHarmonogramow& lista);
    static float minESr(const TListaHarmonogramow& lista);
    static float minU(const TListaHarmonogramow& lista);
    static int64_t minKsum(const TListaHarmonogramow& lista);
    static int32_t minKLat(const TListaHarmonogramow& lista);
    static int32_t minKTar(const TListaHarmonogramow& lista);
    static int32_t minKEar(const TListaHarmonogramow& lista);

private:
    bool PCompareCriteria = false;
};
