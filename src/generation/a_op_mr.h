// The ant-colony search at operation level ("Mrowkowy"): in cycles of ants
// each ant builds a schedule on a copy of the base schedule, picking the
// next field by the pheromone on the pair (previous field, next field);
// after every cycle the best schedules of the ranked list lay pheromone
// along their sequences, after all of it evaporated by the share kept.
// Cycles, ants per cycle and the number of schedules that lay pheromone
// come from O_S.UstawieniaINI_Mrowki (0 or below: no limit); an iteration
// count (RandomLiczbaIteracji) of 1 or more ends the search once an ant of
// that number within its cycle is done.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "generation/przeszukiwanie.h"
#include "generation/sladferomonowy.h"

// Opens and shows the ant-colony window; the window fills it, and while it
// is empty nothing is opened.
std::function<void()>& HakOknaMrowek();

class A_OP_MR : public TPrzeszukiwanie {
public:
    A_OP_MR();

    bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) override;
    QString NazwaKlasy() const override;

    // Evaporation by RemainingFer, then DeltaFer along the sequences of the
    // first LiczbaNajlepszychHarmonogramow schedules of the list. True.
    virtual bool AktualizacjaMacierzySladuFeromonowego(const TListaHarmonogramow& ListaHarmonogramow,
                                                       TArray2D_double& msf, int32_t LiczbaNajlepszychHarmonogramow);

protected:
    // The ant's construction step with the current matrix; the copy
    // remembers its cycle (NrHist).
    void Ulozenie(THarm_RS& kopia) override;

private:
    // The cycles of ants; each ends with the pheromone update.
    void Cykle(const THarm_RS& wh);

    TArray2D_double msf_;
    int32_t cykl_ = 0;
};
