/*
 * Checks the scheduled field THPole: its start and end, its links to complements, its copies, its
 * state at the event time and its sorting. Complements are owned by a workstation of the schedule
 * while a field only lists them, so several tests ask who is told when one side is freed. A
 * field's end is computed from the slots of its complements. The operation counter is not taken to
 * start at zero: tests read it first and compare the difference.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/licznikihistoriirs.h"
#include "schedule/porownaniaharmonogramu.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

class PoleHarmonogramu : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        // whs_ points into wh_, which owns the workstation; the complements that tests add to whs_
        // live there too.
        whs_ = wh_.ListaHStanowisk.back().get();
    }

    // The first field of a new scheduled order of one process with one
    // operation of unit time t, batch of `sztuk` pieces.
    THPole* Pole(int32_t t = 3, int32_t sztuk = 1)
    {
        THZlecenie* hz = zorv::test::DodajHZlecenie(wh_, ZlecenieP({t}, ws_), sztuk);
        return hz->ListaHProcesow.front()->ListaHPol.front().get();
    }

    static std::shared_ptr<TPrzerwa> Przerwa(int32_t t)
    {
        auto p = std::make_shared<TPrzerwa>();
        p->t = t;
        return p;
    }

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
};

TEST_F(PoleHarmonogramu, ANewFieldIsUnplacedNumberedAndCounted)
{
    const int32_t operacjePrzed = LicznikiHistoriiRS().LiczbaHOperacji;
    THPole* pierwsze = Pole();
    THPole* drugie = Pole();
    EXPECT_EQ(drugie->idw, pierwsze->idw + 1);
    EXPECT_EQ(O_S->IndeksOstatniegoHPola, drugie->idw);
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHOperacji, operacjePrzed + 2);
    EXPECT_EQ(drugie->tRozp(), 0);
    EXPECT_EQ(drugie->tZakonczenia(), 0);
    EXPECT_EQ(drugie->Wskaznik_1, -1.0);
    EXPECT_EQ(drugie->MetodaHarm, QChar(u'-'));
    EXPECT_EQ(drugie->NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(drugie->pierwszaCzescOperacji);
    EXPECT_TRUE(drugie->MozliwaZmianaWariantu);
    EXPECT_FALSE(drugie->Ustawione);
    EXPECT_TRUE(drugie->Id.isEmpty());
    ASSERT_NE(drugie->wWariantuOperacjiZ, nullptr);
    EXPECT_EQ(drugie->wOperacjiZ, drugie->wWariantuOperacjiZ->wOperacjiZlec);
}

struct PrzypadekStartu {
    bool przerwa;
    int32_t skorygowany;
    int32_t zapis;
    int32_t oczekiwany;
};

TEST_F(PoleHarmonogramu, TheCorrectedStartPinsOnlyOperationFields)
{
    // A corrected start other than 0 replaces the written one on an operation field (80 for 50), a
    // break field keeps what is written, and 0 means that there is no correction.
    const PrzypadekStartu przypadki[] = {
        {false, 80, 50, 80},
        {true, 80, 50, 50},
        {false, 0, 50, 50},
    };
    for (const PrzypadekStartu& p : przypadki) {
        std::unique_ptr<THPole> przerwa = THPole::CreateP(Przerwa(10));
        THPole* pole = p.przerwa ? przerwa.get() : Pole();
        // The correction has to be in place before SettRozp, which applies it while writing; a
        // correction set later leaves the start as it is.
        pole->skorygowanyTRozp = p.skorygowany;
        pole->SettRozp(p.zapis);
        EXPECT_EQ(pole->tRozp(), p.oczekiwany) << "break " << p.przerwa << ", corrected " << p.skorygowany;
    }
}

TEST_F(PoleHarmonogramu, TheEndIsTheLatestSlotEndOverTheComplements)
{
    THPole* pole = Pole();
    // The latest ends are 90, none and 70. The winning one sits in the first complement, so
    // neither the last complement nor an empty one may decide.
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{0, 40}, {50, 90}});
    zorv::test::DodajUzupelnienie(*whs_, *pole, {});
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{60, 70}});
    EXPECT_EQ(pole->tZakonczenia(), 90);
}

TEST_F(PoleHarmonogramu, AFreedComplementLeavesItsFieldAndAStaleOneIsSkipped)
{
    THPole* pole = Pole();
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{0, 40}});
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{50, 90}});
    // Popping the owning list destroys the complement that ends at 90, so the field's end falls
    // back to 40.
    whs_->ListaUzupelnienHPol.pop_back();
    EXPECT_EQ(pole->ListaUzupelnien.size(), 1u) << "the freed complement takes itself out of its field";
    EXPECT_EQ(pole->tZakonczenia(), 40);

    // A field that lists a complement by copy only is not told: the stale
    // entry is skipped, the rest still counts, and the gap is traced.
    THPole* kopia = Pole();
    zorv::test::DodajUzupelnienie(*whs_, *kopia, {{100, 300}});
    // pole now lists its own complement and also the one of kopia, since copying adds to the
    // target's list. That second complement still names kopia, so freeing it takes it out of
    // kopia's list only.
    pole->KopiujCechy(*kopia);
    whs_->ListaUzupelnienHPol.pop_back();
    O_S->tslG.clear();
    EXPECT_EQ(pole->tZakonczenia(), 40);
    ASSERT_EQ(O_S->tslG.size(), 2);
    EXPECT_TRUE(O_S->tslG.front().contains(QStringLiteral("THPole.TZakonczenia błąd")));
}

// A field reads the complements that name it without asking the registry:
// each one freed has left its list. In check mode the registry is asked
// all the same and must find every one alive; a field listing another's
// complements always asks it.
TEST_F(PoleHarmonogramu, OnlyAFieldListingAnothersComplementsAsksTheRegistry)
{
    // This is a reference to state shared by all fields, so check mode has to be switched off
    // again at the end or it would stay on for later tests.
    TSprawdzanie& sprawdzanie = THPole::SprawdzanieZywychUzupelnien();
    sprawdzanie = {.sprawdzaj = true};
    THPole* pole = Pole();
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{0, 40}});
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{50, 90}});
    whs_->ListaUzupelnienHPol.pop_back();
    EXPECT_EQ(pole->tZakonczenia(), 40);
    EXPECT_FALSE(pole->ListujeCudzeUzupelnienia);
    EXPECT_EQ(sprawdzanie.porownane, 1u);

    THPole* kopia = Pole();
    zorv::test::DodajUzupelnienie(*whs_, *kopia, {{100, 300}});
    kopia->KopiujCechy(*pole);
    EXPECT_TRUE(kopia->ListujeCudzeUzupelnienia);
    // Copying kept the target's own complement ending at 300 beside the borrowed one ending at 40.
    EXPECT_EQ(kopia->tZakonczenia(), 300);
    EXPECT_EQ(sprawdzanie.porownane, 1u) << "a field listing another's complements is not a shortcut";
    EXPECT_EQ(sprawdzanie.bledne, 0u);
    sprawdzanie = {};
}

TEST_F(PoleHarmonogramu, AFreedFieldLeavesNoComplementPointingAtIt)
{
    // The field is made outside any schedule so that it can be freed by itself, while whs_ keeps
    // the complement alive.
    auto pole = std::make_unique<THPole>(nullptr, nullptr);
    TUzupelnienieHPola* wuz = zorv::test::DodajUzupelnienie(*whs_, *pole, {{0, 10}});
    pole.reset();
    EXPECT_EQ(wuz->whPole, nullptr);
    EXPECT_EQ(wuz->Opis().section(u',', 1, 1), "wWariantu=nil");
}

TEST_F(PoleHarmonogramu, CopyingFeaturesLetsTheTargetsCorrectedStartApplyAndSharesComplements)
{
    THPole* zrodlo = Pole();
    zrodlo->SettRozp(30);
    zrodlo->tZak = 45;
    zrodlo->skorygowanyTRozp = 99;
    zrodlo->Zablokowane = true;
    zrodlo->PozWstaw = 7;
    zrodlo->PozOdniesienia = QStringLiteral("x");
    zrodlo->tjZuzyty = 12;
    zrodlo->MetodaHarm = u'F';
    zrodlo->Wskaznik_WyboruOP = 0.5;
    TUzupelnienieHPola* wuz = zorv::test::DodajUzupelnienie(*whs_, *zrodlo, {{30, 45}});

    THPole* cel = Pole();
    cel->skorygowanyTRozp = 20;
    // The copy writes start 30 while the target's correction is still 20, which gives 20; only
    // then does it take over the source's 99.
    cel->KopiujCechy(*zrodlo);
    EXPECT_EQ(cel->tRozp(), 20) << "the target's corrected start wins: it is copied after the start";
    EXPECT_EQ(cel->skorygowanyTRozp, 99);
    EXPECT_EQ(cel->tZak, 45);
    EXPECT_TRUE(cel->Zablokowane);
    EXPECT_EQ(cel->PozWstaw, 0);
    EXPECT_TRUE(cel->PozOdniesienia.isEmpty());
    EXPECT_EQ(cel->Wskaznik_WyboruOP, 0.5);
    EXPECT_EQ(cel->tjZuzyty, 0);
    EXPECT_EQ(cel->MetodaHarm, QChar(u'-'));
    EXPECT_NE(cel->wOperacjiZ, zrodlo->wOperacjiZ);
    // Both fields now list the same complement, which stays owned by the workstation.
    EXPECT_EQ(cel->ListaUzupelnien, std::vector<TUzupelnienieHPola*>{wuz});
    EXPECT_EQ(cel->tZakonczenia(), 45);
}

TEST_F(PoleHarmonogramu, ACopyForAnotherScheduleTakesTheOrderLinksButNoComplementsOrNumber)
{
    THPole* zrodlo = Pole();
    zrodlo->SettRozp(30);
    zrodlo->tjZuzyty = 12;
    zrodlo->tpzZuzyty = 2;
    zorv::test::DodajUzupelnienie(*whs_, *zrodlo, {{30, 45}});
    const int32_t operacjePrzed = LicznikiHistoriiRS().LiczbaHOperacji;
    const int32_t ostatniIndeks = O_S->IndeksOstatniegoHPola;

    // CreateK differs from KopiujCechy in what it takes: the operation links and tjZuzyty come
    // along, the complements do not. The copy counts as an operation, yet it draws no index: idw
    // stays 0 and the last index given out does not move.
    std::unique_ptr<THPole> kopia = THPole::CreateK(*zrodlo);
    EXPECT_EQ(kopia->tRozp(), 30);
    EXPECT_EQ(kopia->wOperacjiZ, zrodlo->wOperacjiZ);
    EXPECT_EQ(kopia->wWariantuOperacjiZ, zrodlo->wWariantuOperacjiZ);
    EXPECT_EQ(kopia->tjZuzyty, 12);
    EXPECT_EQ(kopia->tpzZuzyty, 2);
    EXPECT_TRUE(kopia->ListaUzupelnien.empty());
    EXPECT_EQ(kopia->idw, 0);
    EXPECT_EQ(kopia->wHProcesu, nullptr);
    EXPECT_EQ(O_S->IndeksOstatniegoHPola, ostatniIndeks);
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHOperacji, operacjePrzed + 1);
}

TEST_F(PoleHarmonogramu, EveryBreakFieldRenumbersItsSharedBreak)
{
    const int32_t operacjePrzed = LicznikiHistoriiRS().LiczbaHOperacji;
    Program().LiczbaInstancjiPrzerw = 4;
    std::shared_ptr<TPrzerwa> przerwa = Przerwa(10);
    // Making a break field raises the counter first and writes it into the break: 4 becomes 5,
    // hence B.5.
    std::unique_ptr<THPole> wzor = THPole::CreateP(przerwa);
    EXPECT_EQ(przerwa->Id, "B.5");
    EXPECT_TRUE(wzor->JestPrzerwa());
    EXPECT_FALSE(wzor->MozliwaZmianaWariantu);
    EXPECT_FALSE(wzor->Ustawione);
    EXPECT_EQ(wzor->idw, 0);

    // Two schedules each copy the break field.
    std::unique_ptr<THPole> kopia1 = THPole::CreateP(wzor->wPrzerwy);
    kopia1->KopiujCechy(*wzor);
    std::unique_ptr<THPole> kopia2 = THPole::CreateP(wzor->wPrzerwy);
    kopia2->KopiujCechy(*wzor);
    // The copies share the one TPrzerwa with wzor, so making each of them renumbers it, to 6 and
    // then 7, and wzor sees B.7 too.
    EXPECT_EQ(przerwa->Id, "B.7");
    EXPECT_EQ(kopia1->wPrzerwy, przerwa);
    EXPECT_EQ(LicznikiHistoriiRS().LiczbaHOperacji, operacjePrzed);
}

TEST_F(PoleHarmonogramu, StatesOfAFieldAtTheEventTime)
{
    THPole* pole = Pole(3);
    pole->SettRozp(10);
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{10, 13}});
    struct Przypadek {
        int32_t czas;
        int32_t stan;
        QString tekst;
    };
    // The field runs from 10 to 13. A start equal to the time still waits (-2) and an end equal to
    // it is finished (-1). Between them the share is rounded: 1 of 3 units gives 33, 2 of 3 give
    // 67.
    const Przypadek przypadki[] = {
        {5, -2, "oczekuje"},
        {10, -2, "oczekuje"},
        {11, 33, "realizowana (33%)"},
        {12, 67, "realizowana (67%)"},
        {13, -1, "zakonczona"},
        {20, -1, "zakonczona"},
    };
    for (const Przypadek& p : przypadki) {
        UstawCzas(p.czas);
        EXPECT_EQ(pole->StanRealizacji(), p.stan) << "at " << p.czas;
        EXPECT_EQ(pole->StanRealizacjiToSTR(), p.tekst) << "at " << p.czas;
    }
}

TEST_F(PoleHarmonogramu, AStateOfZeroPerCentGivesNoText)
{
    THPole* pole = Pole(1000);
    pole->SettRozp(0);
    pole->tZak = 1000;
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{0, 1000}});
    // 2 of 1000 units are 0.2 per cent, rounded to 0. That is neither waiting nor finished, yet it
    // gets no text, and the process shows its bare prefix.
    UstawCzas(2);
    EXPECT_EQ(pole->StanRealizacji(), 0);
    EXPECT_EQ(pole->StanRealizacjiToSTR(), "");
    EXPECT_EQ(pole->wHProcesu->StanRealizacjiToSTR(), "Stan:");
}

TEST_F(PoleHarmonogramu, DatesAreTimeZeroPlusTheUnits)
{
    THPole* pole = Pole();
    pole->SettRozp(60);
    // tZak is not set here; the end date comes from the complement's slot.
    zorv::test::DodajUzupelnienie(*whs_, *pole, {{60, 120}});
    EXPECT_EQ(pole->TerminRozpoczecia(), O_S->IncJednostkeCzasu(O_S->CzasZero(), 60));
    EXPECT_EQ(pole->TerminZakonczenia(), O_S->IncJednostkeCzasu(O_S->CzasZero(), 120));
}

TEST_F(PoleHarmonogramu, FieldsSortByTheirFixedStart)
{
    std::vector<THPole*> pola = {Pole(), Pole(), Pole()};
    pola[0]->SettRozp(30);
    pola[1]->SettRozp(10);
    pola[2]->SettRozp(20);
    SortujListe(pola, CompareBarsByFixedStart);
    EXPECT_EQ(pola[0]->tRozp(), 10);
    EXPECT_EQ(pola[2]->tRozp(), 30);

    // The same sorting also has to take a list that owns its elements, where unique pointers can
    // be moved but not copied.
    std::vector<std::unique_ptr<THPole_B>> zajetosc;
    zajetosc.push_back(std::make_unique<THPole_B>(50, 60, 1, 0, 0, false, false));
    zajetosc.push_back(std::make_unique<THPole_B>(5, 60, 1, 0, 0, false, false));
    SortujListe(zajetosc, CompareOccupancyByStart);
    EXPECT_EQ(zajetosc.front()->tRozp, 5);
}

} // namespace
