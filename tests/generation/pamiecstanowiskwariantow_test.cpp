#include <gtest/gtest.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/random.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"
#include "support/modelbuilder.h"

namespace {

// Schedules whose workstation lists are set up at random over a few model
// workstations: some listed twice, some left out, some sharing an Id.
class PamiecStanowiskWariantow : public zorv::test::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        SprawdzanieStanowiskWariantow() = {};
        for (int i = 0; i < 20; ++i)
            ws_.push_back(System().DodajStanowisko(nullptr, nullptr));
    }

    void TearDown() override
    {
        SprawdzanieStanowiskWariantow() = {};
        ModelTest::TearDown();
    }

    TStanowisko& LosoweStanowisko() const { return *ws_[static_cast<std::size_t>(Random(Liczba()))]; }
    int32_t Liczba() const { return static_cast<int32_t>(ws_.size()); }

    // A list of 3 to 24 items, so that both short and indexed lists occur.
    void LosowaLista(THarm_RS& wh) const
    {
        wh.ListaHStanowisk.clear();
        const int32_t ile = RandomRange(3, 25);
        for (int32_t i = 0; i < ile; ++i)
            wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(&LosoweStanowisko()));
    }

    // Between placements: an Id renamed (to a fresh one or another
    // workstation's), a list set up anew, an item dropped or two swapped.
    void LosowaZmiana(std::vector<std::unique_ptr<THarm_RS>>& harmonogramy, int32_t& numer) const
    {
        THarm_RS& wh = *harmonogramy[static_cast<std::size_t>(Random(2))];
        switch (Random(5)) {
        case 0:
            LosoweStanowisko().Id = QStringLiteral("N%1").arg(++numer);
            break;
        case 1:
            LosoweStanowisko().Id = LosoweStanowisko().Id;
            break;
        case 2:
            LosowaLista(wh);
            break;
        case 3:
            if (wh.ListaHStanowisk.size() > 1)
                wh.ListaHStanowisk.erase(wh.ListaHStanowisk.begin()
                                         + Random(static_cast<int32_t>(wh.ListaHStanowisk.size())));
            break;
        default:
            if (wh.ListaHStanowisk.size() > 1)
                std::swap(wh.ListaHStanowisk.front(), wh.ListaHStanowisk.back());
            break;
        }
    }

    std::vector<std::unique_ptr<THarm_RS>> DwaHarmonogramy() const
    {
        std::vector<std::unique_ptr<THarm_RS>> harmonogramy;
        for (int i = 0; i < 2; ++i) {
            harmonogramy.push_back(std::make_unique<THarm_RS>());
            LosowaLista(*harmonogramy.back());
        }
        return harmonogramy;
    }

    static constexpr std::size_t kPytan = 30;

    // One placement: kPytan questions over either schedule, the middle
    // third under a nested scope. The first whose answer is not the plain
    // look-up's, or -1.
    int PierwszaRoznica(const std::vector<std::unique_ptr<THarm_RS>>& harmonogramy) const
    {
        const TPamiecStanowiskWariantow zakres;
        std::optional<TPamiecStanowiskWariantow> zagniezdzony;
        for (std::size_t k = 0; k < kPytan; ++k) {
            if (k == kPytan / 3)
                zagniezdzony.emplace();
            if (k == 2 * kPytan / 3)
                zagniezdzony.reset();
            const THarm_RS& wh = *harmonogramy[static_cast<std::size_t>(Random(2))];
            const TStanowisko& ws = LosoweStanowisko();
            if (HStanowiskoStanowiska(wh, ws) != HStanowiskoByIDStanowiska(wh, ws.Id))
                return static_cast<int>(k);
        }
        return -1;
    }

    // Between builds: what may change between placements, or a schedule
    // freed and another made, mostly at the same address.
    void LosowaZmianaMiedzyBudowami(std::vector<std::unique_ptr<THarm_RS>>& harmonogramy, int32_t& numer) const
    {
        if (Random(4) != 0) {
            LosowaZmiana(harmonogramy, numer);
            return;
        }
        std::unique_ptr<THarm_RS>& wh = harmonogramy[static_cast<std::size_t>(Random(2))];
        wh.reset();
        wh = std::make_unique<THarm_RS>();
        LosowaLista(*wh);
    }

    std::vector<TStanowisko*> ws_;
};

// Placements (nested scopes among them) over two schedules at once, with
// the lists and Ids changed between them: every answer is the plain
// look-up's, found or not.
TEST_F(PamiecStanowiskWariantow, AnswersMatchThePlainLookUpAcrossPlacementsAndSchedules)
{
    RandSeed = 20261215u;
    std::vector<std::unique_ptr<THarm_RS>> harmonogramy = DwaHarmonogramy();
    int32_t numer = 0;
    std::size_t pytania = 0;
    for (int placement = 0; placement < 400; ++placement) {
        LosowaZmiana(harmonogramy, numer);
        ASSERT_EQ(PierwszaRoznica(harmonogramy), -1) << "placement " << placement;
        pytania += kPytan;
    }
    EXPECT_EQ(pytania, 400u * kPytan);
}

// Builds of several placements each (nested scopes in them), over two
// schedules at once, with lists, Ids and schedules changed between builds:
// what a build remembers serves all its placements, and every answer is the
// plain look-up's, found or not.
TEST_F(PamiecStanowiskWariantow, AnswersMatchThePlainLookUpAcrossBuildsOfSeveralPlacements)
{
    RandSeed = 20261216u;
    std::vector<std::unique_ptr<THarm_RS>> harmonogramy = DwaHarmonogramy();
    int32_t numer = 0;
    for (int budowa = 0; budowa < 200; ++budowa) {
        LosowaZmianaMiedzyBudowami(harmonogramy, numer);
        const TPamiecStanowiskWariantow zakresBudowy;
        const int32_t placements = RandomRange(1, 5);
        for (int32_t placement = 0; placement < placements; ++placement)
            ASSERT_EQ(PierwszaRoznica(harmonogramy), -1) << "build " << budowa << ", placement " << placement;
    }
}

// A schedule freed inside a placement and another made in its place: the
// answer comes from the new one.
TEST_F(PamiecStanowiskWariantow, AScheduleMadeAnewWithinAPlacementIsLookedUpAnew)
{
    const TPamiecStanowiskWariantow zakres;
    auto wh = std::make_unique<THarm_RS>();
    for (TStanowisko* ws : ws_)
        wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    ASSERT_EQ(HStanowiskoStanowiska(*wh, *ws_[3]), wh->ListaHStanowisk[3].get());
    wh.reset();
    wh = std::make_unique<THarm_RS>();
    for (std::size_t i = ws_.size(); i-- > 0;)
        wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[i]));
    wh->ListaHStanowisk.pop_back();
    EXPECT_EQ(HStanowiskoStanowiska(*wh, *ws_[3]), wh->ListaHStanowisk[ws_.size() - 4].get());
    EXPECT_EQ(HStanowiskoStanowiska(*wh, *ws_[0]), nullptr);
}

// Outside a placement nothing is remembered: a rename is seen at once.
TEST_F(PamiecStanowiskWariantow, OutsideAPlacementEveryLookUpReadsTheIds)
{
    THarm_RS wh;
    for (TStanowisko* ws : {ws_[0], ws_[1]})
        wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    EXPECT_EQ(HStanowiskoStanowiska(wh, *ws_[1]), wh.ListaHStanowisk[1].get());
    ws_[0]->Id = ws_[1]->Id;
    EXPECT_EQ(HStanowiskoStanowiska(wh, *ws_[1]), wh.ListaHStanowisk[0].get());
    ws_[0]->Id = QStringLiteral("X");
    ws_[1]->Id = QStringLiteral("Y");
    EXPECT_EQ(HStanowiskoStanowiska(wh, *ws_[1]), wh.ListaHStanowisk[1].get());
    EXPECT_EQ(SprawdzanieStanowiskWariantow().porownane, 0u);
}

} // namespace
