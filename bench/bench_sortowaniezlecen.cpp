// Times the sort of the orders grid (SortowanieBabelkoweZlecenProdukcyjnych)
// over every key in both directions on 10,000, 20,000 and 40,000 orders of
// random data. An n log n sort shows an almost constant time per order from
// row to row, where a quadratic sort would double it.
#include <QStringList>
#include <cstdint>
#include <utility>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "platform/random.h"
#include "pomiar.h"

namespace {

const QStringList kKlucze = {"Id",     "Nazwa",      "ProcesGl",      "Rozp", "Termin", "Priorytet", "Strategia",
                             "LSztuk", "sztWPartii", "Przepływ", "Kara", "Kolor",  "Status",    "GrupaK"};

QString LosowyTekst()
{
    return QStringLiteral("Z") + QString::number(Random(5000));
}

void LosoweZlecenia(TProgramProdukcji& pp, int32_t liczba)
{
    pp.Czyszczenie();
    for (int32_t i = 0; i < 50; ++i)
        pp.DodajProcesT(nullptr, true, false, true, -1)->DodajOperacje(true);
    for (int32_t i = 0; i < liczba; ++i) {
        TZlecenieProd* z = pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(50))].get(), nullptr,
                                             true);
        z->Id = LosowyTekst();
        z->Nazwa = LosowyTekst();
        z->SetReleaseDate(Random(10000));
        z->SetDueDate(Random(10000));
        z->Priorytet = Random(100);
        z->LiczbaSztuk_wZleceniu = Random(1000);
        z->LiczbaSztuk_wPartii = Random(100);
        z->RodzajPrzeplywu = static_cast<uint16_t>(1 + Random(3));
        z->Kara = Random(10);
        z->IdGrupyKryteriowOceny = Random(5);
        z->Status = QLatin1Char("pnb"[Random(3)]);
    }
}

// Fisher-Yates on the program's generator.
void Wymieszaj(TListaZlecenP& lista)
{
    for (std::size_t i = lista.size(); i > 1; --i)
        std::swap(lista[i - 1], lista[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
}

TWynik Zmierz(int32_t skala)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const int32_t liczba = 10000 * skala;
    LosoweZlecenia(pp, liczba);
    TWynik w;
    w.okresy = static_cast<std::size_t>(liczba);
    for (const QString& kryterium : kKlucze)
        for (const bool AdoZ : {true, false}) {
            Wymieszaj(pp.ListaZlecenP);
            w.ms += Czas([&] { pp.SortowanieBabelkoweZlecenProdukcyjnych(kryterium, AdoZ); });
        }
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    std::printf("28 sorts (14 keys, both directions) of shuffled orders\n");
    DrukujSkalowanie("orders", Zmierz);
    ZwolnijO_S();
    return 0;
}
