/*
 * Checks the table of schedule indicators, both in the grid of the TStanForm_k3 window and as
 * semicolon-separated lines in the report. Each test builds schedules from order end times, sets
 * the switches and calls WskaznikiHarmDoSG or WskaznikiHarmDoMemo on the current list of the
 * history. The switches decide which columns the grid has, while the report ignores them. Decimal
 * places come from the window and the separator from the regional settings, so the expected texts
 * depend on both.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "platform/regionalsettings.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "support/ocenafixture.h"
#include "schedule/reharmonogramowanie.h"
#include "views/odswiezanieokien.h"
#include "views/sg_wskaznikiharm.h"

namespace {

class WskaznikiHarm : public zorv::test::OcenaTest {
protected:
    void SetUp() override
    {
        OcenaTest::SetUp();
        // Opened for every test, because the fill leaves a closed window alone and does not open
        // one.
        okno_ = &OtworzOkno<TStanForm_k3>();
    }

    // Every indicator switch off, then those given on.
    void TylkoPrzelaczniki(std::initializer_list<bool Ustawienia_PlikZDanymi::*> wlaczone)
    {
        Ustawienia_PlikZDanymi& u = O_S->UstawieniaPlikZDanymi;
        for (bool Ustawienia_PlikZDanymi::*p :
             {&Ustawienia_PlikZDanymi::wybCmax, &Ustawienia_PlikZDanymi::wybCsr, &Ustawienia_PlikZDanymi::wybFmax,
              &Ustawienia_PlikZDanymi::wybFsr, &Ustawienia_PlikZDanymi::wybFsum, &Ustawienia_PlikZDanymi::wybLmax,
              &Ustawienia_PlikZDanymi::wybLsr, &Ustawienia_PlikZDanymi::wybTmax, &Ustawienia_PlikZDanymi::wybTsr,
              &Ustawienia_PlikZDanymi::wybTsum, &Ustawienia_PlikZDanymi::wybEmax, &Ustawienia_PlikZDanymi::wybEsr,
              &Ustawienia_PlikZDanymi::wybU, &Ustawienia_PlikZDanymi::wybTSTD, &Ustawienia_PlikZDanymi::wybMovOp,
              &Ustawienia_PlikZDanymi::wybCrOp, &Ustawienia_PlikZDanymi::wybmIddle, &Ustawienia_PlikZDanymi::wybKsum,
              &Ustawienia_PlikZDanymi::wybKLat, &Ustawienia_PlikZDanymi::wybKTar, &Ustawienia_PlikZDanymi::wybKEar,
              &Ustawienia_PlikZDanymi::wybYVLPC, &Ustawienia_PlikZDanymi::wybYVSumPC,
              &Ustawienia_PlikZDanymi::wybYVSrPC, &Ustawienia_PlikZDanymi::wybYVOC})
            u.*p = false;
        for (bool Ustawienia_PlikZDanymi::*p : wlaczone)
            u.*p = true;
    }

    const TListaHarmonogramow& Lista() const { return HistoriaRS()->BiezacaListaHarmonogramow(); }
    const TStringGrid& Siatka() const { return okno_->SG_WskaznikiOcenyH; }

    TStanForm_k3* okno_ = nullptr;
};

TEST_F(WskaznikiHarm, TheSwitchesChooseTheColumns)
{
    HarmonogramZKoncami({10, 30});
    HarmonogramZKoncami({20});

    TylkoPrzelaczniki({});
    WskaznikiHarmDoSG(Lista());
    // The number and the description have no switch and stay when everything else is off.
    EXPECT_EQ(Siatka().Rows(0), (QStringList{"id", "Harmonogram"}));
    EXPECT_EQ(Siatka().RowCount(), 3);
    EXPECT_EQ(Siatka().Rows(2), (QStringList{"2", OpisShort(*Lista()[1], 30)}));

    TylkoPrzelaczniki({&Ustawienia_PlikZDanymi::wybFsum});
    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Siatka().Rows(0), (QStringList{"id", "Harmonogram", "Fsum", "Fs-e"}));
    // One switch brings two columns here. The sum is 10 + 30 = 40, shown with decimals in the
    // first and whole in the second.
    EXPECT_EQ(Siatka().Rows(1).mid(2), (QStringList{"40,00", "40"})) << "the stay sum is whole";

    // Given in a different order from the one expected below: the grid fixes the column order, not
    // the caller.
    TylkoPrzelaczniki({&Ustawienia_PlikZDanymi::wybmIddle, &Ustawienia_PlikZDanymi::wybYVSrPC,
                       &Ustawienia_PlikZDanymi::wybU});
    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Siatka().Rows(0), (QStringList{"id", "Harmonogram", "U", "mIddle", "YV_SrPC!"}));
    // The mean is (10 + 30) / 2 = 20. The mIddle cell is left empty in the grid.
    EXPECT_EQ(Siatka().Rows(1).mid(2), (QStringList{"0,00", "", "20,00"})) << "the mean overrun";
    // With a cycle of 1000 neither end time overruns it, and the cell shows a plain "0" rather
    // than "0,00".
    O_S->UstawieniaINI_YV.YVCykl = 1000;
    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Siatka().Cells(4, 1), "0") << "no overruns: 0 unmasked";
}

TEST_F(WskaznikiHarm, NumbersFollowTheDecimalPlacesAndTheLocaleAndTheMakespanIsWhole)
{
    // Flow times 12 (131 orders) and 13 (69): a mean of 12.345.
    THarm_RS& srednia = Harmonogram();
    // The sum is 131 * 12 + 69 * 13 = 2469, and divided by 200 orders it gives 12.345, a value
    // that rounds differently at one and two places.
    for (int i = 0; i < 200; ++i)
        Zlecenie(srednia, {.koniec = i < 131 ? 12 : 13});
    HarmonogramZKoncami({120});
    TylkoPrzelaczniki({&Ustawienia_PlikZDanymi::wybCmax, &Ustawienia_PlikZDanymi::wybFsr});

    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Siatka().Cells(3, 1), "12,35");
    EXPECT_EQ(Siatka().Cells(2, 2), "120");
    EXPECT_EQ(Siatka().Cells(3, 2), "120,00");

    // Changes the separator for the rest of the test; the cells pick it up at the next fill.
    TScopedFormatSettings kropka(EnglishFormatSettings());
    okno_->SpinEdit_MiejscPoPrzec = 1;
    WskaznikiHarmDoSG(Lista());
    // Rounded from 12.345 itself. Rounding the two-place text 12.35 again would give 12.4.
    EXPECT_EQ(Siatka().Cells(3, 1), "12.3");
    okno_->SpinEdit_MiejscPoPrzec = 2;
    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Siatka().Cells(3, 1), "12.35");
    // The makespan has no decimals whatever the spin edit says.
    EXPECT_EQ(Siatka().Cells(2, 2), "120");
}

TEST_F(WskaznikiHarm, TheGridViewsFillReschedulingsIndicatorSlot)
{
    HarmonogramZKoncami({10});
    TylkoPrzelaczniki({});
    ZainstalujOdswiezanieOkien();
    // Goes through the slot rather than calling the view directly, which shows that the
    // installation has connected the two.
    WywolajSlot(SlotyReharmonogramowania().WskaznikiHarmDoSG, HistoriaRS()->BiezacaListaHarmonogramow());
    // Removed before the checks, so that a failed one does not leave the slot filled for later
    // tests; the last line confirms that it is empty.
    UsunOdswiezanieOkien();
    EXPECT_EQ(Siatka().RowCount(), 2);
    EXPECT_EQ(Siatka().Cells(0, 1), "1");
    EXPECT_FALSE(SlotyReharmonogramowania().WskaznikiHarmDoSG);
}

TEST_F(WskaznikiHarm, TheGridOfAClosedWindowIsLeftAlone)
{
    HarmonogramZKoncami({10});
    // From here okno_ no longer refers to an open window, so Siatka() must not be used in this
    // test.
    ZamknijOkno<TStanForm_k3>();
    WskaznikiHarmDoSG(Lista());
    EXPECT_EQ(Okno<TStanForm_k3>(), nullptr);
}

TEST_F(WskaznikiHarm, TheReportWritesAllColumnsWhateverTheSwitches)
{
    HarmonogramZKoncami({10, 30});
    // The added order ends at 70 and is due at 60. That gives a makespan of 70, a largest
    // tardiness of 70 - 60 = 10 and one late order.
    Zlecenie(HarmonogramZKoncami({50}), {.koniec = 70, .d = 60});
    TylkoPrzelaczniki({});

    WskaznikiHarmDoMemo(Lista());

    const QStringList linie = Okno<TStanFormReport>()->Memo1.Lines();
    ASSERT_EQ(linie.size(), 3);
    EXPECT_EQ(linie[0], "id;harmonogram;Cmax;mC;Fmax;mF;Fsum;Lmax;mL;Tmax;mT;Tsum;Emax;mE;U;TSTD;MovOp;CrOper;"
                        "mIddle;KSum;KLat;KTar;KEar;YV_LPC;");
    const QString poczatek = QStringLiteral("2;") + OpisShort(*Lista()[1], 30) + QLatin1Char(';');
    ASSERT_TRUE(linie[2].startsWith(poczatek));
    // The known beginning is cut off before splitting, so a semicolon inside the description could
    // not shift the indexes used below.
    const QStringList drugi = linie[2].mid(poczatek.size()).split(QLatin1Char(';'));
    ASSERT_EQ(drugi.size(), 22 + 1) << "22 indicators, each followed by ';'";
    EXPECT_EQ(drugi[0], "70") << "Cmax whole";
    EXPECT_EQ(drugi[7], "10,00") << "Tmax";
    EXPECT_EQ(drugi[12], "1,00") << "U";
    // Written as a number here, although the grid leaves the same indicator empty.
    EXPECT_EQ(drugi[16], "0,00") << "mIddle";
    // The semicolon after the last indicator leaves one empty piece at the end, hence the 22 + 1
    // above.
    EXPECT_EQ(drugi[22], QString());
}

} // namespace
