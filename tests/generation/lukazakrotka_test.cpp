#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "placement/lukazakrotka.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"
#include "support/programfolder.h"

namespace {

// The generated model of the rescheduling package, shrunk: a few
// workstations, each operation on several of them with unlike times, worker
// groups, operations that follow each other without overlap, and enough
// orders that a field meets many busy stretches before it finds room.
class LukiZaKrotkie : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
        SprawdzanieLuk() = {};
    }

    void TearDown() override
    {
        SprawdzanieLuk() = {};
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    static void Model(uint32_t ziarno)
    {
        TO_S& os = *O_S;
        os.NumberOfResources = 8;
        os.NumberOfOrders = 40;
        os.NumberOfProcesses = 6;
        os.NumberOfOperationsMin = 3;
        os.NumberOfOperationsMax = 6;
        os.NumberOfGrupPracownikow = 3;
        os.NumberOfPracownikow = 9;
        os.UstGenDanych.ProcentZasAlternatywnych = 40;
        os.RozmiarListyH = 100;
        RandSeed = ziarno;
        os.WyborPakietu(QStringLiteral("RPX"));
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            os.UstawieniaINI.*p = true;
        os.UstawieniaINI.Algorithm_Random = false;
        os.UstawieniaINI.Algorithm_Mrowkowy = false;
        os.UstawieniaINI_YV.Algorithm_YV = false;
    }

    // The fingerprint of every rule's schedule on the model, in rule order.
    static QStringList Odciski()
    {
        QStringList odciski;
        TBazaAlgorytmow& baza = *BazaAlgorytmow();
        baza.TworzenieListyAlgorytmow();
        for (const auto& regula : baza.ListaAlgorytmow) {
            TListaHarmonogramow tl;
            std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
            regula->Harmonogramowanie(wh, tl);
            odciski << regula->Name + QLatin1Char(' ')
                           + (tl.empty() ? QStringLiteral("-") : tl.front()->MD5str + QString::number(tl.front()->ObowiazujeDo));
            HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        }
        return odciski;
    }
};

// Every gap the insertion answers without a trial is tried here all the
// same: none of those trials may place the field or leave it on another
// variant, and every rule's schedule must come out as when each gap is
// tried.
TEST_F(LukiZaKrotkie, AGapFoundTooShortWouldHaveFailedItsTrialOnRandomShops)
{
    for (const uint32_t ziarno : {7u, 1234u, 99991u, 20261214u}) {
        SCOPED_TRACE(ziarno);
        Model(ziarno);
        SprawdzanieLuk().sprawdzaj = true;
        const QStringList sprawdzone = Odciski();
        const TSprawdzanieLuk wynik = SprawdzanieLuk();
        EXPECT_GT(wynik.pominiete, 0u) << "the shop has gaps too short for their fields";
        EXPECT_EQ(wynik.bledne, 0u);
        SprawdzanieLuk() = {};
        EXPECT_EQ(Odciski(), sprawdzone);
        EXPECT_GT(SprawdzanieLuk().pominiete, 0u);
    }
}

} // namespace
