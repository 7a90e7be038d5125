/*
 * Prepares the shop for insertion tests and reads back what an insertion did. Pole must be called
 * before Op and Czesci, which start from the field it stores in pole_.
 */
#include "support/wstawianiefixture.h"

#include "app/obslugaT.h"
#include "schedule/thproces.h"
#include "schedule/tproblemharm.h"
#include "schedule/wyszukiwanie.h"

namespace zorv::test {

void WstawianieTest::SetUp()
{
    WarsztatTest::SetUp();
    O_S->UstawieniaINI.UseSetupTimes = false;
    O_S->UstawieniaINI.UseHRPlanning = true;
    O_S->Stop = false;
    poprzedniaPompa_ = SetPumpHook([this] {
        // The count goes up before pompa_ runs, so pompa_ sees 1 on the first call.
        ++pompowan_;
        if (pompa_)
            pompa_();
    });
}

void WstawianieTest::TearDown()
{
    // The installed hook captures this fixture, so it must be gone before the fixture is
    // destroyed.
    SetPumpHook(poprzedniaPompa_);
    O_S->Stop = false;
    WarsztatTest::TearDown();
}

THPole* WstawianieTest::Pole(const std::vector<TOperacjaWarsztatu>& operacje)
{
    pole_ = Zlecenie(1, operacje).front();
    return pole_;
}

TOperacjaTech& WstawianieTest::Op() const
{
    return *OperacjaTechHPola(*pole_);
}

THPole* WstawianieTest::Zajete(THStanowisko& whs, int32_t b, int32_t e)
{
    // The order is separate and leaves pole_ alone; b 10 and e 25 give an operation of time 15 and
    // one slot over the same span.
    THPole* inne = Zlecenie(1, {{{{&whs, e - b}}}}).front();
    Umiesc(*inne, whs, {{b, e}});
    return inne;
}

std::vector<Czesc> WstawianieTest::Czesci() const
{
    std::vector<Czesc> czesci;
    for (const auto& p : pole_->wHProcesu->ListaHPol)
        if (OperacjaTechHPola(*p) == OperacjaTechHPola(*pole_))
            czesci.emplace_back(p->tRozp(), p->tZak, p->Ustawione ? p->PozWstaw : -1);
    return czesci;
}

int32_t WstawianieTest::Problemy(const QString& kod) const
{
    int32_t n = 0;
    for (const auto& p : wh_.ListaProblemow)
        n += p->Kod.contains(kod) ? 1 : 0;
    return n;
}

} // namespace zorv::test
