// A criteria group: the production orders that name it (by Idi) count in
// the measures whose switch the group has on. The criteria base owns the
// groups.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class THZlecenie;

class TGrupaKryteriowOceny : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // The sixteen switches in their order, bCmax to bYvLpc.
    using TPrzelaczniki = std::array<bool, 16>;

    int32_t Idi = 0;
    // The scheduled orders of one schedule registered in the group; they
    // belong to that schedule and are valid until the next registration.
    std::vector<THZlecenie*> ListaZlecen;
    bool bCmax = false;
    bool bCsr = false;
    bool bFmax = false;
    bool bFsr = false;
    bool bLmax = false;
    bool bLsr = false;
    bool bTmax = false;
    bool bTsr = false;
    bool bEmax = false;
    bool bEsr = false;
    bool bU = false;
    bool bKsum = false;
    bool bKlat = false;
    bool bKtar = false;
    bool bKear = false;
    bool bYvLpc = false;
    // Kept with the group and carried by the model files only.
    int32_t Cmax = 0;
    int32_t Csr = 0;
    int32_t Fmax = 0;
    int32_t Fsr = 0;
    int32_t Lmax = 0;
    int32_t Lsr = 0;
    int32_t Tmax = 0;
    int32_t Tsr = 0;
    int32_t Emax = 0;
    int32_t Esr = 0;
    int32_t U = 0;
    int32_t Ksum = 0;
    int32_t Klat = 0;
    int32_t Ktar = 0;
    int32_t Kear = 0;
    int32_t YvLpc = 0;

    void UstawPrzelaczniki(const TPrzelaczniki& przelaczniki);
    TPrzelaczniki Przelaczniki() const;

    // The fields of TBazowa, Idi, the switches and the kept values; the
    // order list is not described.
    static const TFieldTable<TGrupaKryteriowOceny>& Pola();
};
