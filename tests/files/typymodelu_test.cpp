/*
 * Checks the run-time descriptions that let model objects be read and written through untyped
 * pointers. A class is looked up by name, its fields are listed with the ancestors' first, and a
 * field's address in an object goes to its type description, which reads or stores the value. List
 * handling, construction and finding the class of a bare pointer rest on the same descriptions.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "fiksturaklas.h"
#include "files/typymodelu.h"

namespace {

using namespace zorv::test;

QStringList Klucze(const std::vector<TPoleKlasy>& pola)
{
    QStringList k;
    // The key holds the declaring class, so TFxA.Liczba and TFxB.Liczba stay apart.
    for (const TPoleKlasy& p : pola)
        k << p.Klasa->Nazwa + "." + p.Pole->Nazwa;
    return k;
}

TEST(TypyModelu, FieldsWalkFromTheTopmostAncestorDownAndKeepARepeatedName)
{
    const TTypyModelu& typy = TypyFikstury();
    const TOpisKlasy* c = typy.Klasa(QStringLiteral("TFxC"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Klucze(typy.Pola(*c)),
              (QStringList{"TBazowa.Id", "TBazowa.Nazwa", "TBazowa.Symbol", "TBazowa.Komentarz", "TBazowa.idw",
                           "TBazowa.NrInstancji", "TFxA.Liczba", "TFxA.Rekord", "TFxA.Dni", "TFxA.Rodzaj",
                           "TFxA.Lista", "TFxA.wInny", "TFxB.Liczba", "TFxB.Odwolania", "TFxC.Poczatek"}));
    // Each Liczba is reached at its own member.
    TFxC obiekt(7);
    // The string Liczba of TFxB hides the integer one of TFxA, so each is named with its class.
    // The different types expose a mix-up, since std::get throws on the wrong alternative.
    obiekt.TFxA::Liczba = 5;
    obiekt.TFxB::Liczba = QStringLiteral("piec");
    // After six fields from TBazowa, indices 6 and 12 are the two Liczba fields and 14 is
    // Poczatek, which holds the constructor argument.
    const auto pola = typy.Pola(*c);
    EXPECT_EQ(std::get<int64_t>(pola[6].Pole->Typ->Czytaj(typy.Adres(&obiekt, *c, pola[6]))), 5);
    EXPECT_EQ(std::get<QString>(pola[12].Pole->Typ->Czytaj(typy.Adres(&obiekt, *c, pola[12]))), "piec");
    EXPECT_EQ(std::get<int64_t>(pola[14].Pole->Typ->Czytaj(typy.Adres(&obiekt, *c, pola[14]))), 7);
}

TEST(TypyModelu, ClassesAreFoundByQualifiedNameWithoutRegardToCaseAndByAncestry)
{
    const TTypyModelu& typy = TypyFikstury();
    const TOpisKlasy* b = typy.KlasaKwalifikowana(QStringLiteral("DZIEDZINA.tfxb"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Nazwa, "TFxB");
    // The unit part has to match as well as the class name.
    EXPECT_EQ(typy.KlasaKwalifikowana(QStringLiteral("uStrukturaAPS.TFxB")), nullptr);
    EXPECT_EQ(typy.KlasaKwalifikowana(QStringLiteral("dziedzina.TFxD")), nullptr);
    EXPECT_TRUE(typy.JestPochodna(typy.Klasa(QStringLiteral("TFxC")), typy.Klasa(QStringLiteral("TBazowa"))));
    // A class counts as derived from itself, but an ancestor does not derive from its descendant.
    EXPECT_TRUE(typy.JestPochodna(b, b));
    EXPECT_FALSE(typy.JestPochodna(typy.Klasa(QStringLiteral("TFxA")), b));
}

TEST(TypyModelu, EnumerationNamesValuesAndSetMembershipReadAndWrite)
{
    const TOpisTypu& rodzaj = OpisTypuTFxRodzaj();
    EXPECT_EQ(rodzaj.Rodzaj, TRodzajTypu::Wyliczeniowy);
    EXPECT_EQ(rodzaj.Min, 0);
    EXPECT_EQ(rodzaj.Max, 2);
    EXPECT_EQ(NazwaWartosci(rodzaj, 1), "Przerwa");
    // An unknown value gives an empty name and an unknown name gives -1, so neither lookup throws.
    EXPECT_EQ(NazwaWartosci(rodzaj, 3), "");
    EXPECT_EQ(WartoscNazwy(rodzaj, QStringLiteral("awaria")), 2);
    EXPECT_EQ(WartoscNazwy(rodzaj, QStringLiteral("urlop")), -1);
    EXPECT_FALSE(OpisTypu<int32_t>().Logiczny);
    EXPECT_TRUE(OpisTypu<bool>().Logiczny);

    TFxA a;
    rodzaj.Zapisz(&a.Rodzaj, TFieldValue(int64_t{2}));
    EXPECT_EQ(a.Rodzaj, TFxRodzaj::Awaria);
    EXPECT_EQ(std::get<int64_t>(rodzaj.Czytaj(&a.Rodzaj)), 2);

    const TOpisTypu& dni = OpisTypuDni();
    // Elements are bits: adding 2 and 0 gives 4 + 1 = 5, removing 0 gives 4, and 9 changes
    // nothing.
    dni.UstawElement(&a.Dni, 2, true);
    dni.UstawElement(&a.Dni, 0, true);
    dni.UstawElement(&a.Dni, 0, false);
    dni.UstawElement(&a.Dni, 9, true); // outside the element type: ignored
    EXPECT_EQ(a.Dni, 4U);
    EXPECT_TRUE(dni.Zawiera(&a.Dni, 2));
    EXPECT_FALSE(dni.Zawiera(&a.Dni, 0));
    EXPECT_FALSE(dni.Zawiera(&a.Dni, 9));
}

TEST(TypyModelu, RecordMembersAndFieldsByNameIgnoreCase)
{
    const TOpisTypu& rekord = OpisTypuTFxRekord();
    const TOpisPola* waga = ZnajdzPole(rekord.PolaRekordu, QStringLiteral("WAGA"));
    ASSERT_NE(waga, nullptr);
    TFxRekord r;
    // 2.5 is exact in binary, so the conversion from long double loses nothing and the equality
    // check holds.
    waga->Typ->Zapisz(waga->Adres(&r), TFieldValue(static_cast<long double>(2.5)));
    EXPECT_EQ(r.Waga, 2.5);
    EXPECT_EQ(ZnajdzPole(rekord.PolaRekordu, QStringLiteral("Do")), nullptr);
}

TEST(TypyModelu, ListFieldsCountAddReplaceAndClear)
{
    const TTypyModelu& typy = TypyFikstury();
    const TOpisKlasy* a = typy.Klasa(QStringLiteral("TFxA"));
    const TOpisPola* pole = ZnajdzPole(a->Pola, QStringLiteral("Lista"));
    ASSERT_NE(pole, nullptr);
    ASSERT_TRUE(pole->Typ->JestLista());
    EXPECT_EQ(typy.KlasaTypu(*pole->Typ), a);
    const TOpisListy& lista = *pole->Typ->Lista;
    TFxA wlasciciel;
    auto* pierwszy = new TFxA;
    // The list takes over the raw pointer; pierwszy and trzeci are kept just to compare identity.
    lista.Dodaj(&wlasciciel.Lista, pierwszy);
    lista.Dodaj(&wlasciciel.Lista, new TFxA);
    EXPECT_EQ(lista.Liczba(&wlasciciel.Lista), 2);
    EXPECT_EQ(lista.Element(&wlasciciel.Lista, 0), pierwszy);
    auto* trzeci = new TFxA;
    lista.Zastap(&wlasciciel.Lista, 1, trzeci);
    EXPECT_EQ(lista.Element(&wlasciciel.Lista, 1), trzeci);
    EXPECT_GE(lista.Pojemnosc(&wlasciciel.Lista), 2);
    lista.Czysc(&wlasciciel.Lista);
    EXPECT_EQ(lista.Liczba(&wlasciciel.Lista), 0);
}

TEST(TypyModelu, ConstructionTakesTheNearestAncestorsCreateOrReportsParametersOnly)
{
    const TTypyModelu& typy = TypyFikstury();
    const TKonstrukcja b = typy.KonstrukcjaDoOdczytu(*typy.Klasa(QStringLiteral("TFxB")));
    // The create used is that of TFxA, yet the object made is a TFxB. The assertion comes before
    // Nowy, which needs a create without parameters.
    EXPECT_EQ(b.Poziom->Nazwa, "TFxA");
    ASSERT_FALSE(b.TylkoZParametrami());
    void* nowy = b.Nowy();
    EXPECT_EQ(typy.KlasaWskaznika(nowy)->Nazwa, "TFxB");
    // A void pointer cannot be deleted directly, so the class description frees the object.
    typy.Klasa(QStringLiteral("TFxB"))->Zwolnij(nowy);

    // The constructor of TFxC takes a parameter, and this stops the search there instead of
    // falling back to the create of TFxA.
    const TKonstrukcja c = typy.KonstrukcjaDoOdczytu(*typy.Klasa(QStringLiteral("TFxC")));
    EXPECT_EQ(c.Poziom->Nazwa, "TFxC");
    EXPECT_TRUE(c.TylkoZParametrami());
}

TEST(TypyModelu, TheClassOfAPointerComesFromTheLiveObjectsOnly)
{
    const TTypyModelu& typy = TypyFikstury();
    auto* c = new TFxC(1);
    EXPECT_EQ(typy.KlasaWskaznika(c)->Nazwa, "TFxC");
    // The lookup has to work on the address alone, since the object behind it is gone.
    const void* zwolniony = c;
    delete c;
    EXPECT_EQ(typy.KlasaWskaznika(zwolniony), nullptr);
    int32_t obcy = 0;
    EXPECT_EQ(typy.KlasaWskaznika(&obcy), nullptr);
    EXPECT_EQ(typy.KlasaWskaznika(nullptr), nullptr);
}

TEST(TypyModelu, FieldPlacesComeFromABlankInstance)
{
    const TTypyModelu& typy = TypyFikstury();
    const TOpisKlasy& c = *typy.Klasa(QStringLiteral("TFxC"));
    const std::vector<std::size_t> polozenia = typy.Polozenia(c);
    // The places cover the class's own field alone, not the fourteen inherited ones.
    ASSERT_EQ(polozenia.size(), 1U);
    TFxC wzor(0);
    EXPECT_EQ(polozenia[0], static_cast<std::size_t>(reinterpret_cast<const char*>(&wzor.Poczatek) -
                                                     reinterpret_cast<const char*>(&wzor)));
}

} // namespace
