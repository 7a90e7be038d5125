// The ledger tab's commands on the external-data window's record: the
// resource list, the three grids, blocks made, removed and rated from the
// block grid's row, the ledger settings from the edits, the rating
// details and the chain of hashes.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "app/obslugaT.h"
#include "app/polecenia_bc.h"
#include "app/stanform_db.h"
#include "app/stanyokien.h"
#include "model/ksiegarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/wierszksiegi.h"
#include "platform/random.h"
#include "platform/regionalsettings.h"
#include "platform/tdatetime.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "support/harmonogramskoroszytow.h"
#include "support/kalendarzfixture.h"
#include "support/testenvironment.h"
#include "support/zasobyksiegi.h"

using namespace zorv::test;

namespace {

// A workstation "Tokarka" and a worker "Kowalski" with the competences
// "GrA" and "GrB", the external-data window's record open.
class PoleceniaBC : public KalendarzTest {
protected:
    // The counter starts at 0, so the first block made gets number 1. The owner equals Blok's
    // default, which makes blocks without a named owner the current owner's and those of "Obcy"
    // foreign.
    void SetUp() override
    {
        KalendarzTest::SetUp();
        O_S->BC_Owner = QStringLiteral("Enterprise1");
        O_S->BC_IndeksOstatniegoBloku = 0;
        const TZasobyKsiegi z = DodajZasobyKsiegi({QStringLiteral("GrA"), QStringLiteral("GrB")});
        m1_ = z.Stanowisko;
        pr_ = z.Pracownik;
        s_ = &OtworzOkno<TStanForm_db>();
    }

    // od and do_ are the period's bounds and z0 the block referred to, as a rating or cancellation
    // refers to its reservation. The caller does not own the returned pointer: the block sits in
    // z's ListaBC_Historia and goes when it is taken out of there.
    static TBC_Block* Blok(ZASOB& z, int32_t typ, int32_t od, int32_t do_, const QString& wlasciciel = "Enterprise1",
                           const TBC_Block* z0 = nullptr)
    {
        return BlokKsiegi(z, typ, od, do_, wlasciciel, z0);
    }
    // Lists the resources and chooses one at the list's position, with
    // SG_BC's row r.
    void Wybierz(int32_t pozycja, int32_t r = 1)
    {
        // The order matters: the first click fills the list, the position needs its items, and the
        // second click fills the grids from the chosen resource. The row is set last, on the
        // filled SG_BC. Row 0 is the heading, so row r stands for the block at index r - 1.
        Panel37Click(*s_);
        s_->ListBox_Zasoby.SetItemIndex(pozycja);
        ListBox_ZasobyClick(*s_);
        s_->SG_BC.SetRow(r);
    }
    const TBC_Block& Ostatni(const ZASOB& z) const { return *z.ListaBC_Historia.back(); }

    TStanowisko* m1_ = nullptr;
    TPracownik* pr_ = nullptr;
    TStanForm_db* s_ = nullptr;
};

TEST_F(PoleceniaBC, ListShowsStationsThenWorkersAndAChoiceFillsTheGrids)
{
    // Three blocks and a heading make four rows in SG_BC. The reservation grid leaves out the
    // foreign one at 30, so its row 2 shows 50 where SG_BC's row 2 shows 30.
    Blok(*pr_, TBC_Block::Rezerwacja, 10, 20);
    Blok(*pr_, TBC_Block::Rezerwacja, 30, 40, QStringLiteral("Obcy"));
    Blok(*pr_, TBC_Block::Rezerwacja, 50, 60);
    Wybierz(1);
    EXPECT_EQ(s_->ListBox_Zasoby.Items(), (QStringList{"Tokarka", "Kowalski"}));
    EXPECT_EQ(s_->SG_BC.RowCount(), 4);
    EXPECT_EQ(s_->SG_BC.Cells(kkPoczatekInt, 2), QStringLiteral("30"));
    EXPECT_EQ(s_->SG_BC_Reservations.RowCount(), 3) << "only the current owner's";
    EXPECT_EQ(s_->SG_BC_Reservations.Cells(kkPoczatekInt, 2), QStringLiteral("50"));
    EXPECT_EQ(s_->SG_BC_Rating.RowCount(), 3) << "one row per competence";
    EXPECT_EQ(s_->SG_BC_Rating.Cells(0, 2), QStringLiteral("GrB"));
    s_->ListBox_Operations.Add(QStringLiteral("op"));
    s_->ListBox_Zasoby.SetItemIndex(-1);
    ListBox_ZasobyClick(*s_);
    EXPECT_EQ(s_->ListBox_Operations.Count(), 0);
    EXPECT_EQ(s_->SG_BC.RowCount(), 4) << "without a choice the grids stay";
}

TEST_F(PoleceniaBC, RowReadBackIsStampedAndShownAgain)
{
    TBC_Block* b = Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
    b->TimeStamp = EncodeDateTime(2020, 1, 1, 0, 0, 0, 0);
    Wybierz(0);
    s_->SG_BC.SetCells(kkInfo, 1, QStringLiteral("przeczytane"));
    s_->SG_BC.SetCells(kkKoniecInt, 1, QStringLiteral("25"));
    // The row's cells have to reach the block before the grid is filled again, or the typed 25
    // would give way to the old 20.
    SG_BCKeyDown(*s_);
    EXPECT_EQ(b->Info, QStringLiteral("przeczytane"));
    EXPECT_EQ(b->wOkresu->KoniecInt(), 25);
    EXPECT_GT(b->TimeStamp, EncodeDateTime(2024, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(s_->SG_BC.Cells(kkKoniecInt, 1), QStringLiteral("25"));
}

TEST_F(PoleceniaBC, CancelAndDeleteWorkOnTheRowsBlockOnly)
{
    const TBC_Block* r1 = Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
    Blok(*m1_, TBC_Block::Rezerwacja, 30, 40);
    s_->SG_BC.SetRow(1);
    Button_BCResCancellationClick(*s_);
    EXPECT_EQ(m1_->ListaBC_Historia.size(), 2u) << "no resource chosen";
    Wybierz(0, 1);
    // Row 1 is r1. Its cancellation is appended as a block of its own with the next number, 3
    // after two reservations, and begins where r1 does; r1 itself stays in the history.
    Button_BCResCancellationClick(*s_);
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 3u);
    EXPECT_EQ(Ostatni(*m1_).Block_typeInt, TBC_Block::Anulowanie);
    EXPECT_EQ(Ostatni(*m1_).Block_Id, 3);
    EXPECT_EQ(O_S->BC_IndeksOstatniegoBloku, 3);
    EXPECT_EQ(Ostatni(*m1_).ReferenceBlock_Id, r1->Block_Id);
    EXPECT_EQ(Ostatni(*m1_).wOkresu->PoczatekInt(), 10);
    EXPECT_EQ(s_->SG_BC.RowCount(), 4);
    // Row 2 is index 1, the second reservation. With it gone the cancellation moves from index 2
    // to index 1, and the refreshed grid has two blocks and a heading.
    s_->SG_BC.SetRow(2);
    Button44Click(*s_);
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 2u);
    EXPECT_EQ(m1_->ListaBC_Historia[1]->Block_typeInt, TBC_Block::Anulowanie);
    EXPECT_EQ(s_->SG_BC.RowCount(), 3);
    // The grid is stretched beyond the two blocks: row 4 would be index 3, which does not exist,
    // so nothing is removed.
    s_->SG_BC.SetRowCount(5);
    s_->SG_BC.SetRow(4);
    Button44Click(*s_);
    EXPECT_EQ(m1_->ListaBC_Historia.size(), 2u) << "row 4 is past the blocks";
}

TEST_F(PoleceniaBC, RateOneTakesTheAnswerAsAnInteger)
{
    Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
    Wybierz(0);
    // An integer is taken as it is, text that does not parse gives 3, and a dismissed dialog gives
    // 4. In all three cases the history ends in a rating with that value.
    struct {
        TDialogAnswer Odpowiedz;
        float Wartosc;
    } const przypadki[] = {{{.Text = QStringLiteral("5")}, 5},
                           {{.Text = QStringLiteral("x")}, 3},
                           {{.Accepted = false}, 4}};
    for (const auto& p : przypadki) {
        ScriptedDialogs().Answer(p.Odpowiedz);
        Button45Click(*s_);
        EXPECT_EQ(Ostatni(*m1_).Block_typeInt, TBC_Block::Ocena);
        EXPECT_EQ(Ostatni(*m1_).Value, p.Wartosc);
    }
    ASSERT_FALSE(ScriptedDialogs().Records().isEmpty());
    EXPECT_EQ(ScriptedDialogs().Records().front().Caption, QStringLiteral("Ocena operacji"));
    EXPECT_EQ(ScriptedDialogs().Records().front().Text, QStringLiteral("wprowadź ocenę (0-5):"));
}

TEST_F(PoleceniaBC, RateAllRatesReservationsAndDropsRatingsOfCancelledOnes)
{
    // Builds the same start both times: one reservation, and the seed set again before the draw.
    // Clearing the history destroys its blocks, so pointers from an earlier round must not be
    // used. The block counter is not reset between rounds, and the rating must not depend on it.
    const auto jednaRezerwacja = [this] {
        m1_->ListaBC_Historia.clear();
        Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
        RandSeed = 4242;
        Wybierz(0);
        Button46Click(*s_);
        EXPECT_EQ(m1_->ListaBC_Historia.size(), 2u);
        return Ostatni(*m1_).Value;
    };
    const float v = jednaRezerwacja();
    EXPECT_GE(v, 0.31f);
    EXPECT_LE(v, 1.0f + 1e-6f);
    EXPECT_EQ(Ostatni(*m1_).Block_typeInt, TBC_Block::Ocena);
    EXPECT_EQ(jednaRezerwacja(), v) << "a seeded run repeats";

    // The station is still chosen from the last round. One block goes and one comes, so the size
    // stays 3.
    m1_->ListaBC_Historia.clear();
    const TBC_Block* rez = Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
    const TBC_Block* ocena = Blok(*m1_, TBC_Block::Ocena, 0, 0, QStringLiteral("Enterprise1"), rez);
    Blok(*m1_, TBC_Block::Anulowanie, 0, 0, QStringLiteral("Enterprise1"), rez);
    Button46Click(*s_);
    for (const auto& b : m1_->ListaBC_Historia)
        EXPECT_NE(b.get(), ocena);
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 3u) << "the old rating out, a new one in";
    EXPECT_EQ(Ostatni(*m1_).Block_typeInt, TBC_Block::Ocena);
}

// A cancellation takes out the first rating of its reservation, old or made
// in the same pass, and a number it frees goes to the next new rating.
TEST_F(PoleceniaBC, RateAllTakesOutTheFirstRatingAndReusesItsNumber)
{
    struct Wiersz {
        int32_t typ;
        int32_t odnosnik;
        int32_t nr;
        bool operator==(const Wiersz&) const = default;
    };
    // The blocks take instance numbers 1 to 5 in the order made, and the pass meets them in that
    // order: a is rated while its old rating still holds 2, and b only after a's cancellation has
    // freed it.
    const TBC_Block* a = Blok(*m1_, TBC_Block::Rezerwacja, 10, 20);
    Blok(*m1_, TBC_Block::Ocena, 10, 20, QStringLiteral("Enterprise1"), a);
    Blok(*m1_, TBC_Block::Anulowanie, 10, 20, QStringLiteral("Enterprise1"), a);
    const TBC_Block* b = Blok(*m1_, TBC_Block::Rezerwacja, 30, 40);
    Blok(*m1_, TBC_Block::Anulowanie, 30, 40, QStringLiteral("Enterprise1"), b);
    Wybierz(0);
    Button46Click(*s_);
    std::vector<Wiersz> wynik;
    for (const auto& blok : m1_->ListaBC_Historia)
        wynik.push_back({blok->Block_typeInt, blok->ReferenceBlock_Id, blok->NrInstancji});
    // a's old rating (2) goes; a's new rating took 6, b's took the freed 2
    // and went again with b's cancellation.
    const std::vector<Wiersz> oczekiwane = {{TBC_Block::Rezerwacja, -1, 1},
                                            {TBC_Block::Anulowanie, a->Block_Id, 3},
                                            {TBC_Block::Rezerwacja, -1, 4},
                                            {TBC_Block::Anulowanie, b->Block_Id, 5},
                                            {TBC_Block::Ocena, a->Block_Id, 6}};
    EXPECT_TRUE(wynik == oczekiwane);
}

TEST_F(PoleceniaBC, ForeignReservationsBecomeBreaksWithTheirCount)
{
    // No resource is chosen: the command goes over the station and the worker alike. One foreign
    // reservation on each gives 2, and the current owner's at 50 is not counted.
    Blok(*m1_, TBC_Block::Rezerwacja, 10, 20, QStringLiteral("Obcy"));
    Blok(*pr_, TBC_Block::Rezerwacja, 30, 40, QStringLiteral("Obcy"));
    Blok(*pr_, TBC_Block::Rezerwacja, 50, 60);
    Button42Click(*s_);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Liczba dodanych przerw: 2")});
}

TEST_F(PoleceniaBC, EditsSetTheLedgerSettingsWhenTheyParse)
{
    O_S->BC_Range_vT1 = 0.3;
    s_->Edit_BC_vT1.SetText(QStringLiteral("0,5"));
    Edit_BC_vT1Change(*s_);
    EXPECT_DOUBLE_EQ(O_S->BC_Range_vT1, 0.5);
    s_->Edit_BC_vT1.SetText(QStringLiteral("x"));
    Edit_BC_vT1Change(*s_);
    EXPECT_DOUBLE_EQ(O_S->BC_Range_vT1, 0.5);
    {
        // Parsing follows the decimal separator in force: a comma outside this block, a point
        // inside it. The earlier settings come back when kropka goes out of scope.
        TScopedFormatSettings kropka(EnglishFormatSettings());
        s_->Edit_BC_vT2.SetText(QStringLiteral("0.75"));
        Edit_BC_vT2Change(*s_);
        EXPECT_DOUBLE_EQ(O_S->BC_Range_vT2, 0.75);
    }
    s_->Edit_BC_T1.SetText(QStringLiteral("120"));
    Edit_BC_T1Change(*s_);
    s_->Edit_BC_T2.SetText(QStringLiteral("12.5"));
    // T2 takes whole numbers, so 12.5 is refused and the 900 set here must survive.
    O_S->BC_RangeT2 = 900;
    Edit_BC_T2Change(*s_);
    EXPECT_EQ(O_S->BC_RangeT1, 120);
    EXPECT_EQ(O_S->BC_RangeT2, 900);
    s_->Edit_BC_Owner.SetText(QStringLiteral("Firma2"));
    Edit_BC_OwnerChange(*s_);
    EXPECT_EQ(O_S->BC_Owner, QStringLiteral("Firma2"));
    O_S->BC_IndeksOstatniegoBloku = 17;
    Label_BC_LiczbaBlokowClick(*s_);
    EXPECT_EQ(s_->Label_BC_LiczbaBlokow.Text(), QStringLiteral("17"));
    s_->CheckBox18.SetChecked(true);
    CheckBox18Click(*s_);
    EXPECT_TRUE(s_->Panel28Widoczny.Checked());
}

TEST_F(PoleceniaBC, RatingDetailsOfAWorkersCompetenceListOnlyItsGroup)
{
    // One reservation is rated three times, once for GrA and twice for GrB. Row 2 of the rating
    // grid is GrB, so the details hold a heading and the numbers of b1 and b2.
    const TBC_Block* rez = Blok(*pr_, TBC_Block::Rezerwacja, 10, 20);
    TBC_Block* a = Blok(*pr_, TBC_Block::Ocena, 0, 0, QStringLiteral("Enterprise1"), rez);
    a->Competence = QStringLiteral("GrA");
    TBC_Block* b1 = Blok(*pr_, TBC_Block::Ocena, 0, 0, QStringLiteral("Enterprise1"), rez);
    b1->Competence = QStringLiteral("GrB");
    TBC_Block* b2 = Blok(*pr_, TBC_Block::Ocena, 0, 0, QStringLiteral("Enterprise1"), rez);
    b2->Competence = QStringLiteral("GrB");
    Wybierz(1, 1);
    s_->SG_BC_Rating.SetRow(2);
    SG_BC_RatingClick(*s_);
    const TStringGrid& sg = s_->SG_BC_RatingSzczegoly;
    EXPECT_EQ(sg.ColCount(), 9);
    EXPECT_EQ(sg.Cells(8, 0), QStringLiteral("θ(Te)"));
    ASSERT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Cells(0, 1), QString::number(b1->Block_Id));
    EXPECT_EQ(sg.Cells(0, 2), QString::number(b2->Block_Id));
    // The worker has four blocks, so row 8 points past them. An empty details grid keeps one blank
    // row under the heading, hence 2 and not 1.
    s_->SG_BC.SetRowCount(9);
    s_->SG_BC.SetRow(8);
    SG_BC_RatingClick(*s_);
    EXPECT_EQ(sg.RowCount(), 2) << "no valid block row, no details";
    EXPECT_TRUE(sg.Cells(0, 1).isEmpty());
}

// The digest of the rows' first ten cells joined, rows od to do_ - 1.
QString SkrotWierszyBC(const TStringGrid& sg, int od, int do_)
{
    // do_ is exclusive, and the cells are joined without a separator. When od equals do_ no row is
    // read and the digest is that of no text. Column 10 is not among the ten cells, so writing the
    // hashes there does not change a later digest.
    QString tekst;
    for (int r = od; r < do_; ++r)
        for (int k = 0; k < 10; ++k)
            tekst += sg.Cells(k, r);
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha1).toHex());
}

TEST_F(PoleceniaBC, ValidateChainsEveryBlockRow)
{
    TStringGrid& sg = s_->SG_BC;
    // Rows 1 to 20 are filled, 21 and 22 stay blank. All 18 columns get text, the time stamp's
    // among them, or the walk would end early. The ż takes two bytes in UTF-8, so a digest over
    // another encoding would differ.
    sg.SetRowCount(23);
    for (int r = 1; r <= 20; ++r)
        for (int k = 0; k < 18; ++k)
            sg.SetCells(k, r, QStringLiteral("r%1k%2ż").arg(r).arg(k));
    Button38Click(*s_);
    EXPECT_EQ(sg.Cells(10, 1), QStringLiteral("Genesis block"));
    EXPECT_EQ(sg.Cells(10, 2), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    // Row r holds the digest of rows 2 to r - 1: row 4 covers rows 2 and 3, row 2 covers none. Row
    // 1, the genesis block, enters no digest.
    for (int r = 2; r <= 20; ++r)
        EXPECT_EQ(sg.Cells(10, r), SkrotWierszyBC(sg, 2, r)) << "row " << r;
    EXPECT_TRUE(sg.Cells(10, 21).isEmpty()) << "the walk stops at the first row without a time stamp";
}

class TworzenieBlokowBC : public HarmonogramSkoroszytowTest {};

TEST_F(TworzenieBlokowBC, ReservationsForEveryFieldButBreaks)
{
    TStanForm_db& s = OtworzOkno<TStanForm_db>();
    O_S->BC_IndeksOstatniegoBloku = 0;
    Button_TworzenieBlokowNaBazieHarmonogramuClick(s);
    EXPECT_TRUE(System().ListaStanowisk.front()->ListaBC_Historia.empty()) << "no schedule displayed";
    const THarm_RS& wh = Zaplanuj();
    // The range starts inside out, as od and do_ do below, so a minimum and a maximum taken from
    // these values end on the bounds of the reservations.
    O_S->BC_RangeT1 = 1000000;
    O_S->BC_RangeT2 = -1;
    int32_t przerwy = 0;
    int32_t od = 1000000;
    int32_t do_ = -1;
    for (const auto& whs : wh.ListaHStanowisk) {
        for (const THPole* p : whs->ListaHPol) {
            przerwy += p->JestPrzerwa() ? 1 : 0;
            if (!p->JestPrzerwa()) {
                od = std::min(od, p->tRozp());
                do_ = std::max(do_, p->tZak);
            }
        }
    }
    // Without a break among the fields the test would not show that breaks are left out.
    ASSERT_GT(przerwy, 0) << "the fixture's break is scheduled";
    Button_TworzenieBlokowNaBazieHarmonogramuClick(s);
    int32_t bloki = 0;
    for (const auto& whs : wh.ListaHStanowisk) {
        // The fields without breaks, in the station's order. The ledger must hold one reservation
        // for each at the same index; the size is asserted first because the loop indexes both
        // lists.
        std::vector<const THPole*> pola;
        for (const THPole* p : whs->ListaHPol)
            if (!p->JestPrzerwa())
                pola.push_back(p);
        const auto& ksiega = whs->wStanowiska->ListaBC_Historia;
        ASSERT_EQ(ksiega.size(), pola.size()) << whs->wStanowiska->Id.toStdString();
        for (std::size_t i = 0; i < pola.size(); ++i) {
            EXPECT_EQ(ksiega[i]->Block_typeInt, TBC_Block::Rezerwacja);
            EXPECT_EQ(ksiega[i]->wOkresu->PoczatekInt(), pola[i]->tRozp());
            EXPECT_EQ(ksiega[i]->wOkresu->KoniecInt(), pola[i]->tZak);
            EXPECT_EQ(ksiega[i]->Competence, whs->wStanowiska->Workcenter);
        }
        bloki += static_cast<int32_t>(pola.size());
    }
    EXPECT_EQ(O_S->BC_IndeksOstatniegoBloku, bloki);
    EXPECT_EQ(O_S->BC_RangeT1, od);
    EXPECT_EQ(O_S->BC_RangeT2, do_);
    EXPECT_EQ(s.Label_BC_T1min.Text(), QString::number(od));
    EXPECT_TRUE(s.Panel31.Text().startsWith(QStringLiteral("BC for resource: ")));
}

} // namespace
