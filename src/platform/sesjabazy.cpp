/*
 * Holds what both kinds of session share and picks the kind for a file. OtworzSesjeBazy makes the
 * path absolute, has the first 16 bytes compared and passes the path to the matching opener.
 */
#include "platform/sesjabazy.h"

#include <QFile>
#include <QFileInfo>

#include "platform/sesjaaccess.h"
#include "platform/sesjasqlite.h"

QString TKursorBazy::Wartosc(const QString& kolumna) const
{
    // Some drivers drop the double quotes of a result's column names.
    const auto bezCudzyslowow = [](QString nazwa) { return nazwa.remove(QLatin1Char('"')); };
    const QStringList& kolumny = Kolumny();
    // The first match wins, so of two columns that differ only in case or quotes the later one is
    // reachable only by index.
    for (int i = 0; i < kolumny.size(); ++i)
        if (bezCudzyslowow(kolumny[i]).compare(bezCudzyslowow(kolumna), Qt::CaseInsensitive) == 0)
            return Wartosc(i);
    throw EBazaDanych(QStringLiteral("Nie ma kolumny \"%1\" w odczytanych danych").arg(kolumna));
}

std::unique_ptr<TKursorBazy> TSesjaBazy::CzytajTabele(const QString& tabela)
{
    return Zapytanie(QStringLiteral("SELECT * FROM ") + Cytuj(tabela));
}

void TSesjaBazy::SprawdzOtwarta() const
{
    if (!Otwarta())
        throw EBazaDanych(QStringLiteral("Połączenie z bazą danych %1 zostało zamknięte").arg(plik_));
}

TRodzajBazy RodzajPlikuBazy(const QString& plik)
{
    QFile f(plik);
    if (!QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly))
        throw EBazaDanych(QStringLiteral("Nie można odczytać pliku bazy danych: %1").arg(plik));
    // The explicit length of 16 takes in the literal's closing zero, which belongs to the SQLite
    // header. A file shorter than that cannot match and counts as Access.
    static const QByteArray kNaglowekSQLite("SQLite format 3", 16);
    return f.read(16) == kNaglowekSQLite ? TRodzajBazy::SQLite : TRodzajBazy::Access;
}

std::unique_ptr<TSesjaBazy> OtworzSesjeBazy(const QString& plik)
{
    const QString sciezka = QFileInfo(plik).absoluteFilePath();
    if (RodzajPlikuBazy(sciezka) == TRodzajBazy::SQLite)
        return OtworzSesjeSQLite(sciezka);
    return OtworzSesjeAccess(sciezka);
}
