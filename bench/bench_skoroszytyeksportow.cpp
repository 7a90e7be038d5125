// Times the workbook exports: job cards and the simulator workbook of
// schedules of 2,500, 5,000 and 10,000 placed fields on 50 workstations
// (orders of 10 operations), and the resource registers of 5,000, 10,000 and
// 20,000 ledger blocks spread over the same workstations. Each is built in
// memory and packed as the .xlsx the frame saves. Every field and every
// block is written once, so the time per item should stay about the same
// from row to row.
#include <QStringList>
#include <algorithm>
#include <vector>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "danepomiarow.h"
#include "model/ksiegarezerwacji.h"
#include "model/tbc_block.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"
#include "spreadsheet/kartypracy.h"
#include "spreadsheet/rejestryzasobow.h"
#include "spreadsheet/skoroszytflexsim.h"

namespace {

constexpr int32_t kStanowiskEksportu = 50;
constexpr std::size_t kPowtorzenEksportu = 5;

// The best of kPowtorzenEksportu timings, each from cold caches.
double NajlepszyEksport(const std::function<void()>& praca)
{
    std::vector<double> czasy;
    while (czasy.size() < kPowtorzenEksportu) {
        WyczyscPamiecPodreczna();
        czasy.push_back(Czas(praca));
    }
    return *std::min_element(czasy.begin(), czasy.end());
}

void DodajStanowiskaEksportu()
{
    for (int32_t i = 0; i < kStanowiskEksportu; ++i)
        SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
}

struct TEksporty {
    TWynik Karty;
    TWynik FlexSim;
};

TEksporty ZmierzHarmonogram(int32_t skala)
{
    ZbudujProgram(250 * skala);
    THarm_RS& wh = HarmonogramProgramu();
    RozmiescKolejno(wh, ZleceniaHarmonogramu(wh),
                    [&wh](THPole& pole, TUzupelnienieHPola&, int32_t) { wh.ListaHPolwgKolejnosciWstawiania.push_back(&pole); });
    const auto pol = wh.ListaHPolwgKolejnosciWstawiania.size();
    TEksporty e;
    e.Karty = {NajlepszyEksport([&] {
                   TSkoroszyt s;
                   QStringList uwagi;
                   BudujKartyPracy(wh, s, uwagi);
                   PakietXlsx(s);
               }),
               pol};
    e.FlexSim = {NajlepszyEksport([&] {
                     TSkoroszyt s;
                     BudujSkoroszytFlexSim(wh, s);
                     PakietXlsx(s);
                 }),
                 pol};
    HistoriaRS()->Czyszczenie();
    return e;
}

TWynik ZmierzRejestry(int32_t skala)
{
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    for (const auto& ws : stanowiska)
        ws->ListaBC_Historia.clear();
    const int32_t blokow = 5000 * skala;
    for (int32_t i = 0; i < blokow; ++i) {
        ZASOB& z = *stanowiska[static_cast<std::size_t>(i % kStanowiskEksportu)];
        TBC_Block* b = DodajBC_Blok(nullptr, z.ListaBC_Historia);
        b->Block_Id = i + 1;
        b->Block_typeInt = 1 + i % 3;
        b->Value = static_cast<float>(i % 7);
        b->wOkresu->SetPoczatekInt(i * 10);
        b->wOkresu->SetKoniecInt(i * 10 + 30);
    }
    O_S->BC_RangeT1 = 0;
    O_S->BC_RangeT2 = blokow * 10;
    return {NajlepszyEksport([] {
                TSkoroszyt s;
                BudujRejestryZasobow(s);
                PakietXlsx(s);
            }),
            static_cast<std::size_t>(blokow)};
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiskaEksportu();
    const auto harmonogramy = ZmierzWSkalach(ZmierzHarmonogram);
    std::printf("job cards built and packed (best of %zu), per field\n", kPowtorzenEksportu);
    DrukujSkalowanie("fields", [&](int32_t skala) { return harmonogramy.at(skala).Karty; });
    std::printf("\nthe simulator workbook built and packed (best of %zu), per field\n", kPowtorzenEksportu);
    DrukujSkalowanie("fields", [&](int32_t skala) { return harmonogramy.at(skala).FlexSim; });
    std::printf("\nthe resource registers built and packed (best of %zu), per block\n", kPowtorzenEksportu);
    DrukujSkalowanie("blocks", ZmierzRejestry);
    return 0;
}
