/*
 * Checks the views that write a resource's block ledger into a string grid and read a row back
 * into a block. The tests build blocks with the fixture's Blok, let BC_AllDoSG or BC_DoSG fill
 * sg_, and compare cells as text in the regional format. The reading tests then change cells, or
 * leave them, and call BC_ZeSG to see which fields of the block follow. The last test covers the
 * rating grids, which depend on the range set in O_S. Grid cells are addressed as column, then
 * row, with the headings in row 0.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "views/ksiegarezerwacjisg.h"
#include "model/tbc_block.h"
#include "platform/regionalsettings.h"
#include "platform/tstringgrid.h"
#include "support/ksiegafixture.h"

namespace {

using zorv::test::KsiegaTest;

// Compared literally with row 0, so a change of text or order in the view has to be repeated here.
// The position in the list is the column number the tests use, for instance 11 for Value and 17
// for BlockTypeInt.
const QStringList kNaglowki = {"Block ID", "Timestamp", "Resoruce", "Type", "BInt", "BDate",
                               "BTime", "EInt", "EDate", "ETime", "Competence", "Value",
                               "Owner", "Info", "Hash", "TimestampDouble", "ReferenceBlock", "BlockTypeInt"};

class KsiegaWSiatce : public KsiegaTest {
protected:
    // A reservation of another owner, then two of the current owner.
    void TrzyBloki()
    {
        Blok(*stanowisko_, TBC_Block::Rezerwacja, 10, 20, QStringLiteral("Enterprise2"));
        Blok(*stanowisko_, TBC_Block::Rezerwacja, 30, 40);
        Blok(*stanowisko_, TBC_Block::Ocena, 50, 60);
    }

    // A fully filled block: 2024-03-05 14:30 time stamp, 01:30 to 25:00.
    TBC_Block* PelnyBlok()
    {
        // The end is past midnight on purpose: 1500 minutes are one day and 60 minutes, so the end
        // date cell must move to the next day while the start stays on the first.
        TBC_Block* b =
            Blok(*pracownik_, TBC_Block::Ocena, 90, 1500, QStringLiteral("Enterprise2"), grupa1_->Id, 1.257f);
        b->ReferenceBlock_Id = 42;
        b->Info = QStringLiteral("uwagi");
        b->Hash = QStringLiteral("ab12");
        b->TimeStamp = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
        return b;
    }

    TStringGrid sg_;
};

TEST_F(KsiegaWSiatce, ABlockRowHasTheEighteenColumnLayout)
{
    PelnyBlok();
    BC_AllDoSG(*pracownik_, sg_, 0);
    EXPECT_EQ(sg_.ColCount(), 18);
    EXPECT_EQ(sg_.Rows(0), kNaglowki);
    EXPECT_EQ(sg_.Rows(1), QStringList({"1", "05.03.2024 14:30:00", "Pr1", "Rating", "90", "01.01.2024", "01:30:00",
                                        "1500", "02.01.2024", "01:00:00", "GrPr1", "1,26", "Enterprise2", "uwagi",
                                        "ab12", "45356,6041666667", "42", "3"}));

    // The same block is written again under English settings, which change the date order and the
    // decimal separator of both Value and TimestampDouble. The stamp's fraction .6041666667 is
    // 14.5 / 24, for 14:30.
    TScopedFormatSettings angielskie(EnglishFormatSettings());
    pracownik_->ListaBC_Historia[0]->Value = 0.5f;
    BC_DoSG(*pracownik_, *pracownik_->ListaBC_Historia[0], sg_, 0);
    EXPECT_EQ(sg_.Cells(11, 1), QStringLiteral("0.5"));
    EXPECT_EQ(sg_.Cells(15, 1), QStringLiteral("45356.6041666667"));
    EXPECT_EQ(sg_.Cells(5, 1), QStringLiteral("01/01/2024"));
}

TEST_F(KsiegaWSiatce, ValueCellsFollowTheGridFormatAndStayEmptyWithoutARating)
{
    // A negative value means no rating and gives an empty cell, while 0 is a rating and is shown.
    // Others are rounded to two decimals without trailing zeros, so 1.257 gives 1,26 and 3.999
    // gives 4.
    const std::pair<float, const char*> przypadki[] = {
        {-1.0f, ""}, {-0.01f, ""}, {0.0f, "0"}, {2.0f, "2"}, {0.5f, "0,5"}, {1.257f, "1,26"}, {3.999f, "4"}};
    TBC_Block* b = PelnyBlok();
    for (const auto& [wartosc, tekst] : przypadki) {
        b->Value = wartosc;
        BC_AllDoSG(*pracownik_, sg_, 0);
        EXPECT_EQ(sg_.Cells(11, 1), QString::fromLatin1(tekst)) << wartosc;
    }
}

TEST_F(KsiegaWSiatce, ModesShowAllBlocksOwnBlocksOrEmptyRows)
{
    TrzyBloki();
    struct Przypadek {
        int32_t tryb;
        int32_t wiersze;
        QStringList kolumna0;  // rows 1..
    } przypadki[] = {
        {0, 4, {"1", "2", "3"}},
        {1, 3, {"2", "3"}},
        {2, 4, {"", "", ""}},
    };
    // Each mode starts from a larger grid with stale text, one cell outside the 18 columns and one
    // at column 5, row 3. The row count is the heading plus the blocks shown: 1 + 3 in mode 0 and
    // 1 + 2 in mode 1. Mode 2 keeps a row for each block but leaves it blank.
    for (const Przypadek& p : przypadki) {
        sg_.SetRowCount(9);
        sg_.SetColCount(20);
        sg_.SetCells(19, 8, QStringLiteral("stare"));
        sg_.SetCells(5, 3, QStringLiteral("stare"));
        EXPECT_TRUE(BC_AllDoSG(*stanowisko_, sg_, p.tryb));
        EXPECT_EQ(sg_.RowCount(), p.wiersze) << p.tryb;
        EXPECT_EQ(sg_.ColCount(), 18);
        EXPECT_EQ(sg_.Rows(0), kNaglowki);
        QStringList kolumna0 = sg_.Cols(0).mid(1);
        EXPECT_EQ(kolumna0, p.kolumna0) << p.tryb;
        if (p.tryb == 2) {
            for (int32_t r = 1; r < sg_.RowCount(); ++r)
                EXPECT_EQ(sg_.Rows(r).join(QString()), QString()) << r;
        }
        EXPECT_NE(sg_.Cells(5, 3), QStringLiteral("stare")) << p.tryb;
    }
}

TEST_F(KsiegaWSiatce, TheSelectedRowIsKeptWhereItFitsAndAnEmptyLedgerKeepsTheHeadingFixed)
{
    TrzyBloki();
    BC_AllDoSG(*stanowisko_, sg_, 0);
    // Row 3 is the last of four rows, so a refill in mode 0 can keep it. Mode 1 leaves rows 0 to
    // 2, and the selection moves to the new last row, 2.
    sg_.SetRow(3);
    BC_AllDoSG(*stanowisko_, sg_, 0);
    EXPECT_EQ(sg_.Row(), 3);
    BC_AllDoSG(*stanowisko_, sg_, 1);
    EXPECT_EQ(sg_.Row(), 2);

    // With no blocks the grid still gets one blank row below the heading, which leaves room for
    // the fixed row.
    TStringGrid pusta;
    BC_AllDoSG(*pracownik_, pusta, 0);
    EXPECT_EQ(pusta.RowCount(), 2);
    EXPECT_EQ(pusta.FixedRows(), 1);
    EXPECT_EQ(pusta.Rows(0), kNaglowki);
    EXPECT_EQ(pusta.Rows(1).join(QString()), QString());
}

TEST_F(KsiegaWSiatce, ReadingAnEditedRowChangesTheBlockButNeverTheResource)
{
    TBC_Block* b = PelnyBlok();
    BC_AllDoSG(*pracownik_, sg_, 0);
    // Cells marked x, such as dates, times and stamps, are derived from other fields and must be
    // ignored on reading. M5 and the reference 5 are plausible values that must not reach the
    // resource or the block.
    const QStringList edycja = {"77", "x", "M5", "x", "200", "x", "x", "900", "x", "x", "GrPr2", "2,5",
                                "Enterprise3", "nowe", "cd34", "x", "5", "2"};
    sg_.SetRows(1, edycja);
    const TDateTime przed = Now();

    EXPECT_TRUE(BC_ZeSG(*pracownik_, *b, sg_, 1));
    EXPECT_EQ(pracownik_->Id, QStringLiteral("Pr1"));
    EXPECT_EQ(b->Id, QStringLiteral("77"));
    EXPECT_EQ(b->Block_Id, 1) << "not read";
    EXPECT_EQ(b->ReferenceBlock_Id, 42) << "not read";
    EXPECT_EQ(b->Block_typeInt, 2);
    EXPECT_EQ(b->wOkresu->PoczatekInt(), 200);
    EXPECT_EQ(b->wOkresu->KoniecInt(), 900);
    // The end follows from EInt alone: 900 minutes after the start of 2024-01-01 is 15:00,
    // although the date and time cells hold x.
    EXPECT_EQ(b->wOkresu->KoniecDT(), EncodeDateTime(2024, 1, 1, 15, 0, 0, 0));
    EXPECT_EQ(b->Competence, QStringLiteral("GrPr2"));
    EXPECT_FLOAT_EQ(b->Value, 2.5f);
    EXPECT_EQ(b->Owner, QStringLiteral("Enterprise3"));
    EXPECT_EQ(b->Info, QStringLiteral("nowe"));
    EXPECT_EQ(b->Hash, QStringLiteral("cd34"));
    EXPECT_GE(b->TimeStamp.Value(), przed.Value());
}

TEST_F(KsiegaWSiatce, CellsThatDoNotParseKeepTheFieldExceptTheType)
{
    TBC_Block* b = PelnyBlok();
    BC_AllDoSG(*pracownik_, sg_, 0);
    // An integer column refuses both a word and 9.5, and an empty Value keeps the old rating. The
    // type column is the exception: text that is no number turns the type into 0.
    const std::pair<int32_t, const char*> zle[] = {{4, "jutro"}, {7, "9.5"}, {11, ""}, {17, "Rating"}};
    for (const auto& [kol, tekst] : zle)
        sg_.SetCells(kol, 1, QString::fromLatin1(tekst));
    BC_ZeSG(*pracownik_, *b, sg_, 1);
    EXPECT_EQ(b->wOkresu->PoczatekInt(), 90);
    EXPECT_EQ(b->wOkresu->KoniecInt(), 1500);
    EXPECT_FLOAT_EQ(b->Value, 1.257f);
    EXPECT_EQ(b->Block_typeInt, 0);

    sg_.SetCells(11, 1, QStringLiteral("0.5"));
    BC_ZeSG(*pracownik_, *b, sg_, 1);
    EXPECT_FLOAT_EQ(b->Value, 1.257f) << "a decimal point is not the regional separator";
}

TEST_F(KsiegaWSiatce, ARowStillShowingItsBlockKeepsEvenTheStamp)
{
    TBC_Block* b = PelnyBlok();
    // The cell shows 0,3, and the exact comparison below requires the very same float after
    // reading. An untouched row must not count as an edit, so the stamp stays too.
    b->Value = 0.3f;
    const TDateTime stempel = b->TimeStamp;
    BC_AllDoSG(*pracownik_, sg_, 0);
    EXPECT_TRUE(BC_ZeSG(*pracownik_, *b, sg_, 1));
    EXPECT_EQ(b->TimeStamp, stempel);
    EXPECT_EQ(b->Value, 0.3f);
}

TEST_F(KsiegaWSiatce, ARowReadBackUnchangedLeavesTheBlockAsItWas)
{
    TBC_Block* b = PelnyBlok();
    b->Value = -1;
    BC_AllDoSG(*pracownik_, sg_, 0);
    const QStringList przed = sg_.Rows(1);
    BC_ZeSG(*pracownik_, *b, sg_, 1);
    BC_DoSG(*pracownik_, *b, sg_, 0);
    QStringList po = sg_.Rows(1);
    // Columns 2 to 14 and 16 to 17 are compared; the two stamp columns, 1 and 15, are left out.
    // The value of -1 is shown as an empty cell and must survive the round trip.
    EXPECT_EQ(po.mid(2, 13), przed.mid(2, 13));
    EXPECT_EQ(po.mid(16), przed.mid(16));
}

TEST_F(KsiegaWSiatce, RatingDetailRowsAndTheRatingGridPerCompetence)
{
    // The second block runs from 8000 to 12000, past the end of this range, and is still counted:
    // the grid reports 2 periods.
    O_S->BC_RangeT1 = 0;
    O_S->BC_RangeT2 = 10000;
    TBC_Block* b1 = Blok(*pracownik_, TBC_Block::Ocena, 1000, 3000, QStringLiteral("Enterprise1"), grupa1_->Id, 4);
    Blok(*pracownik_, TBC_Block::Ocena, 8000, 12000, QStringLiteral("Enterprise2"), grupa1_->Id, 2);
    b1->TimeStamp = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);

    // The detail function fills one given row of nine cells, so the test sets the width itself.
    // The sixth cell is the block's length, 3000 - 1000 = 2000.
    sg_.SetColCount(9);
    EXPECT_TRUE(BC_RatingSzczDoSG(*pracownik_, *b1, sg_, 1));
    EXPECT_EQ(sg_.Rows(1), QStringList({"1", "05.03.2024 14:30:00", "Enterprise1", "1000", "3000", "2000",
                                                  "4", "0,51", "0,6692"}));

    int klikniecia = 0;
    // The handler is global and captures a local variable by reference, so it is cleared right
    // after the call; a later rating would otherwise write to a variable that is gone.
    OnBC_RatingClick = [&] { ++klikniecia; };
    EXPECT_TRUE(BC_Rating_DoSG(*pracownik_, sg_, 0, 10000));
    OnBC_RatingClick = nullptr;
    EXPECT_EQ(klikniecia, 1);
    EXPECT_EQ(sg_.ColCount(), 4);
    EXPECT_EQ(sg_.RowCount(), 3);
    EXPECT_EQ(sg_.Rows(0), QStringList({"Comp_id", "Competence name", "θ value", "Number of periods"}));
    // The worker gets a row for both competences, and the one without rated blocks shows zeros
    // instead of being left out.
    EXPECT_EQ(sg_.Rows(1), QStringList({"GrPr1", "Spawanie", "1,4741", "2"}));
    EXPECT_EQ(sg_.Rows(2), QStringList({"GrPr2", "Lakierowanie", "0", "0"}));

    // For a workstation the grid has a single row with dashes in place of the competence.
    Blok(*stanowisko_, TBC_Block::Ocena, 1000, 3000, QStringLiteral("Enterprise1"), QStringLiteral("GrPr7"), 4);
    BC_Rating_DoSG(*stanowisko_, sg_, 0, 10000);
    EXPECT_EQ(sg_.RowCount(), 2);
    // 0.51 (0.5 * 0.2 + 0.5 * 4 / 0.51) = 0.051 + 2
    EXPECT_EQ(sg_.Rows(1), QStringList({"-", "-", "2,051", "1"}));

    TPracownik* bezLinkow = system_.DodajPracownika(nullptr, nullptr, true);
    BC_Rating_DoSG(*bezLinkow, sg_, 0, 10000);
    EXPECT_EQ(sg_.RowCount(), 2);
    EXPECT_EQ(sg_.FixedRows(), 1);
    EXPECT_EQ(sg_.Rows(1).join(QString()), QString());
}

} // namespace
