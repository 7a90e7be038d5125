#include "placement/przydzielhpoledohstanowiskforward.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "coverage/opisylistzajetosci.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "placement/fwdpracajednegostanowiska.h"
#include "placement/ostatniaproba.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thpole_b.h"
#include "schedule/wyszukiwanie.h"
#include "support/przydzialfixture.h"
#include "support/zajetoscfixture.h"

namespace zorv::test {
namespace {

class PrzydzialForward : public PrzydzialTest {
protected:
    ResultOf_whpo_tTrwania Przydziel(int32_t od, bool test = true, bool koryguj = false,
                                     const THPole_B* ogr = nullptr)
    {
        ResultOf_whpo_tTrwania wynik;
        PrzydzielHPoleDoHStanowiskForward(wh_, *pole_, test, koryguj, od, ogr, wynik);
        EXPECT_EQ(wh_.MapaTerminow, nullptr);
        return wynik;
    }
};

struct PrzypadekDdo {
    const char* nazwa;
    bool zOgraniczeniem;
    bool koryguj;
    bool OK;
};

class DdoPrzydzialu : public PrzydzialForward, public ::testing::WithParamInterface<PrzypadekDdo> {};

// Work of 10 from 0 in one piece: a constraint at 5 closes the window,
// except in a correction call.
TEST_P(DdoPrzydzialu, TheNearestConstraintClosesTheWindow)
{
    Pole(10);
    const THPole_B ogr(5, 20, 1, 1, 0, false, false);
    const ResultOf_whpo_tTrwania wynik = Przydziel(0, true, GetParam().koryguj, GetParam().zOgraniczeniem ? &ogr : nullptr);
    EXPECT_EQ(wynik.OK, GetParam().OK);
    if (wynik.OK) {
        EXPECT_EQ(wynik.koniec, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(, DdoPrzydzialu,
                         ::testing::Values(PrzypadekDdo{"Otwarte", false, false, true},
                                           PrzypadekDdo{"Ograniczone", true, false, false},
                                           PrzypadekDdo{"Korekta", true, true, true}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(PrzydzialForward, TheStartMovesToTheFirstFreeWorkstation)
{
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-50:1 50-*");
    Pole(10);
    const ResultOf_whpo_tTrwania wynik = Przydziel(10);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.PoczatekTpz, 50);
    EXPECT_EQ(wynik.koniec, 60);
    // A trial leaves the field at the moved start and the end of work.
    EXPECT_EQ(pole_->tRozp(), 50);
    EXPECT_EQ(pole_->tZak, 60);
}

TEST_F(PrzydzialForward, TheStartMovesToTheLatestGroupsFirstFreeMoment)
{
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-40:1 40-*");
    THGrupaKompetencji* gr = Pracownicy("0-70:1 70-*");
    Pole(10, 1, {{gr, 1, 1}});
    const ResultOf_whpo_tTrwania wynik = Przydziel(0);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.PoczatekTpz, 70);
    EXPECT_EQ(wynik.koniec, 80);
}

TEST_F(PrzydzialForward, ATrialChangesNoResourceComplementOrList)
{
    THGrupaKompetencji* gr = Pracownicy("0-*");
    Pole(10, 1, {{gr, 1, 1}});
    const QStringList przed = Stan();
    const auto wybrane = wh_.ListaWybranychWariantow;
    EXPECT_TRUE(Przydziel(0).OK);
    EXPECT_EQ(Stan(), przed);
    EXPECT_EQ(wh_.ListaWybranychWariantow, wybrane);
    EXPECT_TRUE(pole_->ListaUzupelnien.empty());
    EXPECT_FALSE(pole_->Ustawione);
}

struct PrzypadekWprost {
    const char* nazwa;
    // Every workstation's occupancy list.
    const char* zajetosc;
    // The chosen variants kept (0: all three).
    std::size_t wybranych;
    bool podzielna;
    int32_t tpz;
    int32_t wymaganGrupy;
    bool zatwierdzenie;
    // The map is laid straight from the first slot.
    bool wprost;
    int32_t koniec;
    // The operation counts its work in substitute units: another
    // workstation takes half the time, the first one the longest.
    bool zamienna = false;
};

class PracaWprost : public PrzydzialForward, public ::testing::WithParamInterface<PrzypadekWprost> {
protected:
    void TearDown() override
    {
        SprawdzaniePracyJednegoStanowiska() = {};
        PrzydzialForward::TearDown();
    }
};

// Work of 10 placed from 10: its map is laid straight from the first free
// slot only where one workstation serves the field alone, without set-up
// and without substitute units, and that slot takes the whole work. With the check on, each map laid so
// is also prepared the long way, and the two must agree.
TEST_P(PracaWprost, OnlyAWholeFirstSlotOfALoneWorkstationIsLaidStraight)
{
    const PrzypadekWprost& p = GetParam();
    SprawdzaniePracyJednegoStanowiska().sprawdzaj = true;
    O_S->UstawieniaINI.UseSetupTimes = p.tpz > 0;
    THGrupaKompetencji* gr = p.wymaganGrupy > 0 ? Pracownicy("0-*") : nullptr;
    TOperacjaTech& op =
        Pole(10, 1, std::vector<TWymaganieWarsztatu>(static_cast<std::size_t>(p.wymaganGrupy), {gr, 1, 1}), p.tpz);
    op.Preemption = p.podzielna;
    if (p.zamienna) {
        op.ZamianaZasobow = true;
        op.ListaWariantow[1]->t = 5;
    }
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc(p.zajetosc);
    if (p.wybranych > 0)
        wh_.ListaWybranychWariantow.resize(p.wybranych);
    const ResultOf_whpo_tTrwania wynik = Przydziel(10, !p.zatwierdzenie);
    EXPECT_EQ(SprawdzaniePracyJednegoStanowiska().porownane, p.wprost ? 1u : 0u);
    EXPECT_EQ(SprawdzaniePracyJednegoStanowiska().bledne, 0u);
    EXPECT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.koniec, p.koniec);
}

INSTANTIATE_TEST_SUITE_P(
    , PracaWprost,
    ::testing::Values(PrzypadekWprost{"WolneOdStartu", "0-*", 1, false, 0, 0, false, true, 20},
                      PrzypadekWprost{"ZatwierdzenieOdStartu", "0-*", 1, false, 0, 0, true, true, 20},
                      PrzypadekWprost{"PoZajetym", "0-30:1 30-*", 1, false, 0, 0, false, true, 40},
                      PrzypadekWprost{"DoLukiPrzedZajetym", "0-20 20-30:1 30-*", 1, false, 0, 0, false, true, 20},
                      PrzypadekWprost{"PodzielnaWLukeZaKrotka", "0-12 12-20:1 20-*", 1, true, 0, 0, false, false, 28},
                      PrzypadekWprost{"TrzyStanowiska", "0-*", 0, false, 0, 0, false, false, 20},
                      PrzypadekWprost{"ZPrzezbrojeniem", "0-*", 1, false, 5, 0, false, false, 25},
                      PrzypadekWprost{"ZPracownikami", "0-*", 1, false, 0, 1, false, false, 20},
                      PrzypadekWprost{"WJednostkachZamiennych", "0-*", 1, false, 0, 0, false, false, 20, true}),
    [](const auto& info) { return info.param.nazwa; });

struct PrzypadekKolejnosci {
    const char* nazwa;
    std::size_t zajete;
    int32_t indeksPracownikow;
    int32_t indeksStanowisk;
};

class KolejnoscGrup : public PrzydzialForward, public ::testing::WithParamInterface<PrzypadekKolejnosci> {};

// A trial orders the groups by the mean free capacity of their merged lists,
// scarcest first, and keeps that order for the commit: three free
// workstations offer 3 against the one worker's 1; with two of them busy
// both offer 1 and the workstation group stays first.
TEST_P(KolejnoscGrup, ATrialOrdersTheGroupsByTheirFreeCapacity)
{
    for (std::size_t i = 0; i < ws_.size(); ++i)
        ws_[i]->ListaZajetosci = Zajetosc(i + GetParam().zajete >= ws_.size() ? "0-*:1" : "0-*");
    THGrupaKompetencji* gr = Pracownicy("0-*");
    Pole(10, 1, {{gr, 1, 1}});
    ASSERT_TRUE(Przydziel(0).OK);
    EXPECT_EQ(gr->indeksKolejnosciGrupy, GetParam().indeksPracownikow);
    EXPECT_EQ(wh_.indeksKolejnosciGrupy, GetParam().indeksStanowisk);
}

INSTANTIATE_TEST_SUITE_P(, KolejnoscGrup,
                         ::testing::Values(PrzypadekKolejnosci{"WszystkieWolne", 0, 0, 1},
                                           PrzypadekKolejnosci{"JednoWolne", 2, 1, 0}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(PrzydzialForward, ACommitBooksComplementOccupancyAndTheSameIdTwin)
{
    THGrupaKompetencji* gr = Pracownicy("0-*");
    THPracownik* blizniak = gr->ListaHPracownikow.front();
    blizniak->wPracownika->Id = ws_[0]->wStanowiska->Id;
    Pole(10);
    const ResultOf_whpo_tTrwania wynik = Przydziel(0, false);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(pole_->tRozp(), 0);
    EXPECT_EQ(pole_->tZak, 10);
    EXPECT_EQ(pole_->tjZuzyty, 10);
    EXPECT_TRUE(pole_->Ustawione);
    EXPECT_EQ(pole_->PozWstaw, 188);
    EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("rozdział na zasoby FWD"));
    for (THZasob* z : {static_cast<THZasob*>(ws_[0]), static_cast<THZasob*>(blizniak)}) {
        SCOPED_TRACE(z->Id.toStdString());
        ASSERT_EQ(z->ListaUzupelnienHPol.size(), 1u);
        const auto& terminy = z->ListaUzupelnienHPol.front()->ListaZajmowanychTerminow;
        ASSERT_EQ(terminy.size(), 1u);
        EXPECT_EQ(terminy.front()->Trozp, 0);
        EXPECT_EQ(terminy.front()->Tzak, 10);
        EXPECT_EQ(terminy.front()->Typ, 1);
        EXPECT_EQ(z->ListaHPol, std::vector<THPole*>{pole_});
        EXPECT_EQ(ListaHPolBDoString(z->ListaZajetosci), ListaHPolBDoString(Zajetosc("0-10:1 10-*")));
    }
    EXPECT_TRUE(ws_[1]->ListaUzupelnienHPol.empty());
}

TEST_F(PrzydzialForward, ACorrectionCallCutsTheCandidatesToTheMaximum)
{
    TOperacjaTech& wo = Pole(10);
    wo.LiczbaZasobowMax = 1;
    EXPECT_TRUE(Przydziel(0, true, true).OK);
    ASSERT_EQ(wh_.ListaWybranychWariantow.size(), 1u);
    EXPECT_EQ(wh_.ListaWybranychWariantow.front()->wStanowiska, ws_[0]->wStanowiska);
    // A trial keeps the chosen lists whatever it drops.
    Pole(10).LiczbaZasobowMax = 1;
    EXPECT_TRUE(Przydziel(0).OK);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 3u);
}

// Own time 3 for 4 pieces with 15 units booked: nothing is left for the
// group, which leaves the map, so its busy worker stops nothing; with
// set-up left it stays and the field cannot go.
TEST_F(PrzydzialForward, AGroupWithNothingLeftLeavesTheMap)
{
    THGrupaKompetencji* gr = Pracownicy("0-*:1");
    Pole(5, 4, {{gr, 1, 1, 3}}).Preemption = true;
    Umiesc(*pole_, *gr->ListaHPracownikow.front(), {{0, 15}}, gr);
    EXPECT_TRUE(Przydziel(0).OK);

    O_S->UstawieniaINI.UseSetupTimes = true;
    Pole(5, 4, {{gr, 1, 1, 3}}, 2).Preemption = true;
    Umiesc(*pole_, *gr->ListaHPracownikow.front(), {{0, 15}}, gr);
    EXPECT_FALSE(Przydziel(0).OK);
}

TEST_F(PrzydzialForward, WorkAlreadyBookedIsNotLaidAgain)
{
    ws_[0]->ListaZajetosci = Zajetosc("0-8:1 8-*");
    Pole(5, 4).Preemption = true;
    Umiesc(*pole_, *ws_[0], {{0, 8}});
    const ResultOf_whpo_tTrwania wynik = Przydziel(0);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.tjZuzyty, 12);
    EXPECT_EQ(wynik.koniec - wynik.poczatekTj, 12);
}

// Substitute units: M1 needs 5 per piece, M2 and M3 10. With 8 units
// booked on M2, M1 has 20 - nearest(8 / 2) = 16 of its own units to do,
// which are 32 of the reference units.
TEST_F(PrzydzialForward, WorkAlreadyBookedCountsInSubstituteUnits)
{
    ws_[1]->ListaZajetosci = Zajetosc("0-*:1");
    ws_[2]->ListaZajetosci = Zajetosc("0-*:1");
    TOperacjaTech& wo = Pole(10, 4);
    wo.ZamianaZasobow = true;
    wo.Preemption = true;
    wo.ListaWariantow[0]->t = 5;
    Umiesc(*pole_, *ws_[1], {{0, 8}});
    const ResultOf_whpo_tTrwania wynik = Przydziel(0);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.koniec - wynik.poczatekTj, 16);
    EXPECT_EQ(wynik.tjZuzyty, 32);
}

TEST_F(PrzydzialForward, NoFreeWorkstationFailsAndKeepsTheResult)
{
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-*:1");
    Pole(10);
    ResultOf_whpo_tTrwania wynik;
    wynik.koniec = 77;
    PrzydzielHPoleDoHStanowiskForward(wh_, *pole_, true, false, 0, nullptr, wynik);
    EXPECT_FALSE(wynik.OK);
    EXPECT_EQ(wynik.koniec, 77);
    EXPECT_EQ(wh_.MapaTerminow, nullptr);
}

TEST_F(PrzydzialForward, SetUpGoesBeforeTheWork)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    Pole(10, 1, {}, 4);
    const ResultOf_whpo_tTrwania wynik = Przydziel(0, false);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.PoczatekTpz, 0);
    EXPECT_EQ(wynik.poczatekTj, 4);
    EXPECT_EQ(wynik.koniec, 14);
    EXPECT_EQ(wynik.tpzZuzyty, 4);
    EXPECT_EQ(pole_->tRozp(), 0);
    EXPECT_EQ(pole_->tZak, 14);
}

struct PrzypadekPrzejecia {
    const char* nazwa;
    // The trial runs within an insertion pass.
    bool wPrzebiegu;
    // The workstations' occupancy booked between the trial and the commit
    // (nullptr: none).
    const char* zajetePomiedzy;
    int32_t odZatwierdzenia;
    // The commit takes over the trial's map.
    bool zProby;
    int32_t koniec;
    // The trial is a correction (of one resource at most), made with this
    // many of the variants chosen (0: all three) and this many of the last
    // workstations busy throughout.
    bool korekta;
    std::size_t wybranych;
    std::size_t zajetych;
    // The field needs a worker of a group of two this many times (twice:
    // both requirements store their order in the one group),
    int wymaganGrupy = 0;
    // the workers' occupancy booked between the trial and the commit
    // (nullptr: none),
    const char* pracownicyPomiedzy = nullptr;
    // and the group's chosen workers taken in the other order in between.
    bool innyWybor = false;
    // The workstations' occupancy before the trial (nullptr: free).
    const char* zajetePrzed = nullptr;
    // The trial's pass ends and another begins before the commit.
    bool nowyPrzebieg = false;
};

void PrintTo(const PrzypadekPrzejecia& p, std::ostream* os)
{
    *os << p.nazwa;
}

class PrzejecieProby : public PrzydzialForward, public ::testing::WithParamInterface<PrzypadekPrzejecia> {
protected:
    void TearDown() override
    {
        SprawdzanieProb() = {};
        PrzydzialForward::TearDown();
    }

    // A trial from 10, then the commit of the case; whether the commit took
    // the trial's map over.
    bool ProbaIZatwierdzenie(const PrzypadekPrzejecia& p, ResultOf_whpo_tTrwania& wynik)
    {
        std::optional<TPrzebiegZProbami> przebieg;
        if (p.wPrzebiegu)
            przebieg.emplace();
        THGrupaKompetencji* gr = nullptr;
        if (p.wymaganGrupy > 0) {
            O_S->UstawieniaINI.UseHRPlanning = true;
            gr = Grupa(2);
        }
        Pole(10, 1, std::vector<TWymaganieWarsztatu>(static_cast<std::size_t>(p.wymaganGrupy), {gr, 1, 1}));
        if (p.zajetePrzed)
            for (THStanowisko* ws : ws_)
                ws->ListaZajetosci = Zajetosc(p.zajetePrzed);
        if (p.wybranych > 0)
            wh_.ListaWybranychWariantow.resize(p.wybranych);
        for (std::size_t i = ws_.size() - p.zajetych; i < ws_.size(); ++i)
            ws_[i]->ListaZajetosci = Zajetosc("0-*:1");
        EXPECT_TRUE(Przydziel(10, true, p.korekta).OK);
        if (p.zajetePomiedzy)
            for (THStanowisko* ws : ws_)
                ws->ListaZajetosci = Zajetosc(p.zajetePomiedzy);
        if (gr && p.pracownicyPomiedzy)
            for (THPracownik* hp : gr->ListaHPracownikow)
                hp->ListaZajetosci = Zajetosc(p.pracownicyPomiedzy);
        if (gr && p.innyWybor)
            std::reverse(gr->ListaWybranychHPracownikow.begin(), gr->ListaWybranychHPracownikow.end());
        if (p.nowyPrzebieg) {
            przebieg.reset();
            przebieg.emplace();
        }
        const uint64_t przed = LicznikiSilnika().ZatwierdzeniaZProby;
        wynik = Przydziel(p.odZatwierdzenia, false);
        return LicznikiSilnika().ZatwierdzeniaZProby != przed;
    }
};

// A commit takes over the map of the trial just before it only when it
// starts from what the trial started from, within a pass, or later but not
// after where the trial's window came to begin (the first free slot it
// listed); a booking in between, another window, no pass, or a pass that
// ended in between, and it builds its own. So it does
// after a correction that narrowed the chosen variants, dropping the
// workstations without free slots (the map was built from more than the
// commit would list), or cut the candidates to the maximum. With a
// competence group it takes the map over too, unless the workers' lists or
// choice changed in between, the trial was a correction, or two groups
// store their order in one place (the commit would order them otherwise).
// Either way it books where its own map puts it.
TEST_P(PrzejecieProby, ACommitTakesItsTrialsMapOnlyFromTheTrialsInputs)
{
    const PrzypadekPrzejecia& p = GetParam();
    ResultOf_whpo_tTrwania wynik;
    EXPECT_EQ(ProbaIZatwierdzenie(p, wynik), p.zProby);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.koniec, p.koniec);
    EXPECT_EQ(pole_->tZak, p.koniec);
    EXPECT_TRUE(pole_->Ustawione);
}

// With the check on, a commit that could take its trial's map builds its
// own and compares: the two must agree, and the commit goes on with its
// own.
TEST_P(PrzejecieProby, WithTheCheckOnACommitComparesWhereItWouldTakeTheMap)
{
    const PrzypadekPrzejecia& p = GetParam();
    SprawdzanieProb().sprawdzaj = true;
    ResultOf_whpo_tTrwania wynik;
    EXPECT_FALSE(ProbaIZatwierdzenie(p, wynik));
    EXPECT_EQ(SprawdzanieProb().porownane, p.zProby ? 1u : 0u);
    EXPECT_EQ(SprawdzanieProb().bledne, 0u);
    EXPECT_EQ(wynik.koniec, p.koniec);
}

INSTANTIATE_TEST_SUITE_P(
    , PrzejecieProby,
    ::testing::Values(PrzypadekPrzejecia{"TenSamStart", true, nullptr, 10, true, 20, false, 0, 0},
                      PrzypadekPrzejecia{"BezPrzebiegu", false, nullptr, 10, false, 20, false, 0, 0},
                      PrzypadekPrzejecia{"NowyPrzebiegPomiedzy", true, nullptr, 10, false, 20, false, 0, 0, 0, nullptr,
                                         false, nullptr, true},
                      PrzypadekPrzejecia{"InneOkno", true, nullptr, 30, false, 40, false, 0, 0},
                      PrzypadekPrzejecia{"RezerwacjaPomiedzy", true, "0-50:1 50-*", 10, false, 60, false, 0, 0},
                      PrzypadekPrzejecia{"PoKorekcie", true, nullptr, 10, true, 20, true, 1, 0},
                      PrzypadekPrzejecia{"PoKorekcieZawezajacej", true, nullptr, 10, false, 20, true, 0, 2},
                      PrzypadekPrzejecia{"PoKorekcieDoMaksimum", true, nullptr, 10, false, 20, true, 2, 0},
                      PrzypadekPrzejecia{"ZGrupa", true, nullptr, 10, true, 20, false, 0, 0, 1},
                      PrzypadekPrzejecia{"ZGrupaRezerwacjaPracownikowPomiedzy", true, nullptr, 10, false, 60, false, 0,
                                         0, 1, "0-50:1 50-*"},
                      PrzypadekPrzejecia{"ZGrupaInnyWyborPracownikow", true, nullptr, 10, false, 20, false, 0, 0, 1,
                                         nullptr, true},
                      PrzypadekPrzejecia{"ZGrupaDwaWymagania", true, nullptr, 10, false, 20, false, 0, 0, 2},
                      PrzypadekPrzejecia{"ZGrupaPoKorekcie", true, nullptr, 10, false, 20, true, 0, 0, 1},
                      PrzypadekPrzejecia{"PozniejDoPoczatkuOkna", true, nullptr, 20, true, 40, false, 0, 0, 0, nullptr,
                                         false, "0-30:1 30-*"},
                      PrzypadekPrzejecia{"PozniejOdPoczatkuOkna", true, nullptr, 30, true, 40, false, 0, 0, 0, nullptr,
                                         false, "0-30:1 30-*"},
                      PrzypadekPrzejecia{"PozniejPoPoczatkuOkna", true, nullptr, 35, false, 45, false, 0, 0, 0, nullptr,
                                         false, "0-30:1 30-*"},
                      PrzypadekPrzejecia{"Wczesniej", true, nullptr, 5, false, 40, false, 0, 0, 0, nullptr, false,
                                         "0-30:1 30-*"},
                      PrzypadekPrzejecia{"ZGrupaPozniej", true, nullptr, 20, false, 40, false, 0, 0, 1, nullptr,
                                         false, "0-30:1 30-*"},
                      PrzypadekPrzejecia{"PozniejPoKorekcie", true, nullptr, 20, true, 40, true, 1, 0, 0, nullptr,
                                         false, "0-30:1 30-*"}),
    [](const auto& info) { return info.param.nazwa; });

} // namespace
} // namespace zorv::test
