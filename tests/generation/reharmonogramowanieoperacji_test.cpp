#include <gtest/gtest.h>

#include <chrono>

#include "app/obslugaT.h"
#include "generation/reharmonogramowanieoperacji.h"
#include "generation/talgorytm.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "support/terminwykonania.h"
#include "support/ukladaniefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::BezNakladania;
using zorv::test::WKolejnosciProcesow;
using zorv::test::WszystkoUstawione;
using zorv::test::ZakonczPrzed;
using zorv::test::ZnakiPol;

class ReHarmonogramowanieOperacjiTest : public zorv::test::UkladanieTest {
protected:
    // An order of one pinned operation on ws0 of unit time t (with a slower
    // second variant on ws1 when dwaWarianty), to start at `start`.
    TZlecenieProd* Przypiete(int32_t t, int32_t start, bool dwaWarianty = false)
    {
        std::vector<zorv::test::TWariantModelu> warianty{{ws_[0], t}};
        if (dwaWarianty)
            warianty.push_back({ws_[1], 10 * t});
        TZlecenieProd* z = Zlecenie({{warianty}});
        TOperacjaZlec& oz = OperacjaZ(z, z->wProcesuZ->wProcesuT, 0);
        oz.SetDataStartMin(start);
        oz.DataStartMax = start;
        return z;
    }

    void Przypietych()
    {
        O_S->PlanowanieOperacjiPrzypietych = true;
        ZakonczPrzed(20s, [&] {
            ReHarmonogramowanieOperacji_Przypietych_wszystkie_HZlecenia(Harmonogram(), algorytm_, true, true, false);
        });
    }
    void Wszystkie()
    {
        ZakonczPrzed(20s, [&] {
            ReHarmonogramowanieOperacji_FWD_BWD_wszystkie_HZlecenia(Harmonogram(), algorytm_, true, false, false);
        });
    }
    void JednaLista()
    {
        ZakonczPrzed(20s, [&] { ReHarmonogramowanieOperacji(Harmonogram(), algorytm_, true); });
    }

    const TAlgorytm algorytm_{QStringLiteral("A1"), QStringLiteral("A1"), QString()};
};

// P (t 5 from 0, two variants: risk 2.9) opens a cluster up to 5; Q (t 2
// from 3, one variant: risk 1.9) starts before that and joins it; R (from
// 10) opens the next. The cluster goes by risk: Q first, then P after it,
// where by starts P would have come first.
TEST_F(ReHarmonogramowanieOperacjiTest, APinnedFieldStartingBeforeTheHorizonJoinsTheClusterPlacedByRisk)
{
    TZlecenieProd* p = Przypiete(5, 0, true);
    TZlecenieProd* q = Przypiete(2, 3);
    TZlecenieProd* r = Przypiete(2, 10);

    Przypietych();

    EXPECT_DOUBLE_EQ(HPole(q, 0).Wskaznik_1, 1.9);
    EXPECT_DOUBLE_EQ(HPole(p, 0).Wskaznik_1, 2.9);
    EXPECT_EQ(HPole(q, 0).tRozp(), 3);
    EXPECT_EQ(HPole(p, 0).tRozp(), 5);
    EXPECT_EQ(HPole(r, 0).tRozp(), 10);
    EXPECT_TRUE(BezNakladania(Harmonogram()));
}

TEST_F(ReHarmonogramowanieOperacjiTest, APinnedFieldAfterTheHorizonOpensANewCluster)
{
    TZlecenieProd* p = Przypiete(5, 0, true);
    TZlecenieProd* q = Przypiete(2, 5);

    Przypietych();

    EXPECT_EQ(HPole(p, 0).tRozp(), 0) << "its own cluster, placed first";
    EXPECT_EQ(HPole(q, 0).tRozp(), 5);
}

// The assembly of a "Backward" order can never be placed: it is marked
// '-', the order starts again from its part, forward.
TEST_F(ReHarmonogramowanieOperacjiTest, AnUnplaceableBackwardFieldHandsItsOrderForward)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Backward"), 100, true);

    Wszystkie();

    EXPECT_EQ(ZnakiPol(HZlecenie(o.z)), QStringLiteral("-|cc"));
    EXPECT_EQ(C(o, 0).tRozp(), 0);
    EXPECT_TRUE(C(o, 1).Ustawione);
    EXPECT_FALSE(M(o).Ustawione);
}

// A "Backward" order that fits and a forward one over the same
// workstations: the first placed backward up to its due date, the second
// forward around it.
TEST_F(ReHarmonogramowanieOperacjiTest, AllOrdersArePlacedEachInItsDirection)
{
    const TCzescIMontaz wstecz = CzescIMontaz(QStringLiteral("Backward"), 30);
    const TCzescIMontaz wprzod = CzescIMontaz(QStringLiteral("Forward"), 100);

    Wszystkie();

    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_TRUE(BezNakladania(Harmonogram()));
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    EXPECT_EQ(M(wstecz).tZak, 30);
    EXPECT_EQ(ZnakiPol(HZlecenie(wstecz.z)), QStringLiteral("b|bb"));
    EXPECT_EQ(ZnakiPol(HZlecenie(wprzod.z)), QStringLiteral("f|ff"));
    EXPECT_EQ(C(wprzod, 0).tRozp(), 0);
}

TEST_F(ReHarmonogramowanieOperacjiTest, WithForceBackwardEveryOrderGetsTheSecondPass)
{
    const TCzescIMontaz a = CzescIMontaz(QStringLiteral("Forward"), 100);
    const TCzescIMontaz b = CzescIMontaz(QStringLiteral("Forward"), 100);
    O_S->SetForceBackward(true);

    Wszystkie();

    EXPECT_EQ(HZlecenie(a.z).MetodaHarm, QChar(u'o'));
    EXPECT_EQ(HZlecenie(b.z).MetodaHarm, QChar(u'o'));
    EXPECT_EQ(HZlecenie(b.z).wHProcesuGlownego->NajpozniejszaDataZakonczenia, 100);
    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
}

// The one-list procedure of the random search places the "Backward"
// orders too, each up to its due date.
TEST_F(ReHarmonogramowanieOperacjiTest, TheOneListProcedurePlacesBackwardOrders)
{
    const TCzescIMontaz wstecz = CzescIMontaz(QStringLiteral("Backward"), 30);
    const TCzescIMontaz wprzod = CzescIMontaz(QStringLiteral("Forward"), 100);
    const TCzescIMontaz zaCiasne = CzescIMontaz(QStringLiteral("Backward"), 5);

    JednaLista();

    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_TRUE(BezNakladania(Harmonogram()));
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    EXPECT_EQ(M(wstecz).tZak, 30);
    EXPECT_TRUE(HZlecenie(zaCiasne.z).HwPrzod) << "handed forward when it does not fit";
    EXPECT_FALSE(HZlecenie(wstecz.z).HwPrzod);
    EXPECT_TRUE(HZlecenie(wprzod.z).HwPrzod);
}

// A field reached through two processes joins the lists twice: the second
// copy finds it placed and leaves it, its mark and its order as they are.
TEST_F(ReHarmonogramowanieOperacjiTest, AFieldListedTwiceIsPlacedOnce)
{
    TProcesTech* gora = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[0], 2}}}});
    TProcesTech* lewy = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[1], 2}}}});
    TProcesTech* prawy = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[2], 3}}}});
    TProcesTech* dol = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[0], 1}}}});
    zorv::test::Polacz(gora, lewy);
    zorv::test::Polacz(gora, prawy);
    zorv::test::Polacz(lewy, dol);
    zorv::test::Polacz(prawy, dol);
    for (const char* strategia : {"Forward", "Backward"}) {
        SCOPED_TRACE(strategia);
        TZlecenieProd* z = Zlecenie(dol);
        z->StrategiaHarm = QString::fromLatin1(strategia);
        z->SetDueDate(50);
    }

    Wszystkie();

    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    EXPECT_TRUE(BezNakladania(Harmonogram()));
    const THZlecenie& wprzod = *Harmonogram().ListaHZlecen.at(0);
    const THZlecenie& wstecz = *Harmonogram().ListaHZlecen.at(1);
    EXPECT_EQ(ZnakiPol(wprzod), QStringLiteral("f|f|f|f"));
    EXPECT_EQ(ZnakiPol(wstecz), QStringLiteral("b|b|b|b")) << "kept backward";
}

// R feeds A, A feeds B and B feeds A again: the list reaches A a second
// time through B and must end there instead of going round for ever.
TEST_F(ReHarmonogramowanieOperacjiTest, ACyclicLinkOfProcessesDoesNotKeepTheListsGoing)
{
    TProcesTech* r = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[0], 2}}}});
    TProcesTech* a = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[1], 2}}}});
    TProcesTech* b = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[2], 2}}}});
    zorv::test::Polacz(r, a);
    zorv::test::Polacz(a, b);
    zorv::test::Polacz(b, a);
    Zlecenie(b);

    Wszystkie();
    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    JednaLista();
    EXPECT_TRUE(BezNakladania(Harmonogram()));
}

} // namespace
