/*
 * Builds small process structures straight into a live programme and system. The chain, diamond
 * and plain-operation builders all end in DodajProces, and links between processes are made only
 * by Polacz. The processes, workstations, workers and groups are created by calls on the programme
 * or system, so the pointers handed back are for use, not for deletion. LicznikUsuwania works
 * apart from these: it occupies a global hook for as long as it lives.
 */
#include "support/modelbuilder.h"

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/twariantoperacji.h"
#include "model/usuwanieobiektow.h"

namespace zorv::test {

TProgramProdukcji& ModelTest::Program() const
{
    return *ProgramProdukcji();
}

TSystemProdukcyjny& ModelTest::System() const
{
    return *SystemProdukcyjny();
}

TProcesTech* DodajProces(TProgramProdukcji& pp, std::initializer_list<int32_t> czasy, TStanowisko* ws)
{
    TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
    for (const int32_t t : czasy) {
        TOperacjaTech* op = p->DodajOperacje(true);
        if (ws)
            op->DodajUsunWariant(ws, true)->t = t;
    }
    return p;
}

TProcesTech* DodajProcesOperacji(TProgramProdukcji& pp, const std::vector<TOperacjaModelu>& operacje)
{
    TProcesTech* proces = DodajProces(pp, {}, nullptr);
    for (const TOperacjaModelu& o : operacje) {
        TOperacjaTech* op = proces->DodajOperacje(true);
        for (const TWariantModelu& w : o.warianty) {
            TWariantOperacji* wariant = op->DodajUsunWariant(w.stanowisko, true);
            wariant->t = w.t;
            wariant->tpz = w.tpz;
            wariant->Koszt = w.koszt;
        }
        for (const TWymaganieModelu& k : o.wymagania)
            op->DodajKompetencje(nullptr, k.grupa, k.min, k.max, k.tWlasny, -1, 0);
    }
    return proces;
}

// Both lists are written because each side is read on its own. There is no check for an existing
// link, so a second call with the same pair leaves duplicates in both lists.
void Polacz(TProcesTech* poprzednik, TProcesTech* nastepnik)
{
    nastepnik->ListaPoprzednikowProcesu.push_back(poprzednik);
    poprzednik->ListaNastepnikowProcesu.push_back(nastepnik);
}

// With n = 3 the links are 0-1 and 1-2; the first process gets no predecessor. With n = 0 the
// result is empty.
std::vector<TProcesTech*> Lancuch(TProgramProdukcji& pp, int32_t n, TStanowisko* ws)
{
    std::vector<TProcesTech*> procesy;
    for (int32_t i = 0; i < n; ++i) {
        procesy.push_back(DodajProces(pp, {1}, ws));
        if (i > 0)
            Polacz(procesy[static_cast<std::size_t>(i - 1)], procesy.back());
    }
    return procesy;
}

// dol is created last, which puts it at the end of the programme. With szerokosc 0, gora and dol
// exist but stay unlinked.
Diament ZbudujDiament(TProgramProdukcji& pp, int32_t szerokosc, TStanowisko* ws)
{
    Diament d;
    d.gora = DodajProces(pp, {1}, ws);
    for (int32_t i = 0; i < szerokosc; ++i) {
        d.srodek.push_back(DodajProces(pp, {1}, ws));
        Polacz(d.gora, d.srodek.back());
    }
    d.dol = DodajProces(pp, {1}, ws);
    for (TProcesTech* s : d.srodek)
        Polacz(s, d.dol);
    return d;
}

std::vector<TStanowisko*> DodajStanowiska(TSystemProdukcyjny& sp, int32_t n)
{
    std::vector<TStanowisko*> stanowiska;
    for (int32_t i = 0; i < n; ++i)
        stanowiska.push_back(sp.DodajStanowisko(nullptr, nullptr));
    return stanowiska;
}

TGrupaKompetencji* DodajGrupe(TSystemProdukcyjny& sp, int32_t czlonkow)
{
    TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
    for (int32_t i = 0; i < czlonkow; ++i) {
        TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
        // The worker makes the competence, and the group lists the same object, so both ends share
        // one link.
        g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, 1));
    }
    return g;
}

LicznikUsuwania::LicznikUsuwania()
{
    // The hook captures this, so the counter must not be copied or moved. A second live counter
    // would replace the first one's hook, and whichever is destroyed first clears the hook for
    // both.
    HakPrzedUsunieciemObiektuModelu() = [this] { ++liczba; };
}

LicznikUsuwania::~LicznikUsuwania()
{
    HakPrzedUsunieciemObiektuModelu() = nullptr;
}

QStringList ProcesyInstancji(const TZlecenieProd& z)
{
    QStringList ids;
    // An instance without a technological process gives an empty Id, which keeps the positions
    // aligned with ListaProcesowZ.
    for (const auto& pz : z.ListaProcesowZ)
        ids << (pz->wProcesuT ? pz->wProcesuT->Id : QString());
    return ids;
}

} // namespace zorv::test
