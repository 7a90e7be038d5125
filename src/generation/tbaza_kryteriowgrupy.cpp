// The criteria groups of the criteria base.
#include <cstddef>

#include "generation/tbaza_kryteriow.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "schedule/tharm_rs.h"

namespace {

using TPrzelaczniki = TGrupaKryteriowOceny::TPrzelaczniki;

// Every switch but the cycle overruns'.
constexpr TPrzelaczniki kWszystkie = {true, true, true, true, true, true, true, true,
                                      true, true, true, true, true, true, true, false};
// The same without the makespan and the mean completion.
constexpr TPrzelaczniki kWstecz = {false, false, true, true, true, true, true, true,
                                   true,  true,  true, true, true, true, true, false};

} // namespace

TGrupaKryteriowOceny* TBaza_Kryteriow::DodajGrupeKryteriowOceny(const QString& nazwa, int32_t Idi,
                                                                 const TPrzelaczniki& przelaczniki)
{
    auto grupa = std::make_unique<TGrupaKryteriowOceny>();
    grupa->Nazwa = nazwa;
    grupa->Idi = Idi;
    grupa->UstawPrzelaczniki(przelaczniki);
    // The list owns the group through a unique_ptr, so the returned pointer outlasts growth of the
    // list and ends with the group's removal.
    ListaGrupKryteriowOceny.push_back(std::move(grupa));
    return ListaGrupKryteriowOceny.back().get();
}

void TBaza_Kryteriow::UsunGrupeKryteriowOceny(int32_t pozycja)
{
    // The test against 1 also turns away negative positions before the cast to an unsigned type.
    // Groups behind the erased one move down by one place.
    if (pozycja > 1 && static_cast<std::size_t>(pozycja) < ListaGrupKryteriowOceny.size())
        ListaGrupKryteriowOceny.erase(ListaGrupKryteriowOceny.begin() + pozycja);
}

void TBaza_Kryteriow::DodajDomyslneGrupyKryteriow()
{
    // The order matters, since GrupaKryteriowOceny falls back on position 1. The groups are
    // appended, so they take positions 0 to 3 only in an empty list.
    DodajGrupeKryteriowOceny(ResStr("Zlecenia bez oceny"), 0, TPrzelaczniki{});
    DodajGrupeKryteriowOceny(ResStr("Zlecenia - wszystkie kryteria"), 1, kWszystkie);
    DodajGrupeKryteriowOceny(ResStr("Zlecenia forward"), 2, kWszystkie);
    DodajGrupeKryteriowOceny(ResStr("Zlecenia backward"), 3, kWstecz);
}

void TBaza_Kryteriow::PrzywrocDomyslneGrupyKryteriow()
{
    // Every group from position 2 on is freed, added ones included, so pointers to them end here.
    while (ListaGrupKryteriowOceny.size() > 2)
        ListaGrupKryteriowOceny.pop_back();
    DodajGrupeKryteriowOceny(QStringLiteral("Zlecenia forward"), 2, kWszystkie);
    DodajGrupeKryteriowOceny(QStringLiteral("Zlecenia backward"), 3, kWstecz);
}

TGrupaKryteriowOceny* TBaza_Kryteriow::GrupaKryteriowOceny(int32_t Idi) const
{
    for (const auto& grupa : ListaGrupKryteriowOceny)
        if (grupa->Idi == Idi)
            return grupa.get();
    // With the default groups, Idi 7 matches none and gives the group "Zlecenia - wszystkie
    // kryteria".
    return ListaGrupKryteriowOceny.size() > 1 ? ListaGrupKryteriowOceny[1].get() : nullptr;
}

void TBaza_Kryteriow::RejestracjaZlecenWGrupachKryteriow(THarm_RS* wh)
{
    // Emptied before the check of wh, so a call with a null wh drops the addresses of orders the
    // groups do not own.
    for (auto it = ListaGrupKryteriowOceny.rbegin(); it != ListaGrupKryteriowOceny.rend(); ++it)
        (*it)->ListaZlecen.clear();
    if (!wh)
        return;
    for (const auto& hz : wh->ListaHZlecen) {
        // The group's identifier is read through wZleceniaP, so an order without it stays out of
        // every group's list.
        if (!hz->wZleceniaP)
            continue;
        if (TGrupaKryteriowOceny* grupa = GrupaKryteriowOceny(hz->wZleceniaP->IdGrupyKryteriowOceny))
            grupa->ListaZlecen.push_back(hz.get());
    }
}
