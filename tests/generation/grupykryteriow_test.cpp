/*
 * Checks the list of criterion groups held by the criteria base: its default content, look-up by
 * Idi, removal, restoring, and the lists of orders kept per group. An order names its group by
 * Idi, and the sixteen switches of the group found decide whether the order counts in a measure
 * such as Cmax or KTar. Position matters as well as Idi, since position 1 is the fallback for an
 * unknown Idi and positions 0 and 1 cannot be removed. The tests therefore compare whole sequences
 * of identifiers and the addresses of groups.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/miaryharmonogramu.h"
#include "generation/miaryzlecengrup.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tzlecenieprod.h"
#include "support/ocenafixture.h"

namespace {

using TPrzelaczniki = TGrupaKryteriowOceny::TPrzelaczniki;

// All sixteen switches on, including the last one, bYvLpc, which the default groups leave off.
constexpr TPrzelaczniki kWszystkie = {true, true, true, true, true, true, true, true,
                                      true, true, true, true, true, true, true, true};

class GrupyKryteriow : public zorv::test::OcenaTest {
protected:
    // Reads the base anew at each call and dereferences it unchecked, so a test needs a model that
    // has one.
    TBaza_Kryteriow& Baza() const { return *BazaKryteriow(); }

    // Idi values in list order, so one comparison shows which groups are left and where they
    // stand.
    std::vector<int32_t> Identyfikatory() const
    {
        std::vector<int32_t> ids;
        for (const auto& grupa : Baza().ListaGrupKryteriowOceny)
            ids.push_back(grupa->Idi);
        return ids;
    }
};

TEST_F(GrupyKryteriow, DefaultGroupsOfANewModel)
{
    struct Domyslna {
        const char* nazwa;
        int32_t Idi;
        TPrzelaczniki przelaczniki;
    };
    // The index of a row is the expected position, which equals Idi in a new model. Empty braces
    // switch everything off, so orders of group 0 count in no measure.
    const Domyslna domyslne[] = {
        {"Zlecenia bez oceny", 0, {}},
        {"Zlecenia - wszystkie kryteria", 1,
         {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, false}},
        {"Zlecenia forward", 2,
         {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, false}},
        {"Zlecenia backward", 3,
         {false, false, true, true, true, true, true, true, true, true, true, true, true, true, true, false}},
    };
    // Stops the test on a wrong size, because the loop below indexes the list by the length of the
    // expected table.
    ASSERT_EQ(Baza().ListaGrupKryteriowOceny.size(), std::size(domyslne));
    for (std::size_t i = 0; i < std::size(domyslne); ++i) {
        const TGrupaKryteriowOceny& g = *Baza().ListaGrupKryteriowOceny[i];
        EXPECT_EQ(g.Nazwa, QString::fromUtf8(domyslne[i].nazwa));
        EXPECT_EQ(g.Idi, domyslne[i].Idi);
        EXPECT_EQ(g.Przelaczniki(), domyslne[i].przelaczniki) << g.Nazwa.toStdString();
        EXPECT_TRUE(g.ListaZlecen.empty());
    }
    // Ties the switch arrays to named fields: the first entry is bCmax and the second bCsr, the
    // two that the backward group has off.
    EXPECT_TRUE(Baza().ListaGrupKryteriowOceny[1]->bCmax);
    EXPECT_FALSE(Baza().ListaGrupKryteriowOceny[3]->bCsr);
}

TEST_F(GrupyKryteriow, LookUpByIdentifier)
{
    // The list holds its groups through pointers, so this address stays good when the next group
    // is added.
    TGrupaKryteriowOceny* pierwsza = Baza().DodajGrupeKryteriowOceny(QStringLiteral("a"), 7, kWszystkie);
    Baza().DodajGrupeKryteriowOceny(QStringLiteral("b"), 7, {});
    EXPECT_EQ(Baza().GrupaKryteriowOceny(7), pierwsza) << "of two with one Idi the first wins";
    EXPECT_EQ(Baza().GrupaKryteriowOceny(3), Baza().ListaGrupKryteriowOceny[3].get());
    EXPECT_EQ(Baza().GrupaKryteriowOceny(0), Baza().ListaGrupKryteriowOceny[0].get());
    EXPECT_EQ(Baza().GrupaKryteriowOceny(42), Baza().ListaGrupKryteriowOceny[1].get()) << "an unknown Idi";
}

TEST_F(GrupyKryteriow, FewerThanTwoGroupsGiveNoFallback)
{
    THarm_RS& wh = Harmonogram();
    // Ends 10 past its due date at a penalty of 2, so a group with its switches on gives KTar = 10
    // x 2 = 20.
    Zlecenie(wh, {.koniec = 50, .d = 40, .kara = 2, .grupa = 9});

    // An order of no group counts nowhere, as under every switch off.
    for (const std::size_t liczba : {std::size_t{1}, std::size_t{0}}) {
        // The sizes go down, 1 and then 0; growing the list with resize would append null groups.
        Baza().ListaGrupKryteriowOceny.resize(liczba);
        SCOPED_TRACE(liczba);
        EXPECT_EQ(Baza().GrupaKryteriowOceny(9), nullptr) << "no position 1 to fall back to";
        EXPECT_EQ(Cmax(wh, wh.ListaHZlecen), 0);
        EXPECT_EQ(Lmax(wh.ListaHZlecen), 0);
        EXPECT_EQ(KTar(wh.ListaHZlecen), 0);
        EXPECT_EQ(Cmax(wh, wh.ListaHZlecen, false, true), 50) << "unless the switch is ignored";
    }

    // A match needs no fallback.
    Baza().DodajGrupeKryteriowOceny(QStringLiteral("jedyna"), 9, kWszystkie);
    // The added group stands at position 0 of a list of one, so it is found by its Idi and not
    // through position 1.
    EXPECT_EQ(Baza().GrupaKryteriowOceny(9), Baza().ListaGrupKryteriowOceny[0].get());
    EXPECT_EQ(Cmax(wh, wh.ListaHZlecen), 50);
    EXPECT_EQ(KTar(wh.ListaHZlecen), 20);
}

TEST_F(GrupyKryteriow, TheFirstTwoGroupsAreNeverRemoved)
{
    Baza().DodajGrupeKryteriowOceny(QStringLiteral("e"), 4, kWszystkie);
    // Five groups fill positions 0 to 4: 0 and 1 are protected, 5 and 6 lie past the end and -1
    // before the start. Each call has to leave the list alone.
    for (const int32_t pozycja : {0, 1, 5, 6, -1}) {
        Baza().UsunGrupeKryteriowOceny(pozycja);
        EXPECT_EQ(Identyfikatory(), (std::vector<int32_t>{0, 1, 2, 3, 4})) << pozycja;
    }
    // Removal goes by position, not by Idi. Once position 2 is gone the later groups move down, so
    // position 3 then holds Idi 4, and that is the one the next call removes.
    Baza().UsunGrupeKryteriowOceny(2);
    EXPECT_EQ(Identyfikatory(), (std::vector<int32_t>{0, 1, 3, 4}));
    Baza().UsunGrupeKryteriowOceny(3);
    EXPECT_EQ(Identyfikatory(), (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(GrupyKryteriow, RestoringTheDefaults)
{
    // Five groups: positions 4, 3 and 2 go, forward and backward come back.
    Baza().DodajGrupeKryteriowOceny(QStringLiteral("e"), 4, kWszystkie);
    // The changed name is a marker: it would be lost if the group at position 1 were created
    // again.
    Baza().ListaGrupKryteriowOceny[1]->Nazwa = QStringLiteral("własna");
    Baza().PrzywrocDomyslneGrupyKryteriow();
    EXPECT_EQ(Identyfikatory(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny[1]->Nazwa, QStringLiteral("własna")) << "position 1 stays as it was";
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny[2]->Nazwa, QStringLiteral("Zlecenia forward"));
    EXPECT_EQ(Baza().ListaGrupKryteriowOceny[3]->Nazwa, QStringLiteral("Zlecenia backward"));
    EXPECT_FALSE(Baza().ListaGrupKryteriowOceny[3]->bCmax);
    EXPECT_TRUE(Baza().ListaGrupKryteriowOceny[3]->bFmax);
    EXPECT_FALSE(Baza().ListaGrupKryteriowOceny[2]->bYvLpc);

    // Two groups: only appended.
    Baza().ListaGrupKryteriowOceny.resize(2);
    Baza().PrzywrocDomyslneGrupyKryteriow();
    EXPECT_EQ(Identyfikatory(), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(GrupyKryteriow, OrdersRegisteredInTheirGroups)
{
    THarm_RS& wh = Harmonogram();
    THZlecenie& a = Zlecenie(wh, {.koniec = 30, .grupa = 2});
    THZlecenie& b = Zlecenie(wh, {.koniec = 90, .grupa = 42});
    THZlecenie& c = Zlecenie(wh, {.koniec = 70, .grupa = 2});
    THZlecenie& d = Zlecenie(wh, {.grupa = 0, .ustawione = false});
    // A stale entry: order a belongs to group 2, so it must be gone from group 3 after
    // registration.
    Baza().ListaGrupKryteriowOceny[3]->ListaZlecen.push_back(&a);

    Baza().RejestracjaZlecenWGrupachKryteriow(&wh);
    const auto& grupy = Baza().ListaGrupKryteriowOceny;
    EXPECT_EQ(grupy[0]->ListaZlecen, std::vector<THZlecenie*>{&d}) << "placed or not";
    EXPECT_EQ(grupy[1]->ListaZlecen, std::vector<THZlecenie*>{&b}) << "an unknown group falls to position 1";
    EXPECT_EQ(grupy[2]->ListaZlecen, (std::vector<THZlecenie*>{&a, &c}));
    EXPECT_TRUE(grupy[3]->ListaZlecen.empty()) << "emptied first";

    // A group's list can be measured like the schedule's own.
    EXPECT_EQ(Cmax(wh, grupy[2]->ListaZlecen), 70);
    // The 90 comes from order b, whose unknown group 42 resolves to position 1, where bCmax is on.
    EXPECT_EQ(Cmax(wh, wh.ListaHZlecen), 90);

    // With no schedule the lists are still emptied, and nothing is registered afterwards.
    Baza().RejestracjaZlecenWGrupachKryteriow(nullptr);
    for (const auto& grupa : grupy)
        EXPECT_TRUE(grupa->ListaZlecen.empty());
}

TEST_F(GrupyKryteriow, EmptiedWithTheModel)
{
    // Gives the other two lists some content, so that finding them empty below proves something.
    Baza().DodajEksperta();
    Baza().OcenaHZagr.resize(3);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    EXPECT_TRUE(Baza().ListaGrupKryteriowOceny.empty());
    EXPECT_TRUE(Baza().ListaEkspertow.empty());
    EXPECT_TRUE(Baza().OcenaHZagr.empty());
    EXPECT_EQ(BazaKryteriow(), O_S->BazaKryteriow()) << "emptied, not replaced";
}

TEST_F(GrupyKryteriow, DescribedFieldsInDeclarationOrder)
{
    QStringList nazwy;
    for (const auto& pole : TGrupaKryteriowOceny::Pola())
        nazwy << pole.Name;
    // Six fields come before Idi at index 6. The sixteen switches take 7 to 22 and the sixteen
    // measured values 23 to 38, which makes 39 fields.
    EXPECT_EQ(nazwy.mid(6, 3), (QStringList{"Idi", "bCmax", "bCsr"}));
    EXPECT_EQ(nazwy.mid(21, 3), (QStringList{"bKear", "bYvLpc", "Cmax"}));
    EXPECT_EQ(nazwy.last(), "YvLpc");
    EXPECT_EQ(nazwy.size(), 6 + 1 + 16 + 16);
}

} // namespace
