/*
 * Exercises the base algorithm class by itself: the three texts it keeps, the pair of numbers it
 * gives for comparing two fields, the marks its start-up procedure leaves, and a build that does
 * nothing. The fixture puts one order with two operations on one workstation, and the comparison
 * test writes start and end times straight into those two fields, so no scheduling has to run
 * first. The stage text lives in the global O_S, while the algorithm's name goes into the schedule
 * itself.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/talgorytm.h"
#include "support/harmonogramfixture.h"

namespace {

// An algorithm of its own class name, as the rules are.
class AlgorytmTestowy : public TAlgorytm {
public:
    AlgorytmTestowy() : TAlgorytm(QStringLiteral("T1"), QStringLiteral("Testowy"), QStringLiteral("opis")) {}
    QString NazwaKlasy() const override { return QStringLiteral("A_Test"); }
};

class Algorytm : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        THZlecenie* hz = zorv::test::DodajHZlecenie(wh, ZlecenieP({3, 5}, ws), 1);
        pole1 = hz->ListaHProcesow.front()->ListaHPol[0].get();
        pole2 = hz->ListaHProcesow.front()->ListaHPol[1].get();
    }

    // Owns the fields that pole1 and pole2 point into, so it must keep its order for the whole
    // test.
    THarm_RS wh;
    THPole* pole1 = nullptr;
    THPole* pole2 = nullptr;
};

TEST_F(Algorytm, KeepsCodeNameAndDescription)
{
    const TAlgorytm a(QStringLiteral("A3"), QStringLiteral("minPR"), QStringLiteral("min. priority first"));
    EXPECT_EQ(a.Code, "A3");
    EXPECT_EQ(a.Name, "minPR");
    EXPECT_EQ(a.Description, "min. priority first");
    EXPECT_EQ(a.NazwaKlasy(), "TAlgorytm");
}

struct TPrzypadekKluczy {
    bool wprzod;
    int32_t start1, koniec1, start2, koniec2;
    int32_t w1, w2;
};

TEST_F(Algorytm, BaseKeysAreStartsForwardAndSwappedEndsBackward)
{
    const TPrzypadekKluczy przypadki[] = {
        {true, 10, 20, 4, 30, 10, 4},
        {true, 5, 9, 5, 7, 5, 5},
        {false, 10, 20, 4, 30, 30, 20},
        {false, 0, 8, 0, 8, 8, 8},
    };
    // In the third row the ends 20 and 30 come back as w1 = 30 and w2 = 20. With that swap, w1 <
    // w2 means that the first field starts earlier going forward, or ends later going backward.
    // Equal starts, as in the second row, give equal keys even though the ends differ.
    const TAlgorytm a(QStringLiteral("A1"), QStringLiteral("List"), QString());
    for (const auto& p : przypadki) {
        pole1->SettRozp(p.start1);
        pole1->tZak = p.koniec1;
        pole2->SettRozp(p.start2);
        pole2->tZak = p.koniec2;
        const TKluczePorownania k = a.PorownanieOperacji(*pole1, *pole2, p.wprzod);
        EXPECT_EQ(k.w1, p.w1) << "wprzod " << p.wprzod << ", start " << p.start1;
        EXPECT_EQ(k.w2, p.w2) << "wprzod " << p.wprzod << ", start " << p.start1;
    }
}

TEST_F(Algorytm, InitialProceduresAppendTheClassNameAndNameTheSchedule)
{
    // The procedure extends this text without a separator, hence "startAlgorytm" in the expected
    // result.
    O_S->CoJestTerazWykonywane = QStringLiteral("Harmonogramowanie - start");
    const AlgorytmTestowy a;
    a.ProceduryInicjujace(wh);
    EXPECT_EQ(O_S->CoJestTerazWykonywane, "Harmonogramowanie - startAlgorytm A_Test");
    EXPECT_EQ(wh.NazwaAlgorytmu, "Testowy");
}

TEST_F(Algorytm, TheBaseBuildsNothingAndLeavesTheScheduleWithTheCaller)
{
    TAlgorytm a(QStringLiteral("A1"), QStringLiteral("List"), QString());
    auto baza = std::make_unique<THarm_RS>();
    TListaHarmonogramow wyniki;
    EXPECT_FALSE(a.Harmonogramowanie(baza, wyniki));
    EXPECT_NE(baza, nullptr);
    EXPECT_TRUE(wyniki.empty());
}

} // namespace
