/*
 * Exercises the reservation ledger that a resource keeps in ListaBC_Historia. Blocks are added
 * with a type, a span and an owner, and a rating or cancellation points at its reservation through
 * ReferenceBlock_Id. Look-ups then find blocks by number, reference or start, and reservations of
 * foreign owners are turned into negative periods in ListaOkresowN. That last step is repeatable:
 * it returns how many breaks it added, which is 0 when nothing has changed since the previous
 * call.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "model/ksiegarezerwacji.h"
#include "model/tbc_block.h"
#include "support/ksiegafixture.h"

namespace {

using zorv::test::KsiegaTest;
using zorv::test::Przedzialy;
using zorv::test::TPrzedzial;

// Adds nothing to KsiegaTest; the derived class gives these tests a suite name of their own.
class KsiegaRezerwacji : public KsiegaTest {};

TEST_F(KsiegaRezerwacji, ANewBlockStartsEmptyWithTheCurrentOwnerAndATimeStamp50DaysBack)
{
    // Set before the block is added, because the new block takes its owner from here.
    O_S->BC_Owner = QStringLiteral("Firma A");
    // The exact creation time is unknown, so the clock is read on both sides of the call.
    // TDateTime counts in days, so the stamp has to lie between przed - 50 and po - 50.
    const TDateTime przed = Now();
    TBC_Block* b = DodajBC_Blok(nullptr, stanowisko_->ListaBC_Historia);
    const TDateTime po = Now();

    EXPECT_EQ(b->Id, QStringLiteral("bc1"));
    EXPECT_EQ(b->Block_Id, 0);
    EXPECT_EQ(b->Block_typeInt, 0);
    EXPECT_EQ(b->ReferenceBlock_Id, -1);
    EXPECT_EQ(b->NextBlock_Id, -1);
    EXPECT_EQ(b->Value, -1.0f);
    EXPECT_EQ(b->Owner, QStringLiteral("Firma A"));
    EXPECT_TRUE(b->Competence.isEmpty() && b->Info.isEmpty() && b->Hash.isEmpty());
    EXPECT_GE(b->TimeStamp.Value(), przed.Value() - 50);
    EXPECT_LE(b->TimeStamp.Value(), po.Value() - 50);
    ASSERT_NE(b->wOkresu, nullptr);
    EXPECT_EQ(b->wOkresu->PoczatekInt(), 0);
    EXPECT_EQ(b->wOkresu->KoniecInt(), 0);
}

TEST_F(KsiegaRezerwacji, ABlockMadeFromAReservationCopiesItsPeriodAndCompetenceAndRefersToIt)
{
    // The owner differs from Enterprise1, so the last check shows that the owner is not copied
    // along with the period and the competence.
    TBC_Block* rez = Blok(*pracownik_, TBC_Block::Rezerwacja, 90, 1500, QStringLiteral("Inna"), grupa1_->Id);
    TBC_Block* ocena = BlokDo(*pracownik_, *rez, TBC_Block::Ocena);

    EXPECT_EQ(ocena->Id, QStringLiteral("bc2"));
    EXPECT_EQ(ocena->ReferenceBlock_Id, rez->Block_Id);
    EXPECT_EQ(ocena->Competence, grupa1_->Id);
    EXPECT_EQ(ocena->wOkresu->PoczatekInt(), 90);
    EXPECT_EQ(ocena->wOkresu->KoniecInt(), 1500);
    EXPECT_EQ(ocena->wOkresu->KoniecDT(), rez->wOkresu->KoniecDT());
    // Equal spans but separate objects: changing the period of the rating must leave that of the
    // reservation alone.
    EXPECT_NE(ocena->wOkresu.get(), rez->wOkresu.get());
    EXPECT_EQ(ocena->Owner, QStringLiteral("Enterprise1"));
}

TEST_F(KsiegaRezerwacji, BlockIdentifiersReuseTheSmallestFreeNumber)
{
    // The three blocks get bc1, bc2 and bc3. Erasing the first frees number 1, so the next block
    // is bc1 again and not bc4.
    for (int i = 0; i < 3; ++i)
        DodajBC_Blok(nullptr, stanowisko_->ListaBC_Historia);
    stanowisko_->ListaBC_Historia.erase(stanowisko_->ListaBC_Historia.begin());
    EXPECT_EQ(DodajBC_Blok(nullptr, stanowisko_->ListaBC_Historia)->Id, QStringLiteral("bc1"));
}

TEST(TBC_Block, TypeTextsAndDescriptorOrder)
{
    // Types outside 1 to 3 share the text "N", negative ones included.
    const std::pair<int32_t, const char*> typy[] = {
        {1, "Reservation"}, {2, "Cancel Res"}, {3, "Rating"}, {0, "N"}, {4, "N"}, {-1, "N"}};
    TBC_Block b;
    for (const auto& [typ, tekst] : typy) {
        b.Block_typeInt = typ;
        EXPECT_EQ(b.TypBloku(), QString::fromLatin1(tekst)) << typ;
    }

    QStringList nazwy;
    for (const auto& pole : TBC_Block::Pola())
        nazwy << pole.Name;
    // The whole list is compared in order, so a descriptor that is added, dropped or moved fails
    // here.
    EXPECT_EQ(nazwy, QStringList({"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji", "Block_Id",
                                  "Block_typeInt", "ReferenceBlock_Id", "NextBlock_Id", "Value", "Owner",
                                  "Competence", "Info", "Hash", "TimeStamp"}));
    EXPECT_EQ(FindField(TBC_Block::Pola(), QStringLiteral("Value"))->Kind, TFieldKind::Single);
    EXPECT_EQ(FindField(TBC_Block::Pola(), QStringLiteral("TimeStamp"))->Kind, TFieldKind::DateTime);
}

TEST_F(KsiegaRezerwacji, LookUpPrecedenceIsBlockNumberThenReferenceAndTypeThenStart)
{
    ZASOB& z = *stanowisko_;
    EXPECT_EQ(ZnajdzBC_Blok(z, 1, -1, 0, 0, 0), nullptr) << "empty ledger";

    TBC_Block* r1 = Blok(z, TBC_Block::Rezerwacja, 100, 200);       // Block_Id 1
    TBC_Block* r2 = Blok(z, TBC_Block::Rezerwacja, 500, 600);       // 2
    TBC_Block* anul = BlokDo(z, *r1, TBC_Block::Anulowanie);       // 3, refers to 1, starts 100
    TBC_Block* ocena = BlokDo(z, *r1, TBC_Block::Ocena);           // 4, refers to 1
    TBC_Block* r7 = Blok(z, TBC_Block::Rezerwacja, 700, 800);       // 5
    // Renumbered before the two ratings are made from it, so both take 7 as their
    // ReferenceBlock_Id. The look-up by reference 7 and type 3 must then return the earlier one,
    // ocena7.
    r7->Block_Id = 7;
    TBC_Block* ocena7 = BlokDo(z, *r7, TBC_Block::Ocena);          // 6, refers to 7, starts 700
    BlokDo(z, *r7, TBC_Block::Ocena);                              // 7, refers to 7 too

    // An argument of -1 means that the key is not given. A block number decides alone; without it,
    // reference and type must both match; without either, the start decides. A key that finds
    // nothing does not fall through to the next one: number 0 gives nullptr although reference 1
    // with type 3 would find ocena, and number 99 gives nullptr although r1 starts at 100.
    struct Przypadek {
        const char* opis;
        int32_t id, ref, typ, pocz, kon;
        TBC_Block* wynik;
    } przypadki[] = {
        {"block number wins over reference and start", 2, 1, 3, 100, 0, r2},
        {"block number 7 is the renumbered reservation, not the 7th block", 7, -1, 0, 0, 0, r7},
        {"block number 0 is looked for, not skipped", 0, 1, 3, 100, 0, nullptr},
        {"rating of reservation 7, start and end ignored", -1, 7, 3, 500, 600, ocena7},
        {"cancellation of reservation 1", -1, 1, 2, 0, 0, anul},
        {"rating of reservation 1", -1, 1, 3, 0, 0, ocena},
        {"reference with a type nobody has", -1, 1, 1, 100, 0, nullptr},
        {"by start: the first block in ledger order", -1, -1, 3, 100, 999, r1},
        {"by start only, end ignored", -1, -1, 0, 500, 0, r2},
        {"no block starts there", -1, -1, 0, 555, 555, nullptr},
        {"unknown block number", 99, -1, 0, 100, 0, nullptr},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ZnajdzBC_Blok(z, p.id, p.ref, p.typ, p.pocz, p.kon), p.wynik) << p.opis;
}

TEST_F(KsiegaRezerwacji, OwnBlocksOnlyAddNoBreaks)
{
    Blok(*stanowisko_, TBC_Block::Rezerwacja, 100, 200);
    Blok(*stanowisko_, TBC_Block::Ocena, 100, 200);
    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(*stanowisko_), 0);
    EXPECT_TRUE(stanowisko_->ListaOkresowN.empty());
}

TEST_F(KsiegaRezerwacji, ForeignReservationsBecomeBreaksOnceAndCancelledOnesNever)
{
    ZASOB& z = *stanowisko_;
    const QString obca = QStringLiteral("Enterprise2");
    // Four reservations cover the cases: 100-200 is foreign and becomes a break, 300-400 is
    // foreign but cancelled, 500-600 is foreign and rated, which does not stop it, and 700-800 is
    // our own. That leaves two breaks.
    Blok(z, TBC_Block::Rezerwacja, 100, 200, obca);
    TBC_Block* anulowana = Blok(z, TBC_Block::Rezerwacja, 300, 400, obca);
    BlokDo(z, *anulowana, TBC_Block::Anulowanie, obca);
    TBC_Block* oceniana = Blok(z, TBC_Block::Rezerwacja, 500, 600, obca);
    BlokDo(z, *oceniana, TBC_Block::Ocena, obca);
    Blok(z, TBC_Block::Rezerwacja, 700, 800);

    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(z), 2);
    EXPECT_EQ(Przedzialy(z.ListaOkresowN), (std::vector<TPrzedzial>{{100, 200}, {500, 600}}));
    for (const auto& przerwa : z.ListaOkresowN)
        EXPECT_FALSE(przerwa->Pozytywny);
    EXPECT_EQ(z.ListaOkresowN[0]->Id, QStringLiteral("Prz1"));

    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(z), 0) << "a repeated call adds nothing again";
    EXPECT_EQ(z.ListaOkresowN.size(), 2u);

    // Span and owner equal those of the first block, whose break already exists. A third break
    // must still appear, so comparing spans alone would not be enough to detect what was converted
    // before.
    Blok(z, TBC_Block::Rezerwacja, 100, 200, obca);
    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(z), 1) << "another block over the same span is its own reservation";
    EXPECT_EQ(z.ListaOkresowN.size(), 3u);
}

TEST_F(KsiegaRezerwacji, ABreakMadeFromABlockIsMadeAgainWhenItsSpanWasChanged)
{
    Blok(*pracownik_, TBC_Block::Rezerwacja, 100, 200, QStringLiteral("Enterprise2"));
    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(*pracownik_), 1);
    // With its end moved from 200 to 150 the break no longer matches the block. The next call adds
    // a fresh 100-200 break and keeps the edited one beside it, so the two overlap.
    pracownik_->ListaOkresowN[0]->SetKoniecInt(150);
    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(*pracownik_), 1);
    EXPECT_EQ(Przedzialy(pracownik_->ListaOkresowN), (std::vector<TPrzedzial>{{100, 150}, {100, 200}}));
}

TEST_F(KsiegaRezerwacji, TheSystemTurnsForeignReservationsOfAllResourcesIntoBreaks)
{
    TStanowisko* drugie = system_.DodajStanowisko(nullptr, nullptr);
    const QString obca = QStringLiteral("Enterprise2");
    // The result is the sum over both workstations and the worker, 1 + 2 + 1 = 4. The span 0-10
    // occurs on two workstations and counts once for each.
    Blok(*stanowisko_, TBC_Block::Rezerwacja, 0, 10, obca);
    Blok(*drugie, TBC_Block::Rezerwacja, 0, 10, obca);
    Blok(*drugie, TBC_Block::Rezerwacja, 20, 30, obca);
    Blok(*pracownik_, TBC_Block::Rezerwacja, 40, 50, obca);

    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(system_), 4);
    EXPECT_EQ(drugie->ListaOkresowN.size(), 2u);
    EXPECT_EQ(pracownik_->ListaOkresowN.size(), 1u);
    EXPECT_EQ(BC_ObceRezerwacjeNaPrzerwy(system_), 0);
}

TEST_F(KsiegaRezerwacji, TheListOfAllResourcesHasWorkstationsFirstThenWorkers)
{
    TStanowisko* drugie = system_.DodajStanowisko(nullptr, nullptr);
    TPracownik* drugi = system_.DodajPracownika(nullptr, nullptr, true);
    // Indexes count from 0 through the joined list: two workstations take 0 and 1, so the workers
    // follow at 2 and 3. On either side of that range, at -1 and 4, the result is nullptr.
    const std::pair<int32_t, ZASOB*> przypadki[] = {
        {-1, nullptr}, {0, stanowisko_}, {1, drugie}, {2, pracownik_}, {3, drugi}, {4, nullptr}};
    for (const auto& [wybrany, zasob] : przypadki)
        EXPECT_EQ(BC_ZasobWgListyZbiorowej(system_, wybrany), zasob) << wybrany;
    EXPECT_TRUE(BC_RateResources(system_));
}

} // namespace
