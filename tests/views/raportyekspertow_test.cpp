/*
 * Checks what the experts' criteria and their ratings of schedules look like in the report window
 * and in the grid of TStanForm4. An expert is added to BazaKryteriow first, and listings follow
 * the current regional format. For the ratings grid, schedules must exist, the expert lists be
 * refreshed and the schedules rated before the grid is filled. Without experts or schedules the
 * views answer with no window or with a message.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/regionalsettings.h"
#include "schedule/opisyharmonogramu.h"
#include "support/ocenafixture.h"
#include "support/testenvironment.h"
#include "views/raportyekspertow.h"
#include "views/sg_eksperci.h"
#include "views/sg_ocenywariantow.h"

namespace {

using RaportyEkspertow = zorv::test::OcenaTest;

TEST_F(RaportyEkspertow, TheListingOfANewModelIsTheHeaderAndOneLine)
{
    BazaKryteriow()->DodajEksperta();
    for (const auto& [format, waga] : {std::pair{PolishFormatSettings(), "1,00"}, {EnglishFormatSettings(), "1.00"}}) {
        TScopedFormatSettings ustawienia(format);
        // The report window is closed before each format, so the second round cannot find lines of
        // the first.
        ZamknijOkno<TStanFormReport>();
        EksperciDoMemo(*BazaKryteriow());
        const QStringList linie = Okno<TStanFormReport>()->Memo1.Lines();
        ASSERT_EQ(linie.size(), 2);
        EXPECT_TRUE(linie[0].startsWith("Ekspert; waga;czas zakończenia (Cmax);średni cykl produkcyjny (CSr);"));
        EXPECT_TRUE(linie[0].endsWith("liczba przekroczeń cykli (YV_LPC);"));
        EXPECT_EQ(linie[0].count(QLatin1Char(';')), 18);
        // The expert's name and weight are followed by 16 criterion weights, 1 for the first and 0
        // for the other 15. That makes 18 semicolons, as many as in the header.
        EXPECT_EQ(linie[1], QStringLiteral("Ekspert 1;") + waga + QStringLiteral(";1;") +
                                QStringLiteral("0;").repeated(15));
    }
}

TEST_F(RaportyEkspertow, WithoutExpertsNothingIsListed)
{
    KryteriaDoMemo(*BazaKryteriow());
    EXPECT_EQ(Okno<TStanFormReport>(), nullptr);
}

// Two schedules rated by the one expert of a new model: only the makespan
// weighs, so only its column shows ratings, plain or weighted.
TEST_F(RaportyEkspertow, TheRatingsGridShowsEmptyCellsForACriterionOfWeightZero)
{
    TBaza_Kryteriow& baza = *BazaKryteriow();
    baza.DodajEksperta();
    // The longest end counts as the makespan, so these schedules have 100 and 80. The shorter is
    // best and rates 1,00, and the other gets 80 / 100 = 0,80.
    HarmonogramZKoncami({100});
    HarmonogramZKoncami({80, 20});
    TStanForm4& okno = OtworzOkno<TStanForm4>();
    RefreshExpertLists(baza, okno);
    ListaWybranychKryteriow_Tworzenie(baza, okno);
    baza.OcenianieZbioruHarmonogramow(&HistoriaRS()->BiezacaListaHarmonogramow());

    // Both settings must give the same cells, because the makespan's weight of 1 changes nothing
    // when multiplied.
    for (const bool zWagami : {true, false}) {
        okno.CheckBox_ZWagami.SetChecked(zWagami);
        okno.SpinEdit_MiejscPoPrzec = 2;
        OcenyEkspertaDoSG(baza, okno, 0);
        const TStringGrid& sg = okno.SG_OcenioneWariantyH;
        EXPECT_EQ(sg.RowCount(), 3);
        EXPECT_EQ(sg.ColCount(), 20);
        EXPECT_EQ(sg.Rows(0).mid(1, 5), (QStringList{"harmonogram", "Całkowita", "Eksperta", "KCmax", "KCsr"}));
        EXPECT_EQ(sg.Rows(1).mid(0, 2), (QStringList{"1", OpisShort(*HistoriaRS()->BiezacaListaHarmonogramow()[0], 30)}));
        EXPECT_EQ(sg.Cells(4, 1), "0,80");
        EXPECT_EQ(sg.Cells(4, 2), "1,00");
        // Four leading columns and 16 criteria make 20. Those from 5 on have weight 0 and must be
        // blank, not 0,00.
        for (int32_t c = 5; c < 20; ++c)
            EXPECT_EQ(sg.Cells(c, 1), QString()) << c;
    }
}

TEST_F(RaportyEkspertow, WithoutSchedulesTheRatingsGridSaysSo)
{
    BazaKryteriow()->DodajEksperta();
    TStanForm4& okno = OtworzOkno<TStanForm4>();
    OcenyEkspertaDoSG(*BazaKryteriow(), okno, 0);
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{"Nie utworzno jeszcze harmonogramów! "});
}

} // namespace
