/*
 * Builds schedules from a small demonstration programme and copies them, checking their structure,
 * ownership and numbers. UtworzHarmonogramRS does both jobs: given null it builds from the
 * programme, given a schedule it copies that one. The first fixture sets up the programme, and the
 * second adds a schedule with two placed fields, so that a copy has bookings to carry over. For
 * the last test a schedule is turned into text by the positions of its objects, which makes two
 * copies comparable although their addresses differ.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "app/obslugaT.h"
#include "coverage/listyzajetosci.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;
using zorv::test::DodajProces;
using zorv::test::Umiesc;

// The break fields a scheduled resource owns: start, end and break Id.
struct TPrzerwaPola {
    int32_t start;
    int32_t koniec;
    THStanowisko* stanowisko;
    bool operator==(const TPrzerwaPola&) const = default;
};

// Takes the values out of the fields in list order, so that a test can compare all breaks of a
// resource at once.
std::vector<TPrzerwaPola> PolaPrzerw(const THZasob& z)
{
    std::vector<TPrzerwaPola> wynik;
    for (const auto& pole : z.PolaPrzerw())
        wynik.push_back({pole->tRozp(), pole->tZak, pole->wHStanowiska});
    return wynik;
}

class BudowaHarmonogramu : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the programme is built inside the environment it
        // prepares.
        HarmonogramTest::SetUp();
        p_ = ZbudujProgramPokazowy();
    }

    THistoriaRS& Historia() const { return *HistoriaRS(); }

    // Null means there is no source schedule, so the result comes from the programme as it stands
    // at the time of the call.
    std::unique_ptr<THarm_RS> Zbuduj() const { return Historia().UtworzHarmonogramRS(nullptr); }

    // (pieces, batch number) of the scheduled orders of z.
    static std::vector<std::pair<int32_t, int32_t>> Partie(const THarm_RS& wh, const TZlecenieProd* z)
    {
        // Keeps the order of the schedule's list, so the comparisons also check the sequence of
        // the batches. An order that was not scheduled gives an empty list.
        std::vector<std::pair<int32_t, int32_t>> wynik;
        for (const auto& hz : wh.ListaHZlecen)
            if (hz->wZleceniaP == z)
                wynik.emplace_back(hz->LiczbaSztuk, hz->NrPartiiTr);
        return wynik;
    }

    // Points at the objects of the programme. Tests change the model through it and then call
    // Zbuduj again.
    TProgramPokazowy p_;
};

using Partia = std::pair<int32_t, int32_t>;

TEST_F(BudowaHarmonogramu, EveryActiveOrderBecomesItsBatchesInProgrammeOrder)
{
    const auto wh = Zbuduj();

    // Three batches of the first order and one of the second.
    ASSERT_EQ(wh->ListaHZlecen.size(), 4u);
    // 10 pieces in batches of 4 give 4, 4 and a remainder of 2, numbered from 1.
    EXPECT_EQ(Partie(*wh, p_.partiami), (std::vector<Partia>{{4, 1}, {4, 2}, {2, 3}}));
    EXPECT_EQ(Partie(*wh, p_.calosc), (std::vector<Partia>{{6, 1}}));
    EXPECT_TRUE(Partie(*wh, p_.nieaktywne).empty()) << "an inactive order is not scheduled";
    for (const auto& hz : wh->ListaHZlecen) {
        // Links upwards must lead to this very schedule and order, as the checks go by address.
        EXPECT_EQ(hz->wh, wh.get());
        ASSERT_EQ(hz->ListaHProcesow.size(), 1u);
        EXPECT_EQ(hz->wHProcesuGlownego, hz->ListaHProcesow.front().get());
        EXPECT_EQ(hz->ListaHProcesow.front()->wHZlecenia, hz.get());
    }
    EXPECT_EQ(wh->Komentarz, "schedule");
    EXPECT_TRUE(wh->MD5str.isEmpty()) << "no fingerprint for a schedule from the programme";
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(BudowaHarmonogramu, FieldsAreUnplacedOnTheirVariantsAndOnNoWorkstation)
{
    const auto wh = Zbuduj();

    const THProces& proces = *wh->ListaHZlecen.front()->ListaHProcesow.front();
    ASSERT_EQ(proces.ListaHPol.size(), 2u) << "the operation without variants gives no field";
    const auto& operacje = p_.partiami->wProcesuZ->wProcesuT->ListaOperacjiTechnol;
    // Field k can be paired with operation k because the operation that gives no field comes after
    // the two that do.
    for (std::size_t k = 0; k < 2; ++k) {
        const THPole& pole = *proces.ListaHPol[k];
        EXPECT_EQ(pole.wWariantu, operacje[k]->ListaWariantow.front().get());
        ASSERT_NE(pole.wOperacjiZ, nullptr);
        EXPECT_EQ(pole.wOperacjiZ, p_.partiami->wProcesuZ->ListaOperacjiZ[k].get());
        EXPECT_EQ(pole.wHProcesu, &proces);
        EXPECT_EQ(pole.wh, wh.get());
        EXPECT_EQ(pole.wHStanowiska, nullptr);
        EXPECT_FALSE(pole.Ustawione);
        EXPECT_TRUE(pole.ListaUzupelnien.empty());
    }
    // 4 pieces in the batch at 3 time units each make 12.
    EXPECT_EQ(proces.ListaHPol[0]->tTrwania(false), 4 * 3) << "the batch's pieces";
    // The workstations' lists are not empty at this point: their breaks are placed when the
    // schedule is built, before a single operation is.
    for (const auto& hs : wh->ListaHStanowisk)
        for (const THPole* pole : hs->ListaHPol)
            EXPECT_TRUE(pole->JestPrzerwa()) << "only break fields are on workstations";
}

TEST_F(BudowaHarmonogramu, ResourcesMirrorTheProductionSystemWithGroupMembers)
{
    const auto wh = Zbuduj();

    ASSERT_EQ(wh->ListaHStanowisk.size(), 2u);
    EXPECT_EQ(wh->ListaHStanowisk[0]->wStanowiska, p_.ws1);
    EXPECT_EQ(wh->ListaHStanowisk[1]->wStanowiska, p_.ws2);
    EXPECT_EQ(wh->ListaHStanowisk[0]->Id, "hs" + p_.ws1->Id);
    ASSERT_EQ(wh->ListaHGrupKompetencji.size(), 1u);
    ASSERT_EQ(wh->ListaHPracownikow.size(), 1u);
    THGrupaKompetencji& hg = *wh->ListaHGrupKompetencji.front();
    THPracownik* hp = wh->ListaHPracownikow.front().get();
    EXPECT_EQ(hg.wGrupyKompetencji, p_.grupa);
    EXPECT_EQ(hp->wPracownika, p_.pracownik);
    // The group's members are the schedule's own worker objects, and at the start all of them are
    // also the chosen ones.
    EXPECT_EQ(hg.ListaHPracownikow, std::vector<THPracownik*>{hp});
    EXPECT_EQ(hg.ListaWybranychHPracownikow, std::vector<THPracownik*>{hp});
    for (const THZasob* z : {static_cast<THZasob*>(wh->ListaHStanowisk[0].get()),
                             static_cast<THZasob*>(wh->ListaHStanowisk[1].get()), static_cast<THZasob*>(&hg),
                             static_cast<THZasob*>(hp)})
        EXPECT_EQ(z->wh, wh.get());
}

TEST_F(BudowaHarmonogramu, BreakFieldsArePlacedOwnedCopiesOnEveryResource)
{
    const auto wh = Zbuduj();
    THStanowisko* hs1 = wh->ListaHStanowisk[0].get();
    THStanowisko* hs2 = wh->ListaHStanowisk[1].get();
    THPracownik& hp = *wh->ListaHPracownikow.front();

    EXPECT_EQ(PolaPrzerw(*hs1), (std::vector<TPrzerwaPola>{{100, 120, hs1}}));
    EXPECT_EQ(PolaPrzerw(*hs2), (std::vector<TPrzerwaPola>{{0, 10, hs2}, {200, 260, hs2}}));
    // A worker's break carries no workstation, unlike the breaks of the workstations above.
    EXPECT_EQ(PolaPrzerw(hp), (std::vector<TPrzerwaPola>{{50, 55, nullptr}}));
    EXPECT_TRUE(wh->ListaHGrupKompetencji.front()->PolaPrzerw().empty());

    const THPole& pole = *hs1->PolaPrzerw().front();
    // The field is a copy while the record behind it is not, so placing or dropping fields in a
    // schedule leaves the model's field alone.
    EXPECT_NE(&pole, p_.ws1->ListaHPolP.front()) << "the model's own field stays the model's";
    EXPECT_EQ(pole.wPrzerwy, p_.ws1->ListaPrzerw.front()) << "the break record is shared";
    EXPECT_TRUE(pole.Ustawione);
    // The general list points at the same object that PolaPrzerw owns; it does not hold a second
    // field.
    EXPECT_EQ(hs1->ListaHPol, std::vector<THPole*>{hs1->PolaPrzerw().front().get()});
    ASSERT_EQ(pole.ListaUzupelnien.size(), 1u);
    const TUzupelnienieHPola& uz = *pole.ListaUzupelnien.front();
    EXPECT_EQ(uz.wHZasob, hs1);
    // The booking is owned by the resource, and the field merely points at it. Both sides have to
    // name the same object.
    EXPECT_EQ(hs1->ListaUzupelnienHPol.front().get(), &uz);
    ASSERT_EQ(uz.ListaZajmowanychTerminow.size(), 1u);
    EXPECT_EQ(uz.ListaZajmowanychTerminow.front()->Trozp, 100);
    EXPECT_EQ(uz.ListaZajmowanychTerminow.front()->Tzak, 120);
    // The end of the field agrees with the end of the one slot it books, 100 to 120.
    EXPECT_EQ(pole.tZakonczenia(), 120);
}

TEST_F(BudowaHarmonogramu, TheCountersGrowWithEveryBuildAndAreTheHistorys)
{
    // A copy of the values taken beforehand. The test compares differences, as the counters need
    // not start at zero.
    const TLicznikiHistoriiRS przed = LicznikiHistoriiRS();
    const auto wh = Zbuduj();

    EXPECT_EQ(Historia().LiczbaHarmonogramow(), przed.LiczbaHarmonogramow + 1);
    EXPECT_EQ(Historia().LiczbaHZlecen(), przed.LiczbaHZlecen + 4);
    EXPECT_EQ(Historia().LiczbaHProcesow(), przed.LiczbaHProcesow + 4);
    EXPECT_EQ(Historia().LiczbaHStanowisk(), przed.LiczbaHStanowisk + 2);
    // Three batches with two fields each and one field for the whole order make 7; counting the
    // breaks as well would give more.
    EXPECT_EQ(Historia().LiczbaHOperacji(), przed.LiczbaHOperacji + 3 * 2 + 1) << "break fields are not counted";
    Historia().Czyszczenie();
    EXPECT_EQ(Historia().LiczbaHarmonogramow(), przed.LiczbaHarmonogramow + 1) << "emptying keeps them";
}

// Flow kind, quantity, batch size -> batches (pieces, number); the order
// after it is scheduled in every case.
struct PrzypadekPartii {
    uint16_t przeplyw;
    int32_t sztuk;
    int32_t wPartii;
    std::vector<Partia> partie;
};

TEST_F(BudowaHarmonogramu, BatchesFollowTheOneBatchRuleAndNoSizeDropsLaterOrders)
{
    // An exact division, 8 by 4, leaves no empty third batch, and 3 pieces with a size of 4 make
    // one short batch. Kind 1 ignores the batch size, and a size of 0 or below means one batch
    // with everything. An order for 0 pieces gives no batch at all.
    const std::vector<PrzypadekPartii> przypadki = {
        {2, 10, 4, {{4, 1}, {4, 2}, {2, 3}}},
        {2, 8, 4, {{4, 1}, {4, 2}}},
        {2, 3, 4, {{3, 1}}},
        {1, 10, 4, {{10, 1}}},
        {2, 10, 0, {{10, 1}}},
        {2, 10, -3, {{10, 1}}},
        {2, 0, 4, {}},
    };
    for (const PrzypadekPartii& c : przypadki) {
        // All three inputs are set in every round, so no case depends on the one before it.
        p_.partiami->RodzajPrzeplywu = c.przeplyw;
        p_.partiami->LiczbaSztuk_wZleceniu = c.sztuk;
        p_.partiami->LiczbaSztuk_wPartii = c.wPartii;
        const auto wh = Zbuduj();
        const QString opis = QStringLiteral("kind %1, %2 in %3").arg(c.przeplyw).arg(c.sztuk).arg(c.wPartii);
        EXPECT_EQ(Partie(*wh, p_.partiami), c.partie) << opis.toStdString();
        // The next order has to survive whatever the batch size of the first one was.
        EXPECT_EQ(Partie(*wh, p_.calosc), (std::vector<Partia>{{6, 1}})) << opis.toStdString();
    }
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(BudowaHarmonogramu, AProgrammeWithoutActiveOrdersIsReportedAndStillBuilt)
{
    // Status n takes an order out of the schedule, while b leaves it in.
    p_.partiami->Status = QLatin1Char('n');
    p_.calosc->Status = QLatin1Char('b');
    const auto wh = Zbuduj();
    EXPECT_EQ(Partie(*wh, p_.calosc).size(), 1u) << "a blocked order is scheduled";

    p_.calosc->Status = QLatin1Char('n');
    // Forgets the messages so far, so that the check below sees only those of the second build.
    ScriptedDialogs().Clear();
    const auto pusty = Zbuduj();
    EXPECT_TRUE(pusty->ListaHZlecen.empty());
    // The workstations come from the production system, not from the orders, so they are there
    // even in an empty schedule.
    EXPECT_EQ(pusty->ListaHStanowisk.size(), 2u);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"ListaHZlecen.Count = 0"});
}

TEST_F(BudowaHarmonogramu, VariantChoiceTakesTheBestRatedVariantWithAUnitTime)
{
    // With both times switched off and cost switched on, the cost alone rates a variant, and the
    // lower one wins.
    O_S->UstawieniaINI.WyborWariantu_t = 0;
    O_S->UstawieniaINI.WyborWariantu_tpz = 0;
    O_S->UstawieniaINI.WyborWariantu_koszt = 1;
    struct Przypadek {
        std::vector<std::pair<int32_t, int32_t>> wariantyTOcena;
        std::size_t wybrany;
    };
    // In the first case the cheapest variant has no unit time and is passed over, then 7 beats 9.
    // In the second none has a unit time, so the first one is taken. In the third the costs are
    // equal and the earlier variant stays. In the fourth 2 beats 3, while the variant with cost 1
    // has no unit time.
    const std::vector<Przypadek> przypadki = {
        {{{0, 1}, {5, 9}, {5, 7}}, 2},
        {{{0, 1}, {0, 0}}, 0},
        {{{4, 3}, {6, 3}}, 0},
        {{{4, 3}, {0, 1}, {6, 2}}, 2},
    };
    for (const Przypadek& c : przypadki) {
        // A new process for each case, so that variants of earlier cases do not take part in the
        // choice.
        TProcesTech* proces = DodajProces(Program(), {}, nullptr);
        TOperacjaTech* op = proces->DodajOperacje(true);
        for (std::size_t i = 0; i < c.wariantyTOcena.size(); ++i) {
            TStanowisko* ws = System().DodajStanowisko(nullptr, nullptr);
            TWariantOperacji* w = op->DodajUsunWariant(ws, true);
            w->t = c.wariantyTOcena[i].first;
            w->Koszt = c.wariantyTOcena[i].second;
        }
        // Fatal, because the next line indexes the list with the expected choice.
        ASSERT_EQ(op->ListaWariantow.size(), c.wariantyTOcena.size());
        EXPECT_EQ(WybierzWariant(*op), op->ListaWariantow[c.wybrany].get()) << "case with " << c.wybrany;
    }
    // An operation without variants gives null.
    EXPECT_EQ(WybierzWariant(*DodajProces(Program(), {}, nullptr)->DodajOperacje(true)), nullptr);
}

TEST_F(BudowaHarmonogramu, CompletingTheOrderListAddsMissingBatchesUnnumbered)
{
    const auto wh = Zbuduj();
    // Takes out the three batches of the first order, which leaves the one batch of the second.
    UsunHZleceniaZlecenia(*wh, p_.partiami);
    ASSERT_EQ(wh->ListaHZlecen.size(), 1u);

    EXPECT_TRUE(Historia().KorektaListyHZlecen(*wh));
    EXPECT_EQ(Partie(*wh, p_.calosc), (std::vector<Partia>{{6, 1}})) << "present orders are not added again";
    // The pieces are divided as in a full build, 4, 4 and 2, but here every batch gets the number
    // 1.
    EXPECT_EQ(Partie(*wh, p_.partiami), (std::vector<Partia>{{4, 1}, {4, 1}, {2, 1}}));
    EXPECT_TRUE(Partie(*wh, p_.nieaktywne).empty());
}

// A schedule from the programme with the fields of the first batch placed:
// the operation on ws1 at 40-52, the one on ws2 at 20-40.
class KopiaHarmonogramu : public BudowaHarmonogramu {
protected:
    void SetUp() override
    {
        BudowaHarmonogramu::SetUp();
        zrodlo_ = Zbuduj();
        THProces& proces = *zrodlo_->ListaHZlecen.front()->ListaHProcesow.front();
        // 12 units long, which is what 4 pieces at 3 units take. The second field ends at 40, just
        // where this one starts.
        Umiesc(*zrodlo_->ListaHStanowisk[0], *proces.ListaHPol[0], 40, 52);
        Umiesc(*zrodlo_->ListaHStanowisk[1], *proces.ListaHPol[1], 20, 40);
    }

    std::unique_ptr<THarm_RS> zrodlo_;
};

TEST_F(KopiaHarmonogramu, EveryFieldIsListedOnItsVariantsWorkstationByStart)
{
    const auto kopia = Historia().UtworzHarmonogramRS(zrodlo_.get());

    ASSERT_EQ(kopia->ListaHZlecen.size(), 4u);
    for (std::size_t s = 0; s < 2; ++s) {
        const THStanowisko& hs = *kopia->ListaHStanowisk[s];
        EXPECT_EQ(hs.wStanowiska, zrodlo_->ListaHStanowisk[s]->wStanowiska);
        // Breaks are set aside first, since the expected list is made of operations only.
        std::vector<const THPole*> operacyjne;
        for (const THPole* pole : hs.ListaHPol)
            if (!pole->JestPrzerwa())
                operacyjne.push_back(pole);
        // Worked out from the orders, without the workstation's own list, so that the two can
        // check each other.
        std::vector<const THPole*> oczekiwane;
        for (const auto& hz : kopia->ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    if (pole->wWariantu->wStanowiska == hs.wStanowiska)
                        oczekiwane.push_back(pole.get());
        // Unplaced fields start at 0 and keep their order before the placed one.
        std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                         [](const THPole* a, const THPole* b) { return a->tRozp() < b->tRozp(); });
        EXPECT_EQ(operacyjne, oczekiwane) << "workstation " << s;
        for (const THPole* pole : operacyjne) {
            EXPECT_EQ(pole->wHStanowiska, &hs);
            // Being placed and having bookings must go together: an unplaced field is listed on
            // the workstation but takes up no time there.
            EXPECT_EQ(pole->ListaUzupelnien.empty(), !pole->Ustawione) << "only placed fields book";
        }
    }
    // The first operation of each of the three batches, plus one break.
    EXPECT_EQ(kopia->ListaHStanowisk[0]->ListaHPol.size(), 3u + 1u);
    // The second operation of each of the three batches and the single operation of the other
    // order, plus two breaks.
    EXPECT_EQ(kopia->ListaHStanowisk[1]->ListaHPol.size(), 4u + 2u);
    const THPole& umieszczone = *kopia->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol[0];
    EXPECT_EQ(umieszczone.tRozp(), 40);
    EXPECT_EQ(umieszczone.tZak, 52);
    // The two unplaced fields start at 0 and take indices 0 and 1, so the field starting at 40
    // stands at 2.
    EXPECT_EQ(kopia->ListaHStanowisk[0]->ListaHPol[2], &umieszczone) << "after the unplaced fields";
    EXPECT_TRUE(kopia->ListaHStanowisk[0]->ListaHPol.back()->JestPrzerwa()) << "break fields come last";
}

// The copy remembers each model workstation's scheduled one while it copies
// the fields; in the check mode every answer given again is compared with
// a look-up, so each field of a workstation met before counts once.
TEST_F(KopiaHarmonogramu, ACopyInCheckModeComparesEveryWorkstationItGivesAgain)
{
    // The check mode and its counts are shared state, so they start from a blank value here.
    SprawdzanieStanowiskWariantow() = {};
    SprawdzanieStanowiskWariantow().sprawdzaj = true;
    const auto kopia = UtworzKopieHarmonogramu(*zrodlo_);
    // Read before the reset on the next line, which wipes the counts and switches the mode off for
    // the tests that follow.
    const TSprawdzanie wynik = SprawdzanieStanowiskWariantow();
    SprawdzanieStanowiskWariantow() = {};

    std::size_t pol = 0;
    for (const auto& hz : kopia->ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                ++pol;
                // The look-up by Id goes through the copy, so it also shows that the field does
                // not point at a workstation of the source.
                EXPECT_EQ(pole->wHStanowiska, HStanowiskoByIDStanowiska(*kopia, pole->wWariantu->wStanowiska->Id));
            }
    EXPECT_GE(wynik.porownane, pol);
    EXPECT_EQ(wynik.bledne, 0u);
}

TEST_F(KopiaHarmonogramu, OrdersProcessesResourcesAndDescriptionAreCopied)
{
    // The second batch of the first order: 4 pieces, number 2.
    THZlecenie& hz0 = *zrodlo_->ListaHZlecen[1];
    hz0.SetZablokowane(true);
    hz0.HwPrzod = true;
    // Points into the source's own fields. A copy that took over the address would refer to
    // another schedule, so it has to find the field at the same position in its own lists.
    zrodlo_->HPoleOddzielone = hz0.ListaHProcesow.front()->ListaHPol[1].get();
    zrodlo_->Nr = 7;
    zrodlo_->NrHist = 3;
    zrodlo_->NazwaAlgorytmu = QStringLiteral("SPT");
    zrodlo_->Komentarz = QStringLiteral("k");
    zrodlo_->Uwagi = QStringLiteral("u");
    zrodlo_->Poprawny = false;
    zrodlo_->ObowiazujeOd = 5;
    zrodlo_->ObowiazujeDo = 9;
    zrodlo_->ListaProblemow.push_back(std::make_unique<TProblemHarm>());
    zrodlo_->ListaProblemow.back()->Kod = QStringLiteral("E1");
    // Set to a value other than zero, so that the check below can tell a rating left out from one
    // carried over.
    zrodlo_->OcenaPorownawcza = 4;

    const auto kopia = Historia().UtworzHarmonogramRS(zrodlo_.get());

    const THZlecenie& hz = *kopia->ListaHZlecen[1];
    EXPECT_EQ(hz.wZleceniaP, p_.partiami);
    EXPECT_EQ(hz.LiczbaSztuk, 4);
    EXPECT_EQ(hz.NrPartiiTr, 2);
    EXPECT_TRUE(hz.Zablokowane());
    EXPECT_TRUE(hz.HwPrzod);
    EXPECT_EQ(hz.wHProcesuGlownego, hz.ListaHProcesow.front().get());
    EXPECT_EQ(kopia->HPoleOddzielone, hz.ListaHProcesow.front()->ListaHPol[1].get());
    EXPECT_EQ(kopia->Nr, 7);
    EXPECT_EQ(kopia->NrHist, 3);
    EXPECT_EQ(kopia->NazwaAlgorytmu, "SPT");
    EXPECT_EQ(kopia->Komentarz, "k");
    EXPECT_EQ(kopia->Uwagi, "u");
    EXPECT_FALSE(kopia->Poprawny);
    EXPECT_EQ(kopia->ObowiazujeOd, 5);
    EXPECT_EQ(kopia->ObowiazujeDo, 9);
    ASSERT_EQ(kopia->ListaProblemow.size(), 1u);
    // The problem entry is a new object with the same content, so either schedule can be destroyed
    // on its own.
    EXPECT_NE(kopia->ListaProblemow.front().get(), zrodlo_->ListaProblemow.front().get());
    EXPECT_EQ(kopia->ListaProblemow.front()->Kod, "E1");
    EXPECT_EQ(kopia->OcenaPorownawcza, 0) << "ratings are not copied";

    ASSERT_EQ(kopia->ListaHGrupKompetencji.size(), 1u);
    ASSERT_EQ(kopia->ListaHPracownikow.size(), 1u);
    // The chosen workers have to be the copy's objects, not those of the source.
    EXPECT_EQ(kopia->ListaHGrupKompetencji.front()->ListaWybranychHPracownikow,
              std::vector<THPracownik*>{kopia->ListaHPracownikow.front().get()});
    EXPECT_EQ(PolaPrzerw(*kopia->ListaHPracownikow.front()), (std::vector<TPrzerwaPola>{{50, 55, nullptr}}));
    EXPECT_NE(kopia->ListaHStanowisk[0]->PolaPrzerw().front().get(),
              zrodlo_->ListaHStanowisk[0]->PolaPrzerw().front().get());
}

// A copy's placed field books on the copy's own resources what its source
// booked, slot for slot, and outlives the source's bookings.
TEST_F(KopiaHarmonogramu, APlacedFieldBooksItsSourceSlotsOnTheCopysResources)
{
    THPole& zrodlowe = *zrodlo_->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol[0];
    ASSERT_FALSE(zrodlo_->ListaHPracownikow.empty());
    // Two slots with a gap from 45 to 47, so that merging them into one span would be noticed.
    zorv::test::DodajUzupelnienie(*zrodlo_->ListaHPracownikow.front(), zrodlowe, {{40, 45}, {47, 52}});

    auto kopia = Historia().UtworzHarmonogramRS(zrodlo_.get());
    // The source goes away before the checks, which leaves the copy with nothing but its own
    // objects.
    zrodlo_.reset();

    const THPole& pole = *kopia->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol[0];
    // One booking on the workstation from the fixture and one on the worker, in the order they
    // were made.
    ASSERT_EQ(pole.ListaUzupelnien.size(), 2u);
    const THStanowisko* hs = kopia->ListaHStanowisk[0].get();
    const THPracownik* hp = kopia->ListaHPracownikow.front().get();
    EXPECT_EQ(pole.ListaUzupelnien[0]->wHZasob, hs);
    EXPECT_EQ(pole.ListaUzupelnien[1]->wHZasob, hp);
    std::vector<std::pair<int32_t, int32_t>> terminy;
    for (const TTermin* t : pole.ListaUzupelnien[1]->ListaZajmowanychTerminow)
        terminy.emplace_back(t->Trozp, t->Tzak);
    EXPECT_EQ(terminy, (std::vector<std::pair<int32_t, int32_t>>{{40, 45}, {47, 52}}));
    EXPECT_EQ(pole.tZakonczenia(), 52);
    // Two slots in one booking still put the field on the worker's list only once.
    EXPECT_EQ(std::count(hp->ListaHPol.begin(), hp->ListaHPol.end(), &pole), 1) << "the worker lists the field";
    // One booking for the placed field and one for each break.
    EXPECT_EQ(hs->ListaUzupelnienHPol.size(), 1u + hs->PolaPrzerw().size()) << "unplaced fields book nothing";
}

TEST_F(KopiaHarmonogramu, ACopyOutlivesItsSourceAndTheSourceItsCopy)
{
    auto kopia = Historia().UtworzHarmonogramRS(zrodlo_.get());
    zrodlo_.reset();
    // A copy of a copy, made when the first source no longer exists.
    auto druga = Historia().UtworzHarmonogramRS(kopia.get());
    kopia.reset();
    for (const auto& hs : druga->ListaHStanowisk)
        for (const THPole* pole : hs->ListaHPol)
            EXPECT_TRUE(LiveAs<THPole>(pole));
    EXPECT_EQ(druga->ListaHZlecen.size(), 4u);
}

// Where an object of a schedule stands: "z<order>.<process>.<field>" for a
// field, "s<i>" / "p<i>" for a workstation / worker, "-" for none.
class TPozycje {
public:
    // Keeps a reference, so the schedule has to outlive this object.
    explicit TPozycje(const THarm_RS& wh)
        : wh_(wh)
    {
    }

    QString Pole(const THPole* pole) const
    {
        // Searches by address in order, process and field lists. The first field of the second
        // order, for example, reads z1.0.0.
        for (std::size_t i = 0; i < wh_.ListaHZlecen.size(); ++i)
            for (std::size_t r = 0; r < wh_.ListaHZlecen[i]->ListaHProcesow.size(); ++r) {
                const auto& pola = wh_.ListaHZlecen[i]->ListaHProcesow[r]->ListaHPol;
                for (std::size_t k = 0; k < pola.size(); ++k)
                    if (pola[k].get() == pole)
                        return QStringLiteral("z%1.%2.%3").arg(i).arg(r).arg(k);
            }
        // Breaks belong to no order, so their times identify them: a break from 100 to 120 reads
        // B100-120.
        if (pole && pole->JestPrzerwa())
            return QStringLiteral("B%1-%2").arg(pole->tRozp()).arg(pole->tZak);
        // A question mark is a pointer that leads to nothing in this schedule, which sets it apart
        // from null. A copy still referring to its source would show one.
        return pole ? QStringLiteral("?") : QStringLiteral("-");
    }
    QString Zasob(const THZasob* z) const
    {
        for (std::size_t i = 0; i < wh_.ListaHStanowisk.size(); ++i)
            if (wh_.ListaHStanowisk[i].get() == z)
                return QStringLiteral("s%1").arg(i);
        for (std::size_t i = 0; i < wh_.ListaHPracownikow.size(); ++i)
            if (wh_.ListaHPracownikow[i].get() == z)
                return QStringLiteral("p%1").arg(i);
        return z ? QStringLiteral("?") : QStringLiteral("-");
    }
    QString Proces(const THProces* p) const
    {
        for (std::size_t i = 0; i < wh_.ListaHZlecen.size(); ++i)
            for (std::size_t r = 0; r < wh_.ListaHZlecen[i]->ListaHProcesow.size(); ++r)
                if (wh_.ListaHZlecen[i]->ListaHProcesow[r].get() == p)
                    return QStringLiteral("z%1.%2").arg(i).arg(r);
        return p ? QStringLiteral("?") : QStringLiteral("-");
    }

private:
    const THarm_RS& wh_;
};

// Writes the resource, the field and its slots, for example "p0/z0.0.0: 40-45 47-52". The list
// order is kept, so a changed sequence of bookings counts as a difference.
QString Uzupelnienia(const TPozycje& poz, const std::vector<TUzupelnienieHPola*>& lista)
{
    QStringList wynik;
    for (const TUzupelnienieHPola* u : lista) {
        QString tekst = poz.Zasob(u->wHZasob) + QStringLiteral("/") + poz.Pole(u->whPole) + QStringLiteral(":");
        for (const TTermin* t : u->ListaZajmowanychTerminow)
            tekst += QStringLiteral(" %1-%2").arg(t->Trozp).arg(t->Tzak);
        wynik << tekst;
    }
    return wynik.join(QStringLiteral("; "));
}

// Everything a copy sets, one line per object, by position: two copies of
// one source read the same wherever their objects stand in memory.
QStringList Zrzut(const THarm_RS& wh)
{
    const TPozycje poz(wh);
    QStringList wynik;
    // Pointers and lists are reduced to positions, sizes or a null test, because raw addresses
    // would differ between two equal copies.
    wynik << QStringLiteral("wh %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(wh.Nr)
                 .arg(wh.NrHist)
                 .arg(wh.NazwaAlgorytmu, wh.Komentarz, wh.Uwagi)
                 .arg(wh.Poprawny)
                 .arg(wh.CzesciowoUlozony)
                 .arg(wh.ObowiazujeOd)
                 .arg(wh.ObowiazujeDo)
          << QStringLiteral("wh+ %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(poz.Pole(wh.HPoleOddzielone), poz.Pole(wh.HPoleZmieniane))
                 .arg(wh.OcenaPorownawcza)
                 .arg(wh.GrupaHStanowiskCzesciowa)
                 .arg(wh.ListaProblemow.size())
                 .arg(wh.ListaHPolwgKolejnosciWstawiania.size())
                 .arg(wh.MapaTerminow == nullptr)
                 .arg(wh.ListaZajetosciGrupyHStanowisk.size());
    for (const auto& hz : wh.ListaHZlecen) {
        wynik << QStringLiteral("hz %1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(hz->LiczbaSztuk)
                     .arg(hz->NrPartiiTr)
                     .arg(hz->Priorytet)
                     .arg(hz->HwPrzod)
                     .arg(hz->PokazNaGancie)
                     .arg(hz->Zablokowane())
                     .arg(poz.Proces(hz->wHProcesuGlownego))
                     .arg(hz->wh == &wh);
        for (const auto& hp : hz->ListaHProcesow) {
            // Neighbouring processes are marked by direction: < before a predecessor and > before
            // a successor.
            QStringList sasiedzi;
            for (const THProces* p : hp->ListaPoprzednikowHProcesu)
                sasiedzi << QStringLiteral("<") + poz.Proces(p);
            for (const THProces* p : hp->ListaNastepnikowHProcesu)
                sasiedzi << QStringLiteral(">") + poz.Proces(p);
            // The last value tells whether the links upwards lead to the order and schedule being
            // written out.
            wynik << QStringLiteral("hp %1 %2 %3 %4 %5")
                         .arg(hp->NajwczesniejszaDataRozpoczecia)
                         .arg(hp->NajpozniejszaDataZakonczenia)
                         .arg(hp->HwPrzod)
                         .arg(sasiedzi.join(QLatin1Char(',')))
                         .arg(hp->wHZlecenia == hz.get() && hp->wh == &wh);
            for (const auto& pole : hp->ListaHPol)
                wynik << QStringLiteral("pole %1 %2-%3 %4%5%6 %7 %8 %9 | %10")
                             .arg(pole->Id)
                             .arg(pole->tRozp())
                             .arg(pole->tZak)
                             .arg(pole->Ustawione)
                             .arg(pole->Zakonczone)
                             .arg(pole->Wstrzymane)
                             .arg(pole->tjZuzyty)
                             .arg(poz.Zasob(pole->wHStanowiska))
                             .arg(pole->wHProcesu == hp.get() && pole->wh == &wh)
                             .arg(Uzupelnienia(poz, pole->ListaUzupelnien));
        }
    }
    // The part that workstations and workers have in common; the loops below put it behind what is
    // particular to each.
    const auto zasob = [&](const THZasob& z) {
        QStringList pola;
        for (const THPole* pole : z.ListaHPol)
            pola << poz.Pole(pole);
        // The resource owns its bookings through smart pointers, while Uzupelnienia takes the
        // plain pointers a field holds, so they are unwrapped first.
        std::vector<TUzupelnienieHPola*> uzupelnienia;
        for (const auto& u : z.ListaUzupelnienHPol)
            uzupelnienia.push_back(u.get());
        return QStringLiteral("%1 %2 %3 %4 | %5 | %6")
            .arg(z.Obciazony)
            .arg(z.wh == &wh)
            .arg(z.ListaZajetosci.size())
            .arg(ListaZajetosciWzorcowa(z).size())
            .arg(pola.join(QLatin1Char(' ')), Uzupelnienia(poz, uzupelnienia));
    };
    for (const auto& hs : wh.ListaHStanowisk)
        wynik << QStringLiteral("hs %1 %2 %3 %4 %5 ")
                         .arg(hs->Wstrzymane)
                         .arg(hs->WstrzymaneDo)
                         .arg(hs->cecha1)
                         .arg(hs->cecha2)
                         .arg(hs->cecha3)
                     + zasob(*hs);
    for (const auto& hp : wh.ListaHPracownikow)
        wynik << QStringLiteral("hpr ") + zasob(*hp);
    return wynik;
}

// Fills the objects of wh with values no copy of the fixture's source has,
// then adds an order: the memory it leaves behind when dropped holds them.
void Zabrudz(THarm_RS& wh, TZlecenieProd* z, int32_t runda)
{
    wh.OcenaPorownawcza = 5.5F;
    wh.CzesciowoUlozony = true;
    wh.GrupaHStanowiskCzesciowa = true;
    // Changes with the round, from 40 to 42, and stays clear of the number a fresh copy has.
    wh.Nr = 40 + runda;
    for (const auto& hz : wh.ListaHZlecen) {
        hz->Priorytet = 9;
        hz->HwPrzod = true;
        hz->PokazNaGancie = false;
        hz->NrPartiiTr = 70;
        for (const auto& hp : hz->ListaHProcesow) {
            hp->NajwczesniejszaDataRozpoczecia = 77;
            hp->NajpozniejszaDataZakonczenia = 88;
            hp->HwPrzod = true;
            for (const auto& pole : hp->ListaHPol) {
                pole->tjZuzyty = 3;
                pole->Wstrzymane = true;
            }
        }
    }
    for (const auto& hs : wh.ListaHStanowisk) {
        hs->Wstrzymane = true;
        hs->WstrzymaneDo = 500;
        hs->cecha1 = hs->cecha2 = hs->cecha3 = 6;
        hs->Obciazony = true;
    }
    // The last order, whose first field the fixture has not placed, is put on the first
    // workstation away from the other fields.
    THProces& proces = *wh.ListaHZlecen.back()->ListaHProcesow.front();
    if (!proces.ListaHPol.empty())
        Umiesc(*wh.ListaHStanowisk[0], *proces.ListaHPol[0], 300 + runda, 310 + runda);
    // Adds one order in round 0 and three in round 2, so the schedules dropped later differ in
    // size as well as in content.
    for (int32_t i = 0; i <= runda; ++i)
        zorv::test::DodajHZlecenie(wh, z, 2 + i);
}

// A search drops most of the schedules it tries, and the next copy of its
// base takes over their memory: such a copy reads exactly as the first one.
TEST_F(KopiaHarmonogramu, ACopyInTheMemoryOfDroppedSchedulesReadsAsTheFirstCopy)
{
    THPole& zrodlowe = *zrodlo_->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol[0];
    zorv::test::DodajUzupelnienie(*zrodlo_->ListaHPracownikow.front(), zrodlowe, {{40, 45}, {47, 52}});
    auto pierwsza = Historia().UtworzHarmonogramRS(zrodlo_.get());
    // The fingerprint is computed before the dump and compared separately, as the dump does not
    // contain it.
    SetMD5(*pierwsza);
    const QStringList oczekiwany = Zrzut(*pierwsza);
    // Guards against a dump so short that it would agree with nearly everything.
    ASSERT_GT(oczekiwany.size(), 10);

    for (int32_t runda = 0; runda < 3; ++runda) {
        // Schedules of other shapes, dirtied and dropped in turn.
        std::vector<std::unique_ptr<THarm_RS>> porzucone;
        // Even turns copy the source and odd ones build from the programme: round 2 makes a copy,
        // a new build and another copy.
        for (int32_t i = 0; i <= runda; ++i) {
            porzucone.push_back(Historia().UtworzHarmonogramRS(i % 2 ? nullptr : zrodlo_.get()));
            Zabrudz(*porzucone.back(), i % 2 ? p_.partiami : p_.calosc, runda);
        }
        // All are dropped together and before the next copy is made, so that their memory is free
        // for it to take.
        porzucone.clear();

        const auto kopia = Historia().UtworzHarmonogramRS(zrodlo_.get());
        SetMD5(*kopia);
        // A value left over from a dropped schedule could change the fingerprint even where the
        // dump does not show it.
        EXPECT_EQ(kopia->MD5str, pierwsza->MD5str) << "round " << runda;
        const QStringList zrzut = Zrzut(*kopia);
        EXPECT_EQ(zrzut.size(), oczekiwany.size()) << "round " << runda;
        // Stops at the shorter dump to stay in range; a difference in length has already been
        // reported above. Comparing line by line names the first object that differs.
        for (qsizetype i = 0; i < std::min(zrzut.size(), oczekiwany.size()); ++i)
            EXPECT_EQ(zrzut[i], oczekiwany[i]) << "round " << runda << ", line " << i;
    }
}

} // namespace
