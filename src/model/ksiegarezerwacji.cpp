/*
 * Adds blocks to a resource's reservation ledger, finds them, and turns other owners' reservations
 * into breaks. The conversion walks the ledger, passes over blocks that are cancelled, of another
 * type or the program's own, and writes a marker into each break it makes. That marker is what
 * makes repeated calls harmless, so its format and the comparison must stay in step.
 */
#include "model/ksiegarezerwacji.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/tsystemprodukcyjny.h"
#include "model/zasob.h"

TBC_Block* DodajBC_Blok(const TBC_Block* wbc0, TListaBC_Blokow& DoListy)
{
    return DodajBC_Blok(wbc0, DoListy, TBazowa::NadajNrInstancjiObiektowi(DoListy));
}

TBC_Block* DodajBC_Blok(const TBC_Block* wbc0, TListaBC_Blokow& DoListy, int32_t nrInstancji)
{
    auto blok = std::make_unique<TBC_Block>();
    if (wbc0) {
        blok->wOkresu->KopiujZ(*wbc0->wOkresu);
        blok->ReferenceBlock_Id = wbc0->Block_Id;
        blok->Competence = wbc0->Competence;
    }
    NadajIdentyfikator(*blok, QStringLiteral("bc"), nrInstancji);
    DoListy.push_back(std::move(blok));
    // The list holds owning pointers, so the returned block stays in place when the list grows; it
    // lives until the list drops it.
    return DoListy.back().get();
}

namespace {

bool PasujeDoWyszukiwania(const TBC_Block& b, int32_t Block_id, int32_t BlockRef_id, int32_t BTypInt,
                          int32_t PoczInt)
{
    // An id of 0 or more decides alone: if no block has it, the search fails and does not fall
    // back to the reference or the start.
    if (Block_id >= 0)
        return b.Block_Id == Block_id;
    if (BlockRef_id >= 0)
        return b.ReferenceBlock_Id == BlockRef_id && b.Block_typeInt == BTypInt;
    return b.wOkresu->PoczatekInt() == PoczInt;
}

bool Anulowana(const ZASOB& zasob, const TBC_Block& rezerwacja)
{
    // The whole ledger is searched, so a cancellation counts whether it stands before or after its
    // reservation.
    return std::any_of(zasob.ListaBC_Historia.begin(), zasob.ListaBC_Historia.end(), [&](const auto& b) {
        return b->Block_typeInt == TBC_Block::Anulowanie && b->ReferenceBlock_Id == rezerwacja.Block_Id;
    });
}

// Marks a break made from a block, so a later call can tell it was made.
QString ZnacznikPrzerwy(const TBC_Block& b)
{
    return QStringLiteral("BC %1 %2").arg(b.Block_Id).arg(b.Owner);
}

bool PrzerwaJuzJest(const ZASOB& zasob, const TBC_Block& b)
{
    // Marker and span must both agree. A break whose comment or limits were changed no longer
    // matches, and the next call adds the period again.
    const QString znacznik = ZnacznikPrzerwy(b);
    return std::any_of(zasob.ListaOkresowN.begin(), zasob.ListaOkresowN.end(), [&](const auto& o) {
        return o->Komentarz == znacznik && o->PoczatekInt() == b.wOkresu->PoczatekInt()
               && o->KoniecInt() == b.wOkresu->KoniecInt();
    });
}

bool ObcaWazna(const ZASOB& zasob, const TBC_Block& b, const QString& wlasciciel)
{
    return b.Owner != wlasciciel && b.Block_typeInt == TBC_Block::Rezerwacja && !Anulowana(zasob, b);
}

template <class Lista>
int32_t ObceRezerwacjeListyNaPrzerwy(Lista& lista)
{
    int32_t suma = 0;
    for (auto& zasob : lista)
        suma += BC_ObceRezerwacjeNaPrzerwy(*zasob);
    return suma;
}

} // namespace

TBC_Block* ZnajdzBC_Blok(const ZASOB& zasob, int32_t Block_id, int32_t BlockRef_id, int32_t BTypInt,
                         int32_t PoczInt, [[maybe_unused]] int32_t KonInt)
{
    for (const auto& b : zasob.ListaBC_Historia)
        if (PasujeDoWyszukiwania(*b, Block_id, BlockRef_id, BTypInt, PoczInt))
            return b.get();
    return nullptr;
}

int32_t BC_ObceRezerwacjeNaPrzerwy(ZASOB& zasob)
{
    const QString wlasciciel = O_S ? O_S->BC_Owner : QString();
    int32_t dodane = 0;
    for (const auto& b : zasob.ListaBC_Historia) {
        if (!ObcaWazna(zasob, *b, wlasciciel) || PrzerwaJuzJest(zasob, *b))
            continue;
        // The break goes to ListaOkresowN, not to the ledger being walked, so the loop's iterators
        // stay valid.
        TOkres* przerwa = zasob.DodajOkres(b->wOkresu.get(), zasob.ListaOkresowN);
        przerwa->Pozytywny = false;
        przerwa->Komentarz = ZnacznikPrzerwy(*b);
        ++dodane;
    }
    return dodane;
}

int32_t BC_ObceRezerwacjeNaPrzerwy(TSystemProdukcyjny& system)
{
    return ObceRezerwacjeListyNaPrzerwy(system.ListaStanowisk) + ObceRezerwacjeListyNaPrzerwy(system.ListaPracownikow);
}

ZASOB* BC_ZasobWgListyZbiorowej(const TSystemProdukcyjny& system, int32_t Wybrany)
{
    if (Wybrany < 0)
        return nullptr;
    const auto stanowiska = static_cast<int32_t>(system.ListaStanowisk.size());
    if (Wybrany < stanowiska)
        return system.ListaStanowisk[Wybrany].get();
    // Positions past the workstations count on into the workers: with 3 workstations and 2
    // workers, 4 is the second worker and 5 gives nullptr.
    const int32_t i = Wybrany - stanowiska;
    if (i < static_cast<int32_t>(system.ListaPracownikow.size()))
        return system.ListaPracownikow[i].get();
    return nullptr;
}

bool BC_RateResources([[maybe_unused]] const TSystemProdukcyjny& system)
{
    return true;
}
