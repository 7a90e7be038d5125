/*
 * Turns text into the choices of a test run and back out of its reports. Switches yield a list
 * text, which ParseTestList resolves to test numbers, and the model's file name becomes part of
 * the result folder's path. The report helpers search plain text for fields and prefixed lines,
 * and the exit code is built on them. Nothing here keeps state between calls, and malformed input
 * falls back to defaults or empty results.
 */
#include "selftest/listatestow.h"

#include <QRegularExpression>
#include <array>

namespace {

const std::array<const char*, kLiczbaTestow> kNazwy = {
    "straznik - typy",
    "straznik - obiekty po wczytaniu",
    "zapis model + ustawienia",
    "zapis zanonimizowany",
    "raport pelny",
    "raport zanonimizowany",
    "stos wywolan - AV",
    "stos wywolan - wyjatek Kolter",
    "generowanie 1",
    "generowanie 2 - lista wydajnosci",
    ".zorv w obie strony (RandSeed)",
};

bool Dozwolony(QChar c)
{
    // Compared by code ranges rather than as Unicode letters, so an accented letter is replaced
    // too.
    const char16_t u = c.unicode();
    return u == u'-' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
           || (u >= u'a' && u <= u'z');
}

} // namespace

QString NazwaTestu(int nr)
{
    if (nr < 1 || nr > kLiczbaTestow)
        return {};
    return QString::fromLatin1(kNazwy[static_cast<size_t>(nr - 1)]);
}

int CalkowitaDef(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int wartosc = tekst.trimmed().toInt(&ok);
    return ok ? wartosc : domyslna;
}

QList<int> ParseTestList(const QString& lista)
{
    const QString tekst = lista.toLower().trimmed();
    // Indexed by test number, so slot 0 stays unread; marking flags removes duplicates and gives
    // ascending order whatever the order of the items.
    std::array<bool, kLiczbaTestow + 1> wybrane{};
    if (tekst.isEmpty() || tekst == QLatin1String("wszystko") || tekst == QLatin1String("all")) {
        wybrane.fill(true);
    } else {
        for (const QString& surowy : tekst.split(QLatin1Char(','))) {
            const QString element = surowy.trimmed();
            const qsizetype kreska = element.indexOf(QLatin1Char('-'));
            const int od = CalkowitaDef(kreska < 0 ? element : element.left(kreska), 0);
            const int doNr = kreska < 0 ? od : CalkowitaDef(element.mid(kreska + 1), 0);
            // Clamping keeps the index inside the array: "9-20" marks 9 to 11, "-3" reads as 0 to
            // 3 and marks 1 to 3, while "5-" ends at 0 and marks none.
            for (int nr = qMax(od, 1); nr <= qMin(doNr, kLiczbaTestow); ++nr)
                wybrane[static_cast<size_t>(nr)] = true;
        }
    }
    QList<int> numery;
    for (int nr = 1; nr <= kLiczbaTestow; ++nr)
        if (wybrane[static_cast<size_t>(nr)])
            numery << nr;
    return numery;
}

TPrzelacznikiTestow ReadTestSwitches(const QStringList& argumenty)
{
    TPrzelacznikiTestow p;
    for (const QString& argument : argumenty) {
        const QString male = argument.toLower();
        if (male == QLatin1String("/testy") || male.left(7) == QLatin1String("/testy=")) {
            p.Testy = true;
            // Cut from the original argument to keep its case; the bare "/testy" has six
            // characters, so this gives an empty list, which selects every test.
            p.Lista = argument.mid(7);
        } else if (male == QLatin1String("/zamknij")) {
            p.Zamknij = true;
        }
    }
    return p;
}

QString TestFolderPart(const QString& nazwaBazyZeSciezka)
{
    QString nazwa = nazwaBazyZeSciezka.mid(nazwaBazyZeSciezka.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the last extension goes: "a.b.zorv" becomes "a.b" and then "a_b", while ".zorv" leaves
    // nothing and gets the substitute name.
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    if (kropka >= 0)
        nazwa.truncate(kropka);
    for (QChar& c : nazwa)
        if (!Dozwolony(c))
            c = QLatin1Char('_');
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("bez_nazwy");
    return nazwa.left(40);
}

QString TestResultFolder(const QString& baza, const QDateTime& czas, const QString& nazwaBazyZeSciezka)
{
    return baza + QStringLiteral("/ZoRV/Raporty/testy_") + czas.toString(QStringLiteral("yyyyMMdd_HHmmss"))
           + QLatin1Char('_') + TestFolderPart(nazwaBazyZeSciezka) + QLatin1Char('/');
}

QString PoleRaportu(const QString& tekst, const QString& nazwa)
{
    // The leading ";" keeps a name from matching the tail of a longer one, but also means a field
    // at the very start of the text is not found.
    const QString klucz = QLatin1Char(';') + nazwa + QLatin1Char('=');
    const qsizetype p = tekst.indexOf(klucz);
    if (p < 0)
        return {};
    const qsizetype od = p + klucz.size();
    const qsizetype koniec = tekst.indexOf(QLatin1Char(';'), od);
    return koniec < 0 ? tekst.mid(od) : tekst.mid(od, koniec - od);
}

QStringList LinieTekstu(const QString& tekst)
{
    // CR LF stands first in the pattern, so the pair counts as one break instead of two.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\n|\r"));
    QStringList linie = tekst.split(koniecLinii);
    // Only one empty line is dropped: "a\n\n" still gives "a" and an empty line, and an empty text
    // gives no lines.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

QString LiniaZPrefiksem(const QString& tekst, const QString& prefiks)
{
    for (const QString& linia : LinieTekstu(tekst))
        if (linia.startsWith(prefiks))
            return linia;
    return {};
}

int KodWyjscia(const QString& podsumowanie)
{
    return CalkowitaDef(PoleRaportu(podsumowanie, QStringLiteral("bledy")), 1);
}
