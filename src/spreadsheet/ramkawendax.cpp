/*
 * Reads client tables through a database session and carries an import from opening a fresh model
 * to starting its interface. TTabelaWendax copies the wanted cells as texts in its constructor, so
 * its typed accessors convert from memory and report a bad value with its place. An import calls
 * OtwarcieWendax first, runs its work inside EtapWendax and ends with KoniecWendax, which leads to
 * ZamkniecieWendax when the stages succeeded. Progress and the Stop flag live in the shared O_S
 * object, which the loop helpers write and poll while pumping messages.
 */
#include "spreadsheet/ramkawendax.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "platform/sesjabazy.h"
#include "platform/textparsing.h"

// Cells are stored in the order of kolumny, not in the order of the table, so the index k of the
// accessors fits the caller's own list whatever the layout of the database.
TTabelaWendax::TTabelaWendax(TSesjaBazy& baza, const QString& tabela, const QStringList& kolumny)
    : tabela_(tabela), kolumny_(kolumny)
{
    const std::unique_ptr<TKursorBazy> k = baza.CzytajTabele(tabela);
    std::vector<int> indeksy;
    for (const QString& nazwa : kolumny) {
        int i = 0;
        while (i < k->Kolumny().size() && k->Kolumny()[i].compare(nazwa, Qt::CaseInsensitive) != 0)
            ++i;
        // An index equal to the column count means the search ran off the end. The throw comes
        // before a row is fetched, so a table that lacks a column is refused even when it has no
        // rows.
        if (i == k->Kolumny().size())
            throw EBazaDanych(QStringLiteral("brak kolumny \"%1\" w tabeli \"%2\"").arg(nazwa, tabela));
        indeksy.push_back(i);
    }
    while (k->Nastepny()) {
        QStringList wiersz;
        wiersz.reserve(static_cast<qsizetype>(indeksy.size()));
        for (int i : indeksy)
            wiersz << k->Wartosc(i);
        wiersze_.push_back(std::move(wiersz));
    }
}

void TTabelaWendax::ZlaWartosc(int32_t w, int32_t k, const char* rodzaj) const
{
    // The row is counted from 1 in reading order, so w = 0 is reported as row 1. The cell text and
    // the kind go in through one arg call, so a "%5" inside the cell text is not taken for a place
    // marker.
    throw EConvertError(QStringLiteral("Tabela \"%1\", kolumna \"%2\", wiersz %3: '%4' nie jest %5")
                            .arg(tabela_, kolumny_[k])
                            .arg(w + 1)
                            .arg(Tekst(w, k), QString::fromUtf8(rodzaj)));
}

int32_t TTabelaWendax::Calkowita(int32_t w, int32_t k) const
{
    int32_t wynik = 0;
    if (!TryStrToInt(Tekst(w, k).trimmed(), wynik))
        ZlaWartosc(w, k, "liczbą całkowitą");
    return wynik;
}

double TTabelaWendax::Liczba(int32_t w, int32_t k) const
{
    const QString tekst = Tekst(w, k).trimmed();
    bool ok = false;
    double wynik = tekst.toDouble(&ok);
    if (!(ok && std::isfinite(wynik)) && !(TryStrToFloat(tekst, wynik) && std::isfinite(wynik)))
        ZlaWartosc(w, k, "liczbą");
    return wynik;
}

TDateTime TTabelaWendax::DataCzas(int32_t w, int32_t k) const
{
    const QString tekst = Tekst(w, k).trimmed();
    // SQLite keeps ISO texts, the Access driver writes its own short form.
    for (const QString& wzor : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd"),
                                QStringLiteral("MM/dd/yy HH:mm:ss")}) {
        QDateTime dt = QDateTime::fromString(tekst, wzor);
        if (dt.isValid()) {
            // Only the pattern that starts with the month has a two-digit year, which Qt places in
            // the 1900s. Years before 1950 move up a century: 11 is read as 1911 and becomes 2011,
            // while 75 stays 1975.
            if (wzor.startsWith(u'M'))
                dt = dt.addYears(100 * (dt.date().year() < 1950));
            return QDateTimeToDateTime(dt);
        }
    }
    // A text that fits none of the patterns gets one more try with TryStrToDateTime before it is
    // reported as an error.
    TDateTime wynik;
    if (!TryStrToDateTime(tekst, wynik))
        ZlaWartosc(w, k, "datą");
    return wynik;
}

void OtwarcieWendax(const QString& dlugi, const QString& krotki, TDateTime czasZero)
{
    TO_S& os = *O_S;
    os.Komentarz = dlugi;
    os.Komentarz_krotki = krotki;
    // This text and the counters below hold until the first EtapWendax and PoczatekPetliWendax
    // replace them.
    os.CoJestTerazWykonywane = QStringLiteral("start ");
    os._poz = 1;
    os._count = 10;
    os._poz2 = 0;
    os.SetCzasZero(czasZero);
    os.SetJednostkaCzasu(J_C{TO_S::kMinuta, 1});
    os.UstawieniaINI.UseCalendars = true;
    os.Stop = false;
    // Closing the model as the package does would close the external-data
    // window, which runs the import, and its database with it: the model
    // goes as the window's other imports let it go, the navigation tree
    // first, so that nothing shows objects that are gone.
    os.SetNazwaBazy(QString());
    os.UsunGUI();
    os.RPX_LikwidacjaStrukturObiektowych();
    os.RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
}

bool EtapWendax(const QString& postep, const QString& komunikat, const std::function<void()>& etap)
{
    O_S->CoJestTerazWykonywane = postep;
    try {
        etap();
        return true;
    } catch (const TPrzerwanieWendax&) {
        // TPrzerwanieWendax does not derive from std::exception, so it needs its own handler; the
        // caller sees the same false as after an error, but no message appears.
        return false;
    } catch (const std::exception& e) {
        const QString przyczyna = QString::fromUtf8(e.what());
        ShowMessage(komunikat.isEmpty() ? przyczyna : komunikat + u'\n' + przyczyna);
    }
    return false;
}

void PoczatekPetliWendax(int32_t n)
{
    O_S->_count = n;
    O_S->_poz = 0;
    O_S->_poz2 = 0;
    O_S->Stop = false;
}

bool WierszWendax(int32_t poz)
{
    // The counter is set before the pump so that a timer handled there shows the current row, and
    // Stop is read after it so that a click handled there already counts.
    O_S->_poz = poz;
    ProcessMessages();
    return O_S->Stop;
}

void PetlaZlecenWendax(int32_t n, bool stop, const std::function<void(int32_t)>& zlecenie)
{
    PoczatekPetliWendax(n);
    // The index is declared outside the try block because the handler needs it to name the order
    // that failed.
    int32_t i = 0;
    try {
        for (; i < n; ++i) {
            // WierszWendax stands on the left of the condition so that the progress moves and
            // messages are pumped even when stop is false. The exception thrown here passes the
            // handler below unchanged, since that one catches std::exception.
            if (WierszWendax(i + 1) && stop)
                throw TPrzerwanieWendax{};
            zlecenie(i);
        }
    } catch (const std::exception& e) {
        // The index is counted from 0 while the progress counts from 1: a failure in the third
        // order shows "indeks:2" with the counter at 3. The text is stored as UTF-8, which is how
        // EtapWendax reads it back.
        throw std::runtime_error(
            (QStringLiteral("Błąd przy tworzeniu zleceń, indeks:") + QString::number(i) + u'\n' + e.what())
                .toStdString());
    }
}

void ZamkniecieWendax(const QString& plik)
{
    TO_S& os = *O_S;
    try {
        os.SymbolPakietu = QStringLiteral("RPX");
        os.ZmianaLiczbyMaszyn = true;
        os.SetNazwaBazy(QFileInfo(plik).fileName());
        os.NazwaBazyZeSciezka = plik;
        os.RPX_ObslugaGui(true);
        // The hook is optional, so it is tested before the call. The checks come last, once the
        // names are set and the interface has been built.
        if (HakKontrolaWszystkichDanych())
            HakKontrolaWszystkichDanych()(true);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Błąd przy uruchamianiu interfejsu"));
    }
}

bool KoniecWendax(bool zbudowany, bool procesyWymagane, const QString& plik)
{
    // No message is needed here, because EtapWendax has already shown the cause of a failure and a
    // stop by the user stays silent.
    if (!zbudowany)
        return false;
    if (procesyWymagane && ProgramProdukcji()->ListaProcesowT.empty()) {
        ShowMessage(QStringLiteral("Brak wpisów dla wybranych kryteriów"));
        return false;
    }
    ZamkniecieWendax(plik);
    return true;
}

TDateTime CzasZeroWendax2012()
{
    return EncodeDateTime(2011, 11, 1, 1, 33, 4, 0);
}

int32_t CalkowiteMinutyWendax(double minuty, int32_t minimum)
{
    // The value is limited before rounding so that a huge number cannot leave the integer range.
    // The minimum is applied after rounding: with a minimum of 1, 0.4 rounds to 0 and gives 1,
    // while 2.5 gives 2 and 3.5 gives 4.
    const double ograniczone = std::clamp(minuty, -2147483648.0, 2147483647.0);
    return std::max(minimum, ClampToInt32(RoundHalfEven(ograniczone)));
}

TKalendarz* KalendarzWendax()
{
    // The calendar list keeps ownership of what is returned, and the result is nullptr while the
    // list is empty.
    const auto& kalendarze = BazaKalendarzy()->ListaKalendarzy;
    return kalendarze.empty() ? nullptr : kalendarze.front().get();
}
