/*
 * Turns the parameter text into a settings structure and checks its size. Parsing never fails:
 * items are applied from left to right, so a repeated one overrides the earlier, and unusable
 * values leave defaults or zeros. The size check is a separate step for the caller.
 */
#include "selftest/parametrywykresu.h"

#include <QStringList>

namespace {

int Liczba(const QString& tekst)
{
    return tekst.trimmed().toInt();
}

double LiczbaR(const QString& tekst)
{
    return tekst.trimmed().toDouble();
}

// "a-b" split at its first "-"; 0 where not a number.
void Zakres(const QString& tekst, double& a, double& b)
{
    // "10-25" gives 10 and 25; a lone "10" gives 10 and 0, which the structure's range tests treat
    // as no range.
    const qsizetype minus = tekst.indexOf(QLatin1Char('-'));
    a = LiczbaR(minus < 0 ? tekst : tekst.left(minus));
    b = minus < 0 ? 0 : LiczbaR(tekst.mid(minus + 1));
}

void CzytajPozycje(const QString& nazwa, const QString& wartosc, TParametryWykresu& p)
{
    if (nazwa == QLatin1String("font")) {
        bool ok = false;
        const int f = wartosc.toInt(&ok);
        if (ok)
            p.Font = f;
    } else if (nazwa == QLatin1String("slad")) {
        p.Slad = wartosc;
    } else if (nazwa == QLatin1String("tytul")) {
        p.Tytul = wartosc == QLatin1String("1");
    } else if (nazwa == QLatin1String("wiersze")) {
        double a = 0;
        double b = 0;
        Zakres(wartosc, a, b);
        // Read as real numbers and cut to whole rows, so "2.9-5" starts at row 2.
        p.WierszOd = static_cast<int>(a);
        p.WierszDo = static_cast<int>(b);
    } else if (nazwa == QLatin1String("czas")) {
        p.Czas = wartosc;
        // The word "slad" is kept as text only and leaves the numeric range untouched.
        if (!p.CzasSladu())
            Zakres(wartosc, p.CzasOd, p.CzasDo);
    }
}

} // namespace

TParametryWykresu ParseChartParameters(const QString& tekst)
{
    TParametryWykresu p;
    for (const QString& surowa : tekst.split(QLatin1Char(';'))) {
        const QString pozycja = surowa.trimmed();
        const qsizetype rowna = pozycja.indexOf(QLatin1Char('='));
        if (rowna < 0) {
            const QStringList wymiary = pozycja.toLower().split(QLatin1Char('x'));
            // An item without "=" counts as a size only with exactly two parts; a part that is no
            // number becomes 0, which the size check refuses.
            if (wymiary.size() == 2) {
                p.Szer = Liczba(wymiary[0]);
                p.Wys = Liczba(wymiary[1]);
            }
            continue;
        }
        CzytajPozycje(pozycja.left(rowna).trimmed().toLower(), pozycja.mid(rowna + 1).trimmed(), p);
    }
    return p;
}

bool SprawdzRozmiarWykresu(const TParametryWykresu& p, const QString& tekst, QString& blad)
{
    // Both bounds are accepted; the default size of 0 is not, so a text without a size is reported
    // too.
    const auto poza = [](int n) { return n < 100 || n > 8000; };
    if (!poza(p.Szer) && !poza(p.Wys))
        return true;
    blad = QStringLiteral("wykres: rozmiar \"") + tekst + QStringLiteral("\" - oczekiwane <szer>x<wys> (100..8000)");
    return false;
}
