// The list of documentation pictures and the planning of its entries on
// any bytes.
#include <QSize>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "selftest/listazrzutow.h"
#include "selftest/parametrywykresu.h"
#include "selftest/planzrzutu.h"
#include "wejsciefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so one folder and path serve the whole process instead of being made anew for each
    // input.
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("zrzuty.txt"));
    if (!ZapiszWejscieFuzz(path, data, size))
        return 0;
    TListaZrzutow lista;
    QString blad;
    // A refused list ends the run here, so the calls below work only on entries of a list that was
    // read.
    if (!ReadScreenshotList(path, lista, blad))
        return 0;
    for (const TPozycja& p : lista.Pozycje) {
        QString powod;
        EtapAutomatu(p.Etap, powod);
        WarunekSpelniony(CzytajWarunek(p.Warunek, lista.Model), p.Plik, true, powod);
        RozmiarPozycji(p.Rozmiar, QSize(lista.Szer, lista.Wys));
        FilterTakes(ParseScreenshotFilter(p.Zakladki), p.Plik);
        // A step that cannot be read is skipped and the later ones still go on, each into a fresh
        // TKrok.
        for (const QString& tekst : KrokiPozycji(p.Otworz)) {
            TKrok k;
            if (!CzytajKrok(tekst, k, blad))
                continue;
            // The parsers below get the step's texts whatever its kind, and their results mostly
            // go unused.
            NumerFormy(k.Argument);
            QString nazwa;
            int indeks = 0;
            CzytajWybor(k.Skladnik, nazwa, indeks);
            const TParametryWykresu w = ParseChartParameters(k.Skladnik);
            SprawdzRozmiarWykresu(w, k.Skladnik, blad);
        }
    }
    return 0;
}
