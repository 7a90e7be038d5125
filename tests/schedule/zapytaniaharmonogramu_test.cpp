/*
 * Checks what can be asked of a scheduled resource: its load in an interval, where its work begins
 * and ends, how many fields it has and which model resource it stands for; also the numbering of
 * operations across processes. The fixture lists just a break on the workstation, and the tests
 * add operation fields with slots of their own. List order matters here: the load visit can stop
 * early at a field, and asking for the beginning of work sorts the fields by start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/sortowania.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/harmonogramfixture.h"

using namespace zorv::test;

namespace {

// Serves both as the largest load that can be reported and as the beginning of work where there is
// none.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// A scheduled workstation and an order of three operation fields that the
// tests put on it with their own slots, and a break field.
class ZapytaniaZasobow : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        ws_->Kod = QStringLiteral("K1");
        ws_->Nazwa = QStringLiteral("Tokarka");
        ws_->Pojemnosc = 3;
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        whs_ = wh_.ListaHStanowisk.back().get();
        hp_ = DodajHZlecenie(wh_, ZlecenieP({1, 1, 1}, ws_), 1)->ListaHProcesow.front().get();
        auto przerwa = std::make_shared<TPrzerwa>();
        przerwa->t = 5;
        // The workstation owns the break and lists it from the start, so the other tests run with
        // a break present, one without slots.
        przerwa_ = whs_->DodajPolePrzerwy(THPole::CreateP(przerwa));
    }

    THPole& Pole(std::size_t i) const { return *hp_->ListaHPol.at(i); }

    // Lists the field on the workstation with one slot per (start, end,
    // kind), its start and end those of the slots.
    void Ustaw(THPole& pole, std::initializer_list<TTermin> terminy)
    {
        // Needs at least one slot, given in order of time: the field takes its start from the
        // first and its end from the last, so 40-45 and 47-50 make it 40-50. The end is written
        // after SettRozp, so that it stands whatever that call set.
        pole.SettRozp(terminy.begin()->Trozp);
        pole.tZak = (terminy.end() - 1)->Tzak;
        whs_->ListaHPol.push_back(&pole);
        Uzupelnienie(*whs_, pole, terminy);
    }

    // A further complement of the field on z, with these slots.
    static void Uzupelnienie(THZasob& z, THPole& pole, std::initializer_list<TTermin> terminy)
    {
        // The complement is made empty and filled with copies of whole slots, because plain start
        // and end pairs would lose the kind.
        TUzupelnienieHPola* wuz = DodajUzupelnienie(z, pole, {});
        for (const TTermin& t : terminy)
            wuz->DodajKopieTerminu(t);
    }

    // Kind 1 counts as work, kind 2 only when set-up is asked for, and kind 0 in neither case.
    static TTermin Praca(int32_t od, int32_t doKonca, uint16_t typ = 1)
    {
        TTermin t;
        t.Trozp = od;
        t.Tzak = doKonca;
        t.Typ = typ;
        return t;
    }

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
    THProces* hp_ = nullptr;
    THPole* przerwa_ = nullptr;
};

TEST_F(ZapytaniaZasobow, TheLoadInAnIntervalCountsTheOverlapOfWorkSlots)
{
    Ustaw(Pole(0), {Praca(0, 10, 2), Praca(10, 20)});
    Ustaw(Pole(1), {Praca(20, 26, 0), Praca(26, 30)});
    struct Przypadek {
        bool zTpz;
        int64_t pocz, koniec;
        int32_t oczekiwane;
    };
    // From 15 to 30 the first field gives 15-20 and the second 26-30, so 5 + 4. From 5 to 15 only
    // 10-15 is work, and set-up adds 5-10. Over 0 to 100 with set-up the sum is 10 + 10 + 4, the
    // six units of kind 0 staying out.
    const Przypadek przypadki[] = {
        {false, 15, 30, 5 + 4}, {false, 20, 26, 0}, {false, 20, 30, 4}, {true, 5, 15, 10},
        {false, 5, 15, 5},      {false, 30, 40, 0}, {true, 0, 100, 24},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ObciazenieWPrzedziale(*whs_, p.zTpz, p.pocz, p.koniec), p.oczekiwane)
            << p.pocz << ".." << p.koniec << (p.zTpz ? " with set-up" : "");
}

// The fields are expected by start: a field starting at the end of the
// interval or later ends the visit, one without slots does not.
TEST_F(ZapytaniaZasobow, TheLoadVisitEndsAfterAFieldPastTheInterval)
{
    Ustaw(Pole(0), {Praca(10, 20)});
    // Listed on the workstation but given no complement there, so the visit has to pass over it.
    whs_->ListaHPol.push_back(&Pole(1));
    Ustaw(Pole(2), {Praca(0, 4)});
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, 50), 14);
    // The first field starts at 10, where the interval ends, and stops the visit; the 4 units of
    // the last field, though inside the interval, are never reached.
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, 10), 0);
    // The complements are still on the workstation, but the load is taken through the listed
    // fields.
    whs_->ListaHPol.clear();
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, true, 0, 50), 0);
}

// A workstation of several places can hold more than 32 bits of work in
// one interval.
TEST_F(ZapytaniaZasobow, TheLoadSaturatesBeyond32Bits)
{
    struct Przypadek {
        int32_t drugiKoniec;
        int32_t oczekiwane;
    };
    // Added to the first field's 2000000000, the first row gives one less than the maximum, the
    // second exactly the maximum, and the third would pass it by one.
    const Przypadek przypadki[] = {
        {147483646, kMaxInt - 1},
        {147483647, kMaxInt},
        {147483648, kMaxInt},
        {2000000000, kMaxInt},
    };
    for (const Przypadek& p : przypadki) {
        // Both lists are emptied, or the slots of the previous row would be counted again.
        whs_->ListaHPol.clear();
        whs_->ListaUzupelnienHPol.clear();
        Ustaw(Pole(0), {Praca(0, 2000000000)});
        Ustaw(Pole(1), {Praca(0, p.drugiKoniec)});
        EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, kMaxInt), p.oczekiwane) << p.drugiKoniec;
    }
}

// Only the field's complements on this workstation count, and several of
// them are taken in the workstation's order, which decides where the visit
// ends.
TEST_F(ZapytaniaZasobow, TheLoadTakesTheFieldsComplementsOnThisWorkstationInItsOrder)
{
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(System().DodajStanowisko(nullptr, nullptr)));
    THStanowisko& inne = *wh_.ListaHStanowisk.back();
    Ustaw(Pole(0), {Praca(30, 40)});
    Uzupelnienie(*whs_, Pole(0), {Praca(5, 8)});
    // These slots of 20 units on the other workstation would show up in the sums below if
    // complements were not told apart by workstation.
    Uzupelnienie(inne, Pole(0), {Praca(0, 20)});
    Ustaw(Pole(1), {Praca(10, 15)});
    Uzupelnienie(inne, Pole(1), {Praca(0, 20)});
    // On this workstation the first field has 30-40 and then 5-8, the second 10-15; up to 20 the
    // 30-40 slot drops out.
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, 50), 3 + 10 + 5);
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, 20), 3 + 5)
        << "the last slot of the first field starts at 5: the visit goes on";
    SortowanieHUzupelnienWgTRozp(*whs_);
    EXPECT_EQ(ObciazenieWPrzedziale(*whs_, false, 0, 20), 3)
        << "sorted, the first field's last slot starts at 30: the visit ends";
    EXPECT_EQ(ObciazenieWPrzedziale(inne, false, 0, 50), 0) << "no field on the other workstation";
}

TEST_F(ZapytaniaZasobow, WorkBeginsAndEndsWithTheFieldsByStart)
{
    // No work gives the largest beginning and an end below any moment, so neither disturbs a
    // minimum or maximum taken over several workstations.
    EXPECT_EQ(PracaOd(*whs_), kMaxInt);
    EXPECT_EQ(PracaDo(*whs_), -1);
    przerwa_->SettRozp(0);
    EXPECT_EQ(PracaOd(*whs_), kMaxInt) << "breaks only";
    EXPECT_EQ(PracaDo(*whs_), -1);

    // Listed out of order of start on purpose: 40, 8, 20.
    Ustaw(Pole(2), {Praca(40, 45), Praca(47, 50)});
    Ustaw(Pole(0), {Praca(8, 12)});
    Ustaw(Pole(1), {Praca(20, 30)});
    EXPECT_EQ(PracaOd(*whs_), 8);
    // PracaOd has left the list sorted by start, with the break at 0 in front; the break is passed
    // over when the first field is chosen.
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{przerwa_, &Pole(0), &Pole(1), &Pole(2)}));
    EXPECT_EQ(PracaDo(*whs_), 50);

    // The first field by start decides, even without work on this
    // workstation.
    Pole(0).ListaUzupelnien.front()->UsunTermin(0);
    // The field lost its slot but kept its start of 8, so it is still first and there is no later
    // field to fall back on.
    EXPECT_EQ(PracaOd(*whs_), kMaxInt);
    // The start moves to 5 while the slots stay at 40-45 and 47-50. The field is now first and its
    // slot gives 40; the last by start is the one at 20, which ends at 30.
    Pole(2).SettRozp(5);
    EXPECT_EQ(PracaOd(*whs_), 40);
    EXPECT_EQ(PracaDo(*whs_), 30);
}

TEST_F(ZapytaniaZasobow, TheWorkstationsFieldsCountWithOrWithoutBreaks)
{
    EXPECT_FALSE(JestObciazony(*whs_));
    EXPECT_EQ(LiczbaPol(*whs_, false), 0);
    EXPECT_EQ(LiczbaPol(*whs_, true), 1);
    // The break is listed but has no slots, so it adds no load even when breaks are asked for.
    EXPECT_EQ(SumaryczneObciazenie(*whs_, true), 0);

    Ustaw(Pole(0), {Praca(10, 20)});
    Ustaw(Pole(1), {Praca(30, 33)});
    EXPECT_TRUE(JestObciazony(*whs_));
    EXPECT_TRUE(JestHPole(*whs_, &Pole(1)));
    EXPECT_FALSE(JestHPole(*whs_, &Pole(2)));
    EXPECT_EQ(LiczbaPol(*whs_, false), 2);
    EXPECT_EQ(LiczbaPol(*whs_, true), 3);
    EXPECT_EQ(SumaryczneObciazenie(*whs_, false), 13);
}

TEST_F(ZapytaniaZasobow, TheModelResourceNamesAScheduledWorkstationOrWorker)
{
    EXPECT_EQ(IdZasobu(*whs_), ws_->Id);
    EXPECT_EQ(NazwaZasobu(*whs_), QStringLiteral("Tokarka"));
    EXPECT_EQ(KodZasobu(*whs_), QStringLiteral("K1"));
    EXPECT_EQ(whs_->PojemnoscCalkowita(), 3);

    TGrupaKompetencji* grupa = DodajGrupe(System(), 1);
    // Making the group with one member has also put a worker into the model, the last in its list.
    TPracownik* pracownik = System().ListaPracownikow.back().get();
    pracownik->Kod = QStringLiteral("KP");
    pracownik->Nazwa = QStringLiteral("Jan");
    THPracownik hp(pracownik);
    EXPECT_EQ(IdZasobu(hp), pracownik->Id);
    EXPECT_EQ(NazwaZasobu(hp), QStringLiteral("Jan"));
    EXPECT_EQ(KodZasobu(hp), QStringLiteral("KP"));

    // A competence group is no single workstation or worker, so its texts are empty.
    THGrupaKompetencji hg(grupa);
    EXPECT_EQ(IdZasobu(hg), QString());
    EXPECT_EQ(NazwaZasobu(hg), QString());
    EXPECT_EQ(KodZasobu(hg), QString());
}

TEST_F(ZapytaniaZasobow, GlobalNumberingGoesOnFromProcessToProcess)
{
    // The argument is the last number already given and the result the last one given now: from -1
    // three fields get 0, 1, 2, and passing 2 on gives 3, 4, 5.
    EXPECT_EQ(NadajIndeksyGlobalneOperacjom(*hp_, -1), 2);
    EXPECT_EQ(Pole(0).indeksGlobalny, 0);
    EXPECT_EQ(Pole(1).indeksGlobalny, 1);
    EXPECT_EQ(Pole(2).indeksGlobalny, 2);
    EXPECT_EQ(NadajIndeksyGlobalneOperacjom(*hp_, 2), 5);
    EXPECT_EQ(Pole(0).indeksGlobalny, 3);

    // A process without fields hands the number back unchanged, so the chain does not break there.
    THProces pusty(hp_->wProcesuZ, hp_);
    EXPECT_EQ(NadajIndeksyGlobalneOperacjom(pusty, 7), 7);
}

} // namespace
