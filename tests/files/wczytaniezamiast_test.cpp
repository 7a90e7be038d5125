// A model read in place of the open one: whichever model stays open, its
// schedules are still emptied when an object they point at is removed.
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "files/pobierzdane2.h"
#include "files/wczytaniezamiast.h"
#include "files/zapisdanych2.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "schedule/thistoriars.h"
#include "support/modeltestowfixture.h"

namespace zorv::test {
namespace {

class WczytanieZamiast : public ModelTestowTest {
protected:
    static bool MaHarmonogramy() { return !HistoriaRS()->BiezacaListaHarmonogramow().empty(); }
    // Frees the variants of one operation the schedules were built from.
    static void UsunWariantyOperacji()
    {
        ProgramProdukcji()->ListaProcesowT.front()->ListaOperacjiTechnol.front()->UsunWszystkieWarianty();
    }
};

TEST_F(WczytanieZamiast, TheModelReadInEmptiesItsSchedulesWhenAVariantGoes)
{
    const QString plik = FolderPath(QStringLiteral("m.mro"));
    ASSERT_TRUE(ZapiszDane2(plik));
    ASSERT_TRUE(WczytajZamiastOtwartego([&plik] { return PobierzDane2(plik); }));
    EXPECT_FALSE(O_S->RPXZamkniety) << "the model read in is open";
    GenerujHarmonogramy();
    ASSERT_TRUE(MaHarmonogramy());
    UsunWariantyOperacji();
    EXPECT_FALSE(MaHarmonogramy());
}

TEST_F(WczytanieZamiast, AFailedReadKeepsTheOpenModelsSchedulesAndTheirEmptying)
{
    GenerujHarmonogramy();
    ASSERT_TRUE(MaHarmonogramy());
    EXPECT_FALSE(WczytajZamiastOtwartego([] { return false; }));
    EXPECT_TRUE(MaHarmonogramy());
    UsunWariantyOperacji();
    EXPECT_FALSE(MaHarmonogramy());
}

} // namespace
} // namespace zorv::test
