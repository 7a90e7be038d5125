// Times the operation matrices of the programme window: a process of 200,
// 400 and 800 operations on 100 workstations, each operation with a
// variant on every other workstation, shown in the five matrices and the
// operation list (ProcesT_DaneDoSG) and read back without an edit
// (ProcesZeSG_A). Both should cost the same per cell at every size.
#include <cstdint>

#include "app/stanform_k1.h"
#include "app/stanyokien.h"
#include "danepomiarow.h"
#include "pomiar.h"
#include "views/sg_operacje.h"

namespace {

constexpr int32_t kStanowiskMacierzy = 100;

struct TPomiar {
    TWynik pokaz;
    TWynik odczyt;
};

TPomiar Zmierz(int32_t skala)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TProgramProdukcji& pp = *ProgramProdukcji();
    while (!pp.ListaProcesowT.empty())
        pp.ListaProcesowT.pop_back();
    while (sp.ListaStanowisk.size() < static_cast<std::size_t>(kStanowiskMacierzy))
        sp.DodajStanowisko(nullptr, nullptr);
    TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
    const int32_t operacji = 200 * skala;
    for (int32_t i = 0; i < operacji; ++i) {
        TOperacjaTech* op = p->DodajOperacje(true);
        for (int32_t s = i % 2; s < kStanowiskMacierzy; s += 2) {
            TWariantOperacji* w = op->DodajUsunWariant(sp.ListaStanowisk[static_cast<std::size_t>(s)].get(), true);
            w->t = 1 + Random(20);
            w->tpz = Random(10);
        }
    }
    TPomiar m;
    m.pokaz.okresy = m.odczyt.okresy = static_cast<std::size_t>(operacji) * kStanowiskMacierzy;
    WyczyscPamiecPodreczna();
    m.pokaz.ms = Czas([&] { ProcesT_DaneDoSG(pp, p); });
    WyczyscPamiecPodreczna();
    m.odczyt.ms = Czas([&] { ProcesZeSG_A(pp, 0); });
    return m;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    OtworzOkno<TStanForm_k1>();
    const auto pomiary = ZmierzWSkalach(Zmierz);
    std::printf("A process shown in the operation matrices, %d workstations\n", kStanowiskMacierzy);
    DrukujSkalowanie("cells", [&](int32_t s) { return pomiary.at(s).pokaz; });
    std::printf("The same read back without an edit\n");
    DrukujSkalowanie("cells", [&](int32_t s) { return pomiary.at(s).odczyt; });
    ZamknijOkno<TStanForm_k1>();
    return 0;
}
