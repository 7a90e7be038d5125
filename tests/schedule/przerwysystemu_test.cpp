/*
 * Checks how the system's rebuild turns the periods of calendars and resources into break records
 * with their schedule fields. A calendar's negative periods and a resource's own ones are merged,
 * and each merged stretch gives one record in the resource, one field beside it and an entry in
 * the system-wide field list. The tests enter the periods first, then call TworzenieListyPrzerw
 * and compare the lists. Later tests rebuild, remove breaks or resources and recolour, checking
 * that the system-wide list keeps in step.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/thpole.h"
#include "support/kalendarzfixture.h"
#include "support/modelbuilder.h"

namespace {

using zorv::test::Okres;

// The break records of the production system: one per merged period of
// positive length, numbered per resource, with their fields.
class PrzerwySystemu : public zorv::test::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // White is what a resource without a calendar gets, so another colour shows that a record
        // took it from here.
        kalendarz_.KolorNaGancie = 0x00336699;
    }

    void Negatywny(int32_t poczatek, int32_t koniec, const QString& nazwa)
    {
        kalendarz_.DodajNowyOkres(QString(), false, poczatek, koniec, kalendarz_.ListaOkresowNegatywnych)->Nazwa =
            nazwa;
    }

    static void Wlasny(ZASOB& zasob, int32_t poczatek, int32_t koniec, const QString& nazwa)
    {
        // The temporary holding the period lives until the end of this statement, so its pointer
        // serves only for the call.
        zasob.DodajOkres(Okres(poczatek, koniec, nazwa).get(), zasob.ListaOkresowN);
    }

    static QStringList Identyfikatory(const ZASOB& z)
    {
        QStringList ids;
        for (const auto& p : z.ListaPrzerw)
            ids << p->Id;
        return ids;
    }

    TKalendarz kalendarz_;
};

TEST_F(PrzerwySystemu, OneMergedPeriodBecomesOneBreakRecordWithItsField)
{
    TStanowisko* ws = System().DodajStanowisko(nullptr, &kalendarz_);
    Negatywny(0, 480, QStringLiteral("N1"));
    Negatywny(960, 10560, QStringLiteral("N2"));
    // 400-1000 overlaps N1 in 400-480 and N2 in 960-1000, so it closes the gap between them and
    // all three become one break, 0-10560.
    Wlasny(*ws, 400, 1000, QStringLiteral("W"));
    ASSERT_TRUE(System().TworzenieListyPrzerw());

    ASSERT_EQ(ws->ListaPrzerw.size(), 1u);
    const TPrzerwa& przerwa = *ws->ListaPrzerw.front();
    EXPECT_EQ(przerwa.Id, "B.1");
    EXPECT_EQ(przerwa.t, 10560);
    EXPECT_EQ(przerwa.Opis, "N1/W/N2");
    EXPECT_EQ(przerwa.KolorNaGancie, 0x00336699u);
    EXPECT_EQ(przerwa.wStanowiska, ws);
    ASSERT_EQ(ws->ListaHPolP.size(), 1u);
    const THPole* pole = ws->ListaHPolP.front();
    EXPECT_EQ(przerwa.wHPola, pole);
    EXPECT_EQ(pole->wPrzerwy.get(), &przerwa);
    EXPECT_EQ(pole->tRozp(), 0);
    EXPECT_EQ(pole->tZak, 10560);
    EXPECT_FALSE(pole->Ustawione);
    ASSERT_EQ(System().ListaHPolPZbiorcza.size(), 1u);
    EXPECT_EQ(System().ListaHPolPZbiorcza.front().get(), pole);
}

TEST_F(PrzerwySystemu, RecordsAreNumberedAnewForEveryResource)
{
    TStanowisko* ws1 = System().DodajStanowisko(nullptr, &kalendarz_);
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, &kalendarz_);
    TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
    Negatywny(0, 100, QStringLiteral("N"));
    Wlasny(*ws2, 200, 300, QStringLiteral("W"));
    Wlasny(*wp, 50, 60, QStringLiteral("P"));
    // From 70 to 70 has no length and gives no record, which leaves the worker with B.1 alone.
    Wlasny(*wp, 70, 70, QStringLiteral("pusty"));
    System().TworzenieListyPrzerw();

    EXPECT_EQ(Identyfikatory(*ws1), QStringList{"B.1"});
    EXPECT_EQ(Identyfikatory(*ws2), (QStringList{"B.1", "B.2"}));
    EXPECT_EQ(Identyfikatory(*wp), QStringList{"B.1"});
    EXPECT_EQ(wp->ListaPrzerw.front()->wStanowiska, wp);
    EXPECT_EQ(wp->ListaPrzerw.front()->KolorNaGancie, clWhite) << "a worker without a calendar";
    // One field for ws1, two for ws2 and one for wp.
    EXPECT_EQ(System().ListaHPolPZbiorcza.size(), 4u);
    // The counter starts again with each resource; the worker comes last and has one record.
    EXPECT_EQ(Program().LiczbaInstancjiPrzerw, 1);
}

TEST_F(PrzerwySystemu, ARebuildLeavesNoOldRecordOrField)
{
    TStanowisko* ws = System().DodajStanowisko(nullptr, &kalendarz_);
    Negatywny(0, 100, QStringLiteral("N"));
    System().TworzenieListyPrzerw();
    // A weak pointer does not keep the old record alive, so it can show that the rebuild lets go
    // of it.
    const std::weak_ptr<TPrzerwa> staryRekord = ws->ListaPrzerw.front();

    System().TworzenieListyPrzerw();
    ASSERT_EQ(ws->ListaPrzerw.size(), 1u);
    EXPECT_EQ(ws->ListaPrzerw.front()->Id, "B.1");
    EXPECT_EQ(System().ListaHPolPZbiorcza.size(), 1u);
    EXPECT_TRUE(staryRekord.expired());

    kalendarz_.ListaOkresowNegatywnych.clear();
    System().TworzenieListyPrzerw();
    EXPECT_TRUE(ws->ListaPrzerw.empty());
    EXPECT_TRUE(ws->ListaHPolP.empty());
    EXPECT_TRUE(System().ListaHPolPZbiorcza.empty());
}

TEST_F(PrzerwySystemu, RemovingAllBreaksTakesOnlyTheResourcesOwnFieldsAndRestartsTheNumbering)
{
    TStanowisko* ws1 = System().DodajStanowisko(nullptr, &kalendarz_);
    TStanowisko* ws2 = System().DodajStanowisko(nullptr, nullptr);
    Negatywny(0, 100, QStringLiteral("N"));
    System().TworzenieListyPrzerw();
    // Start 500 and length 25 give the field an end of 525.
    TPrzerwa* dodana = ws2->Przerwy_Dodaj(System(), ws2, 500, 25, QStringLiteral("ręczna"), ColorToString(0x0000FF));
    EXPECT_EQ(dodana->Id, "B.1") << "ws2's own rebuild, the last one, restarted the numbering";
    EXPECT_EQ(dodana->KolorNaGancie, 0x0000FFu);
    EXPECT_EQ(dodana->wHPola->tZak, 525);
    ASSERT_EQ(System().ListaHPolPZbiorcza.size(), 2u);

    ws1->Przerwy_UsunWszystkie(System());
    EXPECT_TRUE(ws1->ListaPrzerw.empty());
    EXPECT_EQ(Program().LiczbaInstancjiPrzerw, 0);
    ASSERT_EQ(System().ListaHPolPZbiorcza.size(), 1u);
    EXPECT_EQ(System().ListaHPolPZbiorcza.front().get(), ws2->ListaHPolP.front());
}

TEST_F(PrzerwySystemu, ResourcesThatGoTakeTheirBreakFieldsWithThem)
{
    zorv::test::LicznikUsuwania usuwanie;
    System().DodajStanowisko(nullptr, &kalendarz_);
    TStanowisko* ws = System().DodajStanowisko(nullptr, &kalendarz_);
    TPracownik* wp = System().DodajPracownika(nullptr, &kalendarz_, true);
    Negatywny(0, 100, QStringLiteral("N"));
    System().TworzenieListyPrzerw();
    // The addresses are taken while the fields exist; after the removals they are only passed to
    // LiveAs, as the fields are gone.
    const THPole* poleStanowiska = ws->ListaHPolP.front();
    const THPole* polePracownika = wp->ListaHPolP.front();

    System().UsunZaznaczoneStanowisko(1);
    System().UsunZaznaczonegoPracownika(0);
    // Three resources had one field each; the second workstation and the only worker took theirs
    // along.
    EXPECT_EQ(System().ListaHPolPZbiorcza.size(), 1u);
    EXPECT_EQ(LiveAs<THPole>(poleStanowiska), nullptr);
    EXPECT_EQ(LiveAs<THPole>(polePracownika), nullptr);
    EXPECT_EQ(usuwanie.liczba, 2);

    System().Czyszczenie();
    EXPECT_TRUE(System().ListaHPolPZbiorcza.empty());
}

TEST_F(PrzerwySystemu, ACalendarsColourRecolorsTheBreaksOfItsWorkstationsOnly)
{
    TKalendarz inny;
    TStanowisko* ws = System().DodajStanowisko(nullptr, &kalendarz_);
    TStanowisko* wsInny = System().DodajStanowisko(nullptr, &inny);
    TPracownik* wp = System().DodajPracownika(nullptr, &kalendarz_, true);
    Negatywny(0, 100, QStringLiteral("N"));
    Wlasny(*wsInny, 0, 10, QStringLiteral("W"));
    System().TworzenieListyPrzerw();
    // The colour is read from the record beforehand, so the check does not depend on a calendar's
    // default.
    const TColor innyKolor = wsInny->ListaPrzerw.front()->KolorNaGancie;

    kalendarz_.KolorNaGancie = 0x0000FF00;
    System().UaktualnienieKolorowPrzerw(&kalendarz_);
    EXPECT_EQ(ws->ListaPrzerw.front()->KolorNaGancie, 0x0000FF00u);
    // The worker follows the same calendar but keeps the colour of the last rebuild, as the update
    // covers workstations only.
    EXPECT_EQ(wp->ListaPrzerw.front()->KolorNaGancie, 0x00336699u);
    EXPECT_EQ(wsInny->ListaPrzerw.front()->KolorNaGancie, innyKolor);
}

} // namespace
