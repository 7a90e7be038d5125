/*
 * Checks the calendar base: adding, copying, moving, finding and removing calendars, and building
 * their negative and efficiency periods over a horizon of weeks. Periods are given in minutes from
 * the start of the horizon, so a week is 10080. During a build the base writes its current step to
 * O_S->CoJestTerazWykonywane and calls the pump hook; two tests use that hook, one to break the
 * build off and one to record its steps.
 */
#include <gtest/gtest.h>

#include "support/nazwypol.h"

#include <stdexcept>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "platform/pump.h"
#include "support/kalendarzfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::KalendarzTest;
using zorv::test::Opisy;
using zorv::test::Przedzialy;
using zorv::test::ScriptedDialogs;
using P = zorv::test::TPrzedzial;

class TBazaKalendarzyTest : public KalendarzTest {
protected:
    QStringList Identyfikatory() const
    {
        QStringList ids;
        for (const auto& k : baza.ListaKalendarzy)
            ids << k->Id;
        return ids;
    }

    TBazaKalendarzy baza;
};

// Restores the previous pump when the test ends.
class TPompaTestowa {
public:
    // SetPumpHook returns the hook it replaces. The destructor puts that one back, also when an
    // ASSERT leaves the test early.
    explicit TPompaTestowa(TPumpHook hook) : poprzednia_(SetPumpHook(std::move(hook))) {}
    ~TPompaTestowa() { SetPumpHook(poprzednia_); }

private:
    TPumpHook poprzednia_;
};

TEST_F(TBazaKalendarzyTest, NewBaseLooksFiveWeeksAheadAndHasNoCalendars)
{
    EXPECT_EQ(baza.LiczbaTygodni, 5);
    EXPECT_EQ(baza.koniec, 0);
    EXPECT_TRUE(baza.ListaKalendarzy.empty());
}

// A calendar made without a template has no cyclic periods, which here means available at all
// times. Its number goes into the Id, the name and the code.
TEST_F(TBazaKalendarzyTest, DefaultCalendarIsAlwaysAvailable)
{
    TKalendarz* k = baza.DodajKalendarz(nullptr);
    EXPECT_EQ(k->Id, QStringLiteral("K1"));
    EXPECT_EQ(k->NrInstancji, 1);
    EXPECT_EQ(k->Nazwa, QStringLiteral("Kalendarz_1 - Zasób zawsze dostępny"));
    EXPECT_EQ(k->Kod, QStringLiteral("Kod1"));
    EXPECT_EQ(k->Komentarz, QStringLiteral("Ogólny"));
    EXPECT_EQ(k->KolorNaGancie, clWhite);
    EXPECT_TRUE(k->ListaOkresowCyklicznych.empty());
}

// The copy gets the next free number, 3, but stands directly behind its template, so the list
// reads K1, K3, K2. It keeps the template's name instead of one made from its number.
TEST_F(TBazaKalendarzyTest, CopyGoesRightAfterItsTemplateAndNumbersAreReused)
{
    TKalendarz* k1 = baza.DodajKalendarz(nullptr);
    baza.DodajKalendarz(nullptr);
    k1->Nazwa = QStringLiteral("Zmiana");
    k1->DodajNowyOkres(QString(), true, 480, 960, k1->ListaOkresowCyklicznych);
    TKalendarz* kopia = baza.DodajKalendarz(k1);
    EXPECT_EQ(Identyfikatory(), (QStringList{"K1", "K3", "K2"}));
    EXPECT_EQ(kopia->Nazwa, QStringLiteral("Zmiana"));
    EXPECT_EQ(Przedzialy(kopia->ListaOkresowCyklicznych), (std::vector<P>{{480, 960}}));

    // Only calendars still in the list hold a number: K1 is given out again although the removed
    // calendar has not been destroyed.
    baza.UsunKalendarz(baza.ListaKalendarzy[0].get());
    EXPECT_EQ(baza.DodajKalendarz(nullptr)->Id, QStringLiteral("K1"));
}

TEST_F(TBazaKalendarzyTest, RemovedCalendarStaysAliveUntilTheBaseIsEmptied)
{
    TKalendarz* k1 = baza.DodajKalendarz(nullptr);
    TKalendarz* k2 = baza.DodajKalendarz(nullptr);
    // Removal moves the calendar to the detached list, so pointers held elsewhere can still be
    // read until Czyszczenie.
    baza.UsunKalendarz(k1);
    EXPECT_EQ(Identyfikatory(), QStringList{"K2"});
    EXPECT_TRUE(TBazowa::IsLive(k1));
    EXPECT_EQ(k1->Nazwa, QStringLiteral("Kalendarz_1 - Zasób zawsze dostępny"));
    ASSERT_EQ(baza.KalendarzeOdlaczone().size(), 1u);

    baza.UsunKalendarz(k2); // the last one stays
    EXPECT_EQ(Identyfikatory(), QStringList{"K2"});

    baza.LiczbaTygodni = 3;
    // Czyszczenie destroys the listed and the detached calendars but leaves the number of weeks
    // alone. After it k1 and k2 serve only as addresses to look up.
    baza.Czyszczenie();
    EXPECT_FALSE(TBazowa::IsLive(k1));
    EXPECT_FALSE(TBazowa::IsLive(k2));
    EXPECT_TRUE(baza.ListaKalendarzy.empty());
    EXPECT_TRUE(baza.KalendarzeOdlaczone().empty());
    EXPECT_EQ(baza.LiczbaTygodni, 3);
}

// The second argument asks for the first calendar as a fallback, the third for a message when the
// Id is not found. The fallback gives null while the base is empty, and Ids must match in case.
TEST_F(TBazaKalendarzyTest, LookUpReportsAMissingCalendarOnlyWhenAsked)
{
    EXPECT_EQ(baza.KalendarzById(QStringLiteral("K1"), true, false), nullptr);
    TKalendarz* k1 = baza.DodajKalendarz(nullptr);
    TKalendarz* k2 = baza.DodajKalendarz(nullptr);
    EXPECT_EQ(baza.KalendarzById(QStringLiteral("K2"), false, true), k2);
    EXPECT_EQ(baza.KalendarzById(QStringLiteral("k2"), false, false), nullptr);
    EXPECT_EQ(baza.KalendarzById(QStringLiteral("K9"), true, false), k1);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());

    EXPECT_EQ(baza.KalendarzById(QStringLiteral("K9"), false, true), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"Nie ma kalendarza o podanym Id: [K9]!  Przyjęto kalendarz domyślny."});
}

// The result is the position after the move. At either end, and for a position outside the list
// such as 7, it is the position passed in and the list does not change.
TEST_F(TBazaKalendarzyTest, MovingACalendarStopsAtTheEnds)
{
    baza.DodajKalendarz(nullptr);
    baza.DodajKalendarz(nullptr);
    baza.DodajKalendarz(nullptr);
    EXPECT_EQ(baza.PrzesunKalendarzNaLiscie(2, true), 1);
    EXPECT_EQ(Identyfikatory(), (QStringList{"K1", "K3", "K2"}));
    EXPECT_EQ(baza.PrzesunKalendarzNaLiscie(0, true), 0);
    EXPECT_EQ(baza.PrzesunKalendarzNaLiscie(2, false), 2);
    EXPECT_EQ(baza.PrzesunKalendarzNaLiscie(7, false), 7);
    EXPECT_EQ(Identyfikatory(), (QStringList{"K1", "K3", "K2"}));
}

TEST_F(TBazaKalendarzyTest, ColourByPosition)
{
    baza.DodajKalendarz(nullptr);
    baza.DodajKalendarz(nullptr)->KolorNaGancie = clRed;
    EXPECT_EQ(baza.KolorKalendarzaByPozycjaNaLiscie(0), clWhite);
    EXPECT_EQ(baza.KolorKalendarzaByPozycjaNaLiscie(1), clRed);
}

// Two weeks end at 2 * 10080 = 20160. The working time 480 to 960 comes back a week later as 10560
// to 11040, and the gaps between become the negative periods. The calendar without cyclic periods
// gets two empty lists, so it is not blocked.
TEST_F(TBazaKalendarzyTest, BuildingBreaksFillsEveryCalendarOverTheHorizon)
{
    baza.LiczbaTygodni = 2;
    TKalendarz* k1 = baza.DodajKalendarz(nullptr);
    TKalendarz* k2 = baza.DodajKalendarz(nullptr);
    k1->DodajNowyOkres(QString(), true, 480, 960, k1->ListaOkresowCyklicznych);
    ASSERT_TRUE(baza.TworzenieListyPrzerw());
    EXPECT_EQ(Przedzialy(k1->ListaOkresowNegatywnych), (std::vector<P>{{0, 480}, {960, 10560}, {11040, 20160}}));
    EXPECT_EQ(Przedzialy(k1->ListaOkresowPozytywnych_Wydajnosci), (std::vector<P>{{480, 960}, {10560, 11040}}));
    EXPECT_TRUE(k2->ListaOkresowNegatywnych.empty());
    EXPECT_TRUE(k2->ListaOkresowPozytywnych_Wydajnosci.empty());
}

// The first build is needed so that there is something to keep. The second empties the negative
// periods, while the working week and the efficiency list, one period for each of the five weeks,
// stay from before.
TEST_F(TBazaKalendarzyTest, WithCalendarsOffOnlyTheNegativePeriodsGo)
{
    TKalendarz* k = baza.DodajKalendarz(nullptr);
    k->DodajNowyOkres(QString(), true, 480, 960, k->ListaOkresowCyklicznych);
    ASSERT_TRUE(baza.TworzenieListyPrzerw());
    O_S->UstawieniaINI.UseCalendars = false;
    ASSERT_TRUE(baza.TworzenieListyPrzerw());
    EXPECT_TRUE(k->ListaOkresowNegatywnych.empty());
    EXPECT_EQ(k->TydzienRoboczy.size(), 2u);
    EXPECT_EQ(k->ListaOkresowPozytywnych_Wydajnosci.size(), 5u);
}

TEST_F(TBazaKalendarzyTest, FailedBuildIsReportedAndLaterCalendarsKeepTheirLists)
{
    TKalendarz* k1 = baza.DodajKalendarz(nullptr);
    TKalendarz* k2 = baza.DodajKalendarz(nullptr);
    for (TKalendarz* k : {k1, k2})
        k->DodajNowyOkres(QString(), true, 480, 960, k->ListaOkresowCyklicznych);
    ASSERT_TRUE(baza.TworzenieListyPrzerw());
    const QStringList poprzednie = Opisy(k2->ListaOkresowNegatywnych);
    // 2000 to 2100 lies inside the existing break from 960 to 10560, so the test compares full
    // descriptions and not just spans.
    k2->DodajNowyOkres(QString(), false, 2000, 2100, k2->ListaOkresowNiecykl);

    // Throws from inside the build at the first step whose text contains "cz2", which belongs to
    // k1. The build has to turn this into false without a dialog, and k2 keeps the periods of the
    // earlier build.
    TPompaTestowa pompa([] {
        if (O_S->CoJestTerazWykonywane.contains(QStringLiteral("cz2")))
            throw std::runtime_error("przerwane");
    });
    EXPECT_FALSE(baza.TworzenieListyPrzerw());
    EXPECT_EQ(Opisy(k2->ListaOkresowNegatywnych), poprzednie);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
}

TEST_F(TBazaKalendarzyTest, BuildShowsItsProgress)
{
    TKalendarz* k = baza.DodajKalendarz(nullptr);
    k->Nazwa = QStringLiteral("Zmiana");
    k->DodajNowyOkres(QString(), true, 480, 960, k->ListaOkresowCyklicznych);
    // Declared before the pump, which refers to it, so that it outlives the hook.
    QStringList teksty;
    TPompaTestowa pompa([&] {
        // The hook may run several times during one step; repeats in a row are recorded once.
        if (teksty.isEmpty() || teksty.back() != O_S->CoJestTerazWykonywane)
            teksty << O_S->CoJestTerazWykonywane;
    });
    ASSERT_TRUE(baza.TworzenieListyPrzerw());
    EXPECT_EQ(teksty, (QStringList{
                          "Tworzenie Tygodnia Z Okresów Cyklicznych: 1.",
                          "Tworzenie Tygodnia Z Okresów Cyklicznych: 3. Poz_Neg",
                          "Tworzenie Tygodnia Z Okresów Cyklicznych: 5. Sumowanie Okresow LoN2",
                          " Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych",
                          " Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz1 Zmiana",
                          " Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz2 ",
                          " Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz3 ",
                          " Baza Kalendarzy: Tworzenie Listy wydajności Zmiana",
                      }));
}

// Name, kind and efficiency may differ: periods are equal when start and end agree. A missing
// period equals no real one.
TEST_F(TBazaKalendarzyTest, PeriodsAndEfficiencyListsCompareBySpan)
{
    auto a = zorv::test::Okres(0, 10);
    auto b = zorv::test::Okres(0, 10, QStringLiteral("inna"), true, 50);
    auto c = zorv::test::Okres(0, 11);
    EXPECT_TRUE(TBazaKalendarzy::PorownajOkresy(a.get(), b.get()));
    EXPECT_FALSE(TBazaKalendarzy::PorownajOkresy(a.get(), c.get()));
    EXPECT_FALSE(TBazaKalendarzy::PorownajOkresy(a.get(), nullptr));

    TKalendarz k1, k2;
    EXPECT_TRUE(TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(&k1, &k2));
    // Unlike a missing period, a missing calendar counts as equal here, where the list of k1 is
    // empty.
    EXPECT_TRUE(TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(&k1, nullptr));
    k1.ListaOkresowPozytywnych_Wydajnosci.push_back(zorv::test::Okres(0, 10));
    EXPECT_FALSE(TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(&k1, &k2));
    k2.ListaOkresowPozytywnych_Wydajnosci.push_back(zorv::test::Okres(0, 10, QString(), false, 30));
    EXPECT_TRUE(TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(&k1, &k2));
    k2.ListaOkresowPozytywnych_Wydajnosci.front()->SetKoniecInt(12);
    EXPECT_FALSE(TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(&k1, &k2));
}

// The fields of TBazowa come first, then those of the base itself. The order is part of what is
// checked.
TEST_F(TBazaKalendarzyTest, DescriptorTable)
{
    EXPECT_EQ(zorv::test::NazwyPol<TBazaKalendarzy>(), (QStringList{"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji", "LiczbaTygodni",
                                  "koniec"}));
}

} // namespace
