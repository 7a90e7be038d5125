// Times the sort of the orders grid (SortowanieBabelkoweZlecenProdukcyjnych)
// over every key in both directions on 10,000, 20,000 and 40,000 orders of
// random data. An n log n sort shows an almost constant time per order from
// row to row, where a quadratic sort would double it.
#include <QStringList>
#include <cstdint>

#include "danepomiarow.h"
#include "pomiar.h"

namespace {

const QStringList kKlucze = {"Id",     "Nazwa",      "ProcesGl",      "Rozp", "Termin", "Priorytet", "Strategia",
                             "LSztuk", "sztWPartii", "Przepływ", "Kara", "Kolor",  "Status",    "GrupaK"};

QString LosowyTekst()
{
    return QStringLiteral("Z") + QString::number(Random(5000));
}

// Orders of processes of one operation without variants, every key of the
// grid random.
void LosoweZlecenia(int32_t liczba)
{
    ZbudujProgram(
        liczba, {},
        [](TZlecenieProd& z) {
            z.Id = LosowyTekst();
            z.Nazwa = LosowyTekst();
            z.SetReleaseDate(Random(10000));
            z.SetDueDate(Random(10000));
            z.Priorytet = Random(100);
            z.LiczbaSztuk_wZleceniu = Random(1000);
            z.LiczbaSztuk_wPartii = Random(100);
            z.RodzajPrzeplywu = static_cast<uint16_t>(1 + Random(3));
            z.Kara = Random(10);
            z.IdGrupyKryteriowOceny = Random(5);
            z.Status = QLatin1Char("pnb"[Random(3)]);
        },
        1);
}

TWynik Zmierz(int32_t skala)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const int32_t liczba = 10000 * skala;
    LosoweZlecenia(liczba);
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
    TRdzenPomiaru rdzen;
    std::printf("28 sorts (14 keys, both directions) of shuffled orders\n");
    DrukujSkalowanie("orders", Zmierz);
    return 0;
}
