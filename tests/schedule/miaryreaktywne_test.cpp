/*
 * Checks the measures that compare a schedule with a reference, namely the summed distance between
 * starts and the number of moved operations, and the count of critical operations. In the first
 * fixture the candidate is a copy of the hand-made schedule; a test changes starts, workstations
 * or orders on either side and reads both measures as one string. The second fixture places two
 * operations on one workstation and varies what lies between them. The copy has to be taken before
 * a test adds orders to either schedule, since the tests count on both starting out equal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/miaryreaktywne.h"
#include "schedule/thistoriars.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// The reference is the hand-made schedule: A runs Op1 on the first
// workstation 0-10, Op2 on the second 10-25 and Op3 again on the first
// 25-30; B's four processes run on the second workstation.
class MiaryReaktywne : public zorv::test::HarmonogramRecznyTest {
protected:
    // The copy has fields of its own, so moving one leaves the reference as it was. The caller
    // owns it and must keep it alive as long as it uses fields found by W.
    std::unique_ptr<THarm_RS> Kandydat() const { return UtworzKopieHarmonogramu(wh_); }

    // The field of the candidate at the place of wzor in the reference.
    THPole& W(const THarm_RS& kandydat, const THPole& wzor) const
    {
        // The copy keeps the order of orders, processes and fields, so the same three indices lead
        // to the counterpart. The field is recognised by its address; orders appended later at the
        // end do not shift the places.
        for (std::size_t z = 0; z < wh_.ListaHZlecen.size(); ++z)
            for (std::size_t p = 0; p < wh_.ListaHZlecen[z]->ListaHProcesow.size(); ++p)
                for (std::size_t f = 0; f < wh_.ListaHZlecen[z]->ListaHProcesow[p]->ListaHPol.size(); ++f)
                    if (wh_.ListaHZlecen[z]->ListaHProcesow[p]->ListaHPol[f].get() == &wzor)
                        return *kandydat.ListaHZlecen[z]->ListaHProcesow[p]->ListaHPol[f];
        // Reached when the field given is not one of the reference, for instance when it was taken
        // from the candidate.
        throw std::logic_error("no such field");
    }
    // A field of the reference, to be passed through W; each process of B has just one.
    THPole& PoleB(const TProcesTech* pt) const { return *ProcesB(pt).ListaHPol.front(); }

    static QString Miary(const THarm_RS& wh, const THarm_RS* wh0)
    {
        // Both measures in one string, distance first, so a failed comparison shows the two
        // together.
        return QString::number(TotalStartingTimeDeviation(wh, wh0)) + QLatin1Char('/') +
               QString::number(TheNumberOfMovedOperations(wh, wh0));
    }
};

// Matching by workstation alone would set Op1 at 0 against Op3 at 25 and give a distance although
// nothing moved.
TEST_F(MiaryReaktywne, AnEqualCandidateDeviatesInNothing)
{
    const auto kandydat = Kandydat();
    EXPECT_EQ(Miary(*kandydat, &wh_), "0/0") << "Op1 and Op3 share a workstation but are no counterparts";
    EXPECT_EQ(Miary(*kandydat, nullptr), "0/0") << "without a reference";
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

// The distances are 4, 3 and 4, which makes 11 over three operations. The last start moves
// earlier, and counts by its size: with signs the sum would be 3.
TEST_F(MiaryReaktywne, MovedStartsAddTheirDistance)
{
    const auto kandydat = Kandydat();
    W(*kandydat, PoleA(1)).SettRozp(14);              // from 10
    W(*kandydat, PoleB(diament_.gora)).SettRozp(3);  // from 0
    W(*kandydat, PoleB(diament_.dol)).SettRozp(5);   // from 9
    EXPECT_EQ(Miary(*kandydat, &wh_), "11/3");
    EXPECT_EQ(Miary(wh_, kandydat.get()), "11/3") << "either way round";
}

// The start also moves from 10 to 40, which would add 30 and one moved operation if the fields
// were still matched.
TEST_F(MiaryReaktywne, AnOperationMovedToAnotherWorkstationHasNoCounterpart)
{
    const auto kandydat = Kandydat();
    THPole& op2 = W(*kandydat, PoleA(1));
    // Only the candidate's field gets the new variant; the reference keeps the one on the second
    // workstation, so the two no longer agree on where the operation runs.
    op2.wWariantu = op2.wOperacjiZ->wOperacjiTech->DodajUsunWariant(ws_[0], true);
    op2.SettRozp(40);
    EXPECT_EQ(Miary(*kandydat, &wh_), "0/0");
}

TEST_F(MiaryReaktywne, EveryBatchOfAnOrderIsComparedWithItsFirstBatch)
{
    const auto kandydat = Kandydat();
    // A second batch of A in the candidate changes nothing; one in the
    // reference (all its fields at 0) meets A's first batch of the
    // candidate: Op2 from 10, Op3 from 25.
    zorv::test::DodajHZlecenie(*kandydat, zA_, 1);
    zorv::test::DodajHZlecenie(wh_, zA_, 1);
    // Op1 starts at 0 in both, so it adds neither distance nor a moved operation: 10 + 25 = 35
    // over two fields. A result that counted the candidate's extra batch would be larger.
    EXPECT_EQ(Miary(*kandydat, &wh_), "35/2");
}

TEST_F(MiaryReaktywne, AMissingOrderIsSkippedSilentlyAndAMissingProcessIsReported)
{
    const auto kandydat = Kandydat();
    // C goes into the reference alone, after the copy was made, so the candidate has no order to
    // compare it with.
    TZlecenieProd* zC = ZlecenieP({2}, ws_[0]);
    zorv::test::DodajHZlecenie(wh_, zC, 1);
    EXPECT_EQ(Miary(*kandydat, &wh_), "0/0");
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << "C is not in the candidate at all";

    // Built directly, since the helper would give it the process whose absence is being tested.
    // Now the order is found in the candidate and the search fails one level lower, at the
    // process.
    auto bezProcesow = std::make_unique<THZlecenie>(zC, 1);
    bezProcesow->wZleceniaP = zC;
    kandydat->ListaHZlecen.push_back(std::move(bezProcesow));
    // Only one of the two measures is called here, as the message list below is to hold a single
    // entry.
    EXPECT_EQ(TotalStartingTimeDeviation(*kandydat, &wh_), 0);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"THZlecenie.HProcesByIdProcesuT; podany IdProcesuT does not exist in THZlecenie"})
        << "once for C's one process";
}

TEST_F(MiaryReaktywne, TheReferenceIsTheLastAcceptedSchedule)
{
    THistoriaRS& historia = *HistoriaRS();
    // With an empty history there is no reference, and the measures accept the null pointer as
    // such.
    EXPECT_EQ(historia.HarmonogramOdniesienia(), nullptr);
    historia.HistoriaZmianHarmonogramu.push_back(Kandydat());
    historia.HistoriaZmianHarmonogramu.push_back(Kandydat());
    EXPECT_EQ(historia.HarmonogramOdniesienia(), historia.HistoriaZmianHarmonogramu.back().get());
    EXPECT_EQ(MeanIddleTime(wh_), 0.0F);
}

// Two operations on one workstation, the first ending at 40.
class OperacjeKrytyczne : public zorv::test::HarmonogramTest {
protected:
    // The first operation is placed at 20-40 here; the second is left for each test to place, as
    // its start is what decides the result.
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
        whs_ = wh_.ListaHStanowisk.front().get();
        THProces& hp = *zorv::test::DodajHZlecenie(wh_, ZlecenieP({2, 3}, ws), 1)->ListaHProcesow.front();
        // Plain pointers into the schedule, which owns the fields; they hold while wh_ lives and
        // the process keeps its fields.
        pierwsze_ = hp.ListaHPol[0].get();
        drugie_ = hp.ListaHPol[1].get();
        zorv::test::Umiesc(*whs_, *pierwsze_, 20, 40);
    }

    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
    THPole* pierwsze_ = nullptr;
    THPole* drugie_ = nullptr;
};

TEST_F(OperacjeKrytyczne, NeighboursWithoutAGapAreCritical)
{
    // One unit of idle time, from 40 to 41, is enough for the pair not to count.
    zorv::test::Umiesc(*whs_, *drugie_, 41, 60);
    EXPECT_EQ(TheNumberOfCriticalOperations(wh_), 0);
    // Moving only the start closes the gap, and the pair then counts as one critical operation,
    // not two.
    drugie_->SettRozp(40);
    EXPECT_EQ(TheNumberOfCriticalOperations(wh_), 1);
}

TEST_F(OperacjeKrytyczne, ABreakBetweenThemBreaksTheChain)
{
    auto przerwa = std::make_shared<TPrzerwa>();
    // A break of no length leaves the second operation free to start at 40, so there is no gap in
    // time and only the break itself can part the two.
    przerwa->t = 0;
    std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
    pole->SettRozp(40);
    // Added before the second operation is placed, so that the break stands between them.
    whs_->DodajPolePrzerwy(std::move(pole));
    zorv::test::Umiesc(*whs_, *drugie_, 40, 60);
    EXPECT_EQ(TheNumberOfCriticalOperations(wh_), 0);
}

} // namespace
