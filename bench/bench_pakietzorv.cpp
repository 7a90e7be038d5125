// Times the model package: saving it (SaveModelPackage: the JSON model and
// settings, the native control copy, the manifest, all deflated into one
// archive) and opening it quietly into an emptied model (OpenModelPackage),
// on the model of the native-pair benchmark: 1,000 orders of 10 operations
// at 1x, then 2x and 4x. Each part is written, packed, unpacked and read
// once, so the time per operation should stay about the same from row to row.
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "model/tprogramprodukcji.h"
#include "modelplikow.h"
#include "pomiar.h"

namespace {

using namespace modelplikow;

struct TPomiar {
    double zapis = 0;
    double odczyt = 0;
    std::size_t pol = 0;
};

TPomiar Zmierz(int32_t skala)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("model.zorv"));
    ZbudujModel(kZlecen * skala);
    TPomiar wynik;
    wynik.pol = static_cast<std::size_t>(kZlecen * skala * kOperacji);
    bool ok = true;
    QString tekst;
    WyczyscPamiecPodreczna();
    wynik.zapis = Czas([&] { ok = SaveModelPackage(plik, tekst) && ok; });
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    wynik.odczyt = Czas([&] { ok = OpenModelPackage(plik, wuZPliku, true, tekst) && ok; });
    if (!ok || ProgramProdukcji()->ListaZlecenP.size() != static_cast<std::size_t>(kZlecen * skala))
        std::printf("the package did not come back whole:\n%s\n", qPrintable(tekst));
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    std::printf("%d orders of %d operations, %d workstations with %d own periods\n", kZlecen, kOperacji,
                kStanowiskMro, kOkresowWlasnych);
    DrukujKolumny(ZmierzWSkalach(Zmierz), {{"save", &TPomiar::zapis}, {"open", &TPomiar::odczyt}});
    return 0;
}
