// The workbook reader over arbitrary files: the ZIP package, its
// relationships, the workbook, shared strings, styles and sheets. A workbook
// read is walked whole, as the importers read it: every cell's text under
// both regional settings and the matrix from A1. The same file is then read
// as an import template into the staging tables, whose relations are
// checked, and a model is built from whatever the tables received. Then the
// file goes through the client sheet readers (sheet 2 into the machines and
// processes grids, sheet 1 into the processes-by-workstations grid) and the
// two builds run on whatever the grids received; the file is then read as a
// bill of materials over the templates just built, and again over a model
// of fixture templates with the order workbook's nine line processes, into
// which the file is also read as an order workbook (sheet 1 into
// StringGrid_Excel, then the orders), and as an operations workbook. Then
// the file is read as a
// resource register into the ledgers of a small fixture model (a workstation
// "M1" and a worker "Pr1"), which are emptied after. Last, on a line model of
// version 1, it is read as the crane loop's times, the assembly times, the
// crane sequence, the plain sequence and the independent order sequence.
#include <QTemporaryDir>
#include <cstddef>
#include <memory>
#include <cstdint>
#include <stdexcept>

#include "lines/UnitModeleZewnetrzne.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/czytnikxlsx.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogs.h"
#include "platform/tstringgrid.h"
#include "programfuzz.h"
#include "spreadsheet/pobierzdanebc.h"
#include "spreadsheet/UObslugaXLS.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/skoroszytzlecen.h"
#include "spreadsheet/strukturyzexcela.h"
#include "spreadsheet/wzorcekelu.h"
#include "spreadsheet/zleceniazpliku.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/uModelProdukcyjnyFD.h"
#include "spreadsheet/unit2DM.h"
#include "wejsciefuzz.h"

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Przejdz(const TSkoroszyt& s)
{
    for (int n = 1; n <= s.LiczbaArkuszy(); ++n) {
        const TArkuszPamieci& a = *s.Arkusz(n);
        (void)s.Arkusz(s.NazwaArkusza(n));
        (void)a.LiczbaWierszy();
        (void)a.LiczbaKolumn();
        for (const auto& [wiersz, komorki] : a.Wiersze())
            for (const auto& [kolumna, wartosc] : komorki) {
                (void)TekstKomorki(wartosc, PolishFormatSettings());
                (void)TekstKomorki(wartosc, EnglishFormatSettings());
            }
        try {
            (void)a.Macierz();
        } catch (const std::length_error&) {
            // A last cell far from A1: refused, as it should be.
        }
    }
}

void CzytajJakoWzorzec(const QString& plik)
{
    static TDataModule1 modul;
    TStanOdczytuXLS stan;
    TObslugaXLS czytnik(modul, stan);
    czytnik.FPlikDanych = plik;
    bool wczytany = false;
    try {
        wczytany = czytnik.WczytajWszystkieArkusze(nullptr, nullptr, false);
    } catch (const ESkoroszyt&) {
        // A workbook that cannot be read: the read says so, as it should.
    }
    if (wczytany)
        TModelManager_FD(modul, stan.Memo_OdczytXLS).TworzenieModeluTradycyjnie();
}

// Two templates on two workstations ("10_P1" and "11_P3"), as the processes
// sheet gives them, then the nine processes of the order workbook's lines.
void ModelWzorcow(TStanArkuszyKlienta& stan)
{
    TStringGrid& sg = stan.StringGrid_Kelu;
    sg.SetRowCount(4);
    sg.SetColCount(8);
    sg.SetRows(0, {"0", "", "", "", "", "", "M1", "M2"});
    sg.SetRows(1, {"1", "x", "Rama", "10", "P1", "", "07:30:00", "00:05:00"});
    sg.SetRows(2, {"2", "x", "Blat", "11", "P3", "", "", "00:15:00"});
    sg.SetRows(3, {"3", "", "", "", "", "", "", ""});
    TworzenieStrukturZExcela_Kelu(stan, sg);
    TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(QStringLiteral("M1"), false);
    for (const char* id : {"P1", "P2", "P3", "P10", "P11", "P17", "P18", "P28", "P29"}) {
        TProcesTech& p = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
        p.Id = QString::fromLatin1(id);
        if (ws)
            p.DodajOperacje(false)->DodajUsunWariant(ws, true)->t = 10;
    }
}

void CzytajJakoZleceniaWzorcow(TStanArkuszyKlienta& stan, const QString& plik)
{
    ModelWzorcow(stan);
    PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(stan, plik);
    TFileDialogRequest dialog;
    if (WczytajSkoroszytZlecen(stan, dialog))
        for (const int32_t wybor : {1, 0}) {
            stan.RadioGroup5 = wybor;
            PobierzZleceniaZSiatki(stan);
        }
}

void CzytajJakoArkuszeKlienta(const QString& plik)
{
    auto skrypt = std::make_unique<TScriptedDialogs>();
    for (int i = 0; i < 3; ++i) {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        skrypt->Answer(odpowiedz);
    }
    SetDialogService(std::move(skrypt));
    TStanArkuszyKlienta stan;
    TFileDialogRequest dialog;
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Maszyny, dialog);
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Procesy, dialog);
    PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(stan, stan.StringGrid_Kelu, plik);
    TworzenieStrukturZExcela(stan);
    TworzenieStrukturZExcela_Kelu(stan, stan.StringGrid_Kelu);
    PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(stan, plik);
    CzytajJakoZleceniaWzorcow(stan, plik);
    PobierzDane_Zlecenia_zPliku_xls_Perdun(stan, plik);
    SetDialogService(nullptr);
}

void ModelRejestru()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    sp.DodajStanowisko(nullptr, nullptr)->Id = QStringLiteral("M1");
    sp.DodajPracownika(nullptr, nullptr, true)->Id = QStringLiteral("Pr1");
}

void CzytajJakoRejestr(const QString& plik)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    // The template read may have built a model in its place.
    if (!sp.StanowiskoById(QStringLiteral("M1"), false))
        ModelRejestru();
    static TStringGrid siatka;
    PobierzDane_BC(siatka, plik);
    for (const auto& ws : sp.ListaStanowisk)
        ws->ListaBC_Historia.clear();
    for (const auto& pr : sp.ListaPracownikow)
        pr->ListaBC_Historia.clear();
}

void CzytajJakoLinie(const QString& plik)
{
    TTovMM_Obsluga& mm = ObslugaMM();
    mm.UtworzSystem_MM(1);
    mm.LiczbaWierszySekwencja = 20;
    TStanTovMM& okno = mm.Okno;
    mm.PobierzDane_CzasyPetliTransportowej_Suwnice(*okno.SG_tovMM_CzasyPetli, plik);
    mm.PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25(*okno.SG_tovMM_CzasyMontazu, plik);
    mm.PobierzDane_Sekwencja_Suwnice_V5(*okno.SG_tovMM_Perla, plik, QStringLiteral("Pr-"), 1);
    mm.PobierzDane_Sekwencja(*okno.SG_tovMM_Perla, plik, QString(), 0);
    mm.PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow(*okno.StringGrid5, plik);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UstawProgramFuzz(argc, argv);
    ModelRejestru();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString plik = Folder().filePath(QStringLiteral("s.xlsx"));
    ZapiszWejscieFuzz(plik, data, size);
    SetDialogService(nullptr);
    QString blad;
    if (const auto skoroszyt = CzytajXlsx(plik, blad))
        Przejdz(*skoroszyt);
    CzytajJakoWzorzec(plik);
    CzytajJakoArkuszeKlienta(plik);
    CzytajJakoRejestr(plik);
    CzytajJakoLinie(plik);
    return 0;
}
