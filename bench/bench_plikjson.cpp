// Times the JSON model file: writing it (WriteModelJson) and reading it into
// an emptied model (ReadModelJson), on a generated model of 1,000 orders of
// 10 operations (10,000 operation instances beside as many technological
// operations) over 50 workstations on 5 calendars, at 1x, then 2x and 4x.
// Every object is written and read once, ids go through hash maps and the
// deferred references are resolved in one pass, so the time per object
// should stay about the same from row to row. The file's size and the
// program's peak memory are printed beside.
#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "files/czytnik.h"
#include "files/pisarz.h"
#include "model/tprogramprodukcji.h"
#include "platform/random.h"
#include "pomiar.h"

namespace {

constexpr int32_t kZlecen = 1000;

struct TPomiar {
    double zapis = 0;
    double odczyt = 0;
    // Processor time of the same steps: the machine may be shared.
    double zapisCpu = 0;
    double odczytCpu = 0;
    std::size_t pol = 0;
    qsizetype bajtow = 0;
    long szczytKB = 0;
};

double CzasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall and processor milliseconds of work.
void Zmierz(const std::function<void()>& praca, double& ms, double& msCpu)
{
    const double cpu = CzasProcesora();
    ms = Czas(praca);
    msCpu = CzasProcesora() - cpu;
}

// The number after "name=" in a statistics line.
std::size_t Liczba(const QString& linia, const QString& nazwa)
{
    const qsizetype i = linia.indexOf(u';' + nazwa + u'=');
    return i < 0 ? 0 : linia.mid(i + nazwa.size() + 2).section(u';', 0, 0).toULongLong();
}

TPomiar ZmierzSkale(int32_t skala)
{
    O_S->RPX_Zamknij();
    RandSeed = 1;
    O_S->RPX_TworzenieNowejStrukturyObiektowej(5, 50, kZlecen * skala, kZlecen * skala, kOperacji, kOperacji, 2, 10);
    TPomiar wynik;
    QByteArray tekst;
    QString zapis;
    QString odczyt;
    bool ok = true;
    {
        QBuffer wyjscie(&tekst);
        wyjscie.open(QIODevice::WriteOnly);
        WyczyscPamiecPodreczna();
        Zmierz([&] { ok = WriteModelJson(wyjscie, zapis) && ok; }, wynik.zapis, wynik.zapisCpu);
    }
    wynik.bajtow = tekst.size();
    wynik.pol = Liczba(zapis, QStringLiteral("obiekty"));
    O_S->RPX_LikwidacjaStrukturObiektowych();
    {
        QBuffer wejscie(&tekst);
        wejscie.open(QIODevice::ReadOnly);
        WyczyscPamiecPodreczna();
        Zmierz([&] { ok = ReadModelJson(wejscie, nullptr, odczyt) && ok; }, wynik.odczyt, wynik.odczytCpu);
    }
    if (!ok || Liczba(odczyt, QStringLiteral("obiekty")) != wynik.pol || Liczba(odczyt, QStringLiteral("bledy")) != 0)
        std::printf("the model did not come back whole:\n%s\n%s\n", qPrintable(zapis), qPrintable(odczyt));
    rusage zuzycie{};
    getrusage(RUSAGE_SELF, &zuzycie);
    // The cache-clearing block is resident too.
    wynik.szczytKB = zuzycie.ru_maxrss - (512L << 10);
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    std::printf("generated models of %d orders of %d operations, 50 workstations, 5 calendars; per object\n",
                kZlecen, kOperacji);
    const auto pomiary = ZmierzWSkalach(ZmierzSkale);
    DrukujKolumny(pomiary, {{"write", &TPomiar::zapis},
                            {"write, processor time", &TPomiar::zapisCpu},
                            {"read", &TPomiar::odczyt},
                            {"read, processor time", &TPomiar::odczytCpu}});
    std::printf("\n%-6s %10s %14s %14s %16s\n", "scale", "objects", "bytes", "bytes/object", "peak memory MB");
    for (const auto& [skala, p] : pomiary)
        std::printf("%-6s %10zu %14lld %14.1f %16.1f\n", (std::to_string(skala) + "x").c_str(), p.pol,
                    static_cast<long long>(p.bajtow), static_cast<double>(p.bajtow) / static_cast<double>(p.pol),
                    static_cast<double>(p.szczytKB) / 1024.0);
    return 0;
}
