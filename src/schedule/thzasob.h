// A scheduled resource: the twin of a workstation, worker or competence
// group inside one schedule.
//
// Ownership: the resource owns its complements (ListaUzupelnienHPol), its
// busy intervals (both occupancy lists) and the break fields made for this
// schedule (taken in by DodajPolePrzerwy, for workstations and workers
// alike). ListaHPol only lists fields: operation fields belong to their
// processes, break fields to the resource's own break-field list.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"
#include "schedule/thpole.h"
#include "schedule/tlistahpol.h"
#include "schedule/tlistauzupelnien.h"
#include "schedule/tlistazajetosci.h"
#include "schedule/tuzupelnieniehpola.h"

class THarm_RS;

class THZasob : public TBazowa {
public:
    // The owning schedule; set by the builder.
    THarm_RS* wh = nullptr;
    // The fields on this resource (references).
    TListaHPol ListaHPol;
    TListaUzupelnien ListaUzupelnienHPol;
    TListaZajetosci ListaZajetosci;
    bool Obciazony = false;
    // The booked time over the whole axis as last counted, kept by
    // ObciazenieCalkowite (zapytaniaharmonogramu.h): current while the
    // resource's change stamp is `stempel`; `przyrostowe` when a booking of
    // a new field may be added to it.
    struct TObciazenieZapamietane {
        uint64_t stempel = 0;
        int64_t suma = 0;
        bool przyrostowe = false;
    };
    mutable TObciazenieZapamietane ObciazenieZapamietane;

    ~THZasob() override;

    // Takes ownership of a break field made for this schedule and lists it
    // at the end of ListaHPol.
    THPole* DodajPolePrzerwy(std::unique_ptr<THPole> pole);
    // The break fields this resource owns, in the order they were added.
    const std::vector<std::unique_ptr<THPole>>& PolaPrzerw() const { return polaPrzerw_; }

    // A complement of whpo on this resource (through whgk, none for a
    // workstation), listed on both, with one slot over the field's span
    // (tRozp to tZak). The form without a competence.
    TUzupelnienieHPola* DodajUzupelnienie(THPole* whpo, THGrupaKompetencji* whgk);
    // The same complement without a slot.
    TUzupelnienieHPola* DodajUzupelnienieBezTerminow(THPole* whpo, THGrupaKompetencji* whgk);

    // Changes with every change of the field list, the complements or
    // their slots (see stempelzmian.h); 0 while none has been made.
    uint64_t StempelZmian() const { return std::max(ListaHPol.Stempel(), ListaUzupelnienHPol.Stempel()); }

    // How many operations the resource serves at once.
    virtual int32_t PojemnoscCalkowita() const = 0;

    // Asks for the pattern list to be a copy of ListaZajetosci. The copy is
    // made of the list as it stands when the pattern is next read
    // (ListaZajetosciWzorcowa, listyzajetosci.h): a search asks after every
    // field it places and reads none.
    void ZadajKopiiWzorcowej() { wzorcowaDoKopii_ = true; }

    template <class Record>
    static TFieldTable<Record> PolaTHZasob();

protected:
    THZasob() = default;

private:
    friend const TListaZajetosci& ListaZajetosciWzorcowa(const THZasob& z);

    std::vector<std::unique_ptr<THPole>> polaPrzerw_;
    // Made on read, hence mutable.
    mutable TListaZajetosci listaWzorcowa_;
    mutable bool wzorcowaDoKopii_ = false;
};

template <class Record>
TFieldTable<Record> THZasob::PolaTHZasob()
{
    return {Field<Record>("Obciazony", "THZasob", &THZasob::Obciazony)};
}
