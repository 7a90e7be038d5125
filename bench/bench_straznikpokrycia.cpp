// Times the coverage guard's walk over a live model (RunCoverageGuard with
// instances): 1,000 orders of processes of 10 operations (10,000 operation
// instances with their variant instances) over 20 workstations at 1x, then
// 2x and 4x. Each object is walked once per pass and every look-up is by
// address, so the time per model object should stay about the same from
// row to row.
#include <QString>
#include <cstdint>
#include <cstdio>

#include "danepomiarow.h"
#include "files/straznikpokrycia.h"
#include "pomiar.h"

namespace {

// The number of objects the report counts ("obiektow w modelu: n").
std::size_t Obiektow(const QString& raport)
{
    const QString znacznik = QStringLiteral("obiektow w modelu: ");
    const qsizetype i = raport.indexOf(znacznik);
    return i < 0 ? 0 : raport.mid(i + znacznik.size()).section(QLatin1Char(';'), 0, 0).toULongLong();
}

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(1000 * skala);
    TWynik w;
    QString raport;
    w.ms = 1e300;
    for (int runda = 0; runda < 3; ++runda) {
        WyczyscPamiecPodreczna();
        w.ms = std::min(w.ms, Czas([&] { raport = RunCoverageGuard(true); }));
    }
    w.okresy = Obiektow(raport);
    if (!raport.contains(QStringLiteral("KONIEC;C=0;Z=0")))
        std::printf("unexpected report:\n%s\n", qPrintable(raport));
    return w;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("Coverage guard, instance walk (best of 3)\n");
    DrukujSkalowanie("objects", Zmierz);
    return 0;
}
