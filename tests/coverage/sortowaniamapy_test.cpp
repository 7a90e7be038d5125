/*
 * Checks the orderings of a map's candidates and groups, mainly that entries with equal keys keep
 * the order they had. Each test builds a map, writes the sort keys straight into its entries,
 * sorts and reads the order back as resource ids through Kolejnosc. Several tests sort the same
 * map repeatedly, so each sort starts from the result of the one before and the expected ties
 * depend on that sequence. The last test follows group indexes from a trial map through the
 * schedule into a newly built one.
 */
#include "coverage/sortowaniamapy.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "schedule/thgrupakompetencji.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

QStringList Kolejnosc(const TPTGrupy& g)
{
    QStringList ids;
    for (const auto& z : g.ListaPTZasobow)
        ids << z->IdZasobu;
    return ids;
}

// The groups by the Id of their first candidate.
QStringList Kolejnosc(const TMapaTerminow& mapa)
{
    // Every group needs at least one candidate, since front() on an empty list is undefined.
    QStringList ids;
    for (const auto& g : mapa.ListaPTGrup)
        ids << g->ListaPTZasobow.front()->IdZasobu;
    return ids;
}

using SortowaniaMapy = MapaTest;

TEST_F(SortowaniaMapy, CandidatesByCriteriaThenSourcePositionThenCurrentOrder)
{
    TPTGrupy& g = *Mapa({{"", {{"M1", ""}, {"M2", ""}, {"M3", ""}, {"M4", ""}, {"M5", ""}}}}).ListaPTGrup[0];
    struct Klucze {
        double kr1, kr2, kr3;
        int32_t pozycja;
    };
    // M3 leads with the lowest Kr1 despite its high Kr2 and Kr3, and M5 follows through Kr2 = -1.
    // M2, M4 and M1 tie on all criteria: position 1 beats 3, and M2 and M4, equal there too, keep
    // their order.
    const Klucze klucze[] = {{1, 0, 0, 3}, {1, 0, 0, 1}, {0, 5, 9, 9}, {1, 0, 0, 1}, {1, -1, 0, 7}};
    for (std::size_t i = 0; i < g.ListaPTZasobow.size(); ++i) {
        TPTZasobu& z = *g.ListaPTZasobow[i];
        z.Kr1 = klucze[i].kr1;
        z.Kr2 = klucze[i].kr2;
        z.Kr3 = klucze[i].kr3;
        z.PozycjaNaliscieZrodlowej = klucze[i].pozycja;
    }
    SortowanieBabelkowePTZasobow(g);
    EXPECT_EQ(Kolejnosc(g), (QStringList{"M3", "M5", "M2", "M4", "M1"}));
}

// Every list of up to six candidates over three criteria values, ties and
// runs already in order included, ends as a stable sort leaves it.
TEST_F(SortowaniaMapy, CandidatesEndInTheOrderOfAStableSortByTheirCriteria)
{
    for (std::size_t n = 1; n <= 6; ++n) {
        std::vector<KandydatMapy> kandydaci;
        for (std::size_t i = 1; i <= n; ++i)
            kandydaci.push_back({QStringLiteral("M%1").arg(i), QString()});
        TPTGrupy& g = *Mapa({{"", kandydaci}}).ListaPTGrup[0];
        std::size_t wszystkie = 1;
        for (std::size_t i = 0; i < n; ++i)
            wszystkie *= 3;
        for (std::size_t numer = 0; numer < wszystkie; ++numer) {
            std::vector<std::pair<double, QString>> oczekiwane;
            // The base-3 digits of numer are the keys, lowest digit first: with n = 3, numer 5
            // gives 2, 1, 0. Keys go to the candidates as the previous sort left them, so the
            // expected order is rebuilt from the current one each time.
            for (std::size_t i = 0, reszta = numer; i < n; ++i, reszta /= 3) {
                TPTZasobu& z = *g.ListaPTZasobow[i];
                z.Kr1 = static_cast<double>(reszta % 3);
                oczekiwane.emplace_back(z.Kr1, z.IdZasobu);
            }
            std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            QStringList ids;
            for (const auto& para : oczekiwane)
                ids << para.second;
            SortowanieBabelkowePTZasobow(g);
            EXPECT_EQ(Kolejnosc(g), ids) << n << " candidates, keys " << numer;
        }
    }
}

TEST_F(SortowaniaMapy, CandidatesByDuplicatesAndByWorkTaken)
{
    // Pr3 stands in one group, Pr1 in two and Pr2 in three, so the fewest duplicates come first.
    TMapaTerminow& mapa = Mapa({{"GrPr1", {{"Pr1", ""}, {"Pr2", ""}, {"Pr3", ""}}},
                                {"GrPr2", {{"Pr2", ""}}},
                                {"GrPr3", {{"Pr2", ""}, {"Pr1", ""}}}});
    TPTGrupy& g = *mapa.ListaPTGrup[0];
    SortowanieBabelkowePTZasobowWGLiczbyDuplikatow(g);
    EXPECT_EQ(Kolejnosc(g), (QStringList{"Pr3", "Pr1", "Pr2"}));

    // Assigned by the order just reached: Pr3 gets 5, Pr1 gets 9 and Pr2 gets 5.
    const int32_t praca[] = {5, 9, 5};
    for (std::size_t i = 0; i < 3; ++i)
        g.ListaPTZasobow[i]->tj_ZuzytyTemp = praca[i];
    SortujZasoby_maxTjZuzyty(g);
    EXPECT_EQ(Kolejnosc(g), (QStringList{"Pr1", "Pr3", "Pr2"})) << "most work first, ties kept";
}

TEST_F(SortowaniaMapy, GroupsByExcessIndexAndLoad)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", ""}}},
                                {"GrPr1", {{"Pr1", ""}}},
                                {"GrPr2", {{"Pr2", ""}}},
                                {"GrPr3", {{"Pr3", ""}}}});
    const long double nadwyzki[] = {2, 0.5L, -1, 0.5L};
    const int32_t indeksy[] = {1, 1, 0, -4};
    const int32_t obciazenia[] = {3, 7, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        mapa.ListaPTGrup[i]->Nadwyzka = nadwyzki[i];
        mapa.ListaPTGrup[i]->indeksKolejnosciGrupy = indeksy[i];
        mapa.ListaPTGrup[i]->tj_BiezacyZuzyty = obciazenia[i];
    }
    SortowanieBabelkowePTGrup_WgNadwyzki(mapa);
    EXPECT_EQ(Kolejnosc(mapa), (QStringList{"Pr2", "Pr1", "Pr3", "M1"}));
    SortowanieBabelkowePTGrup_WgIndeksuKolejnosci(mapa);
    // Pr1 and M1 share index 1. M1 was built first but stands last after the sort by excess, so
    // Pr1 stays ahead of it.
    EXPECT_EQ(Kolejnosc(mapa), (QStringList{"Pr3", "Pr2", "Pr1", "M1"}));
    SortowanieWgObciazenia(mapa, false, true);
    // Highest load first: Pr1 with 7, then Pr2 and M1 with 3 each in their present order, then Pr3
    // with 1.
    EXPECT_EQ(Kolejnosc(mapa), (QStringList{"Pr1", "Pr2", "M1", "Pr3"}));
    SortowanieWgObciazenia(mapa, true, false);
    EXPECT_EQ(Kolejnosc(mapa), (QStringList{"Pr1", "Pr2", "M1", "Pr3"})) << "no set-up anywhere: all equal";
}

TEST_F(SortowaniaMapy, CommitReusesTheTrialsGroupOrder)
{
    const std::initializer_list<GrupaMapy> grupy = {
        {"", {{"M1", ""}}}, {"GrPr1", {{"Pr1", ""}}}, {"GrPr2", {{"Pr2", ""}}}};
    TMapaTerminow* proba = &Mapa(grupy);
    const long double nadwyzki[] = {2, 1.25L, 0.5L};
    for (std::size_t i = 0; i < 3; ++i)
        proba->ListaPTGrup[i]->Nadwyzka = nadwyzki[i];
    SortujPTGrupyWgNadwyzki(*proba, wh_, true);
    EXPECT_EQ(Kolejnosc(*proba), (QStringList{"Pr2", "Pr1", "M1"})) << "scarcest first";
    // The trial leaves its order outside the map, in the competence groups and in wh_, where it
    // outlives the map.
    EXPECT_EQ(HGrupa("GrPr2")->indeksKolejnosciGrupy, 0);
    EXPECT_EQ(HGrupa("GrPr1")->indeksKolejnosciGrupy, 1);
    EXPECT_EQ(wh_.indeksKolejnosciGrupy, 2) << "the workstation group's index lives in the schedule";

    // The commit builds the map again; its excesses no longer decide.
    TMapaTerminow& zatwierdzenie = Mapa(grupy);
    // Equal excesses would leave the groups as built, M1, Pr1, Pr2, so the order expected below
    // can come only from the stored indexes.
    for (const auto& g : zatwierdzenie.ListaPTGrup)
        g->Nadwyzka = 7;
    SortujPTGrupyWgNadwyzki(zatwierdzenie, wh_, false);
    EXPECT_EQ(Kolejnosc(zatwierdzenie), (QStringList{"Pr2", "Pr1", "M1"}));
    // The new map's workstation group has taken its index back from the schedule.
    EXPECT_EQ(zatwierdzenie.ListaPTGrup[2]->indeksKolejnosciGrupy, 2);
}

} // namespace
} // namespace zorv::test
