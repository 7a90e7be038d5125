/*
 * Reads the picture list in two layers: the file reader decodes the bytes and hands the text to
 * the parser, which sorts lines into directives and entries. Directives fill the list's common
 * fields, so a later one overrides an earlier one, and entries are appended in file order. The
 * filter functions work separately, on an already split filter and a file name.
 */
#include "selftest/listazrzutow.h"

#include <QFile>

#include "platform/resourcestrings.h"

namespace {

constexpr int kPolaPozycji = 8;

// "width x height": each part kept as it was when it is not a number.
void CzytajRozmiar(const QString& tekst, int& szer, int& wys)
{
    const QStringList czesci = tekst.toLower().split(QLatin1Char('x'));
    bool ok = false;
    // A failed conversion touches only its own part: "x600" changes the height and leaves the
    // width alone.
    const int s = czesci.value(0).trimmed().toInt(&ok);
    if (ok)
        szer = s;
    if (czesci.size() < 2)
        return;
    const int w = czesci.value(1).trimmed().toInt(&ok);
    if (ok)
        wys = w;
}

void CzytajDyrektywe(const QString& linia, TListaZrzutow& lista)
{
    const qsizetype rowna = linia.indexOf(QLatin1Char('='));
    if (rowna < 0)
        return;
    // Starts at 1 to skip the "!", so "! Model = abc" gives the name "model"; the value keeps its
    // case.
    const QString nazwa = linia.mid(1, rowna - 1).trimmed().toLower();
    const QString wartosc = linia.mid(rowna + 1).trimmed();
    if (nazwa == QLatin1String("model"))
        lista.Model = wartosc;
    else if (nazwa == QLatin1String("rozmiar"))
        CzytajRozmiar(wartosc, lista.Szer, lista.Wys);
}

TPozycja CzytajPozycje(const QString& linia, int nr)
{
    QStringList pola = linia.split(QLatin1Char('|'));
    for (QString& pole : pola)
        pole = pole.trimmed();
    // Padding makes the fixed indexes below valid for short lines; fields past the eighth are
    // ignored.
    while (pola.size() < kPolaPozycji)
        pola.append(QString());
    TPozycja p;
    p.Plik = pola[0];
    p.Etap = pola[1].toUpper();
    p.Otworz = pola[2];
    p.Zakladki = pola[3];
    p.Warunek = pola[4];
    p.Strony = pola[5];
    p.Stary = pola[6];
    p.Rozmiar = pola[7];
    p.Linia = nr;
    return p;
}

} // namespace

TListaZrzutow ParseScreenshotList(const QString& tekst)
{
    TListaZrzutow lista;
    QString calosc = tekst;
    // CR LF must be replaced before lone CR, or each such break would become two and the line
    // numbers kept in the entries would be wrong.
    calosc.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linie = calosc.split(QLatin1Char('\n'));
    for (int i = 0; i < linie.size(); ++i) {
        const QString linia = linie[i].trimmed();
        if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')))
            continue;
        if (linia.startsWith(QLatin1Char('!'))) {
            CzytajDyrektywe(linia, lista);
            continue;
        }
        // Numbered from 1 over all lines, including blank ones and comments, so the number matches
        // the place in the file.
        TPozycja p = CzytajPozycje(linia, i + 1);
        if (!p.Plik.isEmpty())
            lista.Pozycje.append(p);
    }
    return lista;
}

bool ReadScreenshotList(const QString& plik, TListaZrzutow& lista, QString& blad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        blad = ResStr("nie mozna odczytac listy: ") + f.errorString();
        return false;
    }
    QString tekst = QString::fromUtf8(f.readAll());
    // A byte order mark left in place would hide a "#" or "!" at the start of the first line.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    // Replaced before the check for entries, so the caller's list is overwritten even when the
    // result is false for lack of them.
    lista = ParseScreenshotList(tekst);
    if (lista.Pozycje.isEmpty()) {
        blad = ResStr("lista bez pozycji");
        return false;
    }
    return true;
}

QStringList ParseScreenshotFilter(const QString& filtr)
{
    QStringList czesci;
    for (const QString& c : filtr.split(QLatin1Char(','))) {
        if (!c.trimmed().isEmpty())
            czesci.append(c.trimmed());
    }
    return czesci;
}

bool FilterTakes(const QStringList& filtr, const QString& plik)
{
    if (filtr.isEmpty())
        return true;
    // One matching fragment is enough, in any letter case: "okno" takes "Okno_1.png".
    for (const QString& fragment : filtr) {
        if (plik.contains(fragment, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
