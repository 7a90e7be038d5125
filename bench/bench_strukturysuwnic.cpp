// Times the table processes of the crane line: version 1 with the crane
// templates, then 134, 268 and 536 calls of the table-structure build (24
// processes each, as the sequence reader makes per vehicle). Prints the
// time per process; it should stay about the same from row to row.
#include <algorithm>
#include <cstdio>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tprogramprodukcji.h"
#include "platform/tstringgrid.h"
#include "pomiar.h"
#include "siatkapetlibench.h"

int main()
{
    TRdzenPomiaru rdzen;
    const TStringGrid siatka = SiatkaPetliBench();
    std::printf("%-8s %10s %12s %10s\n", "copies", "ms", "us/process", "processes");
    double bazowy = 0;
    for (const int kopii : {134, 268, 536}) {
        double ms = 0;
        std::size_t procesow = 0;
        for (int runda = 0; runda < 3; ++runda) {
            TTovMM_Obsluga& mm = ObslugaMM();
            mm.UtworzSystem_MM(1);
            mm.UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(siatka);
            WyczyscPamiecPodreczna();
            const double t = Czas([&] {
                for (int i = 0; i < kopii; ++i)
                    mm.TworzenieStrukturProcesow_Suwnice_V5();
            });
            ms = runda == 0 ? t : std::min(ms, t);
            procesow = ProgramProdukcji()->ListaProcesowT.size() - 2;
        }
        const double naProces = ms / static_cast<double>(procesow);
        if (bazowy == 0)
            bazowy = naProces;
        std::printf("%-8d %10.1f %12.3f %10zu   (%.2fx the first per process)\n", kopii, ms, 1000 * naProces,
                    procesow, naProces / bazowy);
    }
    return 0;
}
