// Times the ERP's JSON exchange on inputs of 10,000 operations (1,000
// orders of 10 chained operations over 50 resources of 20 windows each) at
// 1x, then 2x and 4x the orders: the text read into a tree, the whole import
// (text, loop search and the model's build) and the text of an output tree
// of as many operations with two bookings each. Then the loop search alone
// on chains of diamonds of growing length, which a search without memory
// of its dead ends takes exponential time for. Every step should take about
// the same time per operation (per relation) from row to row.
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "danepomiarow.h"
#include "wejscieerp.h"
#include "exchange/importjsonaps.h"
#include "exchange/jsonserializer.h"
#include "exchange/petlerelacji.h"
#include "model/tprogramprodukcji.h"
#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "platform/regionalsettings.h"
#include "pomiar.h"

namespace {

using namespace zorv::bench;

std::unique_ptr<TDaneWejsciowe> Wejscie(int32_t zlecen)
{
    auto d = std::make_unique<TDaneWejsciowe>();
    d->DataStop = 20000;
    DodajKalendarze(*d);
    for (int32_t z = 1; z <= zlecen; ++z) {
        TZlecenie& zl = DodajElement(d->ZleceniaDoPlan);
        zl.Id = z;
        zl.Strategia = QStringLiteral("Forward");
        zl.DataStopMax = 20000;
        for (int32_t i = 0; i < kOperacjiZlecenia; ++i) {
            TOperacja& o = DodajElement(zl.OperacjeDoPlanowania);
            o.Id = z * 100 + i;
            o.DataStartMax = 20000;
            DodajGrupeZasobow(o, z, i);
            if (i > 0)
                DodajRelacje(*d, o.Id - 1, o.Id);
        }
    }
    return d;
}

std::unique_ptr<TDaneWyjsciowe> Wyjscie(int32_t operacji)
{
    auto d = std::make_unique<TDaneWyjsciowe>();
    THarmonogram& h = DodajElement(d->Harmonogramy);
    h.Nazwa = QStringLiteral("EDD");
    h.Wskazniki = std::make_unique<TWskazniki>();
    for (int32_t i = 0; i < operacji; ++i) {
        TOperacjaWy& o = DodajElement(h.Operacje);
        o.Id = 100 + i;
        o.Poprawnosc = true;
        for (int32_t r = 0; r < 2; ++r) {
            TZasobWy& z = DodajElement(o.Zasoby);
            z.Id = i % kZasobow + 1;
            z.IdGrupy = 1;
            z.DataStart = 10 * i + 5 * r;
            z.DataStop = z.DataStart + 5;
            z.Poprawnosc = true;
            z.Uwagi = r == 0 ? QString() : QStringLiteral("<br>Przekroczenie \"terminu\"\n");
        }
    }
    return d;
}

struct TPomiar {
    double odczyt = 0;
    double import = 0;
    double zapis = 0;
    std::size_t pol = 0;
};

TPomiar ZmierzRaz(int32_t skala)
{
    const int32_t zlecen = kZlecen * skala;
    const QByteArray tekst = EncodeCp1250(ObjectToJsonText(Wejscie(zlecen).get()));
    const auto wy = Wyjscie(zlecen * kOperacjiZlecenia);
    TPomiar p;
    p.pol = static_cast<std::size_t>(zlecen * kOperacjiZlecenia);
    WyczyscPamiecPodreczna();
    p.odczyt = Czas([&] {
        if (!JsonTextToObject<TDaneWejsciowe>(DecodeCp1250(tekst)))
            std::printf("the text did not read\n");
    });
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    p.import = Czas([&] {
        if (!ReadApsInputJson(tekst) || ProgramProdukcji()->ListaZlecenP.empty())
            std::printf("the import failed\n");
    });
    WyczyscPamiecPodreczna();
    QString wynik;
    p.zapis = Czas([&] { wynik = ObjectToJsonText(wy.get()); });
    if (wynik.isEmpty())
        std::printf("no output text\n");
    return p;
}

// The best of three rounds: the first run of a process pays for memory the
// later ones reuse.
TPomiar Zmierz(int32_t skala)
{
    TPomiar najlepszy = ZmierzRaz(skala);
    for (int runda = 1; runda < 3; ++runda) {
        const TPomiar p = ZmierzRaz(skala);
        najlepszy.odczyt = std::min(najlepszy.odczyt, p.odczyt);
        najlepszy.import = std::min(najlepszy.import, p.import);
        najlepszy.zapis = std::min(najlepszy.zapis, p.zapis);
    }
    return najlepszy;
}

// n diamonds a→b, a→c, b→d, c→d, each d the next a.
TWynik Romby(int32_t skala)
{
    const int32_t n = 5000 * skala;
    TDaneWejsciowe d;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t a = 3 * k + 1;
        DodajRelacje(d, a, a + 1);
        DodajRelacje(d, a, a + 2);
        DodajRelacje(d, a + 1, a + 3);
        DodajRelacje(d, a + 2, a + 3);
    }
    std::size_t petli = 1;
    const double ms = Czas([&] { petli = SzukaniePetliWRelacjach_V2(d).size(); });
    if (petli != 0)
        std::printf("a loop found where there is none\n");
    return {ms, static_cast<std::size_t>(4 * n)};
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    SetFormatSettings(PolishFormatSettings());
    SetDialogService(nullptr);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const auto pomiary = ZmierzWSkalach(Zmierz);
    std::printf("operations: %d orders of %d at 1x\n", kZlecen, kOperacjiZlecenia);
    DrukujKolumny(pomiary, {{"input text read into a tree", &TPomiar::odczyt},
                            {"whole import (text, loops, model)", &TPomiar::import},
                            {"output text of as many operations", &TPomiar::zapis}});
    std::printf("\nloop search on chained diamonds (5,000 at 1x)\n");
    DrukujSkalowanie("relations", Romby);
    return 0;
}
