/*
 * Checks how the parts of a split operation are joined back into one field, for one operation, for
 * a process and for an order. The fixture splits a field, books the parts on a workstation and a
 * worker, and a test then joins them and looks at what is left. The process owns its fields, so a
 * joined part is destroyed and must vanish from the resources and from the schedule's lists. After
 * a join the tests use pointers to such parts as addresses only.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/twariantoperacji.h"
#include "model/twariantoperacjizlec.h"
#include "schedule/laczeniehpol.h"
#include "schedule/podzial.h"
#include "schedule/zapominaniehpol.h"
#include "support/warsztatfixture.h"

namespace {

// A process of two operations: the first split into three parts placed at
// 0-10, 20-30 and 40-50 on one workstation (each with a complement there and
// on a worker), then the second operation's field placed at 60-70.
class LaczenieHPol : public zorv::test::WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        whs_ = Stanowisko();
        grupa_ = Grupa(1);
        const std::vector<THPole*> pola = Zlecenie(3, {{{{whs_, 10}}}, {{{whs_, 10}}}});
        THPole* reszta = pola[0];
        proces_ = reszta->wHProcesu;
        // Each split puts the new field in front of reszta, so the process lists a, b, reszta in
        // order of time and reszta is the last part.
        THPole* a = PodzielHPole(reszta, 0, 20, true, nullptr);
        THPole* b = PodzielHPole(reszta, 0, 10, true, nullptr);
        czesci_ = {a, b, reszta};
        for (int32_t i = 0; i < 3; ++i)
            Umiesc(*czesci_[static_cast<size_t>(i)], 20 * i);
        drugie_ = pola[1];
        Umiesc(*drugie_, 60);
        for (THPole* czesc : czesci_) {
            // Values other than the defaults, so that a test can see the join reset them.
            czesc->tjZuzyty = 10;
            czesc->PozWstaw = 15;
            czesc->PozOdniesienia = QStringLiteral("x");
        }
    }

    // On the workstation and the worker from od for 10.
    void Umiesc(THPole& pole, int32_t od)
    {
        // The base class has to be named: this two-argument Umiesc hides the one it calls.
        WarsztatTest::Umiesc(pole, *whs_, {{od, od + 10}});
        WarsztatTest::Umiesc(pole, *wh_.ListaHPracownikow.front(), {{od, od + 10}}, grupa_);
    }

    // Reads the first part, so it may be called only while that part exists. As an argument of the
    // join it is evaluated before anything is freed.
    const TOperacjaTech* Operacja() const { return czesci_.front()->wWariantu->wOpTech; }

    std::vector<THPole*> Pola() const
    {
        std::vector<THPole*> pola;
        for (const auto& p : proces_->ListaHPol)
            pola.push_back(p.get());
        return pola;
    }

    THStanowisko* whs_ = nullptr;
    THGrupaKompetencji* grupa_ = nullptr;
    THProces* proces_ = nullptr;
    std::vector<THPole*> czesci_;
    THPole* drugie_ = nullptr;
};

TEST_F(LaczenieHPol, ForwardKeepsTheLastPartSpanningAllAndFreesTheOthers)
{
    // The flag true keeps the last part, false the first. In both cases the kept field spans from
    // the earliest start, 0, to the latest end, 50, gaps included, while its work is only 3 x 10 =
    // 30.
    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), true);

    ASSERT_EQ(K, czesci_[2]);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{K, drugie_}));
    EXPECT_FALSE(K->Ustawione);
    EXPECT_EQ(K->tRozp(), 0);
    EXPECT_EQ(K->tZak, 50);
    EXPECT_EQ(K->tjRed, 0);
    EXPECT_EQ(K->tjZuzyty, 0);
    EXPECT_EQ(K->PozWstaw, 0);
    EXPECT_TRUE(K->PozOdniesienia.isEmpty());
    EXPECT_TRUE(K->pierwszaCzescOperacji) << "the kept field is the whole operation again";
    EXPECT_EQ(K->tTrwania(false), 30) << "the whole work of 3 pieces";
    // Only the second operation's field is left on the resources.
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{drugie_}));
    EXPECT_EQ(wh_.ListaHPracownikow.front()->ListaHPol, (std::vector<THPole*>{drugie_}));
    EXPECT_EQ(whs_->ListaUzupelnienHPol.size(), 1u);
    // The kept part loses its own bookings as well, since it has to be placed again as a whole.
    EXPECT_TRUE(K->ListaUzupelnien.empty());
    EXPECT_TRUE(drugie_->Ustawione);
}

TEST_F(LaczenieHPol, BackwardKeepsTheFirstPart)
{
    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), false);

    ASSERT_EQ(K, czesci_[0]);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{K, drugie_}));
    EXPECT_EQ(K->tRozp(), 0);
    EXPECT_EQ(K->tZak, 50);
    EXPECT_EQ(K->tTrwania(false), 30);
}

TEST_F(LaczenieHPol, AFinishedPartStaysAndSoDoesTheWholeOperationWhenTheKeptPartIsFinished)
{
    // A finished part is not joined: the span now starts with the second part, at 20, and the
    // first keeps its place on the workstation.
    czesci_[0]->Zakonczone = true;
    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), true);
    ASSERT_EQ(K, czesci_[2]);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], K, drugie_}));
    EXPECT_EQ(K->tRozp(), 20);
    EXPECT_TRUE(czesci_[0]->Ustawione);
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{czesci_[0], drugie_}));

    czesci_[0]->Zakonczone = false;
    // The last part is the one to keep and is finished, so the join returns it and leaves the
    // earlier unfinished part alone.
    K->Zakonczone = true;
    K->Ustawione = true;
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, Operacja(), true), K);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], K, drugie_}));
    EXPECT_TRUE(czesci_[0]->Ustawione) << "nothing joined, nothing unplaced";
}

// Parts that started before the event table's time ran before any
// insertion now under way: a join leaves them placed with their bookings.
TEST_F(LaczenieHPol, APartStartedBeforeTheEventTimeIsNotTakenBack)
{
    // The first two parts start at 0 and 20, before 25. The second runs on until 30, so it is the
    // start that decides and not the end.
    UstawCzas(25);
    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), true);

    ASSERT_EQ(K, czesci_[2]);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], czesci_[1], K, drugie_}));
    EXPECT_TRUE(czesci_[0]->Ustawione && czesci_[1]->Ustawione);
    EXPECT_EQ(czesci_[1]->tRozp(), 20);
    EXPECT_EQ(czesci_[1]->tZakonczenia(), 30);
    EXPECT_EQ(K->tRozp(), 40) << "nothing joined to the part after the event time";
}

TEST_F(LaczenieHPol, AnOperationWithoutFieldsGivesNil)
{
    const TOperacjaTech* drugaOperacja = drugie_->wWariantu->wOpTech;
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, drugaOperacja, true), drugie_);
    EXPECT_TRUE(drugie_->Ustawione) << "a single field is not unplaced";
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, nullptr, true), nullptr);
}

TEST_F(LaczenieHPol, TheJoinSaysWhatItFreedAndNoListOfTheScheduleKeepsIt)
{
    THPole* a = czesci_[0];
    THPole* b = czesci_[1];
    THPole* reszta = czesci_[2];
    // Each place in the schedule that can hold a field is filled with parts about to be freed, so
    // that a forgotten one would show below.
    wh_.ListaHPolwgKolejnosciWstawiania = {a, b, reszta, drugie_};
    wh_.HPoleOddzielone = a;
    wh_.HPoleZmieniane = b;
    // Competence groups keep their field lists through the removal of
    // unplaced fields: only the join can let go of a freed part there.
    grupa_->ListaHPol.assign({a, b, reszta});
    // b stands in the list twice: every occurrence has to go, and the order of the rest must stay.
    std::vector<THPole*> kandydaci = {b, drugie_, a, reszta, b};
    // The registration lasts as long as this object, so it has to be alive when the join runs.
    const TZgloszenieListyHPol zgloszenie(wh_, kandydaci);
    std::vector<const THPole*> zwolnione;

    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), true, &zwolnione);

    ASSERT_EQ(K, reszta);
    EXPECT_EQ(zwolnione, (std::vector<const THPole*>{b, a})) << "from K's predecessor down";
    EXPECT_EQ(wh_.ListaHPolwgKolejnosciWstawiania, (std::vector<THPole*>{reszta, drugie_}));
    EXPECT_EQ(wh_.HPoleOddzielone, nullptr);
    EXPECT_EQ(wh_.HPoleZmieniane, nullptr);
    EXPECT_EQ(grupa_->ListaHPol, (std::vector<THPole*>{reszta}));
    EXPECT_EQ(kandydaci, (std::vector<THPole*>{drugie_, reszta}));
}

TEST_F(LaczenieHPol, ARegisteredListIsForgottenWhenItsRegistrationEnds)
{
    std::vector<THPole*> zewnetrzna = {czesci_[0]};
    {
        // The list is declared before its registration and so is destroyed after it: the schedule
        // is never left with a registered list that no longer exists.
        std::vector<THPole*> wewnetrzna = {czesci_[1]};
        const TZgloszenieListyHPol z1(wh_, zewnetrzna);
        const TZgloszenieListyHPol z2(wh_, wewnetrzna);
        EXPECT_EQ(wh_.ZgloszoneListyHPol.size(), 2u);
    }
    EXPECT_TRUE(wh_.ZgloszoneListyHPol.empty());
    PolaczHPolaDlaOperacji(*proces_, Operacja(), true);
    // The freed part's address is still in this list, because the join clears registered lists
    // only. It is compared here but must not be followed.
    EXPECT_EQ(zewnetrzna, (std::vector<THPole*>{czesci_[0]})) << "no longer registered, no longer touched";
}

// The process walk joins free neighbours of one operation instance only.
class LaczenieWszystkichHPol : public LaczenieHPol {
protected:
    void SetUp() override
    {
        LaczenieHPol::SetUp();
        for (THPole* czesc : czesci_) {
            // Only the flag is cleared; the bookings on the workstation and the worker remain. The
            // join therefore has to take the freed parts off the resources itself.
            czesc->Ustawione = false;
            czesc->tpzRed = 1;
        }
    }
};

TEST_F(LaczenieWszystkichHPol, FreeNeighboursOfOneInstanceBecomeTheirFirstPartWithTheWholeWork)
{
    std::vector<const THPole*> zwolnione;
    PolaczHPolaWszystkichOperacjiTech(*proces_, &zwolnione);

    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], drugie_}));
    // The freed parts are named from the last to the first, although the first part is the one
    // kept.
    EXPECT_EQ(zwolnione, (std::vector<const THPole*>{czesci_[2], czesci_[1]}));
    EXPECT_EQ(czesci_[0]->tjRed, 0);
    EXPECT_EQ(czesci_[0]->tpzRed, 0);
    EXPECT_EQ(czesci_[0]->tTrwania(false), 30);
    // Unlike the join of one operation, this one does not stretch the kept field to 50.
    EXPECT_EQ(czesci_[0]->tZak, 10) << "the span is left to the next placement";
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{czesci_[0], drugie_})) << "freed parts leave the resources";
    EXPECT_EQ(wh_.ListaHPracownikow.front()->ListaHPol, (std::vector<THPole*>{czesci_[0], drugie_}));
}

enum class Rozdzielenie { Ustawiona, Zakonczona, InnaInstancja };

class LaczenieRozdzielonychHPol : public LaczenieWszystkichHPol, public testing::WithParamInterface<Rozdzielenie> {};

TEST_P(LaczenieRozdzielonychHPol, APlacedOrFinishedPartOrAnotherInstanceKeepsItsNeighboursApart)
{
    THPole& srodkowa = *czesci_[1];
    // It has the same variant and the same order operation as the middle part's own instance but
    // is another object, so instances must be told apart by identity and not by content.
    TWariantOperacjiZlec innaInstancja(srodkowa.wWariantu, srodkowa.wOperacjiZ);
    switch (GetParam()) {
    case Rozdzielenie::Ustawiona:
        srodkowa.Ustawione = true;
        break;
    case Rozdzielenie::Zakonczona:
        srodkowa.Zakonczone = true;
        break;
    case Rozdzielenie::InnaInstancja:
        srodkowa.wWariantuOperacjiZ = &innaInstancja;
        break;
    }
    // The middle part touches both neighbours, so it blocks both joins. The first and third parts,
    // though free and of one instance, must not be joined across it.
    PolaczHPolaWszystkichOperacjiTech(*proces_);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], czesci_[1], czesci_[2], drugie_}));
    EXPECT_NE(czesci_[0]->tjRed, 0) << "the first part keeps its share";
}

INSTANTIATE_TEST_SUITE_P(Przypadki, LaczenieRozdzielonychHPol,
                         testing::Values(Rozdzielenie::Ustawiona, Rozdzielenie::Zakonczona,
                                         Rozdzielenie::InnaInstancja));

TEST_F(LaczenieWszystkichHPol, TheOrderJoinsEveryProcess)
{
    THZlecenie& hz = *proces_->wHZlecenia;
    // Given the order instead of a process, the join has to reach the fields through the order's
    // list of processes, with the same result.
    PolaczHPolaOperacjiTech(hz);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], drugie_}));
}

} // namespace
