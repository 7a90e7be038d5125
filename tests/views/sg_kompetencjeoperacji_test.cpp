/*
 * Checks how an operation's requirements for competence groups are shown in the staff grid and
 * rebuilt from it. The grid has one row per group of the system, and a row with a minimum above
 * zero stands for a requirement. Tests fill the grid, overwrite a row from column 2 on, read it
 * back and compare a compact text of the requirements. Test mode adds further columns to both
 * directions. A read that finds nothing changed must keep the same requirement objects and leave
 * the schedules alone.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "views/sg_kompetencjeoperacji.h"
#include "model/tgrupakompetencji.h"
#include "support/procesyfixture.h"

using namespace zorv::test;

namespace {

class SGKompetencjiOperacji : public ProcesyTest {
protected:
    TStringGrid& Staff() const { return okno->SG_OperationsStaff; }

    // Row 1 is Spawacze (GrPr1), row 2 is "123" (GrPr2); the cells from
    // column 2 on, the others emptied.
    void Wiersz(int32_t row, const QStringList& komorki) const
    {
        // QStringList::value gives an empty string past the end, which clears the remaining cells.
        // The width is taken from the grid, so the grid must be filled before this is called.
        for (int32_t c = 2; c < Staff().ColCount(); ++c)
            Staff().SetCells(c, row, komorki.value(c - 2));
    }
};

// Gives id, group name, then number/min/max/own time/own set-up/start correction, and three flags
// as digits. "Kp1:123:2/2/2/-1/-1/0/001" has no own times and, of the flags, just the exchange
// within the order. A missing group gives an empty name.
QString Wymaganie(const TKompetencja& k)
{
    return k.Id + u':' + (k.wGrupyKompetencji ? k.wGrupyKompetencji->Nazwa : QString()) + u':'
        + QString::number(k.LiczbaLubPriorytet) + u'/' + QString::number(k.LiczbaLubPriorytetMin) + u'/'
        + QString::number(k.LiczbaLubPriorytetMax) + u'/' + QString::number(k.tWlasny) + u'/'
        + QString::number(k.tpzWlasny) + u'/' + QString::number(k.korektaRozpoczecia) + u'/'
        + QString::number(k.ZamianaZasobow) + QString::number(k.WydajnoscAuto)
        + QString::number(k.ZamianaZasobowWGrupieOperacjiZlecenia);
}

QStringList Wymagania(const TOperacjaTech& op)
{
    QStringList s;
    for (const auto& k : op.ListaKompetencji)
        s << Wymaganie(*k);
    return s;
}

TEST_F(SGKompetencjiOperacji, NothingIsFilledOrReadWhileTheWindowIsClosed)
{
    op2->DodajKompetencje(nullptr, g1, 1, 1, -1, -1, 0);
    ZamknijOkno<TStanForm_k1>();
    EXPECT_EQ(KompetencjeDoSG(*op2), 0);
    // Zero comes back for a closed window and for a successful read alike, so the requirement list
    // is what proves that nothing was read.
    EXPECT_EQ(KompetencjeZeSG(*op2), 0);
    EXPECT_EQ(op2->ListaKompetencji.size(), 1u);
}

TEST_F(SGKompetencjiOperacji, EachGroupHasARowWithTheRequirementInIt)
{
    op2->DodajKompetencje(nullptr, g2, 2, 3, 5, -1, 0)->IdentyfikatorKompetencji = QStringLiteral("KX");
    KompetencjeDoSG(*op2);
    ASSERT_EQ(Staff().RowCount(), 3);
    EXPECT_EQ(Staff().Rows(0), (QStringList{"Id", "Nazwa grupy", "min. zasobów", "maks. zasobów",
                                            "Inny czas trwania (-1 bez zmian)", "Zamienność zasobów", "Czas prop."}));
    EXPECT_EQ(Staff().Rows(1), (QStringList{"GrPr1", "Spawacze", "", "", "", "", ""}));
    EXPECT_EQ(Staff().Rows(2), (QStringList{"GrPr2", "123", "2", "3", "5", "nie", "nie"}));

    // Test mode appends columns 7 to 11 for what the normal grid hides. A group without a
    // requirement has them blank, not filled with defaults.
    O_S->TrybTestowy = true;
    g2->Zalezna = true;
    KompetencjeDoSG(*op2);
    ASSERT_EQ(Staff().ColCount(), 12);
    EXPECT_EQ(Staff().Rows(0).mid(7), (QStringList{"Korekta rozpoczęcia", "Inny tpz (-1 bez zmian)", "Zależna",
                                                   "Identyfikator Kompetencji", "ZamianaZas w Zlec."}));
    EXPECT_EQ(Staff().Rows(2).mid(7), (QStringList{"0", "-1", "tak", "KX", "tak"}));
    EXPECT_EQ(Staff().Rows(1).mid(7), (QStringList{"", "", "", "", ""}));
}

TEST_F(SGKompetencjiOperacji, WithoutGroupsTheGridIsTwoByTwo)
{
    // The second group goes first, because removing index 0 would shift the other one down.
    System().UsunGrupeKompetencji(1);
    System().UsunGrupeKompetencji(0);
    Staff().SetCells(0, 0, QStringLiteral("stare"));
    KompetencjeDoSG(*op2);
    EXPECT_EQ(Staff().RowCount(), 2);
    EXPECT_EQ(Staff().ColCount(), 2);
    EXPECT_EQ(Staff().Cells(0, 0), QString());
}

TEST_F(SGKompetencjiOperacji, RowsMakeRequirementsOnlyWithAMinimumAboveZero)
{
    struct Przypadek {
        QStringList komorki;
        QString wymaganie;
    };
    // A minimum of 0 or one that is no number makes no requirement. A maximum of 1 below the
    // minimum 2 is raised to 2, and an empty maximum also becomes the minimum. An own time that is
    // no number becomes -1, meaning unchanged. The last flag stays 1 as its column is not shown
    // here.
    const Przypadek przypadki[] = {
        {{"0", "4"}, QString()},
        {{"abc", "4"}, QString()},
        {{"2", "1"}, "Kp1:123:2/2/2/-1/-1/0/001"},
        {{"1", "3", "6", "tak", "tak"}, "Kp1:123:1/1/3/6/-1/0/111"},
        {{"3", "", "x"}, "Kp1:123:3/3/3/-1/-1/0/001"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.komorki.join(u'|').toStdString());
        KompetencjeDoSG(*op2);
        Wiersz(2, p.komorki);
        EXPECT_EQ(KompetencjeZeSG(*op2), 0);
        EXPECT_EQ(Wymagania(*op2), p.wymaganie.isEmpty() ? QStringList() : QStringList{p.wymaganie});
    }
}

TEST_F(SGKompetencjiOperacji, ANumericGroupNameLargerThanTheGroupNeitherChangesNorBlocksTheEdits)
{
    // "123" names a group without members.
    ASSERT_TRUE(g2->ListaKompetencji.empty());
    KompetencjeDoSG(*op2);
    // Both rows are edited, so a numeric name that stopped the read or was taken for a count would
    // lose one of them or change the group's name.
    Wiersz(1, {"1", "2"});
    Wiersz(2, {"2", "2", "4"});
    KompetencjeZeSG(*op2);
    EXPECT_EQ(Staff().Cells(1, 2), QStringLiteral("123"));
    EXPECT_EQ(g2->Nazwa, QStringLiteral("123"));
    EXPECT_EQ(Wymagania(*op2),
              (QStringList{"Kp1:Spawacze:1/1/2/-1/-1/0/001", "Kp2:123:2/2/2/4/-1/0/001"}));
}

TEST_F(SGKompetencjiOperacji, TestModeReadsTheStartCorrectionOwnSetUpAndExchangeInTheOrder)
{
    O_S->TrybTestowy = true;
    KompetencjeDoSG(*op2);
    // From column 7 on the cells are start correction 7, own set-up 3, dependence, identifier and
    // exchange in the order. The expected text prints the set-up before the correction, hence 3/7.
    Wiersz(1, {"1", "1", "-1", "nie", "nie", "7", "3", "tak", "zzz", "nie"});
    KompetencjeZeSG(*op2);
    EXPECT_EQ(Wymagania(*op2), QStringList{"Kp1:Spawacze:1/1/1/-1/3/7/000"});
}

TEST_F(SGKompetencjiOperacji, UnchangedRowsKeepTheRequirementsAndTheSchedules)
{
    TKompetencja* k = op2->DodajKompetencje(nullptr, g1, 2, 3, -1, -1, 0);
    k->IdentyfikatorKompetencji = QStringLiteral("ERP-7");
    LicznikUsuwania usuwanie;
    KompetencjeDoSG(*op2);
    KompetencjeZeSG(*op2);
    ASSERT_EQ(op2->ListaKompetencji.size(), 1u);
    // The same address shows that the requirement was not rebuilt, which is why the identifier,
    // absent from the normal grid, survives.
    EXPECT_EQ(op2->ListaKompetencji.front().get(), k);
    EXPECT_EQ(k->IdentyfikatorKompetencji, QStringLiteral("ERP-7"));
    EXPECT_EQ(usuwanie.liczba, 0);

    // Raising the maximum from 3 to 4 is a real change, so the requirement is replaced and the
    // schedules are removed once.
    Wiersz(1, {"2", "4"});
    KompetencjeZeSG(*op2);
    EXPECT_EQ(usuwanie.liczba, 1);
    EXPECT_EQ(Wymagania(*op2), QStringList{"Kp1:Spawacze:2/2/4/-1/-1/0/001"});
}

TEST_F(SGKompetencjiOperacji, TheSelectedOperationIsShownWhenBothIndexesExist)
{
    op1->DodajKompetencje(nullptr, g1, 4, 4, -1, -1, 0);
    struct Przypadek {
        int32_t operacja;
        int32_t proces;
        QString min;
    };
    // Process 2 has operations 0 and 1, and the processes end at index 2. The last four cases each
    // put one index just outside its range, and the grid must stay blank.
    const Przypadek przypadki[] = {{0, 2, "4"}, {-1, 2, ""}, {2, 2, ""}, {0, 3, ""}, {0, -1, ""}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.operacja * 10 + p.proces);
        // Without this the "4" of the first case could still stand in the grid and hide a later
        // failure.
        ClearGridFrom(Staff(), 0, 0);
        // The result is true for missing indexes too, so it does not say whether something was
        // shown.
        EXPECT_TRUE(PokazWymaganeKompetencjeOperacji(Program(), p.operacja, p.proces));
        EXPECT_EQ(Staff().Cells(2, 1), p.min);
    }
}

} // namespace
