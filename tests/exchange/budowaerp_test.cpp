/*
 * Checks how ERP input becomes a production model: calendars, workstations, workers, competence
 * groups, processes and orders. Each test fills a TDaneWejsciowe, runs the import and then looks
 * the results up by id in the global model. Two steps differ in name only by a capital letter:
 * DaneZ_JSON_Wirtalon turns resource calendars into workstations, and DaneZ_JSON_WirtaLon builds
 * the operations. Tests that need the whole model call ZbudujModelERP instead. The model and the
 * import's progress hooks are shared state, so the fixture makes a fresh structure before a test
 * and clears the hooks after it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <limits>
#include <stdexcept>

#include "app/obslugaT.h"
#include "exchange/budowaerp.h"
#include "exchange/postepimportu.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/scripteddialogs.h"
#include "support/drzewoerp.h"
#include "support/folderimportu.h"

using namespace zorv::test;

namespace {

// Stands for an open end: the break after the last window, or the one break of a resource that is
// never available, runs up to this value.
constexpr int32_t kZawsze = std::numeric_limits<int32_t>::max();

// The lookups read the global model, so they return whatever the last import built. Their results
// are not owned by the test and can be null.
class BudowaERP : public FolderImportuTest {
protected:
    void SetUp() override
    {
        FolderImportuTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a missing
        // structure.
        ASSERT_TRUE(O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0));
    }
    void TearDown() override
    {
        // The hooks outlive a test. Without this reset, the throwing one set by the last test
        // would break whichever import ran next.
        PostepImportu() = {};
        FolderImportuTest::TearDown();
    }

    static TStanowisko* Stanowisko(const QString& id) { return SystemProdukcyjny()->StanowiskoById(id, false); }
    static TPracownik* Pracownik(const QString& id) { return SystemProdukcyjny()->PracownikById(id, false); }
    static TOperacjaTech* Operacja(const QString& id) { return ProgramProdukcji()->OpTechById(id, false); }
    // Group ids join the owning resource and the group, such as "1-5". Gives null when no group
    // has the id.
    static TGrupaKompetencji* Grupa(const QString& id)
    {
        for (const auto& g : SystemProdukcyjny()->ListaGrupKompetencji)
            if (g->Id == id)
                return g.get();
        return nullptr;
    }

    TDaneWejsciowe d_;
};

// One calendar case: the availability windows that go in, then the breaks and the end of the
// calendar base expected to come out.
struct TOkresy {
    std::vector<std::pair<int32_t, int32_t>> okna;
    std::vector<std::pair<int32_t, int32_t>> przerwy;
    // The end of the last window, or 0 when there is none; the open-ended last break does not
    // count.
    int32_t koniec;
};

class KalendarzeERP : public BudowaERP, public testing::WithParamInterface<TOkresy> {};

// Each window becomes a positive period and the breaks fill the rest from 0 up to kZawsze. Windows
// 0-480 and 600-960 leave 480-600 and 960 onwards; as the first window starts at 0, no empty break
// is made before it.
TEST_P(KalendarzeERP, WindowsGivePositivePeriodsAndTheBreaksBetween)
{
    const TOkresy& przyp = GetParam();
    TZasobKal& zk = DodajKalendarzERP(d_, 7, {}, 3);
    // The first window gets 80 and later ones 120, which shows that each period takes the
    // efficiency of its own window.
    Currency wydajnosc(80);
    for (const auto& [od, do_] : przyp.okna) {
        TZasobCzasWolny& w = DodajElement(zk.ZasobCzasyWolne);
        w.CzasOd = od;
        w.CzasDo = do_;
        w.Wydajnosc = wydajnosc;
        wydajnosc = Currency(120);
    }
    ASSERT_TRUE(DaneZ_JSON_Wirtalon(d_));

    TStanowisko* ws = Stanowisko(QStringLiteral("7"));
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->Pojemnosc, 3);
    const TKalendarz* k = ws->wKalendarza;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Id, QStringLiteral("7"));
    EXPECT_EQ(k->Nazwa, QStringLiteral("Kalendarz zasobu 7"));
    // Sizes are asserted before the loops, because the loops index the lists by the expected
    // counts.
    ASSERT_EQ(k->ListaOkresowPozytywnych_Wydajnosci.size(), przyp.okna.size());
    for (std::size_t i = 0; i < przyp.okna.size(); ++i) {
        const TOkres& o = *k->ListaOkresowPozytywnych_Wydajnosci[i];
        EXPECT_TRUE(o.Pozytywny);
        EXPECT_EQ(o.PoczatekInt(), przyp.okna[i].first);
        EXPECT_EQ(o.KoniecInt(), przyp.okna[i].second);
        EXPECT_EQ(o.Wydajnosc, i == 0 ? Currency(80) : Currency(120));
        // The instance number is not known beforehand, so the id is checked against the period's
        // own number.
        EXPECT_EQ(o.Id, QStringLiteral("OPN") + QString::number(o.NrInstancji));
    }
    ASSERT_EQ(k->ListaOkresowNiecykl.size(), przyp.przerwy.size());
    for (std::size_t i = 0; i < przyp.przerwy.size(); ++i) {
        const TOkres& o = *k->ListaOkresowNiecykl[i];
        EXPECT_FALSE(o.Pozytywny);
        EXPECT_EQ(o.PoczatekInt(), przyp.przerwy[i].first) << i;
        EXPECT_EQ(o.KoniecInt(), przyp.przerwy[i].second) << i;
        EXPECT_EQ(o.Wydajnosc, Currency(0));
        EXPECT_EQ(o.Nazwa, QStringLiteral("Przerwa(%1-%2)").arg(przyp.przerwy[i].first).arg(przyp.przerwy[i].second));
    }
    EXPECT_EQ(BazaKalendarzy()->koniec, przyp.koniec);
}

// The cases are a gap between two windows, a window that starts late and so needs a break before
// it, and no window at all, where one break covers all time.
INSTANTIATE_TEST_SUITE_P(
    Okna, KalendarzeERP,
    testing::Values(TOkresy{{{0, 480}, {600, 960}}, {{480, 600}, {960, kZawsze}}, 960},
                    TOkresy{{{100, 480}}, {{0, 100}, {480, kZawsze}}, 480},
                    TOkresy{{}, {{0, kZawsze}}, 0}));

// Resource 7 has no calendar and is known only from the operation's group. It still gets a
// workstation, so that the variant can point to one, but its calendar is a single break over all
// time.
TEST_F(BudowaERP, AResourceOnlyInAGroupIsNeverAvailable)
{
    DodajKalendarzERP(d_, 1, {{0, 100}});
    DodajOperacjeERP(DodajZlecenieERP(d_, 1), 11, {{1, 10}, {7, 20}});
    ASSERT_TRUE(DaneZ_JSON_Wirtalon(d_));
    // The calendars must be in place first: this step makes up a never-available calendar for a
    // resource that has none yet.
    ASSERT_EQ(DaneZ_JSON_WirtaLon(d_), 2);

    TStanowisko* ws = Stanowisko(QStringLiteral("7"));
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->Nazwa, QStringLiteral("7"));
    EXPECT_EQ(ws->Pojemnosc, 1);
    EXPECT_EQ(ws->Kod, QStringLiteral("1"));
    const TKalendarz* k = ws->wKalendarza;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazwa, QStringLiteral("7- brak wolnych terminów"));
    ASSERT_EQ(k->ListaOkresowNiecykl.size(), 1U);
    EXPECT_EQ(k->ListaOkresowNiecykl[0]->Nazwa, QStringLiteral("Niedostępny"));
    EXPECT_FALSE(k->ListaOkresowNiecykl[0]->Pozytywny);
    EXPECT_EQ(k->ListaOkresowNiecykl[0]->PoczatekInt(), 0);
    EXPECT_EQ(k->ListaOkresowNiecykl[0]->KoniecInt(), kZawsze);

    const TOperacjaTech* o = Operacja(QStringLiteral("11"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Nazwa, QStringLiteral("Operacja11"));
    EXPECT_EQ(o->WirtaLonZlecenie, QStringLiteral("1"));
    ASSERT_EQ(o->ListaWariantow.size(), 2U);
    // Variants keep the order of the group's resources, so the second one is resource 7 with its
    // time of 20.
    EXPECT_EQ(o->ListaWariantow[1]->wStanowiska, ws);
    EXPECT_EQ(o->ListaWariantow[1]->t, 20);
    EXPECT_EQ(o->ListaWariantow[1]->ID_zewnetrzny, 1);
}

// Resource 1 brings a dependent group 5 with resource 2 in it. The import shows this twice: in the
// variant's list of dependent resources, and as a competence group owned by workstation 1.
TEST_F(BudowaERP, ADependentGroupBelongsToItsWorkstation)
{
    DodajKalendarzERP(d_, 1, {{0, 100}});
    DodajKalendarzERP(d_, 2, {{0, 100}});
    TOperacja& o = DodajOperacjeERP(DodajZlecenieERP(d_, 1), 11, {{1, 10}});
    // The first resource of the first group is the one DodajOperacjeERP has just made from {1,
    // 10}.
    TZasob& r = *(*(*o.GrupyZasobow)[0]->Zasoby)[0];
    r.GrupaZalezna = std::make_unique<TGrupa>();
    r.GrupaZalezna->Id = 5;
    TZasob& zal = DodajElement(r.GrupaZalezna->Zasoby);
    zal.Id = 2;
    zal.Czas = 4;
    ASSERT_TRUE(ZbudujModelERP(d_));

    TStanowisko* ws1 = Stanowisko(QStringLiteral("1"));
    const TOperacjaTech* ot = Operacja(QStringLiteral("11"));
    ASSERT_NE(ot, nullptr);
    ASSERT_EQ(ot->ListaWariantow[0]->ListaZasobowZaleznych.size(), 1U);
    // Resource 2 is a workstation in this list and, further down, a worker in the group, so one
    // input id gives two model objects.
    EXPECT_EQ(ot->ListaWariantow[0]->ListaZasobowZaleznych[0], Stanowisko(QStringLiteral("2")));
    TGrupaKompetencji* g = Grupa(QStringLiteral("1-5"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Zalezna);
    EXPECT_EQ(g->ZasobNadrzedny, ws1);
    // The name is built from the operation and the group, unlike the id, which is built from the
    // owning resource and the group.
    EXPECT_EQ(g->Nazwa, QStringLiteral("11_5"));
    EXPECT_EQ(g->Id_zewnetrzny, 5);
    TPracownik* wp = Pracownik(QStringLiteral("2"));
    ASSERT_NE(wp, nullptr);
    ASSERT_EQ(g->ListaKompetencji.size(), 1U);
    EXPECT_EQ(g->ListaKompetencji[0]->wPracownika, wp);
    // The resource's Czas in the input becomes the worker's own time for this group.
    EXPECT_EQ(g->ListaKompetencji[0]->tWlasny, 4);
    ASSERT_EQ(ot->ListaKompetencji.size(), 1U);
    EXPECT_EQ(ot->ListaKompetencji[0]->wGrupyKompetencji, g);
}

// An additional group whose resource has a dependent group of its own,
// which has another: each nested group belongs to the nearest owner above.
TEST_F(BudowaERP, NestedDependentGroupsBelongToTheNearestOwnerAbove)
{
    TOperacja& o = DodajOperacjeERP(DodajZlecenieERP(d_, 1), 11, {{1, 10}});
    TGrupa& dodatkowa = DodajGrupeERP(o.GrupyZasobow, 9, {3});
    TZasob& r3 = *(*dodatkowa.Zasoby)[0];
    r3.GrupaZalezna = std::make_unique<TGrupa>();
    r3.GrupaZalezna->Id = 6;
    TZasob& r4 = DodajElement(r3.GrupaZalezna->Zasoby);
    r4.Id = 4;
    r4.GrupaZalezna = std::make_unique<TGrupa>();
    r4.GrupaZalezna->Id = 8;
    // The chain is now group 9 with resource 3, its group 6 with resource 4, and that one's group
    // 8 with resource 5.
    DodajElement(r4.GrupaZalezna->Zasoby).Id = 5;
    ASSERT_TRUE(ZbudujModelERP(d_));

    TStanowisko* ws3 = Stanowisko(QStringLiteral("3"));
    ASSERT_NE(ws3, nullptr);
    // A resource of an additional group is built as a workstation and as a worker, both with the
    // same name.
    EXPECT_EQ(ws3->Nazwa, QStringLiteral("3 dodatkowy"));
    ASSERT_NE(Pracownik(QStringLiteral("3")), nullptr);
    EXPECT_EQ(Pracownik(QStringLiteral("3"))->Nazwa, QStringLiteral("3 dodatkowy"));
    ASSERT_NE(Grupa(QStringLiteral("3-9")), nullptr);
    EXPECT_FALSE(Grupa(QStringLiteral("3-9"))->Zalezna);
    // Group 8 hangs directly on resource 4, yet its id is 3-8 and its owner is workstation 3, the
    // same as for group 6.
    for (const char* id : {"3-6", "3-8"}) {
        TGrupaKompetencji* g = Grupa(QString::fromLatin1(id));
        ASSERT_NE(g, nullptr) << id;
        EXPECT_TRUE(g->Zalezna);
        EXPECT_EQ(g->ZasobNadrzedny, ws3) << id;
    }
    EXPECT_NE(Pracownik(QStringLiteral("5")), nullptr);
}

// Both operations name resource 3 in an additional group. The worker must be found again by id the
// second time, and he then holds one competence for each operation.
TEST_F(BudowaERP, OneAdditionalResourceOfTwoOperationsIsOneWorker)
{
    TZlecenie& z = DodajZlecenieERP(d_, 1);
    DodajGrupeERP(DodajOperacjeERP(z, 11, {{1, 10}}).GrupyZasobow, 9, {3});
    DodajGrupeERP(DodajOperacjeERP(z, 12, {{1, 10}}).GrupyZasobow, 9, {3});
    ASSERT_TRUE(ZbudujModelERP(d_));
    EXPECT_EQ(SystemProdukcyjny()->ListaPracownikow.size(), 1U);
    EXPECT_EQ(SystemProdukcyjny()->ListaPracownikow[0]->ListaKompetencji.size(), 2U);
}

TEST_F(BudowaERP, TwoSuccessorsSplitTheProcessAndTheOrderGetsAJointProcess)
{
    DodajKalendarzERP(d_, 1, {{0, 1000}});
    TZlecenie& z = DodajZlecenieERP(d_, 1, QStringLiteral("Backward"), 700);
    for (int32_t id : {11, 12, 13})
        DodajOperacjeERP(z, id, {{1, 10}});
    DodajRelacjeERP(d_, 11, 12);
    DodajRelacjeERP(d_, 11, 13);
    ASSERT_TRUE(ZbudujModelERP(d_));

    const auto& procesy = ProgramProdukcji()->ListaProcesowT;
    // Operation 11 has two successors, so the chain cannot go on in one process: each operation
    // gets its own, and the joint process is the fourth.
    ASSERT_EQ(procesy.size(), 4U);
    const TProcesTech* p11 = Operacja(QStringLiteral("11"))->wProcesuT;
    const TProcesTech* p12 = Operacja(QStringLiteral("12"))->wProcesuT;
    const TProcesTech* p13 = Operacja(QStringLiteral("13"))->wProcesuT;
    EXPECT_EQ(p11->ListaOperacjiTechnol.size(), 1U);
    EXPECT_NE(p12, p13);
    // The cast only matches the element type of the list; nothing is changed through it.
    EXPECT_EQ(p12->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{const_cast<TProcesTech*>(p11)});
    EXPECT_EQ(p13->ListaPoprzednikowProcesu, std::vector<TProcesTech*>{const_cast<TProcesTech*>(p11)});
    // Relations that cross from one process to another are also kept as relations between
    // operations.
    EXPECT_EQ(ProgramProdukcji()->ListaRelacjiMiedzyOperacjami.size(), 2U);

    const TProcesTech* laczacy = procesy.back().get();
    EXPECT_TRUE(laczacy->Id.endsWith(QStringLiteral("xP"))) << laczacy->Id.toStdString();
    // The processes of 12 and 13 both end the order, and the joint process has two predecessors to
    // wait for.
    EXPECT_EQ(laczacy->ListaPoprzednikowProcesu.size(), 2U);
    ASSERT_EQ(laczacy->ListaOperacjiTechnol.size(), 1U);
    const TOperacjaTech& ol = *laczacy->ListaOperacjiTechnol[0];
    // The order's latest end is carried over to the joint operation.
    EXPECT_EQ(ol.WirtaLonDataStopMax, 700);
    ASSERT_EQ(ol.ListaWariantow.size(), 1U);
    // The joint operation needs a workstation like any other, so it gets a virtual one, and with a
    // time of 0 it adds nothing to the schedule.
    const TStanowisko* w = ol.ListaWariantow[0]->wStanowiska;
    EXPECT_EQ(w->Nazwa, QStringLiteral("wirtualny"));
    EXPECT_EQ(w->Symbol, QStringLiteral("w"));
    EXPECT_EQ(w->Pojemnosc, 65535);
    EXPECT_EQ(ol.ListaWariantow[0]->t, 0);

    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1U);
    const TZlecenieProd& zp = *ProgramProdukcji()->ListaZlecenP[0];
    // The order points to the joint process alone, and the other processes are reached from it
    // through the predecessor lists.
    EXPECT_EQ(zp.wProcesuZ->wProcesuT, laczacy);
    EXPECT_EQ(zp.Id, QStringLiteral("1"));
    EXPECT_EQ(zp.StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(zp.DueDate(), 700);
    EXPECT_EQ(zp.Status, QLatin1Char('p'));
}

TEST_F(BudowaERP, APercentageIsRoundedHalfToEven)
{
    const std::pair<double, int32_t> przypadki[] = {{50.5, 50}, {51.5, 52}, {30, 30}};
    for (const auto& [procent, oczekiwany] : przypadki) {
        TDaneWejsciowe d;
        // SetUp makes one structure for the whole test, while every case uses the ids 11 and 12
        // again. The old structure is removed first so that the lookups cannot find operations of
        // an earlier case.
        O_S->RPX_LikwidacjaStrukturObiektowych();
        ASSERT_TRUE(O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0));
        TZlecenie& z = DodajZlecenieERP(d, 1);
        DodajOperacjeERP(z, 11, {{1, 10}});
        DodajOperacjeERP(z, 12, {{1, 10}});
        DodajRelacjeERP(d, 11, 12, procent).Opoznienie = 3;
        ASSERT_TRUE(ZbudujModelERP(d));
        const TOperacjaTech* o = Operacja(QStringLiteral("11"));
        // With a single successor both operations stay in one process, numbered 10 and 20.
        EXPECT_EQ(o->wProcesuT, Operacja(QStringLiteral("12"))->wProcesuT);
        EXPECT_EQ(o->NrOperacji, 10);
        EXPECT_EQ(Operacja(QStringLiteral("12"))->NrOperacji, 20);
        // Within a process, the relation's percentage and delay are kept on the variant of the
        // earlier operation.
        EXPECT_EQ(o->ListaWariantow[0]->NastepnaPoProcentach, oczekiwany) << procent;
        EXPECT_EQ(o->ListaWariantow[0]->NastepnaOpoznienie, 3);
    }
}

// The booking from 100 to 130 supplies everything: the variant's time of 30 is its length, and its
// ends become the release and due dates of an order with the operation's id.
TEST_F(BudowaERP, APlannedOperationBecomesABlockedOrderDatedFromItsBooking)
{
    DodajOperacjeERP(DodajZlecenieERP(d_, 1), 11, {{1, 10}});
    DodajZaplanowanaERP(d_, 90, {{100, 130}});
    ASSERT_TRUE(ZbudujModelERP(d_));

    const TOperacjaTech* o = Operacja(QStringLiteral("90"));
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->WirtaLonZaplanowana);
    EXPECT_EQ(o->WirtaLonZlecenie, QStringLiteral("b"));
    EXPECT_EQ(o->Nazwa, QStringLiteral("Operacja zaplanowana 90"));
    EXPECT_EQ(o->wProcesuT->Nazwa, QStringLiteral("z"));
    ASSERT_EQ(o->ListaWariantow.size(), 1U);
    EXPECT_EQ(o->ListaWariantow[0]->t, 30);
    EXPECT_EQ(o->ListaWariantow[0]->wStanowiska->Id, QStringLiteral("4"));
    const TZlecenieProd* zp = ProgramProdukcji()->ZlecenieById(QStringLiteral("90"));
    ASSERT_NE(zp, nullptr);
    // An ordinary order gets 'p', as the joint process test shows; a planned one is marked 'b'.
    EXPECT_EQ(zp->Status, QLatin1Char('b'));
    EXPECT_EQ(zp->ReleaseDate(), 100);
    EXPECT_EQ(zp->DueDate(), 130);
    EXPECT_EQ(zp->Nazwa, o->wProcesuT->Id);
    // The ordinary order 1 and the one made for operation 90.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2U);
}

// Without bookings, first or after one, a planned operation still builds;
// after one it is unreachable behind it, which the planner is told.
TEST_F(BudowaERP, APlannedOperationWithoutBookingsBuilds)
{
    DodajKalendarzERP(d_, 4, {{0, 1000}});
    // The middle operation is the only one with a booking, so 91 shows the case with nothing
    // before it and 93 the case behind a booked one.
    DodajZaplanowanaERP(d_, 91, {});
    DodajZaplanowanaERP(d_, 92, {{5, 35}});
    DodajZaplanowanaERP(d_, 93, {});
    ASSERT_TRUE(ZbudujModelERP(d_));

    const TOperacjaTech* o91 = Operacja(QStringLiteral("91"));
    const TOperacjaTech* o93 = Operacja(QStringLiteral("93"));
    ASSERT_NE(o91, nullptr);
    ASSERT_NE(o93, nullptr);
    // With no booking there is no resource or time to make a variant from.
    EXPECT_TRUE(o91->ListaWariantow.empty());
    EXPECT_EQ(o93->wProcesuT, Operacja(QStringLiteral("92"))->wProcesuT);
    // A workstation with id 0, named as unknown, is made as well.
    EXPECT_NE(Stanowisko(QStringLiteral("0")), nullptr);
    EXPECT_EQ(Stanowisko(QStringLiteral("0"))->Nazwa, QStringLiteral("0zasób nieznany"));
    // Operation 92 takes 35 - 5 = 30 and comes before 93 in the same process, while 93 has a start
    // date of 0. It cannot start that early, so the message names both numbers.
    const QString oczekiwany = QStringLiteral("Uwaga dot. operacji zaplanowanej: ") + o93->Opis()
                               + QStringLiteral(". Termin operacji jest nieosiągalny ze względu na sumę czasów "
                                                "trwania operacji poprzedzających. \r MinSumaCzasowOperacji: 30\r "
                                                "Data Start: 0");
    // The whole list is compared, so the test also fails if 91 or 92 raises a message.
    EXPECT_EQ(dialogi_->Texts(), QStringList{oczekiwany});
}

// A step that fails keeps what it built, dumps the input and says so.
TEST_F(BudowaERP, AFailedStepDumpsTheInputAndSaysSo)
{
    O_S->Log_Rejestracja = true;
    DodajOperacjeERP(DodajZlecenieERP(d_, 1), 11, {{1, 10}});
    // Throwing from the progress hook breaks the step off in the middle of its work without
    // needing faulty input.
    PostepImportu().Procent = [](int) { throw std::runtime_error("przerwane"); };
    // The exception does not leave the step; the caller learns of the failure from -1.
    EXPECT_EQ(DaneZ_JSON_WirtaLon(d_), -1);
    // The process built before the throw stays in the model, as nothing is rolled back.
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1U);
    EXPECT_TRUE(O_S->Log.contains(QStringLiteral("błąd! (SystemProdukcyjny.DaneZ_JSON_Wirtalon)")));
    QFile zrzut(QDir::current().filePath(QString::fromLatin1(kZrzutSystemu)));
    // Opened without the Text flag, so Qt leaves line ends alone and the \r\n below is compared as
    // written to the file.
    ASSERT_TRUE(zrzut.open(QIODevice::ReadOnly));
    EXPECT_TRUE(zrzut.readAll().startsWith("wDaneWejsciowe\r\nDataStop = 0\r\n"));
}

} // namespace
