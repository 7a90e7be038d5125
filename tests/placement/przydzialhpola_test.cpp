#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "placement/wstawianiewprzod.h"
#include "placement/wstawianiewstecz.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/tproblemharm.h"
#include "schedule/walidacjaharmonogramu.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/terminwykonania.h"
#include "support/wstawianiefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::ZakonczPrzed;

struct PrzypadekStanowiska {
    const char* opis;
    bool wstecz;
    bool podzielna;
    // Busy time on the second workstation; the first is busy throughout.
    std::vector<std::pair<int32_t, int32_t>> zajeteDrugie;
};

void PrintTo(const PrzypadekStanowiska& p, std::ostream* os)
{
    *os << p.opis;
}

// An operation of two variants, on M1 and M2; M1 is busy over the whole
// window, so every part of the field is booked on M2. The field comes to
// the insertion pointing at its first variant's workstation, as the
// generation hands it over.
class StanowiskoPola : public zorv::test::WstawianieTest, public testing::WithParamInterface<PrzypadekStanowiska> {
protected:
    void SetUp() override
    {
        WstawianieTest::SetUp();
        // At 200 per cent a unit of time does two of work, so busy time
        // near the latest end lies within the backward constraint search's
        // reach.
        O_S->UstawieniaINI.UseCalendars = true;
        M1_ = Stanowisko();
        M2_ = Stanowisko(1, Kalendarz({{0, 1000, 200}}));
    }

    void Wstaw(const PrzypadekStanowiska& p)
    {
        Pole({{{{M1_, 10}, {M2_, 10}}}});
        Op().Preemption = p.podzielna;
        pole_->wHStanowiska = HStanowiskoWariantu(wh_, pole_->wWariantu);
        ASSERT_EQ(pole_->wHStanowiska, M1_);
        Zajete(*M1_, 0, 100);
        for (const auto& [b, e] : p.zajeteDrugie)
            Zajete(*M2_, b, e);
        ZakonczPrzed(20s, [&] {
            const DWIE_LICZBY w = p.wstecz ? WstawHPoleWsteczDoGrupyZasobow(wh_, pole_, false, false, 100, {})
                                           : WstawHPoleWPrzodDoGrupyZasobow(wh_, pole_, false, 0, 0);
            EXPECT_TRUE(w.CzasyOK);
        });
    }

    // The parts of the field's operation.
    std::vector<THPole*> Czesci() const
    {
        std::vector<THPole*> czesci;
        for (const auto& p : pole_->wHProcesu->ListaHPol)
            if (OperacjaTechHPola(*p) == &Op())
                czesci.push_back(p.get());
        return czesci;
    }

    // The errors the validation raised for the field's operation.
    int32_t BledyOperacji() const
    {
        return static_cast<int32_t>(std::count_if(wh_.ListaProblemow.begin(), wh_.ListaProblemow.end(), [&](const auto& p) {
            return p->Waga == kWagaBlad && p->wOperacjiZ == pole_->wOperacjiZ;
        }));
    }

    THStanowisko* M1_ = nullptr;
    THStanowisko* M2_ = nullptr;
};

TEST_P(StanowiskoPola, EveryPartRecordsTheWorkstationItIsBookedOn)
{
    const PrzypadekStanowiska& p = GetParam();
    Wstaw(p);
    const std::vector<THPole*> czesci = Czesci();
    ASSERT_EQ(czesci.size() > 1, p.podzielna) << "a preemptive field is split around the busy time";
    for (const THPole* c : czesci) {
        SCOPED_TRACE(c->tRozp());
        EXPECT_TRUE(c->Ustawione);
        EXPECT_EQ(c->wHStanowiska, M2_);
        ASSERT_NE(c->wWariantu, nullptr);
        EXPECT_EQ(c->wWariantu->wStanowiska, M2_->wStanowiska) << "the variant goes with the workstation";
        EXPECT_TRUE(JestHPole(*M2_, c));
        EXPECT_FALSE(JestHPole(*M1_, c));
    }
    wh_.ListaProblemow.clear();
    SprawdzPoprawnoscRozstawieniaHPol(wh_);
    EXPECT_EQ(BledyOperacji(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, StanowiskoPola,
    testing::Values(PrzypadekStanowiska{"forward, whole", false, false, {}},
                    PrzypadekStanowiska{"backward, whole", true, false, {}},
                    PrzypadekStanowiska{"forward, pieces", false, true, {{3, 4}}},
                    PrzypadekStanowiska{"backward, pieces", true, true, {{97, 98}}}));

// A workstation standing in the model also as a worker under its Id books
// the field on both; the field's workstation is still the workstation.
TEST_F(StanowiskoPola, TheSameIdWorkerOfTheBookedWorkstationDoesNotBecomeTheFieldsWorkstation)
{
    THPracownik* blizniak = Grupa(1)->ListaHPracownikow.front();
    blizniak->wPracownika->Id = M2_->wStanowiska->Id;
    Wstaw({"forward, whole", false, false, {}});
    EXPECT_EQ(pole_->wHStanowiska, M2_);
    EXPECT_TRUE(JestHPole(*blizniak, pole_));
    EXPECT_FALSE(JestHPole(*M1_, pole_));
}

} // namespace
