/*
 * Checks the random generation of a production programme: processes and orders, operation variants
 * with times and costs, worker requirements, and due dates and strategies of orders. The fixture
 * fixes the random seed and the ranges in the shared settings of the central object, which the
 * generator reads and in places corrects. A full run goes through four stages in a set order,
 * since due dates need the variants' times. Where values are random the tests check ranges and
 * relations; where an exact figure is wanted they narrow a range to one value or use fixed times.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <set>
#include <vector>

#include "app/obslugaT.h"
#include "model/danelosowe.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "model/zleceniadoharmonogramowania.h"
#include "platform/random.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

class DaneLosowe : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // A fixed seed makes each run draw the same numbers, so checks such as "more than one
        // distinct time" do not pass one day and fail the next.
        RandSeed = 20240611u;
        Ustawienia_Generator& u = U();
        u.Tmin = 2;
        u.Tmax = 9;
        u.TpzMin = 1;
        u.TpzMax = 4;
        u.KosztOpMin = 10;
        u.KosztOpMax = 20;
        // The drawn time is multiplied by this: a draw from 2 to 9 gives multiples of 3 from 6 to
        // 27, or from 9 where the draw starts at Tmin + 1.
        u.MnoznikT = 3;
        u.ParallelOpMin = 50;
        u.ParallelOpMax = 100;
        u.DueDatePercent = 20;
        u.ProcentZasAlternatywnych = 0;
        u.BrakNawrotow = false;
        u.JednakoweCzasyNaStanowiskachRownoleglych = false;
        u.KosztyOdwrProporcjonalneDoTj = false;
        O_S->SetFlowShop(false);
        O_S->SetAlternativeMachines(false);
        O_S->SchedulingStrategy = 0;
    }

    // Returns a reference to the live settings: tests change them through it and read back what
    // the generator has corrected.
    static Ustawienia_Generator& U() { return O_S->UstGenDanych; }

    // Every variant's data lie in the ranges of the settings; unit times
    // from tMin to Tmax.
    static void SprawdzZakresy(const TProgramProdukcji& pp, int32_t tMin)
    {
        const Ustawienia_Generator& u = U();
        for (const auto& pt : pp.ListaProcesowT)
            for (const auto& op : pt->ListaOperacjiTechnol)
                for (const auto& v : op->ListaWariantow) {
                    SCOPED_TRACE((pt->Id + QStringLiteral(" ") + op->Id).toStdString());
                    // Only with a zero remainder do the divisions below give back the drawn value
                    // exactly, as in 27 / 3 = 9.
                    EXPECT_EQ(v->t % u.MnoznikT, 0);
                    EXPECT_GE(v->t / u.MnoznikT, tMin);
                    EXPECT_LE(v->t / u.MnoznikT, u.Tmax);
                    EXPECT_GE(v->tpz, u.TpzMin);
                    EXPECT_LE(v->tpz, u.TpzMax);
                    EXPECT_GE(v->Koszt, u.KosztOpMin);
                    EXPECT_LE(v->Koszt, u.KosztOpMax);
                    EXPECT_GE(v->NastepnaPoProcentach, u.ParallelOpMin);
                    EXPECT_LE(v->NastepnaPoProcentach, u.ParallelOpMax);
                }
    }

    // The unit times of all variants.
    static std::set<int32_t> Czasy(const TProgramProdukcji& pp)
    {
        std::set<int32_t> czasy;
        for (const auto& pt : pp.ListaProcesowT)
            for (const auto& op : pt->ListaOperacjiTechnol)
                for (const auto& v : op->ListaWariantow)
                    czasy.insert(v->t);
        return czasy;
    }

    static QStringList Stanowiska(const TOperacjaTech& op)
    {
        QStringList ids;
        for (const auto& v : op.ListaWariantow)
            ids << v->wStanowiska->Id;
        return ids;
    }

    // The whole generated technology as text, to compare two runs.
    static QStringList Opis(const TProgramProdukcji& pp)
    {
        // The text keeps the order of processes, operations and variants, so two runs match only
        // if they made the same things in the same sequence.
        QStringList opis;
        for (const auto& pt : pp.ListaProcesowT)
            for (const auto& op : pt->ListaOperacjiTechnol) {
                opis << op->Opis_zasoby();
                for (const auto& v : op->ListaWariantow)
                    opis << v->Opis();
                for (const auto& k : op->ListaKompetencji)
                    opis << QString::number(k->LiczbaLubPriorytet);
            }
        for (const auto& z : pp.ListaZlecenP)
            opis << z->StrategiaHarm + QString::number(z->DueDate());
        return opis;
    }

    void Generuj(int32_t zlecen, int32_t procesow, int32_t opMin, int32_t opMax)
    {
        // The order matters: variants go to operations that already exist, and the last step works
        // out due dates from the variants' times.
        InicjowanieProcesowIZlecen(Program(), zlecen, procesow, opMin, opMax);
        UtworzIWypiszWariantyOperacji(Program());
        PrzydzielLosowoPracownikowDoOperacji(Program());
        WypiszZleceniaP(Program());
    }
};

TEST_F(DaneLosowe, FlowShopRunsOperationJOnWorkstationJ)
{
    DodajStanowiska(System(), 3);
    DodajGrupe(System(), 2);
    DodajGrupe(System(), 3);
    DodajGrupe(System(), 1);
    O_S->SetFlowShop(true);
    Generuj(7, 3, 2, 5);

    const TProgramProdukcji& pp = Program();
    ASSERT_EQ(pp.ListaProcesowT.size(), 3u);
    for (const auto& pt : pp.ListaProcesowT) {
        EXPECT_GE(pt->ListaOperacjiTechnol.size(), 2u);
        EXPECT_LE(pt->ListaOperacjiTechnol.size(), 5u);
        for (std::size_t j = 0; j < pt->ListaOperacjiTechnol.size(); ++j) {
            const TOperacjaTech& op = *pt->ListaOperacjiTechnol[j];
            // Workstations repeat after the third: operation 3, where a process has one, is back
            // on the first. Comparing with a one-element list also proves that there are no
            // alternatives.
            EXPECT_EQ(Stanowiska(op), QStringList{System().ListaStanowisk[j % 3]->Id});
            EXPECT_GE(op.ListaKompetencji.size(), 1u);
            EXPECT_LE(op.ListaKompetencji.size(), 2u);
            std::set<const TGrupaKompetencji*> grupy;
            for (const auto& k : op.ListaKompetencji) {
                ASSERT_NE(k->wGrupyKompetencji, nullptr);
                grupy.insert(k->wGrupyKompetencji);
                EXPECT_GE(k->LiczbaLubPriorytet, 1);
                // No more workers are asked for than the group has, so the group of one can only
                // get the amount 1.
                EXPECT_LE(k->LiczbaLubPriorytet, static_cast<int32_t>(k->wGrupyKompetencji->ListaKompetencji.size()));
            }
            EXPECT_EQ(grupy.size(), op.ListaKompetencji.size());
        }
    }
    // In the flow shop the draw starts one above Tmin, at 3, so the shortest t is 3 * 3 = 9.
    SprawdzZakresy(pp, U().Tmin + 1);
    EXPECT_GT(Czasy(pp).size(), 1u);

    QStringList glowne;
    for (const auto& z : pp.ListaZlecenP) {
        glowne << ProcesyInstancji(*z).first();
        const int32_t m = MinSumaCzasowOperacji(*z);
        // The product is taken before the division, as 20 / 100 alone would be 0 in integers. For
        // m = 52 this gives 1060 / 100 = 10, and 10 + 53 = 63.
        EXPECT_EQ(z->DueDate(), (m + 1) * 20 / 100 + (m + 1));
        EXPECT_EQ(z->StrategiaHarm, QStringLiteral("Forward"));
        for (const auto& oz : z->wProcesuZ->ListaOperacjiZ)
            EXPECT_EQ(oz->ListaWariantowOZ.size(), 1u);
    }
    EXPECT_EQ(glowne, (QStringList{"P1", "P2", "P3", "P1", "P2", "P3", "P1"}));
}

TEST_F(DaneLosowe, JobShopGivesEveryOperationItsShareOfAlternativeWorkstations)
{
    DodajStanowiska(System(), 5);
    DodajGrupe(System(), 2);
    O_S->SetAlternativeMachines(true);
    // A share of 250 is out of range, and the generator writes 50 back to the settings instead of
    // cutting it to 100. With five workstations each operation then gets three variants.
    U().ProcentZasAlternatywnych = 250;
    Generuj(4, 4, 1, 6);

    EXPECT_EQ(U().ProcentZasAlternatywnych, 50);
    QStringList kolejnosc;
    for (const auto& ws : System().ListaStanowisk)
        kolejnosc << ws->Id;
    for (const auto& pt : Program().ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol) {
            const QStringList ids = Stanowiska(*op);
            ASSERT_EQ(ids.size(), 3);
            QStringList posortowane = ids;
            std::sort(posortowane.begin(), posortowane.end(),
                      [&](const QString& a, const QString& b) { return kolejnosc.indexOf(a) < kolejnosc.indexOf(b); });
            EXPECT_EQ(ids, posortowane);
            // removeDuplicates changes the list it is called on and returns how many entries it
            // took out, hence the temporary copy.
            EXPECT_EQ(QStringList(ids).removeDuplicates(), 0);
        }
    SprawdzZakresy(Program(), U().Tmin);
    EXPECT_GT(Czasy(Program()).size(), 1u);
}

TEST_F(DaneLosowe, JobShopWithoutAlternativesUsesOneRandomWorkstation)
{
    DodajStanowiska(System(), 4);
    // The share is at its full 100 while alternative machines are off, so it must have no effect.
    U().ProcentZasAlternatywnych = 100;
    Generuj(0, 5, 3, 3);
    std::set<QString> uzyte;
    for (const auto& pt : Program().ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol) {
            ASSERT_EQ(op->ListaWariantow.size(), 1u);
            uzyte.insert(op->ListaWariantow[0]->wStanowiska->Id);
        }
    EXPECT_GT(uzyte.size(), 1u);
}

TEST_F(DaneLosowe, WithoutReturnsAProcessKeepsOneOperationPerWorkstation)
{
    DodajStanowiska(System(), 3);
    U().BrakNawrotow = true;
    // Five operations are asked for, but without returns three workstations can carry only three.
    // The surplus is removed from the processes and also from the orders already made from them,
    // which is why both are checked.
    Generuj(2, 2, 5, 5);
    for (const auto& pt : Program().ListaProcesowT) {
        ASSERT_EQ(pt->ListaOperacjiTechnol.size(), 3u);
        QStringList ids;
        for (const auto& op : pt->ListaOperacjiTechnol)
            ids << Stanowiska(*op);
        EXPECT_EQ(ids.size(), 3);
        EXPECT_EQ(ids.removeDuplicates(), 0);
    }
    for (const auto& z : Program().ListaZlecenP)
        EXPECT_EQ(z->wProcesuZ->ListaOperacjiZ.size(), 3u);
}

TEST_F(DaneLosowe, EqualTimesOnParallelWorkstationsFollowTheFirstVariant)
{
    DodajStanowiska(System(), 4);
    O_S->SetAlternativeMachines(true);
    U().ProcentZasAlternatywnych = 100;
    U().JednakoweCzasyNaStanowiskachRownoleglych = true;
    Generuj(0, 3, 3, 3);
    for (const auto& pt : Program().ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol) {
            ASSERT_EQ(op->ListaWariantow.size(), 4u);
            const std::set<int32_t> t = {op->ListaWariantow[0]->t, op->ListaWariantow[1]->t,
                                         op->ListaWariantow[2]->t, op->ListaWariantow[3]->t};
            const std::set<int32_t> tpz = {op->ListaWariantow[0]->tpz, op->ListaWariantow[1]->tpz,
                                           op->ListaWariantow[2]->tpz, op->ListaWariantow[3]->tpz};
            // Agreement is required only within one operation; other operations may have other
            // times.
            EXPECT_EQ(t.size(), 1u);
            EXPECT_EQ(tpz.size(), 1u);
        }
}

TEST_F(DaneLosowe, ProportionalCostsFallFromTheMaximumAtTheShortestTime)
{
    DodajStanowiska(System(), 4);
    O_S->SetAlternativeMachines(true);
    U().ProcentZasAlternatywnych = 100;
    U().Tmin = 1;
    U().Tmax = 11;
    // With a factor of 1, t is the drawn value itself. The cost then falls from 100 to 0 over the
    // ten steps from 1 to 11, by 10 a step, so t = 3 costs 80.
    U().MnoznikT = 1;
    U().KosztOpMin = 0;
    U().KosztOpMax = 100;
    U().KosztyOdwrProporcjonalneDoTj = true;
    Generuj(0, 10, 4, 4);
    std::set<int32_t> koszty;
    for (const auto& pt : Program().ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol)
            for (const auto& v : op->ListaWariantow) {
                // 1 costs 100, 6 costs 50, 11 costs 0.
                EXPECT_EQ(v->Koszt, 100 - 10 * (v->t - 1)) << v->t;
                koszty.insert(v->Koszt);
            }
    EXPECT_GT(koszty.size(), 5u);
}

TEST_F(DaneLosowe, TheTwoBranchesDrawUnitTimesFromDifferentRanges)
{
    DodajStanowiska(System(), 2);
    // Equal ends leave nothing to chance, so one number tells which range was used: 5 from Tmin,
    // or 6 from Tmin + 1.
    U().Tmin = 5;
    U().Tmax = 5;
    U().MnoznikT = 1;
    InicjowanieProcesowIZlecen(Program(), 0, 2, 4, 4);
    O_S->SetFlowShop(true);
    UtworzIWypiszWariantyOperacji(Program());
    EXPECT_EQ(Czasy(Program()), std::set<int32_t>{6});
    QStringList stanowiska;
    for (const auto& op : Program().ListaProcesowT[0]->ListaOperacjiTechnol)
        stanowiska << Stanowiska(*op);
    EXPECT_EQ(stanowiska, (QStringList{"M1", "M2", "M1", "M2"}));

    O_S->SetFlowShop(false);
    // A repeated call replaces the variants: the set holds 5 alone, with no 6 left from the flow
    // shop run.
    UtworzIWypiszWariantyOperacji(Program());
    EXPECT_EQ(Czasy(Program()), std::set<int32_t>{5});
    // Redrawing uses the range of the flow shop, from Tmin + 1, even though the flow shop is now
    // off.
    WypiszLosowoDaneOperacji(Program(), true, false, false, false);
    EXPECT_EQ(Czasy(Program()), std::set<int32_t>{6});
}

TEST_F(DaneLosowe, TimeRangesOutOfOrderArePutInOrderInTheSettings)
{
    DodajStanowiska(System(), 1);
    U().Tmin = 7;
    U().Tmax = 3;
    U().TpzMin = 4;
    U().TpzMax = 2;
    U().KosztOpMin = 9;
    U().KosztOpMax = 1;
    InicjowanieProcesowIZlecen(Program(), 0, 1, 2, 2);
    UtworzIWypiszWariantyOperacji(Program());
    // An upper limit below its lower one is raised to meet it, which gives the single time 7 * 3 =
    // 21. The cost limits are left as they are by this call, 9 and 1.
    EXPECT_EQ(U().Tmax, 7);
    EXPECT_EQ(U().TpzMax, 4);
    EXPECT_EQ(U().KosztOpMax, 1);
    EXPECT_EQ(Czasy(Program()), std::set<int32_t>{21});

    // The limits are corrected even when no times are drawn: the first flag is off here, yet Tmax
    // comes back as 7.
    U().Tmax = 3;
    WypiszLosowoDaneOperacji(Program(), false, true, false, false);
    EXPECT_EQ(U().Tmax, 7);
}

TEST_F(DaneLosowe, RedrawingChangesOnlyTheChosenData)
{
    DodajStanowiska(System(), 3);
    O_S->SetAlternativeMachines(true);
    U().ProcentZasAlternatywnych = 100;
    InicjowanieProcesowIZlecen(Program(), 0, 2, 3, 3);
    UtworzIWypiszWariantyOperacji(Program());
    const auto KazdyWariant = [this](const auto& f) {
        for (const auto& pt : Program().ListaProcesowT)
            for (const auto& op : pt->ListaOperacjiTechnol)
                for (const auto& v : op->ListaWariantow)
                    f(*v);
    };
    // 777 lies above what the ranges can give for each of the four values, so a skipped value
    // cannot be mistaken for a redrawn one.
    KazdyWariant([](TWariantOperacji& v) { v.t = v.tpz = v.Koszt = v.NastepnaPoProcentach = 777; });

    WypiszLosowoDaneOperacji(Program(), false, true, false, true);
    KazdyWariant([](const TWariantOperacji& v) {
        EXPECT_EQ(v.t, 777);
        EXPECT_EQ(v.Koszt, 777);
        EXPECT_LE(v.tpz, U().TpzMax);
        EXPECT_LE(v.NastepnaPoProcentach, U().ParallelOpMax);
    });
    // Sets the two flags left out before. All four values are in range only if each call redrew
    // its own share.
    WypiszLosowoDaneOperacji(Program(), true, false, true, false);
    SprawdzZakresy(Program(), U().Tmin + 1);
}

TEST_F(DaneLosowe, OperationCountsAndStopping)
{
    // The lower limit 4 is above the upper limit 2, and the upper one decides: each process gets
    // exactly two operations.
    InicjowanieProcesowIZlecen(Program(), 0, 3, 4, 2);
    for (const auto& pt : Program().ListaProcesowT)
        EXPECT_EQ(pt->ListaOperacjiTechnol.size(), 2u);

    Program().Czyszczenie();
    // Stop takes effect after an item has been made, not before, so one process and one order
    // remain. The programme is emptied first so that the counts belong to this call alone.
    O_S->Stop = true;
    InicjowanieProcesowIZlecen(Program(), 5, 4, 1, 1);
    EXPECT_EQ(Program().ListaProcesowT.size(), 1u);
    EXPECT_EQ(Program().ListaZlecenP.size(), 1u);
}

TEST_F(DaneLosowe, NothingIsGeneratedWhereThereIsNothingToGiveItTo)
{
    InicjowanieProcesowIZlecen(Program(), 3, 0, 1, 1);
    EXPECT_TRUE(Program().ListaZlecenP.empty());

    // The system has no workstations yet, and the process is built without one. Both branches must
    // then keep the operations and leave their variants empty.
    TProcesTech* p = DodajProces(Program(), {4, 5}, nullptr);
    for (const bool przeplyw : {true, false}) {
        O_S->SetFlowShop(przeplyw);
        UtworzIWypiszWariantyOperacji(Program());
        EXPECT_EQ(p->ListaOperacjiTechnol.size(), 2u);
        EXPECT_TRUE(p->ListaOperacjiTechnol[0]->ListaWariantow.empty());
    }

    TOperacjaTech& op = *p->ListaOperacjiTechnol[0];
    // This requirement is put in by hand to show that the old list is emptied first; with no
    // groups in the system nothing takes its place.
    op.DodajKompetencje(nullptr, nullptr, 1, 1, -1, -1, 0);
    DodajIWypiszKompetencje(op);
    EXPECT_TRUE(op.ListaKompetencji.empty());
    // The group has no workers, yet the amount is 1, since it does not go below one. Repeated
    // rounds show that the list is rebuilt and not extended: one entry, with the identifier Kp1
    // each time.
    TGrupaKompetencji* g = DodajGrupe(System(), 0);
    for (int i = 0; i < 5; ++i) {
        DodajIWypiszKompetencje(op);
        ASSERT_EQ(op.ListaKompetencji.size(), 1u);
        EXPECT_EQ(op.ListaKompetencji[0]->wGrupyKompetencji, g);
        EXPECT_EQ(op.ListaKompetencji[0]->LiczbaLubPriorytet, 1);
        EXPECT_EQ(op.ListaKompetencji[0]->Id, QStringLiteral("Kp1"));
    }
}

TEST_F(DaneLosowe, DueDateFromTheMinimalWorkContent)
{
    DodajStanowiska(System(), 1);
    U().DueDatePercent = 50;
    // The times add up to 99; one more makes 100, and 50 per cent on top gives 150.
    TZlecenieProd* z = Program().DodajZlecenieP(DodajProces(Program(), {40, 59}, System().ListaStanowisk[0].get()),
                                                nullptr, true);
    EXPECT_EQ(GenerateDueDate(*z), 150);
    EXPECT_EQ(z->DueDate(), 150);
    // A separate order set to the same count shows that the date-time was updated along with the
    // integer.
    TZlecenieProd kontrolne;
    kontrolne.SetDueDate(150);
    EXPECT_EQ(z->DueDateDT(), kontrolne.DueDateDT());

    // With no variants there is no shortest time to add up, and the result is the largest int32_t,
    // without wrapping round.
    TZlecenieProd* bezWariantow = Program().DodajZlecenieP(DodajProces(Program(), {1}, nullptr), nullptr, true);
    EXPECT_EQ(GenerateDueDate(*bezWariantow), std::numeric_limits<int32_t>::max());
}

TEST_F(DaneLosowe, MissingOrderDataAreFilledAndTheStrategyAlwaysSet)
{
    DodajStanowiska(System(), 1);
    TProcesTech* p = DodajProces(Program(), {9}, System().ListaStanowisk[0].get());
    // This order has gaps to fill and the next one has its own values, which must survive. Only
    // the strategy is overwritten in both. The due date filled in follows from the single time 9:
    // 10 * 20 / 100 + 10 = 12.
    TZlecenieProd* puste = Program().DodajZlecenieP(p, nullptr, false);
    puste->LiczbaSztuk_wZleceniu = 0;
    puste->Kara = 0;
    TZlecenieProd* pelne = Program().DodajZlecenieP(p, nullptr, true);
    pelne->Nazwa = QStringLiteral("Wałki");
    pelne->Priorytet = 7;
    pelne->LiczbaSztuk_wZleceniu = 3;
    pelne->SetDueDate(55);
    pelne->Kara = 4;
    pelne->StrategiaHarm = QStringLiteral("Forward");
    O_S->SchedulingStrategy = 1;
    WypiszZleceniaP(Program());

    EXPECT_EQ(puste->Nazwa, QStringLiteral("Zlecenie  1"));
    EXPECT_EQ(puste->Priorytet, 1);
    EXPECT_EQ(puste->LiczbaSztuk_wZleceniu, 1);
    EXPECT_EQ(puste->DueDate(), (9 + 1) * 20 / 100 + 10);
    EXPECT_EQ(puste->Kara, 1);
    EXPECT_EQ(pelne->Nazwa, QStringLiteral("Wałki"));
    EXPECT_EQ(pelne->Priorytet, 7);
    EXPECT_EQ(pelne->LiczbaSztuk_wZleceniu, 3);
    EXPECT_EQ(pelne->DueDate(), 55);
    EXPECT_EQ(pelne->Kara, 4);
    for (const auto& z : Program().ListaZlecenP)
        EXPECT_EQ(z->StrategiaHarm, QStringLiteral("Backward"));

    // Strategy 2 allows either direction, so both words are accepted. Strategy 3 leaves the
    // order's own text alone, which the "x" proves because neither direction would write it.
    O_S->SchedulingStrategy = 2;
    WypiszZleceniaP(Program());
    for (const auto& z : Program().ListaZlecenP)
        EXPECT_TRUE(z->StrategiaHarm == QStringLiteral("Forward") || z->StrategiaHarm == QStringLiteral("Backward"));
    O_S->SchedulingStrategy = 3;
    pelne->StrategiaHarm = QStringLiteral("x");
    WypiszZleceniaP(Program());
    EXPECT_EQ(pelne->StrategiaHarm, QStringLiteral("x"));
}

TEST_F(DaneLosowe, TheSameSeedBuildsTheSameProgramme)
{
    DodajStanowiska(System(), 4);
    DodajGrupe(System(), 3);
    DodajGrupe(System(), 2);
    O_S->SetAlternativeMachines(true);
    U().ProcentZasAlternatywnych = 60;
    O_S->SchedulingStrategy = 2;
    // The seed is set again directly before each run, so numbers drawn while the system was being
    // built cannot shift the sequence.
    RandSeed = 20240611u;
    Generuj(6, 3, 2, 6);
    const QStringList pierwszy = Opis(Program());

    Program().Czyszczenie();
    RandSeed = 20240611u;
    Generuj(6, 3, 2, 6);
    EXPECT_EQ(Opis(Program()), pierwszy);
}

} // namespace
