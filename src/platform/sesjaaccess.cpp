/*
 * Runs ODBC calls against an Access file and hands the rows out as texts. Opening a session
 * allocates an environment, then a connection, connects, and reads the catalogue once as proof
 * that the file can be read. Catalogue listings and SQL queries share one cursor type: a call on
 * its statement handle produces a result, CzytajKolumny takes the column names, and Nastepny
 * copies one row at a time. Cursors borrow the session's connection handle, so they have to be
 * destroyed before the session is closed.
 */
#include "platform/sesjaaccess.h"

#include <QFile>
#include <sql.h>
#include <sqlext.h>

namespace {

// The driver's messages of the last call on a handle.
QString KomunikatyOdbc(SQLSMALLINT rodzaj, SQLHANDLE uchwyt)
{
    QStringList komunikaty;
    // Five characters of SQLSTATE and the closing zero.
    SQLCHAR stan[6];
    SQLCHAR tekst[1024];
    SQLINTEGER kod = 0;
    SQLSMALLINT dlugosc = 0;
    // Diagnostic records are numbered from 1; asking past the last one gives SQL_NO_DATA, which
    // ends the loop.
    for (SQLSMALLINT i = 1; SQLGetDiagRec(rodzaj, uchwyt, i, stan, &kod, tekst, sizeof tekst, &dlugosc) == SQL_SUCCESS;
         ++i)
        komunikaty << QString::fromUtf8(reinterpret_cast<const char*>(tekst)).trimmed();
    return komunikaty.isEmpty() ? QStringLiteral("sterownik nie podał przyczyny") : komunikaty.join(QStringLiteral("; "));
}

bool Udane(SQLRETURN r)
{
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}

// A statement handle freed with its owner.
class TUchwytInstrukcji {
public:
    explicit TUchwytInstrukcji(SQLHDBC polaczenie)
    {
        // The reason is read from the connection, since after a failed allocation there is no
        // statement handle to ask.
        if (!Udane(SQLAllocHandle(SQL_HANDLE_STMT, polaczenie, &uchwyt_)))
            throw EBazaDanych(KomunikatyOdbc(SQL_HANDLE_DBC, polaczenie));
    }
    ~TUchwytInstrukcji() { SQLFreeHandle(SQL_HANDLE_STMT, uchwyt_); }
    TUchwytInstrukcji(const TUchwytInstrukcji&) = delete;
    TUchwytInstrukcji& operator=(const TUchwytInstrukcji&) = delete;
    SQLHSTMT Uchwyt() const { return uchwyt_; }

private:
    SQLHSTMT uchwyt_ = SQL_NULL_HSTMT;
};

// A forward cursor over one statement. The caller either runs Wykonaj, or makes a catalogue call
// on Uchwyt(), passes its result to Sprawdz and then calls CzytajKolumny. The names must be read
// before the first Nastepny, because a row is read as wide as kolumny_ and would otherwise come
// out empty.
class TKursorAccess : public TKursorBazy {
public:
    TKursorAccess(SQLHDBC polaczenie, const QString& plik) : instrukcja_(polaczenie), plik_(plik) {}

    // The result of a statement already run: its column names.
    void CzytajKolumny()
    {
        SQLSMALLINT liczba = 0;
        Sprawdz(SQLNumResultCols(Uchwyt(), &liczba));
        for (SQLUSMALLINT i = 1; i <= liczba; ++i) {
            SQLCHAR nazwa[512];
            SQLSMALLINT dlugosc = 0, typ = 0, miejsca = 0, pusta = 0;
            SQLULEN rozmiar = 0;
            Sprawdz(SQLDescribeCol(Uchwyt(), i, nazwa, sizeof nazwa, &dlugosc, &typ, &rozmiar, &miejsca, &pusta));
            kolumny_ << QString::fromUtf8(reinterpret_cast<const char*>(nazwa));
        }
    }
    void Wykonaj(const QString& sql)
    {
        QByteArray tekst = sql.toUtf8();
        const SQLRETURN r = SQLExecDirect(Uchwyt(), reinterpret_cast<SQLCHAR*>(tekst.data()), SQL_NTS);
        // SQL_NO_DATA is let through: ODBC returns it for an update or delete that touched no row,
        // which is not a failure.
        if (!Udane(r) && r != SQL_NO_DATA)
            throw EBazaDanych(Blad() + QStringLiteral(": ") + sql);
        CzytajKolumny();
    }
    SQLHSTMT Uchwyt() const { return instrukcja_.Uchwyt(); }
    void Sprawdz(SQLRETURN r) const
    {
        if (!Udane(r))
            throw EBazaDanych(Blad());
    }

    const QStringList& Kolumny() const override { return kolumny_; }
    bool Nastepny() override
    {
        const SQLRETURN r = SQLFetch(Uchwyt());
        if (r == SQL_NO_DATA)
            return false;
        Sprawdz(r);
        // The whole row is copied here from left to right, because ODBC drivers may hand out a
        // column's data only once and only in ascending column order. Wartosc can then be asked in
        // any order and repeatedly.
        wiersz_.clear();
        for (int i = 0; i < kolumny_.size(); ++i)
            wiersz_ << Pole(static_cast<SQLUSMALLINT>(i + 1));
        return true;
    }
    // An index outside the row, or a call before the first Nastepny, gives an empty string.
    QString Wartosc(int i) const override { return wiersz_.value(i); }
    using TKursorBazy::Wartosc;

private:
    QString Blad() const
    {
        return QStringLiteral("Błąd odczytu bazy danych %1: %2").arg(plik_, KomunikatyOdbc(SQL_HANDLE_STMT, Uchwyt()));
    }
    // One value as text, read in parts when longer than the buffer.
    QString Pole(SQLUSMALLINT kolumna) const
    {
        QByteArray wartosc;
        char bufor[8192];
        // Each pass takes the next part of the same column. The bound ends the loop even if the
        // driver keeps reporting more, and caps a value at 4096 * 8191 = 33,550,336 bytes.
        for (int czesc = 0; czesc < 4096; ++czesc) {
            SQLLEN wskaznik = 0;
            const SQLRETURN r = SQLGetData(Uchwyt(), kolumna, SQL_C_CHAR, bufor, sizeof bufor, &wskaznik);
            if (r == SQL_NO_DATA || wskaznik == SQL_NULL_DATA)
                break;
            Sprawdz(r);
            // SQL_SUCCESS_WITH_INFO can also carry an unrelated warning, so a part counts as cut
            // only when the length is unknown or does not fit. A text of 10000 bytes reports 10000
            // >= 8192 and gives 8191 bytes, the last byte of the buffer being the closing zero;
            // the next pass brings the remaining 1809.
            const bool ucieta = r == SQL_SUCCESS_WITH_INFO
                                && (wskaznik == SQL_NO_TOTAL || wskaznik >= static_cast<SQLLEN>(sizeof bufor));
            wartosc.append(bufor, ucieta ? static_cast<qsizetype>(sizeof bufor - 1)
                                         : static_cast<qsizetype>(qstrnlen(bufor, sizeof bufor)));
            if (!ucieta)
                break;
        }
        // Decoded only after the parts are joined, since a cut may fall inside a multi-byte UTF-8
        // character.
        return QString::fromUtf8(wartosc);
    }

    TUchwytInstrukcji instrukcja_;
    QString plik_;
    QStringList kolumny_;
    QStringList wiersz_;
};

class TSesjaAccess : public TSesjaBazy {
public:
    explicit TSesjaAccess(const QString& plik) : TSesjaBazy(plik)
    {
        // Checked before any handle is allocated, so this refusal has nothing to release.
        if (plik.contains(QLatin1Char(';')))
            throw EBazaDanych(
                QStringLiteral("Sterownik baz Access nie przyjmuje ścieżki ze znakiem \";\"; przenieś plik lub zmień "
                               "nazwę folderu: %1")
                    .arg(plik));
        if (!Udane(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &srodowisko_)))
            throw EBazaDanych(QStringLiteral("Nie można użyć menedżera sterowników ODBC"));
        // ODBC wants the version set before a connection handle is allocated from the environment.
        SQLSetEnvAttr(srodowisko_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        if (!Udane(SQLAllocHandle(SQL_HANDLE_DBC, srodowisko_, &polaczenie_))) {
            // The destructor does not run when the constructor throws, so the environment is given
            // back by hand.
            Zwolnij();
            throw EBazaDanych(QStringLiteral("Nie można użyć menedżera sterowników ODBC"));
        }
        QByteArray napis = "DRIVER={MDBTools};DBQ=" + QFile::encodeName(plik);
        SQLCHAR wynik[1024];
        SQLSMALLINT dlugosc = 0;
        const SQLRETURN r = SQLDriverConnect(polaczenie_, nullptr, reinterpret_cast<SQLCHAR*>(napis.data()), SQL_NTS,
                                             wynik, sizeof wynik, &dlugosc, SQL_DRIVER_NOPROMPT);
        if (!Udane(r)) {
            // Read before Zwolnij, since the diagnostics go with the handle.
            const QString powod = KomunikatyOdbc(SQL_HANDLE_DBC, polaczenie_);
            Zwolnij();
            throw EBazaDanych(QStringLiteral("Nie można otworzyć pliku bazy danych %1: %2").arg(plik, powod));
        }
        // Set before the catalogue is read, so that Zamknij also disconnects when the listing
        // comes back empty.
        polaczone_ = true;
        // A damaged or cut file connects, but its catalogue, which every
        // Access file has, cannot be read.
        if (TabeleRodzaju({}).isEmpty()) {
            Zamknij();
            throw EBazaDanych(
                QStringLiteral("Plik %1 nie jest bazą danych Access albo jest uszkodzony").arg(plik));
        }
    }
    ~TSesjaAccess() override { Zamknij(); }

    TRodzajBazy Rodzaj() const override { return TRodzajBazy::Access; }
    bool Otwarta() const override { return polaczone_; }
    void Zamknij() override
    {
        // ODBC requires the disconnect before the connection handle is freed. The cleared flag and
        // the nulled handles make a second call do nothing, so closing by hand and then destroying
        // the session works.
        if (polaczone_)
            SQLDisconnect(polaczenie_);
        polaczone_ = false;
        Zwolnij();
    }

    QStringList Tabele() override
    {
        SprawdzOtwarta();
        // The driver's own catalogue tables ("MSys...") are of the kind
        // "SYSTEM TABLE".
        return TabeleRodzaju(QStringLiteral("TABLE"));
    }
    QStringList Kolumny(const QString& tabela) override
    {
        SprawdzOtwarta();
        // The comparison is case-sensitive, and a system table counts as unknown because Tabele
        // lists only the kind "TABLE".
        if (!Tabele().contains(tabela))
            throw EBazaDanych(QStringLiteral("Nie ma tabeli \"%1\" w bazie danych %2").arg(tabela, Plik()));
        TKursorAccess k(polaczenie_, Plik());
        QByteArray nazwa = tabela.toUtf8();
        k.Sprawdz(SQLColumns(k.Uchwyt(), nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(nazwa.data()), SQL_NTS,
                             nullptr, 0));
        k.CzytajKolumny();
        QStringList kolumny;
        // In the result of SQLColumns the fourth column, index 3 here, is COLUMN_NAME.
        while (k.Nastepny())
            kolumny << k.Wartosc(3);
        return kolumny;
    }
    QString Cytuj(const QString& nazwa) const override
    {
        // The driver's SQL has no escape for "]" inside a bracketed name.
        if (nazwa.isEmpty() || nazwa.contains(QLatin1Char(']')))
            throw EBazaDanych(QStringLiteral("Nazwy \"%1\" nie można użyć w zapytaniu do bazy Access").arg(nazwa));
        return QLatin1Char('[') + nazwa + QLatin1Char(']');
    }
    std::unique_ptr<TKursorBazy> Zapytanie(const QString& sql) override
    {
        SprawdzOtwarta();
        auto k = std::make_unique<TKursorAccess>(polaczenie_, Plik());
        k->Wykonaj(sql);
        return k;
    }

private:
    // The tables of one kind; of every kind for an empty one.
    QStringList TabeleRodzaju(const QString& rodzaj)
    {
        TKursorAccess k(polaczenie_, Plik());
        k.Sprawdz(SQLTables(k.Uchwyt(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
        k.CzytajKolumny();
        QStringList tabele;
        // SQLTables gives TABLE_NAME third and TABLE_TYPE fourth, hence indexes 2 and 3.
        while (k.Nastepny())
            if (rodzaj.isEmpty() || k.Wartosc(3) == rodzaj)
                tabele << k.Wartosc(2);
        return tabele;
    }
    void Zwolnij()
    {
        // The connection goes first: ODBC refuses to free an environment that still has one.
        if (polaczenie_ != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, polaczenie_);
        if (srodowisko_ != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, srodowisko_);
        polaczenie_ = SQL_NULL_HDBC;
        srodowisko_ = SQL_NULL_HENV;
    }

    SQLHENV srodowisko_ = SQL_NULL_HENV;
    SQLHDBC polaczenie_ = SQL_NULL_HDBC;
    bool polaczone_ = false;
};

} // namespace

std::unique_ptr<TSesjaBazy> OtworzSesjeAccess(const QString& plik)
{
    return std::make_unique<TSesjaAccess>(plik);
}
