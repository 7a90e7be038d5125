/*
 * Checks which views the production model asks to have filled again after an operation, and which
 * row it names for the selection. The fixture builds a small model and sets a hook that appends
 * each request, a view and a row, to prosby; tests run operations and compare what was gathered
 * there. Further tests cover requests held back by WstrzymujacOdswiezanie, work without a hook,
 * and where copied processes land. A row of -1 goes with requests that name no row to select.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/odswiezaniewidokow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tstringgrid.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

using TProsba = std::pair<TWidokModelu, int32_t>;
using W = TWidokModelu;

// A model of three workstations, two workers and groups, two calendars,
// three processes (each of one operation on the first workstation) with an
// order each; every request to show the model again is recorded.
class OdswiezanieWidokow : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        stanowiska = DodajStanowiska(System(), 3);
        DodajGrupe(System(), 1);
        DodajGrupe(System(), 1);
        BazaKalendarzy()->DodajKalendarz(nullptr);
        BazaKalendarzy()->DodajKalendarz(nullptr);
        for (int32_t i = 0; i < 3; ++i)
            Program().DodajZlecenieP(DodajProces(Program(), {1}, stanowiska[0]), nullptr, true);
        // Set after the model is built, so requests made while adding its parts do not reach
        // prosby. The lambda captures the fixture itself, which is why TearDown has to clear the
        // hook.
        HakOdswiezWidok() = [this](TWidokModelu widok, int32_t wiersz) { prosby.emplace_back(widok, wiersz); };
    }
    void TearDown() override
    {
        // Cleared before the base teardown: the hook holds a pointer to this fixture, and a
        // request made once the fixture is gone would write to a dead vector.
        HakOdswiezWidok() = nullptr;
        ModelTest::TearDown();
    }

    std::vector<TStanowisko*> stanowiska;
    std::vector<TProsba> prosby;
};

// Runs all rows of one table in turn on the same model, without rebuilding it between them. Rows
// therefore depend on those before: adding, removing or reordering one can change the indexes that
// later rows expect.
TEST_F(OdswiezanieWidokow, EachOperationAsksForTheGridsThatShowWhatItChangedWithTheSelectionFollowing)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void()> wykonaj;
        // Compared as a whole list, so the order and number of requests count as well as their
        // content.
        std::vector<TProsba> oczekiwane;
    };
    TSystemProdukcyjny& sp = System();
    TProgramProdukcji& pp = Program();
    TStringGrid okresy;
    // The moves that take w change it by reference and count rows from 1, hence a named variable
    // in each lambda; copying and removal take an index from 0. Row 3 moved up asks for row 2,
    // while row 1 moved up stays and still asks for row 1. Workstation index 3 exists because the
    // row before it copied one, making four.
    const std::vector<Przypadek> przypadki = {
        {"workstation up", [&] { int32_t w = 3; sp.PrzesunStanowiskoNaLiscie(true, w); },
         {{W::Stanowiska, 2}}},
        {"first workstation up stays", [&] { int32_t w = 1; sp.PrzesunStanowiskoNaLiscie(true, w); },
         {{W::Stanowiska, 1}}},
        {"worker down", [&] { int32_t w = 1; sp.PrzesunPracownikaNaLiscie(false, w); },
         {{W::Pracownicy, 2}}},
        {"group up", [&] { int32_t w = 2; sp.PrzesunGrupeKompetencjiNaLiscie(true, w); },
         {{W::GrupyKompetencji, 1}}},
        {"workstation copied", [&] { sp.KopiujZaznaczoneStanowisko(0); }, {{W::Stanowiska, -1}}},
        {"workstation removed", [&] { sp.UsunZaznaczoneStanowisko(3); }, {{W::Stanowiska, -1}}},
        {"worker removed", [&] { sp.UsunZaznaczonegoPracownika(0); }, {{W::Pracownicy, -1}}},
        {"group removed", [&] { sp.UsunGrupeKompetencji(0); }, {{W::GrupyKompetencji, -1}}},
        {"group colours", [&] { sp.GenerujNoweKoloryGrupSkalaSzarosci(); }, {{W::SystemProdukcyjny, -1}}},
        {"calendar down", [&] { BazaKalendarzy()->PrzesunKalendarzNaLiscie(0, false); }, {{W::Kalendarze, 2}}},
        {"period down",
         [&] {
             // Two periods are added first so that the selected one has another below it. Three
             // grid rows leave row 0 above the two added periods, and row 1 is the one moved.
             TKalendarz& k = *BazaKalendarzy()->ListaKalendarzy.front();
             k.KopiujOkres_DodajPozytywny(nullptr, k.ListaOkresowNiecykl);
             k.KopiujOkres_DodajPozytywny(nullptr, k.ListaOkresowNiecykl);
             okresy.SetRowCount(3);
             okresy.SetRow(1);
             k.PrzesunOkresNaLiscie(k.ListaOkresowNiecykl, okresy, false);
         },
         {{W::Kalendarze, -1}}},
        {"order down", [&] { int32_t w = 1; pp.PrzesunZlecenieNaLiscie(false, w); }, {{W::Zlecenia, 2}}},
        {"process up", [&] { int32_t w = 3; pp.PrzesunProcesNaLiscie(true, w); }, {{W::Procesy, 2}}},
        {"orders sorted", [&] { pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Id"), true); },
         {{W::Zlecenia, -1}}},
        {"order colours", [&] { pp.GenerateOrdersGrayColors(); }, {{W::Zlecenia, -1}}},
        {"process colours", [&] { pp.GenerateProcessesColors(0, 0); }, {{W::Procesy, -1}}},
        {"strategies", [&] { pp.ZmianaStrategiiZlecen(false); }, {{W::Zlecenia, -1}}},
        {"flows", [&] { pp.ZmianaPrzeplywuZlecen(2); }, {{W::Zlecenia, -1}}},
        {"criteria groups", [&] { pp.ZmianaGrupKryteriowOceny(3); }, {{W::Zlecenia, -1}}},
        {"due dates of 0 still refill", [&] { pp.ZmianaTerminowDyrektywnychWszystkichZlecen(0); },
         {{W::Zlecenia, -1}}},
        {"relations", [&] { pp.ZmianaRelacjiProcesowTech(1); }, {{W::OperacjeProcesu, 0}}},
        {"resumability", [&] { pp.ZmianaProcesowTech_OperacjePrzerywalne(true); }, {{W::OperacjeProcesu, 0}}},
        {"one process",
         [&] {
             // Index 1 is the second process, and the request names the same index.
             pp.ZmienParametryWszystkichOperacjiWProcesie(1, true, false, false, false, false, false, false, true, 0);
         },
         {{W::OperacjeProcesu, 1}}},
        {"no such process",
         [&] {
             // Three processes exist at this point, so index 9 matches none and no view is asked
             // for.
             pp.ZmienParametryWszystkichOperacjiWProcesie(9, true, false, false, false, false, false, false, true, 0);
         },
         {}},
        {"all processes",
         [&] {
             // Each of the three processes asks for its own operations, 0, 1 and 2, and a last
             // request goes back to process 0.
             pp.ZmienParametryWszystkichOperacjiWeWszystkichProcesach(false, true, false, false, false, false, false,
                                                                     true, 0);
         },
         {{W::OperacjeProcesu, 0}, {W::OperacjeProcesu, 1}, {W::OperacjeProcesu, 2}, {W::OperacjeProcesu, 0}}},
        {"dates", [&] { pp.PrzeliczDaty(); }, {{W::Zlecenia, -1}}},
        {"dates from date-times", [&] { pp.PrzeliczDatyInt_bezZmianyDT(); }, {{W::Zlecenia, -1}}},
        {"order copied", [&] { pp.KopiujZaznaczoneZlecenie(0, false); },
         {{W::SystemProdukcyjny, -1}, {W::Zlecenia, -1}}},
        {"order removed", [&] { pp.UsunZaznaczoneZlecenie(0); }, {{W::SystemProdukcyjny, -1}, {W::Zlecenia, -1}}},
        {"process copied after its source", [&] { pp.KopiujZaznaczonyProcesT(0, false); },
         {{W::SystemProdukcyjny, -1}, {W::Procesy, -1}, {W::OperacjeProcesu, 1}}},
        {"process copied with its structure", [&] { pp.KopiujZaznaczonyProcesTZProcesamiPodrzednymi(1); },
         {{W::SystemProdukcyjny, -1}, {W::Procesy, -1}, {W::OperacjeProcesu, 4}}},
        {"process copy of no process", [&] { pp.KopiujZaznaczonyProcesT(17, false); }, {}},
        {"process removed",
         [&] {
             // The answer is queued before the call because removal asks for confirmation. The two
             // copies above made five processes, so four are left, and the first request names the
             // last of them, index 3.
             ScriptedDialogs().AnswerButton(TModalResult::mrOk);
             pp.UsunZaznaczonyProcesT(0);
         },
         {{W::OperacjeProcesu, 3}, {W::SystemProdukcyjny, -1}, {W::Procesy, -1}, {W::Zlecenia, -1}}},
        {"process removal cancelled",
         [&] {
             // With Cancel as the answer the removal stops before it asks for any view.
             ScriptedDialogs().AnswerButton(TModalResult::mrCancel);
             pp.UsunZaznaczonyProcesT(0);
         },
         {}},
    };
    for (const Przypadek& p : przypadki) {
        // Clearing for each row keeps the requests of an earlier row out of this comparison.
        prosby.clear();
        p.wykonaj();
        EXPECT_EQ(prosby, p.oczekiwane) << p.nazwa;
    }
}

// A held command's requests reach the views once each, in the order first
// asked, with the last row asked (a later -1 keeps it), when the outermost
// hold ends, also when the command throws.
TEST_F(OdswiezanieWidokow, AHeldCommandFillsEachViewOnceWhenTheOutermostHoldEnds)
{
    TProgramProdukcji& pp = Program();
    // Five copies each ask for the system and the orders with row -1, then the move turns w from 2
    // into 1 and asks for orders row 1. The colours in the inner hold ask for orders with -1,
    // which does not replace that 1. What remains is system -1, asked first, and orders 1.
    WstrzymujacOdswiezanie([&] {
        for (int i = 0; i < 5; ++i)
            pp.KopiujZaznaczoneZlecenie(0, true);
        int32_t w = 2;
        pp.PrzesunZlecenieNaLiscie(true, w);
        WstrzymujacOdswiezanie([&] { pp.GenerateOrdersGrayColors(); });
        EXPECT_TRUE(prosby.empty()) << "an inner hold's end fills nothing";
    });
    EXPECT_EQ(prosby, (std::vector<TProsba>{{W::SystemProdukcyjny, -1}, {W::Zlecenia, 1}}));
    // Three orders from SetUp and five copies make eight: holding delays the requests, not the
    // changes to the model.
    EXPECT_EQ(pp.ListaZlecenP.size(), 8u);

    prosby.clear();
    // The request made before the throw is still delivered, and the exception still reaches the
    // caller.
    EXPECT_THROW(WstrzymujacOdswiezanie([&] {
                     pp.GenerateOrdersGrayColors();
                     throw std::runtime_error("przerwane");
                 }),
                 std::runtime_error);
    EXPECT_EQ(prosby, (std::vector<TProsba>{{W::Zlecenia, -1}}));
    prosby.clear();
    // Run outside any hold, so the request has to arrive at once; a hold left open by the
    // exception would keep it back.
    pp.GenerateOrdersGrayColors();
    EXPECT_EQ(prosby, (std::vector<TProsba>{{W::Zlecenia, -1}})) << "nothing is held afterwards";
}

TEST_F(OdswiezanieWidokow, WithoutTheHookOperationsChangeTheModelAndShowNothing)
{
    // With an empty hook the operations have to skip the request and still do their work.
    HakOdswiezWidok() = nullptr;
    int32_t w = 2;
    // Row 2 moves to row 1, so w comes back as 1 and order Z2 becomes the first in the list.
    Program().PrzesunZlecenieNaLiscie(true, w);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(Program().ListaZlecenP.front()->Id, QStringLiteral("Z2"));
    EXPECT_NE(Program().KopiujZaznaczonyProcesT(0, true), nullptr);
}

TEST_F(OdswiezanieWidokow, ACopiedProcessIsAParallelCopyPlacedAfterItsSourceOrAtTheEnd)
{
    // The list owns its processes through smart pointers, so inserting a copy moves those pointers
    // and leaves this raw one valid.
    TProcesTech* zrodlo = Program().ListaProcesowT[0].get();
    TProcesTech* kopia = Program().KopiujZaznaczonyProcesT(0, false);
    ASSERT_NE(kopia, nullptr);
    EXPECT_EQ(Program().ListaProcesowT[1].get(), kopia);
    EXPECT_EQ(kopia->Nazwa, zrodlo->Nazwa);
    EXPECT_EQ(kopia->ListaOperacjiTechnol.size(), zrodlo->ListaOperacjiTechnol.size());
    // Passing true puts the copy last instead of right after its source.
    const TProcesTech* naKoncu = Program().KopiujZaznaczonyProcesT(0, true);
    EXPECT_EQ(naKoncu, Program().ListaProcesowT.back().get());
    // An index of -1 gives no copy, even with true as the second argument.
    EXPECT_EQ(Program().KopiujZaznaczonyProcesT(-1, true), nullptr);
}

TEST_F(OdswiezanieWidokow, CopiesOfAnEmptyProgrammeMakeANewProcessOrNothingWithTheStructure)
{
    // Each removal uses up one scripted answer, so one is queued per pass. The loop ends only if
    // removal really shortens the list.
    while (!Program().ListaProcesowT.empty()) {
        ScriptedDialogs().AnswerButton(TModalResult::mrOk);
        Program().UsunZaznaczonyProcesT(0);
    }
    // Drops the requests of the removals, so that the check below sees those of the copy alone.
    prosby.clear();
    EXPECT_EQ(Program().KopiujZaznaczonyProcesTZProcesamiPodrzednymi(0), nullptr);
    EXPECT_TRUE(prosby.empty());
    // With no source to copy, this call makes a new process instead. It gets the id P1 and index
    // 0, the row named by the last request.
    TProcesTech* nowy = Program().KopiujZaznaczonyProcesT(0, false);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->Id, QStringLiteral("P1"));
    EXPECT_EQ(prosby.back(), TProsba(W::OperacjeProcesu, 0));
}

} // namespace
