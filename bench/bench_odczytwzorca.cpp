// Times the read of import templates of 5,000, 10,000 and 20,000 operation
// rows with as many relations (each operation after the first follows a
// seeded random earlier one): the workbook opened, the operations and
// relations read into the staging tables and the relations checked for
// missing ends and loops (every end is known, so the loop search runs over
// all of them). Prints the time per row; it should stay about the same from
// row to row.
#include <QTemporaryDir>
#include <cstdio>

#include "platform/random.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"
#include "spreadsheet/UObslugaXLS.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/unit2DM.h"

namespace {

void Naglowki(TArkuszPamieci& a, const QStringList& naglowki)
{
    for (int k = 0; k < naglowki.size(); ++k)
        a.UstawKomorke(1, k + 1, naglowki[k]);
}

TSkoroszyt Wzorzec(int wierszy)
{
    RandSeed = 2026;
    TSkoroszyt s;
    TArkuszPamieci& op = s.DodajArkusz(QStringLiteral("Operacje"));
    Naglowki(op, {QStringLiteral("#OPERACJE#"), QStringLiteral("Wczytywana"), QStringLiteral("Id"),
                  QStringLiteral("Kod_Operacji"), QStringLiteral("Nazwa_Operacji"), QStringLiteral("Zasob_Id"),
                  QStringLiteral("Tj"), QStringLiteral("Lprac")});
    TArkuszPamieci& rel = s.DodajArkusz(QStringLiteral("Relacje"));
    Naglowki(rel, {QStringLiteral("#RELACJE#"), QStringLiteral("Wczytywana"), QStringLiteral("Id"),
                   QStringLiteral("ID_Poprzednia"), QStringLiteral("ID_Nastepna"), QStringLiteral("TypRelacji"),
                   QStringLiteral("Opoznienie")});
    for (int i = 0; i < wierszy; ++i) {
        const int w = i + 2;
        op.UstawKomorke(w, 2, QStringLiteral("tak"));
        op.UstawKomorke(w, 3, QStringLiteral("Op%1").arg(i));
        op.UstawKomorke(w, 4, QStringLiteral("K%1").arg(i));
        op.UstawKomorke(w, 5, QStringLiteral("Operacja %1").arg(i));
        op.UstawKomorke(w, 6, QStringLiteral("M%1").arg(i % 17));
        op.UstawLiczbe(w, 7, 10 + i % 50);
        op.UstawLiczbe(w, 8, 1);
        rel.UstawKomorke(w, 2, QStringLiteral("tak"));
        // The first relation joins the ends; all lead forwards, so there
        // is no loop and the search clears every operation.
        rel.UstawKomorke(w, 4, QStringLiteral("Op%1").arg(i == 0 ? 0 : Random(i)));
        rel.UstawKomorke(w, 5, QStringLiteral("Op%1").arg(i == 0 ? wierszy - 1 : i));
        rel.UstawLiczbe(w, 6, 0);
        rel.UstawLiczbe(w, 7, i % 3);
    }
    return s;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    TDataModule1 modul;
    std::printf("%-8s %10s %12s %14s\n", "rows", "ms", "us/row", "loop found");
    double bazowy = 0;
    for (const int wierszy : {5000, 10000, 20000}) {
        const QString plik = folder.filePath(QStringLiteral("w%1.xlsx").arg(wierszy));
        if (!ZapiszXlsx(Wzorzec(wierszy), plik)) {
            std::printf("the template was not written\n");
            return 1;
        }
        TStanOdczytuXLS stan;
        WyczyscPamiecPodreczna();
        bool ok = false;
        const double ms = Czas([&] {
            TObslugaXLS czytnik(modul, stan);
            czytnik.FPlikDanych = plik;
            ok = czytnik.WczytajWszystkieArkusze(nullptr, nullptr, false);
        });
        if (!ok || modul.FDMemTable_Operacje.LiczbaRekordow() != wierszy
            || modul.FDMemTable_Relacje.LiczbaRekordow() != wierszy)
            std::printf("the template did not come back whole\n");
        const double naWiersz = ms / wierszy;
        if (bazowy == 0)
            bazowy = naWiersz;
        std::printf("%-8d %10.1f %12.3f %14s   (%.2fx the first per row)\n", wierszy, ms, 1000 * naWiersz,
                    stan.Memo_OdczytXLS.last() == QStringLiteral("OK") ? "no" : "yes", naWiersz / bazowy);
    }
    return 0;
}
