/*
 * Books consumed work on workstations and workers and checks whether SprawdzTjZuzytyOperacji
 * accepts it against the norm of the operation. The norm is unit time times batch size times the
 * number of resources, from the smallest to the largest choice. Each test prepares one operation
 * or a few, books terms through the fixture and reads the verdict, the text handed back and the
 * problems collected in wh_. Several tests check the same booking twice with one setting changed,
 * to show that this setting alone decides.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/normytjzuzytego.h"
#include "support/walidacjafixture.h"

namespace {

using zorv::test::Termin;

// One operation of unit time 5 for a batch of 2: the norm is 10 - 10.
class NormyTjZuzytego : public zorv::test::WalidacjaTest {
protected:
    void SetUp() override
    {
        WalidacjaTest::SetUp();
        hz_ = Zlecenie({5}, 2);
        pole_ = hz_->ListaHProcesow.front()->ListaHPol.front().get();
    }

    THProces& Proces() const { return *hz_->ListaHProcesow.front(); }
    TOperacjaZlec& OpZ() const { return *pole_->wOperacjiZ; }
    TOperacjaTech& Operacja() const { return *pole_->wOperacjiZ->wOperacjiTech; }
    // Work of repeated calls adds up: booking 2500000000 and then 1 is reported as 2500000001.
    const TTermin* Praca(double tjR) { return Termin(*Uzupelnienie(*whs_, *pole_), 0, 20, 1, 0, tjR); }

    bool Sprawdz()
    {
        QString s;
        return SprawdzTjZuzytyOperacji(Proces(), s);
    }

    THZlecenie* hz_ = nullptr;
    THPole* pole_ = nullptr;
};

// The results fit rounding up with a small tolerance: 9.2 counts as 10 and passes, 8.9 counts as 9
// and 10.5 as 11, which fail, while 10.0000001 is still 10.
TEST_F(NormyTjZuzytego, WorkstationWorkWithinTheNormPasses)
{
    struct Przypadek {
        double tjR;
        bool zgodny;
    };
    for (const Przypadek p : {Przypadek{10.0, true}, {9.2, true}, {10.0000001, true}, {8.9, false}, {10.5, false}}) {
        // Problems and bookings are both emptied for each case, otherwise the work of earlier
        // cases would be added to this one.
        wh_.ListaProblemow.clear();
        whs_->ListaUzupelnienHPol.clear();
        Praca(p.tjR);
        EXPECT_EQ(Sprawdz(), p.zgodny) << p.tjR;
        EXPECT_EQ(wh_.ListaProblemow.size(), p.zgodny ? 0u : 1u) << p.tjR;
    }
}

TEST_F(NormyTjZuzytego, WorkOutsideTheNormMarksTheOperationAndRaisesErr5)
{
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, nullptr);
    // The second variant and the second resource widen the norm to 10 - 24. The booked 24.5 is
    // then reported as 25, just above it.
    Operacja().DodajUsunWariant(ws2, true)->t = 6;
    Operacja().LiczbaZasobowMax = 2;
    Praca(24.5);
    // An earlier note must be replaced, not extended: the text expected below no longer contains
    // it.
    OpZ().Uwagi = QStringLiteral("dawna");

    QString s;
    EXPECT_FALSE(SprawdzTjZuzytyOperacji(Proces(), s));
    EXPECT_EQ(OpZ().Uwagi, QStringLiteral("Niezgodność czasu tj operacji <op>") + Operacja().Id + "\r\n");
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "ERR5");
    EXPECT_EQ(p.wOperacjiZ, &OpZ());
    EXPECT_EQ(p.Opis, "Czas wykonania operacji niezgodny z normą (ERR 5)");
    EXPECT_EQ(p.Przyczyna, "stanowiska: zaplanowano 25, a norma to 10 - 24.") << "5 x 2 x 1 to 6 x 2 x 2";
    EXPECT_EQ(s, p.Przyczyna);
}

TEST_F(NormyTjZuzytego, AnotherLeadingGroupOfTheErpDataIsNotReported)
{
    // Any value other than the variant's own number will do. The same booking of 30 fails once the
    // numbers match, so the first pass is due to the group alone.
    Operacja().WirtaLonId_GrupaWiodaca = Operacja().ListaWariantow.front()->ID_zewnetrzny + 1;
    Praca(30.0);
    EXPECT_TRUE(Sprawdz());
    EXPECT_TRUE(wh_.ListaProblemow.empty());
    Operacja().WirtaLonId_GrupaWiodaca = Operacja().ListaWariantow.front()->ID_zewnetrzny;
    EXPECT_FALSE(Sprawdz());
}

// The ERP system's booking of a planned operation carries no consumed work:
// weighing it against the norm failed every schedule of such an order.
TEST_F(NormyTjZuzytego, AnOperationTheErpPlannedIsNotWeighed)
{
    Operacja().WirtaLonZaplanowana = true;
    Praca(0.0);
    EXPECT_TRUE(Sprawdz());
    EXPECT_TRUE(wh_.ListaProblemow.empty());
    Operacja().WirtaLonZaplanowana = false;
    EXPECT_FALSE(Sprawdz());
}

// With an own time of 3, a batch of 2 and one to two workers the group's norm is 6 to 12, so 14 is
// too much. The workstation's 10 stays within its own norm, which leaves exactly one problem.
TEST_F(NormyTjZuzytego, AGroupOfWorkersHasTheNormOfItsOwnTime)
{
    O_S->UstawieniaINI.UseHRPlanning = true;
    TGrupaKompetencji* grupa = zorv::test::DodajGrupe(System(), 1);
    auto k = std::make_unique<TKompetencja>();
    k->wGrupyKompetencji = grupa;
    k->tWlasny = 3;
    k->LiczbaLubPriorytetMin = 1;
    k->LiczbaLubPriorytetMax = 2;
    Operacja().ListaKompetencji.push_back(std::move(k));
    wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(System().ListaPracownikow.back().get()));
    Praca(10.0);
    TUzupelnienieHPola* pracownik = Uzupelnienie(*wh_.ListaHPracownikow.back(), *pole_);
    // Ties the worker's booking to the group whose norm it is weighed against.
    pracownik->whGrupyKompetencji = wh_.ListaHGrupKompetencji.back().get();
    Termin(*pracownik, 0, 20, 1, 0, 14.0);

    EXPECT_FALSE(Sprawdz());
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    EXPECT_EQ(wh_.ListaProblemow.front()->Przyczyna,
              QStringLiteral("zasoby grupy ") + grupa->Id + QStringLiteral(": zaplanowano 14, a norma to 6 - 12."));
}

TEST_F(NormyTjZuzytego, SubstituteUnitsCountInUnitsOfTheSlowestVariant)
{
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, nullptr);
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws2));
    Operacja().ListaWariantow.front()->t = 2;
    Operacja().DodajUsunWariant(ws2, true)->t = 4;
    Operacja().ZamianaZasobow = true;
    Praca(2.0);
    THPole* czesc = Czesc(*pole_);
    Termin(*Uzupelnienie(*wh_.ListaHStanowisk.back(), *czesc), 20, 30, 1, 0, 4.0);
    EXPECT_TRUE(Sprawdz()) << "2 units on the fast one are 4 of the slow one: 8 in the norm 8 - 8";

    // Two more on the slow variant make 10 in its units, over 8. The plain sum is 2 + 4 + 2 = 8,
    // so only the substitute rule objects.
    Termin(*czesc->ListaUzupelnien.front(), 30, 40, 1, 0, 2.0);
    EXPECT_FALSE(Sprawdz());
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u) << "8 units stay within the plain norm 4 - 8";
    EXPECT_EQ(wh_.ListaProblemow.front()->Przyczyna,
              "grupa zamienna stanowisk: wykonano 10, a norma to 8 - 8 (w jednostkach najdłuższego wariantu).");
}

// The second operation is split into two fields and the swap puts one of them ahead of the first
// operation. Work must be gathered by operation, not by neighbouring fields: 3 + 3 = 6 matches 3 x
// 2, and 4 + 3 = 7 does not.
TEST_F(NormyTjZuzytego, OperationsAreFoundWhereverTheirFieldsStand)
{
    THZlecenie* hz = Zlecenie({5, 3}, 2);
    THProces& hp = *hz->ListaHProcesow.front();
    THPole* pierwsza = hp.ListaHPol[0].get();
    THPole* druga = hp.ListaHPol[1].get();
    THPole* czesc = Czesc(*druga);
    std::swap(hp.ListaHPol[0], hp.ListaHPol[1]);
    Termin(*Uzupelnienie(*whs_, *pierwsza), 0, 10, 1, 0, 10.0);
    Termin(*Uzupelnienie(*whs_, *druga), 10, 13, 1, 0, 3.0);
    Termin(*Uzupelnienie(*whs_, *czesc), 13, 16, 1, 0, 3.0);
    QString s;
    EXPECT_TRUE(SprawdzTjZuzytyOperacji(hp, s));
    czesc->ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.tjZuzytyR = 4.0; });
    EXPECT_FALSE(SprawdzTjZuzytyOperacji(hp, s));
    EXPECT_EQ(s, "stanowiska: zaplanowano 7, a norma to 6 - 6.");
}

// Without a schedule there is no list to put a problem on, but the verdict is still false and the
// operation still gets its note.
TEST_F(NormyTjZuzytego, AProcessOutsideASchedulerReportsNoProblem)
{
    Praca(30.0);
    Proces().wh = nullptr;
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(wh_.ListaProblemow.empty());
    EXPECT_FALSE(OpZ().Uwagi.isEmpty());
}

// The product 2500000000 is above the 32-bit limit of 2147483647. One unit more must still be told
// apart, so the sum has to keep its last digit.
TEST_F(NormyTjZuzytego, AHugeBatchHasItsNormIn64Bits)
{
    Operacja().ListaWariantow.front()->t = 50000;
    hz_->LiczbaSztuk = 50000;
    Praca(2500000000.0);
    EXPECT_TRUE(Sprawdz()) << "50000 x 50000 does not wrap into a negative norm";
    Praca(1.0);
    QString s;
    EXPECT_FALSE(SprawdzTjZuzytyOperacji(Proces(), s));
    EXPECT_EQ(s, "stanowiska: zaplanowano 2500000001, a norma to 2500000000 - 2500000000.");
}

} // namespace
