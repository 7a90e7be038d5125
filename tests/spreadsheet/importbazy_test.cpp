// The generic database import built into a model and the model written
// back into the same SQLite database: the model the factory gives, the
// refusals that keep the open model, malformed tables, and the save in one
// transaction that a failure anywhere undoes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tprogramprodukcji.h"
#include "model/tprzerwa.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
#include "platform/sesjabazy.h"
#include "platform/tcolor.h"
#include "spreadsheet/dane_db.h"
#include "spreadsheet/pobierzdane_db.h"
#include "spreadsheet/zapisdobazy.h"
#include "support/bazytestowe.h"
#include "support/fabrykabazy.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"

namespace {

using namespace zorv::test;

// Each test builds a fresh SQLite file with Fabryka, imports it with Importuj through the global
// mapping in DB_CONF(), and compares the model or the rows from Wiersze. The mapping, the save
// steps and the rescheduling hook are global state, so SetUp installs them and TearDown takes them
// back.
class ImportBazy : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The mapping in force is copied before it is replaced; TearDown puts the copy back for
        // the tests that follow.
        mapowanie_ = DB_CONF();
        DB_CONF() = MapowanieZapisu();
        ZarejestrujKrokiZapisuDoADO();
        ZainstalujReHarmonogramowanie();
        // The unit is one minute and time zero is 46000.0, so a release of 3 means three minutes
        // after that moment.
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        O_S->SetCzasZero(TDateTime(46000.0));
    }
    void TearDown() override
    {
        baza_.reset();
        GlobalnyDANE_DB().reset();
        // An empty value drops the steps registered in SetUp, so they do not reach tests outside
        // this class.
        KrokiZapisuDoADO() = {};
        UsunReHarmonogramowanie();
        DB_CONF() = mapowanie_;
        CentralObjectTest::TearDown();
    }

    // The factory with the save's tables, and more statements after them.
    TSesjaBazy& Fabryka(const QStringList& dodatkowe = {})
    {
        plik_ = FolderPath(QStringLiteral("fabryka.sqlite"));
        // The session is closed before the file is removed, because some platforms do not delete a
        // file that is still open.
        baza_.reset();
        QFile::remove(plik_);
        // The extra statements run last, so they can change or delete rows that the factory's
        // statements inserted.
        UtworzBazeImportu(plik_, PoleceniaFabryki() + TabeleZapisu() + dodatkowe);
        O_S->NazwaPlikuBazy = plik_;
        baza_ = OtworzSesjeBazy(plik_);
        return *baza_;
    }
    // The mapping is read at the time of the call, so a test may change DB_CONF() after Fabryka
    // and the import will use the change.
    bool Importuj() { return PobierzDane_DB(*baza_, DB_CONF()); }

    // Every row of every table of the file, "table: f1|f2|...", in order.
    QStringList Wiersze() const
    {
        // Row order counts, so two snapshots are equal only when the tables hold the same values
        // in the same order. A table without rows adds nothing to the list. An expert's row reads
        // "Eksperci: Ekspert 1|Ekspert 1|1".
        QStringList wynik;
        for (const QString& tabela : baza_->Tabele()) {
            const auto k = baza_->CzytajTabele(tabela);
            while (k->Nastepny()) {
                QStringList pola;
                for (int i = 0; i < k->Kolumny().size(); ++i)
                    pola << k->Wartosc(i);
                wynik << tabela + QStringLiteral(": ") + pola.join(QLatin1Char('|'));
            }
        }
        return wynik;
    }

public:
    // Public because the lambdas in the failed-save test call it through an ImportBazy reference,
    // and C++ does not allow protected access through the base type there.
    void Wykonaj(const QString& sql) const
    {
        // The statement runs on the session's own connection, so the import and the save that
        // follow see its effect.
        QSqlQuery q(*baza_->BazaSql());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

protected:
    // A generated model stands for the planner's open one.
    void OtwartyModel() const
    {
        // This model has 3 workstations while the factory's has 2, so the count alone tells which
        // of them is open.
        ASSERT_TRUE(O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 3, 2, 2, 1, 1, 0, 0));
        O_S->SetNazwaBazy(QStringLiteral("otwarty"));
    }

    TDB_CONF mapowanie_;
    QString plik_;
    std::unique_ptr<TSesjaBazy> baza_;
};

// at() throws on an index beyond the list, so a model with too few processes stops the test with
// an exception.
TProcesTech& Proces(int i)
{
    return *ProgramProdukcji()->ListaProcesowT.at(static_cast<size_t>(i));
}

// One text for each variant: the workstation's id, then t, tpz, Koszt and NastepnaPoProcentach.
// "W1 5/2/3/0" means t 5, tpz 2, Koszt 3 and NastepnaPoProcentach 0.
QStringList Warianty(const TOperacjaTech& o)
{
    QStringList w;
    for (const auto& v : o.ListaWariantow)
        w << QStringLiteral("%1 %2/%3/%4/%5")
                 .arg(v->wStanowiska->Id)
                 .arg(v->t)
                 .arg(v->tpz)
                 .arg(v->Koszt)
                 .arg(v->NastepnaPoProcentach);
    return w;
}

// The instance that the order points to as wProcesuZ ends in "główny". The others end in an empty
// text and so keep a trailing space, as in "PZ1 P1 1 ", which the expected strings must repeat.
QStringList Instancje(const TZlecenieProd& z)
{
    QStringList w;
    for (const auto& pz : z.ListaProcesowZ)
        w << QStringLiteral("%1 %2 %3 %4")
                 .arg(pz->Id, pz->wProcesuT->Id)
                 .arg(pz->ReleaseDate())
                 .arg(pz.get() == z.wProcesuZ ? QStringLiteral("główny") : QString());
    return w;
}

// What a round trip must keep of the programme, as text.
QStringList OpisProgramu()
{
    // Text is used because an import replaces the objects: a description taken before it can still
    // be compared afterwards, while pointers into the old model could not.
    QStringList w;
    for (const auto& p : ProgramProdukcji()->ListaProcesowT) {
        w << QStringLiteral("proces %1 %2 %3 <- %4")
                 .arg(p->Id, p->Nazwa, ColorToString(p->KolorNaGancie),
                      TProcesTech::ListaIdProcesowToString(p->ListaPoprzednikowProcesu));
        for (const auto& o : p->ListaOperacjiTechnol)
            w << QStringLiteral("  op %1 %2 %3 nr %4: ").arg(o->Id, o->Nazwa, o->Kod).arg(o->NrOperacji) +
                     Warianty(*o).join(QStringLiteral(", "));
    }
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        w << QStringLiteral("zlecenie %1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                     .arg(z->Id, z->Nazwa)
                     .arg(z->Priorytet)
                     .arg(z->LiczbaSztuk_wZleceniu)
                     .arg(z->ReleaseDate())
                     .arg(DateTimeToStr(z->ReleaseDateDT()))
                     .arg(z->DueDate())
                     .arg(z->Kara)
                     .arg(z->StrategiaHarm) +
                 Instancje(*z).join(QStringLiteral(", "));
    return w;
}

TEST_F(ImportBazy, TheFactoryBecomesAModelThatEveryRuleSchedules)
{
    Fabryka();
    // With another model already open, the two workstations found below show that the import
    // replaced it and did not add to it.
    OtwartyModel();

    ASSERT_TRUE(Importuj());

    EXPECT_EQ(O_S->NazwaBazy(), plik_);
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("ADO"));
    ASSERT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 2u);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[1]->Nazwa, QStringLiteral("Frez O'Brien"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Workcenter, QStringLiteral("G1"));

    ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 2u);
    EXPECT_EQ(Proces(0).KolorNaGancie, clRed);
    EXPECT_EQ(Proces(1).KolorNaGancie, TColor{0x00FF00});
    ASSERT_EQ(Proces(0).ListaOperacjiTechnol.size(), 2u);
    const TOperacjaTech& o1 = *Proces(0).ListaOperacjiTechnol[0];
    EXPECT_EQ(o1.Id, QStringLiteral("O1"));
    EXPECT_EQ(Warianty(o1), QStringList({"W1 5/2/3/0", "W2 7/0/4/10"}));
    EXPECT_EQ(Proces(0).ListaOperacjiTechnol[1]->NrOperacji, 2);
    // The link is checked from both ends: process 1 names process 0 as its predecessor, and
    // process 0 names process 1 as its successor.
    EXPECT_EQ(Proces(1).ListaPoprzednikowProcesu, std::vector<TProcesTech*>{&Proces(0)});
    EXPECT_EQ(Proces(0).ListaNastepnikowProcesu, std::vector<TProcesTech*>{&Proces(1)});

    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2u);
    const TZlecenieProd& z1 = *ProgramProdukcji()->ListaZlecenP[0];
    EXPECT_EQ(z1.Nazwa, QStringLiteral("Zlecenie 'pilne'"));
    EXPECT_EQ(z1.ReleaseDateDT(), O_S->IncJednostkeCzasu(O_S->CzasZero(), 3)) << "no date: time zero + Release";
    EXPECT_EQ(z1.ReleaseDate(), 3);
    // The main instance need not be the first by id: here it is PZ2, and PZ1 follows without the
    // mark.
    EXPECT_EQ(Instancje(z1), QStringList({"PZ2 P2 2 główny", "PZ1 P1 1 "}));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[1]->wProcesuZ->Id, QStringLiteral("PZ3"));
    EXPECT_EQ(z1.LiczbaSztuk_wZleceniu, 10);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[1]->LiczbaSztuk_wZleceniu, 1) << "an empty quantity";

    // The structure row naming PX is the one message.
    const QStringList komunikaty = ScriptedDialogs().Texts();
    // The count is a fatal check because the first message is then read by index.
    ASSERT_EQ(komunikaty.size(), 1) << komunikaty.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral("DbConf.TabStrukturyProcesow ok")));
    EXPECT_TRUE(komunikaty[0].contains(QStringLiteral("PX")));
    // The import's message is dropped, so the scheduling checks below start from an empty list.
    ScriptedDialogs().Clear();

    KazdaRegulaPlanujePoprawnieBezPracownikow();
}

// The factory fills the other tables as well, so the empty process and order lists come from the
// mapping and not from missing rows.
TEST_F(ImportBazy, OnlyWorkstationsMappedGiveAModelOfWorkstations)
{
    Fabryka();
    DB_CONF() = MapowanieStanowisk();
    ASSERT_TRUE(Importuj());
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 2u);
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
}

// Each refusal comes before the open model is closed.
TEST_F(ImportBazy, AMappingThatDoesNotFitOrALockedFileKeepsTheOpenModel)
{
    // Each case either changes the mapping or locks the file, and names a piece of text that the
    // one message must contain.
    const struct {
        const char* przypadek;
        std::function<void(TDB_CONF&)> zmiana;
        bool zablokuj;
        const char* wKomunikacie;
    } przypadki[] = {
        {"no mapping", [](TDB_CONF& c) { c = TDB_CONF(); }, false, "nie jest zmapowana"},
        {"table missing", [](TDB_CONF& c) { c.TabProcesyZ = QStringLiteral("Brak"); }, false, "Brak"},
        {"column missing", [](TDB_CONF& c) { c.StanowiskoKod = QStringLiteral("Symbol"); }, false, "Symbol"},
        {"locked file", [](TDB_CONF&) {}, true, "locked"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        Fabryka();
        OtwartyModel();
        // The mapping is changed after the open model has been built, and put back at the end of
        // the pass so that the next case starts from the full one.
        p.zmiana(DB_CONF());
        QSqlDatabase blokada = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blokada"));
        if (p.zablokuj) {
            blokada.setDatabaseName(plik_);
            ASSERT_TRUE(blokada.open());
            // In SQLite's default journal mode an exclusive transaction on one connection keeps
            // others from reading. The session opened earlier therefore fails at its first read,
            // with "locked" in the error.
            ASSERT_TRUE(QSqlQuery(blokada).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
        ScriptedDialogs().Clear();

        EXPECT_FALSE(Importuj());

        // Three workstations and the name "otwarty" belong to the generated model; an import that
        // went through would leave two.
        EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
        EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("otwarty"));
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
        EXPECT_TRUE(ScriptedDialogs().Texts()[0].contains(QString::fromUtf8(p.wKomunikacie)))
            << ScriptedDialogs().Texts()[0].toStdString();
        // Closing the connection ends its transaction and frees the file. The handle is then
        // emptied before removeDatabase, as Qt warns about a connection that is still in use.
        blokada.close();
        blokada = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("blokada"));
        DB_CONF() = MapowanieZapisu();
        O_S->RPX_Zamknij();
    }
}

// Malformed tables import with their fallbacks; bad structure rows make one
// message and no link.
TEST_F(ImportBazy, MalformedTablesGiveClearMessagesAndNoBrokenStructure)
{
    QStringList tysiacWierszy;
    // The loop makes 10000 rows, from ('Q0', 'P2') to ('Q9999', 'P2'). With the factory's own bad
    // row naming PX, that gives the 10001 expected in the message.
    for (int i = 0; i < 10000; ++i)
        tysiacWierszy << QStringLiteral("('Q%1', 'P2')").arg(i);
    // The statements after the factory's, and the one message they give.
    const struct {
        const char* przypadek;
        QStringList polecenia;
        const char* wKomunikacie; // empty: no message
    } przypadki[] = {
        {"text in integer columns",
         {QStringLiteral("UPDATE \"Operacje\" SET \"t\" = 'dużo', \"Nr\" = 'x' WHERE \"Id\" = 'O2'")}, "PX"},
        {"dates in another format",
         {QStringLiteral("UPDATE \"Zlecenia produkcyjne\" SET \"ReleaseDT\" = '2024-13-45 25:61'")}, "PX"},
        {"empty tables",
         {QStringLiteral("DELETE FROM \"Struktura\""), QStringLiteral("DELETE FROM \"Operacje\"")}, ""},
        {"many rows naming missing processes",
         {QStringLiteral("INSERT INTO \"Struktura\" VALUES ") + tysiacWierszy.join(QLatin1Char(','))},
         "razem 10001"},
        {"a structure cycle", {QStringLiteral("INSERT INTO \"Struktura\" VALUES ('P2', 'P1'), ('P2', 'P2')")},
         "zamyka cykl"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        Fabryka(p.polecenia);
        ScriptedDialogs().Clear();

        ASSERT_TRUE(Importuj());

        const QStringList komunikaty = ScriptedDialogs().Texts();
        const QString oczekiwany = QString::fromUtf8(p.wKomunikacie);
        // The malformed numbers and dates add no message of their own; those cases show just the
        // one about PX. Deleting the structure rows removes that one too, so the empty tables case
        // expects none.
        ASSERT_EQ(komunikaty.size(), oczekiwany.isEmpty() ? 0 : 1) << komunikaty.join(QLatin1Char('\n')).toStdString();
        if (!oczekiwany.isEmpty())
            EXPECT_TRUE(komunikaty[0].contains(oczekiwany));
        // The bound matters in the case of 10001 bad rows, where one line for each would make a
        // box too tall to read.
        EXPECT_LE(komunikaty.join(QString()).count(QLatin1Char('\n')), 25) << "one short box";
        ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 2u);
        // Process 0 must stay without a predecessor in each case, including the one whose added
        // rows would link it back to process 1.
        EXPECT_TRUE(Proces(0).ListaPoprzednikowProcesu.empty()) << "no link closes a cycle";
        baza_.reset();
        O_S->RPX_Zamknij();
    }
}

TEST_F(ImportBazy, AModelWrittenBackImportsAgainAsItWas)
{
    Fabryka();
    ASSERT_TRUE(Importuj());
    // An apostrophe, double quotes and a letter outside ASCII must all survive the write and the
    // second import.
    ProgramProdukcji()->ListaZlecenP[0]->Nazwa = QStringLiteral("O'Neil \"Ćma\"");
    // Scheduling comes before the description is taken, so whatever it changes in the programme is
    // part of what the round trip has to keep.
    KazdaRegulaPlanujePoprawnieBezPracownikow();
    const QStringList przed = OpisProgramu();
    TStanowisko& w2 = *SystemProdukcyjny()->ListaStanowisk[1];
    TPrzerwa* przerwa =
        w2.Przerwy_Dodaj(*SystemProdukcyjny(), &w2, 100, 30, QStringLiteral("Przegląd 'roczny'"), QString());
    ASSERT_NE(przerwa, nullptr);
    przerwa->KolorNaGancie = clRed;
    ScriptedDialogs().Clear();

    ASSERT_TRUE(ZapiszModelDoBazy(*baza_));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join(QLatin1Char('\n')).toStdString();
    const QStringList zapisane = Wiersze();
    EXPECT_TRUE(zapisane.contains(QStringLiteral("Eksperci: Ekspert 1|Ekspert 1|1"))) << "experts in the same save";
    const QStringList przerwy = zapisane.filter(QRegularExpression(QStringLiteral("^Kalendarz: ")));
    ASSERT_EQ(przerwy.size(), 1);
    // The values 100 and 30 given to the new break come back as the second and third columns,
    // after the workstation's id. The colour is stored by its name, clRed.
    EXPECT_TRUE(przerwy[0].startsWith(QStringLiteral("Kalendarz: W2|100|30|"))) << przerwy[0].toStdString();
    EXPECT_TRUE(przerwy[0].endsWith(QStringLiteral("|Przegląd 'roczny'|clRed"))) << przerwy[0].toStdString();
    // This import replaces the model, so w2 and przerwa must not be used after it.
    ASSERT_TRUE(Importuj());

    EXPECT_EQ(OpisProgramu(), przed);
    // The factory's row naming PX is gone as well: the save writes the structure from the model,
    // which holds no such link.
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << "the written structure has no bad row";
}

// Every failure of the save leaves every table as it was, row by row.
TEST_F(ImportBazy, AFailedSaveLeavesEveryTableAsItWas)
{
    // The failures hit the save in different places, an insert in the middle, a missing column
    // name and the last step, so the undo is tested with differing amounts already written.
    const struct {
        const char* przypadek;
        std::function<void(ImportBazy&)> przygotuj;
        const char* komunikat;
    } przypadki[] = {
        {"third insert of the order writer fails",
         [](ImportBazy& t) {
             // The save empties the table before it writes, so the first insert sees 0 rows, the
             // second 1 and the third 2, where the trigger fires. ABORT undoes just that one
             // statement, so bringing back the old rows takes a rollback of the whole transaction.
             t.Wykonaj(QStringLiteral("CREATE TRIGGER \"trzecie\" BEFORE INSERT ON \"Zlecenia produkcyjne\" "
                                      "WHEN (SELECT count(*) FROM \"Zlecenia produkcyjne\") >= 2 "
                                      "BEGIN SELECT RAISE(ABORT, 'wstrzyknięty błąd'); END"));
         },
         "ERR: ProgramProdukcji.ZleceniaDoADO"},
        {"an unmapped column", [](ImportBazy&) { DB_CONF().ZlecenieKara.clear(); },
         "ERR: ProgramProdukcji.ZleceniaDoADO"},
        {"the experts' step fails last",
         [](ImportBazy&) { DB_CONF().KryteriumWaga = QStringLiteral("Nie ma"); },
         "ERR: BazaKryteriow.EksperciKryteriaDoADO"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Order Z3 gives the save the third insert that the trigger needs. The expert "Stary" is a
        // row that is in the file beforehand, so its loss would show in the comparison.
        Fabryka({QStringLiteral("INSERT INTO \"Zlecenia produkcyjne\" (\"Id\", \"Nazwa\") VALUES ('Z3', 'Trzecie')"),
                 QStringLiteral("INSERT INTO \"Eksperci\" VALUES ('Stary', 'Stary', 2)")});
        ASSERT_TRUE(Importuj());
        ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
        p.przygotuj(*this);
        // Taken after the preparation and right before the save, so any difference found later was
        // made by the save.
        const QStringList przed = Wiersze();
        ScriptedDialogs().Clear();

        EXPECT_FALSE(ZapiszModelDoBazy(*baza_));

        EXPECT_EQ(ScriptedDialogs().Texts().last(), QString::fromUtf8(p.komunikat));
        // The rows are read through the connection that ran the save, so changes left in an
        // unfinished transaction would show here too.
        EXPECT_EQ(Wiersze(), przed);
        // Two of the cases edit the mapping, and the next pass imports with it.
        DB_CONF() = MapowanieZapisu();
        baza_.reset();
        O_S->RPX_Zamknij();
    }
}

TEST_F(ImportBazy, AnEmptyProgrammeLeavesTheProgrammeTablesEmpty)
{
    Fabryka();
    // Importing with workstations alone gives a model without a programme, although the file has
    // processes and orders.
    DB_CONF() = MapowanieStanowisk();
    ASSERT_TRUE(Importuj());
    // The full mapping is back for the save, so the programme tables take part in it and the
    // factory's old rows there must go.
    DB_CONF() = MapowanieZapisu();

    ASSERT_TRUE(ZapiszModelDoBazy(*baza_));

    QStringList tabele;
    for (const QString& w : Wiersze())
        tabele << w.section(QLatin1Char(':'), 0, 0);
    // Each row was cut to the name before its first colon, so "Eksperci: Ekspert 1|Ekspert 1|1"
    // gives "Eksperci". Empty tables have no rows in the list, so a name missing here means an
    // empty table.
    tabele.removeDuplicates();
    EXPECT_EQ(tabele, QStringList({"Stanowiska", "Eksperci", "Kryteria"}));
}

QByteArray SkrotPliku(const QString& plik)
{
    QFile f(plik);
    // EXPECT is used because ASSERT needs a void function. A file that cannot be opened fails the
    // test here, and the hash is then that of no data.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The public Access files: workstations imported with their texts, and a
// save refused as read-only before anything runs.
TEST_F(ImportBazy, AccessFilesImportWorkstationsAndRefuseTheSave)
{
    const struct {
        const char* plik;
        const char* tabela;
        std::initializer_list<PoleMapowaniaDb> kolumny;
    } przypadki[] = {
        {"testV1997.mdb", "Table1",
         {{&TDB_CONF::StanowiskoId, "E"}, {&TDB_CONF::StanowiskoNazwa, "A"}, {&TDB_CONF::StanowiskoKod, "B"}}},
        {"testUnicodeCompV2003.mdb", "Table", {{&TDB_CONF::StanowiskoId, "ID"}, {&TDB_CONF::StanowiskoNazwa, "Unicode"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        // A copy, so the check of the bytes sees only what the save did.
        const QString plik = FolderPath(QString::fromLatin1(p.plik));
        // QFile::copy does not overwrite, so a file left under that name has to go first.
        QFile::remove(plik);
        ASSERT_TRUE(QFile::copy(PlikAccess(QString::fromLatin1(p.plik)), plik));
        // The hash is taken before the session opens, so a change made by opening or importing
        // would be found as well.
        const QByteArray skrot = SkrotPliku(plik);
        baza_ = OtworzSesjeBazy(plik);
        O_S->NazwaPlikuBazy = plik;
        // The inner call maps the workstation table on an empty mapping and the outer one adds the
        // columns, so nothing else is mapped.
        DB_CONF() = MapowanieDb(MapowanieDb({}, {{&TDB_CONF::TabStanowiska, p.tabela}}), p.kolumny);
        ScriptedDialogs().Clear();

        ASSERT_TRUE(Importuj());

        // The table is read a second time and compared with the model row by row, which also
        // proves that the import kept the order.
        const auto k = baza_->CzytajTabele(QString::fromLatin1(p.tabela));
        size_t i = 0;
        while (k->Nastepny()) {
            // Fatal, because the next line takes a workstation by index and a model shorter than
            // the table would be read past its end.
            ASSERT_LT(i, SystemProdukcyjny()->ListaStanowisk.size());
            const TStanowisko& ws = *SystemProdukcyjny()->ListaStanowisk[i++];
            EXPECT_EQ(ws.Id, k->Wartosc(DB_CONF().StanowiskoId));
            EXPECT_EQ(ws.Nazwa, k->Wartosc(DB_CONF().StanowiskoNazwa));
        }
        // The loop catches a model with too few workstations; this check catches one with too
        // many.
        EXPECT_EQ(i, SystemProdukcyjny()->ListaStanowisk.size());

        EXPECT_FALSE(ZapiszModelDoBazy(*baza_));
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
        EXPECT_TRUE(ScriptedDialogs().Texts()[0].contains(QStringLiteral("tylko do odczytu")));
        EXPECT_TRUE(ScriptedDialogs().Texts()[0].contains(plik));
        // The session is closed before the second hash, so anything written while closing counts
        // too.
        baza_.reset();
        EXPECT_EQ(SkrotPliku(plik), skrot);
        O_S->RPX_Zamknij();
    }
}

} // namespace
