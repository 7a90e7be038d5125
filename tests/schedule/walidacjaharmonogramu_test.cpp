/*
 * Checks the schedule validator at three levels: whole schedule, one order, one process. Ustaw
 * places fields by hand, so a test can build placements that break a rule; the validator records
 * what it finds in wh_.ListaProblemow, and the whole-schedule check also sums up the codes in
 * Komentarz and sets Poprawny to false. ERR1 is an order begun before its release date, ERR2 an
 * operation starting before an earlier one ends, ERR3 an unplaced field, ERR4 a workstation
 * overlap, ERR5 work off the norm. Times are minutes, with 0 at 07:00 in the expected messages.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/walidacjaharmonogramu.h"
#include "support/walidacjafixture.h"

namespace {

class WalidacjaHarmonogramu : public zorv::test::WalidacjaTest {
protected:
    // Places pole on the workstation over [b, e) with one processing slot
    // of its whole work, or of `praca` when given.
    static void Ustaw(THStanowisko& whs, THPole& pole, int32_t b, int32_t e, int32_t praca = -1)
    {
        // A placement is recorded on both sides: the field gets its times, flag and workstation,
        // and the workstation gets the field and a complement with the work slot.
        pole.SettRozp(b);
        pole.tZak = e;
        pole.Ustawione = true;
        pole.wHStanowiska = &whs;
        whs.ListaHPol.push_back(&pole);
        // Only a negative value picks the default, so 0 can be given as real work. The default is
        // time per piece times quantity: 10 per piece and 1 piece give 10.
        if (praca < 0)
            praca = pole.wWariantu->t * pole.wHProcesu->wHZlecenia->LiczbaSztuk;
        whs.DodajUzupelnienie(&pole, nullptr)->ZmienTermin(0, [praca](TTermin& termin) {
            termin.Typ = 1;
            termin.tjZuzyty = praca;
            termin.tjZuzytyR = praca;
        });
    }
    void Ustaw(THPole& pole, int32_t b, int32_t e, int32_t praca = -1) { Ustaw(*whs_, pole, b, e, praca); }

    static THPole& Pole(THZlecenie* hz, std::size_t i) { return *hz->ListaHProcesow.front()->ListaHPol[i]; }
    std::vector<QString> Kody() const
    {
        std::vector<QString> kody;
        for (const auto& p : wh_.ListaProblemow)
            kody.push_back(p->Kod);
        return kody;
    }
};

TEST_F(WalidacjaHarmonogramu, AValidScheduleClearsTheCommentAndLeavesItsValidityAlone)
{
    THZlecenie* hz = Zlecenie({10, 20});
    Ustaw(Pole(hz, 0), 0, 10);
    // Starting at the very minute the previous operation ends, 10, is allowed both in the process
    // and on the workstation.
    Ustaw(Pole(hz, 1), 10, 30);
    wh_.Komentarz = QStringLiteral("schedule");
    wh_.Poprawny = false;

    EXPECT_TRUE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    EXPECT_TRUE(wh_.Komentarz.isEmpty());
    EXPECT_FALSE(wh_.Poprawny) << "validation never sets a schedule valid again";
    EXPECT_TRUE(wh_.ListaProblemow.empty());
}

TEST_F(WalidacjaHarmonogramu, AnEarlyOrderStopsTheNormAndOverlapChecksForTheRest)
{
    THZlecenie* wczesne = Zlecenie({10});
    wczesne->wZleceniaP->SetReleaseDate(100);
    Ustaw(Pole(wczesne, 0), 50, 60);
    Zlecenie({20});
    THZlecenie* pozniejsze = Zlecenie({10});
    // Breaks two more rules, with 35 units of work against 10 and an overlap with 50-60; both must
    // go unreported once orders have failed the earlier checks.
    Ustaw(Pole(pozniejsze, 0), 55, 90, 35);

    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    EXPECT_EQ(wh_.Komentarz, "ERR!(1,3) ");
    EXPECT_FALSE(wh_.Poprawny);
    EXPECT_EQ(Kody(), (std::vector<QString>{"ERR1", "ERR3"})) << "no ERR5 for 35 units of 10, no ERR4 for the overlap";
    EXPECT_EQ(wh_.ListaProblemow.front()->Przyczyna,
              "zlecenie rozpoczęto 05.03.2024 07:50, a termin dostępności (release date) to 05.03.2024 08:40.");
    EXPECT_EQ(wh_.ListaProblemow.front()->IdZlecenia, wczesne->wZleceniaP->Id);
}

TEST_F(WalidacjaHarmonogramu, OnlyTheFirstOrderOutsideItsNormsIsReported)
{
    THZlecenie* a = Zlecenie({10});
    Ustaw(Pole(a, 0), 0, 12, 12);
    THZlecenie* b = Zlecenie({10});
    // 18 against 10 is off the norm as well, yet a single ERR5 comes out. The field starts at 12,
    // where the first order ends, so no overlap blurs the result.
    Ustaw(Pole(b, 0), 12, 30, 18);
    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    EXPECT_EQ(wh_.Komentarz, "ERR!(5) ");
    EXPECT_EQ(Kody(), (std::vector<QString>{"ERR5"}));
}

TEST_F(WalidacjaHarmonogramu, ALockedOrderIsNotHeldToItsNorms)
{
    THZlecenie* a = Zlecenie({10});
    // This status is what locks the order: 12 units against a norm of 10 pass with it.
    a->wZleceniaP->Status = QLatin1Char('b');
    Ustaw(Pole(a, 0), 0, 12, 12);
    EXPECT_TRUE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
}

TEST_F(WalidacjaHarmonogramu, AnOverlapOnTheWorkstationComesLastWithItsCause)
{
    THZlecenie* a = Zlecenie({10});
    Pole(a, 0).wOperacjiZ->wOperacjiTech->Kod = QStringLiteral("A");
    Ustaw(Pole(a, 0), 0, 10);
    THZlecenie* b = Zlecenie({10});
    Pole(b, 0).wOperacjiZ->wOperacjiTech->Kod = QStringLiteral("B");
    // Shares the minutes 5 to 10 with the first field. The workstation has a capacity of one, and
    // the later starter is named as the one that overlaps.
    Ustaw(Pole(b, 0), 5, 15);

    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    EXPECT_EQ(wh_.Komentarz, "ERR!(4) ");
    ASSERT_EQ(Kody(), (std::vector<QString>{"ERR4"}));
    EXPECT_EQ(wh_.ListaProblemow.front()->Przyczyna,
              QStringLiteral("na stanowisku %1 (pojemność 1) operacja B (05.03.2024 07:05 - 05.03.2024 07:15) nakłada "
                             "się na operację A (05.03.2024 07:00 - 05.03.2024 07:10).")
                  .arg(ws_->Id));
}

TEST_F(WalidacjaHarmonogramu, AFieldStartingBeforeThePreviousOperationEndsFailsTheProcess)
{
    THZlecenie* hz = Zlecenie({10, 20, 5});
    Pole(hz, 0).wOperacjiZ->wOperacjiTech->Kod = QStringLiteral("K1");
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, nullptr);
    // A second workstation takes the middle field, so 8-28 clashes with 0-10 only within the
    // process and not on a workstation too.
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws2));
    Ustaw(Pole(hz, 0), 0, 10);
    Ustaw(*wh_.ListaHStanowisk.back(), Pole(hz, 1), 8, 28);
    Ustaw(Pole(hz, 2), 20, 25);
    // An old remark, there to show that the check overwrites it.
    Pole(hz, 0).wOperacjiZ->Uwagi = QStringLiteral("dawna");

    QString s;
    EXPECT_FALSE(SprawdzRozstawienieHPol(*hz->ListaHProcesow.front(), s));
    // The remark goes to the operation that ends too late, while the problem record points at the
    // one that starts too early.
    EXPECT_EQ(Pole(hz, 0).wOperacjiZ->Uwagi,
              QStringLiteral("Niezgodność czasu zakończenia operacji <op>%1 z czasem rozpoczęcia kolejnej operacji <op>%2")
                  .arg(Pole(hz, 0).wOperacjiZ->wOperacjiTech->Id, Pole(hz, 1).wOperacjiZ->wOperacjiTech->Id));
    ASSERT_EQ(Kody(), (std::vector<QString>{"ERR2", "ERR2"})) << "the third field starts before the second ends";
    EXPECT_EQ(wh_.ListaProblemow.front()->wOperacjiZ, Pole(hz, 1).wOperacjiZ);
    EXPECT_EQ(wh_.ListaProblemow.front()->Przyczyna,
              "poprzednia operacja K1 kończy się (z zazębieniem) 05.03.2024 07:10, a ta zaczyna się 05.03.2024 07:08.");

    wh_.ListaProblemow.clear();
    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    EXPECT_EQ(wh_.Komentarz, "ERR!(2) ");
}

// Every operation that starts before an earlier operation of its process
// allows is named, once, whatever lies between them: fields out of order
// before it, or fields left unplaced (whose times are no place).
TEST_F(WalidacjaHarmonogramu, EveryOperationStartingBeforeAnEarlierOneEndsIsNamed)
{
    constexpr int32_t kNie = -1;
    struct TPrzypadek {
        const char* opis;
        // The start and end of the fields of operations 0 to 3; kNie: unplaced.
        std::vector<std::pair<int32_t, int32_t>> pola;
        // The operations named by ERR2.
        std::vector<std::size_t> nazwane;
    };
    // A start is held against the latest end among all earlier placed operations, not just the one
    // before. In the fourth case operation 2 starts at 15, exactly when operation 1 ends, but
    // operation 0 runs to 100, so it is named; operation 3 starts at 100 and is not.
    const TPrzypadek przypadki[] = {
        {"in order", {{0, 10}, {10, 20}, {20, 30}, {30, 40}}, {}},
        {"one early", {{0, 10}, {8, 18}, {20, 30}, {30, 40}}, {1}},
        {"two early in a row", {{0, 10}, {8, 18}, {15, 25}, {30, 40}}, {1, 2}},
        {"after an early one, before the one before it ends", {{0, 100}, {5, 15}, {15, 25}, {100, 110}}, {1, 2}},
        {"behind an unplaced one", {{0, 100}, {kNie, kNie}, {5, 15}, {100, 110}}, {2}},
        {"behind two unplaced ones", {{10, 20}, {kNie, kNie}, {kNie, kNie}, {0, 10}}, {3}},
        {"in order behind an unplaced one", {{0, 10}, {kNie, kNie}, {10, 20}, {20, 30}}, {}},
        {"an unplaced one is not early", {{50, 60}, {kNie, kNie}, {60, 70}, {70, 80}}, {}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Orders pile up on the same workstation from case to case. The results stay apart because
        // the process check looks at one process and not at workstation overlaps.
        THZlecenie* hz = Zlecenie({10, 10, 10, 10});
        for (std::size_t i = 0; i < p.pola.size(); ++i)
            if (p.pola[i].first != kNie)
                Ustaw(Pole(hz, i), p.pola[i].first, p.pola[i].second, 10);
        QString s;
        wh_.ListaProblemow.clear();
        // Unplaced fields alone do not fail the process check; ERR3 comes from the order check.
        EXPECT_EQ(SprawdzRozstawienieHPol(*hz->ListaHProcesow.front(), s), p.nazwane.empty());
        std::vector<std::size_t> nazwane;
        // Turns each ERR2 back into an operation index; an operation named twice would put its
        // index in twice and fail the comparison.
        for (const auto& problem : wh_.ListaProblemow)
            for (std::size_t i = 0; i < p.pola.size(); ++i)
                if (problem->Kod == QLatin1String("ERR2") && problem->wOperacjiZ == Pole(hz, i).wOperacjiZ)
                    nazwane.push_back(i);
        EXPECT_EQ(nazwane, p.nazwane);
    }
}

// The parts of one operation are named once; every order is checked.
TEST_F(WalidacjaHarmonogramu, AnOperationIsNamedOnceAndEveryOrderIsChecked)
{
    THZlecenie* a = Zlecenie({10, 10});
    THPole* czesc = Czesc(Pole(a, 1));
    Ustaw(Pole(a, 0), 0, 10);
    // Both parts start before operation 0 ends at 10, at 4 and at 8, but they belong to one
    // operation and give one ERR2. Their work, 4 + 6, makes up the norm of 10.
    Ustaw(Pole(a, 1), 4, 8, 4);
    Ustaw(*czesc, 8, 14, 6);
    THZlecenie* b = Zlecenie({10, 10});
    Ustaw(Pole(b, 0), 20, 30);
    Ustaw(Pole(b, 1), 25, 35);

    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(wh_));
    ASSERT_EQ(Kody(), (std::vector<QString>{"ERR2", "ERR2"}));
    EXPECT_EQ(wh_.ListaProblemow[0]->wOperacjiZ, Pole(a, 1).wOperacjiZ);
    EXPECT_EQ(wh_.ListaProblemow[1]->wOperacjiZ, Pole(b, 1).wOperacjiZ);
    // Two ERR2 records, yet the summary holds the code once.
    EXPECT_EQ(wh_.Komentarz, "ERR!(2) ");
}

TEST_F(WalidacjaHarmonogramu, PartsOfOneOperationMayFollowEachOtherClosely)
{
    THZlecenie* hz = Zlecenie({10});
    THPole* czesc = Czesc(Pole(hz, 0));
    Ustaw(Pole(hz, 0), 0, 6);
    // Starts at 4, before the first part ends at 6; the rule on starts applies between operations,
    // not within one.
    Ustaw(*czesc, 4, 10);
    QString s;
    EXPECT_TRUE(SprawdzRozstawienieHPol(*hz->ListaHProcesow.front(), s));
}

TEST_F(WalidacjaHarmonogramu, EveryUnplacedFieldIsReported)
{
    THZlecenie* hz = Zlecenie({10, 20, 30});
    // Only the middle field is placed, so the check must go on past the first unplaced field to
    // report the last one.
    Ustaw(Pole(hz, 1), 0, 20);
    QString s;
    EXPECT_FALSE(SprawdzPoprawnoscRozstawieniaHPol(*hz, s));
    ASSERT_EQ(Kody(), (std::vector<QString>{"ERR3", "ERR3"}));
    EXPECT_EQ(wh_.ListaProblemow[1]->wOperacjiZ, Pole(hz, 2).wOperacjiZ);
    EXPECT_EQ(wh_.ListaProblemow[1]->Opis, "Operacja nie została zaplanowana (ERR 3)");
    EXPECT_EQ(wh_.ListaProblemow[1]->IdZlecenia, hz->wZleceniaP->Id);
}

// A field placed without the time its work takes took no place: zero long
// while its operation has work per piece, or of an order of no positive
// quantity, whose fields a placement may lay as nothing. An operation
// without work of its own may be zero long.
TEST_F(WalidacjaHarmonogramu, AFieldPlacedWithoutTheTimeOfItsWorkCountsAsNotPlaced)
{
    const struct {
        const char* nazwa;
        int32_t czas;
        int32_t sztuk;
        int32_t koniec;
        bool poprawny;
    } przypadki[] = {
        {"work placed", 10, 1, 10, true},
        {"zero long with work per piece", 10, 1, 0, false},
        {"zero long from a negative quantity", 10, -5, 0, false},
        {"zero long from a quantity of zero", 10, 0, 0, false},
        {"a negative quantity, whatever the length", 10, -5, 10, false},
        {"an operation without work, zero long", 0, 1, 0, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        CzyscProblemy(wh_);
        THZlecenie* hz = Zlecenie({p.czas}, p.sztuk);
        // The end doubles as the amount of work; a 0 is kept as given and does not turn into the
        // default.
        Ustaw(Pole(hz, 0), 0, p.koniec, p.koniec);
        QString s;
        // The order overload looks at this order alone, so orders of earlier cases that also start
        // at 0 do not count as overlaps.
        EXPECT_EQ(SprawdzPoprawnoscRozstawieniaHPol(*hz, s), p.poprawny);
        EXPECT_EQ(Kody(), p.poprawny ? std::vector<QString>{} : std::vector<QString>{"ERR3"});
    }
}

TEST_F(WalidacjaHarmonogramu, AnOrderWithoutProcessesAndASchedulerWithoutWorkstationsPass)
{
    THarm_RS pusty;
    pusty.ListaHZlecen.push_back(std::make_unique<THZlecenie>(ZlecenieP({1}, ws_), 1));
    // The order is put together by hand here, so its link back to the schedule has to be set as
    // well.
    pusty.ListaHZlecen.back()->wh = &pusty;
    EXPECT_TRUE(SprawdzPoprawnoscRozstawieniaHPol(pusty));
    EXPECT_TRUE(pusty.ListaProblemow.empty());
}

} // namespace
