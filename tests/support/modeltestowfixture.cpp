/*
 * Prepares a repeatable generated model and connects the built-in tests to the schedule generator,
 * then puts the global state back. Seed and counters are set before the package is chosen, and the
 * rules are cut down after it, so the choice cannot switch them on again. Hooks, clocks and the
 * time limit are globals that outlive the fixture, which is why TearDown resets them before the
 * base removes its own part.
 */
#include "support/modeltestowfixture.h"

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/przebieggeneracji.h"
#include "app/zegaryobliczen.h"
#include "files/sladpracy.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/random.h"
#include "selftest/limitgenerowania.h"
#include "selftest/ttesty.h"
#include "support/licznikigeneratora.h"

namespace zorv::test {

void ModelTestowTest::SetUp()
{
    CentralObjectTest::SetUp();
    UtworzSladPracy();
    ZainstalujReHarmonogramowanie();
    CurrentInterfaceLanguage = QStringLiteral("POL");
    O_S->RozmiarListyH = 100;
    UstawLicznikiGeneratora({.zasoby = 4, .zlecenia = 4, .procesy = 3, .operacjeMin = 2, .operacjeMax = 3,
                             .grupyPracownikow = 1, .pracownicy = 2});
    RandSeed = 4242;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    TylkoReguly();
    O_S->SetNazwaBazy(QStringLiteral("fabryka.mro"));
    O_S->NazwaBazyZeSciezka = FolderPath(QStringLiteral("fabryka.mro"));
    HakiTestow().Generuj = GenerujHarmonogramy;
}

void ModelTestowTest::TearDown()
{
    HakiTestow() = {};
    GenerationLimitSeconds() = 60;
    ZegarObliczen() = nullptr;
    HakiPostepu() = {};
    ZegaryDataModule1() = {};
    UsunReHarmonogramowanie();
    ZwolnijSladPracy();
    CentralObjectTest::TearDown();
}

void ModelTestowTest::TylkoReguly()
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    // Walks the rule switches through pointers to members, so a rule added to PrzelacznikiRegul()
    // is switched off here without a change to this code.
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = p == &Ustawienia_INI::Algorithm_List || p == &Ustawienia_INI::Algorithm_SPT;
    // No search: nothing random, nothing that runs until stopped.
    u.Algorithm_Random = u.Algorithm_Mrowkowy = false;
    O_S->UstawieniaINI_YV.Algorithm_YV = false;
}

} // namespace zorv::test
