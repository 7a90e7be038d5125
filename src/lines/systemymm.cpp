/*
 * Creates the workstations, competence groups and workers of a line version from tables held as
 * data. The version functions return the tables, WersjaSystemuMM keeps them, and
 * DodajZasobyWersjiMM expands each row into numbered objects. The handler's methods at the end
 * each pick one version; only the version 4 method supplies a machine count. Stations are added
 * row by row, so the order of rows decides their list positions, which other code relies on.
 */
#include "lines/systemymm.h"

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/numeracjaseryjna.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tkompetencja.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/textparsing.h"

namespace {

using W = TWierszStanowiskMM;

// The hangers and the four cranes of versions 0 and 1.
std::vector<TGrupaMM> GrupySuwnicMM()
{
    // The "#" in the worker's texts becomes 1 to 6, but the code "Zaw" has none, so all six
    // workers share it.
    std::vector<TGrupaMM> g = {{"gZaw", "Zawieszki", "Zaw#", "Zawieszka #", "Zaw", 6}};
    // Each crane is a group of its own with one worker. Its texts carry the crane's name instead
    // of "#", so numbering leaves them unchanged.
    for (const QString c : {"C1", "C2", "C3", "C4"})
        g.push_back({"gSuw" + c, "Suwnice " + c, "Suw" + c, "Suwnica " + c, "Suw" + c, 1});
    return g;
}

TWersjaSystemuMM Wersja1MM()
{
    // Row order matters: the six tables take positions 0 to 5 and the two takts 6 and 7, so the
    // sections land on 8 to 13. PowiazanieZasobow pairs position i with i + 8, which fits when the
    // station list starts out empty.
    return {{{"St#", QString::fromUtf8("Stół #"), "Stol", "Stol", 1, 6},
             {"T#", "Takt #", "Linia", "T#", 16, 17},
             {"sysT#", "sysT #", "sysT#", "sysT13", 1, 3},
             {"sysT#", "sysT #", "sysT#", "sysT46", 4, 6},
             {"Bi#", "Bin #", "Bufor", "Bin", 1, 2},
             {"Bo#", "Bout #", "Bufor", "Bout", 1, 2},
             {"sysTP1", "sysTP1", "sysTP1", "sysTP1"},
             {"sysTBo", "sysTBo", "sysTBo", "sysTBo"},
             {"sysTBi", "sysTBi", "sysTBi", "sysTBi"},
             {"sysTC34", "sysTC34", "sysTC34", "sysTC34"}},
            GrupySuwnicMM()};
}

// Version 1 with one workcenter for the six sections and without the
// sections of P1 and of the rail between C3 and C4.
TWersjaSystemuMM Wersja0MM()
{
    TWersjaSystemuMM w = Wersja1MM();
    std::vector<W>& s = w.Stanowiska;
    // The row for sections 4 to 6 goes because the remaining section row is widened to 6 below;
    // keeping both would create those sections twice.
    std::erase_if(s, [](const W& r) { return r.Workcenter == "sysT46" || r.Id == "sysTP1" || r.Id == "sysTC34"; });
    for (W& r : s)
        if (r.Workcenter == "sysT13") {
            r.Workcenter = QStringLiteral("sysT");
            r.Do = 6;
        }
    return w;
}

TWersjaSystemuMM Wersja2MM()
{
    // The tables, two single stations and six sections keep the offset of 8 between a table and
    // its section. A row with equal bounds makes one station with a fixed number: the first "SM#"
    // row gives SM8, named St08.
    return {{{"M#", "M#", "Stol", "Stol", 1, 6},
             {"SM#", "St0#", "Linia", "T16", 8, 8},
             {"SM#", "St0#", "Linia", "T17", 9, 9},
             {"sysT#", "sysT#", "sysT#", "sysT", 1, 6},
             {"sysTP1", "sysTP1", "sysTP1", "sysTP1"}},
            {{"gZaw", "Zawiesia", "Zaw#", "Zawiesie #", "Zaw", 6}}};
}

const TGrupaMM kGrupaAGV = {"gAGV", "AGVs", "AGV#", "AGV #", "AGV", 6};

TWersjaSystemuMM Wersja3MM()
{
    // Ten tables and one main line station come first, so the transport for M1 to M10 starts at
    // position 11 of an empty list.
    return {{{"M#", "M#", "Stol", "Stol", 1, 10},
             {"L#", "Main line station L#", "Line", "Line", 1, 1},
             {"T.M#", "Transport to and from workstation M#", "T.>M>#", "T.M", 1, 10},
             {"T.P1P2", "T.P1P2", "T.P1P2", "T.P1P2"},
             {"T.P0P1", "T.P0P1", "T.P0P1", "T.P0P1"}},
            {kGrupaAGV}};
}

TWersjaSystemuMM Wersja4MM()
{
    // The first row's length varies, so the positions of all later rows move with the machine
    // count: with 14 machines, L1 is at position 14 of an empty list. The 1, 1 before the capacity
    // 5 must be written out, because the fields are filled in order.
    return {{{"M#", "M#", "Stol", "Stol", 1, kZmiennaLiczba},
             {"L#", "Main line L#", "Line", "Line", 1, 1},
             {"TP1P2", "T.P1>P2", "TP1P2", "T.P1P2", 1, 1, 5},
             {"TP2Mx", "T.P2>Mx", "TP2Mx", "T.P2Mx"},
             {"TP0P1", "T.P0>P1", "TP0P1", "T.P0P1"},
             {"TMxP0.#", "T.Mx>P0", "TMxP0", "T.MxP0", 1, 2}},
            {kGrupaAGV}};
}

QString NumerowanyMM(const QString& wzor, int32_t n)
{
    // QString::replace changes the string in place, hence the copy. Every "#" is replaced, and a
    // text without one comes back as it was.
    return QString(wzor).replace(u'#', QString::number(n));
}

void DodajStanowiskoMM(const TWierszStanowiskMM& w, int32_t n, TKalendarz* kalendarz)
{
    TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    ProgramProdukcji()->KopiujUsunStanowisko(nullptr, ws, true);
    ws->Id = NumerowanyMM(w.Id, n);
    ws->Nazwa = NumerowanyMM(w.Nazwa, n);
    ws->Kod = NumerowanyMM(w.Kod, n);
    ws->Workcenter = NumerowanyMM(w.Workcenter, n);
    ws->Pojemnosc = w.Pojemnosc;
    ws->wKalendarza = kalendarz;
}

void DodajGrupeMM(const TGrupaMM& g, TKalendarz* kalendarz)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    // The group is made before its workers because each worker's competence is created for it and
    // then entered in the group's own list.
    TGrupaKompetencji* grupa = sp.DodajGrupeKompetencji(nullptr);
    grupa->Id = g.Id;
    grupa->Nazwa = g.Nazwa;
    for (int32_t m = 1; m <= g.LiczbaPracownikow; ++m) {
        TPracownik* p = sp.DodajPracownika(nullptr, kalendarz, true);
        p->Id = NumerowanyMM(g.IdPracownika, m);
        p->Nazwa = NumerowanyMM(g.NazwaPracownika, m);
        p->Kod = NumerowanyMM(g.KodPracownika, m);
        grupa->ListaKompetencji.push_back(p->DodajKompetencje(p, grupa, 1));
    }
}

} // namespace

const TWersjaSystemuMM& WersjaSystemuMM(int32_t wersja)
{
    // Built once, on the first call, so the returned reference stays valid for later callers. The
    // number indexes the array directly and must be 0 to 4.
    static const TWersjaSystemuMM wersje[] = {Wersja0MM(), Wersja1MM(), Wersja2MM(), Wersja3MM(), Wersja4MM()};
    return wersje[wersja];
}

void DodajZasobyWersjiMM(const TWersjaSystemuMM& w, int32_t LiczbaMaszyn)
{
    // The machine count is the planner's: numbering by a scan of the list
    // per machine would make a large line take time n squared.
    const TNumeracjaSeryjna numeracja;
    const auto& kalendarze = BazaKalendarzy()->ListaKalendarzy;
    // Without any calendar the resources are still created, with a null calendar pointer.
    TKalendarz* kalendarz = kalendarze.empty() ? nullptr : kalendarze.front().get();
    for (const TWierszStanowiskMM& wiersz : w.Stanowiska) {
        // Only the marker -1 is replaced by the machine count; other rows keep their own end. The
        // bounds are inclusive, so 16 to 17 makes two stations.
        const int32_t ostatni = wiersz.Do == kZmiennaLiczba ? LiczbaMaszyn : wiersz.Do;
        for (int32_t n = wiersz.Od; n <= ostatni; ++n)
            DodajStanowiskoMM(wiersz, n, kalendarz);
    }
    for (const TGrupaMM& g : w.Grupy)
        DodajGrupeMM(g, kalendarz);
}

void TTovMM_Obsluga::UtworzStanowiskaIZasobyDodatkowe_V2(int32_t)
{
    // The number in the method's name is not the table index: V2 uses version 1. The count 0 has
    // no effect, as no row of this version has a variable end.
    DodajZasobyWersjiMM(WersjaSystemuMM(1), 0);
}

void TTovMM_Obsluga::UtworzStanowiskaIZasobyDodatkowe_Zozezovu(int32_t)
{
    DodajZasobyWersjiMM(WersjaSystemuMM(2), 0);
}

void TTovMM_Obsluga::UtworzStanowiskaIZasobyDodatkowe_ZIR25(int32_t)
{
    DodajZasobyWersjiMM(WersjaSystemuMM(3), 0);
}

void TTovMM_Obsluga::UtworzStanowiskaIZasobyDodatkowe_ZIR25_V2(int32_t)
{
    // The machine count comes from the window's text, not from the parameter. 12 applies only when
    // the text is not a whole number; the field itself starts at "14".
    DodajZasobyWersjiMM(WersjaSystemuMM(4), StrToIntDef(Okno.Edit23, 12));
}

void TTovMM_Obsluga::UtworzStanowiskaIZasobyDodatkowe(int32_t)
{
    DodajZasobyWersjiMM(WersjaSystemuMM(0), 0);
}
