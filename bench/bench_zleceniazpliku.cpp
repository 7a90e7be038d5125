// Times the client order workbooks at 2,000, 4,000 and 8,000 lines: a bill
// of materials over process templates (four lines an order, each copying
// one of 20 templates scaled by its quantity under the order's planning
// process), and an order workbook copied into StringGrid_Excel and split
// into batches of 3000 kg (one or two orders a row). Prints the time per
// line of each, in processor time of the thread; it should stay about the
// same from row to row.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "app/obslugaT.h"
#include "danepomiarow.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/scripteddialogs.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "pomiar.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/skoroszytzlecen.h"
#include "spreadsheet/wzorcekelu.h"
#include "spreadsheet/zleceniazpliku.h"

namespace {

constexpr int kWzorcowZP = 20;
constexpr int kStanowiskZP = 10;

QString ZapiszZP(const QTemporaryDir& folder, const TSkoroszyt& s, const QString& nazwa)
{
    const QString plik = folder.filePath(nazwa);
    if (!ZapiszXlsx(s, plik))
        std::printf("cannot write %s\n", qPrintable(plik));
    return plik;
}

// Templates "10_P1" to "29_P1", three operations each, on ten workstations,
// then the nine processes of the order workbook's product lines.
void ModelZP(TStanArkuszyKlienta& stan)
{
    TStringGrid& sg = stan.StringGrid_Kelu;
    sg.SetRowCount(kWzorcowZP + 2);
    sg.SetColCount(6 + kStanowiskZP);
    for (int k = 0; k < kStanowiskZP; ++k)
        sg.SetCells(6 + k, 0, QStringLiteral("M%1").arg(k));
    for (int w = 1; w <= kWzorcowZP; ++w) {
        sg.SetRows(w, {QString::number(w), "x", QStringLiteral("Wyrób %1").arg(w), QString::number(9 + w), "P1", ""});
        for (int k = 0; k < 3; ++k)
            sg.SetCells(6 + (w + 3 * k) % kStanowiskZP, w, QStringLiteral("00:%1:00").arg(10 + w + k));
    }
    TworzenieStrukturZExcela_Kelu(stan, sg);
    TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(QStringLiteral("M0"), false);
    for (const char* id : {"P1", "P2", "P3", "P10", "P11", "P17", "P18", "P28", "P29"}) {
        TProcesTech& p = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
        p.Id = QString::fromLatin1(id);
        p.DodajOperacje(false)->DodajUsunWariant(ws, true)->t = 10;
    }
}

QString BomZP(const QTemporaryDir& folder, int linii)
{
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("BOM"));
    a.UstawKomorke(1, 1, QStringLiteral("Zlecenie"));
    for (int w = 2; w < linii + 2; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("Z%1").arg(w / 4));
        a.UstawKomorke(w, 2, QStringLiteral("S%1").arg(w));
        a.UstawLiczbe(w, 3, 1 + w % 5);
        a.UstawKomorke(w, 4, QStringLiteral("Rama"));
        a.UstawKomorke(w, 5, QStringLiteral("Kopia %1").arg(w));
        a.UstawKomorke(w, 10, QString::number(10 + w % kWzorcowZP));
        a.UstawKomorke(w, 11, QStringLiteral("P1"));
        a.UstawDateCzas(w, 15, EncodeDate(2026, 5, 1 + w % 20));
    }
    return ZapiszZP(folder, s, QStringLiteral("bom%1.xlsx").arg(linii));
}

QString ListaZlecenZP(const QTemporaryDir& folder, int wierszy)
{
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Zlecenia"));
    a.UstawKomorke(1, 1, QStringLiteral("Nr"));
    const char* const rodzaje[] = {"MTS", "MTO", "ETO"};
    for (int w = 2; w < wierszy + 2; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("Z%1").arg(w));
        a.UstawDateCzas(w, 2, EncodeDate(2026, 5, 1 + w % 20));
        a.UstawDateCzas(w, 4, EncodeDate(2026, 6, 1 + w % 20));
        a.UstawLiczbe(w, 6, 500 + 1000 * (w % 5));
        a.UstawKomorke(w, 8, QStringLiteral("Pr%1").arg(1 + w % 3));
        a.UstawKomorke(w, 9, QString::fromLatin1(rodzaje[w % 3]));
    }
    return ZapiszZP(folder, s, QStringLiteral("zlecenia%1.xlsx").arg(wierszy));
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    TScriptedDialogs& dialogi = ZainstalujDialogiPomiaru();
    QTemporaryDir folder;
    TStanArkuszyKlienta stan;
    stan.CheckBox_UsuwajWczesniejszeZlecenia_Kelu = true;
    ModelZP(stan);
    std::printf("%-10s %8s %10s %12s %10s\n", "workbook", "lines", "cpu ms", "us/line", "orders");
    double bazowyBom = 0;
    double bazowyZlecen = 0;
    for (const int linii : {2000, 4000, 8000}) {
        const QString plik = BomZP(folder, linii);
        // Each round starts from the templates alone: the copies go with
        // their orders' planning processes only when the model is rebuilt.
        const double ms = NajlepszaZTrzechRund([&] {
            ModelZP(stan);
            PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(stan, plik);
        }, CzasProcesora);
        DrukujNaWiersz("BOM", linii, ms, bazowyBom, ProgramProdukcji()->ListaZlecenP.size());
        dialogi.Clear();
    }
    TFileDialogRequest dialog;
    for (const int wierszy : {2000, 4000, 8000}) {
        const QString plik = ListaZlecenZP(folder, wierszy);
        const double ms = NajlepszaZTrzechRund([&] {
            TDialogAnswer odpowiedz;
            odpowiedz.Files = {plik};
            dialogi.Answer(odpowiedz);
            WczytajSkoroszytZlecen(stan, dialog);
            PobierzZleceniaZSiatki(stan);
        }, CzasProcesora);
        DrukujNaWiersz("orders", wierszy, ms, bazowyZlecen, ProgramProdukcji()->ListaZlecenP.size());
        dialogi.Clear();
    }
    return 0;
}
