// The client's presentation schedule over SQLite files with the client's
// tables: processes from the routings, the bill of materials' levels, the
// rows it cannot use, and the orders of the products on top.
#include <gtest/gtest.h>

#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "spreadsheet/dane_db_wendaxprez.h"
#include "support/bazywendax.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

// The workstations and routings are the same in every test; only the bill of materials and the
// options vary. BazaPrezentacji writes the file, Import builds the global model from it, and
// Proces looks up a process in the result.
class DaneDbWendaxPrez : public zorv::test::WendaxTest {
protected:
    // Five routing rows make four processes. The rows of A come with number 20 before 10, so that
    // row order can be told from number order, and its times of 0.001 and 0.0125 hours fall on
    // either side of half a minute. The quotes and Polish letters in the names check that text
    // comes through unchanged.
    void BazaPrezentacji(const std::vector<QVariantList>& bom)
    {
        Baza({zorv::test::StanowiskaPrezentacji({{"M1", "Tokarka", "Tokarka Ćma", "Kowal"},
                                                 {"M2", "Frezarka", "Frez \"Żubr\"", "Nowak"}}),
              zorv::test::Marszruty({{"R", "Rama", "Z1", 10, "Spawanie ramy", "M1", 0.5},
                                     {"A", "Oś", "Z1", 20, "Toczenie osi", "M1", 0.001},
                                     {"A", "Oś", "Z1", 10, "Cięcie osi", "M2", 0.0125},
                                     {"B", "Tuleja", "Z1", 10, "Wiercenie", "M2", 1.0},
                                     {"C", "Koło", "Z1", 10, "Frezowanie", "M2", 0.25}}),
              zorv::test::Bom(bom)});
    }
    bool Import() { return PobierzDane_DB_Wendax_prez(*baza, opcje, Plik()); }
    // The result is dereferenced without a check, so the id must belong to a process that was
    // imported; call it only after Import has succeeded.
    static TProcesTech& Proces(const char* id) { return *ProgramProdukcji()->ProcesById(QString::fromLatin1(id), false); }
};

// The tree has R on top, A and C under R, and B under A. Rows are in depth-first order, so a
// component follows its parent, and C after B returns from level 2 to level 1.
const std::vector<QVariantList> kBomWp = {{"R", ".0"}, {"A", ".1"}, {"B", "..2"}, {"C", ".1"}};

TEST_F(DaneDbWendaxPrez, RoutingsMakeProcessesWithOperationsInRowOrder)
{
    BazaPrezentacji(kBomWp);
    ASSERT_TRUE(Import());
    EXPECT_EQ(O_S->Komentarz, QStringLiteral("Prezentacja"));
    EXPECT_EQ(O_S->Komentarz_krotki, QStringLiteral("Prezentacja"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 2u);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[1]->Nazwa, QStringLiteral("Frez \"Żubr\""));
    // value(0) gives an empty text when there is no message, so a missing one fails the check
    // instead of breaking the run.
    EXPECT_EQ(Komunikaty().value(0), QStringLiteral("wczytano stanowiska: 2"));
    ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 4u);
    TProcesTech& a = Proces("A");
    EXPECT_EQ(a.Nazwa, QStringLiteral("Oś"));
    EXPECT_EQ(a.Symbol, QStringLiteral("Z1"));
    ASSERT_EQ(a.ListaOperacjiTechnol.size(), 2u);
    // The row with number 20 stays first: operations are not sorted by number.
    EXPECT_EQ(a.ListaOperacjiTechnol[0]->NrOperacji, 20);
    EXPECT_EQ(a.ListaOperacjiTechnol[0]->Nazwa, QStringLiteral("Toczenie osi"));
    EXPECT_EQ(a.ListaOperacjiTechnol[0]->Kod, QStringLiteral("A"));
    EXPECT_EQ(a.ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 1) << "0.06 minutes made whole is 0, raised to 1";
    EXPECT_EQ(a.ListaOperacjiTechnol[1]->ListaWariantow[0]->t, 1) << "0.75 minutes is 1";
    EXPECT_EQ(a.ListaOperacjiTechnol[1]->ListaWariantow[0]->wStanowiska->Id, QStringLiteral("M2"));
    // 0.5 hours is 30 minutes.
    EXPECT_EQ(Proces("R").ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 30);
}

// A component is a predecessor of the process it goes into, and each link is checked from both
// ends. C shows how the parent is found: it is the latest row one level up, R, although A and B
// stand between them.
TEST_F(DaneDbWendaxPrez, TheBillOfMaterialsLinksEachLevelUnderTheOneAbove)
{
    BazaPrezentacji(kBomWp);
    ASSERT_TRUE(Import());
    TProcesTech& r = Proces("R");
    TProcesTech& a = Proces("A");
    TProcesTech& b = Proces("B");
    TProcesTech& c = Proces("C");
    EXPECT_EQ(a.ListaPoprzednikowProcesu, std::vector<TProcesTech*>{&b});
    EXPECT_EQ(b.ListaNastepnikowProcesu, std::vector<TProcesTech*>{&a});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The order of the two components follows the rows.
    EXPECT_EQ(r.ListaPoprzednikowProcesu, (std::vector<TProcesTech*>{&a, &c}));
    EXPECT_EQ(c.ListaNastepnikowProcesu, std::vector<TProcesTech*>{&r});
    EXPECT_TRUE(r.ListaNastepnikowProcesu.empty());
}

TEST_F(DaneDbWendaxPrez, LevelTextsAreDotsAndANumber)
{
    // The number must equal the count of dots, except that level 0 is written with one dot. So
    // "..1" and ".11" fail on the count and "0" for having no dot. Eleven dots with 11 agree but
    // still fail, as 10 is the deepest level taken.
    const std::pair<const char*, int32_t> przypadki[] = {
        {".0", 0}, {".1", 1}, {"..2", 2}, {"...3", 3}, {"..........10", 10}, {"..1", -1}, {"0", -1}, {".11", -1},
        {"...........11", -1}, {"", -1}, {". 1", -1}};
    for (const auto& [tekst, poziom] : przypadki)
        EXPECT_EQ(PoziomBomWendax(QString::fromLatin1(tekst)), poziom) << tekst;
}

TEST_F(DaneDbWendaxPrez, ABadLevelTextIsShownWithTheRow)
{
    // Two dots with the number 1 make no valid level. The row is reported and left unlinked, but
    // the import goes on and returns true.
    BazaPrezentacji({{"R", ".0"}, {"A", "..1"}});
    ASSERT_TRUE(Import());
    EXPECT_TRUE(Komunikaty().contains(QStringLiteral(
        "Łączenie procesów w struktury wg BOM;  wp <> nil, Numer składnika:  ANr poziomu:>..1<")))
        << Komunikaty().join(u'|').toStdString();
    EXPECT_TRUE(Proces("A").ListaNastepnikowProcesu.empty());
}

// ZZ has no routing and so no process. Its row is passed over whether or not it is reported, and A
// on the next row is still linked to R.
TEST_F(DaneDbWendaxPrez, AMissingProcessIsSkippedAndReportedWhenAsked)
{
    const QString linia =
        QStringLiteral("Łączenie procesów w struktury wg BOM;  wp = nil, nie ma w marszrucie pozycji - "
                       "Numer składnika:  ZZNr poziomu:>.1<");
    // The round without the report comes first, so its check cannot be disturbed by a line the
    // other round wrote.
    for (bool raportuj : {false, true}) {
        BazaPrezentacji({{"R", ".0"}, {"ZZ", ".1"}, {"A", ".1"}});
        opcje.CheckBox1 = raportuj;
        ASSERT_TRUE(Import());
        EXPECT_EQ(Proces("R").ListaPoprzednikowProcesu, std::vector<TProcesTech*>{&Proces("A")});
        const TStanFormReport* raport = Okno<TStanFormReport>();
        // The report window may not exist at all; a null pointer counts as not reported.
        EXPECT_EQ(raport && raport->Memo1.Lines().contains(linia), raportuj);
    }
}

// Only R stands at the top, so the four processes give one order. The due text "1234" is used as a
// number, while "abc" falls back to 500000. The second round also shows that the order of the
// first import is gone.
TEST_F(DaneDbWendaxPrez, OrdersOnlyForProductsOnTopDueFromTheEditOrItsFallback)
{
    const std::pair<const char*, int32_t> przypadki[] = {{"1234", 1234}, {"abc", 500000}};
    for (const auto& [tekst, termin] : przypadki) {
        BazaPrezentacji(kBomWp);
        opcje.LabeledEdit_wendax_duedate = QString::fromLatin1(tekst);
        ASSERT_TRUE(Import());
        const auto& zlecenia = ProgramProdukcji()->ListaZlecenP;
        ASSERT_EQ(zlecenia.size(), 1u);
        EXPECT_EQ(zlecenia[0]->Id, QStringLiteral("R"));
        EXPECT_EQ(zlecenia[0]->Nazwa, QStringLiteral("Rama"));
        EXPECT_EQ(zlecenia[0]->StrategiaHarm, QStringLiteral("Backward"));
        EXPECT_EQ(zlecenia[0]->DueDate(), termin);
    }
}

TEST_F(DaneDbWendaxPrez, ALinkThatWouldCloseALoopFailsTheStructureStage)
{
    // R would become a component of its own component A. Unlike a bad level text, which costs only
    // its row, this ends the import with a message and no interface.
    BazaPrezentacji({{"R", ".0"}, {"A", ".1"}, {"R", "..2"}});
    EXPECT_FALSE(Import());
    EXPECT_TRUE(Komunikaty().last().startsWith(QStringLiteral("Błąd przy pobieraniu struktur procesów")));
    EXPECT_EQ(O_S->GUI, nullptr);
}

TEST_F(DaneDbWendaxPrez, StopEndsTheImportAsAFailedStageDoes)
{
    BazaPrezentacji(kBomWp);
    // The caption limits the hook to the routing stage. Stop at position 2 leaves only the first
    // routing row, so R is the single process.
    const TPumpHook poprzedni = SetPumpHook([] {
        if (O_S->CoJestTerazWykonywane.startsWith(QStringLiteral("Pobieranie marszrut")) && O_S->_poz == 2)
            O_S->Stop = true;
    });
    const bool zbudowany = Import();
    SetPumpHook(poprzedni);
    // Here a stop makes the import return false and no orders are made, unlike the load analysis,
    // which completes with what it has read.
    EXPECT_FALSE(zbudowany);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1u) << "the model as built";
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
    EXPECT_EQ(O_S->GUI, nullptr);
    EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("wczytano stanowiska: 2")}) << "Stop is no failure to report";
}

TEST_F(DaneDbWendaxPrez, EveryRuleSchedulesTheImportedModelValidly)
{
    // The bill of materials gives the schedule an order of precedence to keep: B before A, then A
    // and C before R.
    BazaPrezentacji(kBomWp);
    ASSERT_TRUE(Import());
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

} // namespace
