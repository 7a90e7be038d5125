// A schedule kept in a search's ranked list lets go of the occupancy lists
// of its resources. Chosen later, it must behave as the same schedule that
// kept them: shown, reported, saved as a variant and rescheduled after a
// disturbance. The twins are one rule's schedule of the generated model
// built twice from one seed, the second then treated as a ranked list
// treats a schedule it keeps; and a search's kept schedules are checked
// against their own lists rebuilt from scratch.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "app/raportyglowne.h"
#include "app/stanformganttprac.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "app/wykresyobciazenia.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/opisylistzajetosci.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/random.h"
#include "platform/tchart.h"
#include "platform/tstringgrid.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/thstanowisko.h"
#include "schedule/ttablicazdarzen.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/zaklocenia.h"

namespace {

// The generated model of the rescheduling package, with human-resource
// planning on or off, and one priority rule switched on.
class HarmonogramyWybrane : public zorv::test::CentralObjectTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        zorv::test::UstawLicznikiGeneratora({.zasoby = 5, .zlecenia = 8, .procesy = 4, .operacjeMin = 2,
                                             .operacjeMax = 4, .grupyPracownikow = 2, .pracownicy = 6});
        ZainstalujReHarmonogramowanie();
        WriteIni(QByteArray("[Generator]\r\nParallelMin=100\r\nParallelMax=100\r\nBrakNawrotow=1\r\n"
                            "[Scheduling Options]\r\nUseHRPlanning=")
                 + (GetParam() ? "1" : "0") + "\r\n");
        RandSeed = 31337u;
        O_S->WyborPakietu(QStringLiteral("RPX"));
        O_S->RozmiarListyH = 100;
        Ustawienia_INI& u = O_S->UstawieniaINI;
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            u.*p = false;
        u.Algorithm_List = true;
        u.Algorithm_Random = false;
        u.Algorithm_Mrowkowy = false;
        O_S->UstawieniaINI_YV.Algorithm_YV = false;
        OtworzOkno<TStanFormReport>();
    }

    void TearDown() override
    {
        HistoriaRS()->UstawWyswietlany(nullptr);
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    // The rule's schedule of the programme, from one seed and with the
    // run-wide complement numbers (which its texts show) from the start.
    static std::unique_ptr<THarm_RS> Regula()
    {
        RandSeed = 5;
        O_S->IndeksOstatniegoUzupelnieniaHPola = 0;
        TListaHarmonogramow tl = Algorytm();
        return tl.empty() ? nullptr : std::move(tl.front());
    }

    // The schedules of the one algorithm switched on, from a fresh schedule
    // of the programme.
    static TListaHarmonogramow Algorytm()
    {
        TBazaAlgorytmow& baza = *BazaAlgorytmow();
        baza.TworzenieListyAlgorytmow();
        auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        TListaHarmonogramow tl;
        baza.ListaAlgorytmow.front()->Harmonogramowanie(wh, tl);
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        return tl;
    }

    // The report window's lines since the last call.
    static QStringList NoweLinie()
    {
        TStanFormReport& okno = *Okno<TStanFormReport>();
        const QStringList linie = okno.Memo1.Lines();
        okno.Memo1.Clear();
        return linie;
    }

    // What the reports of the displayed schedule write: the occupancy lists
    // of every resource and group, the load of the competence groups and
    // of every workstation.
    static QStringList Raporty(THarm_RS& wh)
    {
        HistoriaRS()->UstawWyswietlany(&wh);
        NoweLinie();
        kalendarzezzasobw1Click();
        rappracown1Click();
        QStringList linie = NoweLinie();
        for (const auto& whs : wh.ListaHStanowisk)
            linie << ListaZajetosciOpis(*whs);
        return linie;
    }

    // The load charts of the resource-charts window for the displayed
    // schedule: every point of every series of every chart.
    static QStringList WykresyObciazenia(THarm_RS& wh)
    {
        HistoriaRS()->UstawWyswietlany(&wh);
        TStanFormGanttPrac& okno = OtworzOkno<TStanFormGanttPrac>();
        BudujWykresyObciazenia(okno);
        QStringList punkty;
        for (const auto& wykres : okno.WykresyObciazenia)
            for (int s = 0; s < wykres->SeriesCount(); ++s) {
                const TChartSeries& seria = wykres->Series(s);
                for (int i = 0; i < seria.Count(); ++i)
                    punkty << QStringLiteral("%1 %2 %3 %4")
                                  .arg(seria.Name())
                                  .arg(seria.Value(i).X)
                                  .arg(seria.Value(i).Y)
                                  .arg(seria.Value(i).Colour);
            }
        return punkty;
    }

    // A copy of the schedule, as every variant and the history take one:
    // its fingerprint and texts.
    static QStringList Wariant(const THarm_RS& wh)
    {
        const std::unique_ptr<THarm_RS> kopia = HistoriaRS()->UtworzHarmonogramRS(&wh);
        return QStringList{kopia->MD5str, kopia->Uwagi, kopia->UwagiHarmPoprawnego}
               + kopia->ZapisUkladaniaHarmonogramu.Teksty();
    }

    // The schedule rescheduled from the middle of its span on, after a
    // breakdown of its first workstation there: the fingerprints and
    // validity of the variants the rule makes.
    static QStringList Reharmonogram(THarm_RS& wh)
    {
        const int32_t c = wh.ObowiazujeDo / 2;
        TTablicaZdarzen& tablica = *TablicaZdarzen();
        tablica.SetCzas(c);
        TStringGrid sg;
        zorv::test::Wpisz(sg, zorv::test::Awaria(wh.ListaHStanowisk.front()->wStanowiska->Id, c, 20));
        tablica.DodajZdarzenie(sg);
        tablica.SortujZdarzenia();
        RandSeed = 11;
        Reharmonogramowanie(*HistoriaRS(), wh);
        QStringList wynik;
        for (const auto& wariant : HistoriaRS()->BiezacaListaHarmonogramow())
            wynik << wariant->MD5str + (wariant->Poprawny ? QStringLiteral(" valid") : QStringLiteral(" NOT valid"));
        HistoriaRS()->SetBiezacaListaHarmonogramow({});
        return wynik;
    }
};

// f(resource) for every workstation, worker and competence group, in turn.
template <class F>
void DlaZasobowWybranego(const THarm_RS& wh, F&& f)
{
    for (const auto& z : wh.ListaHStanowisk)
        f(*z);
    for (const auto& z : wh.ListaHPracownikow)
        f(*z);
    for (const auto& z : wh.ListaHGrupKompetencji)
        f(*z);
}

// The intervals of every resource's and group's occupancy list, resource
// by resource.
QStringList ListyWybranego(const THarm_RS& wh)
{
    QStringList listy;
    DlaZasobowWybranego(wh, [&listy](const THZasob& z) { listy << ListaHPolBDoString(z.ListaZajetosci); });
    return listy;
}

std::vector<bool> PusteListyWybranego(const THarm_RS& wh)
{
    std::vector<bool> puste;
    DlaZasobowWybranego(wh, [&puste](const THZasob& z) { puste.push_back(z.ListaZajetosci.empty()); });
    return puste;
}

// Whether each list is what a rebuild would give now.
std::vector<bool> AktualneListyWybranego(const THarm_RS& wh)
{
    std::vector<bool> aktualne;
    DlaZasobowWybranego(wh, [&aktualne](const THZasob& z) {
        const auto* g = dynamic_cast<const THGrupaKompetencji*>(&z);
        aktualne.push_back(g ? ListaZajetosciAktualna(*g) : ListaZajetosciAktualna(z));
    });
    return aktualne;
}

std::string NazwaPlanowaniaWybranych(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "WithWorkers" : "WithoutWorkers";
}

TEST_P(HarmonogramyWybrane, AKeptScheduleIsShownReportedSavedAndRescheduledAsTheSameScheduleBuiltDirectly)
{
    const std::unique_ptr<THarm_RS> bezposredni = Regula();
    const std::unique_ptr<THarm_RS> zachowany = Regula();
    ASSERT_TRUE(bezposredni && zachowany);
    ASSERT_EQ(zachowany->MD5str, bezposredni->MD5str) << "one rule from one seed builds one schedule";
    OdchudzHarmonogram(*zachowany);
    EXPECT_TRUE(zachowany->ListaHStanowisk.front()->ListaZajetosci.empty()) << "a kept schedule lets its lists go";
    // The schedule is small: its record is packed by hand, as a long one is.
    zachowany->ZapisUkladaniaHarmonogramu.Spakuj();

    EXPECT_EQ(zachowany->ZapisUkladaniaHarmonogramu.Teksty(), bezposredni->ZapisUkladaniaHarmonogramu.Teksty());

    EXPECT_EQ(Raporty(*zachowany), Raporty(*bezposredni));
    EXPECT_EQ(WykresyObciazenia(*zachowany), WykresyObciazenia(*bezposredni));
    EXPECT_EQ(Wariant(*zachowany), Wariant(*bezposredni));
    const QStringList przerobiony = Reharmonogram(*bezposredni);
    ASSERT_FALSE(przerobiony.isEmpty());
    EXPECT_EQ(Reharmonogram(*zachowany), przerobiony);
}

TEST_P(HarmonogramyWybrane, AKeptScheduleLetsItsListsGoUntilAReportAsksForThemAndRebuildsThemAsTheyWere)
{
    const std::unique_ptr<THarm_RS> bezposredni = Regula();
    const std::unique_ptr<THarm_RS> zachowany = Regula();
    ASSERT_TRUE(bezposredni && zachowany);
    const QStringList listy = ListyZajetosciZasobow_i_GrupDoStringList(*bezposredni);

    // Only the lists that a rebuild gives as they are go (a list never
    // built, such as that of a worker no field took, stays).
    const std::vector<bool> aktualne = AktualneListyWybranego(*zachowany);
    OdchudzHarmonogram(*zachowany);
    OdchudzHarmonogram(*zachowany);
    EXPECT_EQ(PusteListyWybranego(*zachowany), aktualne);
    EXPECT_NE(std::count(aktualne.begin(), aktualne.end(), true), 0);

    EXPECT_EQ(ListyZajetosciZasobow_i_GrupDoStringList(*zachowany), listy);
    EXPECT_EQ(ListyZajetosciZasobow_i_GrupDoStringList(*zachowany), listy) << "rebuilt once, then kept";
}

// Every schedule a search keeps has let its lists go (but those a rebuild
// would not give as they are); a report gives them back as a rebuild of
// its own complements gives them.
TEST_P(HarmonogramyWybrane, EverySearchKeepsItsSchedulesWithoutListsThatReportsRebuild)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.Algorithm_List = false;
    u.Algorithm_Random = true;
    u.RandomLiczbaIteracji = 4;
    RandSeed = 3;
    const TListaHarmonogramow tl = Algorytm();
    ASSERT_FALSE(tl.empty());

    int stanowisk = 0;
    int zwolnionych = 0;
    for (const auto& zachowany : tl) {
        SCOPED_TRACE(zachowany->Nr);
        const std::unique_ptr<THarm_RS> kopia = HistoriaRS()->UtworzHarmonogramRS(zachowany.get());
        BudujListyZajetosciZasobow_i_Grup(*kopia);
        const std::vector<bool> puste = PusteListyWybranego(*zachowany);
        // The workstations' lists come first; every one of them holds
        // fields, and a search leaves nearly all of them as a rebuild gives
        // them.
        for (std::size_t i = 0; i < zachowany->ListaHStanowisk.size(); ++i) {
            ++stanowisk;
            zwolnionych += puste[i] ? 1 : 0;
        }
        OdtworzListyZajetosci(*zachowany);
        const QStringList odtworzone = ListyWybranego(*zachowany);
        const QStringList przebudowane = ListyWybranego(*kopia);
        ASSERT_EQ(odtworzone.size(), przebudowane.size());
        for (qsizetype i = 0; i < odtworzone.size(); ++i)
            if (puste[static_cast<std::size_t>(i)])
                EXPECT_EQ(odtworzone[i], przebudowane[i]) << i;
        EXPECT_EQ(PusteListyWybranego(*zachowany), std::vector<bool>(puste.size(), false));
        // Its digest, left owed while it was ranked, reads as its fields
        // give it now.
        const QString odcisk = zachowany->MD5str;
        SetMD5(*zachowany);
        EXPECT_EQ(zachowany->MD5str, odcisk);
    }
    EXPECT_GE(zwolnionych * 5, stanowisk * 4) << zwolnionych << " of " << stanowisk << " workstation lists went";
}

INSTANTIATE_TEST_SUITE_P(PlanowaniePracownikow, HarmonogramyWybrane, testing::Bool(), NazwaPlanowaniaWybranych);

} // namespace
