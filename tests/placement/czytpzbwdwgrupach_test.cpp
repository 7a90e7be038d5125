#include "placement/czytpzbwdwgrupach.h"

#include <gtest/gtest.h>

#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafwdfixture.h"

namespace zorv::test {
namespace {

class TpzWGrupach : public MapaFwdTest {
protected:
    void SetUp() override
    {
        MapaFwdTest::SetUp();
        ws0_ = Stanowisko();
    }

    // One operation of unit time 10 on ws0_, its workers (of group gr, when
    // given) with an own time of 6; the map holds the workstation group and
    // the workers' group.
    TOperacjaTech& Pole(THGrupaKompetencji* gr)
    {
        pole_ = Zlecenie(1, {{{{ws0_, 10}}, {{gr, 1, 1, 6}}}}).front();
        GrupaMapy(nullptr, {{ws0_, "0-100"}}, 10);
        GrupaMapy(gr, {{gr->ListaHPracownikow.front(), "0-100"}}, 6);
        return *OperacjaTechHPola(*pole_);
    }

    // What the placement left in a group: the work it used (all of it, now
    // included), its set-up to do and the set-up it laid now.
    static void Stan(TPTGrupy& g, double tjZuzytyR, double tjBiezacyR, int32_t maxTpz, int32_t tpzBiezacy)
    {
        g.tj_ZuzytyR = tjZuzytyR;
        g.tj_BiezacyZuzytyR = tjBiezacyR;
        g.maxTpz = maxTpz;
        g.tpz_BiezacyZuzyty = tpzBiezacy;
    }

    THStanowisko* ws0_ = nullptr;
};

struct PrzypadekOsobno {
    const char* nazwa;
    int32_t opcja;
    bool wiodaca;
    bool zalezna;
    bool osobno;
};

class CzyOsobno : public TpzWGrupach, public ::testing::WithParamInterface<PrzypadekOsobno> {};

TEST_P(CzyOsobno, OnlyOptionTwoWithoutALeadingOrDependentGroupLaysSetUpApart)
{
    const PrzypadekOsobno& p = GetParam();
    TOperacjaTech& wo = Pole(Grupa(1, p.zalezna ? ws0_ : nullptr));
    wo.OpcjaTpzBWD = p.opcja;
    if (p.wiodaca)
        wo.WirtaLonId_GrupaWiodaca = 7;
    EXPECT_EQ(CzyTpzBWDWGrupach(wh_, *pole_), p.osobno);
}

INSTANTIATE_TEST_SUITE_P(, CzyOsobno,
                         ::testing::Values(PrzypadekOsobno{"Opcja2", 2, false, false, true},
                                           PrzypadekOsobno{"Opcja1", 1, false, false, false},
                                           PrzypadekOsobno{"ZGrupaWiodaca", 2, true, false, false},
                                           PrzypadekOsobno{"ZGrupaZalezna", 2, false, true, false}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(TpzWGrupach, WithoutGroupsOrAMapNothingIsLaidApart)
{
    TOperacjaTech& wo = Pole(Grupa(1));
    wo.OpcjaTpzBWD = 2;
    wh_.MapaTerminow->ListaPTGrup.clear();
    EXPECT_FALSE(CzyTpzBWDWGrupach(wh_, *pole_));
    ZwolnijMapeTerminow(wh_);
    EXPECT_FALSE(CzyTpzBWDWGrupach(wh_, *pole_));
    EXPECT_EQ(MaksymalnaNadwyzkaTjWGrupach(wh_, *pole_), 0.0);
}

// The workstation's whole work is 10, the workers' 6 (own time).
TEST_F(TpzWGrupach, TheExcessIsTheLargestWorkAndSetUpLessTheLargestLeftToDo)
{
    Pole(Grupa(1));
    // Everything laid now: 6 + 10 of the workers exceed 10 + 4.
    Stan(Grupa0(0), 10, 10, 4, 4);
    Stan(Grupa0(1), 6, 6, 10, 10);
    EXPECT_DOUBLE_EQ(MaksymalnaNadwyzkaTjWGrupach(wh_, *pole_), 16.0);
    // The workers' set-up still to lay counts against it.
    Stan(Grupa0(1), 6, 6, 10, 0);
    EXPECT_DOUBLE_EQ(MaksymalnaNadwyzkaTjWGrupach(wh_, *pole_), 6.0);
    // No group reaches 1 either way.
    Stan(Grupa0(0), 10, 0, 0, 0);
    Stan(Grupa0(1), 6, 0.5, 0, 0);
    EXPECT_DOUBLE_EQ(MaksymalnaNadwyzkaTjWGrupach(wh_, *pole_), 0.0);
}

} // namespace
} // namespace zorv::test
