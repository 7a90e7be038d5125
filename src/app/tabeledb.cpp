/*
 * Connects the external-data window to a database file and keeps the mapping of its tables and
 * columns. O_S->NazwaPlikuBazy names the file, and the session in TabeleDB.Baza is opened at first
 * need by SesjaTabelDB and then reused. Failures travel as EBazaDanych up to the commands, which
 * turn them into a message and an empty or false result. StringGrid1 holds the tables and
 * StringGrid2 the columns of its current row, so edits in either are handed on with the row of
 * StringGrid1.
 */
#include "app/tabeledb.h"

#include <QFileInfo>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stringgridroutines.h"
#include "exchange/tdane_wejsciowe.h"
#include "files/otwieraniedanych.h"
#include "platform/dialogservice.h"
#include "app/stanyokien.h"
#include "spreadsheet/mapowaniebazy.h"
#include "spreadsheet/pobierzdane_db.h"
#include "spreadsheet/zapisdobazy.h"

namespace {

const QString kNiePolaczonoTabeleDB = QStringLiteral("Nie połączono z bazą danych!");

void BladTabelDB(const EBazaDanych& e)
{
    MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
}

void ListaTabelDB(const QStringList& tabele)
{
    if (TDane_Wejsciowe* dane = Dane_Wejsciowe()) {
        dane->Kontrolki.ComboBox1 = tabele;
        // The old index could point into the previous table list, so the choice is cleared with
        // it.
        dane->Kontrolki.ComboBox1ItemIndex = -1;
    }
}

// Every row of the table into the grid; nothing left of a failed read.
void CzytajDoDBGrid1(TSesjaBazy& baza, const QString& tabela, TStringGrid& g)
{
    const std::unique_ptr<TKursorBazy> k = baza.CzytajTabele(tabela);
    // The rows are collected before the grid is touched, so an exception in the middle of reading
    // leaves no half-filled table.
    std::vector<QStringList> wiersze;
    while (k->Nastepny()) {
        QStringList w;
        for (int i = 0; i < k->Kolumny().size(); ++i)
            w << k->Wartosc(i);
        wiersze.push_back(std::move(w));
    }
    // A result without columns still gets one, as the grid is never made narrower than that.
    g.SetColCount(std::max<int32_t>(1, static_cast<int32_t>(k->Kolumny().size())));
    g.SetRowCount(static_cast<int32_t>(wiersze.size()) + 1);
    g.SetFixedCols(0);
    // Three records give 4 rows with the titles fixed; a table without records gives a single row
    // of titles that is not fixed.
    g.SetFixedRows(wiersze.empty() ? 0 : 1);
    g.SetRows(0, k->Kolumny());
    for (size_t r = 0; r < wiersze.size(); ++r)
        g.SetRows(static_cast<int32_t>(r) + 1, wiersze[r]);
}

// The session of the external-data window, when it is open and a database
// is named; nullptr after the message when it cannot be had.
TSesjaBazy* SesjaOknaDB(const QString& brak)
{
    TStanForm_db* s = Okno<TStanForm_db>();
    // The missing window and the missing file name share the caller's message.
    if (!s || O_S->NazwaPlikuBazy.isEmpty()) {
        ShowMessage(brak);
        return nullptr;
    }
    try {
        // The window's state keeps ownership. The pointer is good only until the session is closed
        // or replaced, so callers use it at once and do not store or delete it.
        return &SesjaTabelDB(s->TabeleDB);
    } catch (const EBazaDanych& e) {
        BladTabelDB(e);
        return nullptr;
    }
}

void OproznijDBGrid1(TStringGrid& g)
{
    g.SetRowCount(1);
    g.SetColCount(1);
    g.SetRows(0, {});
}

} // namespace

TSesjaBazy& SesjaTabelDB(TTabeleDB& t)
{
    // An open session is returned without comparing its file with the current name, so code that
    // changes NazwaPlikuBazy must disconnect first.
    if (t.Baza && t.Baza->Otwarta())
        return *t.Baza;
    // A closed session is dropped before anything can throw, so a failure below leaves no stale
    // one behind.
    t.Baza.reset();
    if (O_S->NazwaPlikuBazy.isEmpty())
        throw EBazaDanych(kNiePolaczonoTabeleDB);
    t.Baza = OtworzSesjeBazy(O_S->NazwaPlikuBazy);
    return *t.Baza;
}

void OtworzPlikBazy(TStanForm_db& s)
{
    TTabeleDB& t = s.TabeleDB;
    t.Caption = QStringLiteral("Database: None");
    TFileDialogRequest& dialog = s.OdczytXLS.OpenDialog1;
    const TFileDialogResult wybor = Dialogs().OpenFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    dialog.FileName = wybor.FileName();
    dialog.FilterIndex = wybor.FilterIndex;
    // Must come before the new name is used, or SesjaTabelDB would hand back the session of the
    // previous file.
    RozlaczBazeDB(s);
    O_S->NazwaPlikuBazy = wybor.FileName();
    QStringList tabele;
    try {
        // This call opens the file and reads its tables, so failures of both steps reach the same
        // handler.
        tabele = SesjaTabelDB(t).Tabele();
    } catch (const EBazaDanych& e) {
        // Nothing stays named that could not be opened, so the mapping is
        // never written beside a file that is no database.
        RozlaczBazeDB(s);
        O_S->NazwaPlikuBazy.clear();
        BladTabelDB(e);
        return;
    }
    // The lists, the caption and the mapping are filled only after the tables were read. The
    // mapping file's path is derived from the database's name.
    ListaTabelDB(tabele);
    t.ComboBox2 = tabele;
    t.Caption = O_S->NazwaPlikuBazy;
    PobierzDane_KonfADO(PlikKonfADO(O_S->NazwaPlikuBazy), t.StringGrid1, t.StringGrid2);
}

void CzytajPlikKonf(TStanForm_db& s)
{
    TFileDialogRequest& dialog = OpenDialog2();
    dialog.FilterIndex = 9;
    const TFileDialogResult wybor = Dialogs().OpenFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    // The dialog is held by reference, so the chosen file and filter are its starting point next
    // time.
    dialog.FileName = wybor.FileName();
    dialog.FilterIndex = wybor.FilterIndex;
    PobierzDane_KonfADO(wybor.FileName(), s.TabeleDB.StringGrid1, s.TabeleDB.StringGrid2);
}

void ZapiszPlikKonf(TStanForm_db&)
{
    // Without a database there is no folder or name for the file.
    if (O_S->NazwaPlikuBazy.isEmpty()) {
        ShowMessage(kNiePolaczonoTabeleDB);
        return;
    }
    const QString plik = PlikKonfADO(O_S->NazwaPlikuBazy);
    if (!ZapiszDane_KonfADO(plik))
        MessageDlg(QStringLiteral("Nie można zapisać pliku konfiguracji bazy danych: ") + plik, TMsgDlgType::mtError,
                   mbOK);
}

bool PokazTabeleDB(TStanForm_db& s, const QString& tabela)
{
    TTabeleDB& t = s.TabeleDB;
    // Emptied before the name is tested, so an empty name also removes the table shown before.
    OproznijDBGrid1(t.DBGrid1);
    if (tabela.isEmpty())
        return false;
    bool przeczytana = true;
    try {
        CzytajDoDBGrid1(SesjaTabelDB(t), tabela, t.DBGrid1);
    } catch (const EBazaDanych& e) {
        OproznijDBGrid1(t.DBGrid1);
        BladTabelDB(e);
        przeczytana = false;
    }
    // Runs after a failure too, which fits the single empty column.
    AutoFitDBGridColumns(t.DBGrid1);
    return przeczytana;
}

void ComboBox2Change(TStanForm_db& s, const QString& tabela)
{
    // Row 0 holds the column titles just read. After a failed read or an empty name the list of
    // columns is emptied instead of keeping those of another table.
    s.TabeleDB.ComboBox3 = PokazTabeleDB(s, tabela) ? s.TabeleDB.DBGrid1.Rows(0) : QStringList();
}

void ComboBox2Exit(TStanForm_db& s, const QString& wybrana)
{
    TTabeleDB& t = s.TabeleDB;
    if (wybrana.isEmpty())
        return;
    // The cell is written before DaneConfZeSG receives the grids, so the mapping is taken with the
    // new name in place. An empty choice changes nothing.
    t.StringGrid1.SetCells(t.StringGrid1.Col(), t.StringGrid1.Row(), wybrana);
    DaneConfZeSG(t.StringGrid1.Row(), t.StringGrid1, t.StringGrid2);
}

void ComboBox3Exit(TStanForm_db& s, const QString& wybrana)
{
    TTabeleDB& t = s.TabeleDB;
    if (wybrana.isEmpty())
        return;
    t.StringGrid2.SetCells(t.StringGrid2.Col(), t.StringGrid2.Row(), wybrana);
    // The row comes from StringGrid1 although the edit was in StringGrid2, because the columns
    // belong to the table of that row.
    DaneConfZeSG(t.StringGrid1.Row(), t.StringGrid1, t.StringGrid2);
}

void StringGrid1SelectCell(TStanForm_db& s, int wiersz)
{
    DaneConfDoSG(wiersz, s.TabeleDB.StringGrid1, s.TabeleDB.StringGrid2);
}

bool StringGrid1DblClick(TStanForm_db& s)
{
    if (O_S->NazwaPlikuBazy.isEmpty()) {
        ShowMessage(kNiePolaczonoTabeleDB);
        return false;
    }
    return s.TabeleDB.StringGrid1.Col() == 1;
}

bool StringGrid2DblClick(TStanForm_db& s)
{
    TTabeleDB& t = s.TabeleDB;
    // The table is the one mapped in column 1 of the current row; without it there are no columns
    // to offer.
    const QString tabela = t.StringGrid1.Cells(1, t.StringGrid1.Row());
    if (tabela.isEmpty() || t.StringGrid2.Col() != 1)
        return false;
    try {
        t.ComboBox3 = SesjaTabelDB(t).Kolumny(tabela);
    } catch (const EBazaDanych& e) {
        BladTabelDB(e);
        return false;
    }
    // Its result is ignored: the column names are already loaded, so the answer stays true even if
    // the rows cannot be read.
    PokazTabeleDB(s, tabela);
    return true;
}

void AutoFitDBGridColumns(TStringGrid& g)
{
    // Row 0 holds the titles, so the widest cell of a column is the larger
    // of its title and its widest value.
    AutoFitStringGridColumns(g);
}

void RozlaczBazeDB(TStanForm_db& s)
{
    // Closes explicitly before letting go of the session. The file name stays, so the next
    // SesjaTabelDB opens the same file again; a caller that wants it forgotten clears it.
    if (s.TabeleDB.Baza)
        s.TabeleDB.Baza->Zamknij();
    s.TabeleDB.Baza.reset();
}

bool PobierzDaneDB(TStanForm_db& s)
{
    s.OdczytXLS.OpenDialog1.FilterIndex = 1;
    TSesjaBazy* baza = SesjaOknaDB(kNiePolaczonoTabeleDB);
    // Without a session the reading is not started, and SesjaOknaDB has already shown the reason.
    return baza && PobierzDane_DB(*baza, DB_CONF());
}

// The argument is not used: the model comes from the database named in O_S.
bool CzytajDaneADO(const QString&)
{
    TSesjaBazy* baza = SesjaOknaDB(kNiePolaczonoTabeleDB);
    return baza && WczytajModelZBazy(*baza, DB_CONF());
}

void ZapiszDaneDoBazyDB()
{
    TSesjaBazy* baza = SesjaOknaDB(QStringLiteral("Database is not connected"));
    // The check comes before the question, so the user is not asked about a database that cannot
    // take the data.
    if (!baza || !BazaDoZapisu(*baza))
        return;
    // Any answer but OK, closing the dialog included, writes nothing.
    if (MessageDlg(QStringLiteral("Czy nadpisać dane w bazie: %1?").arg(O_S->NazwaPlikuBazy), TMsgDlgType::mtInformation,
                   mbOKCancel) != TModalResult::mrOk) {
        ShowMessage(QStringLiteral("niezapisane"));
        return;
    }
    // Success is announced only when the write returned true; otherwise nothing is shown from
    // here.
    if (ZapiszModelDoBazy(*baza))
        ShowMessage(QStringLiteral("Dane zostały zapisane."));
}
