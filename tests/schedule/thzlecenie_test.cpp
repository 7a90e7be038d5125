/*
 * Checks a scheduled order and its processes: the dates a new process takes, the links between
 * processes, copying, locking and the state at the event time. An order owns its processes and
 * each process owns its fields, so locking goes down from the order to the fields, while the state
 * is built up from the fields to the process and the order. Links between processes are raw
 * pointers, set up by a separate registration call once the processes exist.
 */
#include <gtest/gtest.h>

#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/licznikihistoriirs.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::DodajHZlecenie;
using zorv::test::DodajUzupelnienie;

class ZlecenieHarmonogramu : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        whs_ = wh_.ListaHStanowisk.back().get();
    }

    // An order whose main process needs two others (a diamond of width 2).
    TZlecenieProd* ZlecenieZPoprzednikami()
    {
        // d.dol is the process that needs the others, so the order is made for it.
        const zorv::test::Diament d = zorv::test::ZbudujDiament(Program(), 2, ws_);
        return Program().DodajZlecenieP(d.dol, nullptr, true);
    }

    // Places the field from s to e with one complement slot.
    void Ustaw(THPole& pole, int32_t s, int32_t e)
    {
        // The start, tZak and the slot must agree, since a field's end is read from its
        // complements.
        pole.SettRozp(s);
        pole.tZak = e;
        DodajUzupelnienie(*whs_, pole, {{s, e}});
    }

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
};

TEST_F(ZlecenieHarmonogramu, ProcessesTakeTheLaterReleaseAndTheOrdersDueDate)
{
    TZlecenieProd* z = ZlecenieP({1}, ws_);
    z->SetReleaseDate(100);
    z->SetDueDate(900);
    TProcesZlec* pz = z->ListaProcesowZ.front().get();
    pz->SetReleaseDate(150);
    const auto procesyPrzed = LicznikiHistoriiRS().LiczbaHProcesow;
    const auto zleceniaPrzed = LicznikiHistoriiRS().LiczbaHZlecen;

    THZlecenie hz(z, 4);
    EXPECT_EQ(hz.wZleceniaP, nullptr) << "the caller sets the order";
    EXPECT_EQ(hz.NrPartiiTr, 1);
    EXPECT_TRUE(hz.PokazNaGancie);
    // The order is released at 100 and the process at 150, so 150 holds; with the process moved to
    // 50 the next call gives 100.
    THProces* hp = hz.DodajHProces(pz, nullptr);
    EXPECT_EQ(hp->NajwczesniejszaDataRozpoczecia, 150);
    EXPECT_EQ(hp->NajpozniejszaDataZakonczenia, 900);
    pz->SetReleaseDate(50);
    EXPECT_EQ(hz.DodajHProces(pz, nullptr)->NajwczesniejszaDataRozpoczecia, 100);

    hp->NajwczesniejszaDataRozpoczecia = 7;
    // With a pattern given, the date is taken from it: 7 stays, though the releases alone would
    // give 100.
    THProces* kopia = hz.DodajHProces(pz, hp);
    EXPECT_EQ(kopia->NajwczesniejszaDataRozpoczecia, 7);
    EXPECT_EQ(kopia->wProcesuZ, pz);
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHProcesow, procesyPrzed + 3);
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHZlecen, zleceniaPrzed + 1);
}

TEST_F(ZlecenieHarmonogramu, PredecessorsAreLinkedBothWaysAndASecondCallDoublesThem)
{
    THZlecenie* hz = DodajHZlecenie(wh_, ZlecenieZPoprzednikami(), 1);
    THProces* glowny = hz->wHProcesuGlownego;
    ASSERT_NE(glowny, nullptr);
    ASSERT_EQ(glowny->ListaPoprzednikowHProcesu.size(), 2u);
    for (THProces* p : glowny->ListaPoprzednikowHProcesu) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ListaNastepnikowHProcesu, std::vector<THProces*>{glowny});
    }
    // Registration appends without looking for links already there, so 2 and 2 make 4.
    // DodajHZlecenie has run it already, so an order needs no further call unless its links are
    // cleared first.
    hz->RejestracjaPoprzednikowINastepnikowWHProcesach();
    EXPECT_EQ(glowny->ListaPoprzednikowHProcesu.size(), 4u);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(ZlecenieHarmonogramu, AMissingPredecessorIsReportedAndNoNilLinkIsLeft)
{
    THZlecenie* hz = DodajHZlecenie(wh_, ZlecenieZPoprzednikami(), 1);
    THProces* glowny = hz->wHProcesuGlownego;
    // Drop one predecessor's scheduled process, as a partial order would.
    THProces* brakujacy = glowny->ListaPoprzednikowHProcesu.front();
    // Erasing frees the process while its neighbours still list its address, so all links are
    // cleared below before they are registered anew. The lambda compares the address only.
    std::erase_if(hz->ListaHProcesow, [brakujacy](const auto& p) { return p.get() == brakujacy; });
    for (const auto& p : hz->ListaHProcesow) {
        p->ListaPoprzednikowHProcesu.clear();
        p->ListaNastepnikowHProcesu.clear();
    }

    hz->RejestracjaPoprzednikowINastepnikowWHProcesach();
    ASSERT_EQ(glowny->ListaPoprzednikowHProcesu.size(), 1u);
    EXPECT_NE(glowny->ListaPoprzednikowHProcesu.front(), nullptr);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{"THZlecenie.RejestracjaPoprzednikowINastepnikowWHProcesach:  whp1 = nil"});
}

TEST_F(ZlecenieHarmonogramu, CopyingAnOrderKeepsTheTargetsProcessesAndSchedule)
{
    THZlecenie* zrodlo = DodajHZlecenie(wh_, ZlecenieP({1, 2}, ws_), 5);
    zrodlo->SetZablokowane(true);
    zrodlo->NrPartiiTr = 3;
    zrodlo->MetodaHarm = u'B';
    zrodlo->HwPrzod = true;
    zrodlo->PokazNaGancie = false;

    THarm_RS inny;
    THZlecenie* cel = DodajHZlecenie(inny, ZlecenieP({4}, ws_), 1);
    THProces* procesCelu = cel->ListaHProcesow.front().get();
    // cel now names the source's order but keeps its single process, made from another order, and
    // stays in inny.
    cel->KopiujZ(*zrodlo);
    EXPECT_TRUE(cel->Zablokowane());
    EXPECT_EQ(cel->LiczbaSztuk, 5);
    EXPECT_EQ(cel->wZleceniaP, zrodlo->wZleceniaP);
    EXPECT_EQ(cel->NrPartiiTr, 3);
    EXPECT_EQ(cel->MetodaHarm, QChar(u'B'));
    EXPECT_TRUE(cel->HwPrzod);
    EXPECT_FALSE(cel->PokazNaGancie);
    EXPECT_EQ(cel->wh, &inny);
    ASSERT_EQ(cel->ListaHProcesow.size(), 1u);
    EXPECT_EQ(cel->ListaHProcesow.front().get(), procesCelu);
    // KopiujZ takes over the flag alone, without the walk over the fields that SetZablokowane
    // makes.
    EXPECT_FALSE(procesCelu->ListaHPol.front()->Zablokowane) << "copying the lock does not lock fields";
}

TEST_F(ZlecenieHarmonogramu, LockingAnOrderLocksEveryField)
{
    THZlecenie* hz = DodajHZlecenie(wh_, ZlecenieZPoprzednikami(), 1);
    hz->SetZablokowane(true);
    for (const auto& p : hz->ListaHProcesow)
        for (const auto& pole : p->ListaHPol)
            EXPECT_TRUE(pole->Zablokowane);
    hz->SetZablokowane(false);
    EXPECT_FALSE(hz->ListaHProcesow.front()->ListaHPol.front()->Zablokowane);
}

TEST_F(ZlecenieHarmonogramu, StatesOfProcessesAndOrders)
{
    THZlecenie* hz = DodajHZlecenie(wh_, ZlecenieP({10, 10}, ws_), 1);
    THProces* hp = hz->ListaHProcesow.front().get();
    Ustaw(*hp->ListaHPol[0], 0, 10);
    Ustaw(*hp->ListaHPol[1], 10, 20);

    // Time 0 equals the first start, which still counts as waiting.
    UstawCzas(0);
    EXPECT_EQ(hp->StanRealizacji(), -2);
    EXPECT_EQ(hz->StanRealizacjiToSTR(), "Stan:oczekuje");
    UstawCzas(15);
    // At 15 the first field is done with 10 units and the second is halfway with 5: 15 of 20 units
    // are 75 per cent.
    EXPECT_EQ(hp->ZaawansowanieRealizacji(), 15);
    EXPECT_EQ(hp->StanRealizacji(), 75);
    EXPECT_EQ(hp->StanRealizacjiToSTR(), "Stan:realizowany (75%)");
    EXPECT_EQ(hz->StanRealizacji(), 75);
    EXPECT_EQ(hz->StanRealizacjiToSTR(), "Stan:realizowane (75%)");
    UstawCzas(20);
    EXPECT_EQ(hp->StanRealizacjiToSTR(), "Stan:zakonczony");
    EXPECT_EQ(hz->StanRealizacjiToSTR(), "Stan:zakonczone");

    // A process without fields and an order without processes have no units to take a share of and
    // count as waiting.
    THProces pusty(hp->wProcesuZ, nullptr);
    EXPECT_EQ(pusty.StanRealizacji(), -2);
    THZlecenie bezProcesow(nullptr, 1);
    EXPECT_EQ(bezProcesow.StanRealizacji(), -2);
}

} // namespace
