// The database import's readers over SQLite files made here and over the
// public Access files: the records they fill, the fallbacks of texts that
// are no numbers or dates, and the mapping check that refuses an import
// before the open model is touched.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/modelczasu.h"
#include "platform/bazadanych.h"
#include "platform/sesjabazy.h"
#include "spreadsheet/dane_db.h"
#include "support/bazytestowe.h"
#include "support/fabrykabazy.h"

namespace {

using namespace zorv::test;

// Each test writes a database file into its own temporary folder, opens a session on it or on an
// Access file, and hands the session, a mapping and the time model to DANE_DB, whose lists are
// then checked. The session is declared before the reader in every test, so it is destroyed after
// it.
class DaneDb : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixed unit and a fixed time zero make the date fallbacks predictable: a release of 3
        // units has to come out as 46000.0 plus 3 minutes.
        czas.SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        czas.SetCzasZero(TDateTime(46000.0));
    }
    // The additional statements run after the factory's own, so they can add to its rows or delete
    // them. The file name is fixed, so a test should call this once.
    std::unique_ptr<TSesjaBazy> Fabryka(const QStringList& dodatkowe = {})
    {
        const QString plik = folder.filePath(QStringLiteral("fabryka.sqlite"));
        UtworzBazeImportu(plik, PoleceniaFabryki() + dodatkowe);
        return OtworzSesjeBazy(plik);
    }
    // The folder and its files are removed with the fixture, after the test body has dropped its
    // session and closed the file.
    QTemporaryDir folder;
    TModelCzasu czas;
};

TEST_F(DaneDb, TheFactoryReadsIntoItsRecords)
{
    const auto baza = Fabryka();
    const TDB_CONF conf = MapowanieFabryki();
    // The mapping is checked before anything is read, and BladBazy gives an empty text when
    // nothing was thrown. An assertion is used because the reads below rely on a mapping that
    // fits.
    ASSERT_EQ(BladBazy([&] { SprawdzMapowanieBazy(*baza, conf); }), QString());
    DANE_DB db(*baza, conf, czas);
    db.PobierzWszystko();

    ASSERT_EQ(db.ListaRes.size(), 2u);
    EXPECT_EQ(db.ListaRes[1].ID, QStringLiteral("W2"));
    EXPECT_EQ(db.ListaRes[1].Name, QStringLiteral("Frez O'Brien"));
    EXPECT_EQ(db.ListaRes[0].Name, QString::fromUtf8("Tokarka Ćma"));
    EXPECT_EQ(db.ListaRes[0].Code, QStringLiteral("T1"));
    EXPECT_EQ(db.ListaRes[0].Workcenter, QStringLiteral("G1"));

    ASSERT_EQ(db.ListaProcesowT.size(), 2u);
    ProcesJQ& p1 = db.ListaProcesowT[0];
    ProcesJQ& p2 = db.ListaProcesowT[1];
    EXPECT_EQ(p2.Comment, QString::fromUtf8("Montaż"));
    EXPECT_EQ(p1.RGB, QStringLiteral("clRed"));
    ASSERT_EQ(p1.ListaNastepnikow.size(), 1u) << "the row naming PX links nothing";
    // Successors and predecessors are pointers to the records in ListaProcesowT itself, so copying
    // or rebuilding that list would mean linking again.
    EXPECT_EQ(p1.ListaNastepnikow[0], &p2);
    ASSERT_EQ(p2.ListaPoprzednikow.size(), 1u);
    EXPECT_EQ(p2.ListaPoprzednikow[0], &p1);
    // The structure row that links nothing is not lost: it is kept as a text naming the missing
    // process.
    ASSERT_EQ(db.ZleWierszeStruktury.size(), 1);
    EXPECT_TRUE(db.ZleWierszeStruktury[0].contains(QStringLiteral("PX")));

    // Two rows of P1 number 1 make one operation with a variant per row, in
    // row order; the row of the unknown process PX is dropped.
    ASSERT_EQ(p1.ListaOperacji.size(), 2u);
    EXPECT_TRUE(p2.ListaOperacji.empty());
    const OperacjaJQ& o1 = p1.ListaOperacji[0];
    EXPECT_EQ(o1.ID, QStringLiteral("O1"));
    EXPECT_EQ(o1.Kod, QStringLiteral("K1"));
    EXPECT_EQ(o1.Numer, 1);
    ASSERT_EQ(o1.ListaWariantow.size(), 2u);
    EXPECT_EQ(o1.ListaWariantow[0].IdStanowiska, QStringLiteral("W1"));
    EXPECT_EQ(o1.ListaWariantow[1].IdStanowiska, QStringLiteral("W2"));
    EXPECT_EQ(o1.ListaWariantow[0].t, 5);
    EXPECT_EQ(o1.ListaWariantow[0].cost, 3);
    EXPECT_EQ(o1.ListaWariantow[1].tpz, 0) << "text in an integer column reads as 0";
    EXPECT_EQ(o1.ListaWariantow[1].zaz, 10);
    EXPECT_EQ(p1.ListaOperacji[1].Numer, 2);
    // The lookup goes by the operation's number, not its position: number 2 is found at index 1. A
    // process without such an operation gives null.
    EXPECT_EQ(DANE_DB::Operacja(p1, 2), &p1.ListaOperacji[1]);
    EXPECT_EQ(DANE_DB::Operacja(p2, 1), nullptr);
    // The operations end up in the lists of their processes, and this separate list stays empty.
    EXPECT_TRUE(db.ListaOperacjiT.empty());
}

TEST_F(DaneDb, OrdersTakeTheirFieldsFallbacksAndOrderProcesses)
{
    const auto baza = Fabryka();
    DANE_DB db(*baza, MapowanieFabryki(), czas);
    // The time is taken before the read, so a date that falls back to the present can't be earlier
    // than this.
    const TDateTime przed = Now();
    db.PobierzWszystko();

    ASSERT_EQ(db.ListaZlecenP.size(), 2u);
    const ZlecenieJQ& z1 = db.ListaZlecenP[0];
    const ZlecenieJQ& z2 = db.ListaZlecenP[1];
    EXPECT_EQ(z1.Nazwa, QStringLiteral("Zlecenie 'pilne'"));
    EXPECT_EQ(z1.Priorytet, 2);
    EXPECT_EQ(z1.BatchSize, 10);
    EXPECT_EQ(z1.Penalty, 5);
    EXPECT_EQ(z1.ProcesGlowny, QStringLiteral("PZ2"));
    EXPECT_EQ(z1.Strategia, QStringLiteral("FIFO"));
    EXPECT_TRUE(z1.RGB.isEmpty()) << "order colours are not read back";
    // Date-times that are no dates: time zero plus the units.
    EXPECT_EQ(z1.ReleaseDT, czas.IncJednostkeCzasu(czas.CzasZero(), 3));
    EXPECT_EQ(z1.DueDT, czas.IncJednostkeCzasu(czas.CzasZero(), 20));
    EXPECT_EQ(z2.Priorytet, 0);
    EXPECT_EQ(z2.ReleaseDT, czas.CzasZero()) << "empty release: time zero";

    // Order processes go to their orders; PZ4 names no order.
    ASSERT_EQ(db.ListaProcesowZ.size(), 4u);
    ASSERT_EQ(z1.ListaProcesowZ.size(), 2u);
    EXPECT_EQ(z1.ListaProcesowZ[0].ID, QStringLiteral("PZ1"));
    EXPECT_EQ(z1.ListaProcesowZ[1].ProcesTId, QStringLiteral("P2"));
    EXPECT_EQ(z1.ListaProcesowZ[1].Release, 2);
    // The fallback differs from that of the orders, where an empty release gives time zero.
    EXPECT_GE(z1.ListaProcesowZ[0].ReleaseDT.Value(), przed.Value()) << "no date: now";
    ASSERT_EQ(z2.ListaProcesowZ.size(), 1u);
    EXPECT_EQ(z2.ListaProcesowZ[0].ID, QStringLiteral("PZ3"));
}

TEST_F(DaneDb, OnlyWorkstationsMappedGiveNoProcessesNorOrders)
{
    const auto baza = Fabryka();
    // The factory file still has processes and orders, so the empty lists below come from the
    // mapping. The check accepts it, which means that those tables may be left unmapped.
    const TDB_CONF conf = MapowanieStanowisk();
    EXPECT_EQ(BladBazy([&] { SprawdzMapowanieBazy(*baza, conf); }), QString());
    DANE_DB db(*baza, conf, czas);
    db.PobierzWszystko();
    EXPECT_EQ(db.ListaRes.size(), 2u);
    EXPECT_TRUE(db.ListaProcesowT.empty());
    EXPECT_TRUE(db.ListaZlecenP.empty());
    EXPECT_TRUE(db.ListaProcesowZ.empty());
}

TEST_F(DaneDb, AMappingThatDoesNotFitIsRefusedNamingWhatIsMissing)
{
    const auto baza = Fabryka();
    // Each case spoils one thing in a full mapping and gives a text the refusal must contain. A
    // missing table or column is named itself, while a column left unmapped has no name to show,
    // so there the message names its table.
    const struct {
        const char* przypadek;
        std::function<void(TDB_CONF&)> zmiana;
        const char* wKomunikacie;
    } przypadki[] = {
        {"nothing mapped", [](TDB_CONF& c) { c = TDB_CONF(); }, "nie jest zmapowana"},
        {"table missing", [](TDB_CONF& c) { c.TabOperacje = QStringLiteral("Operacje2"); }, "Operacje2"},
        {"column missing", [](TDB_CONF& c) { c.ZlecenieKara = QStringLiteral("Grzywna"); }, "Grzywna"},
        {"read column unmapped", [](TDB_CONF& c) { c.OperacjaNr.clear(); }, "Operacje"},
        {"structure column unmapped", [](TDB_CONF& c) { c.ProcesNastepnik.clear(); }, "Struktura"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // The mapping is made anew for each case, so one change does not carry over to the next.
        TDB_CONF conf = MapowanieFabryki();
        p.zmiana(conf);
        const QString blad = BladBazy([&] { SprawdzMapowanieBazy(*baza, conf); });
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.wKomunikacie))) << blad.toStdString();
    }
}

TEST_F(DaneDb, ManyStructureRowsNamingMissingProcessesAreCollectedOnce)
{
    QStringList wiersze;
    // Q0 to Q9999 are not in the process table, so none of these rows can be linked to P2.
    for (int i = 0; i < 10000; ++i)
        wiersze << QStringLiteral("('Q%1', 'P2')").arg(i);
    // All the rows go into one INSERT, which spares 10000 separate statements.
    const auto baza = Fabryka({QStringLiteral("INSERT INTO \"Struktura\" VALUES ") + wiersze.join(QLatin1Char(','))});
    DANE_DB db(*baza, MapowanieFabryki(), czas);
    db.PobierzWszystko();
    // That is the 10000 rows added here and the factory's own row naming PX, each kept once. P2
    // still has the one predecessor it had without them.
    EXPECT_EQ(db.ZleWierszeStruktury.size(), 10001);
    EXPECT_EQ(db.ListaProcesowT[1].ListaPoprzednikow.size(), 1u);
}

TEST_F(DaneDb, EmptyTablesReadNothing)
{
    // The deletes run after the factory's inserts, so the tables exist and fit the mapping but
    // hold no rows. Processes are still read, just without operations.
    const auto baza = Fabryka({QStringLiteral("DELETE FROM \"Stanowiska\""),
                               QStringLiteral("DELETE FROM \"Operacje\"")});
    DANE_DB db(*baza, MapowanieFabryki(), czas);
    db.PobierzWszystko();
    EXPECT_TRUE(db.ListaRes.empty());
    EXPECT_EQ(db.ListaProcesowT.size(), 2u);
    EXPECT_TRUE(db.ListaProcesowT[0].ListaOperacji.empty());
}

// The workstations of the public Access files keep their texts as the
// session reads them.
TEST_F(DaneDb, AccessTablesMappedAsWorkstationsKeepTheirTexts)
{
    // Any table with text columns can stand in for the workstations, since the mapping alone says
    // which column is the id, the name or the code.
    const struct {
        const char* plik;
        const char* tabela;
        const char* id;
        const char* nazwa;
        const char* kod;
    } przypadki[] = {
        {"testV1997.mdb", "Table1", "E", "A", "B"},
        {"testUnicodeCompV2003.mdb", "Table", "ID", "Unicode", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const auto baza = OtworzSesjeBazy(zorv::test::PlikAccess(QString::fromLatin1(p.plik)));
        const TDB_CONF conf = MapowanieDb({}, {{&TDB_CONF::TabStanowiska, p.tabela},
                                               {&TDB_CONF::StanowiskoId, p.id},
                                               {&TDB_CONF::StanowiskoNazwa, p.nazwa},
                                               {&TDB_CONF::StanowiskoKod, p.kod}});
        ASSERT_EQ(BladBazy([&] { SprawdzMapowanieBazy(*baza, conf); }), QString());
        DANE_DB db(*baza, conf, czas);
        EXPECT_EQ(db.PobierzStanowiska(), static_cast<int32_t>(db.ListaRes.size()));

        // A second reading of the same table gives the expected texts, so both readings have to
        // return the rows in the same order.
        const auto k = baza->CzytajTabele(conf.TabStanowiska);
        size_t i = 0;
        while (k->Nastepny()) {
            // This guards the indexing below in case the session gives more rows than the reader
            // kept.
            ASSERT_LT(i, db.ListaRes.size());
            EXPECT_EQ(db.ListaRes[i].ID, k->Wartosc(conf.StanowiskoId));
            EXPECT_EQ(db.ListaRes[i].Name, k->Wartosc(conf.StanowiskoNazwa));
            // The code is compared just when a column is mapped for it.
            if (!conf.StanowiskoKod.isEmpty())
                EXPECT_EQ(db.ListaRes[i].Code, k->Wartosc(conf.StanowiskoKod));
            ++i;
        }
        // The counts must agree, so no row was dropped at the end, and at least one row must
        // exist, or the loop would have compared nothing.
        EXPECT_EQ(i, db.ListaRes.size());
        EXPECT_GT(i, 0u);
    }
}

} // namespace
