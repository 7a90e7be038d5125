// The six table processes of the crane line, and the crane line end to
// end: templates, table processes, one order per table, every rule, the
// validation, the package and the removal of the processes.
#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "app/obslugaT.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "generation/przebiegreharmonogramowania.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "schedule/tharm_rs.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"
#include "support/wzorcemmfixture.h"

namespace {

// The codes of the process's operations, each with the workstations of its
// variants after ":" when it has any.
QStringList KodyStrMM(const TProcesTech& p)
{
    QStringList l;
    for (const auto& op : p.ListaOperacjiTechnol) {
        QStringList ws;
        for (const auto& w : op->ListaWariantow)
            ws << w->wStanowiska->Id;
        // Codes may hold a colon themselves, so the workstations follow the last one: in
        // "C2:C2_0->Bout:sysTBo" the code is "C2:C2_0->Bout".
        l << op->Kod + (ws.isEmpty() ? QString() : u':' + ws.join(u','));
    }
    return l;
}

// Prepares a version 1 system holding just the two transport templates. The table processes are
// left to each test, so that building them once, twice or without templates can be compared.
class StrukturySuwnic : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ObslugaMM().UtworzSystem_MM(1);
        ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
    }
    const TProcesTech& Proces(const QString& nazwa) const
    {
        const TProcesTech* p = ProgramProdukcji()->ProcesByName(nazwa, false);
        EXPECT_NE(p, nullptr) << nazwa.toStdString();
        return *p;
    }

    // Filled when the fixture is constructed, hence ready by the time SetUp passes it to the
    // template builder.
    TStringGrid siatka = zorv::test::SiatkaPetliMM(30);
};

TEST_F(StrukturySuwnic, EachTableKeepsItsSectionsAndTheFarSideTakesTheRelay)
{
    ObslugaMM().TworzenieStrukturProcesow_Suwnice_V5();
    const auto& lista = ProgramProdukcji()->ListaProcesowT;
    // Two templates plus four processes for each of six tables: the way out, the way back, the
    // final process and the final one's own predecessor.
    ASSERT_EQ(lista.size(), 2u + 24u);
    // The opening operations of the way out, the same for table 2 and table 5.
    const QStringList dojazd = {"P1->C2_0:sysTP1",       "C2:C2_0->Bout:sysTBo", "C2(Bout):Bo1,Bo2",
                                "C2:Bout->C2_0:sysTBo",  "P2->Bout:sysTBo",      "C3(Bout):Bo1,Bo2",
                                "C3:Bout->P2>:sysTBo"};
    const QStringList powrot = {"C4:>P3->Bin:sysTBi", "C4(Bin):Bi1,Bi2", "C1(Bin):Bi1,Bi2",  "C1:Bin->P0:sysTBi",
                                "C1:P0->T16:sysTBi",  "C1:>T16a>:T16",   ">T16b>:T16",       ">T17->P1:T17"};
    // These three operations move between the two halves of a table's pair. The far table 5 has
    // them at the end of its way out, the near table 2 just after the table operation on its way
    // back.
    const QStringList przekazanie = {"C3->C34:sysT2", "C34:sysTC34", "C34->C4:sysT5"};
    EXPECT_EQ(KodyStrMM(Proces("P1->S5")), dojazd + QStringList(">P2->S13:sysT2") + przekazanie);
    // With the relay already done on the way out, the way back goes straight from the table to
    // "S->P3>".
    EXPECT_EQ(KodyStrMM(Proces("S5->P1")), QStringList("MocWiS46:St5") + QStringList("S->P3>:sysT5") + powrot);
    EXPECT_EQ(KodyStrMM(Proces("P1->S2")), dojazd + QStringList(">P2->S13:sysT2"));
    EXPECT_EQ(KodyStrMM(Proces("S2->P1")),
              QStringList("MocWiS13:St2") + przekazanie + QStringList("S->P3>:sysT5") + powrot);
    // The sections mirror each other: tables 1 and 6 use sysT1, 2 and 5 use sysT2, 3 and 4 use
    // sysT3. For table 5, index 4 gives sysT2, as in its full list above.
    const char* const c3[] = {"sysT1", "sysT2", "sysT3", "sysT3", "sysT2", "sysT1"};
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        SCOPED_TRACE(i);
        const TProcesTech& pierwszy = Proces("P1->S" + n);
        const TProcesTech& drugi = Proces("S" + n + "->P1");
        EXPECT_EQ(pierwszy.Symbol, "PrP1S" + n);
        EXPECT_EQ(drugi.Symbol, "PrS" + n + "P1");
        EXPECT_TRUE(KodyStrMM(pierwszy).contains(">P2->S13:" + QLatin1String(c3[i - 1])));
        // The way back must point at this very process object, not merely one with the same
        // content. The cast only fits the list's element type; nothing is changed through it.
        EXPECT_EQ(drugi.ListaPoprzednikowProcesu, std::vector<TProcesTech*>{const_cast<TProcesTech*>(&pierwszy)});
        const TProcesTech* koncowy = ProgramProdukcji()->ProcesBySymbol("PrS" + n, false);
        ASSERT_NE(koncowy, nullptr);
        EXPECT_EQ(koncowy->Nazwa, "Proces stanowiska St" + n);
        // The final process has a name and symbol of its own, so only the operation codes are
        // compared with those of the way back. The same holds for its predecessor and the way out.
        EXPECT_EQ(KodyStrMM(*koncowy), KodyStrMM(drugi));
        ASSERT_EQ(koncowy->ListaPoprzednikowProcesu.size(), 1u);
        EXPECT_EQ(KodyStrMM(*koncowy->ListaPoprzednikowProcesu[0]), KodyStrMM(pierwszy));
    }
    // Every operation refers to the process that lists it, under an
    // identifier of its own there.
    for (const auto& p : lista) {
        // A new set for each process: identifiers may recur in different processes but not within
        // one.
        std::set<QString> ids;
        for (const auto& op : p->ListaOperacjiTechnol) {
            EXPECT_EQ(op->wProcesuT, p.get()) << p->Nazwa.toStdString() << " " << op->Kod.toStdString();
            EXPECT_TRUE(ids.insert(op->Id).second) << p->Nazwa.toStdString() << " " << op->Id.toStdString();
        }
    }
    // The templates stay as they were.
    EXPECT_EQ(zorv::test::OpisProcesuMM(*lista[0]) + zorv::test::OpisProcesuMM(*lista[1]),
              zorv::test::WzorceSuwnicMM(124));
}

TEST_F(StrukturySuwnic, EachCallAddsAnotherTwentyFourProcesses)
{
    ObslugaMM().TworzenieStrukturProcesow_Suwnice_V5();
    ObslugaMM().TworzenieStrukturProcesow_Suwnice_V5();
    // A second call neither replaces nor reuses the processes of the first.
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 2u + 48u);
}

TEST_F(StrukturySuwnic, WithoutTheTemplatesNothingIsBuiltAndTheLookUpSaysSo)
{
    // Building the system again drops the templates that SetUp made.
    ObslugaMM().UtworzSystem_MM(1);
    // One process is added so that the list is not empty; the templates must be missed by look-up,
    // not by an empty list.
    ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
    ObslugaMM().TworzenieStrukturProcesow_Suwnice_V5();
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1u);
    // Two messages, as many as there are templates to miss.
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 2);
}

// Takes the fixture above to a line ready for scheduling: rescheduling installed, table processes
// built and one order for each table.
class LiniaSuwnic : public StrukturySuwnic {
protected:
    void SetUp() override
    {
        StrukturySuwnic::SetUp();
        ZainstalujReHarmonogramowanie();
        ObslugaMM().TworzenieStrukturProcesow_Suwnice_V5();
        // Orders are placed on the final processes PrS1 to PrS6, whose predecessor brings in the
        // way out.
        for (int i = 1; i <= 6; ++i)
            ProgramProdukcji()->DodajZlecenieP(ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrS%1").arg(i), true),
                                               nullptr, true);
    }
    void TearDown() override
    {
        // Undone before the base tears down, in the reverse order of SetUp.
        UsunReHarmonogramowanie();
        StrukturySuwnic::TearDown();
    }
};

TEST_F(LiniaSuwnic, EveryRuleSchedulesTheSixTablesValidly)
{
    // Both values of the flag are run, each over every rule. The callback then checks each
    // resulting schedule for error remarks.
    for (bool hr : {true, false}) {
        SCOPED_TRACE(hr);
        zorv::test::KazdaRegulaPlanujePoprawnie(hr, [](const THarm_RS& wh) {
            EXPECT_FALSE(wh.Komentarz.contains(QStringLiteral("ERR"))) << wh.Komentarz.toStdString();
            zorv::test::NieWiecejNizPojemnosci(wh);
        });
    }
}

TEST_F(LiniaSuwnic, APackageKeepsTheOperationsInTheirProcesses)
{
    // The description is text taken before closing, so it can be compared once the objects
    // themselves are gone.
    const QStringList przed = zorv::test::OpisProcesowMM();
    const QString plik = FolderPath(QStringLiteral("linia.zorv"));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();
    // The model is closed first, so what is compared below can only have come from the package.
    O_S->RPX_Zamknij();
    QString raport;
    ASSERT_TRUE(OpenModelPackage(plik, wuZPliku, true, raport)) << raport.toStdString();
    EXPECT_EQ(zorv::test::OpisProcesowMM(), przed) << raport.toStdString() << wynik.toStdString();
    // Loading makes new objects, so each operation must refer to the newly made process that lists
    // it.
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            EXPECT_EQ(op->wProcesuT, p.get());
}

TEST_F(LiniaSuwnic, RemovingTheProcessesThatTookTheRelayThenClosingIsClean)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Tables 4 to 6 are the ones whose way out ends with the relay.
    for (const char* nazwa : {"P1->S4", "P1->S5", "P1->S6"}) {
        // After the removal this pointer serves only as an address to compare with and is not
        // followed.
        const TProcesTech* p = pp.ProcesByName(QString::fromLatin1(nazwa), false);
        for (std::size_t i = 0; i < pp.ListaProcesowT.size(); ++i)
            if (pp.ListaProcesowT[i].get() == p) {
                // The removal asks for confirmation, so the answer has to be queued before the
                // call.
                zorv::test::ScriptedDialogs().AnswerButton(TModalResult::mrOk);
                pp.UsunZaznaczonyProcesT(static_cast<int32_t>(i));
                // The list has just become shorter, so the search by index stops here.
                break;
            }
        for (const auto& q : pp.ListaProcesowT)
            EXPECT_NE(q.get(), p) << nazwa;
        // Character 5 of the name is the table's digit: "P1->S4" leads to "S4->P1". Its only
        // predecessor was the removed process, and that link must go with it.
        EXPECT_TRUE(Proces(QStringLiteral("S%1->P1").arg(nazwa[5])).ListaPoprzednikowProcesu.empty()) << nazwa;
    }
    // 26 processes less three leave 23; the final processes and their own predecessors stay.
    EXPECT_EQ(pp.ListaProcesowT.size(), 2u + 24u - 3u);
    O_S->RPX_Zamknij();
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
}

} // namespace
