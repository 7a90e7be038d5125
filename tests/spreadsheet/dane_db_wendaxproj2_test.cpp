// The client's assembly project over SQLite files with the client's
// tables: the worker groups, the crane moves, merged operations, the
// numbered copies of the products and the boxes that choose the rows.
#include <gtest/gtest.h>

#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "spreadsheet/dane_db_wendaxproj2.h"
#include "support/bazywendax.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace {

using Montaz = zorv::test::TMontazWendax;

// SetUp picks the options most tests share, BazaProjektu writes the workstations and the assembly
// rows, and Import builds the model. IdyStanowisk and Wymagania turn an operation into plain lists
// of text, so that its variants and requirements can be compared in one check.
class DaneDbWendaxProj2 : public zorv::test::WendaxTest {
protected:
    void SetUp() override
    {
        WendaxTest::SetUp();
        // Without a ticked box no assembly row is taken, so a test that clears this one must tick
        // another to get processes.
        opcje.CheckBox4 = true;
        // The number of copies of each product, held as text like the other edits.
        opcje.Edit2 = QStringLiteral("2");
    }
    // The crane row has capacity 2 and becomes two units, suw and suw_2, so the three table rows
    // give four workstations.
    void BazaProjektu(const std::vector<Montaz>& wiersze)
    {
        Baza({zorv::test::StanowiskaProjektu({{"suw", "Suwnica", 2}, {"ST1", "Stół montażowy", 1}, {"ST2", "Spawarka", 1}}),
              zorv::test::Montaz(wiersze)});
    }
    bool Import() { return PobierzDane_DB_Wendax_proj2(*baza, opcje, Plik()); }
    static TProcesTech& Proces(const char* id) { return *ProgramProdukcji()->ProcesById(QString::fromLatin1(id), false); }
    // Keeps the order of the variants, so a comparison also checks which unit comes first.
    static QStringList IdyStanowisk(const TOperacjaTech& op)
    {
        QStringList ids;
        for (const auto& w : op.ListaWariantow)
            ids << w->wStanowiska->Id;
        return ids;
    }
    // Requirements as "group:count".
    static QStringList Wymagania(const TOperacjaTech& op)
    {
        QStringList w;
        for (const auto& k : op.ListaKompetencji) {
            // One number can stand for the requirement only when both bounds agree. EXPECT is used
            // because the fatal ASSERT macros cannot be used in a function that returns a value.
            EXPECT_EQ(k->LiczbaLubPriorytetMin, k->LiczbaLubPriorytetMax);
            w << k->wGrupyKompetencji->Id + u':' + QString::number(k->LiczbaLubPriorytetMin);
        }
        return w;
    }
};

// A row with a crane move: 2 hours at the station, with two fitters, one hooker, one welder and
// three from quality control. Lp and Operacja differ, 7 and "20", so a test can tell which of them
// ends up in the number and which in the code.
Montaz ZSuwnicaWj()
{
    Montaz m;
    m.Suwnica = 0.2;
    m.Transp = 0.25;
    m.Hakowy = 0.5;
    m.LSlus = 2;
    m.LHak = 1;
    m.CzasStanowiska = 2.0;
    m.LSpawMag = 1;
    m.LDj = 3;
    m.Operacja = QStringLiteral("20");
    m.Lp = 7;
    return m;
}

// The workers are made in blocks of 20, one block after another in the order of the groups. Index
// 39 is therefore the last of the second group and 99 the last of the fifth. Id and name are built
// from separate prefixes, which differ for some groups, as with SpMAG20 and SpawaczMAG20.
TEST_F(DaneDbWendaxProj2, FiveGroupsOfTwentyWorkers)
{
    BazaProjektu({Montaz{}});
    ASSERT_TRUE(Import());
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    ASSERT_EQ(sp.ListaGrupKompetencji.size(), 5u);
    ASSERT_EQ(sp.ListaPracownikow.size(), 100u);
    const QString grupy[] = {"monterzy-sl", "spawacze_MAG", "spawacze_SAW", "hakowi", "Dział jakości"};
    for (std::size_t g = 0; g < 5; ++g) {
        EXPECT_EQ(sp.ListaGrupKompetencji[g]->Id, grupy[g]);
        EXPECT_EQ(sp.ListaGrupKompetencji[g]->Nazwa, grupy[g]);
        EXPECT_EQ(sp.ListaGrupKompetencji[g]->ListaKompetencji.size(), 20u);
    }
    EXPECT_EQ(sp.ListaPracownikow[0]->Id, QStringLiteral("Monter1"));
    EXPECT_EQ(sp.ListaPracownikow[0]->Nazwa, QStringLiteral("Monter1"));
    EXPECT_EQ(sp.ListaPracownikow[39]->Id, QStringLiteral("SpMAG20"));
    EXPECT_EQ(sp.ListaPracownikow[39]->Nazwa, QStringLiteral("SpawaczMAG20"));
    EXPECT_EQ(sp.ListaPracownikow[99]->Id, QStringLiteral("KJ20"));
    EXPECT_EQ(sp.ListaPracownikow[99]->Nazwa, QStringLiteral("Pracownik DJ20"));
    // Index 60 is the first worker of the fourth block, since 60 / 20 = 3, so he must have the
    // competence of group 3, the hookers.
    EXPECT_EQ(sp.ListaPracownikow[60]->MaKompetencje(sp.ListaGrupKompetencji[3].get()), 1);
    EXPECT_EQ(sp.ListaStanowisk.size(), 4u) << "two crane units, each table row a unit";
    EXPECT_EQ(sp.ListaStanowisk[1]->Id, QStringLiteral("suw_2"));
    EXPECT_EQ(sp.ListaStanowisk[1]->Kod, QStringLiteral("suw"));
    EXPECT_EQ(O_S->Komentarz, Plik());
    EXPECT_EQ(O_S->Komentarz_krotki, QStringLiteral("klient.sqlite"));
}

// One table row gives two operations. The transport comes first, on either crane unit, and needs
// the fitters and hookers; the station work follows, with the fitters, welders and quality
// control. Allowing divisible operations makes only the station work preemptive, so a crane move
// is not interrupted.
TEST_F(DaneDbWendaxProj2, ACraneTimeBringsATransportOperationFirst)
{
    opcje.CheckBox_WEndax2_operacjePodzielne = true;
    BazaProjektu({ZSuwnicaWj()});
    ASSERT_TRUE(Import());
    const auto& ops = Proces("110").ListaOperacjiTechnol;
    ASSERT_EQ(ops.size(), 2u);
    const TOperacjaTech& t = *ops[0];
    EXPECT_EQ(t.NrOperacji, 7);
    EXPECT_EQ(t.Kod, QStringLiteral("T 20"));
    EXPECT_EQ(t.Nazwa, QStringLiteral("(Transport do) Spawanie"));
    EXPECT_FALSE(t.Preemption);
    EXPECT_EQ(IdyStanowisk(t), (QStringList{"suw", "suw_2"}));
    // 30 minutes is the 0.5 hours of the hookers; the crane's own 0.2 hours would be 12.
    EXPECT_EQ(t.ListaWariantow[0]->t, 30);
    EXPECT_EQ(Wymagania(t), (QStringList{"monterzy-sl:2", "hakowi:1"}));
    const TOperacjaTech& g = *ops[1];
    EXPECT_EQ(g.Kod, QStringLiteral("20"));
    EXPECT_EQ(g.Nazwa, QStringLiteral("Spawanie"));
    EXPECT_TRUE(g.Preemption);
    EXPECT_EQ(IdyStanowisk(g), QStringList{"ST1"});
    EXPECT_EQ(g.ListaWariantow[0]->t, 90) << "120 minutes at the station less the 30 of the crane";
    EXPECT_EQ(Wymagania(g), (QStringList{"monterzy-sl:2", "spawacze_MAG:1", "Dział jakości:3"}));
    EXPECT_TRUE(Komunikaty().isEmpty());
}

TEST_F(DaneDbWendaxProj2, ACraneTimeWithoutFittersOrHookersIsShown)
{
    // The crane time stays at 0.2 hours while the times of the fitters and hookers become zero.
    // The row is reported but kept, and the transport gets the minimum of 1 minute, not the 12 of
    // the crane.
    Montaz m = ZSuwnicaWj();
    m.Transp = 0.0;
    m.Hakowy = 0.0;
    BazaProjektu({m});
    ASSERT_TRUE(Import());
    ASSERT_EQ(Komunikaty().size(), 1);
    EXPECT_TRUE(Komunikaty()[0].startsWith(QStringLiteral(
        "Czas zajęcia suwnicy nie ma pokrycia w obsłudze przez monterów lub hakowych. Operacja: ")));
    EXPECT_EQ(Proces("110").ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 1);
}

// Three rows on the crane, of 1, 2 and 3 hours, become one operation of 360 minutes, which keeps
// the number of the first row. The fourth row is on ST1 and stays separate with 30. Each crane
// unit's variant carries the full sum.
TEST_F(DaneDbWendaxProj2, MergingJoinsConsecutiveOperationsOnOneWorkstation)
{
    std::vector<Montaz> wiersze(4);
    const double godziny[] = {1.0, 2.0, 3.0, 0.5};
    for (std::size_t i = 0; i < 4; ++i) {
        wiersze[i].Stanow = i < 3 ? QStringLiteral("suw") : QStringLiteral("ST1");
        wiersze[i].CzasStanowiska = godziny[i];
        wiersze[i].Lp = static_cast<int>(i + 1);
    }
    opcje.CheckBox_laczenieOperacji = true;
    BazaProjektu(wiersze);
    ASSERT_TRUE(Import());
    const auto& ops = Proces("110").ListaOperacjiTechnol;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]->NrOperacji, 1);
    ASSERT_EQ(ops[0]->ListaWariantow.size(), 2u);
    EXPECT_EQ(ops[0]->ListaWariantow[0]->t, 360);
    EXPECT_EQ(ops[0]->ListaWariantow[1]->t, 360);
    EXPECT_EQ(ops[1]->ListaWariantow[0]->t, 30);
    const auto& instancje = ProgramProdukcji()->ListaZlecenP;
    ASSERT_FALSE(instancje.empty());
}

// Copies are listed product by product, so z[2] is the third copy of 110 and z[5] the third of
// 121. The first copy gets no increment, so the third gets two: 110 is released at 2 * 10 = 20 and
// due at 500000 + 2 * 20 = 500040, and 121 is released at 2 * 5 = 10.
TEST_F(DaneDbWendaxProj2, CopiesAreNumberedReleasedAndDueByTheProductsIncrements)
{
    opcje.Edit2 = QStringLiteral("3");
    opcje.Edit3 = QStringLiteral("10");
    opcje.Edit4 = QStringLiteral("20");
    opcje.Edit7 = QStringLiteral("5");
    // Not a number, so the due dates of 121 do not move and its third copy stays at 500000.
    opcje.Edit8 = QStringLiteral("x");
    opcje.CheckBox6 = true;
    Montaz m121;
    m121.Proces = QStringLiteral("121");
    BazaProjektu({Montaz{}, m121});
    ASSERT_TRUE(Import());
    const auto& z = ProgramProdukcji()->ListaZlecenP;
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[2]->Id, QStringLiteral("110_3"));
    EXPECT_EQ(z[2]->Nazwa, QStringLiteral("110_3"));
    EXPECT_EQ(z[2]->ReleaseDate(), 20);
    EXPECT_EQ(z[2]->DueDate(), 500040);
    EXPECT_EQ(z[2]->RodzajPrzeplywu, 2);
    EXPECT_EQ(z[2]->StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(z[5]->Id, QStringLiteral("121_3"));
    EXPECT_EQ(z[5]->ReleaseDate(), 10);
    EXPECT_EQ(z[5]->DueDate(), 500000) << "an increment that is no integer counts as 0";
}

// Each copy orders the preparations as v1, v2, v3, v2, v4. The second step is done twice within a
// copy and both orders get the same id, so an order id is not unique here. Two copies make ten
// orders.
TEST_F(DaneDbWendaxProj2, PreparationsFollowEachCopyInTheirOrder)
{
    opcje.CheckBox4 = false;
    opcje.CheckBox5 = true;
    opcje.CheckBox3 = true;
    // The text is no number, so the due date falls back to 500000.
    opcje.LabeledEdit_wendax_duedate = QStringLiteral("nie");
    std::vector<Montaz> wiersze;
    // The rows of 110 and 121 are in the table too and must bring no orders, as only the
    // preparations are chosen.
    for (const char* id : {"przyg110 v1", "przyg110 v2", "przyg110 v3", "przyg110 v4", "110", "121"}) {
        Montaz m;
        m.Proces = QString::fromLatin1(id);
        wiersze.push_back(m);
    }
    BazaProjektu(wiersze);
    ASSERT_TRUE(Import());
    QStringList ids;
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        ids << z->Id;
    EXPECT_EQ(ids, (QStringList{"przyg110 v1_1", "przyg110 v2_1", "przyg110 v3_1", "przyg110 v2_1", "przyg110 v4_1",
                                "przyg110 v1_2", "przyg110 v2_2", "przyg110 v3_2", "przyg110 v2_2", "przyg110 v4_2"}));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[0]->StrategiaHarm, QStringLiteral("Backward"));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[0]->DueDate(), 500000);
}

// An empty choice is a valid project: the import returns true and builds the interface, where the
// load analysis fails when its filters match nothing.
TEST_F(DaneDbWendaxProj2, NoTickedBoxTakesNoRow)
{
    opcje.CheckBox4 = false;
    BazaProjektu({Montaz{}, ZSuwnicaWj()});
    ASSERT_TRUE(Import());
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
    EXPECT_NE(O_S->GUI, nullptr) << "the project goes on without rows";
}

TEST_F(DaneDbWendaxProj2, EveryRuleSchedulesTheImportedModelValidly)
{
    // The second row puts another operation on ST2 in the same process, so the schedule has a
    // crane move, work on ST1 and work on ST2 to keep in order.
    Montaz druga;
    druga.Stanow = QStringLiteral("ST2");
    druga.Lp = 2;
    BazaProjektu({ZSuwnicaWj(), druga});
    ASSERT_TRUE(Import());
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

TEST_F(DaneDbWendaxProj2, EveryRuleSchedulesTheProjectWithItsWorkersValidly)
{
    // Two equal rows make the operations compete for the same station, crane units and worker
    // groups, within a process and between its two copies.
    BazaProjektu({ZSuwnicaWj(), ZSuwnicaWj()});
    ASSERT_TRUE(Import());
    // The callback adds two checks on a schedule: its comment must hold no "ERR", and no
    // workstation may carry more than its capacity.
    zorv::test::KazdaRegulaPlanujePoprawnie(true, [](const THarm_RS& wh) {
        EXPECT_FALSE(wh.Komentarz.contains(QStringLiteral("ERR"))) << wh.Komentarz.toStdString();
        zorv::test::NieWiecejNizPojemnosci(wh);
    });
}

} // namespace
