/*
 * Reads a filled import template into the staging tables of TDataModule1. WczytajXLS asks for a
 * file, empties the tables and runs one TObslugaXLS over it. That object opens the workbook,
 * recognises sheets by the tag in A1 and copies a sheet into DataMatrix, from which Importuj fills
 * the matching table; the import methods per kind differ just in their field lists. Once the
 * sheets are done the model is verified, and bXLSWczytanyOK records whether the read finished.
 */
#include "spreadsheet/UObslugaXLS.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "app/obslugaT.h"
#include "platform/czytnikxlsx.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/tabelapamieci.h"
#include "platform/textparsing.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/unit2DM.h"

namespace {

const QString kBrakPliku = QStringLiteral("Błąd: Nie znaleziono pliku.");

QString Procent(int procent)
{
    return QStringLiteral("Wczytywanie: %1%").arg(procent);
}

} // namespace

// The fields one import fills: texts, integers with their defaults, and
// the log line's pattern.
struct TObslugaXLS::TKolumnyImportu {
    QStringList Teksty;
    // The number is the value stored when the cell's text is not an integer.
    std::vector<std::pair<QString, int32_t>> Liczby;
    QString Log;
};

TObslugaXLS::TObslugaXLS(TDataModule1& modul, TStanOdczytuXLS& stan) : FModul(modul), FStan(stan)
{
}

TObslugaXLS::~TObslugaXLS()
{
    Disconnect();
}

void TObslugaXLS::Connect()
{
    if (FConnected)
        return;
    FWorkbook = CzytajXlsx(FPlikDanych);
    FConnected = true;
}

void TObslugaXLS::Disconnect()
{
    if (!FConnected)
        return;
    // Cleared first, as it points to a sheet inside the workbook that the next line frees.
    FWorksheet = nullptr;
    FWorkbook.reset();
    FConnected = false;
}

void TObslugaXLS::UstawEtykiete(const QString& tekst)
{
    FStan.Label_StanPostepu = tekst;
    // Lets the new text be painted. Other events can run here too, which is why WczytajXLS turns
    // away a second start while it is busy.
    ProcessMessages();
}

// Looks in the first row of DataMatrix and returns the column counted from 1, or -1. With a
// repeated header the leftmost wins. Ignoring case is what joins the importer's "LPrac" to the
// template's "Lprac".
int TObslugaXLS::FindColumn(const QString& Header) const
{
    if (DataMatrix.empty())
        return -1;
    const std::vector<TKomorkaArkusza>& naglowki = DataMatrix.front();
    for (size_t k = 0; k < naglowki.size(); ++k)
        if (TekstKomorki(naglowki[k]).compare(Header, Qt::CaseInsensitive) == 0)
            return static_cast<int>(k) + 1;
    return -1;
}

void TObslugaXLS::Importuj(TTabelaPamieci* tabela, TStanWskaznika* wskaznik, const TKolumnyImportu& kolumny)
{
    if (!tabela || DataMatrix.empty())
        return;
    const int ostatni = static_cast<int>(DataMatrix.size());
    if (wskaznik)
        *wskaznik = {0, ostatni, 0};
    // Takes row and column counted from 1, as FindColumn gives them, and checks no bounds, so the
    // rows of DataMatrix must be as long as its header row.
    const auto tekst = [&](int wiersz, int kolumna) {
        return TekstKomorki(DataMatrix[static_cast<size_t>(wiersz - 1)][static_cast<size_t>(kolumna - 1)]);
    };
    const int wczytywana = FindColumn(QStringLiteral("Wczytywana"));
    std::vector<std::pair<QString, int>> teksty;
    for (const QString& pole : kolumny.Teksty)
        teksty.emplace_back(pole, FindColumn(pole));
    std::vector<std::pair<QString, int>> liczby;
    for (const auto& [pole, domyslna] : kolumny.Liczby)
        liczby.emplace_back(pole, FindColumn(pole));
    // Two sheets with the same tag do not add up: the later one empties the table and replaces the
    // rows of the earlier.
    tabela->Oproznij();
    int licznik = 0;
    // Row 1 is the header. The template's type and note rows are visited too and fall out below
    // because their mark is not "tak".
    for (int w = 2; w <= ostatni; ++w) {
        if (wskaznik)
            wskaznik->Progress = w;
        // Without the mark column no row is taken: the table stays empty and the log reports 0
        // records.
        if (wczytywana < 0)
            continue;
        const QString znacznik = tekst(w, wczytywana);
        if (znacznik.toUpper() != QStringLiteral("TAK"))
            continue;
        const int r = tabela->Dopisz();
        for (const auto& [pole, kolumna] : teksty)
            if (kolumna > 0)
                tabela->UstawTekst(r, pole, tekst(w, kolumna));
        // The default replaces text that is no integer, so an empty Pojemnosc becomes 1. A column
        // missing from the sheet sets nothing, not even the default. liczby runs parallel to
        // kolumny.Liczby, hence the shared index.
        for (size_t i = 0; i < liczby.size(); ++i)
            if (liczby[i].second > 0)
                tabela->UstawLiczbe(r, liczby[i].first, StrToIntDef(tekst(w, liczby[i].second), kolumny.Liczby[i].second));
        tabela->UstawLiczbe(r, QStringLiteral("Wiersz_Excel"), w);
        tabela->UstawTekst(r, QStringLiteral("Wczytywana"), znacznik);
        ++licznik;
    }
    if (wskaznik)
        wskaznik->Progress = wskaznik->MaxValue;
    // The first number counts the header and the skipped rows as well: 8 rows with 3 marked give 8
    // and 3.
    FStan.Memo_OdczytXLS << kolumny.Log.arg(ostatni).arg(licznik);
}

void TObslugaXLS::ImportujZasoby(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("Id"), QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Workcenter"),
               QStringLiteral("Kalendarz_Id")},
              {{QStringLiteral("Pojemnosc"), 1}},
              QStringLiteral("Import Zasobów, liczba wierszy: %1, odczytanych rekordów: %2")});
}

void TObslugaXLS::ImportujGrupyP(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("Id"), QStringLiteral("Symbol"), QStringLiteral("Nazwa")},
              {},
              QStringLiteral("Import Grup Kompetencji, liczba wierszy: %1, odczytanych rekordów: %2")});
}

void TObslugaXLS::ImportujPracownikow(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("Id"), QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Gniazdo"),
               QStringLiteral("Kalendarz_Id"), QStringLiteral("Grupa_Id")},
              {{QStringLiteral("Wartosc"), 0}},
              QStringLiteral("Import Pracowników, liczba wierszy: %1, odczytanych rekordów: %2")});
}

// A Tj that is no number is stored as -1, while LPrac falls back on 1.
void TObslugaXLS::ImportujOperacje(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("Id"), QStringLiteral("Kod_Operacji"), QStringLiteral("Nazwa_Operacji"),
               QStringLiteral("Zasob_Id")},
              {{QStringLiteral("Tj"), -1}, {QStringLiteral("LPrac"), 1}},
              QStringLiteral("Import Operacji, liczba wierszy: %1, odczytanych rekordów: %2")});
}

// The sheet's Id column is not read; a relation is stored by its two operation ids, with type and
// delay 0 by default.
void TObslugaXLS::ImportujRelacje(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("ID_Poprzednia"), QStringLiteral("ID_Nastepna")},
              {{QStringLiteral("TypRelacji"), 0}, {QStringLiteral("Opoznienie"), 0}},
              QStringLiteral("Import Relacji, liczba wierszy: %1, odczytanych rekordów: %2")});
}

void TObslugaXLS::ImportujZlecenia(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge)
{
    Importuj(AMemTable, AGauge,
             {{QStringLiteral("Id"), QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Proces_Gl"),
               QStringLiteral("Last_Oper"), QStringLiteral("Strategia"), QStringLiteral("Przeplyw")},
              {{QStringLiteral("Liczba_Zlecen"), 1},
               {QStringLiteral("Liczba_Szt"), 1},
               {QStringLiteral("Szt_w_partii"), 1},
               {QStringLiteral("Rozp_int"), 0},
               {QStringLiteral("Termin_int"), 100},
               {QStringLiteral("Priorytet"), 1},
               {QStringLiteral("Kara"), 1}},
              QStringLiteral("Import Zleceń, liczba wierszy: %1, odczytanych rekordów: %2")});
}

bool TObslugaXLS::WczytajWszystkieArkusze(TStringGrid* /*AGrid*/, QString* ALabel, bool /*APokazujWizualnie*/)
{
    QStringList& memo = FStan.Memo_OdczytXLS;
    memo << QStringLiteral("Nawiązywanie sesji komunikacyjnej");
    // Tests for a regular file, so the path of a folder is turned away here too, before the
    // workbook is opened.
    if (FPlikDanych.isEmpty() || !QFileInfo(FPlikDanych).isFile()) {
        if (ALabel)
            *ALabel = kBrakPliku;
        memo << kBrakPliku + u' ' + FPlikDanych;
        return false;
    }
    if (ALabel)
        *ALabel = FPlikDanych;
    // Declared before Connect, so the matrix and the workbook are released both on the normal
    // return and when an exception leaves the function.
    struct TZamkniecie {
        TObslugaXLS& Czytnik;
        ~TZamkniecie()
        {
            Czytnik.DataMatrix.clear();
            Czytnik.Disconnect();
        }
    } zamkniecie{*this};
    UstawEtykiete(Procent(1));
    Connect();
    memo << QStringLiteral("Otwieranie pliku");
    UstawEtykiete(Procent(10));
    memo << QStringLiteral("Liczba arkuszy w pliku: %1").arg(FWorkbook->LiczbaArkuszy());
    using TImport = void (TObslugaXLS::*)(TTabelaPamieci*, TStanWskaznika*);
    struct TRodzajArkusza {
        QString Znacznik;
        TImport Import;
        TTabelaPamieci* Tabela;
        int Procent;
    };
    // A new kind of sheet needs a row here and an import method. The percentage belongs to the
    // kind, not to the position, so with the sheets in another order the label can go backwards.
    const TRodzajArkusza rodzaje[] = {
        {QStringLiteral("#ZASOBY#"), &TObslugaXLS::ImportujZasoby, &FModul.FDMemTable_Zasoby, 20},
        {QStringLiteral("#GRUPY_P#"), &TObslugaXLS::ImportujGrupyP, &FModul.FDMemTable_GrupyP, 30},
        {QStringLiteral("#PRACOWNICY#"), &TObslugaXLS::ImportujPracownikow, &FModul.FDMemTable_Pracownicy, 40},
        {QStringLiteral("#OPERACJE#"), &TObslugaXLS::ImportujOperacje, &FModul.FDMemTable_Operacje, 50},
        {QStringLiteral("#RELACJE#"), &TObslugaXLS::ImportujRelacje, &FModul.FDMemTable_Relacje, 60},
        {QStringLiteral("#ZLECENIA#"), &TObslugaXLS::ImportujZlecenia, &FModul.FDMemTable_Zlecenia, 70},
    };
    for (int n = 1; n <= FWorkbook->LiczbaArkuszy(); ++n) {
        FWorksheet = FWorkbook->Arkusz(n);
        const QString znacznik = FWorksheet->Komorka(1, 1);
        // A sheet with nothing beyond A1 is passed over even when it bears a tag, and its table is
        // left untouched.
        if (FWorksheet->OstatniWiersz() <= 1 && FWorksheet->OstatniaKolumna() <= 1)
            continue;
        const auto rodzaj = std::find_if(std::begin(rodzaje), std::end(rodzaje),
                                         [&](const TRodzajArkusza& r) { return r.Znacznik == znacznik; });
        // The tag must match exactly, case included; the template's information sheet is one that
        // ends here.
        if (rodzaj == std::end(rodzaje))
            continue;
        // An oversized sheet shows itself as length_error; it is turned into ESkoroszyt because
        // that is the type WczytajXLS catches.
        try {
            DataMatrix = FWorksheet->Macierz();
        } catch (const std::length_error&) {
            throw ESkoroszyt(QStringLiteral("Nie można odczytać skoroszytu %1: arkusz %2 sięga poza %3 komórek od A1.")
                                 .arg(QFileInfo(FPlikDanych).fileName(), FWorkbook->NazwaArkusza(n))
                                 .arg(static_cast<qlonglong>(TArkuszPamieci::kMaksKomorekMacierzy)));
        }
        (this->*rodzaj->Import)(rodzaj->Tabela, &FStan.Gauge1);
        UstawEtykiete(Procent(rodzaj->Procent));
    }
    // Runs after the loop because rows refer to other sheets, such as a worker to a group, and the
    // sheets may come in any order.
    FModul.PelnaWeryfikacjaModelu(memo);
    FStan.Label_StanPostepu = Procent(99);
    FStan.ComboBox_Arkusze = {QStringLiteral("#ZASOBY#"),   QStringLiteral("#PRACOWNICY#"), QStringLiteral("#OPERACJE#"),
                              QStringLiteral("#RELACJE#"),  QStringLiteral("#GRUPY_P#"),    QStringLiteral("#ZLECENIA#")};
    ProcessMessages();
    return true;
}

void WczytajXLS(TStanOdczytuXLS& stan, TDataModule1& modul)
{
    if (IsBusy())
        return;
    const TBusyGuard zajety;
    TObslugaXLS czytnik(modul, stan);
    stan.Label_StanPostepu = Procent(0);
    stan.Memo_OdczytXLS.clear();
    ProcessMessages();
    stan.OpenDialog1.Filter = QStringLiteral("Pliki Excela (*.xlsx;*.xls)|*.xlsx;*.xls|Wszystkie pliki (*.*)|*.*");
    stan.OpenDialog1.DefaultExt = QStringLiteral("xlsx");
    const TFileDialogResult wybor = Dialogs().OpenFile(stan.OpenDialog1);
    // Cancelling leaves the tables and bXLSWczytanyOK as they were, though the label and the memo
    // are already reset.
    if (!wybor.Accepted)
        return;
    stan.OpenDialog1.FileName = wybor.FileName();
    stan.OpenDialog1.FilterIndex = wybor.FilterIndex;
    // A read starts from nothing: no rows of an earlier template stay, and
    // no model is built from a read that does not finish.
    O_S->bXLSWczytanyOK = false;
    modul.OproznijTabele();
    czytnik.FPlikDanych = wybor.FileName();
    stan.Memo_OdczytXLS << QStringLiteral("Wczytywanie pliku: ") + czytnik.FPlikDanych;
    bool wczytany = false;
    try {
        wczytany = czytnik.WczytajWszystkieArkusze(&stan.StringGrid_FDMemTable, &stan.LabelXLS_1,
                                                   stan.CheckBox_PokazDaneFD_w_SG);
    } catch (const ESkoroszyt& e) {
        // Sheets before the failing one may have filled their tables, so these are emptied again;
        // bXLSWczytanyOK is still false from above.
        modul.OproznijTabele();
        stan.Memo_OdczytXLS << e.Message();
        MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
        ProcessMessages();
        return;
    }
    if (wczytany) {
        O_S->bXLSWczytanyOK = true;
        stan.Memo_OdczytXLS << QStringLiteral("Pomyślnie wczytano plik: ") + czytnik.FPlikDanych << QString(74, u'_');
        stan.Label_StanPostepu = Procent(100);
        ShowMessage(QStringLiteral("Wszystkie dane załadowane pomyślnie!"));
    } else {
        // Reached when the chosen path is empty or names no regular file; the tables were emptied
        // above and stay so.
        ShowMessage(QStringLiteral("Błąd odczytu pliku."));
        O_S->bXLSWczytanyOK = false;
    }
    ProcessMessages();
}
