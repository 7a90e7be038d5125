/*
 * Checks the ranking list that a search keeps of its best schedules: the highest rating first, up
 * to a given length. Insertion first looks for a twin, an entry with the same fingerprint, and
 * either drops the newcomer or puts it right behind that twin; otherwise the rating decides the
 * place, and whatever exceeds the length falls off the end. A companion question tells beforehand,
 * without a fingerprint, that a schedule would fall out at once. A dropped schedule must also
 * disappear from the lists of the history, which hold plain pointers.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <random>
#include <vector>

#include "app/obslugaT.h"
#include "generation/listarankingowa.h"
#include "schedule/thistoriars.h"
#include "support/modelbuilder.h"

namespace {

// A rated schedule: its fingerprint stands for its content, its rating is
// what the list ranks by, and its comment names it in the expectations.
struct TWpis {
    const char* nazwa;
    float ocena;
    const char* odcisk;
};

// Sets the fingerprint directly instead of deriving it from content, so a test can make twins with
// different ratings.
std::unique_ptr<THarm_RS> Harmonogram(const TWpis& w)
{
    auto wh = std::make_unique<THarm_RS>();
    wh->Komentarz = QString::fromUtf8(w.nazwa);
    wh->OcenaPorownawcza = w.ocena;
    wh->MD5str = QString::fromUtf8(w.odcisk);
    return wh;
}

QStringList Nazwy(const TListaHarmonogramow& L)
{
    QStringList nazwy;
    for (const auto& wh : L)
        nazwy << wh->Komentarz;
    return nazwy;
}

// Each entry as its rating and fingerprint.
QStringList Stan(const TListaHarmonogramow& L)
{
    QStringList stan;
    for (const auto& wh : L)
        stan << QString::number(wh->OcenaPorownawcza) + QLatin1Char(':') + wh->MD5str;
    return stan;
}

// One series of insertions into an empty list, with the names expected at the end. The order of
// kolejne matters, since ties and twins stand behind the entries that came earlier.
struct TPrzypadek {
    const char* opis;
    std::vector<TWpis> kolejne;
    bool usunIdentyczne;
    uint16_t rozmiar;
    QStringList oczekiwane;
};

class ListaRankingowa : public zorv::test::ModelTest,
                        public testing::WithParamInterface<TPrzypadek> {};

TEST_P(ListaRankingowa, KeepsTheBestFirstWithinItsLength)
{
    const TPrzypadek& p = GetParam();
    TListaHarmonogramow L;
    // With a length of 3 and ratings 2, 5, 1, 4, 3 the list goes a; b a; b a c; then d pushes out
    // c, giving b d a; then e pushes out a, giving b d e.
    for (const TWpis& w : p.kolejne)
        WstawDoListyRankingowej(L, Harmonogram(w), p.usunIdentyczne, p.rozmiar);
    EXPECT_EQ(Nazwy(L), p.oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(
    Wpisy, ListaRankingowa,
    testing::Values(
        TPrzypadek{"twin dropped", {{"a", 5, "x"}, {"b", 4, "y"}, {"c", 5, "x"}}, true, 100, {"a", "b"}},
        TPrzypadek{"twin kept after its twin", {{"a", 5, "x"}, {"b", 4, "y"}, {"c", 5, "x"}}, false, 100,
                   {"a", "c", "b"}},
        // The twin test comes first: a twin stands right behind its elder
        // whatever its rating.
        TPrzypadek{"twin ranks by its twin", {{"a", 5, "x"}, {"b", 3, "y"}, {"c", 4, "y"}}, false, 100,
                   {"a", "b", "c"}},
        TPrzypadek{"twin of a lower one dropped", {{"a", 5, "x"}, {"b", 3, "y"}, {"c", 4, "y"}}, true, 100,
                   {"a", "b"}},
        TPrzypadek{"tie goes last", {{"a", 5, "x"}, {"b", 5, "y"}, {"c", 5, "z"}}, true, 100, {"a", "b", "c"}},
        TPrzypadek{"higher than the first goes first", {{"a", 5, "x"}, {"b", 3, "y"}, {"c", 6, "z"}}, true, 100,
                   {"c", "a", "b"}},
        TPrzypadek{"between", {{"a", 5, "x"}, {"b", 3, "y"}, {"c", 4, "z"}}, true, 100, {"a", "c", "b"}},
        TPrzypadek{"three of five distinct",
                   {{"a", 2, "p"}, {"b", 5, "q"}, {"c", 1, "r"}, {"d", 4, "s"}, {"e", 3, "t"}},
                   true, 3, {"b", "d", "e"}},
        TPrzypadek{"length 0 keeps nothing", {{"a", 2, "p"}, {"b", 5, "q"}}, true, 0, {}}),
    [](const testing::TestParamInfo<TPrzypadek>& info) {
        // Test names may hold only letters, digits and underscores, so the spaces of the
        // description are replaced.
        return QString::fromUtf8(info.param.opis).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

class ListaRankingowaReferencje : public zorv::test::ModelTest {};

TEST_F(ListaRankingowaReferencje, BestIsTheFirstAndWorstTheOneBeforeTheLast)
{
    TListaHarmonogramow L;
    EXPECT_EQ(NajlepszyWLiscieRankingowej(L), nullptr);
    EXPECT_EQ(NajgorszyWLiscieRankingowej(L), nullptr);

    WstawDoListyRankingowej(L, Harmonogram({"a", 5, "x"}), true, 100);
    EXPECT_EQ(NajlepszyWLiscieRankingowej(L), L[0].get());
    // A list of one entry has none before the last, so that entry is both best and worst.
    EXPECT_EQ(NajgorszyWLiscieRankingowej(L), L[0].get());

    WstawDoListyRankingowej(L, Harmonogram({"b", 3, "y"}), true, 100);
    WstawDoListyRankingowej(L, Harmonogram({"c", 1, "z"}), true, 100);
    EXPECT_EQ(NajlepszyWLiscieRankingowej(L)->Komentarz, QStringLiteral("a"));
    // Of three entries the second is returned, not c, although c has the lowest rating.
    EXPECT_EQ(NajgorszyWLiscieRankingowej(L)->Komentarz, QStringLiteral("b"));
}

TEST_F(ListaRankingowaReferencje, ADroppedScheduleLeavesTheHistorysLists)
{
    THistoriaRS& historia = *HistoriaRS();
    TListaHarmonogramow L;
    WstawDoListyRankingowej(L, Harmonogram({"a", 5, "x"}), true, 1);
    auto slabszy = Harmonogram({"b", 3, "y"});
    // Taken before the move below; afterwards it would no longer be available from slabszy.
    THarm_RS* wb = slabszy.get();
    historia.ListaHarmonogramowTymczasowa2 = {L[0].get(), wb};
    historia.WyswietlanyHarmonogram = wb;

    // The rating of 3 ranks behind 5 in a list of length 1, so the newcomer itself is dropped and
    // false is returned.
    EXPECT_FALSE(WstawDoListyRankingowej(L, std::move(slabszy), true, 1));

    // Only the dropped schedule is taken out; the one still in the ranking stays.
    EXPECT_EQ(historia.ListaHarmonogramowTymczasowa2, std::vector<THarm_RS*>{L[0].get()});
    EXPECT_EQ(historia.WyswietlanyHarmonogram, nullptr);
    // L and its schedule end with this test, and the history would be left with a dangling
    // pointer.
    historia.ListaHarmonogramowTymczasowa2.clear();
}

// A search leaves a schedule unfingerprinted when the list would drop it
// at once: over random lists with ties, twins and every length, such a
// schedule is indeed dropped whatever its fingerprint, and the list stays
// as it was.
TEST_F(ListaRankingowaReferencje, AScheduleSaidToLeaveAtOnceLeavesWhateverItsFingerprint)
{
    // A fixed seed gives the same lists on each run, so a trial number in a failure message can be
    // reproduced.
    std::mt19937 los(20261216);
    const char* odciski[] = {"p", "q", "r", "s"};
    int odpadajace = 0;
    int pozostale = 0;
    for (int proba = 0; proba < 400; ++proba) {
        const bool usunIdentyczne = proba % 3 != 0;
        const auto rozmiar = static_cast<uint16_t>(los() % 5);
        TListaHarmonogramow L;
        // Up to seven insertions with four ratings and four fingerprints make ties and twins
        // frequent, and lengths of 0 to 4 are often exceeded.
        for (int i = 0, n = static_cast<int>(los() % 8); i < n; ++i)
            WstawDoListyRankingowej(L, Harmonogram({"e", static_cast<float>(los() % 4), odciski[los() % 4]}),
                                    usunIdentyczne, rozmiar);
        const QStringList przed = Stan(L);
        // The range reaches 4, one above the highest rating in the list, so a clear winner occurs
        // too.
        const auto ocena = static_cast<float>(los() % 5);
        const bool odpada = OdpadaZListyRankingowej(L, *Harmonogram({"n", ocena, ""}), usunIdentyczne, rozmiar);
        for (const char* odcisk : odciski) {
            TListaHarmonogramow kopia;
            // The list owns its entries and insertion changes it, so each fingerprint gets a
            // rebuilt copy with the same ratings and fingerprints.
            for (const auto& wh : L)
                kopia.push_back(Harmonogram({"e", static_cast<float>(wh->OcenaPorownawcza),
                                             wh->MD5str.toUtf8().constData()}));
            const bool zostal = WstawDoListyRankingowej(kopia, Harmonogram({"n", ocena, odcisk}), usunIdentyczne,
                                                        rozmiar);
            // Only this answer is a promise. The opposite one means that the schedule may stay,
            // which can still depend on its fingerprint, so nothing is checked for it.
            if (odpada) {
                EXPECT_FALSE(zostal) << "trial " << proba << ", fingerprint " << odcisk;
                EXPECT_EQ(Stan(kopia), przed) << "trial " << proba;
            }
        }
        (odpada ? odpadajace : pozostale)++;
    }
    // Both answers are exercised.
    EXPECT_GT(odpadajace, 50);
    // Without enough trials of each kind the loop could pass while checking next to nothing.
    EXPECT_GT(pozostale, 50);
}

TEST_F(ListaRankingowaReferencje, AScheduleThatMayStayIsNotSaidToLeave)
{
    TListaHarmonogramow L;
    WstawDoListyRankingowej(L, Harmonogram({"a", 5, "x"}), true, 2);
    WstawDoListyRankingowej(L, Harmonogram({"b", 3, "y"}), true, 2);
    // Behind the entry with 3 it would be third in a list of two. A twin would be dropped as well,
    // so the answer holds for any fingerprint.
    EXPECT_TRUE(OdpadaZListyRankingowej(L, *Harmonogram({"n", 3, ""}), true, 2)) << "a tie goes last";
    EXPECT_FALSE(OdpadaZListyRankingowej(L, *Harmonogram({"n", 4, ""}), true, 2)) << "ranks above the last";
    EXPECT_FALSE(OdpadaZListyRankingowej(L, *Harmonogram({"n", 1, ""}), true, 3)) << "room left";
    // If its fingerprint turned out to be x, it would stand right behind a in spite of its rating
    // of 1, and b would fall off.
    EXPECT_FALSE(OdpadaZListyRankingowej(L, *Harmonogram({"n", 1, ""}), false, 2))
        << "a kept twin would push another entry out";
}

} // namespace
