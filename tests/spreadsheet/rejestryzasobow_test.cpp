// The resource registers written and read back.
#include <gtest/gtest.h>

#include <QFile>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "exchange/postepimportu.h"
#include "model/tbc_block.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/arkuszpamieci.h"
#include "platform/czytnikxlsx.h"
#include "platform/regionalsettings.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/pobierzdanebc.h"
#include "spreadsheet/rejestryzasobow.h"
#include "support/ksiegafixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Reads columns 1 to dokad of row w as text, so that one comparison covers a whole row. Rows and
// columns count from 1, and a dokad of 0 gives an empty list.
QStringList WierszRZ(const TArkusz& a, int w, int dokad)
{
    QStringList k;
    for (int c = 1; c <= dokad; ++c)
        k << a.Komorka(w, c);
    return k;
}

// The model's production system: a workstation "M1", a worker "Pr1" linked
// to two competence groups and a worker "Pr2" without links.
class RejestryZasobow : public KsiegaTest {
protected:
    // The base set-up runs before the model is touched. The tests rely on the order of adding: M1
    // comes first in the registers, then Pr1 with its links in the order GrPr1, GrPr2.
    void SetUp() override
    {
        KsiegaTest::SetUp();
        TSystemProdukcyjny& sp = *SystemProdukcyjny();
        m1_ = sp.DodajStanowisko(nullptr, nullptr);
        m1_->Id = QStringLiteral("M1");
        m1_->Nazwa = QStringLiteral("Tokarka");
        TGrupaKompetencji* g1 = sp.DodajGrupeKompetencji(nullptr);
        g1->Id = QStringLiteral("GrPr1");
        TGrupaKompetencji* g2 = sp.DodajGrupeKompetencji(nullptr);
        g2->Id = QStringLiteral("GrPr2");
        pr1_ = sp.DodajPracownika(nullptr, nullptr, true);
        pr1_->Id = QStringLiteral("Pr1");
        pr1_->DodajKompetencje(pr1_, g1, 1);
        pr1_->DodajKompetencje(pr1_, g2, 1);
        pr2_ = sp.DodajPracownika(nullptr, nullptr, true);
        pr2_->Id = QStringLiteral("Pr2");
    }
    void TearDown() override
    {
        // The hooks are dropped before the base tears down, because the gauge test stores a lambda
        // that refers to a local list. Left in place, it would write to that list after the test
        // had ended.
        PostepImportu() = {};
        KsiegaTest::TearDown();
    }
    // Blocks 100-400 on M1 and 250-900 on Pr1, of every kind of cell.
    void Bloki()
    {
        TBC_Block* a = Blok(*m1_, TBC_Block::Ocena, 100, 400, QStringLiteral("E1"), QString(), 2.5f);
        // Midnight makes the stamp a whole number of days, 45356, so the register shows the date
        // without a time and the double as "45356,0".
        a->TimeStamp = EncodeDateTime(2024, 3, 5, 0, 0, 0, 0);
        // The semicolon puts a separator character inside the text, which must come back unchanged
        // when the register is read.
        a->Info = QStringLiteral("i;nfo");
        a->Hash = QStringLiteral("h1");
        TBC_Block* b = Blok(*pr1_, TBC_Block::Ocena, 250, 900, QStringLiteral("E2"), QStringLiteral("GrPr1"), 1.25f);
        b->TimeStamp = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
        // The reference takes the id that the first block received when it was made, so that block
        // must exist already.
        b->ReferenceBlock_Id = a->Block_Id;
        TBC_Block* c = BlokDo(*pr1_, *b, TBC_Block::Anulowanie);
        // A value of -1 stands for no value: its cell in the register stays empty, and an empty
        // cell is read back as -1.
        c->Value = -1;
        c->TimeStamp = EncodeDateTime(2024, 3, 6, 8, 0, 0, 0);
        // The range is set wider than the blocks, which span 100 to 900, so the round trip can
        // show that reading narrows it to 100 and 900.
        O_S->BC_RangeT1 = 0;
        O_S->BC_RangeT2 = 1000;
    }
    // Builds the three sheets in memory, without a dialog or a file, from the state of the model
    // at the moment of the call. Blocks and format settings must therefore be in place first. The
    // caller owns the result.
    std::unique_ptr<TSkoroszyt> Rejestry()
    {
        auto s = std::make_unique<TSkoroszyt>();
        BudujRejestryZasobow(*s);
        return s;
    }
    // Returns the path even if the write failed: the expectation records the failure and lets the
    // test go on, so a later reading error may only be its consequence.
    QString Zapisz(const TSkoroszyt& s, const QString& nazwa) const
    {
        const QString plik = FolderPath(nazwa);
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    // Empties the histories but keeps the resources, so a register can find them by Id and every
    // block seen afterwards came from the file. The casts give the braced list one element type.
    void WyczyscKsiegi()
    {
        for (ZASOB* z : {static_cast<ZASOB*>(m1_), static_cast<ZASOB*>(pr1_), static_cast<ZASOB*>(pr2_)})
            z->ListaBC_Historia.clear();
    }
    // Gives an empty list both when there is no report window and when its memo is empty, so a
    // check with isEmpty() accepts either.
    static QStringList Raport()
    {
        const TStanFormReport* r = Okno<TStanFormReport>();
        return r ? r->Memo1.Lines() : QStringList();
    }
    // A register sheet of the given rows under the 18 headers.
    QString PlikRejestru(const std::vector<QStringList>& wiersze,
                         const QString& arkusz = QStringLiteral("BlockChain records"),
                         const QString& nazwa = QStringLiteral("rejestr.xlsx"))
    {
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(arkusz);
        const QStringList naglowki = {"Block ID", "Timestamp", "Resoruce", "Type", "BInt", "BDate", "BTime", "EInt", "EDate",
                                      "ETime", "Competence", "Value", "Owner", "Info", "Hash", "TimestampDouble",
                                      "ReferenceBlock", "BlockTypeInt"};
        for (int c = 0; c < naglowki.size(); ++c)
            a.UstawKomorke(1, c + 1, naglowki[c]);
        // Row index 0 goes to sheet row 2, under the headers. A list shorter than 18 leaves its
        // remaining cells unwritten, which the malformed register uses for a row that breaks off
        // after "EInt".
        for (std::size_t w = 0; w < wiersze.size(); ++w)
            for (int c = 0; c < wiersze[w].size(); ++c)
                a.UstawKomorke(static_cast<int>(w) + 2, c + 1, wiersze[w][c]);
        return Zapisz(s, nazwa);
    }
    // Fills all 18 columns in header order. The date and time cells of the period stay empty, so
    // the period is given by BInt and EInt alone, and the reference is "-1".
    static QStringList Wiersz(const QString& id, const QString& zasob, int b, int e, const QString& wartosc = "1",
                              const QString& typ = "3")
    {
        return {id, "05.03.2024 14:30:00", zasob, "Rating", QString::number(b), "", "", QString::number(e), "", "",
                "K", wartosc, "E", "", "", "", "-1", typ};
    }

    // These point to objects handed out by the production system; the fixture never deletes them.
    TStanowisko* m1_ = nullptr;
    TPracownik* pr1_ = nullptr;
    TPracownik* pr2_ = nullptr;
    TStringGrid sg_;
};

TEST_F(RejestryZasobow, ThreeSheetsWithHeadersFormatsAndFills)
{
    Bloki();
    const auto s = Rejestry();
    // An assertion, not an expectation, because the sheets are dereferenced by number further
    // down.
    ASSERT_EQ(s->LiczbaArkuszy(), 3);
    EXPECT_EQ(s->NazwaArkusza(1), QStringLiteral("Competences details"));
    EXPECT_EQ(s->NazwaArkusza(2), QStringLiteral("Competences"));
    EXPECT_EQ(s->NazwaArkusza(3), QStringLiteral("BlockChain records"));
    const TArkuszPamieci& bc = *s->Arkusz(3);
    EXPECT_EQ(bc.Komorka(1, 3), QStringLiteral("Resoruce"));
    EXPECT_EQ(bc.StylKomorki(1, 15).Wypelnienie, std::optional<TColor>(12900829));
    // Column 15 is filled and column 16 is not, so the header fill must stop exactly between them.
    EXPECT_FALSE(bc.StylKomorki(1, 16).Wypelnienie);
    ASSERT_EQ(bc.OstatniWiersz(), 4);
    // Workstations first; a midnight stamp has no time; "0.0#" and "0.0".
    EXPECT_EQ(WierszRZ(bc, 2, 5), (QStringList{QString::number(m1_->ListaBC_Historia[0]->Block_Id), "05.03.2024", "M1",
                                               "Rating", "100"}));
    EXPECT_EQ(bc.Komorka(2, 12), QStringLiteral("2,5"));
    EXPECT_EQ(bc.Komorka(2, 16), QStringLiteral("45356,0"));
    EXPECT_EQ(bc.Komorka(3, 2), QStringLiteral("05.03.2024 14:30:00"));
    EXPECT_EQ(bc.Komorka(3, 12), QStringLiteral("1,25"));
    EXPECT_EQ(bc.Komorka(4, 12), QString());
    // The silver fill falls on the last row of the sheet, here row 4. With no blocks the last row
    // is the header, which is why the header cells turn silver in that case.
    EXPECT_EQ(bc.StylKomorki(4, 2).Wypelnienie, std::optional<TColor>(12632256));
    EXPECT_EQ(bc.StylKomorki(4, 15).Wypelnienie, std::optional<TColor>(12632256));
    // Even ids, values and stamps are text cells, so their decimal separator is fixed when the
    // sheet is built.
    for (const auto& [w, kolumny] : bc.Wiersze())
        for (const auto& [k, v] : kolumny)
            EXPECT_EQ(v.Rodzaj, TRodzajKomorki::Tekst) << w << " " << k;

    const TArkuszPamieci& komp = *s->Arkusz(2);
    EXPECT_EQ(WierszRZ(komp, 1, 9), (QStringList{"Resource id", "Resource name", "Group Id", "Group name", "Value",
                                                 "No. of periods", "T1", "T2", "sumaWag"}));
    // M1, then Pr1 once per link; Pr2 has no link and no row.
    ASSERT_EQ(komp.OstatniWiersz(), 4);
    EXPECT_EQ(WierszRZ(komp, 2, 4), (QStringList{"M1", "Tokarka", "-", "-"}));
    EXPECT_EQ(komp.Komorka(3, 3), QStringLiteral("GrPr1"));
    EXPECT_EQ(komp.Komorka(4, 3), QStringLiteral("GrPr2"));
    // Both blocks of Pr1 name GrPr1, so the row for GrPr2 counts no periods.
    EXPECT_EQ(komp.Komorka(4, 6), QStringLiteral("0"));
    EXPECT_EQ(komp.StylKomorki(4, 6).Wypelnienie, std::optional<TColor>(12632256));

    const TArkuszPamieci& szcz = *s->Arkusz(1);
    EXPECT_EQ(szcz.Komorka(1, 11), QStringLiteral("μ(Te)"));
    // Three blocks give only two rows under the header: one for M1 and one for Pr1, whose second
    // block cancels the first.
    ASSERT_EQ(szcz.OstatniWiersz(), 3);
    EXPECT_EQ(WierszRZ(szcz, 2, 4), (QStringList{"M1", "Tokarka", "", QString::number(m1_->ListaBC_Historia[0]->Block_Id)}));
    EXPECT_EQ(szcz.Komorka(3, 1), QStringLiteral("Pr1"));
    // Row 4 lies below the last row with content, yet it carries a fill. A style alone does not
    // move OstatniWiersz, which stays at 3.
    EXPECT_EQ(szcz.StylKomorki(4, 12).Wypelnienie, std::optional<TColor>(12632256));
}

TEST_F(RejestryZasobow, NumbersFollowTheDecimalSeparator)
{
    // The settings must change before the sheets are built, since the number texts are made during
    // the build and not when a cell is read.
    SetFormatSettings(EnglishFormatSettings());
    Bloki();
    const auto s = Rejestry();
    EXPECT_EQ(s->Arkusz(3)->Komorka(2, 12), QStringLiteral("2.5"));
    EXPECT_EQ(s->Arkusz(3)->Komorka(2, 16), QStringLiteral("45356.0"));
}

TEST_F(RejestryZasobow, WithoutBlocksTheHeaderKeysTurnSilverAndRatingsAreZero)
{
    const auto s = Rejestry();
    const TArkuszPamieci& bc = *s->Arkusz(3);
    EXPECT_EQ(bc.OstatniWiersz(), 1);
    for (int k : {1, 2, 15})
        EXPECT_EQ(bc.StylKomorki(1, k).Wypelnienie, std::optional<TColor>(12632256)) << k;
    EXPECT_EQ(bc.StylKomorki(1, 3).Wypelnienie, std::optional<TColor>(12900829));
    const TArkuszPamieci& komp = *s->Arkusz(2);
    // The rows here come from the resources and their links, not from blocks: M1 plus two links of
    // Pr1 under the header give 4 even with empty histories.
    ASSERT_EQ(komp.OstatniWiersz(), 4);
    for (int w = 2; w <= 4; ++w) {
        EXPECT_EQ(komp.Komorka(w, 5), QStringLiteral("0")) << w;
        EXPECT_EQ(komp.Komorka(w, 6), QStringLiteral("0")) << w;
    }
    EXPECT_EQ(s->Arkusz(1)->OstatniWiersz(), 1);
}

TEST_F(RejestryZasobow, TheGaugeRunsThroughTheExport)
{
    QStringList wartosci;
    PostepImportu().Procent = [&](int p) { wartosci << QString::number(p); };
    TDialogAnswer odp;
    odp.Files = {FolderPath(QStringLiteral("r.xlsx"))};
    // The file name is queued before the export starts, because the export asks for it while
    // running and the test cannot step in.
    ScriptedDialogs().Answer(odp);
    ExportResourceRegisters();
    // The last 0 after 100 shows that the gauge is put back once the export is done; the first 0
    // starts it.
    EXPECT_EQ(wartosci, (QStringList{"0", "10", "40", "70", "100", "0"}));
    EXPECT_EQ(ScriptedDialogs().Texts().last(),
              QStringLiteral("Zakończono tworzenie Rejestrów zasobów: ") + FolderPath(QStringLiteral("r.xlsx")));
}

TEST_F(RejestryZasobow, ARegisterReadBackRestoresEveryBlock)
{
    Bloki();
    const auto s = Rejestry();
    const QString plik = Zapisz(*s, QStringLiteral("r.xlsx"));
    struct TStan {
        QString zasob, ts, okres, reszta;
    };
    // Flattens each block into one string, so two histories compare as lists and a mismatch shows
    // the field. Each arg call fills the lowest markers left, so the calls must keep the order of
    // the markers; the call with five strings takes %6 to %10 at once. Six decimals of a day
    // resolve the stamp to about 0.09 seconds.
    const auto opis = [](const ZASOB& z) {
        QStringList o;
        for (const auto& b : z.ListaBC_Historia)
            o << QStringLiteral("%1|%2|%3|%4-%5|%6|%7|%8|%9|%10|%11|%12")
                     .arg(b->Block_Id)
                     .arg(b->Block_typeInt)
                     .arg(b->ReferenceBlock_Id)
                     .arg(b->wOkresu->PoczatekInt())
                     .arg(b->wOkresu->KoniecInt())
                     .arg(b->Competence, QString::number(b->Value), b->Owner, b->Info, b->Hash)
                     .arg(b->TimeStamp.Value(), 0, 'f', 6)
                     .arg(b->wOkresu->Pozytywny);
        return o;
    };
    // The snapshots are taken before the histories are cleared, because the blocks they describe
    // are gone afterwards.
    const QStringList m1 = opis(*m1_);
    const QStringList pr1 = opis(*pr1_);
    const int32_t ostatni = O_S->BC_IndeksOstatniegoBloku;
    WyczyscKsiegi();
    // With the counter at zero, its old value can return only from the ids in the file.
    O_S->BC_IndeksOstatniegoBloku = 0;
    ScriptedDialogs().Clear();

    ASSERT_TRUE(PobierzDane_BC(sg_, plik));

    EXPECT_EQ(opis(*m1_), m1);
    EXPECT_EQ(opis(*pr1_), pr1);
    EXPECT_TRUE(pr2_->ListaBC_Historia.empty());
    EXPECT_EQ(m1_->ListaBC_Historia[0]->wOkresu->Nazwa, QStringLiteral("BCrez"));
    // The start is the smaller of 100 and 250, the end the larger of 400 and 900.
    EXPECT_EQ(O_S->BC_RangeT1, 100);
    EXPECT_EQ(O_S->BC_RangeT2, 900);
    EXPECT_EQ(O_S->BC_IndeksOstatniegoBloku, ostatni);
    EXPECT_EQ(sg_.RowCount(), 4);
    EXPECT_EQ(sg_.Cells(2, 0), QStringLiteral("Resoruce"));
    EXPECT_EQ(sg_.Cells(2, 3), QStringLiteral("Pr1"));
    // The grid counts columns and rows from 0, column first, so this is "ETime" of the third
    // block. Its end, 900 minutes, is 15 hours.
    EXPECT_EQ(sg_.Cells(9, 3), QStringLiteral("15:00:00"));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("koniec wczytywania ") + plik});
    EXPECT_TRUE(Raport().isEmpty());
}

TEST_F(RejestryZasobow, BadRowsAreSkippedListedOnceAndTheRestIsRead)
{
    O_S->BC_IndeksOstatniegoBloku = 50;
    // The rows land on sheet rows 2 to 7, so the unknown "X9" is in row 4, the number the report
    // must name. Id 90 stands second and 11 last, so taking the last id would give the wrong
    // counter.
    const QString plik = PlikRejestru({Wiersz("7", "M1", 100, 400), Wiersz("90", "Pr1", 250, 900),
                                       Wiersz("8", "X9", 10, 20), Wiersz("9", "M1", 500, 600, "", ""),
                                       Wiersz("10", "Pr1", 10, 30), Wiersz("11", "M1", 0, 5)});
    ASSERT_TRUE(PobierzDane_BC(sg_, plik));
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 3u);
    ASSERT_EQ(pr1_->ListaBC_Historia.size(), 2u);
    const TBC_Block& pusty = *m1_->ListaBC_Historia[1];
    // The row with id 9 has neither a value nor a type. It is still read, with -1 and type 1 in
    // their place.
    EXPECT_EQ(pusty.Value, -1.0f);
    EXPECT_EQ(pusty.Block_typeInt, 1);
    EXPECT_EQ(O_S->BC_RangeT1, 0);
    EXPECT_EQ(O_S->BC_RangeT2, 900);
    // The next new block lies above every id read, not after the last row's.
    EXPECT_EQ(O_S->BC_IndeksOstatniegoBloku, 90);
    const QStringList raport = Raport();
    EXPECT_EQ(raport.filter(QStringLiteral("wiersz 4: nieznany zasób \"X9\"")).size(), 1)
        << raport.join(u'\n').toStdString();
    EXPECT_EQ(raport.filter(QStringLiteral("nieznany")).size(), 1);
    EXPECT_EQ(raport.filter(QStringLiteral("pominięte wiersze (1)")).size(), 1);
    // One header row and five accepted rows; the skipped row takes no place in the grid.
    EXPECT_EQ(sg_.RowCount(), 6);
}

TEST_F(RejestryZasobow, AnEmptyRegisterLeavesAZeroRange)
{
    // Nonzero bounds are set first, so the zeros below prove that reading wrote them.
    O_S->BC_RangeT1 = 5;
    O_S->BC_RangeT2 = 50;
    ASSERT_TRUE(PobierzDane_BC(sg_, PlikRejestru({})));
    EXPECT_EQ(O_S->BC_RangeT1, 0);
    EXPECT_EQ(O_S->BC_RangeT2, 0);
    EXPECT_TRUE(m1_->ListaBC_Historia.empty());
}

TEST_F(RejestryZasobow, MalformedRegistersGiveClearMessagesAndNoHalfBlock)
{
    const QString xls = FolderPath(QStringLiteral("stary.xls"));
    {
        // The inner scope closes the file, so its 512 bytes are on disk before the reader opens
        // it.
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    }
    TSkoroszyt krotki;
    TArkuszPamieci& a = krotki.DodajArkusz(QStringLiteral("BlockChain records"));
    a.UstawKomorke(1, 1, QStringLiteral("Block ID"));
    a.UstawKomorke(1, 2, QStringLiteral("Timestamp"));
    a.UstawKomorke(1, 3, QStringLiteral("Resoruce"));
    // The headers stop after the third column, so the check must fail at column 4 although a data
    // row follows.
    a.UstawKomorke(2, 3, QStringLiteral("M1"));
    const QString plikKrotki = Zapisz(krotki, QStringLiteral("krotki.xlsx"));
    TSkoroszyt inny;
    inny.DodajArkusz(QStringLiteral("Arkusz1")).UstawKomorke(1, 1, QStringLiteral("Zlecenia"));
    const QString plikInny = Zapisz(inny, QStringLiteral("inny.xlsx"));
    // All files are written before the loop starts, so the last case needs its own name or it
    // would overwrite "rejestr.xlsx" of the case before. The flag is the expected return value: a
    // register with a bad row still counts as read.
    const struct {
        QString plik;
        QString fragment;
        bool wczytany;
    } przypadki[] = {
        {xls, QStringLiteral(".xlsx"), false},
        {plikKrotki, QStringLiteral("kolumna 4 powinna mieć nagłówek \"Type\""), false},
        {plikInny, QStringLiteral("Arkusz \"Arkusz1\""), false},
        {PlikRejestru({Wiersz("1", "M1", 0, 10), {"2", "", "M1", "", "x", "", "", "5"}}),
         QStringLiteral("koniec wczytywania"), true},
        {PlikRejestru({}, QStringLiteral("Competences details"), QStringLiteral("pusty.xlsx")),
         QStringLiteral("koniec wczytywania"), true},
    };
    for (const auto& p : przypadki) {
        ScriptedDialogs().Clear();
        EXPECT_EQ(PobierzDane_BC(sg_, p.plik), p.wczytany) << p.plik.toStdString();
        EXPECT_TRUE(ScriptedDialogs().Texts().join(u'|').contains(p.fragment))
            << ScriptedDialogs().Texts().join(u'|').toStdString();
        // The closing message comes last in every case, even when nothing could be read, so it
        // does not by itself mean success.
        EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("koniec wczytywania ") + p.plik);
    }
    // Only the whole row of the fourth register came in; the row with
    // "BInt" "x" left nothing behind.
    ASSERT_EQ(m1_->ListaBC_Historia.size(), 1u);
    EXPECT_TRUE(Raport().join(u'\n').contains(QStringLiteral("BInt \"x\"")));
}

} // namespace
