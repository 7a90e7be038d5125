#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "model/tzlecenieprod.h"
#include "schedule/pamieczakonczenzlecen.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Order A of the hand-made schedule completes when the complement of its
// last field ends (at 30).
class PamiecZakonczenZlecen : public zorv::test::HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        SprawdzanieZakonczenZlecen() = {};
    }

    void TearDown() override
    {
        SprawdzanieZakonczenZlecen() = {};
        HarmonogramRecznyTest::TearDown();
    }

    void KoniecA(int32_t koniec) const
    {
        PoleA(2).ListaUzupelnien.front()->ZmienTermin(0, [&](TTermin& t) { t.Tzak = koniec; });
    }
};

// A field moved between ratings, or outside any, is seen by the next
// reading: nothing a rating remembered outlives it, whether the order was
// read there or not, and a value that comes back is read afresh too.
TEST_F(PamiecZakonczenZlecen, EveryRatingReadsTheCompletionsAsTheyStandWhenItBegins)
{
    struct Krok {
        int32_t koniec;
        bool wOcenie;
    };
    const Krok kroki[] = {{30, true}, {45, true}, {50, false}, {45, true}, {45, true}, {30, false}, {31, true}};
    for (const Krok& k : kroki) {
        SCOPED_TRACE(testing::Message() << "end " << k.koniec << (k.wOcenie ? " in a rating" : " outside"));
        KoniecA(k.koniec);
        std::optional<TPamiecZakonczenZlecen> ocena;
        if (k.wOcenie)
            ocena.emplace();
        EXPECT_EQ(hzA_->Cj(), k.koniec);
        EXPECT_EQ(hzA_->Fj(), k.koniec - zA_->ReleaseDate());
        EXPECT_EQ(hzB_->Cj(), 12);
    }
}

// Under the check, every reading after the first in one rating (nested
// ratings within it among them) is worked out afresh and compared; a field
// moved within a rating, which no rating does, is caught. Outside a rating
// nothing is remembered, so nothing is compared.
TEST_F(PamiecZakonczenZlecen, TheCheckComparesEveryRememberedCompletionAndCatchesAMovedField)
{
    TSprawdzanie& sprawdzanie = SprawdzanieZakonczenZlecen();
    sprawdzanie.sprawdzaj = true;
    EXPECT_EQ(hzA_->Cj(), 30);
    EXPECT_EQ(hzA_->Cj(), 30);
    EXPECT_EQ(sprawdzanie.porownane, 0u);
    {
        const TPamiecZakonczenZlecen ocena;
        EXPECT_EQ(hzA_->Cj(), 30);
        {
            const TPamiecZakonczenZlecen zagniezdzona;
            EXPECT_EQ(hzA_->Cj(), 30);
        }
        EXPECT_EQ(hzA_->Cj(), 30);
        EXPECT_EQ(sprawdzanie.porownane, 2u);
        EXPECT_EQ(sprawdzanie.bledne, 0u);
        KoniecA(40);
        static_cast<void>(hzA_->Cj());
        EXPECT_EQ(sprawdzanie.bledne, 1u);
    }
    EXPECT_EQ(hzA_->Cj(), 40);
}

// An order without processes reports so at every reading, in a rating as
// outside.
TEST_F(PamiecZakonczenZlecen, AnOrderWithoutProcessesReportsAtEveryReading)
{
    ScriptedDialogs().Clear();
    hzB_->ListaHProcesow.clear();
    const TPamiecZakonczenZlecen ocena;
    EXPECT_EQ(hzB_->Cj(), 0);
    EXPECT_EQ(hzB_->Cj(), 0);
    EXPECT_EQ(ScriptedDialogs().Texts().size(), 2);
}

} // namespace
