#include <gtest/gtest.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "placement/imiennicy.h"
#include "platform/random.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"
#include "support/modelbuilder.h"

namespace {

// Workers and workstations whose Ids come from one small pool, so that now
// and then a worker and a workstation share one; schedules list them at
// random, short lists and long ones.
class Imiennicy : public zorv::test::ModelTest {
protected:
    static constexpr int32_t kIdow = 60;

    void SetUp() override
    {
        ModelTest::SetUp();
        SprawdzanieImiennikow() = {};
        for (int i = 0; i < 24; ++i) {
            ws_.push_back(System().DodajStanowisko(nullptr, nullptr));
            pr_.push_back(System().DodajPracownika(nullptr, nullptr, true));
        }
    }

    void TearDown() override
    {
        SprawdzanieImiennikow() = {};
        ModelTest::TearDown();
    }

    static QString LosowyId() { return QStringLiteral("Z%1").arg(Random(kIdow)); }

    template <class T>
    static T* Losowy(const std::vector<T*>& z)
    {
        return z[static_cast<std::size_t>(Random(static_cast<int32_t>(z.size())))];
    }

    void NadajIdy() const
    {
        for (TStanowisko* ws : ws_)
            ws->Id = LosowyId();
        for (TPracownik* pr : pr_)
            pr->Id = LosowyId();
    }

    // Lists of 3 to 24 items: both those scanned and those settled occur.
    void LosoweListy(THarm_RS& wh) const
    {
        wh.ListaHStanowisk.clear();
        wh.ListaHPracownikow.clear();
        for (int32_t i = RandomRange(3, 25); i-- > 0;)
            wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(Losowy(ws_)));
        for (int32_t i = RandomRange(3, 25); i-- > 0;)
            wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(Losowy(pr_)));
    }

    // Between builds: Ids given anew, the lists set up anew, or the
    // schedule freed and another made, mostly at the same address.
    void ZmianaMiedzyBudowami(std::unique_ptr<THarm_RS>& wh) const
    {
        switch (Random(3)) {
        case 0:
            NadajIdy();
            break;
        case 1:
            LosoweListy(*wh);
            break;
        default:
            wh.reset();
            wh = std::make_unique<THarm_RS>();
            LosoweListy(*wh);
            break;
        }
    }

    // Within a build a list may grow: the new item is then asked about.
    static void Rosnij(THarm_RS& wh, TStanowisko* ws, TPracownik* pr, bool stanowisko)
    {
        if (stanowisko)
            wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(pr));
        else
            wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    }

    static bool JestImiennik(const THarm_RS& wh, bool stanowisko, const QString& id)
    {
        return stanowisko ? HPracownikByIDPracownika(wh, id) != nullptr : HStanowiskoByIDStanowiska(wh, id) != nullptr;
    }

    std::vector<TStanowisko*> ws_;
    std::vector<TPracownik*> pr_;
};

// Builds over a schedule changed between them, lists growing within them:
// "none" is only ever said of an Id that no resource of the other kind
// bears; in the check mode every "none" is compared with the plain look-up
// and none differs.
TEST_F(Imiennicy, NoneIsSaidOnlyWhereThePlainLookUpFindsNone)
{
    struct TPrzypadek {
        const char* nazwa;
        bool sprawdzaj;
        uint32_t ziarno;
    };
    const TPrzypadek przypadki[] = {
        {"plain", false, 20261218u},
        {"check mode", true, 20261219u},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SprawdzanieImiennikow() = {};
        SprawdzanieImiennikow().sprawdzaj = p.sprawdzaj;
        RandSeed = p.ziarno;
        NadajIdy();
        auto wh = std::make_unique<THarm_RS>();
        LosoweListy(*wh);
        std::size_t brak = 0;
        for (int budowa = 0; budowa < 300; ++budowa) {
            ZmianaMiedzyBudowami(wh);
            const TPamiecStanowiskWariantow zakresBudowy;
            for (int pytanie = 0; pytanie < 20; ++pytanie) {
                const bool stanowisko = Random(2) == 0;
                QString id = LosowyId();
                if (Random(8) == 0) {
                    TStanowisko* ws = Losowy(ws_);
                    TPracownik* pr = Losowy(pr_);
                    Rosnij(*wh, ws, pr, stanowisko);
                    id = stanowisko ? pr->Id.Tekst() : ws->Id.Tekst();
                }
                if (MozeMiecImiennika(*wh, stanowisko, id))
                    continue;
                ++brak;
                ASSERT_FALSE(JestImiennik(*wh, stanowisko, id)) << "build " << budowa << ", Id " << qPrintable(id);
            }
        }
        if (p.sprawdzaj) {
            EXPECT_GT(SprawdzanieImiennikow().porownane, 0u);
            EXPECT_EQ(SprawdzanieImiennikow().bledne, 0u);
        } else {
            EXPECT_GT(brak, 0u);
        }
    }
}

// Outside a build nothing is settled: an Id given to a worker is seen at
// once, however long the lists.
TEST_F(Imiennicy, OutsideABuildEveryAnswerReadsTheIds)
{
    THarm_RS wh;
    for (std::size_t i = 0; i < ws_.size(); ++i) {
        ws_[i]->Id = QStringLiteral("S%1").arg(i);
        pr_[i]->Id = QStringLiteral("P%1").arg(i);
        wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[i]));
        wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(pr_[i]));
    }
    EXPECT_TRUE(MozeMiecImiennika(wh, true, QStringLiteral("S3")));
    pr_[5]->Id = QStringLiteral("S3");
    EXPECT_TRUE(MozeMiecImiennika(wh, true, QStringLiteral("S3")));
    ASSERT_TRUE(JestImiennik(wh, true, QStringLiteral("S3")));
    const TPamiecStanowiskWariantow zakresBudowy;
    EXPECT_TRUE(MozeMiecImiennika(wh, true, QStringLiteral("S3")));
    EXPECT_FALSE(MozeMiecImiennika(wh, true, QStringLiteral("S4")));
    EXPECT_FALSE(MozeMiecImiennika(wh, false, QStringLiteral("P4")));
}
} // namespace
