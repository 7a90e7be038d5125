#include <gtest/gtest.h>

#include <ostream>

#include "app/obslugaT.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/nieustawianiehpol.h"
#include "support/warsztatfixture.h"

namespace {

enum class Faza { Pozostale, Zablokowane, Przypiete };

struct PrzypadekNieustawiania {
    const char* opis;
    Faza faza;
    bool przypiete;
    bool zlecenieZablokowane;
    QChar status;
    bool zakonczone;
    bool zablokowane;
    int32_t odChwili;
    bool nieustawione;
};

void PrintTo(const PrzypadekNieustawiania& p, std::ostream* os)
{
    *os << p.opis;
}

// One field placed from 10 to 20.
class Nieustawianie : public zorv::test::WarsztatTest,
                      public testing::WithParamInterface<PrzypadekNieustawiania> {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        pole_ = Zlecenie(1, {{{{Stanowisko(), 10}}}}).front();
        Umiesc(*pole_, *pole_->wh->ListaHStanowisk.front(), {{10, 20}});
    }

    THZlecenie& HZlecenie() const { return *pole_->wHProcesu->wHZlecenia; }

    THPole* pole_ = nullptr;
};

TEST_P(Nieustawianie, ThePhaseAndTheFieldsStateDecide)
{
    const PrzypadekNieustawiania& p = GetParam();
    O_S->PlanowanieOperacjiZablokowanych = p.faza == Faza::Zablokowane;
    O_S->PlanowanieOperacjiPrzypietych = p.faza == Faza::Przypiete;
    if (p.przypiete) {
        pole_->wOperacjiZ->SetDataStartMin(10);
        pole_->wOperacjiZ->DataStartMax = 10;
    }
    HZlecenie().SetZablokowane(p.zlecenieZablokowane);
    HZlecenie().wZleceniaP->Status = p.status;
    pole_->Zakonczone = p.zakonczone;
    pole_->Zablokowane = p.zablokowane;
    ASSERT_EQ(HPolePrzypiete(*pole_), p.przypiete);

    EXPECT_EQ(UstawioneFalseJesliMozliwe(*pole_, p.odChwili), p.nieustawione);
    EXPECT_EQ(pole_->Ustawione, !p.nieustawione);
}

constexpr QChar P = u'p';
constexpr QChar B = u'b';

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Nieustawianie,
    testing::Values(
        PrzypadekNieustawiania{"starts at the moment", Faza::Pozostale, false, false, P, false, false, 10, true},
        PrzypadekNieustawiania{"starts before the moment", Faza::Pozostale, false, false, P, false, false, 11,
                               false},
        PrzypadekNieustawiania{"finished", Faza::Pozostale, false, false, P, true, false, 0, false},
        PrzypadekNieustawiania{"locked field", Faza::Pozostale, false, false, P, false, true, 0, false},
        PrzypadekNieustawiania{"pinned, remaining phase", Faza::Pozostale, true, false, P, false, false, 0, false},
        PrzypadekNieustawiania{"pinned, locked phase", Faza::Zablokowane, true, false, P, false, false, 0, false},
        PrzypadekNieustawiania{"pinned, pinned phase", Faza::Przypiete, true, false, P, false, false, 0, true},
        PrzypadekNieustawiania{"locked order of status b", Faza::Pozostale, false, true, B, false, false, 0,
                               false},
        PrzypadekNieustawiania{"locked order of status b, locked phase", Faza::Zablokowane, false, true, B,
                               false, false, 0, true},
        PrzypadekNieustawiania{"locked order of status p", Faza::Pozostale, false, true, P, false, false, 0, true},
        PrzypadekNieustawiania{"status b, order not locked", Faza::Pozostale, false, false, B, false, false, 0,
                               true}));

TEST_F(Nieustawianie, AFieldNotPlacedCountsAsUnplacedWhateverKeepsIt)
{
    pole_->Ustawione = false;
    pole_->Zakonczone = true;
    EXPECT_TRUE(UstawioneFalseJesliMozliwe(*pole_, 100));
    EXPECT_FALSE(pole_->Ustawione);
}

} // namespace
