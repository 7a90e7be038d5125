/*
 * Copies worksheets of .xlsx workbooks into the string grids of the external-data window. The
 * reading functions end in WczytajDoSiatkiAK, which has CzytajArkuszAK open the workbook, copy the
 * sheet row by row and report progress through the shared TStanArkuszyKlienta. Failures travel as
 * EArkuszKlienta up to WczytajDoSiatkiAK, which blanks the grid and shows the file with the
 * reason. PlikiKelu stands apart and only looks for two workbooks on disk.
 */
#include "spreadsheet/arkuszeklienta.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>
#include <vector>

#include "platform/czytnikxlsx.h"
#include "platform/formatdatetime.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"
#include "exchange/postepimportu.h"

void TStanArkuszyKlienta::UstawPostep(const QString& tekst, int32_t procent)
{
    // Both fields are stored before PokazPostep runs, because that callback takes no arguments and
    // has to find the new values in the record. Either callback may be unset, and calling an empty
    // std::function would throw.
    Label10 = tekst;
    Gauge1 = procent;
    if (PokazPostep)
        PokazPostep();
    if (PostepImportu().Procent)
        PostepImportu().Procent(procent);
}

void TStanArkuszyKlienta::Dopasuj(TStringGrid& SG) const
{
    if (DopasujKolumny)
        DopasujKolumny(SG);
}

namespace {

// Why a sheet could not be read; the reader names the file before it.
class EArkuszKlienta : public std::runtime_error {
public:
    explicit EArkuszKlienta(const QString& powod) : std::runtime_error(powod.toStdString()), Powod(powod) {}
    QString Powod;
};

// The sheet columns E to AE hold times of day in the processes workbook.
constexpr int kPierwszaKolumnaCzasuAK = 5;
// AE is the 31st column: 26 single letters, then AA to AE add 5.
constexpr int kOstatniaKolumnaCzasuAK = 31;

struct TRodzajOdczytuAK {
    int NumerArkusza;
    // Columns E to AE below the first row as times.
    bool Czasy;
    // The row being read in Label10.
    bool Etykieta;
};

// A cell of a time column as the hours and minutes of its value.
QString CzasKomorkiAK(const TKomorkaArkusza& k, int wiersz, int kolumna)
{
    TDateTime wartosc;
    bool czas = true;
    // Text is parsed, an error cell is refused, and the rest is taken as a day count whose
    // fraction is the time: 0.3125 is 07:30, and so is 2.3125, since DecodeTime ignores whole
    // days.
    switch (k.Rodzaj) {
    case TRodzajKomorki::Tekst:
        czas = TryStrToDateTime(k.Tekst, wartosc);
        break;
    case TRodzajKomorki::Blad:
        czas = false;
        break;
    default:
        wartosc = TDateTime(k.Liczba);
        break;
    }
    if (!czas)
        throw EArkuszKlienta(QStringLiteral("wiersz %1, kolumna %2: \"%3\" nie jest czasem")
                                 .arg(wiersz)
                                 .arg(kolumna)
                                 .arg(TekstKomorki(k)));
    uint16_t h = 0;
    uint16_t m = 0;
    uint16_t s = 0;
    uint16_t ms = 0;
    DecodeTime(wartosc, h, m, s, ms);
    return TimeToStr(EncodeTime(h, m, 0, 0));
}

QString TekstKomorkiAK(const std::vector<std::vector<TKomorkaArkusza>>& macierz, int wiersz, int kolumna,
                       bool czasy)
{
    // wiersz and kolumna count from 1, the matrix from 0. A position past the matrix gives an
    // empty text, which the extra bottom grid row relies on.
    if (wiersz > static_cast<int>(macierz.size()))
        return QString();
    const auto& linia = macierz[static_cast<std::size_t>(wiersz - 1)];
    if (kolumna > static_cast<int>(linia.size()))
        return QString();
    const TKomorkaArkusza& k = linia[static_cast<std::size_t>(kolumna - 1)];
    // Row 1 stays plain text. Empty cells are kept out too, since a blank taken as the number 0
    // would show as midnight.
    if (czasy && wiersz > 1 && kolumna >= kPierwszaKolumnaCzasuAK && kolumna <= kOstatniaKolumnaCzasuAK && !k.Pusta())
        return CzasKomorkiAK(k, wiersz, kolumna);
    return TekstKomorki(k);
}

void CzytajArkuszAK(TStanArkuszyKlienta& stan, TStringGrid& SG, const QString& plik, const TRodzajOdczytuAK& rodzaj)
{
    std::unique_ptr<TSkoroszyt> skoroszyt;
    try {
        skoroszyt = CzytajXlsx(plik);
    } catch (const ESkoroszyt& e) {
        // Rewrapped because WczytajDoSiatkiAK catches EArkuszKlienta alone; another type would
        // pass it without the grid being emptied.
        throw EArkuszKlienta(e.Message());
    }
    const TArkuszPamieci* arkusz = skoroszyt->Arkusz(rodzaj.NumerArkusza);
    if (!arkusz)
        throw EArkuszKlienta(QStringLiteral("skoroszyt nie ma arkusza nr %1").arg(rodzaj.NumerArkusza));
    std::vector<std::vector<TKomorkaArkusza>> macierz;
    try {
        macierz = arkusz->Macierz();
    } catch (const std::length_error&) {
        throw EArkuszKlienta(QStringLiteral("arkusz nr %1 ma zbyt wiele komórek").arg(rodzaj.NumerArkusza));
    }
    // Rows and columns from A1, so that a sheet whose first rows are empty
    // loses none of its last ones.
    const int wierszy = arkusz->OstatniWiersz();
    const int kolumn = arkusz->OstatniaKolumna();
    SG.SetRowCount(wierszy + 1);
    SG.SetColCount(kolumn + 1);
    // The loop runs one past the last sheet row: with 9 rows, r = 9 asks for sheet row 10 and
    // fills the bottom grid row with empty texts.
    for (int r = 0; r <= wierszy; ++r) {
        QStringList linia{QString::number(r)};
        for (int c = 1; c <= kolumn; ++c)
            linia << TekstKomorkiAK(macierz, r + 1, c, rodzaj.Czasy);
        SG.SetRows(r, linia);
        // The divisor is the grid's row count, so 9 sheet rows end at 9 * 100 / 10 = 90; from 199
        // rows on (99.5) rounding brings the last step to 100.
        const auto procent = static_cast<int32_t>(RoundHalfEven(r * 100.0 / (wierszy + 1)));
        stan.UstawPostep(rodzaj.Etykieta ? QStringLiteral("wczytano wiersz danych nr %1 / %2").arg(r - 1).arg(wierszy)
                                         : stan.Label10,
                         procent);
        ProcessMessages();
    }
}

// An unread grid shows nothing a build could take for data.
void OproznijSiatkeAK(TStringGrid& SG)
{
    SG.SetRowCount(2);
    SG.SetColCount(2);
    for (int r = 0; r < 2; ++r)
        SG.SetRows(r, {QString(), QString()});
}

// The sheet into the grid; false, with the grid emptied and the file and
// the reason shown, when it cannot be read.
bool WczytajDoSiatkiAK(TStanArkuszyKlienta& stan, TStringGrid& SG, const QString& plik, const TRodzajOdczytuAK& rodzaj)
{
    // Held over the whole read, because CzytajArkuszAK pumps events after every row, and over the
    // message box as well.
    const TBusyGuard zajety;
    try {
        CzytajArkuszAK(stan, SG, plik, rodzaj);
        return true;
    } catch (const EArkuszKlienta& e) {
        OproznijSiatkeAK(SG);
        ShowMessage(QStringLiteral("Nie wczytano pliku %1: %2").arg(plik, e.Powod));
        return false;
    }
}

} // namespace

bool ArkuszDoSiatki_OpenDialog(TStanArkuszyKlienta& stan, TStringGrid& SG, TFileDialogRequest& OpenDialog1,
                               int numerArkusza)
{
    OpenDialog1.FilterIndex = 4;
    const TFileDialogResult wybor = Dialogs().OpenFile(OpenDialog1);
    bool wczytany = false;
    if (wybor.Accepted) {
        OpenDialog1.FileName = wybor.FileName();
        OpenDialog1.FilterIndex = wybor.FilterIndex;
        wczytany = WczytajDoSiatkiAK(stan, SG, wybor.FileName(), {numerArkusza, false, true});
        if (wczytany)
            ShowMessage(QStringLiteral("koniec wczytywania ") + wybor.FileName());
    }
    // Reached after a cancelled dialog too, so the columns are refitted even when nothing was
    // read.
    stan.Dopasuj(SG);
    return wczytany;
}

bool PobierzDaneDoExcela_OpenDialog(TStanArkuszyKlienta& stan, TStringGrid& SG, TFileDialogRequest& OpenDialog1)
{
    ArkuszDoSiatki_OpenDialog(stan, SG, OpenDialog1, 2);
    return false;
}

bool PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(TStanArkuszyKlienta& stan, TStringGrid& SG, const QString& plik)
{
    WczytajDoSiatkiAK(stan, SG, plik, {1, true, false});
    stan.Dopasuj(SG);
    return false;
}

bool WczytajProcesyKelu(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1)
{
    OpenDialog1.FilterIndex = 4;
    const TFileDialogResult wybor = Dialogs().OpenFile(OpenDialog1);
    if (!wybor.Accepted)
        return false;
    OpenDialog1.FileName = wybor.FileName();
    OpenDialog1.FilterIndex = wybor.FilterIndex;
    PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(stan, stan.StringGrid_Kelu,
                                                  QFileInfo(wybor.FileName()).absoluteFilePath());
    // True says only that a file was chosen; after a failed read it is still true and the grid is
    // blank.
    return true;
}

std::pair<TPlikKelu, TPlikKelu> PlikiKelu()
{
    const QString folder = QStringLiteral("_Kelu_dane");
    // The folder decides once for both files: when it exists, a workbook lying only in the current
    // folder counts as missing.
    const QString przedrostek = QDir(folder).exists() ? folder + QStringLiteral("/") : QString();
    const auto plik = [&](const QString& nazwa, const QString& brak) {
        const bool jest = QFileInfo::exists(przedrostek + nazwa);
        return TPlikKelu{jest ? nazwa + QStringLiteral(" = OK") : brak, jest};
    };
    return {plik(QStringLiteral("Kelu_procesy.xlsx"), QStringLiteral("brak pliku: Kelu_procesy.xlsx w: _Kelu_dane\\")),
            plik(QStringLiteral("bom.xlsx"), QStringLiteral("brak pliku: bom.xlsx  w: _Kelu_dane\\"))};
}
