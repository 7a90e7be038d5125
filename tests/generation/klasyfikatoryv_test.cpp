/*
 * Checks how orders are scored, split into four classes and dealt out to lanes, and how the
 * settings behind this are read from text. Classification writes a score and a class into each
 * list entry: the class comes from the rank of the score through KlasaYV, while the list keeps its
 * order. The distribution then fills the lane queues either by class or in turn, so it has to run
 * after classification when classes are used. The report is built last, from the classified list
 * and the filled lanes.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/obslugaT.h"
#include "generation/klasyfikatoryv.h"
#include "generation/parametryyv.h"
#include "model/tzlecenieprod.h"
#include "platform/regionalsettings.h"
#include "support/gniazdofixture.h"

namespace {

// The position counts from 0 and becomes a percentage q = 100 x i / n. Up to 25 is class 1, up to
// 50 class 2, up to 75 class 3 and above that class 4, so a boundary value stays in the lower
// class.
TEST(KlasaYV, EightPositionsGoHalvesToEven)
{
    // q = 0, 12, 25, 38, 50, 62, 75, 88 (12.5, 37.5, 62.5, 87.5 to even).
    std::vector<uint16_t> klasy;
    for (std::size_t i = 0; i < 8; ++i)
        klasy.push_back(KlasaYV(i, 8));
    EXPECT_EQ(klasy, (std::vector<uint16_t>{1, 1, 1, 2, 2, 3, 3, 4}));
    // A single order has q = 0, hence class 1.
    EXPECT_EQ(KlasaYV(0, 1), 1);
    // 26 of 100 is past the first quarter, 76 past the third.
    EXPECT_EQ(KlasaYV(25, 100), 1);
    EXPECT_EQ(KlasaYV(26, 100), 2);
    EXPECT_EQ(KlasaYV(76, 100), 4);
}

// One reading of the lane count. The opis value becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct TOdczyt {
    const char* opis;
    int32_t rodzaj;
    const char* liczba;
    int32_t oczekiwanaLiczba;
};

class ParametryYVNitki : public testing::TestWithParam<TOdczyt> {};

// Kind 0 gives eight lanes whatever the text says. Kind 1 reads the text, raises a number below 1
// to 1 and takes eight when the text is not a number.
TEST_P(ParametryYVNitki, LaneCountFallsBackOrStaysAtLeastOne)
{
    Ustawienia_BuforyYV u;
    u.RadioGroup_bufory_jakie = GetParam().rodzaj;
    u.Edit_YV_LiczbaBuforow_dowolne = QString::fromUtf8(GetParam().liczba);
    EXPECT_EQ(LiczbaNitekYV(u), GetParam().oczekiwanaLiczba);
}

INSTANTIATE_TEST_SUITE_P(Teksty, ParametryYVNitki,
                         testing::Values(TOdczyt{"fixed_kind_has_eight", 0, "3", 8},
                                         TOdczyt{"any_kind_reads_the_text", 1, "3", 3},
                                         TOdczyt{"zero_gives_one", 1, "0", 1},
                                         TOdczyt{"negative_gives_one", 1, "-4", 1},
                                         TOdczyt{"not_a_number_gives_eight", 1, "abc", 8}),
                         [](const auto& info) { return std::string(info.param.opis); });

TEST(ParametryYV, CapacitiesWeightsAndIterationsFallBackOnTheirOwnValues)
{
    Ustawienia_BuforyYV u;
    EXPECT_EQ(PojemnosciNitekYV(u), (std::vector<int32_t>{24, 24, 25, 25, 25, 23, 8, 7}));
    // Unreadable text at index 6 falls back on 8, the value of that very lane, and does not
    // disturb its neighbours.
    u.Edit_YV_pojemnosc_Nitka[6] = QStringLiteral("x");
    u.Edit_YV_pojemnosc_Nitka[0] = QStringLiteral("30");
    EXPECT_EQ(PojemnosciNitekYV(u), (std::vector<int32_t>{30, 24, 25, 25, 25, 23, 8, 7}));

    u.RadioGroup_bufory_jakie = 1;
    // With kind 1 the capacities are one shared value repeated for each of the three lanes, 25 as
    // preset.
    u.Edit_YV_LiczbaBuforow_dowolne = QStringLiteral("3");
    EXPECT_EQ(PojemnosciNitekYV(u), (std::vector<int32_t>{25, 25, 25}));
    // The fallback for unreadable text is 24, which differs from the preset 25.
    u.Edit_YV_pojemnosc_Buforow_dowolne = QStringLiteral("?");
    EXPECT_EQ(PojemnosciNitekYV(u), (std::vector<int32_t>{24, 24, 24}));

    // Makes the dot the decimal separator for the rest of the test; under a comma setting "0.5"
    // would not read as a half.
    const TScopedFormatSettings kropka(EnglishFormatSettings());
    u.Edit_YV_klasyf_SumWZ = QStringLiteral("0.5");
    u.Edit_YV_klasyf_MeanW = QStringLiteral("?");
    const TWagiOcenyYV w = WagiOcenyYV(u);
    EXPECT_DOUBLE_EQ(w.SumWZ, 0.5);
    EXPECT_DOUBLE_EQ(w.RozNor, 0.1);
    EXPECT_DOUBLE_EQ(w.MaxZloz, 0.3);
    EXPECT_DOUBLE_EQ(w.MeanW, 0.4);

    EXPECT_EQ(LiczbaIteracjiYV(u), 0);
    u.Edit_RandomLiczbaIteracji_YV = QStringLiteral("12");
    EXPECT_EQ(LiczbaIteracjiYV(u), 12);
    // A negative count is raised to 0, unlike the lane count, whose lowest value is 1.
    u.Edit_RandomLiczbaIteracji_YV = QStringLiteral("-3");
    EXPECT_EQ(LiczbaIteracjiYV(u), 0);
}

TEST(ParametryYV, TwinsFollowTheOtherSearches)
{
    Ustawienia_INI ini;
    for (const bool usun : {true, false}) {
        ini.RandomUsunIdentyczneRozwiazania = usun;
        EXPECT_EQ(UsunIdentyczneYV(ini), usun);
    }
}

TEST(ParametryYV, ClassLanesOnlyWithRuleR1AndFixedLanes)
{
    Ustawienia_BuforyYV u;
    EXPECT_TRUE(PrzydzialWgKlas(u));
    u.RadioGroup_YV_KlasyfikatorPrzydzialuDoNitek = 1;
    EXPECT_FALSE(PrzydzialWgKlas(u));
    // Puts the first condition back, so that the lane kind alone accounts for the next false.
    u.RadioGroup_YV_KlasyfikatorPrzydzialuDoNitek = 0;
    u.RadioGroup_bufory_jakie = 1;
    EXPECT_FALSE(PrzydzialWgKlas(u));
}

// Orders of one process on one workstation; an order's score grows with
// the sum of its unit times.
class KlasyfikatorYV : public zorv::test::GniazdoTest {
protected:
    // The base SetUp has to be called explicitly, since this override replaces it.
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1)[0];
    }

    // Makes one operation per time, in the given order, each with ws_ as its single workstation.
    // The number of times is thus the number of operations over which the mean is taken.
    TZlecenieProd* ZlecenieCzasow(std::initializer_list<int32_t> czasy)
    {
        std::vector<zorv::test::TOperacjaModelu> operacje;
        for (int32_t t : czasy)
            operacje.push_back({{{ws_, t}}});
        return Zlecenie(operacje);
    }

    // Classified orders of the schedule, in its order.
    TListaYV_Zlecen Klasyfikuj()
    {
        TListaYV_Zlecen lista;
        for (const auto& whz : Harmonogram().ListaHZlecen)
            lista.push_back(std::make_unique<YV_Zlecenie>(whz.get()));
        // Empty braces take the default weights 0.2, 0.1, 0.3 and 0.4, on which the expected
        // scores of these tests rest.
        KlasyfikacjaYV(lista, {});
        return lista;
    }

    // Eight orders of one operation of 50, 10, 80, 30, 70, 20, 60, 40,
    // classified.
    TListaYV_Zlecen OsiemZlecen()
    {
        // An order of one operation of time t scores 0.2t + 0.1 + 0.3 + 0.4t = 0.6t + 0.4, so
        // ranking by score is ranking by time.
        for (int32_t t : {50, 10, 80, 30, 70, 20, 60, 40})
            ZlecenieCzasow({t});
        return Klasyfikuj();
    }

    static TListaNitek Nitki(int32_t n)
    {
        TListaNitek nitki;
        for (int32_t i = 1; i <= n; ++i) {
            nitki.push_back(std::make_unique<YV_NITKA>());
            // Lanes are numbered from 1, as the report prints them.
            nitki.back()->Nr = i;
        }
        return nitki;
    }

    static std::vector<std::vector<QString>> Zawartosc(const TListaNitek& nitki)
    {
        std::vector<std::vector<QString>> wynik;
        for (const auto& n : nitki) {
            // Added before the queue is walked, so an empty lane still shows up as an empty row.
            wynik.emplace_back();
            for (const YV_Zlecenie* z : n->Kolejka)
                wynik.back().push_back(IdZleceniaP(z->wHZlecenia));
        }
        return wynik;
    }

    TStanowisko* ws_ = nullptr;
};

TEST_F(KlasyfikatorYV, ScoresTheProcessingTimeAndTheMeanFieldTime)
{
    ZlecenieCzasow({25, 25, 25, 25});
    const TListaYV_Zlecen lista = Klasyfikuj();
    // 0.2 x 100 + 0.1 + 0.3 + 0.4 x 25.
    EXPECT_NEAR(lista[0]->ocena, 30.4, 1e-12);
    // The only order has position 0 of 1, which is class 1 however high its score.
    EXPECT_EQ(lista[0]->Klasa, 1);
}

TEST_F(KlasyfikatorYV, ClassesFollowTheRankOfTheScoreNotTheListOrder)
{
    const TListaYV_Zlecen lista = OsiemZlecen();
    std::vector<uint16_t> klasy;
    // Read in list order: the first order, 50, has rank 4 of 8 counted from 0, so q = 50 and its
    // class is 2.
    for (const auto& z : lista)
        klasy.push_back(z->Klasa);
    // By rank: 10 20 30 | 40 50 | 60 70 | 80.
    EXPECT_EQ(klasy, (std::vector<uint16_t>{2, 1, 4, 1, 3, 1, 3, 2}));
}

TEST_F(KlasyfikatorYV, RuleR1WithFixedLanesFillsTheLanesOfTheClasses)
{
    const TListaYV_Zlecen lista = OsiemZlecen();
    const TListaNitek nitki = Nitki(8);
    // With true the class number picks the lane, so lanes 5 to 8 stay empty. Within a lane the
    // orders keep list order, not score order: 10, 30, 20 in the first.
    PrzydzialDoNitek(lista, nitki, true);
    const auto id = [&](int i) { return IdZleceniaP(lista[static_cast<std::size_t>(i)]->wHZlecenia); };
    EXPECT_EQ(Zawartosc(nitki), (std::vector<std::vector<QString>>{
                                    {id(1), id(3), id(5)}, {id(0), id(7)}, {id(4), id(6)}, {id(2)}, {}, {}, {}, {}}));
}

TEST_F(KlasyfikatorYV, OtherwiseTheOrdersGoRoundTheLanes)
{
    const TListaYV_Zlecen lista = OsiemZlecen();
    const TListaNitek nitki = Nitki(3);
    // With false the class is ignored and the order at index i goes to lane i mod 3, counted from
    // 0. Eight orders give queues of 3, 3 and 2.
    PrzydzialDoNitek(lista, nitki, false);
    // Counts the orders from 1, whereas the test above counts them from 0.
    const auto id = [&](int i) { return IdZleceniaP(lista[static_cast<std::size_t>(i - 1)]->wHZlecenia); };
    EXPECT_EQ(Zawartosc(nitki),
              (std::vector<std::vector<QString>>{{id(1), id(4), id(7)}, {id(2), id(5), id(8)}, {id(3), id(6)}}));
}

TEST_F(KlasyfikatorYV, ReportsTheInputListAndTheFillingOfTheLanes)
{
    const TScopedFormatSettings kropka(EnglishFormatSettings());
    const QString a = ZlecenieCzasow({25, 25, 25, 25})->Id;
    const QString b = ZlecenieCzasow({10})->Id;
    // The higher score of a ranks second of two, so q = 50 and class 2, yet a stays first because
    // the report follows the input list.
    const TListaYV_Zlecen lista = Klasyfikuj();
    const TListaNitek nitki = Nitki(2);
    PrzydzialDoNitek(lista, nitki, false);
    // b: 0.2 x 10 + 0.1 + 0.3 + 0.4 x 10 = 6.4, the lower score.
    EXPECT_EQ(OpisKlasyfikacjiYV(lista, nitki),
              (QStringList{"----------- lista wejsciowa zleceń ------------", "Zlecenie (ocena; klasa)",
                           a + " (30.4; 2)", b + " (6.4; 1)", "----------- klasyfikacja ------------",
                           "zapełnienie buforów:", "Nitka 1: " + a + ",", "Nitka 2: " + b + ","}));
}

} // namespace
