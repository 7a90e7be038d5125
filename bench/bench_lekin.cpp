// Times the LEKIN files: reading job files of 1,000 jobs of 10 operations
// (10,000 operation lines) at 1x, then 2x and 4x, and writing sequence files
// of schedules of 10,000, 20,000 and 40,000 placed fields (orders of 10
// operations over 20 workstations). Each line is split once and each field
// written once, so the time per line should stay about the same from row to
// row.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "danepomiarow.h"
#include "exchange/sekwencjalekina.h"
#include "exchange/tdane_wejsciowe.h"
#include "platform/cp1250codec.h"
#include "pomiar.h"

namespace {

constexpr int32_t kZadan = 1000;
constexpr int32_t kPowtorzen = 10;

// The best of kPowtorzen timings of praca, each after przygotuj: the least
// disturbed by the rest of the machine.
double Najlepszy(const std::function<void()>& przygotuj, const std::function<void()>& praca)
{
    double najlepszy = 0;
    for (int32_t i = 0; i < kPowtorzen; ++i) {
        przygotuj();
        const double ms = Czas(praca);
        if (i == 0 || ms < najlepszy)
            najlepszy = ms;
    }
    return najlepszy;
}

QByteArray PlikZadan(int32_t zadan)
{
    QString tekst = QStringLiteral("Shop:         Job\r\n");
    for (int32_t j = 0; j < zadan; ++j) {
        tekst += QStringLiteral("Job:          J%1\r\n  RGB:        1;2;3\r\n  Release:    %1\r\n  Due:        %2\r\n"
                                "  Weight:     1\r\n")
                     .arg(j)
                     .arg(j + 100);
        for (int32_t o = 0; o < kOperacji; ++o)
            tekst += QStringLiteral("  Oper:       WC%1;%2;A\r\n").arg(o).arg(o + 5);
        tekst += QStringLiteral("\r\n");
    }
    return EncodeCp1250(tekst);
}

TWynik ZmierzOdczyt(const QTemporaryDir& folder, int32_t skala)
{
    const QString plik = folder.filePath(QStringLiteral("zadania.job"));
    const QByteArray tresc = PlikZadan(kZadan * skala);
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size())
        std::printf("cannot write %s\n", qPrintable(plik));
    f.close();
    TWynik w;
    w.okresy = static_cast<std::size_t>(tresc.count('\n'));
    w.ms = Najlepszy(UtworzDane_Wejsciowe, [&] { Dane_Wejsciowe()->PobierzDaneJ_FormatLekina(plik); });
    return w;
}

// The text of a sequence file alone, and the whole write with the safe
// write's syncs, of one schedule.
struct TZapis {
    TWynik Tekst;
    TWynik Plik;
};

TZapis ZmierzZapis(const QTemporaryDir& folder, int32_t skala)
{
    ZbudujProgram(1000 * skala);
    THarm_RS& wh = HarmonogramProgramu();
    const std::vector<THPole*> pola = PolaHarmonogramu(wh);
    int32_t t = 0;
    for (THPole* pole : pola) {
        Ustaw(*pole, *HStanowiskoByIDStanowiska(wh, StanowiskoHPola(*pole)->Id), t, t + 10);
        t += 3;
    }
    const QString plik = folder.filePath(QStringLiteral("harmonogram.seq"));
    // Once before the timing: the first write of a file meets a cold folder.
    ZapisSEQ_FormatLekina(wh, plik);
    const auto linii = static_cast<std::size_t>(TekstSEQ_FormatLekina(wh).count('\n'));
    TZapis z;
    z.Tekst = {Najlepszy(WyczyscPamiecPodreczna, [&] { TekstSEQ_FormatLekina(wh); }), linii};
    z.Plik = {Najlepszy(WyczyscPamiecPodreczna,
                        [&] {
                            if (!ZapisSEQ_FormatLekina(wh, plik))
                                std::printf("cannot write %s\n", qPrintable(plik));
                        }),
              linii};
    HistoriaRS()->Czyszczenie();
    return z;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    QTemporaryDir folder;
    std::printf("reading a LEKIN job file (best of %d), per line\n", kPowtorzen);
    DrukujSkalowanie("lines", [&](int32_t skala) { return ZmierzOdczyt(folder, skala); });
    const auto zapisy = ZmierzWSkalach([&](int32_t skala) { return ZmierzZapis(folder, skala); });
    std::printf("\nthe text of a LEKIN sequence file (best of %d), per line\n", kPowtorzen);
    DrukujSkalowanie("lines", [&](int32_t skala) { return zapisy.at(skala).Tekst; });
    std::printf("\nwriting it as a file, with the syncs of the safe write (best of %d), per line\n", kPowtorzen);
    DrukujSkalowanie("lines", [&](int32_t skala) { return zapisy.at(skala).Plik; });
    return 0;
}
