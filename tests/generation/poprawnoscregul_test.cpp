#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstddef>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/tproblemharm.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

// A job shop as the model generator makes it: the counts, the share of
// workstations each operation may take (of 10 workstations, 12 % gives 2
// alternatives, 40 % 4, 78 % 8) and the seed.
struct TSklep {
    const char* nazwa;
    zorv::test::LicznikiGeneratora liczniki;
    int32_t procentAlternatyw;
    uint32_t ziarno;
};

// The generator window's job shop of a new user, shrunk: 10 workstations, 4
// competence groups of 6 workers, 20 processes of 4 or 5 operations on 4
// workstations each, and 40 orders, scheduled forward.
constexpr TSklep kSklepOkna{"the generator window's job shop",
                            {.zasoby = 10, .zlecenia = 40, .procesy = 20, .operacjeMin = 4, .operacjeMax = 5,
                             .grupyPracownikow = 4, .pracownicy = 6},
                            40,
                            20261216u};

class PoprawnoscRegul : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
    }

    void TearDown() override
    {
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    // The generated model of the shop, every order scheduled forward, as the
    // generator window leaves its settings: operations that follow each
    // other without overlap, a process free to come back to a workstation.
    void Model(const TSklep& sklep) const
    {
        WriteIni("[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\nBrakNawrotow=0\r\n");
        zorv::test::UstawLicznikiGeneratora(sklep.liczniki);
        O_S->UstGenDanych.ProcentZasAlternatywnych = sklep.procentAlternatyw;
        O_S->SetFlowShop(false);
        O_S->SchedulingStrategy = 0;
        O_S->RozmiarListyH = 100;
        RandSeed = sklep.ziarno;
        O_S->WyborPakietu(QStringLiteral("RPX"));
        ASSERT_FALSE(ProgramProdukcji()->ListaZlecenP.empty());
    }

    // The thirteen rules, and the random search over orders with a few
    // iterations when asked, alone.
    static void Reguly(bool zLosowym)
    {
        Ustawienia_INI& u = O_S->UstawieniaINI;
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            u.*p = true;
        u.Algorithm_Random = zLosowym;
        u.Random_Operacje = false;
        u.RandomLiczbaIteracji = 3;
        u.Algorithm_Mrowkowy = false;
        O_S->UstawieniaINI_YV.Algorithm_YV = false;
    }
};

// The project's validation passed, and the checks made apart from it agree.
void SprawdzHarmonogramy(const QString& algorytm, const TListaHarmonogramow& tl)
{
    SCOPED_TRACE(algorytm.toStdString());
    ASSERT_FALSE(tl.empty());
    for (const auto& wh : tl) {
        EXPECT_TRUE(wh->Poprawny) << wh->Komentarz.toStdString();
        zorv::test::KazdePoleUstawione(*wh);
        zorv::test::NicPrzedPoprzednikami(*wh);
        zorv::test::NieWiecejNizPojemnosci(*wh);
    }
}

// Forward, an indivisible operation that meets, past the last busy stretch
// of its workstations, only gaps that each fall short of its work has them
// listed again until one holds it, with human-resource planning on or
// off: every rule places every field of the window's shop.
TEST_F(PoprawnoscRegul, EveryRulePlacesEveryFieldOfAJobShopWithoutHumanResourcePlanning)
{
    Model(kSklepOkna);
    O_S->UstawieniaINI.UseHRPlanning = false;
    Reguly(false);

    EXPECT_EQ(zorv::test::ZKazdymAlgorytmem(SprawdzHarmonogramy), PrzelacznikiRegul().size());
}

// Job shops of 2, 4 and 8 alternative workstations per operation (the
// window's defaults give 2 of 5 workstations), with human-resource planning
// off and on: each of the thirteen rules and the random search over orders
// gives valid schedules.
TEST_F(PoprawnoscRegul, EveryRuleAndTheRandomSearchScheduleJobShopsValidlyWithAndWithoutWorkers)
{
    const TSklep sklepy[] = {
        kSklepOkna,
        {"the generator window's defaults",
         {.zasoby = 5, .zlecenia = 100, .procesy = 5, .operacjeMin = 4, .operacjeMax = 5, .grupyPracownikow = 3,
          .pracownicy = 6},
         40,
         99u},
        {"two alternatives",
         {.zasoby = 10, .zlecenia = 30, .procesy = 10, .operacjeMin = 3, .operacjeMax = 6, .grupyPracownikow = 3,
          .pracownicy = 8},
         12,
         7u},
        {"eight alternatives",
         {.zasoby = 10, .zlecenia = 30, .procesy = 10, .operacjeMin = 3, .operacjeMax = 6, .grupyPracownikow = 3,
          .pracownicy = 8},
         78,
         4242u},
    };
    for (const TSklep& sklep : sklepy) {
        for (const bool pracownicy : {false, true}) {
            SCOPED_TRACE(testing::Message() << sklep.nazwa << (pracownicy ? ", with workers" : ", without workers"));
            Model(sklep);
            O_S->UstawieniaINI.UseHRPlanning = pracownicy;
            Reguly(true);

            EXPECT_EQ(zorv::test::ZKazdymAlgorytmem(SprawdzHarmonogramy), PrzelacznikiRegul().size() + 1);
        }
    }
}

// An order whose quantity bad data made negative reaches the engine: every
// rule reports it as a data error, and none of their schedules counts as
// valid, whether the rule leaves its fields unplaced or lays them as
// nothing.
TEST_F(PoprawnoscRegul, AnOrderOfNegativeQuantityIsADataErrorAndNoScheduleOfItIsValid)
{
    Model(kSklepOkna);
    O_S->UstawieniaINI.UseHRPlanning = false;
    TZlecenieProd& ujemne = *ProgramProdukcji()->ListaZlecenP[3];
    ujemne.LiczbaSztuk_wZleceniu = -5;
    Reguly(false);

    const std::size_t regul = zorv::test::ZKazdymAlgorytmem([&](const QString& regula, const TListaHarmonogramow& tl) {
        SCOPED_TRACE(regula.toStdString());
        ASSERT_FALSE(tl.empty());
        const THarm_RS& wh = *tl.front();
        EXPECT_FALSE(wh.Poprawny);
        EXPECT_TRUE(wh.Komentarz.contains(QLatin1String("3"))) << wh.Komentarz.toStdString();
        EXPECT_TRUE(std::any_of(wh.ListaProblemow.begin(), wh.ListaProblemow.end(), [&](const auto& p) {
            return p->Kod == QLatin1String("ILOSC") && p->IdZlecenia == ujemne.Id;
        }));
    });
    EXPECT_EQ(regul, PrzelacznikiRegul().size());
}

} // namespace
