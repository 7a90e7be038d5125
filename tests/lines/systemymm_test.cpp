// The line versions: every workstation, group and worker of each version,
// the model name, the machine count of version 4, the versions that build
// nothing, and the table-to-section links.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "generation/tbaza_kryteriow.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tbazakalendarzy.h"
#include "model/tkompetencja.h"
#include "model/tsystemprodukcyjny.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// "#" in the pattern numbered from od to do.
QStringList SeriaSysMM(const char* wzor, int od, int doN)
{
    // Both ends are included and every "#" in the pattern is replaced, so "M#|M#|Stol|Stol|1" from
    // 1 to 2 gives "M1|M1|Stol|Stol|1" and "M2|M2|Stol|Stol|1". The list is empty when od is above
    // doN.
    QStringList l;
    for (int i = od; i <= doN; ++i)
        l << QString::fromUtf8(wzor).replace(u'#', QString::number(i));
    return l;
}

// Each workstation as "Id|Nazwa|Kod|Workcenter|capacity", in list order;
// each on the first calendar.
QStringList StanowiskaSysMM()
{
    QStringList l;
    // Calendars are compared by address, so a second calendar with equal content would not pass.
    const TKalendarz* pierwszy = BazaKalendarzy()->ListaKalendarzy.front().get();
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        EXPECT_EQ(ws->wKalendarza, pierwszy) << ws->Id.toStdString();
        l << QStringList{ws->Id, ws->Nazwa, ws->Kod, ws->Workcenter, QString::number(ws->Pojemnosc)}.join(u'|');
    }
    return l;
}

// Each group as "Id|Nazwa", then its workers "Id|Nazwa|Kod", each with one
// link of count, minimum and maximum 1 listed in the group.
QStringList GrupySysMM()
{
    QStringList l;
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    const TKalendarz* pierwszy = BazaKalendarzy()->ListaKalendarzy.front().get();
    // Counts the workers reached through the groups, for the comparison after the loops.
    std::size_t pracownikow = 0;
    for (const auto& g : sp.ListaGrupKompetencji) {
        l << g->Id + u'|' + g->Nazwa;
        for (const TKompetencja* k : g->ListaKompetencji) {
            EXPECT_EQ(k->wGrupyKompetencji, g.get());
            EXPECT_EQ(k->LiczbaLubPriorytet, 1);
            EXPECT_EQ(k->LiczbaLubPriorytetMin, 1);
            EXPECT_EQ(k->LiczbaLubPriorytetMax, 1);
            const TPracownik* p = k->wPracownika;
            // One link per worker means that nobody is listed under two groups or counted twice.
            EXPECT_EQ(p->ListaKompetencji.size(), 1u);
            EXPECT_EQ(p->wKalendarza, pierwszy);
            l << p->Id + u'|' + p->Nazwa + u'|' + p->Kod;
            ++pracownikow;
        }
    }
    // Equal numbers show that no worker of the system stands outside the groups.
    EXPECT_EQ(pracownikow, sp.ListaPracownikow.size());
    return l;
}

// Joins the parts in the order given. That order counts, because the tests compare whole lists.
QStringList PlusSysMM(std::initializer_list<QStringList> czesci)
{
    QStringList l;
    for (const QStringList& c : czesci)
        l << c;
    return l;
}

// Six carriers and then four cranes, each crane in a group of its own. Versions 1 and 0 both
// expect this list.
QStringList GrupySuwnicSysMM()
{
    return PlusSysMM({{"gZaw|Zawieszki"},
                      SeriaSysMM("Zaw#|Zawieszka #|Zaw", 1, 6),
                      {"gSuwC1|Suwnice C1", "SuwC1|Suwnica C1|SuwC1", "gSuwC2|Suwnice C2", "SuwC2|Suwnica C2|SuwC2",
                       "gSuwC3|Suwnice C3", "SuwC3|Suwnica C3|SuwC3", "gSuwC4|Suwnice C4", "SuwC4|Suwnica C4|SuwC4"}});
}

// One group with six vehicles, expected by versions 3 and 4 alike.
QStringList GrupaAGVSysMM()
{
    return PlusSysMM({{"gAGV|AGVs"}, SeriaSysMM("AGV#|AGV #|AGV", 1, 6)});
}

struct TWersjaSysMM {
    // The number passed to UtworzSystem_MM, except for 0, which marks the entry that is built in
    // two steps.
    int wersja;
    QStringList stanowiska;
    QStringList grupy;
};

class SystemyMM : public zorv::test::CentralObjectTest {};

TEST_F(SystemyMM, EachVersionBuildsItsWorkstationsGroupsAndWorkersInOrder)
{
    // The four buffer places, each of capacity 1, stand in the middle of the lists of versions 1
    // and 0.
    const QStringList bufory = PlusSysMM({SeriaSysMM("Bi#|Bin #|Bufor|Bin|1", 1, 2),
                                          SeriaSysMM("Bo#|Bout #|Bufor|Bout|1", 1, 2)});
    const TWersjaSysMM wersje[] = {
        {1,
         PlusSysMM({SeriaSysMM("St#|Stół #|Stol|Stol|1", 1, 6), SeriaSysMM("T#|Takt #|Linia|T#|1", 16, 17),
                    SeriaSysMM("sysT#|sysT #|sysT#|sysT13|1", 1, 3), SeriaSysMM("sysT#|sysT #|sysT#|sysT46|1", 4, 6),
                    bufory,
                    {"sysTP1|sysTP1|sysTP1|sysTP1|1", "sysTBo|sysTBo|sysTBo|sysTBo|1",
                     "sysTBi|sysTBi|sysTBi|sysTBi|1", "sysTC34|sysTC34|sysTC34|sysTC34|1"}}),
         GrupySuwnicSysMM()},
        {2,
         PlusSysMM({SeriaSysMM("M#|M#|Stol|Stol|1", 1, 6),
                    {"SM8|St08|Linia|T16|1", "SM9|St09|Linia|T17|1"},
                    SeriaSysMM("sysT#|sysT#|sysT#|sysT|1", 1, 6),
                    {"sysTP1|sysTP1|sysTP1|sysTP1|1"}}),
         PlusSysMM({{"gZaw|Zawiesia"}, SeriaSysMM("Zaw#|Zawiesie #|Zaw", 1, 6)})},
        {3,
         PlusSysMM({SeriaSysMM("M#|M#|Stol|Stol|1", 1, 10),
                    {"L1|Main line station L1|Line|Line|1"},
                    SeriaSysMM("T.M#|Transport to and from workstation M#|T.>M>#|T.M|1", 1, 10),
                    {"T.P1P2|T.P1P2|T.P1P2|T.P1P2|1", "T.P0P1|T.P0P1|T.P0P1|T.P0P1|1"}}),
         GrupaAGVSysMM()},
        {4,
         PlusSysMM({SeriaSysMM("M#|M#|Stol|Stol|1", 1, 14),
                    {"L1|Main line L1|Line|Line|1", "TP1P2|T.P1>P2|TP1P2|T.P1P2|5", "TP2Mx|T.P2>Mx|TP2Mx|T.P2Mx|1",
                     "TP0P1|T.P0>P1|TP0P1|T.P0P1|1", "TMxP0.1|T.Mx>P0|TMxP0|T.MxP0|1",
                     "TMxP0.2|T.Mx>P0|TMxP0|T.MxP0|1"}}),
         GrupaAGVSysMM()},
        // Version 0, called by nothing, on the skeleton of an unknown version.
        {0,
         PlusSysMM({SeriaSysMM("St#|Stół #|Stol|Stol|1", 1, 6), SeriaSysMM("T#|Takt #|Linia|T#|1", 16, 17),
                    SeriaSysMM("sysT#|sysT #|sysT#|sysT|1", 1, 6), bufory,
                    {"sysTBo|sysTBo|sysTBo|sysTBo|1", "sysTBi|sysTBi|sysTBi|sysTBi|1"}}),
         GrupySuwnicSysMM()},
    };
    // The versions are built one after another on the same central object, so anything left from
    // the one before would show up as an extra line.
    for (const TWersjaSysMM& w : wersje) {
        SCOPED_TRACE(w.wersja);
        if (w.wersja == 0) {
            // Version 5 builds no workstations, so all those found afterwards come from the call
            // on the next line.
            ObslugaMM().UtworzSystem_MM(5);
            ObslugaMM().UtworzStanowiskaIZasobyDodatkowe(1);
        } else {
            // Edit23 is not touched in this test, and version 4 then has 14 machines. An
            // unreadable text gives 12, as the machine count test shows.
            ObslugaMM().UtworzSystem_MM(w.wersja);
        }
        EXPECT_EQ(StanowiskaSysMM(), w.stanowiska);
        EXPECT_EQ(GrupySysMM(), w.grupy);
        // Still one calendar after several builds: each build replaces the calendar and does not
        // add to it.
        EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
    }
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(SystemyMM, VersionOneNamesTheModelAndTheMainWindowFollows)
{
    // Another version goes first, so the caption checked at the end must have been set by version
    // 1.
    ObslugaMM().UtworzSystem_MM(2);
    EXPECT_NE(StanOknaGlownego().Caption, QStringLiteral("TovMM_przesuwnice - ZoRV"));
    // The settings read afterwards may give the model the owner's name; the
    // caption keeps the line's.
    ObslugaMM().UtworzSystem_MM(1);
    EXPECT_EQ(StanOknaGlownego().Caption, QStringLiteral("TovMM_przesuwnice - ZoRV"));
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
}

TEST_F(SystemyMM, TheMachineCountOfVersionFourComesFromItsEdit)
{
    // A large count is numbered as the scan of the list would number it.
    const std::pair<const char*, int> przypadki[] = {{"x", 12}, {"0", 0}, {"-3", 0}, {"3", 3}, {"20000", 20000}};
    // Unreadable text falls back to 12 machines and a negative count becomes 0.
    for (const auto& [tekst, maszyn] : przypadki) {
        SCOPED_TRACE(tekst);
        ObslugaMM().Okno.Edit23 = QString::fromLatin1(tekst);
        ObslugaMM().UtworzSystem_MM(4);
        const auto& lista = SystemProdukcyjny()->ListaStanowisk;
        // Six workstations follow the machines: L1, three single transports and the two with the
        // code TMxP0. For "3" that makes nine.
        ASSERT_EQ(lista.size(), static_cast<std::size_t>(maszyn + 6));
        // Indexes count from 0, so the place right after the machines has the machine count as its
        // index: 3 for "3".
        EXPECT_EQ(lista[static_cast<std::size_t>(maszyn)]->Id, QStringLiteral("L1"));
        // Without machines there is no last one to look at, and maszyn - 1 would be no valid
        // index.
        if (maszyn > 0) {
            EXPECT_EQ(lista[static_cast<std::size_t>(maszyn - 1)]->Id, QStringLiteral("M%1").arg(maszyn));
            // Instance numbers count from 1 in list order, so M3 at index 2 has number 3 and the
            // last of nine workstations has 9.
            EXPECT_EQ(lista[static_cast<std::size_t>(maszyn - 1)]->NrInstancji, maszyn);
        }
        EXPECT_EQ(lista.back()->NrInstancji, maszyn + 6);
    }
}

TEST_F(SystemyMM, AnUnknownVersionLeavesOnlyTheSkeletonsCalendarAndExpert)
{
    for (int wersja : {5, 0, -1}) {
        SCOPED_TRACE(wersja);
        // A full line is built first, so the empty lists below show that an unknown version clears
        // the old model and does not simply add nothing.
        ObslugaMM().UtworzSystem_MM(1);
        ObslugaMM().UtworzSystem_MM(wersja);
        const TSystemProdukcyjny& sp = *SystemProdukcyjny();
        EXPECT_TRUE(sp.ListaStanowisk.empty());
        EXPECT_TRUE(sp.ListaPracownikow.empty());
        EXPECT_TRUE(sp.ListaGrupKompetencji.empty());
        EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
        EXPECT_EQ(BazaKryteriow()->ListaEkspertow.size(), 1u);
        EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    }
}

TEST_F(SystemyMM, BuildingTwiceGivesTheSameIdentifiersEvenAfterAStop)
{
    ObslugaMM().UtworzSystem_MM(1);
    // The first build is recorded as text, because its objects do not survive the second.
    const QStringList stanowiska = StanowiskaSysMM();
    const QStringList grupy = GrupySysMM();
    // A stop left over from a run does not keep the line from being built.
    O_S->Stop = true;
    // The remark is set along with the stop; both must be reset by the build.
    O_S->Uwagi = QStringLiteral("notatka");
    ObslugaMM().UtworzSystem_MM(1);
    EXPECT_EQ(StanowiskaSysMM(), stanowiska);
    EXPECT_EQ(GrupySysMM(), grupy);
    EXPECT_FALSE(O_S->Stop);
    EXPECT_TRUE(O_S->Uwagi.isEmpty());
}

TEST_F(SystemyMM, TheHandlerOutlivesEmptyingTheModel)
{
    // The reference is kept across the emptying so that its address can be compared afterwards.
    TTovMM_Obsluga& mm = ObslugaMM();
    EXPECT_EQ(mm.Takt, 240);
    EXPECT_EQ(mm.LiczbaWierszySekwencja, 134);
    EXPECT_TRUE(mm.plikDanych.isEmpty());
    mm.UstawTakt(QStringLiteral("300"));
    // Text that is no number leaves the row count at 134.
    mm.UstawLiczbeWierszySekwencji(QStringLiteral("abc"));
    O_S->RPX_LikwidacjaStrukturObiektowych();
    ObslugaMM().UtworzSystem_MM(2);
    // The same handler object is still in use, and the takt of 300 set before the emptying is
    // still there.
    EXPECT_EQ(&ObslugaMM(), &mm);
    EXPECT_EQ(mm.Takt, 300);
    EXPECT_EQ(mm.LiczbaWierszySekwencja, 134);
    // A number with a letter after it is refused as a whole: the takt goes back to 240, not to 12,
    // and does not stay at 300.
    mm.UstawTakt(QStringLiteral("12a"));
    EXPECT_EQ(mm.Takt, 240);
}

TEST_F(SystemyMM, TablesAreLinkedWithTheirSectionsBothWays)
{
    // Version 2 has tables M1 to M6 and sections sysT1 to sysT6, which are paired by equal number.
    ObslugaMM().UtworzSystem_MM(2);
    // Set to 0 so that the 1 found at the end can only come from the linking.
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
    ObslugaMM().PowiazanieZasobow();
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    for (int k = 1; k <= 6; ++k) {
        const TStanowisko* m = sp.StanowiskoById(QStringLiteral("M%1").arg(k), false);
        const TStanowisko* t = sp.StanowiskoById(QStringLiteral("sysT%1").arg(k), false);
        // Both directions are checked, since each workstation holds its own pointer to the other.
        EXPECT_EQ(m->wZasoboPowiazanego, t) << k;
        EXPECT_EQ(t->wZasoboPowiazanego, m) << k;
    }
    // SM8 is a workstation of the line but not a table, so it stays without a partner.
    EXPECT_EQ(sp.StanowiskoById(QStringLiteral("SM8"), false)->wZasoboPowiazanego, nullptr);
    EXPECT_EQ(O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl, 1);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

TEST_F(SystemyMM, LinkingAModelTooSmallForTheLineReportsAndChangesNothing)
{
    // Version 4 with four machines has ten workstations; version 1 without
    // its groups has the workstations but no carrier group.
    const std::function<void()> modele[] = {
        [] {
            ObslugaMM().Okno.Edit23 = QStringLiteral("4");
            ObslugaMM().UtworzSystem_MM(4);
        },
        [] {
            ObslugaMM().UtworzSystem_MM(1);
            // The first group is removed until none is left, so no index has to be adjusted as the
            // list shrinks.
            while (!SystemProdukcyjny()->ListaGrupKompetencji.empty())
                SystemProdukcyjny()->UsunGrupeKompetencji(0);
        }};
    for (const auto& model : modele) {
        model();
        // Only messages of the linking are to be counted, not those of building the model.
        zorv::test::ScriptedDialogs().Clear();
        O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
        ObslugaMM().PowiazanieZasobow();
        // Every workstation is checked, so links made for some pairs before the failure was
        // noticed would fail here.
        for (const auto& ws : SystemProdukcyjny()->ListaStanowisk)
            EXPECT_EQ(ws->wZasoboPowiazanego, nullptr);
        // The option must keep its 0 as well: it may change only when the linking succeeds.
        EXPECT_EQ(O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl, 0);
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
    }
}

} // namespace
