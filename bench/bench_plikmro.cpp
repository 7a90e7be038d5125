// Times the native model pair: writing it (ZapiszDane2) and reading it into
// an emptied model (PobierzDane2), on 1,000 orders of 10 operations (each
// order with a process of its own, so 10,000 technological operations and as
// many operation instances) at 1x, then 2x and 4x, over 50 workstations on 5
// calendars, each workstation with 10 own periods. Every item is written and
// read once and every look-up by identifier goes through an index, so the
// time per operation should stay about the same from row to row.
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "modelplikow.h"
#include "pomiar.h"
#include "platform/tdatetime.h"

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
    const QString plik = folder.filePath(QStringLiteral("model.mro"));
    ZbudujModel(kZlecen * skala);
    TPomiar wynik;
    wynik.pol = static_cast<std::size_t>(kZlecen * skala * kOperacji);
    bool ok = true;
    WyczyscPamiecPodreczna();
    wynik.zapis = Czas([&] { ok = ZapiszDane2(plik) && ok; });
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    wynik.odczyt = Czas([&] { ok = PobierzDane2(plik) && ok; });
    if (!ok || ProgramProdukcji()->ListaZlecenP.size() != static_cast<std::size_t>(kZlecen * skala))
        std::printf("the pair did not come back whole\n");
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    std::printf("%d orders of %d operations, %d workstations with %d own periods\n", kZlecen, kOperacji,
                kStanowiskMro, kOkresowWlasnych);
    DrukujKolumny(ZmierzWSkalach(Zmierz), {{"write", &TPomiar::zapis}, {"read", &TPomiar::odczyt}});
    return 0;
}
