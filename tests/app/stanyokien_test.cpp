/*
 * Exercises the states kept behind the application's windows: opening, finding and closing them,
 * reaching a grid by its control name, and the list and memo states. OtworzOkno creates a state or
 * returns the one already open, Okno looks it up without creating it, and ZamknijOkno takes it out
 * of the look-up. Lists and memos report changes through a callback, whose calls the tests count.
 * The last test ties these together: one click handler has to bring a list, a combo box and a grid
 * into step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanform_testowy.h"
#include "app/stanformzasoby.h"
#include "app/stanykontrolek.h"
#include "support/programfolder.h"

namespace {

using StanyOkien = zorv::test::CentralObjectTest;

TEST_F(StanyOkien, AWindowStateExistsFromOpenToCloseAndIsFoundByItsExactClassName)
{
    EXPECT_EQ(Okno<TStanFormZasoby>(), nullptr);
    EXPECT_FALSE(O_S->JestForma(QStringLiteral("TFormZasoby")));

    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    // A second opening yields the same object, so calling code may open a window again without
    // losing its state.
    EXPECT_EQ(&OtworzOkno<TStanFormZasoby>(), &okno);
    EXPECT_EQ(Okno<TStanFormZasoby>(), &okno);
    EXPECT_TRUE(O_S->JestForma(QStringLiteral("TFormZasoby")));
    EXPECT_FALSE(O_S->JestForma(QStringLiteral("tformzasoby")));
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_k1")));
    EXPECT_EQ(OknoKlasy(QStringLiteral("TFormZasoby")), &okno);

    ZamknijOkno<TStanFormZasoby>();
    EXPECT_EQ(Okno<TStanFormZasoby>(), nullptr);
    EXPECT_FALSE(O_S->JestForma(QStringLiteral("TFormZasoby")));
}

TEST_F(StanyOkien, GridsAreFoundByTheNamesOfTheWindowsControls)
{
    TStanFormZasoby& zasoby = OtworzOkno<TStanFormZasoby>();
    EXPECT_EQ(zasoby.Siatka(QStringLiteral("SG_Stanowiska")), &zasoby.SG_Stanowiska);
    EXPECT_EQ(zasoby.Siatka(QStringLiteral("sg_PracownikPrzerwyNadgodziny")), &zasoby.sg_PracownikPrzerwyNadgodziny);
    // The name of another window's grid gives null; the same name is found in TStanForm_k1 below.
    EXPECT_EQ(zasoby.Siatka(QStringLiteral("SG_ProcesyT")), nullptr);
    EXPECT_EQ(zasoby.Siatki().size(), 11u);

    TStanForm_k1& k1 = OtworzOkno<TStanForm_k1>();
    EXPECT_EQ(k1.Siatka(QStringLiteral("SG_ProcesyT")), &k1.SG_ProcesyT);
    TStanForm_testowy& test = OtworzOkno<TStanForm_testowy>();
    EXPECT_EQ(test.Siatka(QStringLiteral("StringGrid_MacierzTpz")), &test.StringGrid_MacierzTpz);
    EXPECT_TRUE(zasoby.SG_Stanowiska.Options() & goEditing);
    EXPECT_FALSE(zasoby.SG_PracownicyWGrupie.Options() & goEditing);
    EXPECT_FALSE(zasoby.SG_KalendarzWydajnosci.Options() & goEditing);
}

TEST_F(StanyOkien, ASharedGridOutlivesItsClosedStateAndAWeakOneSeesItGone)
{
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    std::shared_ptr<TStringGrid> trzymana = okno.UdzialSiatki(okno.SG_Stanowiska);
    std::weak_ptr<TStringGrid> slaba = okno.UdzialSiatki(okno.SG_Pracownicy);
    ZamknijOkno<TStanFormZasoby>();

    EXPECT_EQ(Okno<TStanFormZasoby>(), nullptr);
    trzymana->SetCells(1, 1, QStringLiteral("x"));
    EXPECT_EQ(trzymana->Cells(1, 1), QStringLiteral("x"));
    // The weak pointer names a different grid from the one held, yet it has not expired: both
    // pointers share one ownership, so holding SG_Stanowiska also keeps SG_Pracownicy alive after
    // the close. Dropping trzymana, the last owner, ends both.
    EXPECT_FALSE(slaba.expired());
    trzymana.reset();
    EXPECT_TRUE(slaba.expired());
}

TEST_F(StanyOkien, ClosingEveryWindowLeavesNoneOpen)
{
    OtworzOkno<TStanFormZasoby>();
    OtworzOkno<TStanForm_k1>();
    ZamknijWszystkieOkna();
    EXPECT_FALSE(JestForma(QStringLiteral("TFormZasoby")));
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_k1")));
}

TEST(StanyKontrolek, AListSelectsOnlyAnExistingItemAndClearingDropsTheSelection)
{
    TStanListy lista;
    int zmiany = 0;
    lista.SetOnChange([&] { ++zmiany; });
    lista.Add(QStringLiteral("a"));
    lista.Add(QStringLiteral("b"));
    lista.SetItemIndex(1);
    EXPECT_EQ(lista.ItemIndex(), 1);
    // Two items give the indexes 0 and 1, so 2 is out of range and turns into -1; the earlier
    // selection is not kept.
    lista.SetItemIndex(2);
    EXPECT_EQ(lista.ItemIndex(), -1);
    lista.SetItemIndex(0);
    lista.Clear();
    EXPECT_EQ(lista.ItemIndex(), -1);
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.Objects(0), nullptr);
    // Two additions, three index changes and one clearing make six calls, so the rejected index 2
    // is reported as well.
    EXPECT_EQ(zmiany, 6);
}

TEST(StanyKontrolek, AMemoUpdatedInABatchTellsItsWindowOnceAtTheEnd)
{
    TStanMemo memo;
    int zmiany = 0;
    memo.SetOnChange([&] { ++zmiany; });
    memo.BeginUpdate();
    memo.Append(QStringLiteral("1"));
    // Batches nest: the inner EndUpdate stays silent, and the outer one reports both appended
    // lines with a single call.
    memo.BeginUpdate();
    memo.Append(QStringLiteral("2"));
    memo.EndUpdate();
    EXPECT_EQ(zmiany, 0);
    memo.EndUpdate();
    EXPECT_EQ(zmiany, 1);
    memo.Append(QStringLiteral("3"));
    EXPECT_EQ(zmiany, 2);
    EXPECT_EQ(memo.Lines(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(StanyOkien, TheProcessListClickShowsTheSelectedProcessEverywhere)
{
    TStanForm_k1& okno = OtworzOkno<TStanForm_k1>();
    for (const char* nazwa : {"P1", "P2", "P3"}) {
        okno.ListBox_ProcesyT.Add(QString::fromLatin1(nazwa));
        okno.ComboBox_ListaProcesow.Add(QString::fromLatin1(nazwa));
    }
    // One heading row and three processes, so list index i belongs to grid row i + 1.
    okno.SG_ProcesyT.SetRowCount(4);
    okno.ListBox_ProcesyT.SetItemIndex(2);
    std::vector<int32_t> pokazane;
    const auto pokaz = [&](int32_t i) { pokazane.push_back(i); };

    // With 0 as the first argument nothing is shown, although item 2 is selected in the list.
    okno.ListBox_ProcesyTClick(0, pokaz);
    EXPECT_TRUE(pokazane.empty());

    okno.ListBox_ProcesyTClick(3, pokaz);
    EXPECT_EQ(pokazane, std::vector<int32_t>{2});
    EXPECT_EQ(okno.ComboBox_ListaProcesow.ItemIndex(), 2);
    EXPECT_EQ(okno.SG_ProcesyT.Row(), 3);
}

} // namespace
