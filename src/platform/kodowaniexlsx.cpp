/*
 * Converts between cell addresses and row and column numbers, and between plain text and text with
 * _xHHHH_ escapes. The decoder and the encoder share one test for an escape, EscapeW, so both
 * agree on which underscores open one. Nothing is kept between calls.
 */
#include "platform/kodowaniexlsx.h"

#include "platform/arkuszpamieci.h"

namespace {

// Whether tekst holds "_xHHHH_" at i; kod gets the code.
bool EscapeW(const QString& tekst, qsizetype i, char16_t& kod)
{
    if (i + 7 > tekst.size() || tekst[i] != u'_' || tekst[i + 1] != u'x' || tekst[i + 6] != u'_')
        return false;
    bool ok = false;
    const uint v = tekst.mid(i + 2, 4).toUInt(&ok, 16);
    // toUInt also takes a sign or leading spaces, so without this check of each digit "_x+041_"
    // would pass as an escape.
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!QStringLiteral("0123456789abcdefABCDEF").contains(tekst[k]))
            ok = false;
    kod = static_cast<char16_t>(v);
    return ok;
}

bool NiedozwolonyWXml(QChar z)
{
    return z.unicode() < 0x20 && z != u'\t' && z != u'\n' && z != u'\r';
}

} // namespace

QString NazwaKolumny(int kolumna)
{
    QString nazwa;
    // The letters have no zero digit, hence the k - 1 in both places: 28 gives "B" (27 % 26 = 1),
    // then 27 / 26 = 1 gives "A", so "AB".
    for (int k = kolumna; k > 0; k = (k - 1) / 26)
        nazwa.prepend(QChar(u'A' + (k - 1) % 26));
    return nazwa;
}

bool CzytajAdres(QStringView adres, int& wiersz, int& kolumna)
{
    qsizetype i = 0;
    int k = 0;
    while (i < adres.size() && i < 4 && adres[i] >= u'A' && adres[i] <= u'Z')
        k = k * 26 + (adres[i++].unicode() - u'A' + 1);
    // Four letters make at least 18279 ("AAAA"), already past XFD, and seven digits at most keep w
    // within an int.
    if (i == 0 || k > kMaksKolumn || i == adres.size() || adres.size() - i > 7)
        return false;
    int w = 0;
    for (qsizetype j = i; j < adres.size(); ++j) {
        if (adres[j] < u'0' || adres[j] > u'9')
            return false;
        w = w * 10 + (adres[j].unicode() - u'0');
    }
    if (w < 1 || w > kMaksWierszy)
        return false;
    // Written only once the whole address has passed, so a failed call leaves the caller's values
    // alone.
    wiersz = w;
    kolumna = k;
    return true;
}

QString Adres(int wiersz, int kolumna)
{
    return NazwaKolumny(kolumna) + QString::number(wiersz);
}

QString OdkodujX(const QString& tekst)
{
    if (!tekst.contains(QStringLiteral("_x")))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char16_t kod = 0;
        if (EscapeW(tekst, i, kod)) {
            wynik += QChar(kod);
            // With the loop's own step this passes all seven characters, so a decoded underscore
            // is not read again: "_x005F_x0041_" gives "_x0041_", not "A".
            i += 6;
        } else {
            wynik += tekst[i];
        }
    }
    return wynik;
}

QString ZakodujX(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char16_t kod = 0;
        const QChar z = tekst[i];
        if (NiedozwolonyWXml(z) || (z == u'_' && EscapeW(tekst, i, kod)))
            wynik += QStringLiteral("_x") + QStringLiteral("%1").arg(z.unicode(), 4, 16, QLatin1Char('0')).toUpper()
                     + u'_';
        else
            wynik += z;
    }
    return wynik;
}
