/*
 * Checks when the generation entry rebuilds the orders' process instances, when it goes on to
 * place them, and when it stops at a note or does nothing. The fixture swaps the placing driver
 * and the navigation hook for counters, then puts both back. A test first sets the editor window
 * and the note in O_S, next marks the current instances, and only then calls
 * RunScheduleGeneration. The outcome is read from the marks, the rating flag, the counters and the
 * scripted dialogs. One test makes the call while a TBusyGuard is alive and expects no effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/dezaktualizacjadanych.h"
#include "app/obslugaT.h"
#include "app/runschedulegeneration.h"
#include "app/stanform_k1.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazowa.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "schedule/reharmonogramowanie.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Two one-operation orders and the List rule only, placed by a driver that
// only counts; the navigation tree's mark of changed data is counted (a run
// leaves nothing in a grid to apply, so it never marks).
class GenerationEntry : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        DwaZlecenia();
        O_S->UstawieniaINI.Algorithm_List = true;
        HakDezaktualizacjaElementuNawigacji() = [this] { ++oznaczenia_; };
        // The exchange installs the counting driver and hands the previous one to sterownik_ in
        // one step, so TearDown has something to put back.
        sterownik_ = std::exchange(SlotyReharmonogramowania().ReHarmonogramowanie, [this](THarm_RS&, bool) {
            ++ulozenia_;
            return true;
        });
    }
    void TearDown() override
    {
        // Both lambdas capture this, so they have to leave the slot and the hook before the
        // fixture is destroyed; a later call through either would reach a dead object.
        SlotyReharmonogramowania().ReHarmonogramowanie = std::move(sterownik_);
        HakDezaktualizacjaElementuNawigacji() = nullptr;
        ZamknijOkno<TStanForm_k1>();
        HarmonogramTest::TearDown();
    }

    // Whether every order's first process instance is still the one it had
    // before the entry ran. A rebuilt instance may take a freed one's
    // address, so the old ones carry a mark that a new one lacks.
    bool InstancjeZachowane() const
    {
        const auto& zlecenia = Program().ListaZlecenP;
        // A different number of orders counts as not kept, and returning here also keeps the index
        // into instancje_ in range below.
        if (zlecenia.size() != instancje_.size())
            return false;
        for (std::size_t i = 0; i < zlecenia.size(); ++i) {
            const TProcesZlec* p = zlecenia[i]->wProcesuZ;
            // The address is compared first and the null test comes before Komentarz is read. An
            // order that had no instance when remembered therefore counts as not kept, even if it
            // still has none.
            if (p != instancje_[i] || !p || p->Komentarz != kZnak)
                return false;
        }
        return true;
    }
    // Appends to instancje_ without emptying it, so a test that calls it repeatedly has to clear
    // the vector first, as the table loop does.
    void ZapamietajInstancje()
    {
        for (const auto& z : Program().ListaZlecenP) {
            if (z->wProcesuZ)
                z->wProcesuZ->Komentarz = kZnak;
            instancje_.push_back(z->wProcesuZ);
        }
    }

    static constexpr const char* kZnak = "sprzed uruchomienia";
    int oznaczenia_ = 0;
    int ulozenia_ = 0;
    std::vector<const TProcesZlec*> instancje_;
    std::function<bool(THarm_RS&, bool)> sterownik_;
};

enum class Edytor { Zamkniety, OtwartyBezAktualizacji, OtwartyZAktualizacja };

// One starting state and its two expected results: przebudowa for new instances, przebieg for one
// call of the placing driver.
struct Przypadek {
    const char* opis;
    Edytor edytor;
    const char* uwagi;
    bool przebudowa;
    bool przebieg;
};

// A note outranks the tick: the last row has the same editor state as the third, yet expects
// neither a rebuild nor a placement.
const Przypadek kPrzypadki[] = {
    {"editor closed", Edytor::Zamkniety, "", false, true},
    {"editor open, update not ticked", Edytor::OtwartyBezAktualizacji, "", false, true},
    {"editor open, update ticked", Edytor::OtwartyZAktualizacja, "", true, true},
    {"a note, editor closed", Edytor::Zamkniety, "Ustawienia przyjęte z pliku.", false, false},
    {"a note, editor open and ticked", Edytor::OtwartyZAktualizacja, "Pętla w relacjach", false, false},
};

TEST_F(GenerationEntry, TheEditorsUpdateBoxAndANoteDecideWhatRuns)
{
    for (const Przypadek& p : kPrzypadki) {
        SCOPED_TRACE(p.opis);
        ScriptedDialogs().Clear();
        oznaczenia_ = 0;
        ulozenia_ = 0;
        instancje_.clear();
        ZamknijOkno<TStanForm_k1>();
        // The window was closed just above, so each row starts from a new one. The box is set
        // either way because a newly opened editor has it ticked.
        if (p.edytor != Edytor::Zamkniety)
            OtworzOkno<TStanForm_k1>().CheckBox1.SetChecked(p.edytor == Edytor::OtwartyZAktualizacja);
        O_S->Uwagi = QString::fromUtf8(p.uwagi);
        ZapamietajInstancje();
        // Raised by hand before the run, so that finding it false afterwards can only come from
        // the rebuild.
        BazaKryteriow()->OcenyWyznaczone = true;

        RunScheduleGeneration();

        EXPECT_EQ(InstancjeZachowane(), !p.przebudowa);
        EXPECT_EQ(oznaczenia_, 0);
        EXPECT_EQ(BazaKryteriow()->OcenyWyznaczone, !p.przebudowa) << "rebuilt structures are rated again";
        for (const auto& z : Program().ListaZlecenP)
            EXPECT_NE(z->wProcesuZ, nullptr) << "every order keeps a main instance";
        EXPECT_EQ(ulozenia_, p.przebieg ? 1 : 0);
        const QStringList komunikaty = p.przebieg ? QStringList{} : QStringList{QString::fromUtf8(p.uwagi)};
        EXPECT_EQ(ScriptedDialogs().Texts(), komunikaty) << "a note is shown once";
    }
}

TEST_F(GenerationEntry, TheProgrammeEditorStartsWithItsUpdateTicked)
{
    // NothingWhileOtherWorkPumps relies on this default: it opens the editor without touching the
    // box.
    EXPECT_TRUE(OtworzOkno<TStanForm_k1>().CheckBox1.Checked());
}

TEST_F(GenerationEntry, NothingWhileOtherWorkPumps)
{
    OtworzOkno<TStanForm_k1>();
    O_S->Uwagi = QStringLiteral("uwaga");
    ZapamietajInstancje();
    {
        // The guard lives only to the closing brace. The first block has a note waiting, the
        // second has none and a ticked editor, which would otherwise rebuild and place; both
        // routes have to stay idle.
        const TBusyGuard zajety;
        RunScheduleGeneration();
    }
    EXPECT_TRUE(InstancjeZachowane());
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    O_S->Uwagi.clear();
    {
        const TBusyGuard zajety;
        RunScheduleGeneration();
    }
    EXPECT_TRUE(InstancjeZachowane());
    EXPECT_EQ(ulozenia_, 0);
}

} // namespace
