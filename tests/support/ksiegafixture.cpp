/*
 * Builds a small production system and appends ledger blocks to its resources. Blok makes a block
 * that stands alone, BlokDo one that refers to an earlier block; both number it from the one
 * counter on the central object, so Ids increase across resources.
 */
#include "support/ksiegafixture.h"

#include "app/obslugaT.h"
#include "model/ksiegarezerwacji.h"

namespace zorv::test {

void KsiegaTest::SetUp()
{
    KalendarzTest::SetUp();
    O_S->BC_Owner = QStringLiteral("Enterprise1");
    stanowisko_ = system_.DodajStanowisko(nullptr, nullptr);
    grupa1_ = system_.DodajGrupeKompetencji(nullptr);
    grupa1_->Nazwa = QStringLiteral("Spawanie");
    grupa2_ = system_.DodajGrupeKompetencji(nullptr);
    grupa2_->Nazwa = QStringLiteral("Lakierowanie");
    pracownik_ = system_.DodajPracownika(nullptr, nullptr, true);
    // The worker belongs to both groups, so a block's competence can name either one.
    pracownik_->DodajKompetencje(pracownik_, grupa1_, 1);
    pracownik_->DodajKompetencje(pracownik_, grupa2_, 1);
}

TBC_Block* KsiegaTest::Blok(ZASOB& zasob, int32_t typ, int32_t poczatek, int32_t koniec, const QString& wlasciciel,
                            const QString& kompetencja, float wartosc)
{
    TBC_Block* b = DodajBC_Blok(nullptr, zasob.ListaBC_Historia);
    // The counter is raised first and then copied: at 4, the new block gets 5 and the counter
    // stays at 5.
    b->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
    b->Block_typeInt = typ;
    b->wOkresu->SetPoczatekInt(poczatek);
    b->wOkresu->SetKoniecInt(koniec);
    b->Owner = wlasciciel;
    b->Competence = kompetencja;
    b->Value = wartosc;
    return b;
}

// Sets no period, competence or value here; these stay as DodajBC_Blok leaves them.
TBC_Block* KsiegaTest::BlokDo(ZASOB& zasob, const TBC_Block& wbc0, int32_t typ, const QString& wlasciciel)
{
    TBC_Block* b = DodajBC_Blok(&wbc0, zasob.ListaBC_Historia);
    b->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
    b->Block_typeInt = typ;
    b->Owner = wlasciciel;
    return b;
}

} // namespace zorv::test
