// Times the client processes sheets read into their grids and built into
// models at 2,500, 5,000 and 10,000 rows: the processes workbook of "Excel
// M + P" (sheet 2, two operation rows a process over 20 work centres) read
// and built into processes with their orders, and the processes-by-
// workstations sheet (sheet 1, times of day under 20 workstations) read and
// built into process templates, serial and assembled rows by turns. Prints
// the time per row of each; it should stay about the same from row to row.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "danepomiarow.h"
#include "model/tprogramprodukcji.h"
#include "platform/scripteddialogs.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"
#include "spreadsheet/wzorcekelu.h"

namespace {

constexpr int kGniazdAK = 20;

QString ZapiszAK(const QTemporaryDir& folder, const TSkoroszyt& s, const char* nazwa)
{
    const QString plik = folder.filePath(QString::fromLatin1(nazwa));
    if (!ZapiszXlsx(s, plik))
        std::printf("cannot write %s\n", qPrintable(plik));
    return plik;
}

QString ProcesyMP(const QTemporaryDir& folder, int wierszy)
{
    TSkoroszyt s;
    s.DodajArkusz(QStringLiteral("Opis"));
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Procesy"));
    a.UstawKomorke(1, 1, QStringLiteral("Proces"));
    for (int w = 3; w < wierszy + 3; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("P%1").arg(w / 2));
        a.UstawLiczbe(w, 2, 0.5 + w % 5);
        a.UstawKomorke(w, 4, QStringLiteral("W%1").arg(w % kGniazdAK));
        a.UstawKomorke(w, 9, QStringLiteral("opis %1").arg(w % 37));
    }
    return ZapiszAK(folder, s, "procesy.xlsx");
}

QString MaszynyMP(const QTemporaryDir& folder)
{
    TSkoroszyt s;
    s.DodajArkusz(QStringLiteral("Opis"));
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Maszyny"));
    for (int i = 0; i < kGniazdAK; ++i) {
        a.UstawKomorke(i + 3, 1, QStringLiteral("W%1").arg(i));
        a.UstawLiczbe(i + 3, 3, 480);
    }
    return ZapiszAK(folder, s, "maszyny.xlsx");
}

QString ProcesyKelu(const QTemporaryDir& folder, int wierszy)
{
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Procesy"));
    for (int k = 0; k < kGniazdAK; ++k)
        a.UstawKomorke(1, 6 + k, QStringLiteral("M%1").arg(k));
    for (int w = 2; w < wierszy + 2; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("x"));
        a.UstawKomorke(w, 2, QStringLiteral("Wyrób %1").arg(w));
        a.UstawKomorke(w, 3, QString::number(w));
        a.UstawKomorke(w, 4, w % 2 ? QStringLiteral("P1") : QStringLiteral("P3"));
        for (int k = 0; k < 4; ++k)
            a.UstawDateCzas(w, 6 + (w + 3 * k) % kGniazdAK, TDateTime((5 + w % 50) / 1440.0));
    }
    return ZapiszAK(folder, s, "kelu.xlsx");
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    TScriptedDialogs& dialogi = ZainstalujDialogiPomiaru();
    QTemporaryDir folder;
    TStanArkuszyKlienta stan;
    std::printf("%-10s %8s %10s %12s %10s\n", "sheet", "rows", "ms", "us/row", "processes");
    double bazowyMP = 0;
    double bazowyKelu = 0;
    TFileDialogRequest dialog;
    TDialogAnswer maszyny;
    maszyny.Files = {MaszynyMP(folder)};
    dialogi.Answer(maszyny);
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Maszyny, dialog);
    for (const int wierszy : {2500, 5000, 10000}) {
        const QString plik = ProcesyMP(folder, wierszy);
        const double ms = NajlepszaZTrzechRund([&] {
            TDialogAnswer odpowiedz;
            odpowiedz.Files = {plik};
            dialogi.Answer(odpowiedz);
            PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Procesy, dialog);
            TworzenieStrukturZExcela(stan);
        });
        DrukujNaWiersz("M + P", wierszy, ms, bazowyMP, ProgramProdukcji()->ListaProcesowT.size());
    }
    for (const int wierszy : {2500, 5000, 10000}) {
        const QString plik = ProcesyKelu(folder, wierszy);
        const double ms = NajlepszaZTrzechRund([&] {
            PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(stan, stan.StringGrid_Kelu, plik);
            TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
        });
        DrukujNaWiersz("Kelu", wierszy, ms, bazowyKelu, ProgramProdukcji()->ListaProcesowT.size());
    }
    return 0;
}
