/*
 * Turns a string grid into delimited text and saves it where the user chooses. SaveGridAsCsv fixes
 * the file name with NazwaPlikuCsv, builds each line with WierszCsv, and writes the collected
 * bytes in one go. A hook set from outside shows the busy cursor meanwhile.
 */
#include "files/zapissiatkicsv.h"

#include <QFileInfo>

#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/safewrite.h"
#include "platform/tstringgrid.h"

std::function<void(bool)>& HakKursoraKlepsydry()
{
    static std::function<void(bool)> hak;
    return hak;
}

namespace {

bool WymagaCudzyslowu(const QString& komorka)
{
    for (const QChar c : komorka) {
        if (c.unicode() <= 32 || c == u';' || c == u'"')
            return true;
    }
    return false;
}

// The hourglass for the guard's lifetime, taken back on every way out.
class TKlepsydra {
public:
    TKlepsydra() { Ustaw(true); }
    ~TKlepsydra() { Ustaw(false); }
    // A copy would take the hourglass back a second time, while the original still holds it.
    TKlepsydra(const TKlepsydra&) = delete;
    TKlepsydra& operator=(const TKlepsydra&) = delete;

private:
    static void Ustaw(bool wlaczona)
    {
        // Calling an empty std::function throws, hence the test.
        if (HakKursoraKlepsydry())
            HakKursoraKlepsydry()(wlaczona);
    }
};

} // namespace

QString WierszCsv(const QStringList& komorki)
{
    // Unquoted, this row would come out as a blank line.
    if (komorki.size() == 1 && komorki.front().isEmpty())
        return QStringLiteral("\"\"");
    QStringList pola;
    pola.reserve(komorki.size());
    for (const QString& komorka : komorki) {
        if (!WymagaCudzyslowu(komorka)) {
            pola << komorka;
            continue;
        }
        QString pole = komorka;
        // Inner quotes are doubled before the outer ones go on: a"b becomes "a""b".
        pole.replace(u'"', QStringLiteral("\"\""));
        pola << u'"' + pole + u'"';
    }
    return pola.join(u';');
}

QString NazwaPlikuCsv(const QString& wybrana)
{
    const QString plik = QFileInfo(wybrana).fileName();
    const qsizetype kropka = plik.lastIndexOf(u'.');
    // So Dane.CSV is returned as Dane.CSV.csv, and a dot in a folder name plays no part.
    if (kropka >= 0 && plik.mid(kropka) == QLatin1String(".csv"))
        return wybrana;
    return wybrana + QStringLiteral(".csv");
}

void SaveGridAsCsv(const TStringGrid* grid)
{
    if (!grid)
        return;
    TFileDialogRequest dialog;
    dialog.Filter = QStringLiteral("CSV-separator (*.csv)|*.CSV");
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    const QString nazwa = NazwaPlikuCsv(wybor.FileName());
    // Set after the dialog closes; its destructor also runs when the write below throws.
    const TKlepsydra klepsydra;
    QByteArray dane;
    for (int32_t r = 0; r < grid->RowCount(); ++r) {
        dane += EncodeCp1250(WierszCsv(grid->Rows(r)));
        dane += "\r\n";
    }
    QString blad;
    if (!WriteFileSafely(nazwa, dane, &blad))
        throw EInOutError(blad);
}
