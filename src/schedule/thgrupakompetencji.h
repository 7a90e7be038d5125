// The twin of a competence group in one schedule: "hg" + the group's Id,
// the scheduled workers of the group and those placement may still choose
// (both references), and one busy interval over the whole time axis at the
// group's capacity when it was made.
#pragma once
#include <cstdint>
#include <vector>

#include "schedule/thzasob.h"

class TGrupaKompetencji;
class THPole;
class THPracownik;

class THGrupaKompetencji : public THZasob {
public:
    // End of the operation being placed; written by placement.
    int32_t koniecOp = 0;
    int32_t indeksKolejnosciGrupy = 0;
    std::vector<THPracownik*> ListaHPracownikow;
    std::vector<THPracownik*> ListaWybranychHPracownikow;
    TGrupaKompetencji* wGrupyKompetencji = nullptr;
    // A field whose complement without slots the occupancy list counted by
    // its span, with that span: a field's span changes without its worker
    // changing, so the list is current only while each still has it.
    struct TRozpietosc {
        const THPole* pole = nullptr;
        int32_t tRozp = 0;
        int32_t tZak = 0;
    };
    std::vector<TRozpietosc> RozpietosciListyZajetosci;

    explicit THGrupaKompetencji(TGrupaKompetencji* wgk0);

    // The number of workers placement may choose.
    int32_t PojemnoscCalkowita() const override;

    static const TFieldTable<THGrupaKompetencji>& Pola();
};
