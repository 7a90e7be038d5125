// Times the critical path of one order on a chain of processes and on a
// wide diamond at growing sizes. The time per process instance should stay
// about the same (linear growth).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "model/sciezkakrytyczna.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

namespace {

// Two operations in a row on the same workstation, with unit times t and 1; the builders below
// vary only the first.
TProcesTech* Proces(TProgramProdukcji& pp, TStanowisko* ws, int32_t t)
{
    TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
    p->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = t;
    p->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = 1;
    return p;
}

// Records the link on both sides, so that the graph can be walked either way. Nothing checks for
// duplicates, so each pair must be linked once.
void Polacz(TProcesTech* poprzednik, TProcesTech* nastepnik)
{
    nastepnik->ListaPoprzednikowProcesu.push_back(poprzednik);
    poprzednik->ListaNastepnikowProcesu.push_back(nastepnik);
}

// Returns the last process, from which the order is made; the others hang on it through their
// predecessor links. Unit times cycle from 1 to 7, so i = 6 gives 7 and i = 7 gives 1 again. With
// n = 0 the result is null.
TProcesTech* Lancuch(TProgramProdukcji& pp, TStanowisko* ws, int32_t n)
{
    TProcesTech* poprzedni = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        TProcesTech* p = Proces(pp, ws, 1 + i % 7);
        if (poprzedni)
            Polacz(poprzedni, p);
        poprzedni = p;
    }
    return poprzedni;
}

// Every middle process lies between the same two ends: a width of 1000 makes 1002 processes and
// 2000 links.
TProcesTech* Diament(TProgramProdukcji& pp, TStanowisko* ws, int32_t szerokosc)
{
    TProcesTech* gora = Proces(pp, ws, 3);
    TProcesTech* dol = Proces(pp, ws, 2);
    for (int32_t i = 0; i < szerokosc; ++i) {
        TProcesTech* s = Proces(pp, ws, 1 + i % 11);
        Polacz(gora, s);
        Polacz(s, dol);
    }
    return dol;
}

// The best of several runs, in microseconds.
double Czas(TZlecenieProd& z, void (*oblicz)(TZlecenieProd&))
{
    double najlepszy = 1e300;
    // All runs use the same order, so later ones start from whatever the earlier ones left in it.
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        oblicz(z);
        const auto koniec = std::chrono::steady_clock::now();
        najlepszy = std::min(najlepszy, std::chrono::duration<double, std::micro>(koniec - start).count());
    }
    return najlepszy;
}

void Wiersze(const char* nazwa, const std::function<TProcesTech*(TProgramProdukcji&, TStanowisko*, int32_t)>& buduj,
             bool przebiegi)
{
    std::printf("%s\n%10s %12s %14s", nazwa, "instances", "one pass us", "us/instance");
    if (przebiegi)
        std::printf(" %14s %14s", "passes us", "us/instance");
    std::printf("\n");
    for (const int32_t n : {1000, 2000, 4000, 8000}) {
        TProgramProdukcji& pp = *ProgramProdukcji();
        pp.Czyszczenie();
        TZlecenieProd* z = pp.DodajZlecenieP(buduj(pp, SystemProdukcyjny()->ListaStanowisk[0].get(), n), nullptr, true);
        // Divides by the instances the order holds, not by n, since the diamond adds two ends to
        // n.
        const double liczba = static_cast<double>(z->ListaProcesowZ.size());
        const double jeden = Czas(*z, &ObliczSciezkeKrytyczna_i_Luzy);
        std::printf("%10.0f %12.0f %14.3f", liczba, jeden, jeden / liczba);
        // The 8000 row leaves these two columns blank.
        if (przebiegi && n <= 4000) {
            const double wiele = Czas(*z, &ObliczSciezkeKrytyczna_i_LuzyPrzebiegami);
            std::printf(" %14.0f %14.3f", wiele, wiele / liczba);
        }
        std::printf("  (CrPath %d)\n", z->CrPath);
    }
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    // Must come before the tables, which take workstation 0 for every process.
    SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    Wiersze("chain", Lancuch, true);
    Wiersze("wide diamond", Diament, false);
    ZwolnijO_S();
    return 0;
}
