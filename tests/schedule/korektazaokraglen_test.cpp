/*
 * Checks the correction that brings the whole units booked in an operation's slots into line with
 * the rounded-up sum of their real amounts. The tests fill slots by hand with an integer and a
 * real amount that disagree, run the correction over the process and look which slot took the
 * difference. Workers are corrected separately from workstations and only under certain settings,
 * and substitute units change the range of one sum from the operation to the workstation.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/korektazaokraglen.h"
#include "support/walidacjafixture.h"

namespace {

using zorv::test::Termin;

// One order with one operation and its first field. Tests split the field further with Czesc when
// they need more parts of the same operation.
class KorektaZaokraglen : public zorv::test::WalidacjaTest {
protected:
    void SetUp() override
    {
        WalidacjaTest::SetUp();
        hz_ = Zlecenie({1}, 3);
        pole_ = hz_->ListaHProcesow.front()->ListaHPol.front().get();
    }

    THProces& Proces() const { return *hz_->ListaHProcesow.front(); }
    TOperacjaTech& Operacja() const { return *pole_->wOperacjiZ->wOperacjiTech; }

    THZlecenie* hz_ = nullptr;
    THPole* pole_ = nullptr;
};

TEST_F(KorektaZaokraglen, TheRoundedUpRealSumWinsOnTheLastProcessingSlotOfTheFirstComplementWithOne)
{
    THPole* czesc2 = Czesc(*pole_);
    THPole* czesc3 = Czesc(*czesc2);
    TUzupelnienieHPola* a = Uzupelnienie(*whs_, *pole_);
    // The last three arguments are the kind of slot, where 1 is processing, the whole units and
    // the real amount. The real amounts make 1.4 + 0.7 + 0.7 + 1.4 = 4.2, the whole ones 1 + 1 + 2
    // = 4, so one unit is missing. This complement has no processing slot and is passed over.
    Termin(*a, 0, 2, 2, 1, 1.4);
    TUzupelnienieHPola* b = Uzupelnienie(*whs_, *czesc2);
    Termin(*b, 2, 3, 1, 0, 0.7);
    Termin(*b, 3, 4, 1, 1, 0.7);
    const TTermin* b3 = Termin(*b, 4, 5, 2, 0, 0.0);
    // Read once the list is complete: a later slot may move the earlier ones.
    const TTermin* b1 = b->ListaZajmowanychTerminow[0];
    const TTermin* b2 = b->ListaZajmowanychTerminow[1];
    TUzupelnienieHPola* c = Uzupelnienie(*whs_, *czesc3);
    const TTermin* c1 = Termin(*c, 5, 7, 1, 2, 1.4);

    KorektaZaokraglenTjZuzytego(Proces());

    EXPECT_EQ(b2->tjZuzyty, 2) << "4.2 rounds up to 5, the slots hold 4";
    EXPECT_EQ(a->TjSum() + b->TjSum() + c->TjSum(), 5);
    EXPECT_EQ(b1->tjZuzyty, 0);
    EXPECT_EQ(b3->tjZuzyty, 0);
    EXPECT_EQ(c1->tjZuzyty, 2);
}

TEST_F(KorektaZaokraglen, WithoutProcessingSlotsTheFirstComplementsLastSlotTakesIt)
{
    TUzupelnienieHPola* a = Uzupelnienie(*whs_, *pole_);
    // 0.25 + 0.25 = 0.5 rounds up to 1 while the slots hold 0. Neither slot is of kind 1, so the
    // unit goes to the last slot.
    Termin(*a, 0, 1, 2, 0, 0.25);
    const TTermin* ostatni = Termin(*a, 1, 2, 0, 0, 0.25);
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(ostatni->tjZuzyty, 1);
}

TEST_F(KorektaZaokraglen, TooMuchIntegerTimeIsTakenBackAndNoiseAboveAnIntegerIsNoWork)
{
    TUzupelnienieHPola* a = Uzupelnienie(*whs_, *pole_);
    // The booked 3 is above the real amount, so the correction is negative. A plain ceil of
    // 2.0000000001 would give 3 and leave the slot as it is.
    const TTermin* t = Termin(*a, 0, 3, 1, 3, 2.0000000001);
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(t->tjZuzyty, 2);

    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(t->tjZuzyty, 2) << "a corrected operation stays";
}

TEST_F(KorektaZaokraglen, WorkersAreCorrectedPerIndependentGroupWhenPlanned)
{
    TGrupaKompetencji* grupa = zorv::test::DodajGrupe(System(), 1);
    auto wymaganie = std::make_unique<TKompetencja>();
    wymaganie->wGrupyKompetencji = grupa;
    // The group has to be a requirement of the operation as well as a group of the schedule, and
    // the worker's complement has to name it, for the worker's slots to be summed under it.
    Operacja().ListaKompetencji.push_back(std::move(wymaganie));
    wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
    THGrupaKompetencji* H = wh_.ListaHGrupKompetencji.back().get();
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(System().ListaPracownikow.back().get()));
    TUzupelnienieHPola* stanowisko = Uzupelnienie(*whs_, *pole_);
    const TTermin* ts = Termin(*stanowisko, 0, 2, 1, 1, 1.5);
    TUzupelnienieHPola* pracownik = Uzupelnienie(*wh_.ListaHPracownikow.back(), *pole_);
    pracownik->whGrupyKompetencji = H;
    const TTermin* tp = Termin(*pracownik, 0, 2, 1, 1, 1.5);

    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(ts->tjZuzyty, 2);
    EXPECT_EQ(tp->tjZuzyty, 1) << "workers are not planned";

    // Planning of workers is switched on first with the group still dependent, so each of the two
    // conditions is seen to block the correction by itself.
    O_S->UstawieniaINI.UseHRPlanning = true;
    grupa->Zalezna = true;
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(tp->tjZuzyty, 1) << "a dependent group's work is not its own";

    grupa->Zalezna = false;
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(tp->tjZuzyty, 2);
    EXPECT_EQ(ts->tjZuzyty, 2);
}

TEST_F(KorektaZaokraglen, SubstituteUnitsAreCorrectedPerWorkstation)
{
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, nullptr);
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws2));
    THStanowisko* whs2 = wh_.ListaHStanowisk.back().get();
    Operacja().ListaWariantow.front()->t = 2;
    Operacja().DodajUsunWariant(ws2, true)->t = 4;
    THPole* czesc = Czesc(*pole_);
    TUzupelnienieHPola* u1 = Uzupelnienie(*whs_, *pole_);
    const TTermin* t1 = Termin(*u1, 0, 2, 1, 1, 1.5);
    const TTermin* t2 = Termin(*Uzupelnienie(*whs2, *czesc), 2, 4, 1, 1, 1.5);

    // 1.5 + 1.5 = 3.0 against 1 + 1 = 2: the one missing unit goes to the first workstation and
    // the second stays at 1.
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(t1->tjZuzyty + t2->tjZuzyty, 3) << "one correction over both: 3.0 against 2";
    EXPECT_EQ(t1->tjZuzyty, 2);

    // Puts back the state before the first correction, through the complement that owns the slot;
    // t1 still points to it. With the switch on, ceil(1.5) = 2 is taken for each workstation, 4 in
    // all instead of 3.
    u1->ZmienTermin(0, [](TTermin& t) { t.tjZuzyty = 1; });
    Operacja().ZamianaZasobow = true;
    KorektaZaokraglenTjZuzytego(Proces());
    EXPECT_EQ(t1->tjZuzyty, 2);
    EXPECT_EQ(t2->tjZuzyty, 2) << "each workstation rounds its own 1.5 up";
}

} // namespace
