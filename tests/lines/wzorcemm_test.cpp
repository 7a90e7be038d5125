// The template transport processes of every loop kind, read from a
// loop-time grid whose times all differ (tr = 100 + r), so that each time
// names the loop times it sums.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/wzorcemm.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/tstringgrid.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "support/wzorcemmfixture.h"

namespace {

using zorv::test::OpisProcesowMM;
using zorv::test::SiatkaPetliMM;

// Every '#' in the pattern becomes i, for i from od to doN with both ends included: "M#=105" from
// 1 to 6 gives M1=105 up to M6=105. When doN is below od the list is empty.
QStringList SeriaWzMM(const char* wzor, int od, int doN)
{
    QStringList l;
    for (int i = od; i <= doN; ++i)
        l << QString::fromUtf8(wzor).replace(u'#', QString::number(i));
    return l;
}

// The gap loop's pair for table k: its six operations with these codes and
// variants, each requiring a hanger.
QStringList ParaLukiWzMM(int k, const QStringList& kody, const QStringList& warianty)
{
    // kody and warianty are read at 0 to 5, so each needs six entries; an operation expected to
    // have no variants still takes an empty string, which keeps the later ones aligned.
    const QString n = QString::number(k);
    const char* const nazwy[] = {"Przejazd pustej zawieszki P1-P2", "Dojazd z P2 do stołu S1-S6",
                                 "Mocowanie wiązki na zawieszce(Down-Assembly-Up)", "Przejazd ze stołu 1-6 do bufora",
                                 "Przejazd z Bufora P0 + Takt 16", "Przejazd T17-P1"};
    QStringList l;
    // The first two operations belong to one process and the last four to the next, so a heading
    // goes in before i = 0 and i = 2. The third field of the second heading names the first
    // process and so shows the link between them.
    for (int i = 0; i < 6; ++i) {
        if (i == 0)
            l << "WP0-S" + n + "|Przejazd pustej zawieszki od P1 do Stołu " + n + "|";
        if (i == 2)
            l << "WPS" + n + "-L|Montaż i przejazd zestawu ze stołu " + n + " na linię|WP0-S" + n;
        // Numbering restarts with the second process: i = 0, 1 give 1, 2, and i = 2 to 5 give 1 to
        // 4.
        const int nr = i < 2 ? i + 1 : i - 1;
        l << QString::number(nr) + u'|' + QString::fromUtf8(nazwy[i]) + u'|' + kody[i] + u'|' + warianty[i] + "|gZaw";
    }
    return l;
}

class WzorceMM : public zorv::test::CentralObjectTest {
protected:
    // Googletest builds a new fixture object for each test, so cells overwritten in one test are
    // back at their 100 + r values in the next.
    TStringGrid siatka = SiatkaPetliMM(30);
};

TEST_F(WzorceMM, LoopTimesAreColumnTwoOfTheirRowAndOneWhenNotAnInteger)
{
    siatka.SetCells(2, 3, QString());
    siatka.SetCells(2, 4, QStringLiteral("x"));
    EXPECT_EQ(CzasPetliMM(siatka, 1), 101);
    EXPECT_EQ(CzasPetliMM(siatka, 3), 1);
    EXPECT_EQ(CzasPetliMM(siatka, 4), 1);
    // Row 40 lies beyond the 30 the grid was asked for, and counts one just like an empty cell or
    // text.
    EXPECT_EQ(CzasPetliMM(siatka, 40), 1);
}

TEST_F(WzorceMM, TheSwitchLoopOnVersionTwoTimesAndRenamesTheSixSections)
{
    ObslugaMM().UtworzSystem_MM(2);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice(siatka);
    const QString m16 = SeriaWzMM("M#=105", 1, 6).join(u',');
    // The third field is empty in both headings: the switch loop leaves its two processes
    // unlinked, unlike the gap loops.
    EXPECT_EQ(OpisProcesowMM(), (QStringList{
        "WP0-S|Przejazd pustej zawieszki od 0 do Stołu 1-6|",
        "1|Przejazd pustej zawieszki do bufora B1|0-B1|" + SeriaWzMM("sysT#=101", 1, 6).join(u',') + "|gZaw",
        // A(4) = t6 + t10 + t11 and so on.
        "2|Dojazd z B1 do stolu 1-6|B1-Stół|sysT1=102,sysT2=103,sysT3=104,sysT4=327,sysT5=328,sysT6=329|gZaw",
        "WP_S-L|Montaż i przejazd zestawu ze stołu 1-6 na linię|",
        "1|Mocowanie wiązki na zawieszce(Down-Assembly-Up)|MocowanieWiazki|" + m16 + "|gZaw",
        // D(1) = t10 + t17 + t7 + t18 + t19, D(4) = t18 + t19 + t14.
        "2|Przejazd ze stołu 1-6 do bufora|Stol-B2|sysT1=571,sysT2=572,sysT3=573,sysT4=351,sysT5=352,sysT6=353|gZaw",
        "3|Przejazd Bufor B2-Linia-T16|B2-T16|SM8=120|gZaw",
        "4|Przejazd T17-End(0)|T17-0|SM9=121|gZaw"}));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(SystemProdukcyjny()->StanowiskoById(QStringLiteral("sysT%1").arg(k), false)->Nazwa,
                  QStringLiteral("SysTransp. %1").arg(k));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WzorceMM, TheGapLoopOnVersionOneFindsNoSectionAndSaysSoOnce)
{
    ObslugaMM().UtworzSystem_MM(1);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3(siatka);
    // Version one has tables but none of the transport sections. The operations that would run on
    // those sections are still created, with no variants, while loading and the T16 and T17 steps
    // get their times.
    const QString stoly = SeriaWzMM("St#=105", 1, 6).join(u',');
    QStringList oczekiwane;
    for (int k = 1; k <= 6; ++k)
        oczekiwane << ParaLukiWzMM(k, {"P1->P2", "P2->S1-S6", "M(S1-6)", "(S1-6)->P0", "P0->T16k", "T17->P1"},
                                   {"", "", stoly, "", "T16=120", "T17=121"});
    EXPECT_EQ(OpisProcesowMM(), oczekiwane);
    // Six pairs are built, yet there is a single text of two lines: what could not be found is
    // gathered into one dialog instead of being shown pair by pair.
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("Nie znaleziono stanowiska z Workcenter:sysT1\n"
                                         "Nie znaleziono stanowiska z Workcenter:sysT")});
}

TEST_F(WzorceMM, TheModulesLoopOnVersionTwoLeavesT19OutOfTheDeparture)
{
    // This is the same system version as in the switch loop test, so the departures can be
    // compared: table 1 takes 452 here against 571 there. The difference is t19 = 119, which here
    // times the SM8 step instead.
    ObslugaMM().UtworzSystem_MM(2);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu(siatka);
    // Tables 1 to 3 take a single cell, t2 to t4. Tables 4 to 6 add t6 and t10 to their own cell,
    // so table 4 takes 106 + 110 + 111 = 327.
    const int dojazd[] = {102, 103, 104, 327, 328, 329};
    // t10 + t17 + t7 + t18 for table 1, t18 + t14 for table 4.
    const int odjazd[] = {452, 453, 454, 232, 233, 234};
    const QString moduly = SeriaWzMM("M#=105", 1, 6).join(u',');
    QStringList oczekiwane;
    for (int k = 1; k <= 6; ++k) {
        const QString sekcja = QStringLiteral("sysT%1=").arg(k);
        oczekiwane << ParaLukiWzMM(k,
                                   {"P1->P2", "P2->M1-M6", "Mocowanie modułu (M1-M6)", "(M1-M6)->P0", "P0->ST_08",
                                    "ST_09->P1"},
                                   {"sysTP1=101", sekcja + QString::number(dojazd[k - 1]), moduly,
                                    sekcja + QString::number(odjazd[k - 1]), "SM8=119", "SM9=120"});
    }
    EXPECT_EQ(OpisProcesowMM(), oczekiwane);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WzorceMM, TheAgvLoopBuildsAPairPerMachine)
{
    ObslugaMM().UtworzSystem_MM(3);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025(siatka);
    QStringList oczekiwane;
    // Machine k reads its arrival from row k + 1, and its departure from row k + 12 plus rows 23
    // and 24: for k = 1 that is 102 and 113 + 123 + 124 = 360. Each loading operation lists all
    // ten machines with the one time 112, whichever machine the pair is for. The last operation
    // requires no group, so its text ends in an empty field.
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString::number(k);
        oczekiwane << "wP1-M" + n + "|Empty AGV travel from P1 to machine M" + n + "|"
                   << "1|Empty AGV travel from P2 to machine M|T.P1-P2|T.P1P2=101|gAGV"
                   << "2|Empty AGV travel from P2 to machine M" + n + "|P2->M" + n + "|T.M" + n + "="
                          + QString::number(101 + k) + "|gAGV"
                   << "wPM" + n + "-L|AGV loading and transfer from M" + n + " to the Line|wP1-M" + n
                   << "1|AGV loading (M" + n + ")|AGV loading|" + SeriaWzMM("M#=112", 1, 10).join(u',') + "|gAGV"
                   << "2|Transfer from M" + n + " to buffer P0|(M" + n + ")->P0|T.M" + n + "="
                          + QString::number(112 + k + 123 + 124) + "|gAGV"
                   << "3|Transfer from Buffer P0 to the Line|P0->Line|T.P0P1=251|gAGV"
                   << "4|Tact of the production line|Line->P1|L1=127|";
    }
    EXPECT_EQ(OpisProcesowMM(), oczekiwane);
    EXPECT_EQ(SystemProdukcyjny()->StanowiskoById(QStringLiteral("T.M7"), false)->Nazwa,
              QStringLiteral("SysTransp. 7"));
}

TEST_F(WzorceMM, TheGenericAgvLoopBuildsOneLinkedPair)
{
    // Edit23 is filled in before the system is built; the two machines and the two transfer
    // variants expected below go with this number.
    ObslugaMM().Okno.Edit23 = QStringLiteral("2");
    ObslugaMM().UtworzSystem_MM(4);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2(siatka);
    // One pair stands for all machines, so the times do not depend on a machine number. 111 and
    // 369 equal the figures of machine 10 in the loop above, 101 + 10 and 112 + 10 + 123 + 124.
    // 251 must be a sum as well, since the grid's own values end at 130.
    EXPECT_EQ(OpisProcesowMM(), (QStringList{
        "wP1-M|Empty AGV travel from P1 to machine Mx|",
        "1|Empty AGV travel from P1 to P2|T.P1-P2|TP1P2=101|gAGV",
        "2|Empty AGV travel from P2 to machine Mx|P2->Mx|TP2Mx=111|gAGV",
        "wPM-L|AGV loading and transfer from Mx to the Line|wP1-M",
        "1|AGV loading from Mx|AGV loading|M1=112,M2=112|gAGV",
        "2|Transfer from Mx to buffer P0|(Mx)->P0|TMxP0.1=369,TMxP0.2=369|gAGV",
        "3|Transfer from Buffer P0 to the Line|P0->Line|TP0P1=251|gAGV",
        "4|Tact of production line|Line->P1|L1=127|"}));
}

TEST_F(WzorceMM, TheCraneTemplatesOnVersionOne)
{
    ObslugaMM().UtworzSystem_MM(1);
    // Row 24 gets a value outside the 100 + r pattern, and the same 40 goes to WzorceSuwnicMM, so
    // the expected text follows this cell.
    siatka.SetCells(2, 24, QStringLiteral("40"));
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
    EXPECT_EQ(OpisProcesowMM(), zorv::test::WzorceSuwnicMM(40));
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WzorceMM, TheCraneTemplatesOnVersionTwoListWhatIsMissingInOneMessage)
{
    ObslugaMM().UtworzSystem_MM(2);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
    const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
    // A second dialog would fail here, which is how the single message is enforced; stopping also
    // keeps front() away from an empty list.
    ASSERT_EQ(teksty.size(), 1);
    const QStringList linie = teksty.front().split(u'\n');
    for (const char* w : {"sysTBo", "Bout", "sysTBi", "Bin"})
        EXPECT_TRUE(linie.contains(QStringLiteral("Nie znaleziono stanowiska z Workcenter:") + QLatin1String(w))) << w;
    for (const char* g : {"gSuwC1", "gSuwC2", "gSuwC3", "gSuwC4"})
        EXPECT_TRUE(linie.contains(QStringLiteral("Nie znaleziono grupy kompetencji: ") + QLatin1String(g))) << g;
    EXPECT_TRUE(linie.contains(QStringLiteral("TSystemProdukcyjny.StanowiskoById - Resource ID: St1 = nil")));
    // The operations on the missing sections have no variants, and no
    // requirement names a group that is not there.
    const TProcesTech* p = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrP1S"), false);
    ASSERT_NE(p, nullptr);
    for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 6u})
        EXPECT_TRUE(p->ListaOperacjiTechnol[i]->ListaWariantow.empty()) << i;
    // All processes are searched, not just PrP1S: a group that cannot be found must leave the
    // requirement out altogether, not leave an entry with a null pointer.
    for (const auto& proces : ProgramProdukcji()->ListaProcesowT)
        for (const auto& op : proces->ListaOperacjiTechnol)
            for (const auto& k : op->ListaKompetencji)
                EXPECT_NE(k->wGrupyKompetencji, nullptr);
}

TEST_F(WzorceMM, ASecondCallAddsASecondSetAndLookUpsFindTheFirst)
{
    ObslugaMM().UtworzSystem_MM(1);
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
    // Kept as a pointer so that the later lookup can be compared by identity; the symbol alone
    // would match in both sets.
    const TProcesTech* pierwszy = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrSP1"), false);
    siatka.SetCells(2, 27, QStringLiteral("5"));
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 4u);
    EXPECT_EQ(ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrSP1"), false), pierwszy);
    // Times are copied from the grid at the call: the first set keeps the 127 it read from row 27,
    // and only the new one has the 5.
    EXPECT_EQ(pierwszy->ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 127);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.back()->ListaOperacjiTechnol[0]->ListaWariantow[0]->t, 5);
}

TEST_F(WzorceMM, EmptyAndNonIntegerLoopCellsCountOne)
{
    ObslugaMM().UtworzSystem_MM(2);
    // Rows 10 and 17 both enter D(1), so the departure of table 1 falls from 571 to 346. A(4) uses
    // row 10 only and falls from 327 to 218.
    siatka.SetCells(2, 10, QString());
    siatka.SetCells(2, 17, QStringLiteral("1,5"));
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice(siatka);
    const TProcesTech* p = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("WP_S-L"), false);
    // D(1) = 1 + 1 + t7 + t18 + t19; A(4) = t6 + 1 + t11.
    EXPECT_EQ(p->ListaOperacjiTechnol[1]->ListaWariantow[0]->t, 1 + 1 + 107 + 118 + 119);
    const TProcesTech* q = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("WP0-S"), false);
    EXPECT_EQ(q->ListaOperacjiTechnol[1]->ListaWariantow[3]->t, 106 + 1 + 111);
}

TEST_F(WzorceMM, WithoutACompetenceGroupNoCarrierIsRequiredAndTheMessageSaysSo)
{
    ObslugaMM().UtworzSystem_MM(2);
    // Version two makes a single competence group, as the assertion after this call confirms:
    // without index 0 the list is empty.
    SystemProdukcyjny()->UsunGrupeKompetencji(0);
    ASSERT_TRUE(SystemProdukcyjny()->ListaGrupKompetencji.empty());
    // Drops whatever building the system or removing the group has shown, so that the count at the
    // end belongs to the template call alone.
    zorv::test::ScriptedDialogs().Clear();
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu(siatka);
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            EXPECT_TRUE(op->ListaKompetencji.empty());
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
}

} // namespace
