/*
 * Checks what TBazowa gives its subclasses: the smallest free instance number, the Id made from
 * it, the registry of live objects, random reordering of lists, one-based search in a list of
 * texts and the description of its fields. Numbering and reordering are tried on lists that own
 * their objects and on lists of plain pointers. The reordering tests set RandSeed just before each
 * call, as the result depends on it.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

#include "model/tbazowa.h"
#include "platform/random.h"

namespace {

// Two siblings without members of their own, so that the registry can be asked for an object under
// the wrong class.
class TWezel : public TBazowa {};
class TInny : public TBazowa {};

std::vector<std::unique_ptr<TBazowa>> ObiektyONumerach(std::initializer_list<int32_t> numery)
{
    std::vector<std::unique_ptr<TBazowa>> lista;
    for (int32_t nr : numery) {
        lista.push_back(std::make_unique<TWezel>());
        lista.back()->NrInstancji = nr;
    }
    return lista;
}

TEST(TBazowa, NumberIsTheSmallestFreeFromOne)
{
    struct Przypadek {
        std::initializer_list<int32_t> numery;
        int32_t oczekiwany;
    };
    const Przypadek przypadki[] = {
        {{1, 2, 4}, 3},
        {{2, 3}, 1},
        {{}, 1},
        {{0, 1}, 2},     // 0 occupies nothing
        {{0, 0, 0}, 1},
        {{3, 1, 2}, 4},  // order of the list does not matter
        {{-1, 1}, 2},
        {{1, 1, 2}, 3},  // duplicates
        {{100, 2}, 1},
    };
    for (const Przypadek& p : przypadki) {
        const auto lista = ObiektyONumerach(p.numery);
        // Both functions are run on the same list and have to agree. The cases show that numbers
        // below 1 are passed over.
        EXPECT_EQ(TBazowa::NadajNrInstancji(lista), p.oczekiwany);
        EXPECT_EQ(TBazowa::NadajNrInstancjiObiektowi(lista), p.oczekiwany);
    }
}

// Without 2 the gap is 2. Once 1 is gone as well, 3 and 4 remain and the lower of the two gaps, 1,
// is given.
TEST(TBazowa, NumbersOfDeletedObjectsAreGivenAgain)
{
    auto lista = ObiektyONumerach({1, 2, 3, 4});
    lista.erase(lista.begin() + 1);
    EXPECT_EQ(TBazowa::NadajNrInstancji(lista), 2);
    lista.erase(lista.begin());
    EXPECT_EQ(TBazowa::NadajNrInstancji(lista), 1);
}

TEST(TBazowa, NumberingWorksOnRawPointerListsAndSkipsNulls)
{
    TWezel a, b, c;
    a.NrInstancji = 1;
    b.NrInstancji = 3;
    c.NrInstancji = 2;
    // The numbers 1, 3, 2 leave 4 as the next one, and the null entry neither counts nor stops the
    // search. Without c the gap at 2 opens.
    const QList<TWezel*> lista = {&a, nullptr, &b, &c};
    EXPECT_EQ(TBazowa::NadajNrInstancji(lista), 4);
    const std::vector<const TBazowa*> bezC = {&a, &b};
    EXPECT_EQ(TBazowa::NadajNrInstancji(bezC), 2);
}

// The numbers run downwards from 5000, so the gap has to be found without relying on a sorted
// list.
TEST(TBazowa, NumberingALongListFindsTheOneGap)
{
    std::vector<std::unique_ptr<TBazowa>> lista;
    for (int32_t nr = 5000; nr >= 1; --nr) {
        if (nr == 4321)
            continue;
        lista.push_back(std::make_unique<TWezel>());
        lista.back()->NrInstancji = nr;
    }
    EXPECT_EQ(TBazowa::NadajNrInstancji(lista), 4321);
}

TEST(TBazowa, IdentifierIsPrefixAndNumber)
{
    TWezel obiekt;
    NadajIdentyfikator(obiekt, QStringLiteral("GrPr"), 12);
    EXPECT_EQ(obiekt.Id, QStringLiteral("GrPr12"));
    EXPECT_EQ(obiekt.NrInstancji, 12);
}

// The starting number 0 occupies nothing in the numbering, so a new object can already be in the
// list while its number is sought.
TEST(TBazowa, NewObjectIsEmpty)
{
    TWezel obiekt;
    EXPECT_TRUE(obiekt.Id.isEmpty());
    EXPECT_TRUE(obiekt.Nazwa.isEmpty());
    EXPECT_EQ(obiekt.idw, 0);
    EXPECT_EQ(obiekt.NrInstancji, 0);
}

TEST(TBazowa, RegistryKnowsLiveObjectsAndTheirClass)
{
    auto* wezel = new TWezel;
    // Only the address is asked after the delete; volatile keeps the
    // compiler from taking that for a use of the freed object.
    const void* volatile adres = wezel;
    EXPECT_TRUE(TBazowa::IsLive(adres));
    // A live object is found under its own class and under its base, but not under the sibling
    // class. After the delete the answer is null for its own class too.
    EXPECT_EQ(LiveAs<TWezel>(adres), wezel);
    EXPECT_EQ(LiveAs<TBazowa>(adres), wezel);
    EXPECT_EQ(LiveAs<TInny>(adres), nullptr);

    delete wezel;
    EXPECT_FALSE(TBazowa::IsLive(adres));
    EXPECT_EQ(LiveAs<TWezel>(adres), nullptr);
}

// The address of an int was never registered, so the answer has to come from the address alone,
// without treating the memory as an object.
TEST(TBazowa, RegistryRejectsNullAndForeignPointers)
{
    int obcy = 0;
    EXPECT_FALSE(TBazowa::IsLive(nullptr));
    EXPECT_FALSE(TBazowa::IsLive(&obcy));
    EXPECT_EQ(LiveAs<TWezel>(&obcy), nullptr);
}

QString Litery(const std::vector<std::unique_ptr<TBazowa>>& lista)
{
    QString wynik;
    for (const auto& o : lista)
        wynik += o->Id;
    return wynik;
}

// Makes one object per letter, with the letter as its Id, so that Litery can show the order of a
// list as a word.
std::vector<std::unique_ptr<TBazowa>> ListaLiter(const QString& litery)
{
    std::vector<std::unique_ptr<TBazowa>> lista;
    for (QChar c : litery) {
        lista.push_back(std::make_unique<TWezel>());
        lista.back()->Id = QString(c);
    }
    return lista;
}

TEST(TBazowa, RandomOrderMovesItemsRatherThanSwapping)
{
    // Seed 2 draws j = 0, 3, 2, 1, 0 for five items: B moves to 3 (ACDBE),
    // B moves back to 1 (ABCDE), E moves to 0. A swap would give EBCDA.
    auto lista = ListaLiter(QStringLiteral("ABCDE"));
    // Items are taken in turn and inserted at the drawn position. The expected word therefore
    // depends on the seed, the generator and the number of draws together.
    RandSeed = 2;
    EXPECT_TRUE(TBazowa::SortujLosowoListe(lista));
    EXPECT_EQ(Litery(lista), QStringLiteral("EABCD"));
}

TEST(TBazowa, RandomOrderIsAReproduciblePermutation)
{
    auto pierwsza = ListaLiter(QStringLiteral("ABCDEFGHIJKLMNOP"));
    auto druga = ListaLiter(QStringLiteral("ABCDEFGHIJKLMNOP"));
    RandSeed = 12345;
    TBazowa::SortujLosowoListe(pierwsza);
    // The first call has moved the seed on, so it must be set again for the second list to get the
    // same draws.
    RandSeed = 12345;
    TBazowa::SortujLosowoListe(druga);
    EXPECT_EQ(Litery(pierwsza), Litery(druga));
    EXPECT_NE(Litery(pierwsza), QStringLiteral("ABCDEFGHIJKLMNOP"));

    // Sorting the letters back into the alphabet shows that none was lost or doubled.
    QString posortowane = Litery(pierwsza);
    std::sort(posortowane.begin(), posortowane.end());
    EXPECT_EQ(posortowane, QStringLiteral("ABCDEFGHIJKLMNOP"));
}

// The unchanged seed proves that no number was drawn, so later random results do not shift because
// of a short list.
TEST(TBazowa, RandomOrderOfFewerThanTwoItemsDrawsNothing)
{
    auto jeden = ListaLiter(QStringLiteral("A"));
    std::vector<TBazowa*> pusta;
    RandSeed = 77;
    EXPECT_TRUE(TBazowa::SortujLosowoListe(jeden));
    EXPECT_TRUE(TBazowa::SortujLosowoListe(pusta));
    EXPECT_EQ(RandSeed, 77u);
    EXPECT_EQ(Litery(jeden), QStringLiteral("A"));
}

TEST(TBazowa, RandomOrderLeavesEqualItemsOfARawListInPlace)
{
    // The same object twice: moving one copy over the other changes nothing,
    // and the list keeps both entries.
    TWezel a, b;
    a.Id = QStringLiteral("A");
    b.Id = QStringLiteral("B");
    std::vector<TBazowa*> lista = {&a, &a, &b};
    RandSeed = 5;
    TBazowa::SortujLosowoListe(lista);
    // The sequence depends on the draws, so just the number of entries for each object is checked.
    EXPECT_EQ(std::count(lista.begin(), lista.end(), &a), 2);
    EXPECT_EQ(std::count(lista.begin(), lista.end(), &b), 1);
}

// Positions count from 1 and a missing text gives -1, not 0. Case matters, and for a repeated text
// the first position is returned.
TEST(TBazowa, PositionInArray)
{
    const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(TBazowa::PozycjaWArray(ab, QStringLiteral("a")), 1);
    EXPECT_EQ(TBazowa::PozycjaWArray(ab, QStringLiteral("b")), 2);
    EXPECT_EQ(TBazowa::PozycjaWArray(ab, QStringLiteral("B")), -1);
    EXPECT_EQ(TBazowa::PozycjaWArray({}, QStringLiteral("a")), -1);
    const QStringList powtorzone = {QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("b")};
    EXPECT_EQ(TBazowa::PozycjaWArray(powtorzone, QStringLiteral("b")), 2);
}

// The class description gives the four texts as string fields in their
// order, and reads and writes them at the object like any other field,
// null and empty kept apart.
TEST(TBazowa, DescriptionReadsAndWritesTheTextsAsStrings)
{
    const TOpisKlasy opis = TBazowa::OpisKlasy();
    const char* nazwy[] = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};
    ASSERT_EQ(opis.Pola.size(), std::size(nazwy));
    for (std::size_t i = 0; i < opis.Pola.size(); ++i)
        EXPECT_EQ(opis.Pola[i].Nazwa, QString::fromLatin1(nazwy[i]));
    TWezel w;
    // The index i ties together this list, the values below and the first four entries of the
    // description, so their order must match.
    TNapis* teksty[] = {&w.Id, &w.Nazwa, &w.Symbol, &w.Komentarz};
    // The second value is empty but not null, the third is null; the other two are ordinary texts.
    const QString wartosci[] = {QStringLiteral("W1"), QString::fromLatin1(""), QString(), QStringLiteral("uwaga")};
    for (std::size_t i = 0; i < std::size(teksty); ++i) {
        const TOpisPola& pole = opis.Pola[i];
        ASSERT_NE(pole.Typ, nullptr);
        EXPECT_EQ(pole.Typ->Rodzaj, TRodzajTypu::NapisUnicode) << nazwy[i];
        EXPECT_EQ(pole.Typ->Nazwa, QStringLiteral("string")) << nazwy[i];
        EXPECT_EQ(pole.Rozmiar, sizeof(TNapis)) << nazwy[i];
        void* adres = pole.Adres(&w);
        EXPECT_EQ(adres, static_cast<void*>(teksty[i])) << nazwy[i];
        pole.Typ->Zapisz(adres, wartosci[i]);
    }
    // Reading starts after the last write, so a write that spilled into a neighbouring field would
    // show here.
    for (std::size_t i = 0; i < std::size(teksty); ++i) {
        EXPECT_EQ(teksty[i]->Tekst(), wartosci[i]) << nazwy[i];
        // QString treats null and empty as equal, so the comparison above cannot tell them apart
        // and null needs its own check.
        EXPECT_EQ(teksty[i]->isNull(), wartosci[i].isNull()) << nazwy[i];
        const TFieldValue v = opis.Pola[i].Typ->Czytaj(opis.Pola[i].Adres(&w));
        // Has to hold before std::get, which throws when the variant contains another type.
        ASSERT_TRUE(std::holds_alternative<QString>(v)) << nazwy[i];
        EXPECT_EQ(std::get<QString>(v).isNull(), wartosci[i].isNull()) << nazwy[i];
        EXPECT_EQ(std::get<QString>(v), wartosci[i]) << nazwy[i];
    }
}

} // namespace
