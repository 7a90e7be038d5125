/*
 * Checks that groups of evaluation criteria survive the trip from the base to a grid and back.
 * GrupyKryteriowOcenyDoSG writes a row per group, and GrupyKryteriowOcenyZeSG parses the edited
 * rows into the base and then draws the grid again. Row r holds the group at index r - 1, and the
 * grid has to be drawn before cells are edited.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/tstringgrid.h"
#include "support/programfolder.h"
#include "views/sg_grupykryteriow.h"

namespace {

class GrupyKryteriowWSiatce : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        Baza().DodajDomyslneGrupyKryteriow();
    }

    TBaza_Kryteriow& Baza() const { return *BazaKryteriow(); }
    const TGrupaKryteriowOceny& Grupa(std::size_t i) const { return *Baza().ListaGrupKryteriowOceny[i]; }

    TStringGrid sg_;
};

TEST_F(GrupyKryteriowWSiatce, EveryGroupIsARowOfItsPositionNameIdAndSwitches)
{
    GrupyKryteriowOcenyDoSG(Baza(), sg_);

    // Three describing columns and 16 switches; the 5 rows are a heading and the four default
    // groups.
    EXPECT_EQ(sg_.ColCount(), 19);
    EXPECT_EQ(sg_.RowCount(), 5);
    EXPECT_EQ(sg_.Rows(0), (QStringList{"Poz.", "Nazwa", "Id (!)", "CMax", "CSr", "Fmax", "Fsr", "Lmax", "Lsr", "Tmax",
                                        "Tsr", "Emax", "Esr", "U", "Ksum", "Klat", "Ktar", "Kear", "YvLpc"}));
    EXPECT_EQ(sg_.Rows(4).mid(0, 6), (QStringList{"4", "Zlecenia backward", "3", "Nie", "Nie", "Tak"}));
    EXPECT_EQ(sg_.Cells(18, 4), "Nie");
}

TEST_F(GrupyKryteriowWSiatce, TheGridReadsBackAndIsDrawnAgain)
{
    GrupyKryteriowOcenyDoSG(Baza(), sg_);
    sg_.SetCells(1, 3, QStringLiteral("Pilne"));
    sg_.SetCells(2, 3, QStringLiteral("x"));
    // Column 3 is the first switch, so column c maps to switch c - 3. Yes, tak and 1 switch on, in
    // capitals too; Nie, 0 and an empty cell switch off.
    const struct {
        int32_t kolumna;
        const char* tekst;
        bool oczekiwany;
    } przelaczniki[] = {{3, "Yes", true}, {4, "1", true}, {5, "Nie", false}, {6, "tak", true},
                        {7, "", false},   {8, "0", false}, {18, "YES", true}};
    for (const auto& p : przelaczniki)
        sg_.SetCells(p.kolumna, 3, QString::fromUtf8(p.tekst));
    sg_.SetCells(2, 4, QStringLiteral("7"));

    GrupyKryteriowOcenyZeSG(Baza(), sg_);

    EXPECT_EQ(Grupa(2).Nazwa, "Pilne");
    EXPECT_EQ(Grupa(2).Idi, 1) << "an Idi that is not a number becomes 1";
    EXPECT_EQ(Grupa(3).Idi, 7);
    const TGrupaKryteriowOceny::TPrzelaczniki wynik = Grupa(2).Przelaczniki();
    for (const auto& p : przelaczniki)
        EXPECT_EQ(wynik[static_cast<std::size_t>(p.kolumna - 3)], p.oczekiwany) << p.tekst;
    // The redraw shows the stored values in uniform spelling, so the x has become 1 and the typed
    // Yes reads Tak.
    EXPECT_EQ(sg_.Cells(2, 3), "1");
    EXPECT_EQ(sg_.Cells(3, 3), "Tak");
    EXPECT_EQ(sg_.Cells(5, 3), "Nie");
}

TEST_F(GrupyKryteriowWSiatce, GroupsWithoutARowStayAsTheyWere)
{
    GrupyKryteriowOcenyDoSG(Baza(), sg_);
    // Leaves the heading and the first group only, so the other groups, and the one added below,
    // have no row to be read from.
    sg_.SetRowCount(2);
    sg_.SetCells(1, 1, QStringLiteral("Inna"));
    Baza().DodajGrupeKryteriowOceny(QStringLiteral("Piąta"), 5, {});

    GrupyKryteriowOcenyZeSG(Baza(), sg_);

    EXPECT_EQ(Grupa(0).Nazwa, "Inna");
    EXPECT_EQ(Grupa(1).Nazwa, "Zlecenia - wszystkie kryteria");
    EXPECT_EQ(Grupa(4).Idi, 5);
    // The heading and five groups: drawing again restores the missing rows.
    EXPECT_EQ(sg_.RowCount(), 6);
}

} // namespace
