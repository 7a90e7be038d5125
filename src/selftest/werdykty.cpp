/*
 * Turns text gathered by the tests into verdicts, counts and short descriptions, keeping no
 * results between calls. Report lines are found by their prefix and split into named fields. For
 * the guard and the writers a missing line or field is carried on as -1 or as a failed comparison,
 * so an incomplete report does not pass as OK. The JSON checks go from a file to its bytes to the
 * parser, and the leak search compares counts of quoted texts.
 */
#include "selftest/werdykty.h"

#include <QFile>

#include "files/parserj.h"
#include "selftest/listatestow.h"

namespace {

// Occurrences that do not overlap, left to right.
int Wystapienia(const QString& tekst, const QString& szukany)
{
    // The search text must not be empty, as the step would be zero and the loop would not end;
    // LeakSearch passes at least five characters.
    int n = 0;
    for (qsizetype p = tekst.indexOf(szukany); p >= 0; p = tekst.indexOf(szukany, p + szukany.size()))
        ++n;
    return n;
}

} // namespace

TWerdykt GuardVerdict(const QString& raport)
{
    const QString koniec = LiniaZPrefiksem(raport, QStringLiteral("KONIEC;"));
    const int C = CalkowitaDef(PoleRaportu(koniec, QStringLiteral("C")), -1);
    const int Z = CalkowitaDef(PoleRaportu(koniec, QStringLiteral("Z")), -1);
    TWerdykt w;
    w.Opis = QStringLiteral("C=%1, Z=%2").arg(C).arg(Z);
    // C is judged before Z, and a missing count is -1: a report without the closing line gives
    // C=-1 and so BLAD, while C=0, Z=4 gives UWAGA.
    w.Werdykt = C == 0 && Z == 0 ? kOK : C != 0 ? kBLAD : kUWAGA;
    return w;
}

TWerdykt WriterVerdict(const QString& liniaStatystyki)
{
    bool ok = PoleRaportu(liniaStatystyki, QStringLiteral("ok")) == QLatin1String("1");
    for (const char* pole : {"bledy", "poza", "podwojne", "bez_obslugi"})
        ok = ok && PoleRaportu(liniaStatystyki, QLatin1String(pole)) == QLatin1String("0");
    return {ok ? kOK : kBLAD, liniaStatystyki};
}

bool JsonSyntaxOk(const QByteArray& bajty)
{
    try {
        return TParserJ().Parsuj(QString::fromUtf8(bajty)) != nullptr;
    } catch (const EOdczytJSON&) {
        return false;
    }
}

bool JsonFileSyntaxOk(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) && JsonSyntaxOk(f.readAll());
}

QString ReportLinesVerdict(const QString& raport)
{
    QStringList reszta;
    for (const QString& linia : LinieTekstu(raport))
        if (!linia.contains(QLatin1String("pominiety (zanonimizowany)")))
            reszta << linia;
    const QString tekst = reszta.join(QLatin1Char('\n'));
    return tekst.contains(kBLAD) ? kBLAD : tekst.contains(kUWAGA) ? kUWAGA : kOK;
}

int GuardObjectCount(const QString& raport)
{
    static const QString prefiks = QStringLiteral("I;statystyka;obiektow w modelu:");
    const QString linia = LiniaZPrefiksem(raport, prefiks);
    if (linia.isEmpty())
        return -1;
    const QString reszta = linia.mid(prefiks.size()).trimmed();
    qsizetype n = 0;
    // Stops at the first character that is not an ASCII digit, since isDigit also accepts digits
    // of other scripts; "120 x" gives 120.
    while (n < reszta.size() && reszta[n].isDigit() && reszta[n].unicode() < 128)
        ++n;
    return CalkowitaDef(reszta.left(n), 0);
}

int64_t EfficiencyListSum(const QString& raport)
{
    static const QString prefiks = QStringLiteral("E;TKalendarz.ListaOkresowPozytywnych_Wydajnosci;");
    int64_t suma = 0;
    for (const QString& linia : LinieTekstu(raport)) {
        // 48 is the length of prefiks; the two change together.
        if (linia.left(48) != prefiks)
            continue;
        bool ok = false;
        const int64_t n = linia.mid(linia.lastIndexOf(QLatin1Char(';')) + 1).toLongLong(&ok);
        suma += ok ? n : 0;
    }
    return suma;
}

TWyciek LeakSearch(const QString& json, const QStringList& slownik)
{
    TWyciek w;
    int przyklady = 0;
    for (const QString& wpis : slownik) {
        const qsizetype tab = wpis.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const QString jawny = wpis.mid(tab + 1);
        // Texts with a backslash or a quote are escaped in JSON, so the plain search could not
        // find them.
        if (jawny.size() < 3 || jawny.contains(QLatin1Char('\\')) || jawny.contains(QLatin1Char('"')))
            continue;
        const QString wCudzyslowie = QLatin1Char('"') + jawny + QLatin1Char('"');
        const int t = Wystapienia(json, wCudzyslowie);
        const int k = Wystapienia(json, QStringLiteral("\"$klasa\":") + wCudzyslowie);
        // An occurrence as a class value is in both counts: t=3, k=1 is a leak, t=1, k=1 is none.
        // A text counts once, however often it leaks.
        if (t <= k)
            continue;
        ++w.Liczba;
        if (przyklady < 3) {
            w.Przyklady += QLatin1Char(' ') + wCudzyslowie;
            ++przyklady;
        }
    }
    return w;
}

QString FirstDifference(const QString& a, const QString& b)
{
    const QStringList la = LinieTekstu(a);
    const QStringList lb = LinieTekstu(b);
    const qsizetype n = qMax(la.size(), lb.size());
    const QString brak = QStringLiteral("(brak)");
    for (qsizetype i = 0; i < n; ++i) {
        const QString x = i < la.size() ? la[i] : brak;
        const QString y = i < lb.size() ? lb[i] : brak;
        // Both sides go into one arg call, so a "%3" within the first listing's line is not taken
        // as the place of the second.
        if (x != y)
            return QStringLiteral("linia %1: [%2] / [%3]").arg(i + 1).arg(x.left(160), y.left(160));
    }
    return {};
}
