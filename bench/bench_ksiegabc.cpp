// Times the ledger tab's commands on ledgers of 1,000, 2,000 and 4,000
// blocks: "Validate" (the chain of hashes over the block grid), "Rate all"
// (a rating for every reservation, every tenth block a cancellation whose
// reservation's rating goes) and "Create blocs from schedule" (a
// reservation for every field of a schedule of as many fields on 20
// workstations). The chain feeds one running hash row by row, so the time
// per block should stay about the same from row to row (within 1.3x).
#include <cstdint>
#include <cstdio>
#include <functional>

#include "danepomiarow.h"
#include "pomiar.h"
#include "app/polecenia_bc.h"
#include "app/stanform_db.h"
#include "app/stanyokien.h"
#include "model/ksiegarezerwacji.h"
#include "views/ksiegarezerwacjisg.h"

namespace {

constexpr int32_t kBlokow = 1000;

// The first workstation's ledger: reservations, every tenth block a
// cancellation of the reservation before it; chosen in the window's list.
ZASOB& KsiegaStanowiska(TStanForm_db& okno, int32_t blokow)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    sp.Czyszczenie();
    ZASOB& zasob = *sp.DodajStanowisko(nullptr, nullptr);
    O_S->BC_IndeksOstatniegoBloku = 0;
    for (int32_t i = 0; i < blokow; ++i) {
        const bool anulowanie = i % 10 == 9;
        const TBC_Block* poprzedni = anulowanie ? zasob.ListaBC_Historia.back().get() : nullptr;
        TBC_Block* b = DodajBC_Blok(poprzedni, zasob.ListaBC_Historia);
        b->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
        b->Block_typeInt = anulowanie ? TBC_Block::Anulowanie : TBC_Block::Rezerwacja;
        if (!anulowanie) {
            b->wOkresu->SetPoczatekInt(i * 10);
            b->wOkresu->SetKoniecInt(i * 10 + 8);
        }
    }
    Panel37Click(okno);
    okno.ListBox_Zasoby.SetItemIndex(0);
    return zasob;
}

TWynik ZmierzKsiege(int32_t skala, const std::function<void(TStanForm_db&)>& krok)
{
    TStanForm_db& okno = OtworzOkno<TStanForm_db>();
    const int32_t blokow = kBlokow * skala;
    ZASOB& zasob = KsiegaStanowiska(okno, blokow);
    BC_AllDoSG(zasob, okno.SG_BC, 0);
    WyczyscPamiecPodreczna();
    TWynik wynik;
    wynik.ms = Czas([&] { krok(okno); });
    wynik.okresy = static_cast<std::size_t>(blokow);
    ZamknijOkno<TStanForm_db>();
    return wynik;
}

TWynik ZmierzHarmonogram(int32_t skala)
{
    TStanForm_db& okno = OtworzOkno<TStanForm_db>();
    SystemProdukcyjny()->Czyszczenie();
    DodajStanowiska();
    ZbudujProgram(kBlokow * skala / kOperacji, JedenLosowyWariant, [](TZlecenieProd& z) { z.LiczbaSztuk_wZleceniu = 1; });
    THarm_RS& wh = HarmonogramProgramu();
    RozmiescKolejno(wh, ZleceniaHarmonogramu(wh));
    HistoriaRS()->WyswietlanyHarmonogram = &wh;
    O_S->BC_RangeT1 = 0;
    O_S->BC_RangeT2 = 0;
    WyczyscPamiecPodreczna();
    TWynik wynik;
    wynik.ms = Czas([&] { Button_TworzenieBlokowNaBazieHarmonogramuClick(okno); });
    wynik.okresy = PolaHarmonogramu(wh).size();
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    HistoriaRS()->Czyszczenie();
    ZamknijOkno<TStanForm_db>();
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    O_S->BC_Owner = QStringLiteral("Enterprise1");
    std::printf("ledgers of %d blocks, then 2x and 4x\n", kBlokow);
    std::printf("\nValidate (the chain of hashes over the block grid)\n");
    DrukujSkalowanie("blocks", [](int32_t s) { return ZmierzKsiege(s, Button38Click); });
    std::printf("\nRate all (every tenth block a cancellation)\n");
    DrukujSkalowanie("blocks", [](int32_t s) { return ZmierzKsiege(s, Button46Click); });
    std::printf("\nCreate blocs from schedule (fields on %d workstations)\n", kStanowisk);
    DrukujSkalowanie("fields", ZmierzHarmonogram);
    return 0;
}
