/*
 * Checks the sixteen criteria by which an expert rates schedules, together with the best values
 * over a list that they compare against. With the flag true a schedule is set against the best of
 * the current list, mostly as best divided by own value; with false it is set against the last
 * accepted schedule, as 2 minus own divided by reference. When nothing has been accepted, false
 * gives the comparison with the list. WskaznikOceny returns the raw figure,
 * WyznaczanieOcenyCzastkowej clamps it to 0..1 for some criteria, and rating a set stores the
 * result plain and weighted in OcenaH.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/obslugaT.h"
#include "generation/kryteriaoceny.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "model/twariantoperacji.h"
#include "support/ocenafixture.h"
#include "support/testenvironment.h"

namespace {

class KryteriaOceny : public zorv::test::OcenaTest {
protected:
    // A schedule of the current list with `opoznione` late orders (late by
    // 10) and `wczesne` orders early by 10.
    THarm_RS& ZOpoznionymi(int32_t opoznione, int32_t wczesne = 0)
    {
        THarm_RS& wh = Harmonogram();
        // Both kinds end at 20 and differ only in the due date: 10 makes an order late by 10, 30
        // makes it early by 10.
        for (int32_t i = 0; i < opoznione; ++i)
            Zlecenie(wh, {.koniec = 20, .d = 10});
        for (int32_t i = 0; i < wczesne; ++i)
            Zlecenie(wh, {.koniec = 20, .d = 30});
        return wh;
    }

    // The list that the fixture's schedules join and that the criteria search for the best value.
    // Reference schedules serve the other comparison, the one made with the flag false.
    TListaHarmonogramow& Biezaca() const { return HistoriaRS()->BiezacaListaHarmonogramow(); }
};

TEST_F(KryteriaOceny, TheSixteenCriteriaOfAnExpert)
{
    struct Opis {
        const char* klasa;
        const char* symbol;
        const char* nazwa;
        double waga;
    };
    // The rows follow the order of the expert's list, which the index loop relies on. Only Cmax
    // starts with a weight other than 0.
    const Opis opisy[] = {
        {"TK_C_MAX", "KCmax", "czas zakończenia (Cmax)", 1},
        {"TK_C_SR", "KCsr", "średni cykl produkcyjny (CSr)", 0},
        {"TK_F_MAX", "KFmax", "maksymalny czas przepływu (Fmax)", 0},
        {"TK_F_SR", "KFsr", "średni czas przepływu (FSr)", 0},
        {"TK_L_MAX", "KLmax", "maksymalna nieterminowość (Lmax)", 0},
        {"TK_L_SR", "KLsr", "średnia nieterminowość (LSr)", 0},
        {"TK_T_MAX", "KTmax", "maksymalne opóźnienie (Tmax)", 0},
        {"TK_T_SR", "KTsr", "średnie opóźnienie (TSr)", 0},
        {"TK_E_MAX", "KEmax", "maksymalne wyprzedzenie (Emax)", 0},
        {"TK_E_SR", "KEsr", "średnie wyprzedzenie (ESr)", 0},
        {"TK_U", "KU", "liczba zleceń opóźnionych (U)", 0},
        {"TK_K_SUM", "KKsum", "koszt całkowity (KSum)", 0},
        {"TK_K_LAT", "KKLat", "koszt nieterminowości (KLat)", 0},
        {"TK_K_TAR", "KKTar", "koszt opóźnień (KTar)", 0},
        {"TK_K_EAR", "KKEar", "koszt wyprzedzeń (KEar)", 0},
        {"TK_YV_LPC", "TK_YV_LPC", "liczba przekroczeń cykli (YV_LPC)", 0},
    };
    const TEkspert ekspert(QStringLiteral("E"));
    // Ends the test on a wrong count, before the loop could index past the end of the list.
    ASSERT_EQ(ekspert.ListaWszystkichKryteriow.size(), std::size(opisy));
    for (std::size_t i = 0; i < std::size(opisy); ++i) {
        const TKryterium_Oceny& k = *ekspert.ListaWszystkichKryteriow[i];
        EXPECT_EQ(k.NazwaKlasy(), opisy[i].klasa);
        EXPECT_EQ(k.Symbol, opisy[i].symbol);
        EXPECT_EQ(k.Nazwa, QString::fromUtf8(opisy[i].nazwa));
        EXPECT_EQ(k.Waga, opisy[i].waga) << opisy[i].klasa;
        EXPECT_EQ(k.StopnieWaznosci, std::vector<float>(16, 0.5f));
    }
    // NazwaKlasy is only text, so the cast confirms that the object at index 10 really has the
    // type it names.
    EXPECT_TRUE(dynamic_cast<const TK_U*>(ekspert.ListaWszystkichKryteriow[10].get()));
}

TEST_F(KryteriaOceny, MakespanAgainstTheBestOfTheList)
{
    // The makespans are 100, 80 and 120, the best being 80. The ratings follow as 80/100 = 0.8,
    // 80/80 = 1 and 80/120 = 0.667.
    THarm_RS& a = HarmonogramZKoncami({100});
    THarm_RS& b = HarmonogramZKoncami({60, 80});
    THarm_RS& c = HarmonogramZKoncami({120});
    TK_C_MAX k;
    EXPECT_FLOAT_EQ(k.WskaznikOceny(a, true), 0.8f);
    EXPECT_FLOAT_EQ(k.WskaznikOceny(b, true), 1.0f);
    EXPECT_FLOAT_EQ(k.WskaznikOceny(c, true), 0.6666667f);
    EXPECT_FLOAT_EQ(k.WyznaczanieOcenyCzastkowej(c, true), 0.6666667f);
    // The history of accepted changes is empty: the flag does not matter.
    EXPECT_FLOAT_EQ(k.WskaznikOceny(a, false), 0.8f);
}

TEST_F(KryteriaOceny, LateOrdersFewerNeverScoreLower)
{
    struct Przypadek {
        std::vector<int32_t> opoznione;
        std::vector<float> wskazniki;
    };
    // With a best of at least 1 the ratio applies: 2 against 4 gives 0.5. With a best of 0 there
    // is nothing to divide, so a schedule with 0 late orders gets 1 and the others get 0, however
    // many they have.
    const Przypadek przypadki[] = {
        {{2, 4}, {1.0f, 0.5f}},
        {{0, 3}, {1.0f, 0.0f}},
        {{3, 0, 6}, {0.0f, 1.0f, 0.0f}},
        {{0, 0}, {1.0f, 1.0f}},
    };
    for (const Przypadek& p : przypadki) {
        // Schedules of the previous case would otherwise stay in the list and change the best
        // value.
        Biezaca().clear();
        // The one early order keeps a schedule with no late orders from being empty.
        for (const int32_t n : p.opoznione)
            ZOpoznionymi(n, 1);
        TK_U k;
        for (std::size_t i = 0; i < p.opoznione.size(); ++i)
            EXPECT_FLOAT_EQ(k.WskaznikOceny(*Biezaca()[i], true), p.wskazniki[i])
                << p.opoznione[i] << " late among " << testing::PrintToString(p.opoznione);
    }
}

TEST_F(KryteriaOceny, NoLatenessIsAsGoodAsTheBestWithout)
{
    THarm_RS& bez = ZOpoznionymi(0, 2);
    THarm_RS& z = ZOpoznionymi(1, 1);
    // Shared pointers, because the elements of an initializer list can only be copied out, which
    // unique pointers do not allow.
    for (const auto& k : std::vector<std::shared_ptr<TKryterium_Oceny>>{
             std::make_shared<TK_T_MAX>(), std::make_shared<TK_T_SR>(), std::make_shared<TK_U>()}) {
        EXPECT_EQ(k->WskaznikOceny(bez, true), 1.0f) << k->NazwaKlasy().toStdString();
        EXPECT_EQ(k->WskaznikOceny(z, true), 0.0f) << k->NazwaKlasy().toStdString();
    }
    // Earliness: the schedule with one early order has the smaller mean.
    TK_E_SR esr;
    EXPECT_FLOAT_EQ(esr.WskaznikOceny(z, true), 1.0f);
    // The mean earliness is 10 here and (0 + 10) / 2 = 5 in the other schedule, so 5/10 = 0.5.
    EXPECT_FLOAT_EQ(esr.WskaznikOceny(bez, true), 0.5f);
}

TEST_F(KryteriaOceny, AgainstTheLastAcceptedSchedule)
{
    // The reference has Cmax and CSr of 100 and two late orders. A schedule as good as it rates 1,
    // a better one more and a worse one less.
    THarm_RS& R = HarmonogramOdniesienia();
    Zlecenie(R, {.koniec = 100, .d = 90});
    Zlecenie(R, {.koniec = 100, .d = 95});
    THarm_RS& lepszy = HarmonogramZKoncami({80});
    THarm_RS& gorszy = Harmonogram();
    for (int32_t i = 0; i < 4; ++i)
        Zlecenie(gorszy, {.koniec = 150, .d = 100});

    TK_C_MAX cmax;
    // 2 - 80/100 = 1.2, and for the worse schedule 2 - 150/100 = 0.5.
    EXPECT_FLOAT_EQ(cmax.WskaznikOceny(lepszy, false), 1.2f);
    EXPECT_FLOAT_EQ(cmax.WyznaczanieOcenyCzastkowej(lepszy, false), 1.2f) << "not clamped";
    EXPECT_FLOAT_EQ(cmax.WskaznikOceny(gorszy, false), 0.5f);
    EXPECT_FLOAT_EQ(cmax.WskaznikOceny(lepszy, true), 1.0f) << "the flag compares with the list";
    TK_C_SR csr;
    EXPECT_FLOAT_EQ(csr.WskaznikOceny(lepszy, false), 1.2f);
    // CSr gives the same raw 1.2 as Cmax, but its partial rating is cut to 1; the cut depends on
    // the criterion.
    EXPECT_FLOAT_EQ(csr.WyznaczanieOcenyCzastkowej(lepszy, false), 1.0f) << "clamped";

    // R has 2 late orders: none gives 2, four give 0.
    TK_U u;
    // 2 - 0/2 = 2 for no late order and 2 - 4/2 = 0 for four.
    EXPECT_FLOAT_EQ(u.WskaznikOceny(lepszy, false), 2.0f);
    EXPECT_FLOAT_EQ(u.WyznaczanieOcenyCzastkowej(lepszy, false), 1.0f);
    EXPECT_FLOAT_EQ(u.WskaznikOceny(gorszy, false), 0.0f);
    EXPECT_FLOAT_EQ(u.WskaznikOceny(R, false), 1.0f) << "the reference itself";

    // A later reference without tardiness: a schedule without it too scores
    // 1.
    Zlecenie(HarmonogramOdniesienia(), {.koniec = 100, .d = 100});
    // The newest reference is the one that counts. Its tardiness is 0, so no quotient can be
    // formed: equal tardiness gives 1 and the 50 of the worse schedule gives 0.
    TK_T_MAX tmax;
    EXPECT_FLOAT_EQ(tmax.WskaznikOceny(lepszy, false), 1.0f);
    EXPECT_FLOAT_EQ(tmax.WskaznikOceny(gorszy, false), 0.0f);
}

TEST_F(KryteriaOceny, ClampedPartialRatings)
{
    THarm_RS& R = HarmonogramOdniesienia();
    Zlecenie(R, {.koniec = 100, .r = 0, .d = 50, .kara = 1});
    THarm_RS& wh = Harmonogram();
    Zlecenie(wh, {.koniec = 50, .r = 0, .d = 50, .kara = 1});
    Zlecenie(wh, {.koniec = 250, .r = 0, .d = 250, .kara = 1});
    // The cost sits on the variant of the order's first field, so it is set there by hand; the
    // reference keeps a cost of 0.
    wh.ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol.front()->wWariantu->Koszt = 3;
    // wh against R: Cmax 250/100, CSr 150/100, Fmax 250/100, FSr 150/100;
    // lateness 0 against 50, costs 3 against 0 (R has none).
    const TEkspert ekspert(QStringLiteral("E"));
    // In the order of the expert's list: Cmax and the four costs are passed on as they are, the
    // other eleven are clamped.
    const bool ograniczone[] = {false, true, true, true, true, true, true, true,
                                true,  true, true, false, false, false, false, true};
    for (std::size_t i = 0; i < 16; ++i) {
        TKryterium_Oceny& k = *ekspert.ListaWszystkichKryteriow[i];
        const float w = k.WskaznikOceny(wh, false);
        const float c = k.WyznaczanieOcenyCzastkowej(wh, false);
        // Exact comparison is fine here, as both sides come from the same float and are at most
        // clamped.
        if (ograniczone[i])
            EXPECT_EQ(c, std::clamp(w, 0.0f, 1.0f)) << k.NazwaKlasy().toStdString();
        else
            EXPECT_EQ(c, w) << k.NazwaKlasy().toStdString();
    }
    TK_C_MAX cmax;
    EXPECT_FLOAT_EQ(cmax.WyznaczanieOcenyCzastkowej(wh, false), -0.5f) << "2 - 250/100, not clamped";
    TK_F_MAX fmax;
    // Fmax has the same 250 against 100 as Cmax, so only the clamp separates 0 from -0.5.
    EXPECT_EQ(fmax.WyznaczanieOcenyCzastkowej(wh, false), 0.0f) << "clamped at 0";
    TK_L_MAX lmax;
    EXPECT_EQ(lmax.WyznaczanieOcenyCzastkowej(wh, false), 1.0f) << "clamped at 1";
}

TEST_F(KryteriaOceny, BestOverAList)
{
    TListaHarmonogramow pusta;
    // A list without schedules gives 0 rather than some huge starting value.
    EXPECT_EQ(TBaza_Kryteriow::minCmax(pusta), 0);
    // The means are 70, 80 and 80, so the best CSr comes from this schedule although its Cmax of
    // 100 is the worst.
    THarm_RS& a = HarmonogramZKoncami({100, 40});
    HarmonogramZKoncami({80, 80});
    HarmonogramZKoncami({90, 70});
    EXPECT_EQ(TBaza_Kryteriow::minCmax(Biezaca()), 80);
    EXPECT_EQ(TBaza_Kryteriow::minCSr(Biezaca()), 70.0f);
    EXPECT_EQ(TBaza_Kryteriow::minFmax(Biezaca()), 80);
    // Every order is early (due at 1000), so lateness is earliness.
    EXPECT_EQ(TBaza_Kryteriow::minLmax(Biezaca()), 920);
    // The means are (900 + 960) / 2 = 930, then 920 and 920.
    EXPECT_EQ(TBaza_Kryteriow::minESr(Biezaca()), 920.0f);
    EXPECT_EQ(TBaza_Kryteriow::minU(Biezaca()), 0.0f);
    EXPECT_EQ(TBaza_Kryteriow::minKLat(Biezaca()), 920 + 920);
    // Searching for the minimum measures each schedule and leaves the result in it, so this one
    // keeps its own 100 and not the best 80.
    EXPECT_EQ(a.wskaznikiOceny.Cmax, 100) << "each schedule measured on its own orders";
}

TEST_F(KryteriaOceny, TotalCostsBeyondThirtyTwoBits)
{
    THarm_RS& a = Harmonogram();
    // Each cost fits in 32 signed bits, but two of them make 4,000,000,000, which is past the
    // limit of 2,147,483,647.
    for (int32_t i = 0; i < 2; ++i)
        Zlecenie(a, {.koniec = 10}).ListaHProcesow.front()->ListaHPol.front()->wWariantu->Koszt = 2000000000;
    THarm_RS& b = Harmonogram();
    for (int32_t i = 0; i < 3; ++i)
        Zlecenie(b, {.koniec = 10}).ListaHProcesow.front()->ListaHPol.front()->wWariantu->Koszt = 2000000000;
    EXPECT_EQ(TBaza_Kryteriow::minKsum(Biezaca()), 4000000000);
    TK_K_SUM k;
    EXPECT_FLOAT_EQ(k.WskaznikOceny(a, true), 1.0f);
    // Costs of 4,000,000,000 against 6,000,000,000; a sum that wrapped round would spoil this
    // ratio.
    EXPECT_FLOAT_EQ(k.WskaznikOceny(b, true), 2.0f / 3);
}

TEST_F(KryteriaOceny, CycleOverrunsCriterionReadsTheOverruns)
{
    // With a cycle of 10 the first order has to end by 10 and the second by 20.
    O_S->UstawieniaINI_YV.YVCykl = 10;
    // Late orders that end within their cycles, and a schedule whose second
    // order ends a cycle late.
    THarm_RS& opoznione = Harmonogram();
    Zlecenie(opoznione, {.koniec = 10, .d = 5});
    Zlecenie(opoznione, {.koniec = 20, .d = 5});
    THarm_RS& przekroczenie = Harmonogram();
    Zlecenie(przekroczenie, {.koniec = 10});
    Zlecenie(przekroczenie, {.koniec = 30});
    TK_YV_LPC k;
    // Both orders miss their due date of 5 but keep to their cycles, so a criterion that counted
    // late orders would not give 1 here.
    EXPECT_EQ(k.WskaznikOceny(opoznione, true), 1.0f);
    EXPECT_EQ(k.WskaznikOceny(przekroczenie, true), 0.0f);
}

TEST_F(KryteriaOceny, RatingASetByOneCriterion)
{
    HarmonogramZKoncami({100});
    HarmonogramZKoncami({80});
    HarmonogramZKoncami({120});
    TK_C_MAX k;
    k.Waga = 3;
    // Leftover entries from an earlier rating: the set rating must bring the size to the number of
    // schedules.
    k.OcenaH.resize(7);
    k.WyznaczanieOcenCzastkowychHarmonogramow(Biezaca());
    ASSERT_EQ(k.OcenaH.size(), 3u);
    const float oczekiwane[] = {0.8f, 1.0f, 80.0f / 120};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(k.OcenaH[i].Czastkowa, oczekiwane[i]);
        EXPECT_FLOAT_EQ(k.OcenaH[i].CzastkowaWazona, 3 * oczekiwane[i]);
    }
    // A list other than the current one is still compared with the current
    // list's best.
    TListaHarmonogramow inna;
    inna.push_back(std::move(Biezaca()[2]));
    // The move leaves a null pointer at the end of the current list. It has to go before the next
    // rating, which walks that list for its best value.
    Biezaca().pop_back();
    k.WyznaczanieOcenCzastkowychHarmonogramow(inna);
    ASSERT_EQ(k.OcenaH.size(), 1u);
    // Measured against its own list the schedule would be the best and get 1; the 80 can only come
    // from the current list.
    EXPECT_FLOAT_EQ(k.OcenaH[0].Czastkowa, 80.0f / 120);
}

// A criterion that cannot rate the second schedule it is given.
class TKryteriumZawodne : public TKryterium_Oceny {
public:
    // The weight of 2 turns the rating of 0.5 into a weighted 1.0.
    TKryteriumZawodne()
        : TKryterium_Oceny(QStringLiteral("z"), 2, QStringLiteral("Z"))
    {
    }
    float WskaznikOceny(THarm_RS&, bool) override
    {
        // Counts the calls and fails on the second, so a set of three has one schedule before the
        // failure and one after it.
        if (++wywolan == 2)
            throw std::runtime_error("zawodne");
        return 0.5f;
    }
    QString NazwaKlasy() const override { return QStringLiteral("TKryteriumZawodne"); }

    int wywolan = 0;
};

TEST_F(KryteriaOceny, AFailedSetRatingKeepsWhatWasRated)
{
    HarmonogramZKoncami({10});
    HarmonogramZKoncami({20});
    HarmonogramZKoncami({30});
    // Drops texts of earlier dialogs, so that the comparison below sees only the one shown by this
    // rating.
    zorv::test::ScriptedDialogs().Clear();
    TKryteriumZawodne k;
    k.WyznaczanieOcenCzastkowychHarmonogramow(Biezaca());
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{"błąd TKryteriumZawodne.Wyznaczanie Ocen..."});
    // The result keeps its full length although rating stopped at the second schedule. The third
    // still has 0 and not 0.5, so the loop did not go on after the exception.
    ASSERT_EQ(k.OcenaH.size(), 3u);
    EXPECT_EQ(k.OcenaH[0].Czastkowa, 0.5f);
    EXPECT_EQ(k.OcenaH[0].CzastkowaWazona, 1.0f);
    EXPECT_EQ(k.OcenaH[2].Czastkowa, 0.0f);
}

} // namespace
