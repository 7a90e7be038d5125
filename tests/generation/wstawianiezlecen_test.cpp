/*
 * Places whole orders and checks which direction was chosen, as told by the marks left on the
 * order and its fields. ReHarmonogramowanieHZlecenia2 tries a "Backward" order backward and turns
 * it forward when it does not fit; under set conditions it adds a second pass that pushes fields
 * later. The two-sided insertion starts from a critical field and works outwards from it. The
 * marks seen are 'b' for backward, 'c' for forward after a failed backward try, 'f' for plain
 * forward, 's' for an order after the second pass and 'K' for the critical field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "generation/talgorytm.h"
#include "generation/wstawianiezlecen.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "support/testenvironment.h"
#include "support/ukladaniefixture.h"

namespace {

using zorv::test::BezNakladania;
using zorv::test::WKolejnosciProcesow;
using zorv::test::WszystkoUstawione;
using zorv::test::ZnakiPol;

// The order of a part (ws0 t 2, ws1 t 3) and an assembly (ws2 t 4) needs 9
// units: a due date of 100 leaves room to place it backward, one of 5 does
// not.
class WstawianieZlecen : public zorv::test::UkladanieTest {
protected:
    void Uloz(const TCzescIMontaz& o) { ReHarmonogramowanieHZlecenia2(Harmonogram(), HZlecenie(o.z), true); }
};

TEST_F(WstawianieZlecen, ABackwardOrderThatFitsStaysBackward)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Backward"), 100);

    Uloz(o);

    const THZlecenie& hz = HZlecenie(o.z);
    EXPECT_EQ(hz.MetodaHarm, QChar(u'b'));
    EXPECT_FALSE(hz.HwPrzod);
    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_EQ(M(o).tZak, 100);
    // One group of marks per process, divided by a bar: the assembly with its single field, then
    // the part with two.
    EXPECT_EQ(ZnakiPol(hz), QStringLiteral("b|bb"));
    EXPECT_TRUE(Harmonogram().CzesciowoUlozony) << "an order of status 'p' fully placed";
    EXPECT_TRUE(Harmonogram().ZapisUkladaniaHarmonogramu.first().startsWith(QStringLiteral("Zlecenie")));
}

TEST_F(WstawianieZlecen, ABackwardOrderThatDoesNotFitIsPlacedForward)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Backward"), 5);

    Uloz(o);

    const THZlecenie& hz = HZlecenie(o.z);
    // The mark 'c' keeps this case apart from an order that was meant to go forward, which gets
    // 'f'.
    EXPECT_EQ(hz.MetodaHarm, QChar(u'c'));
    EXPECT_TRUE(hz.HwPrzod);
    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    EXPECT_EQ(C(o, 0).tRozp(), 0);
    // Forward from 0 the work takes 2 + 3 + 4 units, so the order ends at 9, after its due date of
    // 5.
    EXPECT_EQ(M(o).tZak, 9);
    EXPECT_EQ(ZnakiPol(hz), QStringLiteral("c|cc"));
}

// Any strategy word but "Backward" places the order forward, as the
// candidate lists treat it.
TEST_F(WstawianieZlecen, AnOrderOfAnyOtherStrategyIsPlacedForward)
{
    // The comparison is exact, so an unknown word and an empty one also lead to forward placing.
    for (const char* strategia : {"Forward", "forward", "Wstecz", ""}) {
        SCOPED_TRACE(strategia);
        // Each round gets a fresh schedule. The calls stay paired: the first TearDown closes the
        // SetUp made by the test framework, and the framework's own TearDown closes the last one
        // here.
        TearDown();
        SetUp();
        const TCzescIMontaz o = CzescIMontaz(QString::fromLatin1(strategia), 100);

        Uloz(o);

        EXPECT_EQ(HZlecenie(o.z).MetodaHarm, QChar(u'f'));
        EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
        EXPECT_EQ(M(o).tZak, 9);
    }
}

TEST_F(WstawianieZlecen, AFinishedOrderIsSkipped)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    for (const auto& hp : HZlecenie(o.z).ListaHProcesow)
        for (const auto& pole : hp->ListaHPol)
            pole->Zakonczone = true;

    Uloz(o);

    // The order never gets a mark, which shows that it was left before any direction was chosen.
    EXPECT_TRUE(HZlecenie(o.z).MetodaHarm.isNull());
    EXPECT_FALSE(M(o).Ustawione);
    EXPECT_EQ(Harmonogram().ZapisUkladaniaHarmonogramu.size(), 1) << "only the order's line";
}

// The expected mark also tells whether the second pass should have run: 's' stands for yes, any
// other for no.
struct TPrzypadekDrugiegoPrzebiegu {
    const char* nazwa;
    const char* strategia;
    int32_t termin;
    QChar status;
    bool fazaPrzypietych;
    QChar metoda;
};

// The second pass with pushing runs for a forward-placed order, with
// ForceBackward, outside the pinned phase and not for status 'b'.
TEST_F(WstawianieZlecen, TheSecondPassRunsOnlyWhereItIsAllowed)
{
    // Each refused row misses one condition: the order stayed backward, its status is 'b', or the
    // pinned phase is on.
    const std::vector<TPrzypadekDrugiegoPrzebiegu> przypadki = {
        {"Forward", "Forward", 100, u'p', false, u's'},
        {"Backward that fits", "Backward", 100, u'p', false, u'b'},
        {"Backward placed forward", "Backward", 5, u'p', false, u's'},
        {"status b", "Forward", 100, u'b', false, u'f'},
        {"pinned phase", "Forward", 100, u'p', true, u'f'},
    };
    for (const TPrzypadekDrugiegoPrzebiegu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TearDown();
        SetUp();
        // Set again for each row, after the fixture has been rebuilt.
        O_S->SetForceBackward(true);
        const TCzescIMontaz o = CzescIMontaz(QString::fromLatin1(p.strategia), p.termin);
        o.z->Status = p.status;
        for (const auto& op : o.czesc->ListaOperacjiTechnol)
            op->Relacja_z_Nastepna = 1;
        O_S->PlanowanieOperacjiPrzypietych = p.fazaPrzypietych;

        Uloz(o);

        const THZlecenie& hz = HZlecenie(o.z);
        EXPECT_EQ(hz.MetodaHarm, p.metoda);
        const bool drugi = p.metoda == QChar(u's');
        EXPECT_EQ(Harmonogram().ZapisUkladaniaHarmonogramu.contains(QStringLiteral("drugi przebieg z dosuwaniem")),
                  drugi);
        // The checks below describe the result of pushing and do not apply to a row without the
        // second pass.
        if (!drugi)
            continue;
        // Pushed towards the assembly, the part's fields carry the marks of
        // the pass: 'd'/'e' in a "Backward" order, 'g'/'h' in a "Forward" one.
        const QString dozwolone = p.strategia == QLatin1String("Backward") ? QStringLiteral("de") : QStringLiteral("gh");
        for (const auto& pole : HProces(o.z, o.czesc).ListaHPol)
            EXPECT_TRUE(dozwolone.contains(pole->MetodaHarm)) << pole->MetodaHarm.toLatin1();
        // The pass may use the time up to the due date but cannot end before the forward result:
        // with a due date of 100 the limit is 100, with 5 it is 9, where the forward placing
        // ended.
        EXPECT_EQ(hz.wHProcesuGlownego->NajpozniejszaDataZakonczenia, std::max(9, p.termin));
        EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
        EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    }
}

// Three processes in a chain, the critical operation (not before 10) in
// the middle one: it goes first, forward, to 10; the fields before it
// backward up to it, those after it forward from it.
TEST_F(WstawianieZlecen, TheTwoSidedInsertionPlacesEveryFieldAroundTheCriticalOne)
{
    // The processes form the chain p1, p2, p3, with 2, then 3 and 1, then 4 units of work. The
    // first and last share a workstation, so the overlap check has something to find.
    TProcesTech* p1 = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[0], 2}}}});
    TProcesTech* p2 = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[1], 3}}}, {{{ws_[2], 1}}}});
    TProcesTech* p3 = zorv::test::DodajProcesOperacji(Program(), {{{{ws_[0], 4}}}});
    zorv::test::Polacz(p1, p2);
    zorv::test::Polacz(p2, p3);
    TZlecenieProd* z = Zlecenie(p3);
    z->SetDueDate(100);
    // Index 1 is the second operation of p2, so there is a field before the critical one in its
    // own process as well as in the process before.
    UstawKrytyczna(z, p2, 1);
    // Without this bound the critical field could start too early to leave room for the 5 units
    // that go backward in front of it.
    OperacjaZ(z, p2, 1).SetDataStartMin(10);
    const TAlgorytm algorytm(QStringLiteral("A1"), QStringLiteral("A1"), QString());

    // Expected places: the critical field at 10-11, the field before it at 7-10, p1 at 5-7 and p3
    // from 11.
    ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD(Harmonogram(), HZlecenie(z), algorytm, true, false, false);

    EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    EXPECT_TRUE(BezNakladania(Harmonogram()));
    EXPECT_EQ(HPole(z, 1, p2).MetodaHarm, QChar(u'K'));
    EXPECT_EQ(HPole(z, 1, p2).tRozp(), 10);
    EXPECT_EQ(HPole(z, 0, p2).tZak, 10);
    EXPECT_EQ(HPole(z, 0, p1).tZak, HPole(z, 0, p2).tRozp());
    // The critical field takes 1 unit from 10, so the process after it can start at 11.
    EXPECT_EQ(HPole(z, 0, p3).tRozp(), 11);
    EXPECT_EQ(HPole(z, 0, p2).MetodaHarm, QChar(u'b'));
    EXPECT_EQ(HPole(z, 0, p1).MetodaHarm, QChar(u'b'));
    EXPECT_EQ(HPole(z, 0, p3).MetodaHarm, QChar(u'f'));
}

TEST_F(WstawianieZlecen, TheTwoSidedInsertionPlacesNothingWithoutACriticalField)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    // Cleared so that the count of one below covers only what the insertion reports.
    zorv::test::ScriptedDialogs().Clear();
    const TAlgorytm algorytm(QStringLiteral("A1"), QStringLiteral("A1"), QString());

    ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD(Harmonogram(), HZlecenie(o.z), algorytm, true, false, false);

    EXPECT_FALSE(C(o, 0).Ustawione);
    EXPECT_FALSE(M(o).Ustawione);
    // The size is asserted before the text is read, because first() must not be called on an empty
    // list.
    ASSERT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().first().startsWith(QStringLiteral("THZlecenie.HPole_Krytyczna")));
}

} // namespace
