/*
 * Checks the rows written to an in-memory worksheet for the ledger, the rating summaries and the
 * rating details. Cells are compared as displayed text, so number formats, decimal commas and
 * dates are tested along with the values. The row argument differs between writers. BC_AllDoXLS
 * and BC_AllRatingDoXLS start below the given row and return the last row written, while
 * BC_AllRatingsDetailsDoXLS starts in the given row and returns the one after its last.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "model/ksiegarezerwacjixls.h"
#include "model/tbc_block.h"
#include "platform/arkuszpamieci.h"
#include "support/ksiegafixture.h"

namespace {

using zorv::test::KsiegaTest;

class KsiegaWArkuszu : public KsiegaTest {
protected:
    // Collects the displayed texts of columns 1 to kolumny, so one comparison covers a whole row.
    // Columns count from 1, and a blank cell gives an empty string.
    QStringList Wiersz(int wiersz, int kolumny) const
    {
        QStringList w;
        for (int k = 1; k <= kolumny; ++k)
            w << arkusz_.Komorka(wiersz, k);
        return w;
    }

    // μ over 0..10000; ratings of group 1 ending at 3000 and 12000 (S 1.65),
    // one of group 2 ending at 5000, a reservation.
    void Oceny(ZASOB& z)
    {
        O_S->BC_RangeT1 = 0;
        O_S->BC_RangeT2 = 10000;
        Blok(z, TBC_Block::Ocena, 1000, 3000, QStringLiteral("Enterprise1"), grupa1_->Id, 4);
        Blok(z, TBC_Block::Ocena, 8000, 12000, QStringLiteral("Enterprise2"), grupa1_->Id, 2);
        Blok(z, TBC_Block::Ocena, 4000, 5000, QStringLiteral("Enterprise1"), grupa2_->Id, 1);
        Blok(z, TBC_Block::Rezerwacja, 0, 100);
        // New blocks are stamped from the clock; a fixed stamp makes the date column predictable.
        for (const auto& b : z.ListaBC_Historia)
            b->TimeStamp = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
    }

    TArkuszPamieci arkusz_;
};

TEST_F(KsiegaWArkuszu, LedgerRowsTakeColumns1To18WithTheWorksheetFormats)
{
    TBC_Block* b = Blok(*pracownik_, TBC_Block::Anulowanie, 90, 1500, QStringLiteral("Enterprise2"), grupa1_->Id, 2);
    b->ReferenceBlock_Id = 42;
    b->Info = QStringLiteral("uwagi");
    // 18:00 is three quarters of a day, hence the .75, which the one-decimal column shows as
    // 45356,8.
    b->TimeStamp = EncodeDateTime(2024, 3, 5, 18, 0, 0, 0);  // 45356.75
    Blok(*pracownik_, TBC_Block::Rezerwacja, 0, 60);

    // Given row 4, the two blocks land in rows 5 and 6. Times are minutes from 01.01.2024: 90
    // gives 01:30 that day, and 1500 = 1440 + 60 gives 01:00 on the next.
    EXPECT_EQ(BC_AllDoXLS(*pracownik_, arkusz_, 4), 6);
    EXPECT_EQ(arkusz_.OstatniWiersz(), 6);
    EXPECT_EQ(arkusz_.OstatniaKolumna(), 18);
    EXPECT_EQ(Wiersz(5, 18), QStringList({"1", "05.03.2024 18:00:00", "Pr1", "Cancel Res", "90", "01.01.2024",
                                          "01:30:00", "1500", "02.01.2024", "01:00:00", "GrPr1", "2,0", "Enterprise2",
                                          "uwagi", "", "45356,8", "42", "2"}));
    EXPECT_EQ(arkusz_.Komorka(6, 12), QString()) << "no value";
    EXPECT_EQ(arkusz_.Komorka(6, 17), QStringLiteral("-1"));

    // The format shows at least one decimal and at most two, so 1.257 becomes 1,26 while 0 becomes
    // 0,0. The value -1, which a new block starts with, leaves the cell blank.
    const std::pair<float, const char*> wartosci[] = {{0.5f, "0,5"}, {1.257f, "1,26"}, {0.0f, "0,0"}, {-1.0f, ""}};
    for (const auto& [wartosc, tekst] : wartosci) {
        b->Value = wartosc;
        EXPECT_TRUE(BC_DoXLS(*pracownik_, *b, arkusz_, 1));
        EXPECT_EQ(arkusz_.Komorka(1, 12), QString::fromLatin1(tekst)) << wartosc;
    }
}

TEST_F(KsiegaWArkuszu, AnEmptyLedgerWritesNothingAndReturnsTheRowGiven)
{
    EXPECT_EQ(BC_AllDoXLS(*stanowisko_, arkusz_, 7), 7);
    EXPECT_EQ(BC_AllRatingsDetailsDoXLS(*stanowisko_, arkusz_, 7), 7);
    EXPECT_EQ(arkusz_.OstatniWiersz(), 0);
}

TEST_F(KsiegaWArkuszu, RatingSummaryRowsPerLinkOfAWorkerAndOneForAWorkstation)
{
    Oceny(*pracownik_);
    Oceny(*stanowisko_);

    // The worker has two competence links, so rows 2 and 3 are filled and 3 is returned. Starting
    // the workstation at 3 therefore continues in row 4 without overwriting.
    EXPECT_EQ(BC_AllRatingDoXLS(*pracownik_, arkusz_, 1), 3);
    EXPECT_EQ(Wiersz(2, 9), QStringList({"Pr1", pracownik_->Nazwa, "GrPr1", "Spawanie", "1,4741", "2", "0", "10000",
                                         "1,65"}));
    EXPECT_EQ(Wiersz(3, 9), QStringList({"Pr1", pracownik_->Nazwa, "GrPr2", "Lakierowanie", "0,5325", "1", "0",
                                         "10000", "0,65"}));

    EXPECT_EQ(BC_AllRatingDoXLS(*stanowisko_, arkusz_, 3), 4);
    // S = 2.3; θ = 0.4944783 + 0.6096522 + 0.1738043
    EXPECT_EQ(Wiersz(4, 9), QStringList({"M1", stanowisko_->Nazwa, "-", "-", "1,2779", "3", "0", "10000", "2,3"}));

    // With both ends at 5 the range is empty: theta, count and S are written as 0, yet the row is
    // still produced and the call returns true.
    O_S->BC_RangeT1 = 5;
    O_S->BC_RangeT2 = 5;
    EXPECT_TRUE(BC_RatingDoXLS(*stanowisko_, nullptr, arkusz_, 9));
    EXPECT_EQ(Wiersz(9, 9), QStringList({"M1", stanowisko_->Nazwa, "-", "-", "0", "0", "5", "5", "0"}));
}

TEST_F(KsiegaWArkuszu, TheWorkstationThetaIsGroupedInThousands)
{
    O_S->BC_RangeT1 = 0;
    O_S->BC_RangeT2 = 10000;
    // μ(10000) = 1, S = 1: θ = 0.5 + 0.5 × 2468
    Blok(*stanowisko_, TBC_Block::Ocena, 0, 10000, QStringLiteral("Enterprise1"), QString(), 2468);
    BC_RatingDoXLS(*stanowisko_, nullptr, arkusz_, 1);
    // The thousands separator is a no-break space, U+00A0; an ordinary space would not match.
    EXPECT_EQ(arkusz_.Komorka(1, 5), QStringLiteral("1\u00a0234,5"));
}

TEST_F(KsiegaWArkuszu, RatingDetailRowsGoLinkByLinkAndReturnTheNextFreeRow)
{
    Oceny(*pracownik_);
    // Moving the first block to group 2 makes ledger order differ from link order. Rows follow the
    // links, so block 2 of group 1 comes first, then blocks 1 and 3 of group 2.
    pracownik_->ListaBC_Historia[0]->Competence = grupa2_->Id;  // now: g2, g1, g2, reservation

    EXPECT_EQ(BC_AllRatingsDetailsDoXLS(*pracownik_, arkusz_, 2), 5);
    EXPECT_EQ(arkusz_.Komorka(2, 4), QStringLiteral("2"));
    EXPECT_EQ(arkusz_.Komorka(3, 4), QStringLiteral("1"));
    EXPECT_EQ(arkusz_.Komorka(4, 4), QStringLiteral("3"));
    // Block 2 of group 1, alone in its group: S = 1.14; θ = 1.14 (0.5 * 0.2) + 0.5 * 2
    EXPECT_EQ(Wiersz(2, 12), QStringList({"Pr1", pracownik_->Nazwa, "GrPr1", "2", "05.03.2024 14:30:00", "Enterprise2",
                                          "8000", "12000", "4000", "2", "1,14", "1,114"}));

    Oceny(*stanowisko_);
    // Three ratings fill rows 10 to 12 and the reservation is skipped, so row 13 stays blank.
    // Unlike in the summary, a workstation's detail row names the competence of its block.
    EXPECT_EQ(BC_AllRatingsDetailsDoXLS(*stanowisko_, arkusz_, 10), 13);
    EXPECT_EQ(arkusz_.Komorka(12, 3), QStringLiteral("GrPr2"));
    EXPECT_EQ(arkusz_.Komorka(12, 12), QStringLiteral("0,1738"));
    EXPECT_EQ(arkusz_.Komorka(13, 1), QString());
}

} // namespace
