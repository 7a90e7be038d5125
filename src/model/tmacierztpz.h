// A set-up matrix: sequence-dependent set-up times between its set-up
// groups. Group j's relations hold the times into j from every group.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tgrupatpz.h"
#include "platform/fielddescriptor.h"

class TMacierzTpz : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    std::vector<std::unique_ptr<TGrupaTpz>> ListaGrupTpz;
    // Told of a group just before UsunGrupe frees it. The production system
    // fills it for its matrices, so its workstations stop naming the group
    // as their initial set-up group.
    std::function<void(const TGrupaTpz*)> PrzedUsunieciemGrupy;

    // Id and Nazwa are the name given.
    explicit TMacierzTpz(const QString& n);

    // Adds rozmiar groups (none for 0 or less).
    void UtworzGrupy(int32_t rozmiar);
    // Appends a group with a relation from every group (time 1) and gives
    // every earlier group a relation from it (time 3).
    TGrupaTpz* DodajGrupeTpz();
    // Removes the group at the position with every relation from it; the
    // remaining groups are numbered again by position.
    void UsunGrupe(int32_t index);

    static const TFieldTable<TMacierzTpz>& Pola();

private:
    static void DodajRelacje(TGrupaTpz& Do, TGrupaTpz& Z, int32_t Tpz, int32_t nrPartnera);
    int32_t PozycjaGrupy(const TGrupaTpz* g) const;
    void Ponumeruj();
};
