/*
 * Checks that an operation already holding planned times is booked into the schedule at those
 * times. Tests start from the field Zaplanowane() builds, adjust the resources, call
 * UstawOperacjeZaplanowana on the shared schedule wh_, then read back the field, the resources'
 * complements and their occupancy lists. The cases are a booking on one workstation out of three,
 * a second booking on a worker sharing its Id, and a call that finds no workstation and leaves the
 * field alone.
 */
#include "placement/operacjezaplanowane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "coverage/listyzajetosci.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/wyszukiwanie.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

class OperacjeZaplanowane : public WarsztatTest {
protected:
    // A field of an operation planned from 100 to 160, with three variants,
    // on the variant of the second workstation.
    THPole* Zaplanowane()
    {
        ws_ = Stanowiska({1, 1, 1});
        // The variant of ws_[1] is listed first, so variant order differs from workstation order;
        // a booking that went by workstation order would land on ws_[0] and be noticed.
        THPole* pole = Zlecenie(1, {{{{ws_[1], 60}, {ws_[0], 60}, {ws_[2], 60}}}}).front();
        TOperacjaTech* op = OperacjaTechHPola(*pole);
        op->WirtaLonZaplanowana = true;
        op->WirtaLonDataStart = 100;
        op->WirtaLonDataStop = 160;
        return pole;
    }

    static int64_t Ile(const TListaHPol& pola, const THPole* pole)
    {
        // Counting instead of searching makes a double booking show as 2.
        return std::count(pola.begin(), pola.end(), pole);
    }

    // The units operations take over [100, 160), when one interval covers
    // exactly that; -1 otherwise.
    static int32_t Zajete(const TListaZajetosci& lista)
    {
        // Both ends must match, so a booking merged with a neighbour or cut into pieces also gives
        // -1.
        for (const auto& b : lista)
            if (b->tRozp == 100 && b->tZak == 160)
                return b->LiczbaZajPrzezOp;
        return -1;
    }

    // Filled by Zaplanowane(), so loops over it must come after that call.
    std::vector<THStanowisko*> ws_;
};

TEST_F(OperacjeZaplanowane, BookedOnceOnItsOwnWorkstation)
{
    THPole* pole = Zaplanowane();
    for (THStanowisko* ws : ws_)
        CzyszczenieListyHPolB(ws->ListaZajetosci, true);
    UstawOperacjeZaplanowana(wh_, *pole);

    EXPECT_EQ(pole->tRozp(), 100);
    EXPECT_EQ(pole->tZak, 160);
    EXPECT_EQ(Ile(ws_[1]->ListaHPol, pole), 1);
    EXPECT_EQ(Ile(ws_[0]->ListaHPol, pole) + Ile(ws_[2]->ListaHPol, pole), 0);
    ASSERT_EQ(ws_[1]->ListaUzupelnienHPol.size(), 1u);
    const TUzupelnienieHPola& wuz = *ws_[1]->ListaUzupelnienHPol.front();
    ASSERT_EQ(wuz.ListaZajmowanychTerminow.size(), 1u);
    const TTermin& t = *wuz.ListaZajmowanychTerminow.front();
    EXPECT_EQ(t.Trozp, 100);
    EXPECT_EQ(t.Tzak, 160);
    EXPECT_EQ(t.Typ, 1);
    // The workstation's list owns the complement and the field keeps a plain pointer to the same
    // object, so identity is compared here, not content.
    EXPECT_EQ(pole->ListaUzupelnien, std::vector<TUzupelnienieHPola*>{ws_[1]->ListaUzupelnienHPol.front().get()});
    EXPECT_EQ(Zajete(ws_[1]->ListaZajetosci), 1);
    // The booking leaves three intervals: before 100, 100 to 160, and after 160. The unbooked
    // ws_[0] has just one.
    EXPECT_EQ(ws_[1]->ListaZajetosci.size(), 3u);
    EXPECT_EQ(ws_[0]->ListaZajetosci.size(), 1u);
}

TEST_F(OperacjeZaplanowane, WorkerOfTheSameIdBookedToo)
{
    THPole* pole = Zaplanowane();
    THGrupaKompetencji* grupa = Grupa(2);
    THPracownik* blizniak = grupa->ListaHPracownikow.back();
    // The shared Id is the only link between worker and workstation; the group's first worker does
    // not get it and must stay unbooked.
    blizniak->wPracownika->Id = ws_[1]->wStanowiska->Id;
    CzyszczenieListyHPolB(ws_[1]->ListaZajetosci, true);
    CzyszczenieListyHPolB(blizniak->ListaZajetosci, true);
    UstawOperacjeZaplanowana(wh_, *pole);

    EXPECT_EQ(Ile(blizniak->ListaHPol, pole), 1);
    EXPECT_EQ(Ile(grupa->ListaHPracownikow.front()->ListaHPol, pole), 0);
    ASSERT_EQ(blizniak->ListaUzupelnienHPol.size(), 1u);
    const TUzupelnienieHPola* kopia = blizniak->ListaUzupelnienHPol.front().get();
    // The worker has a complement of its own, whose slot must read the same as the workstation's.
    EXPECT_EQ(kopia->ListaZajmowanychTerminow.front()->OpisFull(),
              ws_[1]->ListaUzupelnienHPol.front()->ListaZajmowanychTerminow.front()->OpisFull());
    EXPECT_EQ(pole->ListaUzupelnien.size(), 2u);
    EXPECT_EQ(pole->ListaUzupelnien.back(), kopia);
    EXPECT_EQ(Zajete(blizniak->ListaZajetosci), 1);
}

TEST_F(OperacjeZaplanowane, NothingBookedWithoutItsWorkstation)
{
    THPole* pole = Zaplanowane();
    // 7 and 9 differ from the planned 100 and 160, so any write to the field's times would show.
    pole->SettRozp(7);
    pole->tZak = 9;
    // The variant's workstation has no twin in the schedule.
    ws_[1]->wStanowiska = nullptr;
    UstawOperacjeZaplanowana(wh_, *pole);
    EXPECT_TRUE(pole->ListaUzupelnien.empty());
    EXPECT_EQ(pole->tRozp(), 7);
    EXPECT_EQ(pole->tZak, 9);
    for (THStanowisko* ws : ws_)
        EXPECT_TRUE(ws->ListaUzupelnienHPol.empty());
}

} // namespace
} // namespace zorv::test
