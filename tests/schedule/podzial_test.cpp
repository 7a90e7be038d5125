/*
 * Checks how a scheduled field is split in two and how work, complements, bookings and chart marks
 * are shared out between the parts. The fixtures build on one another: the plain split by time or
 * by amount comes first, then the split at a moment inside a running field, which starts from the
 * same field with a second booking and marks added. Other tests give the amounts outright, with
 * and without conversion to substitute units. The last fixture splits a field and then takes one
 * of the two parts out of the schedule, to see that the complements follow the part that lists
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/nawigacja.h"
#include "schedule/podzial.h"
#include "support/harmonogramrecznyfixture.h"

namespace {

using Pola = std::vector<THPole*>;

// An event handle the split only stores.
TZdarzenie* Zdarzenie()
{
    // The static buffer yields the same non-null address on every call, so a test can pass the
    // handle to a split and later compare the stored pointer with a fresh call.
    alignas(8) static char zdarzenie[8];
    return reinterpret_cast<TZdarzenie*>(zdarzenie);
}

// A's second field (Op2 on the second workstation, 10-25) of a batch of 5
// at unit time 3, set-up 2, reduced by 1: its work is 14.
class PodzialHPola : public zorv::test::HarmonogramRecznyTest {
protected:
    // The work of 14 is 5 x 3 - 1. The set-up of 2 and the consumed 4 and 1 do not enter
    // tTrwania(false); they are here so that the tests can see what becomes of them.
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        O_S->UstawieniaINI.UseSetupTimes = true;
        hzA_->LiczbaSztuk = 5;
        H().wWariantu->tpz = 2;
        H().tjRed = 1;
        H().Ustawione = true;
        H().tjZuzyty = 4;
        H().tpzZuzyty = 1;
    }

    THPole& H() const { return PoleA(1); }
    // Raw pointers in process order, taken as a snapshot. The process holds its fields through
    // smart pointers, so inserting a new part shifts the list but leaves the earlier pointers
    // valid.
    Pola PolaA() const
    {
        Pola pola;
        for (const auto& p : ProcesA().ListaHPol)
            pola.push_back(p.get());
        return pola;
    }
};

// A positive CzasPodzialu decides the split and LubIleZostawic is ignored; at 0 or below,
// LubIleZostawic is the work left on the field. pracaH and pracaN are the work expected on the
// field and on the new part.
struct PrzypadekPodzialu {
    const char* opis;
    int32_t CzasPodzialu;
    int32_t LubIleZostawic;
    bool wPrzod;
    int32_t pracaH;
    int32_t pracaN;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description instead
// of the raw bytes of the struct.
void PrintTo(const PrzypadekPodzialu& p, std::ostream* os)
{
    *os << p.opis;
}

class PodzialHPolaWPrzypadkach : public PodzialHPola, public testing::WithParamInterface<PrzypadekPodzialu> {};

TEST_P(PodzialHPolaWPrzypadkach, TheTwoPartsTogetherCarryExactlyTheFieldsWork)
{
    const PrzypadekPodzialu& p = GetParam();
    THPole& h = H();
    const Pola przed = PolaA();
    // Copied by value before the split, because the split empties the field's own list.
    const std::vector<TUzupelnienieHPola*> uzupelnienia = h.ListaUzupelnien;
    ASSERT_EQ(h.tTrwania(false), 14);

    THPole* n = PodzielHPole(&h, p.CzasPodzialu, p.LubIleZostawic, p.wPrzod, Zdarzenie());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(h.tTrwania(false), p.pracaH);
    EXPECT_EQ(n->tTrwania(false), p.pracaN);
    EXPECT_EQ(h.tTrwania(false) + n->tTrwania(false), 14);

    // wPrzod only chooses the side of the field on which the new part goes in; the neighbours keep
    // their places.
    const Pola oczekiwane = p.wPrzod ? Pola{przed[0], n, &h, przed[2]} : Pola{przed[0], &h, n, przed[2]};
    EXPECT_EQ(PolaA(), oczekiwane);
    EXPECT_EQ(h.pierwszaCzescOperacji, !p.wPrzod);
    EXPECT_EQ(n->pierwszaCzescOperacji, p.wPrzod);

    // The complements pass to the new part whichever side it is on, and the old field is left with
    // none.
    EXPECT_EQ(n->ListaUzupelnien, uzupelnienia);
    EXPECT_TRUE(h.ListaUzupelnien.empty());
    EXPECT_EQ(uzupelnienia.front()->whPole, n) << "the complements name the part that lists them";
    // The new part starts where the field did, at 10, even when the split is at 20. The flag below
    // is not carried over: SetUp made it true on the field.
    EXPECT_EQ(n->tRozp(), 10);
    EXPECT_FALSE(n->Ustawione);
    EXPECT_EQ(n->wZaklocenia, Zdarzenie());
    EXPECT_EQ(n->wHProcesu, &ProcesA());
    EXPECT_EQ(n->wHStanowiska, whs2_);
    EXPECT_EQ(n->wh, &wh_);
    EXPECT_EQ(n->wOperacjiZ, h.wOperacjiZ);
}

// The field ends at 25, so a split at 20 gives 25 - 20 = 5 to the new part and leaves 14 - 5 = 9.
// The 99 exceeds all the work there is and would show if it were used. Leaving 4 gives the new
// part 14 - 4 = 10, and both 0 and -1 select that way.
INSTANTIATE_TEST_SUITE_P(
    Podzialy, PodzialHPolaWPrzypadkach,
    testing::Values(PrzypadekPodzialu{"split at 20: the last 5 go to the new part", 20, 99, false, 9, 5},
                    PrzypadekPodzialu{"split at 20, new part first", 20, 99, true, 9, 5},
                    PrzypadekPodzialu{"leave 4 on the field, new part first", 0, 4, true, 4, 10},
                    PrzypadekPodzialu{"leave 4 on the field", -1, 4, false, 4, 10}));

// H (10-25 on the second workstation, 15 of work used there) also holds
// the first workstation from 20 to 25; a Gantt mark names each booking.
class PodzialWChwili : public PodzialHPola {
protected:
    // Adds the two kinds of booking a split at 20 must tell apart: one that spans the moment and
    // has to be cut, and one that starts exactly at it and has to go.
    void SetUp() override
    {
        PodzialHPola::SetUp();
        naDrugim_ = H().ListaUzupelnien.front();
        naDrugim_->ZmienTermin(0, [&](TTermin& t) { t.tjZuzyty = 15; });
        naDrugim_->ZmienTermin(0, [&](TTermin& t) { t.tjZuzytyR = 15.0; });
        // The workstation's list of fields is filled by hand next to its booking, so that the test
        // can see the split clear both.
        whs1_->ListaHPol.push_back(&H());
        naPierwszym_ = zorv::test::DodajUzupelnienie(*whs1_, H(), {{20, 25}});
        for (TUzupelnienieHPola* wuz : {naDrugim_, naPierwszym_}) {
            auto znacznik = std::make_unique<TWhpoWuzTermin>();
            znacznik->whpo = &H();
            znacznik->wuz = wuz;
            znacznik->wt = wuz->ListaZajmowanychTerminow.front();
            wh_.ListaZaznaczonychNaGancie_Whut.push_back(std::move(znacznik));
        }
    }

    // Searches from the workstations' side, so it also finds a booking that names the field while
    // the field itself does not list it.
    bool ZasobyNazywaja(const THPole* pole) const
    {
        for (const THStanowisko* whs : {whs1_, whs2_})
            for (const auto& wuz : whs->ListaUzupelnienHPol)
                if (wuz->whPole == pole)
                    return true;
        return false;
    }

    TUzupelnienieHPola* naDrugim_ = nullptr;
    TUzupelnienieHPola* naPierwszym_ = nullptr;
};

// In contrast to the plain split, here the old field keeps the complements, cut at the moment, and
// the new part gets none until it is placed again.
TEST_F(PodzialWChwili, TheRunningFieldKeepsItsBookingsUpToTheMomentAndTheNewPartBooksNothing)
{
    THPole& h = H();
    THPole* n = PodzielHPoleWChwili(&h, 20, Zdarzenie());
    ASSERT_NE(n, nullptr);

    EXPECT_EQ(h.tTrwania(false), 9);
    EXPECT_EQ(n->tTrwania(false), 5);
    EXPECT_EQ(PolaA()[1], &h);
    EXPECT_EQ(PolaA()[2], n) << "the rest follows the part done in the process, as in time";
    EXPECT_TRUE(h.pierwszaCzescOperacji);
    EXPECT_FALSE(n->pierwszaCzescOperacji);
    EXPECT_FALSE(n->Ustawione);
    EXPECT_EQ(n->wZaklocenia, Zdarzenie());

    EXPECT_TRUE(n->ListaUzupelnien.empty());
    EXPECT_FALSE(ZasobyNazywaja(n)) << "no resource books the part it does not list";
    // The booking 20-25 has nothing before the moment, so the cut leaves only the one on the
    // second workstation.
    ASSERT_EQ(h.ListaUzupelnien, std::vector<TUzupelnienieHPola*>{naDrugim_});
    const TTermin& termin = *naDrugim_->ListaZajmowanychTerminow.front();
    EXPECT_EQ(termin.Trozp, 10);
    EXPECT_EQ(termin.Tzak, 20);
    // The slot shrinks from 15 to 10 long, so its work becomes 15 x 10 / 15 = 10, in the whole
    // number and in the real one alike.
    EXPECT_EQ(termin.tjZuzyty, 10) << "two thirds of the slot, two thirds of its work";
    EXPECT_DOUBLE_EQ(termin.tjZuzytyR, 10.0);
    EXPECT_EQ(h.tZakonczenia(), 20);
    EXPECT_EQ(h.tZak, 20);

    EXPECT_TRUE(whs1_->ListaUzupelnienHPol.size() == 2u && !ZnajdzUzupelnienieZasobu(h, whs1_))
        << "the booking after the moment is freed";
    // The first workstation drops the field along with its last booking there; the second still
    // lists it exactly once.
    EXPECT_EQ(std::count(whs1_->ListaHPol.begin(), whs1_->ListaHPol.end(), &h), 0);
    EXPECT_EQ(std::count(whs2_->ListaHPol.begin(), whs2_->ListaHPol.end(), &h), 1);
    ASSERT_EQ(wh_.ListaZaznaczonychNaGancie_Whut.size(), 1u) << "the mark of the freed slot went with it";
    EXPECT_EQ(wh_.ListaZaznaczonychNaGancie_Whut.front()->wuz, naDrugim_);
}

TEST_F(PodzialHPola, NothingIsSplitWithoutAFieldInAProcess)
{
    EXPECT_EQ(PodzielHPole(nullptr, 20, 0, false, nullptr), nullptr);
    EXPECT_EQ(PodzielHPole2(nullptr, 20, 0, 1, 1, 1, 1, false, nullptr), nullptr);
    // A field made from H but standing in no process list has no place where a second part could
    // go, so the split returns null and A keeps its three fields.
    const std::unique_ptr<THPole> luzne = THPole::CreateK(H());
    EXPECT_EQ(PodzielHPole(luzne.get(), 20, 0, false, nullptr), nullptr);
    EXPECT_EQ(PolaA().size(), 3u);
}

// The amounts are passed as the field's processing and set-up, then the new part's set-up and
// processing. They total 15 of processing, more than the 14 the field had, and are taken as given.
TEST_F(PodzialHPola, GivenAmountsSetBothPartsExactlyAndRestartTheConsumedTimes)
{
    // The split time and the amount to leave play no part.
    for (const int32_t czasPodzialu : {0, 20}) {
        // The first pass resets both consumed times to 0, so they are restored for the second. The
        // reductions stay changed on purpose: they are worked out from the full times, and the
        // result must come out the same.
        H().tjZuzyty = 4;
        H().tpzZuzyty = 1;
        THPole* n = PodzielHPole2(&H(), czasPodzialu, 3 + czasPodzialu, 6, 1, 2, 9, false, Zdarzenie());
        ASSERT_NE(n, nullptr);
        // 5 x 3 = 15: H keeps 6 of processing and 1 of set-up, the new part
        // 9 and 2.
        EXPECT_EQ(H().tjRed, 9);
        EXPECT_EQ(H().tpzRed, 1);
        // A reduction is the full time less the given amount: 15 - 6 = 9 and 15 - 9 = 6 for
        // processing, 2 - 1 = 1 and 2 - 2 = 0 for set-up.
        EXPECT_EQ(n->tjRed, 6);
        EXPECT_EQ(n->tpzRed, 0);
        EXPECT_EQ(H().tTrwania(false), 6);
        EXPECT_EQ(n->tTrwania(false), 9);
        EXPECT_EQ(H().tjZuzyty, 0);
        EXPECT_EQ(H().tpzZuzyty, 0);
        EXPECT_EQ(n->tjZuzyty, 4) << "the new part keeps the copied consumption";
        EXPECT_EQ(n->tpzZuzyty, 1);
        EXPECT_EQ(n->tRozp(), 10);
        EXPECT_EQ(n->wZaklocenia, Zdarzenie());
        EXPECT_EQ(PolaA()[2], n);
    }
}

TEST_F(PodzialHPola, GivenAmountsConvertToTheSlowestVariantUnderSubstituteUnits)
{
    // A second variant of unit time 6 on the first workstation: the field's
    // variant (3) does twice the work per unit, w = 2.
    TOperacjaTech* op = H().wOperacjiZ->wOperacjiTech;
    op->ZamianaZasobow = true;
    op->DodajUsunWariant(ws_[0], true)->t = 6;
    // The factor is the slowest time over the variant's own, 6 / 3.
    ASSERT_DOUBLE_EQ(WspZamiennej(H(), H().wWariantu), 2.0);

    THPole& h = H();
    THPole* n = PodzielHPole2(&h, 0, 0, 5, 0, 0, 7, true, nullptr);
    ASSERT_NE(n, nullptr);
    // round(5 / 2) = 2 and round(7 / 2) = 4, halves to even.
    EXPECT_EQ(h.tjRed, 15 - 2);
    // The amounts come in units of the slowest variant and are divided by the factor before being
    // taken from the full 15, so the parts keep 2 and 4.
    EXPECT_EQ(n->tjRed, 15 - 4);
    EXPECT_EQ(PolaA()[1], n);
}

// First shows the conditions under which the substitute units apply, then breaks them one at a
// time; each break alone must bring the factor back to 1.
TEST_F(PodzialHPola, SubstituteUnitsNeedAnExchangeableSingleResourceOperationOfUnequalTimes)
{
    TOperacjaTech* op = H().wOperacjiZ->wOperacjiTech;
    TWariantOperacji* drugi = op->DodajUsunWariant(ws_[0], true);
    drugi->t = 6;
    op->ZamianaZasobow = true;
    EXPECT_TRUE(ZamiennaWJednostkachOperacji(op));
    EXPECT_DOUBLE_EQ(WspZamiennej(H(), drugi), 1.0) << "the slowest variant itself";
    EXPECT_DOUBLE_EQ(WspZamiennej(H(), nullptr), 1.0);

    struct Przypadek {
        const char* opis;
        std::function<void()> zmiana;
    };
    const Przypadek przypadki[] = {
        {"no exchange", [&] { op->ZamianaZasobow = false; }},
        {"automatic efficiency", [&] { op->WydajnoscAuto = true; }},
        {"two resources", [&] { op->LiczbaZasobowMax = 2; }},
        {"equal times", [&] { drugi->t = 3; }},
        {"a zero time", [&] { drugi->t = 0; }},
    };
    for (const Przypadek& p : przypadki) {
        // All four settings are restored before each case, since a case leaves its change behind
        // and the next one would otherwise pass because of it.
        op->ZamianaZasobow = true;
        op->WydajnoscAuto = false;
        op->LiczbaZasobowMax = 1;
        drugi->t = 6;
        p.zmiana();
        EXPECT_FALSE(ZamiennaWJednostkachOperacji(op)) << p.opis;
        EXPECT_DOUBLE_EQ(WspZamiennej(H(), H().wWariantu), 1.0) << p.opis;
    }
    EXPECT_FALSE(ZamiennaWJednostkachOperacji(nullptr));
}

// The split part keeps the field's complements; taking the rest of the
// field out of the schedule must free none of them.
class PodzialIUsuniecie : public zorv::test::HarmonogramTest {
protected:
    // One workstation and an order of a single operation whose field is booked at 100-110, so
    // whichever part holds the only complement is easy to tell.
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
        hs_ = wh_.ListaHStanowisk.front().get();
        z_ = ZlecenieP({10}, ws);
        pole_ = zorv::test::DodajHZlecenie(wh_, z_, 1)->ListaHProcesow.front()->ListaHPol.front().get();
        zorv::test::Umiesc(*hs_, *pole_, 100, 110);
    }

    // Splits the field (the new part first), moves the part and the field
    // to the given starts and takes out what has not started at 150.
    THPole* PodzielIUsunNierozpoczete(int32_t startCzesci, int32_t startPola)
    {
        THPole* czesc = PodzielHPole(pole_, 0, 5, true, nullptr);
        if (!czesc)
            return nullptr;
        // With the time at 150, a start of 50 counts as begun and 200 does not, so the two
        // arguments decide which part is taken out.
        czesc->SettRozp(startCzesci);
        pole_->SettRozp(startPola);
        UstawCzas(150);
        EXPECT_TRUE(SprawdzanieRozpoczeciaZlecenia(wh_, z_, true));
        return czesc;
    }

    THarm_RS wh_;
    THStanowisko* hs_ = nullptr;
    TZlecenieProd* z_ = nullptr;
    // Points into the schedule's own list; once the field has been taken out it must not be read
    // again.
    THPole* pole_ = nullptr;
};

TEST_F(PodzialIUsuniecie, RemovingTheUnstartedFieldLeavesThePartsComplementsAlive)
{
    THPole* czesc = PodzielIUsunNierozpoczete(50, 200);
    ASSERT_NE(czesc, nullptr);

    const THProces& proces = *czesc->wHProcesu;
    ASSERT_EQ(proces.ListaHPol.size(), 1u) << "the field that had not started is gone";
    EXPECT_EQ(proces.ListaHPol.front().get(), czesc);
    TUzupelnienieHPola* wuz = ZnajdzUzupelnienieZasobu(*czesc, hs_);
    ASSERT_NE(wuz, nullptr) << "the part keeps its complement on the workstation";
    EXPECT_EQ(wuz->whPole, czesc);
    ASSERT_EQ(hs_->ListaUzupelnienHPol.size(), 1u);
    EXPECT_EQ(hs_->ListaUzupelnienHPol.front().get(), wuz);
    // The end comes from the complement, still booked to 110, and not from the start moved to 50.
    EXPECT_EQ(czesc->tZakonczenia(), 110);
}

TEST_F(PodzialIUsuniecie, RemovingThePartFreesItsComplementsAndLeavesTheFieldClean)
{
    // A bar of the field chosen on the chart before the split.
    auto znacznik = std::make_unique<TWhpoWuzTermin>();
    // The mark names the old field, but its booking passes to the new part in the split. It must
    // still go when that part is removed, or it would point at a freed booking.
    znacznik->whpo = pole_;
    znacznik->wuz = pole_->ListaUzupelnien.front();
    wh_.ListaZaznaczonychNaGancie_Whut.push_back(std::move(znacznik));
    ASSERT_NE(PodzielIUsunNierozpoczete(200, 50), nullptr);

    ASSERT_EQ(pole_->wHProcesu->ListaHPol.size(), 1u);
    EXPECT_EQ(pole_->wHProcesu->ListaHPol.front().get(), pole_);
    EXPECT_TRUE(hs_->ListaUzupelnienHPol.empty()) << "the part's complement went with the part";
    EXPECT_TRUE(pole_->ListaUzupelnien.empty());
    EXPECT_EQ(ZnajdzUzupelnienieZasobu(*pole_, hs_), nullptr);
    // With no complement left the end reads 0, although the field still has a start of 50.
    EXPECT_EQ(pole_->tZakonczenia(), 0);
    EXPECT_TRUE(wh_.ListaZaznaczonychNaGancie_Whut.empty()) << "the mark of a freed slot went with it";
}

} // namespace
