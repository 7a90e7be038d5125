#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/twariantoperacji.h"
#include "schedule/laczeniehpol.h"
#include "schedule/podzial.h"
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
        THPole* a = PodzielHPole(reszta, 0, 20, true, nullptr);
        THPole* b = PodzielHPole(reszta, 0, 10, true, nullptr);
        czesci_ = {a, b, reszta};
        for (int32_t i = 0; i < 3; ++i)
            Umiesc(*czesci_[static_cast<size_t>(i)], 20 * i);
        drugie_ = pola[1];
        Umiesc(*drugie_, 60);
        for (THPole* czesc : czesci_) {
            czesc->tjZuzyty = 10;
            czesc->PozWstaw = 15;
            czesc->PozOdniesienia = QStringLiteral("x");
        }
    }

    // On the workstation and the worker from od for 10.
    void Umiesc(THPole& pole, int32_t od)
    {
        WarsztatTest::Umiesc(pole, *whs_, {{od, od + 10}});
        WarsztatTest::Umiesc(pole, *wh_.ListaHPracownikow.front(), {{od, od + 10}}, grupa_);
    }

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
    czesci_[0]->Zakonczone = true;
    THPole* K = PolaczHPolaDlaOperacji(*proces_, Operacja(), true);
    ASSERT_EQ(K, czesci_[2]);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], K, drugie_}));
    EXPECT_EQ(K->tRozp(), 20);
    EXPECT_TRUE(czesci_[0]->Ustawione);
    EXPECT_EQ(whs_->ListaHPol, (std::vector<THPole*>{czesci_[0], drugie_}));

    czesci_[0]->Zakonczone = false;
    K->Zakonczone = true;
    K->Ustawione = true;
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, Operacja(), true), K);
    EXPECT_EQ(Pola(), (std::vector<THPole*>{czesci_[0], K, drugie_}));
    EXPECT_TRUE(czesci_[0]->Ustawione) << "nothing joined, nothing unplaced";
}

TEST_F(LaczenieHPol, AnOperationWithoutFieldsGivesNil)
{
    const TOperacjaTech* drugaOperacja = drugie_->wWariantu->wOpTech;
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, drugaOperacja, true), drugie_);
    EXPECT_TRUE(drugie_->Ustawione) << "a single field is not unplaced";
    EXPECT_EQ(PolaczHPolaDlaOperacji(*proces_, nullptr, true), nullptr);
}

} // namespace
