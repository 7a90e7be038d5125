/*
 * Exercises production orders from creation to removal: numbering, process instances built from a
 * graph of processes, dates kept both as units and as date-times, structure updates, copying.
 * Tests set up processes with the builder helpers, add orders through Program() and then inspect
 * the instances hanging from each order. The fixture sets time zero and a one-minute unit before a
 * test body runs, because the expected dates are computed from both. Some checks read side effects
 * instead of results, namely the lines of the report window and the texts of scripted dialogs, so
 * they must come after the call that produces them.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "model/blizniakidat.h"
#include "model/tprogramprodukcji.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

class Zlecenia : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        O_S->SetCzasZero(EncodeDateTime(2024, 1, 1, 0, 0, 0, 0));
        // Minuty below assumes this one-minute unit. A test that switches to another unit has to
        // work out its expected dates itself.
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        ws = System().DodajStanowisko(nullptr, nullptr);
    }

    // The lines the report window received; none while it never opened.
    static QStringList Raport()
    {
        const TStanFormReport* okno = Okno<TStanFormReport>();
        return okno ? okno->Memo1.Lines() : QStringList();
    }

    // A TDateTime counts days and a day has 1440 minutes, so n = 90 adds 0.0625. A negative n
    // gives a moment before time zero.
    TDateTime Minuty(int32_t n) const { return O_S->CzasZero() + n / 1440.0; }

    TStanowisko* ws = nullptr;
};

// Equal to the millisecond: conversions may differ in the last bits.
bool TaSamaChwila(TDateTime a, TDateTime b)
{
    // The tolerance is half a millisecond written in days, a day having 86400000 milliseconds.
    return std::abs(a.Value() - b.Value()) < 0.5 / 86400000.0;
}

QStringList Ids(const std::vector<TProcesZlec*>& lista)
{
    return Identyfikatory(lista);
}

TEST_F(Zlecenia, NewOrderHasItsDefaults)
{
    // No process and no source order are given, so the order has no instances. The last argument
    // asks for the default values; the numbering test below shows that false leaves Id empty and
    // Priorytet at 0.
    const TZlecenieProd* z = Program().DodajZlecenieP(nullptr, nullptr, true);
    EXPECT_EQ(z->Id, QStringLiteral("Z1"));
    EXPECT_EQ(z->NrInstancji, 1);
    EXPECT_EQ(z->Priorytet, 1);
    EXPECT_EQ(z->Nazwa, QStringLiteral("Zlecenie  Z1"));
    EXPECT_EQ(z->LiczbaSztuk_wZleceniu, 1);
    EXPECT_EQ(z->LiczbaSztuk_wPartii, 1);
    EXPECT_EQ(z->Kara, 1);
    EXPECT_EQ(z->StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(z->RodzajPrzeplywu, 1);
    EXPECT_EQ(z->Status, QLatin1Char('p'));
    EXPECT_EQ(z->IdGrupyKryteriowOceny, 1);
    EXPECT_EQ(z->CrPath, -1);
    EXPECT_EQ(z->ReleaseDate(), 0);
    EXPECT_EQ(z->DueDate(), 0);
    EXPECT_TRUE(TaSamaChwila(z->ReleaseDateDT(), O_S->CzasZero()));
    EXPECT_TRUE(TaSamaChwila(z->DueDateDT(), O_S->CzasZero()));
    EXPECT_TRUE(z->ListaProcesowZ.empty());
}

TEST_F(Zlecenia, OrderNumbersRestartOnlyOnAnEmptyList)
{
    auto& pp = Program();
    for (int i = 0; i < 3; ++i)
        pp.DodajZlecenieP(nullptr, nullptr, true);
    // Two orders remain after this, yet the next one is Z4: the number follows the count of orders
    // made, not the length of the list.
    pp.UsunZlecenieP(1);
    EXPECT_EQ(pp.DodajZlecenieP(nullptr, nullptr, true)->Id, QStringLiteral("Z4"));
    // An order made without defaults still advances the counter, hence 3 + 1 + 1 = 5 below.
    const TZlecenieProd* bezCech = pp.DodajZlecenieP(nullptr, nullptr, false);
    EXPECT_TRUE(bezCech->Id.isEmpty());
    EXPECT_EQ(bezCech->Priorytet, 0);
    EXPECT_EQ(pp.LiczbaInstancjiZlecen, 5);
    pp.UsunWszystkieZleceniaP();
    EXPECT_EQ(pp.LiczbaInstancjiZlecen, 0);
    // With the list empty, the leftover value 17 is ignored and numbering starts again from Z1.
    pp.LiczbaInstancjiZlecen = 17;
    EXPECT_EQ(pp.DodajZlecenieP(nullptr, nullptr, true)->Id, QStringLiteral("Z1"));
    // A position past the end must leave the single order in place.
    pp.UsunZlecenieP(5);
    EXPECT_EQ(pp.ListaZlecenP.size(), 1u);
}

TEST_F(Zlecenia, InstancesFollowTheMainProcessAndItsPredecessorsDeepestFirst)
{
    // P3 needs P1 and P2, P1 needs P4.
    auto& pp = Program();
    TProcesTech* p1 = DodajProces(pp, {1}, ws);
    TProcesTech* p2 = DodajProces(pp, {1}, ws);
    TProcesTech* p3 = DodajProces(pp, {1, 2}, ws);
    TProcesTech* p4 = DodajProces(pp, {1}, ws);
    Polacz(p1, p3);
    Polacz(p2, p3);
    Polacz(p4, p1);
    const TZlecenieProd* z = pp.DodajZlecenieP(p3, nullptr, true);
    // The main process P3 leads the list. Its predecessors follow in the order they were linked,
    // each one after its own predecessors: P4 is placed before P1, and P2 comes last. The Ids 1 to
    // 4 simply follow this order.
    EXPECT_EQ(ProcesyInstancji(*z), (QStringList{"P3", "P4", "P1", "P2"}));
    EXPECT_EQ(Identyfikatory(z->ListaProcesowZ), (QStringList{"1", "2", "3", "4"}));
    QStringList nazwy;
    for (const auto& pz : z->ListaProcesowZ) {
        nazwy << pz->Nazwa;
        EXPECT_EQ(pz->wZleceniaP, z);
        EXPECT_EQ(pz->ListaOperacjiZ.size(), pz->wProcesuT->ListaOperacjiTechnol.size());
    }
    EXPECT_EQ(nazwy, (QStringList{"PZ1", "PZ2", "PZ3", "PZ4"}));
    EXPECT_EQ(z->wProcesuZ, z->ListaProcesowZ[0].get());
    const auto& l = z->ListaProcesowZ;
    // The lists hold instance Ids, not process Ids. Here 3 stands for P1 and 4 for P2, while 2 is
    // the instance of P4, which precedes P1 only.
    EXPECT_EQ(Ids(l[0]->ListaPoprzednikowProcesuZ), (QStringList{"3", "4"}));
    EXPECT_EQ(Ids(l[2]->ListaPoprzednikowProcesuZ), QStringList{"2"});
    EXPECT_TRUE(l[1]->ListaPoprzednikowProcesuZ.empty());
    EXPECT_EQ(Ids(l[1]->ListaNastepnikowProcesuZ), QStringList{"3"});
    EXPECT_EQ(Ids(l[2]->ListaNastepnikowProcesuZ), QStringList{"1"});
    EXPECT_EQ(Ids(l[3]->ListaNastepnikowProcesuZ), QStringList{"1"});
    EXPECT_TRUE(l[0]->ListaNastepnikowProcesuZ.empty());
}

TEST_F(Zlecenia, SharedPredecessorHasOneInstance)
{
    // With two middle processes, P1 feeds P2 and P3, and both feed P4. P1 is reached along two
    // paths but must get one instance, whose successors are then both middle instances, 3 and 4.
    const Diament d = ZbudujDiament(Program(), 2, ws);
    const TZlecenieProd* z = Program().DodajZlecenieP(d.dol, nullptr, true);
    EXPECT_EQ(ProcesyInstancji(*z), (QStringList{"P4", "P1", "P2", "P3"}));
    const auto& l = z->ListaProcesowZ;
    EXPECT_EQ(Ids(l[1]->ListaNastepnikowProcesuZ), (QStringList{"3", "4"}));
    EXPECT_EQ(Ids(l[0]->ListaPoprzednikowProcesuZ), (QStringList{"3", "4"}));

    // A process without operations still gets its instance, with the same numbering and naming.
    const TZlecenieProd* jeden = Program().DodajZlecenieP(DodajProces(Program(), {}, nullptr), nullptr, true);
    ASSERT_EQ(jeden->ListaProcesowZ.size(), 1u);
    EXPECT_EQ(jeden->ListaProcesowZ[0]->Id, QStringLiteral("1"));
    EXPECT_EQ(jeden->ListaProcesowZ[0]->Nazwa, QStringLiteral("PZ1"));
}

TEST_F(Zlecenia, OperationInstancesTakeSerialNumbersAndTheOperationLimits)
{
    TProcesTech* p = DodajProces(Program(), {4, 6}, ws);
    TOperacjaTech* op = p->ListaOperacjiTechnol[1].get();
    // The second operation now has two variants, with times 6 and 9, which is where MinT 6 and
    // MaxT 9 below come from.
    op->DodajUsunWariant(System().DodajStanowisko(nullptr, nullptr), true)->t = 9;
    op->WirtaLonDataStartMin = 30;
    // This maximum is lower than the minimum start of 30. The instance does not take it as it is
    // but ends with DataStartMax equal to 30.
    op->WirtaLonDataStartMax = 20;
    op->WirtaLonDataStopMax = 500;
    op->WirtaLonKrytyczna = true;
    Program().DodajZlecenieP(nullptr, nullptr, true)->SetReleaseDate(15);
    // The counter is static and shared by every operation instance, so the expected numbers are
    // relative to its value just before the instances are made.
    const int32_t przed = TOperacjaZlec::LiczbaInstancjiOperacjiZ;
    TZlecenieProd* z = Program().ListaZlecenP[0].get();
    // The order was created without a process, so its instances appear only now. Its release date
    // of 15 is already set and passes to the process instance.
    z->UaktualnienieProcesuGlownego(p, false);
    const TProcesZlec& pz = *z->wProcesuZ;
    const TOperacjaZlec& druga = *pz.ListaOperacjiZ[1];
    EXPECT_EQ(pz.ListaOperacjiZ[0]->NrInstancji, przed + 1);
    EXPECT_EQ(druga.NrInstancji, przed + 2);
    EXPECT_TRUE(druga.Id.isEmpty());
    EXPECT_EQ(druga.DataStartMin(), 30);
    EXPECT_EQ(druga.DataStartMax, 30);
    EXPECT_EQ(druga.DataStopMax, 500);
    EXPECT_TRUE(druga.Krytyczna);
    EXPECT_EQ(druga.ReleaseDate, -1);
    ASSERT_EQ(druga.ListaWariantowOZ.size(), 2u);
    EXPECT_EQ(druga.ListaWariantowOZ[1]->T, 9);
    EXPECT_EQ(druga.WariantZ(op->ListaWariantow[1].get()), druga.ListaWariantowOZ[1].get());
    EXPECT_EQ(druga.MaxT(), 9);
    EXPECT_EQ(druga.MinT(), 6);
    // The instance's dates: the order's release and the last operation's
    // latest stop, each with its twin.
    EXPECT_EQ(pz.ReleaseDate(), 15);
    EXPECT_TRUE(TaSamaChwila(pz.ReleaseDateDT(), Minuty(15)));
    EXPECT_EQ(pz.DueDate(), 500);
    EXPECT_TRUE(TaSamaChwila(pz.DueDateDT(), Minuty(500)));
    // With no variants to compare, the maxima are 0 and the minima are the largest int32_t. Code
    // that reads a minimum has to expect that value.
    const TOperacjaZlec bezWariantow(p->DodajOperacje(true));
    EXPECT_EQ(bezWariantow.MaxT(), 0);
    EXPECT_EQ(bezWariantow.MaxTpz(), 0);
    EXPECT_EQ(bezWariantow.MaxK(), 0);
    EXPECT_EQ(bezWariantow.MinT(), 2147483647);
    EXPECT_EQ(bezWariantow.MinK(), 2147483647);
}

TEST_F(Zlecenia, InstanceReleaseSurvivesARecomputationFromTheDateTimes)
{
    TProcesTech* p = DodajProces(Program(), {1}, ws);
    TZlecenieProd* z = Program().DodajZlecenieP(nullptr, nullptr, true);
    z->SetReleaseDate(120);
    z->UaktualnienieProcesuGlownego(p, true);
    // This derives the units again from the date-times. The release of 120 survives only if the
    // instance's date-time was set together with its units when the instance was built; otherwise
    // the old date-time would overwrite it.
    Program().PrzeliczDatyInt_bezZmianyDT();
    EXPECT_EQ(z->wProcesuZ->ReleaseDate(), 120);
}

TEST_F(Zlecenia, EverySetterKeepsTheTwinInStep)
{
    // Neither object belongs to the program, so the setters are tried without an order list or a
    // process behind them.
    TZlecenieProd z;
    TProcesZlec pz(nullptr);
    // One date seen from both sides, as units and as a date-time. Wrapping the accessors in
    // functions lets orders and process instances go through the same steps. The lambdas capture z
    // and pz by reference, so the table must not outlive them.
    struct Blizniak {
        const char* nazwa;
        std::function<void(int32_t)> ustawJednostki;
        std::function<void(TDateTime)> ustawDate;
        std::function<int32_t()> jednostki;
        std::function<TDateTime()> data;
    };
    const Blizniak blizniaki[] = {
        {"order release", [&](int32_t n) { z.SetReleaseDate(n); }, [&](TDateTime d) { z.SetReleaseDateDT(d); },
         [&] { return z.ReleaseDate(); }, [&] { return z.ReleaseDateDT(); }},
        {"order due", [&](int32_t n) { z.SetDueDate(n); }, [&](TDateTime d) { z.SetDueDateDT(d); },
         [&] { return z.DueDate(); }, [&] { return z.DueDateDT(); }},
        {"instance release", [&](int32_t n) { pz.SetReleaseDate(n); }, [&](TDateTime d) { pz.SetReleaseDateDT(d); },
         [&] { return pz.ReleaseDate(); }, [&] { return pz.ReleaseDateDT(); }},
        {"instance due", [&](int32_t n) { pz.SetDueDate(n); }, [&](TDateTime d) { pz.SetDueDateDT(d); },
         [&] { return pz.DueDate(); }, [&] { return pz.DueDateDT(); }},
    };
    for (const Blizniak& b : blizniaki) {
        SCOPED_TRACE(b.nazwa);
        b.ustawJednostki(90);
        EXPECT_TRUE(TaSamaChwila(b.data(), Minuty(90)));
        b.ustawJednostki(0);
        EXPECT_TRUE(TaSamaChwila(b.data(), O_S->CzasZero()));
        // The extra 20 seconds are a third of a unit and do not show in the result, which stays at
        // 45.
        b.ustawDate(Minuty(45) + 20.0 / 86400);
        EXPECT_EQ(b.jednostki(), 45);
        // A moment 30 minutes before time zero gives 30, not -30: the units hold the distance
        // without its sign.
        b.ustawDate(Minuty(-30));
        EXPECT_EQ(b.jednostki(), 30);
        b.ustawDate(O_S->CzasZero());
        EXPECT_EQ(b.jednostki(), 0);
    }
    // From 2024 to the end of year 9999 there are about 4.2 billion minutes, more than an int32_t
    // can hold. The conversion has to stop at the largest value instead of wrapping round.
    EXPECT_EQ(JednostkiZDaty(EncodeDate(9999, 12, 31)), 2147483647);
}

TEST_F(Zlecenia, RecomputationFollowsTheChangedTimeModel)
{
    TZlecenieProd* z = Program().DodajZlecenieP(DodajProces(Program(), {1}, ws), nullptr, true);
    z->SetReleaseDate(60);
    z->SetDueDate(120);
    z->wProcesuZ->SetReleaseDate(60);
    z->wProcesuZ->SetDueDate(300);
    // Changing the unit is followed by an explicit recomputation. The units stay as they are and
    // the date-times are derived afresh, so 60 now means 60 hours, or 2.5 days after time zero.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kGodzina, 1});
    Program().PrzeliczDaty();
    EXPECT_TRUE(TaSamaChwila(z->ReleaseDateDT(), O_S->CzasZero() + 60 / 24.0));
    EXPECT_TRUE(TaSamaChwila(z->DueDateDT(), O_S->CzasZero() + 120 / 24.0));
    EXPECT_TRUE(TaSamaChwila(z->wProcesuZ->ReleaseDateDT(), O_S->CzasZero() + 60 / 24.0));
    // The due date-time of the process instance is the exception: PrzeliczDaty leaves it at 300
    // minutes, although the release date of the same instance is recomputed.
    EXPECT_TRUE(TaSamaChwila(z->wProcesuZ->DueDateDT(), Minuty(300)));

    z->SetReleaseDateDT(O_S->CzasZero() + 2.0);
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    // This is the opposite direction, with date-times kept and units derived. Two days make 2880
    // minutes, and the due date, fixed earlier at 120 hours or five days, makes 7200.
    Program().PrzeliczDatyInt_bezZmianyDT();
    EXPECT_EQ(z->ReleaseDate(), 2880);
    EXPECT_EQ(z->DueDate(), 7200);
}

TEST_F(Zlecenia, StructureOfAChainOrADiamondIsUnchangedWhenInstancesMatch)
{
    auto& pp = Program();
    const std::vector<TProcesTech*> lancuch = Lancuch(pp, 4, ws);
    const Diament d = ZbudujDiament(pp, 3, ws);
    // The main process lists a predecessor that is also reachable through
    // another one.
    TProcesTech* x = DodajProces(pp, {1}, ws);
    TProcesTech* y = DodajProces(pp, {1}, ws);
    TProcesTech* glowny = DodajProces(pp, {1}, ws);
    Polacz(x, glowny);
    Polacz(y, glowny);
    Polacz(x, y);
    for (TProcesTech* p : {lancuch.back(), d.dol, glowny}) {
        TZlecenieProd* z = pp.DodajZlecenieP(p, nullptr, true);
        // The value 77 serves as a marker. Rebuilding an order replaces its instances and so loses
        // the date, which shows later whether a rebuild took place.
        z->ListaProcesowZ.back()->SetReleaseDate(77);
        EXPECT_FALSE(z->ZmienionaStruktura(p)) << p->Id.toStdString();
    }
    // With false, only orders whose structure differs are rebuilt. All three match here, so the
    // markers must survive and nothing may be reported.
    pp.AktualizacjaStrukturProcesowWZleceniach(false);
    for (const auto& z : pp.ListaZlecenP)
        EXPECT_EQ(z->ListaProcesowZ.back()->ReleaseDate(), 77) << z->Id.toStdString();
    EXPECT_TRUE(Raport().isEmpty());
    // With true, orders are rebuilt even when they match, and the marker falls back to the default
    // release of 0.
    pp.AktualizacjaStrukturProcesowWZleceniach(true);
    EXPECT_EQ(pp.ListaZlecenP[0]->ListaProcesowZ.back()->ReleaseDate(), 0);
}

TEST_F(Zlecenia, StructureChangeIsReportedAndRebuilt)
{
    auto& pp = Program();
    const std::vector<TProcesTech*> lancuch = Lancuch(pp, 3, ws);
    TZlecenieProd* z = pp.DodajZlecenieP(lancuch.back(), nullptr, true);
    z->Nazwa = QStringLiteral("Wał");
    TProcesTech* nowy = DodajProces(pp, {1}, ws);
    // The new process P4 becomes a second predecessor of P2, the middle link of the chain, so the
    // change lies below the main process and not on it.
    Polacz(nowy, lancuch[1]);
    // The comparison itself writes the report line; the instances are not replaced until the
    // update that follows.
    EXPECT_TRUE(z->ZmienionaStruktura(lancuch.back()));
    EXPECT_EQ(Raport(), QStringList{"Uwaga! została uaktualniona struktura procesów w zleceniu Z1(Wał). Daty w "
                                  "podprocesach zlecenia zostały zastąpione domyślnymi."});
    // P1 is not the main process of the order but only a distant predecessor. The order must still
    // be found through it, rebuilt and acknowledged with true.
    EXPECT_TRUE(pp.AktualizacjaStrukturProcesowWZleceniachZProcesemT(lancuch[0], false));
    EXPECT_EQ(ProcesyInstancji(*z), (QStringList{"P3", "P1", "P4", "P2"}));
    EXPECT_NE(z->CrPath, -1);

    // A process taken out of the structure leaves a surplus instance.
    pp.UsunSladProcesuTZeSrukturProcesow(nowy);
    // The comparison has to notice surplus instances as well as missing ones. All processes of the
    // structure still have an instance at this point, but the one for P4 no longer belongs to it.
    EXPECT_TRUE(z->ZmienionaStruktura(lancuch.back()));
    pp.AktualizacjaStrukturProcesowWZleceniach(false);
    EXPECT_EQ(ProcesyInstancji(*z), (QStringList{"P3", "P1", "P2"}));

    // P4 is no longer part of any order, so there is nothing to update and the result is false,
    // just as for a null process.
    EXPECT_FALSE(pp.AktualizacjaStrukturProcesowWZleceniachZProcesemT(nowy, false));
    EXPECT_FALSE(pp.AktualizacjaStrukturProcesowWZleceniachZProcesemT(nullptr, false));
}

TEST_F(Zlecenia, OrdersWithoutMainInstanceAreSkipped)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {1}, ws);
    pp.DodajZlecenieP(nullptr, nullptr, true);
    TZlecenieProd* z = pp.DodajZlecenieP(p, nullptr, true);
    // Even a forced update must pass over the first order, which has no main process to rebuild
    // from, and go on to the second.
    pp.AktualizacjaStrukturProcesowWZleceniach(true);
    EXPECT_TRUE(pp.ListaZlecenP[0]->ListaProcesowZ.empty());
    EXPECT_EQ(z->ListaProcesowZ.size(), 1u);
    EXPECT_EQ(pp.ZlecenieByProcesT(p), z);
    EXPECT_EQ(pp.ZlecenieByProcesT(nullptr), nullptr);
    EXPECT_EQ(pp.ZlecenieById(QStringLiteral("Z2")), z);
    // Ids are compared with regard to case, so z2 does not find Z2.
    EXPECT_EQ(pp.ZlecenieById(QStringLiteral("z2")), nullptr);
    // The description is taken first because the dialog text checked next is a side effect of it.
    // An order without a process instance raises the message but still yields a full text with the
    // process name and Id left blank.
    const QString opis = pp.ListaZlecenP[0]->Opis();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"wZleceniaP = nil"});
    EXPECT_TRUE(opis.endsWith(QStringLiteral("Proces Glowny =  ()")));
}

TEST_F(Zlecenia, Description)
{
    TProcesTech* p = DodajProces(Program(), {1}, ws);
    TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
    z->SetReleaseDate(5);
    z->SetDueDate(50);
    z->RodzajPrzeplywu = 2;
    EXPECT_EQ(z->Opis(), QStringLiteral("Id = Z1, Zlecenie  Z1, Strategia Harm. = Forward, Bgn Date = 5, Due Date = "
                                        "50, Przepływ = Niezależny(2), Proces Glowny = Proces T. 1 (P1)"));
    // The value 7 has no name among the flow kinds, so only the number in brackets is printed.
    z->RodzajPrzeplywu = 7;
    EXPECT_TRUE(z->Opis().contains(QStringLiteral("Przepływ = (7)")));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(Zlecenia, CopyTakesInstancesAndDataButNotStatusOrIdentity)
{
    auto& pp = Program();
    const Diament d = ZbudujDiament(pp, 2, ws);
    TZlecenieProd* zr = pp.DodajZlecenieP(d.dol, nullptr, true);
    zr->Status = QLatin1Char('n');
    zr->Symbol = QStringLiteral("S");
    zr->LiczbaSztuk_wPartii = 3;
    zr->SetReleaseDate(40);
    zr->SetDueDate(400);
    zr->wZasobuKrytycznego = ws;
    // Run on the source before copying; the copy is still expected to start with CrPath at -1.
    zr->ObliczSciezkeKrytyczna_i_Luzy();
    // These odd values sit on the third instance only, so the checks below can tell real copying
    // from a rebuild with default Ids and dates.
    zr->ListaProcesowZ[2]->Id = QStringLiteral("X");
    zr->ListaProcesowZ[2]->ListaOperacjiZ[0]->Uwagi = QStringLiteral("pilne");
    zr->ListaProcesowZ[2]->ListaOperacjiZ[0]->ReleaseDate = 33;
    // No process is passed: the copy gets its instances from the source order. Id and NrInstancji
    // come from the counter, Status returns to 'p' and Symbol stays empty.
    TZlecenieProd* k = pp.DodajZlecenieP(nullptr, zr, true);
    EXPECT_EQ(k->Id, QStringLiteral("Z2"));
    EXPECT_EQ(k->NrInstancji, 2);
    EXPECT_EQ(k->Status, QLatin1Char('p'));
    EXPECT_TRUE(k->Symbol.isEmpty());
    EXPECT_EQ(k->CrPath, -1);
    EXPECT_EQ(k->LiczbaSztuk_wPartii, 3);
    EXPECT_TRUE(TaSamaChwila(k->ReleaseDateDT(), Minuty(40)));
    EXPECT_EQ(k->DueDate(), 400);
    EXPECT_EQ(k->wZasobuKrytycznego, ws);
    EXPECT_EQ(ProcesyInstancji(*k), ProcesyInstancji(*zr));
    EXPECT_EQ(Identyfikatory(k->ListaProcesowZ), (QStringList{"1", "2", "X", "4"}));
    EXPECT_EQ(k->wProcesuZ, k->ListaProcesowZ[0].get());
    const TOperacjaZlec& oz = *k->ListaProcesowZ[2]->ListaOperacjiZ[0];
    // The remark is not copied word for word: the prefix marks it as having come through the
    // copying method.
    EXPECT_EQ(oz.Uwagi, QStringLiteral("-KopiujWartosciZ-pilne"));
    EXPECT_EQ(oz.ReleaseDate, 33);
    EXPECT_EQ(oz.ES, -1);
    // The back pointer must lead to the copy's own instance. If it still pointed into the source,
    // removing the source would leave it dangling.
    EXPECT_EQ(oz.wProcesZlec, k->ListaProcesowZ[2].get());
    EXPECT_EQ(Ids(k->ListaProcesowZ[0]->ListaPoprzednikowProcesuZ), (QStringList{"X", "4"}));
    EXPECT_EQ(k->ListaProcesowZ[0]->wZleceniaP, k);
}

TEST_F(Zlecenia, CopyingTheSelectedOrderPlacesItAfterTheSource)
{
    auto& pp = Program();
    // There are no orders and no processes yet, so there is nothing to copy and nothing to start
    // from.
    EXPECT_EQ(pp.KopiujZaznaczoneZlecenie(0, false), nullptr);
    TProcesTech* p = DodajProces(pp, {1}, ws);
    // With a process but no orders, the same call creates the first order, using that process as
    // its main one.
    TZlecenieProd* pierwsze = pp.KopiujZaznaczoneZlecenie(0, false);
    ASSERT_NE(pierwsze, nullptr);
    EXPECT_EQ(pierwsze->wProcesuZ->wProcesuT, p);
    pp.DodajZlecenieP(p, nullptr, true);
    // With true the copy goes to the end of the list. It becomes Z3, after Z2 added just above.
    const TZlecenieProd* naKoniec = pp.KopiujZaznaczoneZlecenie(0, true);
    EXPECT_EQ(pp.ListaZlecenP.back().get(), naKoniec);
    // The hook supplies the current time of the event board. The next copy must take 25 as its
    // release date, in units and as a date-time alike.
    pp.Harmonogramy.CzasTablicyZdarzen = [] { return 25; };
    const TZlecenieProd* zaZrodlem = pp.KopiujZaznaczoneZlecenie(0, false);
    // Z4 is the newest order but stands second, directly behind its source Z1.
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z4", "Z2", "Z3"}));
    EXPECT_EQ(zaZrodlem->ReleaseDate(), 25);
    EXPECT_TRUE(TaSamaChwila(zaZrodlem->ReleaseDateDT(), Minuty(25)));
    EXPECT_EQ(pp.KopiujZaznaczoneZlecenie(9, false), nullptr);
}

TEST_F(Zlecenia, RemovingTheSelectedOrderKeepsTheLastAndAskedOnes)
{
    auto& pp = Program();
    TProcesTech* p = DodajProces(pp, {1}, ws);
    TZlecenieProd* z1 = pp.DodajZlecenieP(p, nullptr, true);
    // The last remaining order is never removed this way, so the list keeps its one entry.
    pp.UsunZaznaczoneZlecenie(0);
    EXPECT_EQ(pp.ListaZlecenP.size(), 1u);
    const TZlecenieProd* z2 = pp.DodajZlecenieP(p, nullptr, true);
    pp.DodajZlecenieP(p, nullptr, true);
    std::vector<const TZlecenieProd*> pytane;
    bool rozpoczete = true;
    // The hook decides whether an order may go: false keeps it in the list. Recording each
    // argument shows that the right order was asked about, once for the refused attempt and once
    // for the accepted one.
    pp.Harmonogramy.UsunZlecenieZHarmonogramu = [&](TZlecenieProd* w) {
        pytane.push_back(w);
        return !rozpoczete;
    };
    pp.UsunZaznaczoneZlecenie(1);
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z2", "Z3"}));
    rozpoczete = false;
    pp.UsunZaznaczoneZlecenie(1);
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z1", "Z3"}));
    EXPECT_EQ(pytane, (std::vector<const TZlecenieProd*>{z2, z2}));
    // Taken out, not freed: the schedule may still refer to it.
    EXPECT_NE(LiveAs<TZlecenieProd>(z2), nullptr);
    // Without a hook nobody is asked and the order is removed straight away.
    pp.Harmonogramy.UsunZlecenieZHarmonogramu = nullptr;
    pp.UsunZaznaczoneZlecenie(0);
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), QStringList{"Z3"});
    EXPECT_NE(LiveAs<TZlecenieProd>(z1), nullptr);
    pp.Czyszczenie();
    // Orders taken out are freed only by Czyszczenie. From here on z1 is a stale pointer, used
    // only as an address to look up and not to be dereferenced.
    EXPECT_EQ(LiveAs<TZlecenieProd>(z1), nullptr);
}

} // namespace
