// Times the workbook writer and reader on sheets of 20 columns by 10,000,
// 20,000 and 40,000 rows (texts, whole numbers, reals and date-times): the
// package written into a file (ZapiszXlsx), then read back whole
// (CzytajXlsx). Prints the time and the peak memory above the start per
// cell; both should stay about the same from row to row.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

#include "platform/czytnikxlsx.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"

namespace {

constexpr int kKolumn = 20;

// A figure in kB of /proc/self/status: "VmHWM:" the resident-set peak since
// the last Wyzeruj, "VmRSS:" the resident set now.
long PamiecKB(const QByteArray& pole)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linia : status.readAll().split('\n'))
        if (linia.startsWith(pole))
            return linia.mid(pole.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// Starts a new peak at the current resident set, with the memory freed so
// far given back, so that a step cannot reuse what the one before left.
void Wyzeruj()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

std::unique_ptr<TSkoroszyt> Skoroszyt(int wierszy)
{
    auto s = std::make_unique<TSkoroszyt>();
    TArkuszPamieci& a = s->DodajArkusz(QStringLiteral("Dane"));
    for (int k = 1; k <= kKolumn; ++k)
        a.UstawKomorke(1, k, QStringLiteral("Kolumna %1").arg(k));
    for (int w = 2; w <= wierszy + 1; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("Z-%1").arg(w));
        for (int k = 2; k <= 10; ++k)
            a.UstawLiczbe(w, k, w * k);
        for (int k = 11; k <= 15; ++k)
            a.UstawLiczbe(w, k, w / 7.0 + k);
        for (int k = 16; k <= 18; ++k)
            a.UstawDateCzas(w, k, TDateTime(45000 + w / 96.0));
        a.UstawKomorke(w, 19, QStringLiteral("opis operacji %1").arg(w % 97));
        a.UstawKomorke(w, 20, QStringLiteral("S-%1").arg(w % 13));
    }
    TStylKomorki naglowek;
    naglowek.Wypelnienie = 12900829;
    a.UstawStyl({1, 1, 1, kKolumn}, naglowek);
    a.DopasujKolumny(1, kKolumn);
    a.WysrodkujKolumny(1, kKolumn);
    return s;
}

struct TPomiar {
    double zapisMs = 0;
    double odczytMs = 0;
    long zapisKB = 0;
    long odczytKB = 0;
    std::size_t komorek = 0;
};

TPomiar Zmierz(int wierszy, const QString& plik)
{
    TPomiar p;
    p.komorek = static_cast<std::size_t>(wierszy) * kKolumn;
    {
        const auto s = Skoroszyt(wierszy);
        WyczyscPamiecPodreczna();
        Wyzeruj();
        const long przed = PamiecKB("VmRSS:");
        bool ok = false;
        p.zapisMs = Czas([&] { ok = ZapiszXlsx(*s, plik); });
        p.zapisKB = PamiecKB("VmHWM:") - przed;
        if (!ok)
            std::printf("the workbook was not written\n");
    }
    WyczyscPamiecPodreczna();
    Wyzeruj();
    const long przed = PamiecKB("VmRSS:");
    std::unique_ptr<TSkoroszyt> odczytany;
    p.odczytMs = Czas([&] { odczytany = CzytajXlsx(plik); });
    p.odczytKB = PamiecKB("VmHWM:") - przed;
    if (!odczytany || odczytany->Arkusz(1)->LiczbaWierszy() != wierszy + 1)
        std::printf("the workbook did not come back whole\n");
    return p;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("b.xlsx"));
    std::printf("%-8s %10s %10s %12s %10s %12s %12s %12s\n", "rows", "cells", "write ms", "write us/c",
                "read ms", "read us/c", "write B/c", "read B/c");
    double bazowyZapis = 0;
    double bazowyOdczyt = 0;
    for (const int wierszy : {10000, 20000, 40000}) {
        const TPomiar p = Zmierz(wierszy, plik);
        const double c = static_cast<double>(p.komorek);
        if (bazowyZapis == 0) {
            bazowyZapis = p.zapisMs / c;
            bazowyOdczyt = p.odczytMs / c;
        }
        std::printf("%-8d %10zu %10.1f %12.3f %10.1f %12.3f %12.1f %12.1f   (%.2fx, %.2fx the first per cell)\n",
                    wierszy, p.komorek, p.zapisMs, 1000 * p.zapisMs / c, p.odczytMs, 1000 * p.odczytMs / c,
                    1024.0 * static_cast<double>(p.zapisKB) / c, 1024.0 * static_cast<double>(p.odczytKB) / c,
                    p.zapisMs / c / bazowyZapis, p.odczytMs / c / bazowyOdczyt);
    }
    return 0;
}
