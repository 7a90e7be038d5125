// Times the line's workbook readers: the crane line's sequence (kind 9) over
// workbooks of 134, 268 and 536 vehicles on version 1 with its templates and
// two vehicle types, and the assembly times (kind 1) over workbooks of
// 1,000, 2,000 and 4,000 vehicle types. Each vehicle or type adds processes
// to the programme and each row looks a type up, so the time per row should
// stay about the same from row to row.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tprogramprodukcji.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"
#include "siatkapetlibench.h"

namespace {

QString SekwencjaBenchOL(const QTemporaryDir& dir, int pojazdow)
{
    TSkoroszyt s;
    s.DodajArkusz(QStringLiteral("Opis"));
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Sekwencja"));
    for (int w = 2; w <= pojazdow + 1; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("DK%1").arg(w - 1));
        a.UstawKomorke(w, 2, QStringLiteral("Z%1").arg(w - 1));
        a.UstawKomorke(w, 7, w % 2 ? QStringLiteral("T1") : QStringLiteral("T2"));
    }
    const QString plik = dir.filePath(QStringLiteral("sekwencja%1.xlsx").arg(pojazdow));
    ZapiszXlsx(s, plik);
    return plik;
}

QString CzasyBenchOL(const QTemporaryDir& dir, int typow)
{
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Czasy"));
    a.UstawKomorke(1, 1, QStringLiteral("FZGTYP"));
    for (int w = 2; w <= typow + 1; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("T%1").arg(w - 1));
        a.UstawLiczbe(w, 5, 1.5 + w % 5);
    }
    const QString plik = dir.filePath(QStringLiteral("czasy%1.xlsx").arg(typow));
    ZapiszXlsx(s, plik);
    return plik;
}

// The best of seven runs of czytaj after przygotuj (the machine may be
// busy), per row.
void ZmierzOL(const char* nazwa, std::initializer_list<int> wiersze, const std::function<QString(int)>& plik,
              const std::function<void()>& przygotuj, const std::function<void(const QString&)>& czytaj)
{
    std::printf("%-10s %8s %10s %10s %10s\n", nazwa, "rows", "ms", "us/row", "processes");
    double bazowy = 0;
    for (const int n : wiersze) {
        const QString p = plik(n);
        double ms = 0;
        std::size_t procesow = 0;
        for (int runda = 0; runda < 7; ++runda) {
            przygotuj();
            WyczyscPamiecPodreczna();
            const double t = Czas([&] { czytaj(p); });
            ms = runda == 0 ? t : std::min(ms, t);
            procesow = ProgramProdukcji()->ListaProcesowT.size();
        }
        const double naWiersz = ms / n;
        if (bazowy == 0)
            bazowy = naWiersz;
        std::printf("%-10s %8d %10.1f %10.1f %10zu   (%.2fx the first per row)\n", "", n, ms, 1000 * naWiersz,
                    procesow, naWiersz / bazowy);
    }
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    QTemporaryDir dir;
    TTovMM_Obsluga& mm = ObslugaMM();
    TStringGrid siatka;
    const TStringGrid petla = SiatkaPetliBench();
    const QString czasyTypow = CzasyBenchOL(dir, 2);
    ZmierzOL(
        "kind 9", {134, 268, 536},
        [&](int n) {
            mm.LiczbaWierszySekwencja = n;
            return SekwencjaBenchOL(dir, n);
        },
        [&] {
            mm.UtworzSystem_MM(1);
            mm.UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(petla);
            mm.PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25(siatka, czasyTypow);
        },
        [&](const QString& p) { mm.PobierzDane_Sekwencja_Suwnice_V5(siatka, p, QStringLiteral("Pr-"), 1); });
    ZmierzOL(
        "kind 1", {1000, 2000, 4000}, [&](int n) { return CzasyBenchOL(dir, n); },
        [&] { mm.UtworzSystem_MM(1); }, [&](const QString& p) { mm.PobierzDane_CzasyMontazu(siatka, p); });
    return 0;
}
