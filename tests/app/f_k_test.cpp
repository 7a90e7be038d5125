/*
 * Runs two checks reached through F_K(): one on a disturbance entered in the main window's grid,
 * the other a search for loops in the process structure grid. Neither check takes its data as an
 * argument, so the tests first put it into the window state and the model and then make the call.
 * The verdict comes back as a bool and the reason as a scripted dialog text. Those texts gather
 * during a test, so they are cleared before a later message is compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/f_k.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "model/tstanowisko.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"
#include "support/zaklocenia.h"

namespace {

using zorv::test::Awaria;
using zorv::test::ScriptedDialogs;
using zorv::test::TZaklocenieSG;
using zorv::test::ZaklocenieOperacji;

// The last accepted schedule runs one operation on the first workstation
// from 10 to 25.
class KontrolaZaklocenia : public zorv::test::JednaOperacjaTest {
protected:
    // Writes z into the disturbance grid before the check, which takes no argument. The grid keeps
    // the values after the call, and the duplicate test relies on that when it enters the event
    // from the same grid.
    bool Sprawdz(const TZaklocenieSG& z)
    {
        zorv::test::Wpisz(StanOknaGlownego().SG_Disturbance, z);
        return F_K()->KontrolaZaklocenia();
    }
};

TEST_F(KontrolaZaklocenia, IncompleteOrWrongDataAreRefusedWithTheReason)
{
    // Each case spoils a valid breakdown and names the one dialog text expected. The first case
    // spoils two fields, to show that a single message appears and that it is the one for the
    // begin time.
    const struct {
        const char* przypadek;
        std::function<void(TZaklocenieSG&)> zmiana;
        QString komunikat;
    } przypadki[] = {
        {"no type, begin 0: the later text replaces the earlier",
         [](TZaklocenieSG& z) {
             z.typ.clear();
             z.poczatek = "0";
         }, "Correct the data!Err: Begin time, duration"},
        {"no type", [](TZaklocenieSG& z) { z.typ.clear(); }, "Correct the data!Err: Typ Zaklocenia "},
        {"no workstation", [](TZaklocenieSG& z) { z.stanowisko.clear(); }, "Correct the data!Err: Id Stanowiska "},
        {"an operation disturbance without its process",
         [](TZaklocenieSG& z) {
             z.typ = "Operation dist.";
             z.proces.clear();
         },
         "Correct the data!Err: IdHZlecenia, IdHProcesu"},
        {"a begin time that is no integer", [](TZaklocenieSG& z) { z.poczatek = "dziesięć"; },
         "Correct the data!Err: Begin time, duration"},
        {"no duration", [](TZaklocenieSG& z) { z.trwanie = "0"; }, "Correct the data!Err: Begin time, duration"},
        {"a negative duration", [](TZaklocenieSG& z) { z.trwanie = "-5"; },
         "Correct the data!Err: Begin time, duration"},
        {"before the current time", [](TZaklocenieSG& z) { z.poczatek = "7"; },
         "Correct the data! - the disturbance time must be >= 8"},
    };
    // A current time of 8 lies between the 7 of the last case and the 12 of the unspoiled record,
    // so the time message appears for that last case alone. Begin 0 is also before 8 but is
    // reported as wrong data.
    TablicaZdarzen()->SetCzas(8);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        ScriptedDialogs().Clear();
        // Built anew in each round because zmiana edits the record in place; otherwise the faults
        // of earlier cases would pile up.
        TZaklocenieSG z = Awaria(ws_->Id, 12, 3);
        p.zmiana(z);
        EXPECT_FALSE(Sprawdz(z));
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{p.komunikat});
    }
}

TEST_F(KontrolaZaklocenia, MachineBreakdownNeedsNoScheduleNorOrder)
{
    EXPECT_TRUE(Sprawdz(Awaria(ws_->Id, 12, 3)));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(KontrolaZaklocenia, AnEventAlreadyEnteredIsRefused)
{
    // The verdict is not tested here: the call is needed to fill the grid that DodajZdarzenie
    // reads next.
    Sprawdz(Awaria(ws_->Id, 12, 3));
    TablicaZdarzen()->DodajZdarzenie(StanOknaGlownego().SG_Disturbance);
    EXPECT_FALSE(Sprawdz(Awaria(ws_->Id, 12, 3)));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"the disturbance is already in the list!!!"});
    EXPECT_TRUE(Sprawdz(Awaria(ws_->Id, 13, 3))) << "another time is another disturbance";
}

TEST_F(KontrolaZaklocenia, OperationDisturbanceMustHitAnOperationOfTheLastAcceptedSchedule)
{
    const QString komunikat = "the disturbance must be connected with an operation in selected schedule";
    EXPECT_FALSE(Sprawdz(ZaklocenieOperacji(*pole_, 12, 3))) << "no schedule was accepted yet";
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{komunikat});

    Zaakceptuj();
    // The accepted operation runs from 10 to 25, so a disturbance at 12 hits it, while one at 30
    // comes after its end.
    EXPECT_TRUE(Sprawdz(ZaklocenieOperacji(*pole_, 12, 3)));
    ScriptedDialogs().Clear();
    EXPECT_FALSE(Sprawdz(ZaklocenieOperacji(*pole_, 30, 3))) << "the operation ended at 25";
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{komunikat});
}

// The structure grid of n processes; cell (c, r) marks r before c.
class PetleWStrukturze : public zorv::test::ModelTest {
protected:
    // Adds n processes to the model and sizes the grid to n + 1 both ways, because row 0 and
    // column 0 hold the names. Process i therefore sits at index i, and the loop message shows its
    // name.
    TStringGrid& Struktura(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            zorv::test::DodajProces(Program(), {1}, nullptr);
        TStringGrid& sg = OtworzOkno<TStanForm_k1>().SG_ProcessesStructure;
        sg.SetColCount(n + 1);
        sg.SetRowCount(n + 1);
        for (int32_t i = 1; i <= n; ++i) {
            sg.SetCells(i, 0, "P" + QString::number(i));
            sg.SetCells(0, i, "P" + QString::number(i));
        }
        return sg;
    }
};

TEST_F(PetleWStrukturze, TwoProcessesBeforeEachOtherAndAProcessBeforeItselfAreLoops)
{
    TStringGrid& sg = Struktura(3);
    // The two marks put P2 before P1 and P1 before P3. The mark at (2, 3) then puts P3 before P2
    // and closes the ring P2, P1, P3; its capital X counts like the small one.
    sg.SetCells(1, 2, "x");
    sg.SetCells(3, 1, "x");
    EXPECT_FALSE(F_K()->WystepowaniePetliWStrukturzeProcesow()) << "a chain is no loop";
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    sg.SetCells(2, 3, "X");
    EXPECT_TRUE(F_K()->WystepowaniePetliWStrukturzeProcesow());
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Pętla - proces P1"});

    ScriptedDialogs().Clear();
    sg.SetCells(2, 3, QString());
    sg.SetCells(3, 3, "x");
    EXPECT_TRUE(F_K()->WystepowaniePetliWStrukturzeProcesow());
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Pętla - proces P3"}) << "P3 comes before itself";
}

TEST_F(PetleWStrukturze, NothingIsSearchedWithoutTheWindowOrWithOneProcess)
{
    zorv::test::DodajProces(Program(), {1}, nullptr);
    TStringGrid& sg = OtworzOkno<TStanForm_k1>().SG_ProcessesStructure;
    // P1 is marked before itself, which would be a loop if the grid were searched; with a single
    // process the answer is still false.
    sg.SetCells(1, 1, "x");
    EXPECT_FALSE(F_K()->WystepowaniePetliWStrukturzeProcesow());
    // With a second process the count no longer prevents the search, so the closed window alone
    // explains the second false.
    zorv::test::DodajProces(Program(), {1}, nullptr);
    ZamknijOkno<TStanForm_k1>();
    EXPECT_FALSE(F_K()->WystepowaniePetliWStrukturzeProcesow());
}

TEST_F(PetleWStrukturze, LayeredStructureAnswersAtOnce)
{
    // Every process of a layer comes before both of the next: the paths
    // double with every layer, so walking each of them would never end.
    const int32_t warstwy = 40;
    // Layer w holds processes 2w - 1 and 2w, 80 in all. With two choices in each of 40 layers
    // there are 2^40 paths from the first layer to the last, so the search has to remember the
    // processes it has finished.
    TStringGrid& sg = Struktura(2 * warstwy);
    for (int32_t w = 1; w < warstwy; ++w)
        for (int32_t a : {2 * w - 1, 2 * w})
            for (int32_t b : {2 * w + 1, 2 * w + 2})
                sg.SetCells(b, a, "x");
    EXPECT_FALSE(F_K()->WystepowaniePetliWStrukturzeProcesow());

    sg.SetCells(1, 2 * warstwy, "x");
    EXPECT_TRUE(F_K()->WystepowaniePetliWStrukturzeProcesow()) << "the last layer before the first";
}

} // namespace
