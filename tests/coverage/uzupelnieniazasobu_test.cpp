/*
 * Checks how a field's complement (TUzupelnienieHPola) gets its slots, is copied to another
 * resource and is found again, and how booked time is summed from such slots. Each fixture builds
 * a small shop in SetUp, and the tests book work on it with Umiesc before asking the functions
 * under test. What is already booked shapes the answers: DodajUzupelnienie takes the worker's used
 * time off the slot it makes. The sums over workstations follow the chosen variants, so they need
 * Wybierz first, while sums over a worker group follow the group passed in.
 */
#include "coverage/uzupelnieniazasobu.h"

#include <gtest/gtest.h>

#include <bit>

#include <cstdint>
#include <vector>

#include "coverage/czaswykorzystany.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "schedule/uzupelnieniahpola.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

// "105-135 140-150" for the complement's slots.
QString Terminy(const TUzupelnienieHPola& wuz)
{
    // A complement without slots gives an empty string, which is how the cases below state that no
    // time was left.
    QStringList s;
    for (const auto& t : wuz.ListaZajmowanychTerminow)
        s << QStringLiteral("%1-%2").arg(t->Trozp).arg(t->Tzak);
    return s.join(u' ');
}

// One field whose operation has a single workstation and two worker groups. The second group
// exists so that work booked through it can be told apart from work booked through g_.
class UzupelnieniaZasobu : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowisko();
        g_ = Grupa(2);
        inna_ = Grupa(1);
        pr_ = g_->ListaHPracownikow.front();
        pole_ = Zlecenie(1, {{{{ws_, 100}}, {{g_, 1, 1, 30}, {inna_}}}}).front();
        // This is the competence the field's own operation holds for g_, so changing tWlasny on it
        // changes what the next complement gets.
        wk_ = OperacjaTechHPola(*pole_)->KompetencjaByWGrupyKompetencji(g_->wGrupyKompetencji);
        // The expected slots start at 105 on a field that starts at 100 because of this
        // correction. It does not shift a slot that takes the field's whole span.
        wk_->korektaRozpoczecia = 5;
    }

    // Places the field on [100, 200) afresh.
    void Ustaw()
    {
        pole_->SettRozp(100);
        pole_->tZak = 200;
    }

    THStanowisko* ws_ = nullptr;
    THGrupaKompetencji* g_ = nullptr;
    THGrupaKompetencji* inna_ = nullptr;
    THPracownik* pr_ = nullptr;
    THPole* pole_ = nullptr;
    TKompetencja* wk_ = nullptr;
};

// The slot's length is the own time less what the worker has already booked on this field through
// the same group. With 30 own and 10 booked, 20 are left, so the slot runs from 105 to 125. When
// nothing is left there is no slot at all, not one of zero or negative length.
TEST_F(UzupelnieniaZasobu, SlotOfACompetenceTakesWhatOwnTimeLeaves)
{
    struct Przypadek {
        const char* nazwa;
        // A negative value means no own time and gives the field's span, while 0 is a real own
        // time that leaves nothing to book.
        int32_t tWlasny;
        // Work booked before through the group (or through the other one).
        int32_t wykorzystany;
        bool przezInna;
        const char* terminy;
    };
    const Przypadek przypadki[] = {
        {"nothing booked", 30, 0, false, "105-135"},
        {"own time booked in full", 30, 30, false, ""},
        {"part booked", 30, 10, false, "105-125"},
        {"more than the own time booked", 30, 40, false, ""},
        {"another group's work does not count", 30, 10, true, "105-135"},
        {"no own time: the field's span", -1, 10, false, "100-200"},
        {"any negative own time is none", -5, 0, false, "100-200"},
        {"own time 0", 0, 0, false, ""},
    };
    for (const Przypadek& p : przypadki) {
        // The worker is shared by the cases, so work booked for an earlier one would otherwise be
        // taken off the own time of the next.
        pr_->ListaUzupelnienHPol.clear();
        wk_->tWlasny = p.tWlasny;
        // The slot is 50 long but its used time is p.wykorzystany, so a case passes only if the
        // used time, not the slot's length, is subtracted.
        if (p.wykorzystany > 0)
            Umiesc(*pole_, *pr_, {{0, 50, 1, p.wykorzystany}}, p.przezInna ? inna_ : g_);
        // Set after the booking, so that the span is 100 to 200 whatever Umiesc did to the field.
        Ustaw();
        const TUzupelnienieHPola* wuz = DodajUzupelnienie(*pr_, *pole_, wk_, g_);
        EXPECT_EQ(Terminy(*wuz), p.terminy) << p.nazwa;
        EXPECT_EQ(wuz->wHZasob, pr_);
        EXPECT_EQ(wuz->whGrupyKompetencji, g_);
        // The resource owns the complement and the field only points to it; both must have it as
        // their last entry.
        EXPECT_EQ(pr_->ListaUzupelnienHPol.back().get(), wuz);
        EXPECT_EQ(pole_->ListaUzupelnien.back(), wuz);
    }
}

// With no competence there is neither own time nor start correction, so the slot is the whole
// span, and a break keeps its own span even when a group is passed.
TEST_F(UzupelnieniaZasobu, SlotWithoutCompetenceAndOfABreak)
{
    Ustaw();
    EXPECT_EQ(Terminy(*DodajUzupelnienie(*ws_, *pole_, nullptr, nullptr)), "100-200");
    THPole* przerwa = Przerwa(*pr_, 20, 40);
    EXPECT_EQ(Terminy(*DodajUzupelnienie(*pr_, *przerwa, nullptr, g_)), "20-40");
}

TEST_F(UzupelnieniaZasobu, CopyOntoAnotherResource)
{
    Ustaw();
    TUzupelnienieHPola* wuz = Umiesc(*pole_, *pr_, {{100, 130, 1, 30}, {140, 150, 2, 10}}, g_);
    wuz->IdGrupyZasobowWirtaLon = 7;
    // Taken before the copy, to show that passing false leaves the field's list as it was.
    const std::size_t naPolu = pole_->ListaUzupelnien.size();

    THPracownik* inny = g_->ListaHPracownikow.back();
    const TUzupelnienieHPola* kopia = KopiujUzupelnienie(*inny, *wuz, false);
    EXPECT_EQ(inny->ListaUzupelnienHPol.back().get(), kopia);
    EXPECT_EQ(pole_->ListaUzupelnien.size(), naPolu);
    EXPECT_EQ(kopia->whPole, pole_);
    EXPECT_EQ(kopia->whGrupyKompetencji, g_);
    // The copy keeps its field, group and IdGrupyZasobowWirtaLon, but names no resource and gets
    // an idw of its own.
    EXPECT_EQ(kopia->wHZasob, nullptr);
    EXPECT_EQ(kopia->IdGrupyZasobowWirtaLon, 7);
    EXPECT_NE(kopia->idw, wuz->idw);
    ASSERT_EQ(kopia->ListaZajmowanychTerminow.size(), 2u);
    EXPECT_EQ(kopia->ListaZajmowanychTerminow[1]->OpisFull(), wuz->ListaZajmowanychTerminow[1]->OpisFull());
    // Slots are equal in content but separate objects, so a later change to the copy's slots
    // cannot reach the original's.
    EXPECT_NE(kopia->ListaZajmowanychTerminow[1], wuz->ListaZajmowanychTerminow[1]);
    // Named by no field and no resource, the copy is still the other
    // resource's: its load, and the time booked there, count it.
    inny->ListaHPol.push_back(pole_);
    EXPECT_EQ(ObciazenieWPrzedziale(*inny, true, 0, 1000), 30 + 10);
    EXPECT_EQ(CzasTrwaniaWykorzystany(*inny, *pole_, g_), 30 + 10);

    // The copy first: it may move the field's list.
    TUzupelnienieHPola* naWlasnym = KopiujUzupelnienie(*ws_, *wuz, true);
    // With true, the copy is also appended to the field's list.
    EXPECT_EQ(pole_->ListaUzupelnien.back(), naWlasnym);
}

// A workstation answers with its work centre though this test books nothing on it. A worker
// answers with the id of the group he is booked through, so the unbooked colleague gives an empty
// string, as does the group itself.
TEST_F(UzupelnieniaZasobu, WhatAResourceGivesAField)
{
    ws_->wStanowiska->Workcenter = QStringLiteral("WC1");
    Umiesc(*pole_, *pr_, {{100, 130}}, g_);
    EXPECT_EQ(KompetencjaZasobuWHPolu(*ws_, *pole_), "WC1");
    EXPECT_EQ(KompetencjaZasobuWHPolu(*pr_, *pole_), g_->wGrupyKompetencji->Id);
    EXPECT_EQ(KompetencjaZasobuWHPolu(*g_->ListaHPracownikow.back(), *pole_), "");
    EXPECT_EQ(KompetencjaZasobuWHPolu(*g_, *pole_), "");
}

TEST_F(UzupelnieniaZasobu, EndOfAWorkersWork)
{
    Przerwa(*pr_, 300, 400);
    EXPECT_EQ(KoniecPracy(*pr_), 0) << "only breaks";
    Umiesc(*pole_, *pr_, {{100, 130}, {150, 170}}, g_);
    Przerwa(*pr_, 500, 600);
    // The end of the last work slot counts. The break up to 600 is later but is not work, and with
    // breaks alone the result is 0.
    EXPECT_EQ(KoniecPracy(*pr_), 170);
}

TEST_F(UzupelnieniaZasobu, FieldsComplementsOnTheWorkstations)
{
    THStanowisko* ws2 = Stanowisko();
    const TUzupelnienieHPola* naDrugim = Umiesc(*pole_, *ws2, {{0, 10}});
    Umiesc(*pole_, *pr_, {{0, 10}}, g_);
    // The worker's complement is passed over, as only workstations are searched.
    EXPECT_EQ(ZnajdzUzupelnienieHPola(wh_, *pole_), naDrugim);
    const TUzupelnienieHPola* naPierwszym = Umiesc(*pole_, *ws_, {{0, 10}});
    const TUzupelnienieHPola* drugiNaPierwszym = Umiesc(*pole_, *ws_, {{20, 30}});
    // The order follows the workstations and then the bookings on each, so ws_ comes before ws2
    // although it was booked later. The casts only match the element type of the returned vector.
    EXPECT_EQ(ZnajdzUzupelnieniaHPola(wh_, *pole_),
              (std::vector<TUzupelnienieHPola*>{const_cast<TUzupelnienieHPola*>(naPierwszym),
                                                const_cast<TUzupelnienieHPola*>(drugiNaPierwszym),
                                                const_cast<TUzupelnienieHPola*>(naDrugim)}));
    EXPECT_TRUE(ZnajdzUzupelnieniaHPola(wh_, *Przerwa(*ws_, 0, 5)).size() == 1u);
}

// The first operation can run on either of two workstations and needs the group; the second runs
// on the first workstation alone. That lets a test book both operations on one resource and check
// that their times stay apart.
class CzasWykorzystany : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowiska({1, 1});
        g_ = Grupa(2);
        pola_ = Zlecenie(1, {{{{ws_[0], 2, 5}, {ws_[1], 4, 5}}, {{g_, 1, 2}}}, {{{ws_[0], 1}}}});
        op_ = OperacjaTechHPola(*pola_[0]);
    }

    // Chooses every variant of the first operation. The list holds plain pointers to variants the
    // operation owns, and it is cleared first so that a second call does not count a variant
    // twice.
    void Wybierz()
    {
        wh_.ListaWybranychWariantow.clear();
        for (const auto& w : op_->ListaWariantow)
            wh_.ListaWybranychWariantow.push_back(w.get());
    }

    std::vector<THStanowisko*> ws_;
    THGrupaKompetencji* g_ = nullptr;
    std::vector<THPole*> pola_;
    TOperacjaTech* op_ = nullptr;
};

TEST_F(CzasWykorzystany, BookedWorkAndSetUpOnOneResource)
{
    THPole* pole = pola_[0];
    THPracownik* pr = g_->ListaHPracownikow.front();
    Umiesc(*pole, *ws_[0], {{0, 5, 2}, {5, 25, 1, 12}});
    Umiesc(*pole, *pr, {{5, 25, 1, 8}}, g_);
    // Another operation of the same process and a break do not count.
    Umiesc(*pola_[1], *ws_[0], {{30, 40, 1, 10}, {40, 43, 2}});
    Przerwa(*ws_[0], 50, 60);

    // The set-up slot has no used time given and counts its length, 5, and the work slot counts
    // its 12, not its length of 20: 17 together.
    EXPECT_EQ(CzasTrwaniaWykorzystany(*ws_[0], *pole, nullptr), 17);
    // The group has to match the one the work was booked through: a workstation is booked without
    // a group, a worker with one, and asking the other way round gives 0.
    EXPECT_EQ(CzasTrwaniaWykorzystany(*ws_[0], *pole, g_), 0);
    EXPECT_EQ(CzasTrwaniaWykorzystany(*pr, *pole, g_), 8);
    EXPECT_EQ(CzasTrwaniaWykorzystany(*pr, *pole, nullptr), 0);
    EXPECT_EQ(CzasTpzWykorzystany(*ws_[0], *pole), 5);
    EXPECT_EQ(CzasTpzWykorzystany(*ws_[0], *pola_[1]), 3);
    EXPECT_EQ(CzasTrwaniaWykorzystany(*ws_[0], *ws_[0]->ListaHPol.back(), nullptr), 0) << "a break has none";
}

TEST_F(CzasWykorzystany, OverTheChosenWorkstations)
{
    THPole* pole = pola_[0];
    Umiesc(*pole, *ws_[0], {{0, 5, 2}, {5, 25, 1, 10}});
    Umiesc(*pole, *ws_[1], {{40, 48, 2}, {30, 33, 1}});
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHStanowiskach(wh_, *pole, false), 0) << "nothing chosen";
    Wybierz();
    // Every slot's used time counts, set-up slots' too.
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHStanowiskach(wh_, *pole, false), 26);
    // Set-up was 5 on one workstation and 8 on the other.
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHStanowiskach(wh_, *pole, true), 8) << "the largest, not the sum";
    const TCzasyWykorzystane oba = CzasyLacznieWykorzystaneNaHStanowiskach(wh_, *pole);
    EXPECT_EQ(oba.tj, 26);
    EXPECT_EQ(oba.tpz, 8);
    EXPECT_EQ(CzasyLacznieWykorzystaneNaHStanowiskach(wh_, *pola_[1]).tj, 0) << "another operation's work";

    double r = -1;
    // Unlike the call above, this one adds set-up over the workstations, 5 + 8, and overwrites r
    // with 0 because set-up gives no real-valued share.
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, nullptr, *pole, true, r), 13);
    EXPECT_EQ(r, 0.0);
    // Under substitute units the work on the faster workstation (unit time
    // 2 of the longest 4) counts twice.
    op_->ZamianaZasobow = true;
    // Work alone is counted here: 10 on the faster workstation times 4 / 2 is 20, plus 3 on the
    // slower one.
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, nullptr, *pole, false, r), 23);
    EXPECT_DOUBLE_EQ(r, 23.0);
}

// The work and set-up asked for at once are the two sums asked for apart,
// over the chosen workstations and over a worker group, whatever is booked:
// nothing, set-up alone, or work and set-up. Over the workstations the sums
// also hand on the workstation of each chosen variant, which placement
// takes instead of looking it up again; a worker group or a break hands on
// none.
TEST_F(CzasWykorzystany, BothSumsAtOnceAreTheSumsAskedForApart)
{
    Wybierz();
    THPole* pole = pola_[0];
    THPracownik* pr = g_->ListaHPracownikow.front();
    const std::vector<THStanowisko*> wybrane{ws_[0], ws_[1]};
    const std::vector<THStanowisko*> zadne;
    const auto porownaj = [&](const THGrupaKompetencji* g, const THPole& p, int32_t tj, int32_t tpz,
                              const std::vector<THStanowisko*>& stanowiskaOczekiwane) {
        double tjR = -1;
        double tpzR = -1;
        const int32_t osobnoTj = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, g, p, false, tjR);
        const int32_t osobnoTpz = CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, g, p, true, tpzR);
        std::vector<THStanowisko*> stanowiska;
        // The output list is optional, so each comparison runs once without it and once with it,
        // and the sums must not depend on it.
        for (std::vector<THStanowisko*>* zwracane : {static_cast<std::vector<THStanowisko*>*>(nullptr), &stanowiska}) {
            const TCzasyNaHZasobach oba = CzasyLacznieWykorzystaneNaHZasobach_2(wh_, g, p, zwracane);
            EXPECT_EQ(oba.tj, osobnoTj);
            // Compared bit by bit, so even a rounding difference from adding in another order
            // would fail.
            EXPECT_EQ(std::bit_cast<uint64_t>(oba.tjR), std::bit_cast<uint64_t>(tjR));
            EXPECT_EQ(oba.tpz, osobnoTpz);
            EXPECT_EQ(oba.tj, tj);
            EXPECT_EQ(oba.tpz, tpz);
        }
        EXPECT_EQ(stanowiska, stanowiskaOczekiwane);
    };
    {
        SCOPED_TRACE("nothing booked");
        porownaj(nullptr, *pole, 0, 0, wybrane);
        porownaj(g_, *pole, 0, 0, zadne);
    }
    Umiesc(*pole, *ws_[1], {{40, 48, 2}});
    {
        SCOPED_TRACE("set-up alone");
        porownaj(nullptr, *pole, 0, 8, wybrane);
        // The second operation has nothing booked, yet the workstations handed on are still those
        // of the chosen variants.
        porownaj(nullptr, *pola_[1], 0, 0, wybrane);
    }
    Umiesc(*pole, *ws_[0], {{0, 5, 2}, {5, 25, 1, 10}});
    Umiesc(*pole, *pr, {{5, 25, 1, 8}}, g_);
    {
        SCOPED_TRACE("work and set-up");
        porownaj(nullptr, *pole, 10, 13, wybrane);
        porownaj(g_, *pole, 8, 0, zadne);
        porownaj(nullptr, *Przerwa(*ws_[0], 50, 60), 0, 0, zadne);
    }
}

// Two workers do 10 each in the same slot from 10 to 20. With automatic efficiency both count,
// giving 20; without it the coinciding slots count once, giving 10.
TEST_F(CzasWykorzystany, CoincidingWorkerSlotsUnderAutomaticEfficiency)
{
    THPole* pole = pola_[0];
    for (THPracownik* pr : g_->ListaHPracownikow) {
        TUzupelnienieHPola* wuz = Umiesc(*pole, *pr, {{10, 20, 1, 10}}, g_);
        wuz->ZmienTermin(0, [&](TTermin& t) { t.Poj_Zajeta = 1; });
    }
    TKompetencja* wk = op_->KompetencjaByWGrupyKompetencji(g_->wGrupyKompetencji);
    for (const bool automatycznie : {true, false}) {
        wk->WydajnoscAuto = automatycznie;
        double r = 0;
        EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, g_, *pole, false, r), automatycznie ? 20 : 10);
        EXPECT_DOUBLE_EQ(r, automatycznie ? 20.0 : 10.0);
    }
    double r = 0;
    // A break has no operation to sum work for, so the result is 0 whatever the group has booked.
    EXPECT_EQ(CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(wh_, g_, *Przerwa(*ws_[0], 0, 9), false, r), 0);
}

} // namespace
} // namespace zorv::test
