/*
 * Writes a table in memory as ";"-separated text and reads such text back. Reading goes in stages:
 * WczytajCsv checks and decodes the bytes, TParserCsv cuts them into records, KolumnyCsv maps the
 * heading to field indexes, and RekordyCsv appends a record per line, passing each cell to
 * WartoscCsv. The heading and the data share one parser and its position, so the heading must be
 * read first. A failing stage returns false with the reason in blad, and TabelaZCsv then empties
 * the table.
 */
#include "platform/csvtabeli.h"

#include <QDate>
#include <QStringDecoder>
#include <vector>

#include "platform/tabelapamieci.h"

namespace {

// "yyyy-MM-dd" exactly; an invalid date otherwise. Read by hand: the
// platform's format parser costs more than the rest of a line.
QDate DataCsv(const QString& t)
{
    // The length check comes first, so the fixed positions used below are always inside the text.
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-')
        return {};
    int czesci[3] = {0, 0, 0};
    const int od[3] = {0, 5, 8};
    const int dl[3] = {4, 2, 2};
    for (int c = 0; c < 3; ++c)
        for (int i = od[c]; i < od[c] + dl[c]; ++i) {
            if (t[i] < u'0' || t[i] > u'9')
                return {};
            // Digits build up from the left: "2024" gives 2, 20, 202, 2024.
            czesci[c] = czesci[c] * 10 + (t[i].unicode() - u'0');
        }
    // A day that does not exist, such as 2023-02-30, gives an invalid QDate, so the caller needs
    // only isValid().
    return QDate(czesci[0], czesci[1], czesci[2]);
}

QString PoleCsv(const QString& tekst)
{
    if (!tekst.contains(u';') && !tekst.contains(u'"') && !tekst.contains(u'\n') && !tekst.contains(u'\r'))
        return tekst;
    QString cudzyslow = tekst;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too: a"b becomes "a""b".
    cudzyslow.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cudzyslow + u'"';
}

QString LiniaCsv(const QStringList& pola)
{
    QStringList wyjscie;
    wyjscie.reserve(pola.size());
    for (const QString& p : pola)
        wyjscie << PoleCsv(p);
    return wyjscie.join(u';') + QStringLiteral("\r\n");
}

// One record of the text: its fields and the line it starts on.
struct TRekordCsv {
    QStringList Pola;
    int Linia = 0;
    // Set for a line with no characters at all; a line holding just "" is a record with one empty
    // field.
    bool PustaLinia = false;
};

// Splits the text into records; false with the message on an unterminated
// quote or text after a closing quote.
class TParserCsv {
public:
    explicit TParserCsv(const QString& tekst) : t_(tekst) {}

    bool Koniec() const { return i_ >= t_.size(); }
    // The next record; false with the message when it is malformed.
    bool Nastepny(TRekordCsv& r, QString& blad)
    {
        r = TRekordCsv();
        r.Linia = linia_;
        return Rekord(r, blad);
    }

private:
    // Steps over CR LF, LF or a lone CR as one line end. The end of the text also counts, without
    // raising the line number. On any other character it returns false and leaves the position
    // alone.
    bool KoniecLinii()
    {
        if (i_ >= t_.size())
            return true;
        if (t_[i_] == u'\r') {
            ++i_;
            if (i_ < t_.size() && t_[i_] == u'\n')
                ++i_;
        } else if (t_[i_] == u'\n') {
            ++i_;
        } else {
            return false;
        }
        ++linia_;
        return true;
    }

    // Each turn reads one field and what follows it. After a ";" the loop reads another field even
    // when nothing is left, so "a;" gives two fields, the second one empty.
    bool Rekord(TRekordCsv& r, QString& blad)
    {
        bool cytowane = false;
        for (;;) {
            QString pole;
            if (i_ < t_.size() && t_[i_] == u'"') {
                cytowane = true;
                if (!PoleCytowane(pole, blad))
                    return false;
            } else {
                const qsizetype start = i_;
                while (i_ < t_.size() && t_[i_] != u';' && t_[i_] != u'\r' && t_[i_] != u'\n')
                    ++i_;
                pole = t_.mid(start, i_ - start);
            }
            r.Pola << pole;
            if (i_ < t_.size() && t_[i_] == u';') {
                ++i_;
                continue;
            }
            // An unquoted field stops only at ";", a line break or the end of the text, so any
            // other character here must follow a closing quote.
            if (!KoniecLinii()) {
                blad = QStringLiteral("wiersz %1: tekst po cudzysłowie zamykającym pole").arg(linia_);
                return false;
            }
            r.PustaLinia = !cytowane && r.Pola.size() == 1 && r.Pola.front().isEmpty();
            return true;
        }
    }

    bool PoleCytowane(QString& pole, QString& blad)
    {
        // The opening line is kept for the message, because a missing quote is noticed only after
        // the search has run to the end of the text.
        const int od = linia_;
        ++i_;
        for (;;) {
            const qsizetype cudzyslow = t_.indexOf(u'"', i_);
            if (cudzyslow < 0) {
                blad = QStringLiteral("wiersz %1: niezamknięty cudzysłów").arg(od);
                return false;
            }
            const QString kawalek = t_.mid(i_, cudzyslow - i_);
            // An LF inside quotes belongs to the field but still advances the line count, so
            // messages about later records allow for it.
            linia_ += static_cast<int>(kawalek.count(u'\n'));
            pole += kawalek;
            i_ = cudzyslow + 1;
            // Two quotes in a row stand for one and the field goes on; a single one closes it.
            // "a""b" is read as the piece a, a quote, then the piece b.
            if (i_ < t_.size() && t_[i_] == u'"') {
                pole += u'"';
                ++i_;
                continue;
            }
            return true;
        }
    }

    // A reference, not a copy: the text must outlive the parser and stay unchanged while it reads.
    const QString& t_;
    qsizetype i_ = 0;
    int linia_ = 1;
};

bool WartoscCsv(TTabelaPamieci& tabela, int rekord, const TPoleTabeli& pole, const QString& tekst, QString& blad)
{
    // An empty cell sets nothing and is no fault, whatever the kind of the field.
    if (tekst.isEmpty())
        return true;
    switch (pole.Rodzaj) {
    case TRodzajPolaTabeli::Tekst:
        tabela.UstawTekst(rekord, pole.Nazwa, tekst);
        return true;
    case TRodzajPolaTabeli::Calkowita: {
        bool ok = false;
        // Spaces around the number are accepted; a fraction or a value beyond 32 bits, such as
        // 2147483648, fails. Text fields, by contrast, keep their spaces.
        const int32_t liczba = tekst.trimmed().toInt(&ok);
        if (ok)
            tabela.UstawLiczbe(rekord, pole.Nazwa, liczba);
        else
            blad = QStringLiteral("\"%1\" nie jest liczbą całkowitą").arg(tekst.left(40));
        return ok;
    }
    case TRodzajPolaTabeli::Data: {
        const QDate dzien = DataCsv(tekst.trimmed());
        if (dzien.isValid())
            tabela.UstawDate(rekord, pole.Nazwa, dzien);
        else
            blad = QStringLiteral("\"%1\" nie jest datą w postaci rrrr-mm-dd").arg(tekst.left(40));
        return dzien.isValid();
    }
    }
    return false;
}

// The table's field for each column of the heading.
bool KolumnyCsv(const TTabelaPamieci& tabela, const QStringList& naglowek, std::vector<int>& kolumny, QString& blad)
{
    for (const QString& nazwa : naglowek) {
        const int pole = tabela.IndeksPola(nazwa.trimmed());
        if (pole < 0) {
            // The quoted parts are cut short, since a wrong file may have a first line of any
            // length.
            blad = QStringLiteral("wiersz 1: nieznana kolumna \"%1\" (nagłówek: %2)")
                       .arg(nazwa.left(40), QStringList(naglowek.mid(0, 8)).join(u';').left(120));
            return false;
        }
        // Indexes are compared, not names, so a column repeated with different spaces around its
        // name is still caught.
        for (int k : kolumny)
            if (k == pole) {
                blad = QStringLiteral("wiersz 1: kolumna \"%1\" powtórzona").arg(nazwa.left(40));
                return false;
            }
        kolumny.push_back(pole);
    }
    return true;
}

// Expects the parser to stand just past the heading; kolumny[k] is the table field that receives
// the k-th cell of each line.
bool RekordyCsv(TTabelaPamieci& tabela, TParserCsv& parser, const std::vector<int>& kolumny, QString& blad)
{
    TRekordCsv rek;
    while (!parser.Koniec()) {
        if (!parser.Nastepny(rek, blad))
            return false;
        // Skipped before the field count is checked, so a blank line between records or at the end
        // is not a fault.
        if (rek.PustaLinia)
            continue;
        // Checked before a record is added, and it keeps the index k below within rek.Pola.
        if (rek.Pola.size() != static_cast<qsizetype>(kolumny.size())) {
            blad = QStringLiteral("wiersz %1: %2 pól zamiast %3").arg(rek.Linia).arg(rek.Pola.size()).arg(kolumny.size());
            return false;
        }
        const int nr = tabela.Dopisz();
        for (std::size_t k = 0; k < kolumny.size(); ++k) {
            const TPoleTabeli& pole = tabela.Pola()[static_cast<std::size_t>(kolumny[k])];
            QString przyczyna;
            if (!WartoscCsv(tabela, nr, pole, rek.Pola[static_cast<qsizetype>(k)], przyczyna)) {
                blad = QStringLiteral("wiersz %1, kolumna %2: %3").arg(rek.Linia).arg(pole.Nazwa, przyczyna);
                return false;
            }
        }
    }
    return true;
}

bool WczytajCsv(const QByteArray& dane, TTabelaPamieci& tabela, QString& blad)
{
    // Tested on the raw bytes, before decoding: UTF-16 text with plain letters, for one, holds
    // zero bytes and gets this clearer message.
    if (dane.contains('\0')) {
        blad = QStringLiteral("plik zawiera bajt NUL, to nie jest plik tekstowy");
        return false;
    }
    // Stateless makes a character cut off at the end of the data an error instead of something
    // kept for a next call.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = dekoder.decode(dane);
    if (dekoder.hasError()) {
        blad = QStringLiteral("plik nie jest tekstem UTF-8");
        return false;
    }
    // A byte order mark left in place would become part of the first column's name, which would
    // then not be found.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    TParserCsv parser(tekst);
    TRekordCsv naglowek;
    if (parser.Koniec() || !parser.Nastepny(naglowek, blad) || naglowek.PustaLinia) {
        // The parser's own message is kept. An empty blad means that the text is empty or starts
        // with a blank line; this relies on the caller having cleared blad.
        if (blad.isEmpty())
            blad = QStringLiteral("brak wiersza nagłówka z nazwami kolumn");
        return false;
    }
    std::vector<int> kolumny;
    return KolumnyCsv(tabela, naglowek.Pola, kolumny, blad) && RekordyCsv(tabela, parser, kolumny, blad);
}

} // namespace

QByteArray CsvZTabeli(const TTabelaPamieci& tabela)
{
    QStringList naglowek;
    // Names go out in the table's field order, the same order in which TekstWartosci is asked for
    // the cells below.
    for (const TPoleTabeli& p : tabela.Pola())
        naglowek << p.Nazwa;
    QString tekst = LiniaCsv(naglowek);
    const int pola = static_cast<int>(tabela.Pola().size());
    for (int r = 0; r < tabela.LiczbaRekordow(); ++r) {
        QStringList wiersz;
        for (int p = 0; p < pola; ++p)
            wiersz << tabela.TekstWartosci(r, p);
        tekst += LiniaCsv(wiersz);
    }
    return tekst.toUtf8();
}

bool TabelaZCsv(const QByteArray& dane, TTabelaPamieci& tabela, QString& blad)
{
    tabela.Oproznij();
    blad.clear();
    if (WczytajCsv(dane, tabela, blad))
        return true;
    // Drops the records appended before the fault was met.
    tabela.Oproznij();
    return false;
}
