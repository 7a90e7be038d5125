// Times the dispatching sorts of a schedule's orders
// (SortowanieBabelkoweHZlecen), each order rule on its own, on schedules of
// 10,000, 20,000 and 40,000 orders of 10 operations over 20 workstations,
// shuffled before every sort. Each key is taken once per order (Palmer's
// index looks up the process's field on every workstation), so the time
// per order should grow only with log n: about the same from column to
// column, where a quadratic sort would double it.
#include <QString>
#include <cstdint>
#include <cstdio>
#include <map>

#include "danepomiarow.h"
#include "pomiar.h"
#include "schedule/sortowania.h"

namespace {

const char* const kReguly[] = {"minPrior",       "maxPrior", "MinDueDate", "MaxDueDate", "MinReleaseDate",
                               "MaxReleaseDate", "LPT",      "SPT",        "Gupta",      "Palmer"};

// Operations with random unit and set-up times; orders with random
// priorities, dates and quantities.
void ZbudujProgramDoSortowan(int32_t zlecen)
{
    ZbudujProgram(
        zlecen,
        [](TOperacjaTech& op, int32_t) {
            TWariantOperacji* w = DodajLosowyWariant(op);
            w->tpz = Random(10);
        },
        [](TZlecenieProd& z) {
            OdJednejDoStuSztuk(z);
            z.Priorytet = Random(100);
            z.SetReleaseDate(Random(10000));
            z.SetDueDate(Random(10000));
        });
}

// Milliseconds of each rule's sort on one schedule.
std::map<QString, double> Zmierz(int32_t skala)
{
    ZbudujProgramDoSortowan(10000 * skala);
    THarm_RS& wh = HarmonogramProgramu();
    std::map<QString, double> ms;
    for (const char* Jak : kReguly) {
        Wymieszaj(wh.ListaHZlecen);
        ms[QString::fromUtf8(Jak)] = Czas([&] { SortowanieBabelkoweHZlecen(wh, QString::fromUtf8(Jak)); });
    }
    HistoriaRS()->Czyszczenie();
    return ms;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    auto pomiary = ZmierzWSkalach(Zmierz);
    std::printf("orders of 10 operations over %d workstations, shuffled before each sort\n", kStanowisk);
    std::printf("%-15s %9s %9s %9s   %s\n", "rule", "ms 10k", "ms 20k", "ms 40k", "us/order at 1x, 2x, 4x");
    for (const char* Jak : kReguly) {
        const QString k = QString::fromUtf8(Jak);
        const auto us = [&](int32_t skala) { return 1000.0 * pomiary[skala][k] / (10000.0 * skala); };
        std::printf("%-15s %9.2f %9.2f %9.2f   %.3f %.3f %.3f\n", Jak, pomiary[1][k], pomiary[2][k], pomiary[4][k],
                    us(1), us(2), us(4));
    }
    return 0;
}
