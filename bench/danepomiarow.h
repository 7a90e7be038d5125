// Shared by the benchmarks of schedules: the model they run on (the central
// object, workstations, a programme of processes of operations on random
// workstations with orders drawn from them), a schedule built from it and
// its fields placed one after another. The generator is seeded once, so a
// benchmark builds the same workload on every run.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogs.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

inline constexpr int32_t kStanowisk = 20;
inline constexpr int32_t kProcesow = 50;
inline constexpr int32_t kOperacji = 10;

// The central object with its model for the length of a benchmark, the
// generator seeded with 1.
class TRdzenPomiaru {
public:
    TRdzenPomiaru()
    {
        UtworzO_S();
        O_S->KonstruktoryRPX();
        RandSeed = 1;
    }
    ~TRdzenPomiaru() { ZwolnijO_S(); }
    TRdzenPomiaru(const TRdzenPomiaru&) = delete;
    TRdzenPomiaru& operator=(const TRdzenPomiaru&) = delete;
};

// Scripted dialogs in place of the windows' ones, so a measured command
// never waits for an answer; returned for the answers a benchmark gives.
inline TScriptedDialogs& ZainstalujDialogiPomiaru()
{
    auto skrypt = std::make_unique<TScriptedDialogs>();
    TScriptedDialogs& dialogi = *skrypt;
    SetDialogService(std::move(skrypt));
    return dialogi;
}

// kStanowisk workstations in the system, each handed to ustaw (for its
// breaks) as soon as it is added.
inline void DodajStanowiska(const std::function<void(TSystemProdukcyjny&, TStanowisko&)>& ustaw = {})
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
        if (ustaw)
            ustaw(sp, *ws);
    }
}

// Fisher-Yates on the program's generator.
template <class Lista>
void Wymieszaj(Lista& lista)
{
    for (std::size_t i = lista.size(); i > 1; --i)
        std::swap(lista[i - 1], lista[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
}

// A variant of the operation on a workstation of the system drawn at
// random, of 1 to 20 time units a piece; nullptr, with nothing more drawn,
// when the operation has a variant there already. A caller that draws more
// for the variant does so in a statement of its own: in
// `DodajLosowyWariant(op)->tpz = Random(10)` the right side is drawn first.
inline TWariantOperacji* DodajLosowyWariant(TOperacjaTech& op)
{
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    TStanowisko* ws = stanowiska[static_cast<std::size_t>(Random(static_cast<int32_t>(stanowiska.size())))].get();
    if (op.WariantByWStanowiska(ws))
        return nullptr;
    TWariantOperacji* w = op.DodajUsunWariant(ws, true);
    w->t = 1 + Random(20);
    return w;
}

// The operation's only variant: the first one always gets a workstation.
inline void JedenLosowyWariant(TOperacjaTech& op, int32_t)
{
    DodajLosowyWariant(op);
}

inline void OdJednejDoStuSztuk(TZlecenieProd& z)
{
    z.LiczbaSztuk_wZleceniu = 1 + Random(100);
}

// Empties the programme, then adds kProcesow processes of `operacji`
// operations, each operation handed to `operacja` with its position in the
// process (for its variants), and `zlecen` orders of processes drawn at
// random, each handed to `zlecenie` (for its quantity and dates).
inline void ZbudujProgram(int32_t zlecen,
                          const std::function<void(TOperacjaTech&, int32_t)>& operacja = JedenLosowyWariant,
                          const std::function<void(TZlecenieProd&)>& zlecenie = OdJednejDoStuSztuk,
                          int32_t operacji = kOperacji)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < operacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            if (operacja)
                operacja(*op, o);
        }
    }
    const auto procesow = static_cast<int32_t>(pp.ListaProcesowT.size());
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z = pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(procesow))].get(),
                                             nullptr, true);
        if (zlecenie)
            zlecenie(*z);
    }
}

// A schedule of the programme, built as the history builds one without a
// source and held in the history until HistoriaRS()->Czyszczenie().
inline THarm_RS& HarmonogramProgramu()
{
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    return *historia.HistoriaZmianHarmonogramu.back();
}

inline std::vector<THZlecenie*> ZleceniaHarmonogramu(const THarm_RS& wh)
{
    std::vector<THZlecenie*> zlecenia;
    for (const auto& hz : wh.ListaHZlecen)
        zlecenia.push_back(hz.get());
    return zlecenia;
}

// Every field of the schedule: order by order, process by process.
inline std::vector<THPole*> PolaHarmonogramu(const THarm_RS& wh)
{
    std::vector<THPole*> pola;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                pola.push_back(pole.get());
    return pola;
}

// Puts the field on the workstation from start to koniec, with one
// complement over that span; returns the complement.
inline TUzupelnienieHPola& Ustaw(THPole& pole, THStanowisko& whs, int32_t start, int32_t koniec)
{
    pole.SettRozp(start);
    pole.tZak = koniec;
    pole.Ustawione = true;
    pole.wHStanowiska = &whs;
    whs.ListaHPol.push_back(&pole);
    return *whs.DodajUzupelnienie(&pole, nullptr);
}

// Places the fields of the orders, taken in the order given, one after
// another on the workstations of their variants: each starts when both its
// workstation is free and the field before it in its process has ended,
// and lasts its batch's work (pieces times unit time). Each placed field is
// handed to `ustawione` with its complement and its work.
inline void RozmiescKolejno(THarm_RS& wh, const std::vector<THZlecenie*>& zlecenia,
                            const std::function<void(THPole&, TUzupelnienieHPola&, int32_t)>& ustawione = {})
{
    std::map<const THStanowisko*, int32_t> wolneOd;
    for (THZlecenie* hz : zlecenia)
        for (const auto& hp : hz->ListaHProcesow) {
            int32_t koniecPoprzedniego = 0;
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko& whs = *HStanowiskoByIDStanowiska(wh, StanowiskoHPola(*pole)->Id);
                int32_t& wolne = wolneOd[&whs];
                const int32_t praca = hz->LiczbaSztuk * pole->wWariantu->t;
                const int32_t start = std::max(wolne, koniecPoprzedniego);
                TUzupelnienieHPola& wuz = Ustaw(*pole, whs, start, start + praca);
                wolne = koniecPoprzedniego = pole->tZak;
                if (ustawione)
                    ustawione(*pole, wuz, praca);
            }
        }
}

// A job shop of the classic shape (10 x 10, 20 x 15, ...): `zlecen` orders
// of one piece, each of its own process of one operation per workstation,
// every operation with one variant, the workstations in an order drawn for
// each process and unit times drawn from 1 to 99; no set-ups, calendars
// and workers not used. Returns the lower bound of the makespan: the
// longest order or the busiest workstation, whichever is longer.
inline int32_t ZbudujGniazdoKlasyczne(int32_t zlecen, int32_t stanowisk)
{
    O_S->UstawieniaINI.UseCalendars = false;
    O_S->UstawieniaINI.UseSetupTimes = false;
    O_S->UstawieniaINI.UseHRPlanning = false;
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    std::vector<TStanowisko*> stanowiska;
    for (int32_t m = 0; m < stanowisk; ++m)
        stanowiska.push_back(sp.DodajStanowisko(nullptr, nullptr));
    TProgramProdukcji& pp = *ProgramProdukcji();
    std::vector<int32_t> obciazenie(static_cast<std::size_t>(stanowisk), 0);
    int32_t najdluzszeZlecenie = 0;
    for (int32_t j = 0; j < zlecen; ++j) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        std::vector<int32_t> kolejnosc(static_cast<std::size_t>(stanowisk));
        for (int32_t m = 0; m < stanowisk; ++m)
            kolejnosc[static_cast<std::size_t>(m)] = m;
        Wymieszaj(kolejnosc);
        int32_t dlugosc = 0;
        for (int32_t m : kolejnosc) {
            TWariantOperacji* w =
                proces->DodajOperacje(true)->DodajUsunWariant(stanowiska[static_cast<std::size_t>(m)], true);
            w->t = 1 + Random(99);
            dlugosc += w->t;
            obciazenie[static_cast<std::size_t>(m)] += w->t;
        }
        najdluzszeZlecenie = std::max(najdluzszeZlecenie, dlugosc);
        TZlecenieProd* z = pp.DodajZlecenieP(proces, nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1;
        z->LiczbaSztuk_wPartii = 1;
    }
    return std::max(najdluzszeZlecenie, *std::max_element(obciazenie.begin(), obciazenie.end()));
}
