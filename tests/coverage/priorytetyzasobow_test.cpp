/*
 * Checks how the candidate workstations of a group are reordered in favour of those that already
 * served related fields. The fixture builds an order of two fields and one foreign field, each
 * test places some of them on workstations, and Grupa then makes a new candidate group for the
 * second field. The functions under test work from the settings in O_S and from those placements,
 * move entries within ListaPTZasobow and renumber WDSort2, so options and placements have to be in
 * place before the call.
 */
#include "coverage/priorytetyzasobow.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "schedule/wyszukiwanie.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

// Five workstations; an order of two operations whose second field is
// being placed, and another order.
class PriorytetyZasobow : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowiska({1, 1, 1, 1, 1});
        pola_ = Zlecenie(1, {{{{ws_[0], 5}}}, {{{ws_[0], 5}}}});
        inne_ = Zlecenie(1, {{{{ws_[0], 5}}}}).front();
    }

    // The workstation group of the second field over the first n
    // workstations.
    TPTGrupy& Grupa(std::size_t n)
    {
        // Each call asks for a map anew, so the tests finish with one group before they ask for
        // the next.
        TPTGrupy* g = UtworzMapeTerminow(wh_)->DodajPTGrupy(nullptr, nullptr, pola_[1]);
        for (std::size_t i = 0; i < n; ++i)
            g->DodajPTZasobu(ws_[i], nullptr);
        return *g;
    }

    static QStringList Kolejnosc(const TPTGrupy& g)
    {
        QStringList ids;
        for (const auto& z : g.ListaPTZasobow)
            ids << z->IdZasobu;
        return ids;
    }

    static std::vector<int32_t> Klucze2(const TPTGrupy& g)
    {
        std::vector<int32_t> k;
        for (const auto& z : g.ListaPTZasobow)
            k.push_back(z->WDSort2);
        return k;
    }

    QString Id(std::size_t i) const { return ws_[i]->wStanowiska->Id; }

    std::vector<THStanowisko*> ws_;
    std::vector<THPole*> pola_;
    THPole* inne_ = nullptr;
};

TEST_F(PriorytetyZasobow, OneCandidateMovesNothingButGetsItsPosition)
{
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuKtoryByl = 1;
    Umiesc(*pola_[0], *ws_[0], {{0, 5}});
    TPTGrupy& g = Grupa(1);
    g.ListaPTZasobow[0]->WDSort2 = 17;
    // A single candidate leaves nothing to choose, so null comes back although this workstation
    // served the order's first field. The stale key 17 is still replaced by position 0.
    EXPECT_EQ(PriorytetZasobuKtoryByl(g, *pola_[1], true, true), nullptr);
    EXPECT_EQ(g.ListaPTZasobow[0]->WDSort2, 0);
}

TEST_F(PriorytetyZasobow, ResourceOfTheSameOrderComesFirstOnlyOnce)
{
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuKtoryByl = 1;
    Umiesc(*inne_, *ws_[1], {{0, 5}});
    Umiesc(*pola_[0], *ws_[2], {{0, 5}});
    Umiesc(*pola_[0], *ws_[3], {{0, 5}});
    TPTGrupy& g = Grupa(4);
    TPTZasobu* wybrany = PriorytetZasobuKtoryByl(g, *pola_[1], true, true);
    ASSERT_NE(wybrany, nullptr);
    EXPECT_EQ(wybrany->IdZasobu, Id(2));
    // Index 1 served only the foreign order and gains nothing. Indexes 2 and 3 both served this
    // order, yet only the first of them moves, so 0, 1, 2, 3 becomes 2, 0, 1, 3.
    EXPECT_EQ(Kolejnosc(g), (QStringList{Id(2), Id(0), Id(1), Id(3)}));
    EXPECT_EQ(Klucze2(g), (std::vector<int32_t>{0, 1, 2, 3}));

    O_S->UstawieniaINI.OpcjaPriorytetuZasobuKtoryByl = 0;
    EXPECT_EQ(PriorytetZasobuKtoryByl(Grupa(4), *pola_[1], true, true), nullptr) << "off while exchange is allowed";
}

TEST_F(PriorytetyZasobow, WithoutExchangeTheOperationGroupAndCompetenceDecide)
{
    TOperacjaTech* op = OperacjaTechHPola(*pola_[1]);
    TOperacjaTech* obca = OperacjaTechHPola(*inne_);
    // With exchange off, here and in the last argument of the calls, a field of another order can
    // count too. Group and main competence must both match: K2 within group 7 finds nothing, and
    // neither does K1 within group 8.
    op->ZamianaZasobowWGrupieOperacjiZlecenia = false;
    op->Id_GrupyOperacjiZlecenieWrtL = 7;
    op->IdentyfikatorKompetencjiGlownej = QStringLiteral("K1");
    obca->Id_GrupyOperacjiZlecenieWrtL = 7;
    obca->IdentyfikatorKompetencjiGlownej = QStringLiteral("K2");
    Umiesc(*inne_, *ws_[3], {{0, 5}});
    EXPECT_EQ(PriorytetZasobuKtoryByl(Grupa(5), *pola_[1], true, false), nullptr) << "another competence";

    obca->IdentyfikatorKompetencjiGlownej = QStringLiteral("K1");
    TPTGrupy& g = Grupa(5);
    TPTZasobu* wybrany = PriorytetZasobuKtoryByl(g, *pola_[1], true, false);
    ASSERT_NE(wybrany, nullptr);
    EXPECT_EQ(wybrany->IdZasobu, Id(3));

    obca->Id_GrupyOperacjiZlecenieWrtL = 8;
    EXPECT_EQ(PriorytetZasobuKtoryByl(Grupa(5), *pola_[1], true, false), nullptr) << "another operation group";
}

TEST_F(PriorytetyZasobow, RelatedFieldsAreThePredecessorsForwardAndSuccessorsBackward)
{
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuKtoryByl = 2;
    Umiesc(*pola_[0], *ws_[4], {{0, 5}});
    Umiesc(*inne_, *ws_[1], {{0, 5}});
    TPTGrupy& g = Grupa(5);
    // The third argument gives the direction. With true the first field is looked at, which stands
    // on the fifth workstation; the foreign field on the second has no say.
    TPTZasobu* wybrany = PriorytetZasobuKtoryByl(g, *pola_[1], true, true);
    ASSERT_NE(wybrany, nullptr);
    EXPECT_EQ(wybrany->IdZasobu, Id(4));
    EXPECT_EQ(PriorytetZasobuKtoryByl(Grupa(5), *pola_[1], false, true), nullptr) << "the last field has no successor";
}

TEST_F(PriorytetyZasobow, LinkedResourcesThatServedComeFirstInTheirOrder)
{
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 2;
    Umiesc(*pola_[0], *ws_[2], {{0, 5}});
    Umiesc(*pola_[0], *ws_[4], {{0, 5}});
    TPTGrupy& g = Grupa(5);
    PriorytetZasobuPowiazanegoKtoryByl(g, *pola_[1], true);
    // Unlike PriorytetZasobuKtoryByl, which moves one candidate, this moves each one that served:
    // 2 and 4 go to the front in their old order and 0, 1, 3 follow in theirs.
    EXPECT_EQ(Kolejnosc(g), (QStringList{Id(2), Id(4), Id(0), Id(1), Id(3)}));
    EXPECT_EQ(Klucze2(g), (std::vector<int32_t>{0, 1, 2, 3, 4}));

    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
    TPTGrupy& bez = Grupa(5);
    PriorytetZasobuPowiazanegoKtoryByl(bez, *pola_[1], true);
    EXPECT_EQ(Kolejnosc(bez), (QStringList{Id(0), Id(1), Id(2), Id(3), Id(4)}));
}

TEST_F(PriorytetyZasobow, LinkedResourceSpeaksForTheCandidate)
{
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 1;
    ws_[1]->wStanowiska->wZasoboPowiazanego = ws_[4]->wStanowiska;
    ws_[2]->wStanowiska->wZasoboPowiazanego = ws_[0]->wStanowiska;
    // The fifth workstation is outside the group of four, so this placement can count only through
    // the second, which links to it.
    Umiesc(*pola_[0], *ws_[4], {{0, 5}});
    Umiesc(*pola_[0], *ws_[2], {{0, 5}});
    TPTGrupy& g = Grupa(4);
    PriorytetZasobuPowiazanegoKtoryByl(g, *pola_[1], true);
    EXPECT_EQ(Kolejnosc(g), (QStringList{Id(1), Id(0), Id(2), Id(3)}))
        << "the second through its linked fifth; the third's own field does not count for it";
}

} // namespace
} // namespace zorv::test
