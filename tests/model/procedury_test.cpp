/*
 * Checks the general helpers of the model: yes/no texts, addition with an upper limit,
 * comparisons, random colour text, stable sorting and the interface language switch. The sorting
 * tests number their items in creation order and then read those numbers back, so a swap of two
 * items with equal keys becomes visible. Some helpers depend on shared state, namely the random
 * seed and the language hook, and the tests set that state themselves.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/ttermin.h"
#include "platform/random.h"

namespace {

// Slots of the given starts, numbered 1, 2, ... in IdNaGancie.
std::vector<std::unique_ptr<TTermin>> Terminy(std::initializer_list<int32_t> starty)
{
    std::vector<std::unique_ptr<TTermin>> terminy;
    for (int32_t start : starty) {
        terminy.push_back(std::make_unique<TTermin>());
        terminy.back()->Trozp = start;
        // Read after the push, so the first slot gets 1 rather than 0.
        terminy.back()->IdNaGancie = static_cast<int32_t>(terminy.size());
    }
    return terminy;
}

TEST(Procedury, BooleanTexts)
{
    EXPECT_EQ(YesNoText(true), QStringLiteral("Tak"));
    EXPECT_EQ(YesNoText(false), QStringLiteral("Nie"));
    EXPECT_EQ(IfThenText(QStringLiteral("a"), QStringLiteral("b"), true), QStringLiteral("a"));
    EXPECT_EQ(IfThenText(QStringLiteral("a"), QStringLiteral("b"), false), QStringLiteral("b"));
    EXPECT_TRUE(TextsEqual(QStringLiteral("Abc"), QStringLiteral("Abc")));
    // The comparison is case-sensitive.
    EXPECT_FALSE(TextsEqual(QStringLiteral("Abc"), QStringLiteral("abc")));
}

TEST(Procedury, TextToBoolLooksAtTheFirstCharacterOnly)
{
    // Accepted first characters are T, t, Y, y and 1; what follows does not matter, so 10 counts
    // as true.
    for (const char* tak : {"Tak", "Y", "1", "t", "T", "y", "10", "true", "Yes"})
        EXPECT_TRUE(TextToBool(QString::fromLatin1(tak))) << tak;
    // Leading spaces are not skipped, so the text with a space before Tak is false, as is the
    // empty text.
    for (const char* nie : {"Nie", "0", "", " Tak", "N", "false", "x1"})
        EXPECT_FALSE(TextToBool(QString::fromLatin1(nie))) << nie;
}

TEST(Procedury, SaturatingAddSticksOnlyAtThePositiveMaximum)
{
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    struct Przypadek {
        int32_t a, b, wynik;
    };
    // The sum of two 2000000000 would wrap to a negative number, so the maximum is returned. On
    // the negative side the wrap is kept: -4000000000 + 4294967296 = 294967296. The maximum is not
    // sticky either, since adding -1 to it gives one less.
    const Przypadek przypadki[] = {
        {max, 1, max},
        {max, max, max},
        {2000000000, 2000000000, max},
        {-5, 3, -2},
        {max, 0, max},
        {max - 1, 1, max},
        {max, -1, max - 1},
        {min, -1, max},       // a negative overflow wraps
        {-2000000000, -2000000000, 294967296},
        {0, 0, 0},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(SaturatingAdd(p.a, p.b), p.wynik) << p.a << " + " << p.b;
}

TEST(Procedury, ThreeWayComparisons)
{
    EXPECT_EQ(CompareInt(3, 3), 0);
    EXPECT_EQ(CompareInt(4, 3), 1);
    // Subtracting these two would overflow and wrap to 1, the wrong sign, so this pair tells a
    // real comparison from a difference.
    EXPECT_EQ(CompareInt(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()), -1);
    EXPECT_EQ(CompareReal(0.5, 0.5), 0);
    EXPECT_EQ(CompareReal(0.5, 0.25), 1);
    EXPECT_EQ(CompareReal(-1e300, 1e300), -1);
    // Comparisons with NaN are false both ways, so the result falls through to 0, as if the values
    // were equal.
    EXPECT_EQ(CompareReal(std::nan(""), 1.0), 0);
}

TEST(Procedury, RandomColourTextDrawsRedGreenBlueInOrder)
{
    RandSeed = 42;
    // Drawn in separate statements to fix the order of the three numbers, as red, green and blue
    // must use them in turn.
    const int32_t r = Random(256);
    const int32_t g = Random(256);
    const int32_t b = Random(256);
    // Going back to the same seed makes the function draw the same three numbers again.
    RandSeed = 42;
    EXPECT_EQ(RandomColourText(), QStringLiteral("%1;%2;%3").arg(r).arg(g).arg(b));
    // Continues the sequence for 200 more texts, checking that each has three whole numbers from 0
    // to 255.
    for (int i = 0; i < 200; ++i) {
        const QStringList czesci = RandomColourText().split(u';');
        ASSERT_EQ(czesci.size(), 3);
        for (const QString& c : czesci) {
            bool ok = false;
            const int v = c.toInt(&ok);
            EXPECT_TRUE(ok && v >= 0 && v <= 255) << c.toStdString();
        }
    }
}

TEST(Procedury, SlotsSortStablyByStart)
{
    auto terminy = Terminy({30, 10, 20, 10, 30});
    SortujListe(terminy, CompareSlotsByStart);
    std::vector<int32_t> kolejnosc;
    for (const auto& t : terminy)
        kolejnosc.push_back(t->IdNaGancie);
    // The two slots starting at 10 keep the order 2, 4, and the two at 30 keep 1, 5.
    EXPECT_EQ(kolejnosc, (std::vector<int32_t>{2, 4, 3, 1, 5}));
}

TEST(Procedury, OperationsSortStablyByNumber)
{
    std::vector<std::unique_ptr<TOperacjaTech>> operacje;
    for (int32_t nr : {3, 1, 2, 1, -4}) {
        operacje.push_back(std::make_unique<TOperacjaTech>());
        operacje.back()->NrOperacji = nr;
        // The code records the creation order, since the operation numbers repeat and could not
        // show whether equal ones were swapped.
        operacje.back()->Kod = QString::number(operacje.size());
    }
    SortujListe(operacje, CompareOperationsByNumber);
    QStringList kolejnosc;
    for (const auto& op : operacje)
        kolejnosc << op->Kod;
    EXPECT_EQ(kolejnosc, (QStringList{"5", "2", "4", "3", "1"}));
    // After sorting the numbers are -4, 1, 1, 2, 3, so positions 1 and 2 compare equal and
    // position 4 is greater than position 0.
    EXPECT_EQ(CompareOperationsByNumber(operacje[1].get(), operacje[2].get()), 0);
    EXPECT_EQ(CompareOperationsByNumber(operacje[4].get(), operacje[0].get()), 1);
}

TEST(Procedury, SortByKeyKeepsEqualKeysInOrderForOwningAndPlainLists)
{
    auto terminy = Terminy({30, 10, 20, 10, 30});
    std::vector<TTermin*> odwolania;
    // Filled before the owning list is sorted, so it keeps the creation order. Sorting moves the
    // owning pointers and not the slots, so these stay valid.
    for (const auto& t : terminy)
        odwolania.push_back(t.get());
    const auto kolejnosc = [](const auto& lista) {
        std::vector<int32_t> ids;
        for (const auto& t : lista)
            ids.push_back(t->IdNaGancie);
        return ids;
    };

    SortujListeWgKlucza(terminy, [](const TTermin& t) { return t.Trozp; });
    EXPECT_EQ(kolejnosc(terminy), (std::vector<int32_t>{2, 4, 3, 1, 5}));
    // Negating the key sorts from the latest start to the earliest while ties still keep their
    // order: 1, 5 at 30, then 3 at 20, then 2, 4 at 10.
    SortujListeWgKlucza(odwolania, [](const TTermin& t) { return -t.Trozp; });
    EXPECT_EQ(kolejnosc(odwolania), (std::vector<int32_t>{1, 5, 3, 2, 4}));

    std::vector<TTermin*> pusta;
    SortujListeWgKlucza(pusta, [](const TTermin& t) { return t.Trozp; });
    EXPECT_TRUE(pusta.empty());
}

// The starts of owning slots sorted through one call site, as a search
// sorts list after list of changing lengths.
std::vector<int32_t> PoStarcie(std::initializer_list<int32_t> starty)
{
    auto terminy = Terminy(starty);
    // Every call runs the same instantiation of the sort, so anything it kept from one list to the
    // next would show in a later result.
    SortujListeWgKlucza(terminy, [](const TTermin& t) { return t.Trozp; });
    std::vector<int32_t> ids;
    for (const auto& t : terminy)
        ids.push_back(t->IdNaGancie);
    return ids;
}

TEST(Procedury, SortByKeyGivesEachListOfASeriesItsStableOrder)
{
    struct TPrzypadek {
        std::initializer_list<int32_t> starty;
        std::vector<int32_t> ids;
    };
    // The lengths go 7, 2, 0, 3, 10, 2, so a longer list follows shorter ones and the other way
    // round. In the first row start 0 puts slot 7 in front, then the three starts of 10 follow as
    // 2, 4, 6.
    const TPrzypadek przypadki[] = {
        {{30, 10, 20, 10, 30, 10, 0}, {7, 2, 4, 6, 3, 1, 5}},
        {{2, 1}, {2, 1}},
        {{}, {}},
        {{5, 5, 5}, {1, 2, 3}},
        {{3, 2, 1, 3, 2, 1, 3, 2, 1, 0}, {10, 3, 6, 9, 2, 5, 8, 1, 4, 7}},
        {{-4, 7}, {1, 2}},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(PoStarcie(p.starty), p.ids);
}

TEST(Procedury, NewSlotHasItsDefaults)
{
    const TTermin t;
    EXPECT_EQ(t.Trozp, 0);
    EXPECT_EQ(t.Poj_Zajeta, 0);
    EXPECT_EQ(t.tjZuzytyR, 0.0);
    EXPECT_EQ(t.Typ, 0);
    EXPECT_EQ(t.HPoleB_ZListyZaj, nullptr);
    // Unlike the numbers and the pointer checked above, this flag starts set.
    EXPECT_TRUE(t.Flaga);
}

TEST(Procedury, InterfaceLanguageComesFromTheHook)
{
    // Expects that no hook has been set yet; without one the language is not English.
    EXPECT_FALSE(InterfaceIsEnglish());
    InterfaceLanguageHook() = [] { return QStringLiteral("ENG"); };
    EXPECT_TRUE(InterfaceIsEnglish());
    InterfaceLanguageHook() = [] { return QStringLiteral("PL"); };
    EXPECT_FALSE(InterfaceIsEnglish());
    // The hook outlives this test, so it is emptied again to leave the default for those that run
    // later.
    InterfaceLanguageHook() = nullptr;
}

} // namespace
