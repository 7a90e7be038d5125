#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <ostream>
#include <vector>

#include "generation/przebiegreharmonogramowania.h"
#include "generation/regulypriorytetowe.h"
#include "generation/wstawianiezlecen.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/tproblemharm.h"
#include "schedule/walidacjaharmonogramu.h"
#include "support/terminwykonania.h"
#include "support/ukladaniefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::BezNakladania;
using zorv::test::WszystkoUstawione;
using zorv::test::ZakonczPrzed;

// One pre-emptive unplacing and the placing after it: the moment, the
// time of the event table then.
struct TPodzial {
    int32_t chwila;
    int32_t czas;
};

struct PrzypadekWywlaszczenia {
    const char* opis;
    std::vector<TPodzial> podzialy;
    // The fields of the order's process in list order after the last
    // placing, "start-end".
    QStringList pola;
};

void PrintTo(const PrzypadekWywlaszczenia& p, std::ostream* os)
{
    *os << p.opis;
}

// One forward order: an operation of 20 units on ws0 (pre-emptive or
// not), then one of 10 on ws1, placed 0-20 and 20-30 before every split.
class Wywlaszczenie : public zorv::test::UkladanieTest,
                      public testing::WithParamInterface<std::tuple<PrzypadekWywlaszczenia, bool, bool>> {
protected:
    void SetUp() override
    {
        UkladanieTest::SetUp();
        z_ = Zlecenie({{{{ws_[0], 20}}}, {{{ws_[1], 10}}}});
        z_->StrategiaHarm = QStringLiteral("Forward");
        HPole(z_, 0).wOperacjiZ->wOperacjiTech->Preemption = std::get<2>(GetParam());
        Harmonogram().Algorytm = &regula_;
    }

    // By the whole driver or by the order-level insertion alone.
    void Uloz()
    {
        THarm_RS& wh = Harmonogram();
        ZakonczPrzed(20s, [&] {
            if (std::get<1>(GetParam()))
                ReHarmonogramowanie(wh, true);
            else
                ReHarmonogramowanieHZlecenia2(wh, HZlecenie(z_), true);
        });
    }

    QStringList Pola() const
    {
        QStringList pola;
        for (const auto& pole : const_cast<Wywlaszczenie*>(this)->HProces(z_).ListaHPol)
            pola << (pole->Ustawione ? QStringLiteral("%1-%2").arg(pole->tRozp()).arg(pole->tZak)
                                     : QStringLiteral("unplaced"));
        return pola;
    }

    QStringList Bledy() const
    {
        QStringList bledy;
        for (const auto& p : wh_->ListaProblemow)
            if (p->Kod.startsWith(QStringLiteral("ERR")))
                bledy << p->Kod;
        return bledy;
    }

    TZlecenieProd* z_ = nullptr;
    A_1 regula_;
};

TEST_P(Wywlaszczenie, TheRestOfASplitFieldIsPlacedAfterThePartDone)
{
    const PrzypadekWywlaszczenia& p = std::get<0>(GetParam());
    Uloz();
    ASSERT_EQ(Pola(), (QStringList{"0-20", "20-30"}));

    for (const TPodzial& podzial : p.podzialy) {
        // The part before the moment keeps its place.
        UstawCzas(podzial.czas);
        HPolaNieUstawionePremp(Harmonogram(), podzial.chwila);
        Uloz();
    }

    EXPECT_EQ(Pola(), p.pola);
    // The parts of the first operation do its work once between them.
    int32_t praca = 0;
    for (const auto& pole : HProces(z_).ListaHPol)
        if (pole.get() != HProces(z_).ListaHPol.back().get())
            praca += pole->tjZuzyty;
    EXPECT_EQ(praca, 20);
    EXPECT_TRUE(WszystkoUstawione(*wh_));
    EXPECT_TRUE(BezNakladania(*wh_));
    wh_->ListaProblemow.clear();
    EXPECT_TRUE(SprawdzPoprawnoscRozstawieniaHPol(*wh_)) << wh_->Komentarz.toStdString();
    EXPECT_EQ(Bledy(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Chwile, Wywlaszczenie,
    testing::Combine(
        testing::Values(
            PrzypadekWywlaszczenia{"inside a field", {{10, 0}}, {"0-10", "10-20", "20-30"}},
            PrzypadekWywlaszczenia{"at a field's start", {{20, 0}}, {"0-20", "20-30"}},
            PrzypadekWywlaszczenia{"at the event time", {{10, 10}}, {"0-10", "10-20", "20-30"}},
            PrzypadekWywlaszczenia{"a field in two pieces already", {{5, 5}, {12, 12}},
                                   {"0-5", "5-12", "12-20", "20-30"}}),
        testing::Bool(), testing::Bool()));

} // namespace
