/*
 * Builds a file name from a caption in one pass over its characters, then shortens and tidies the
 * result.
 */
#include "views/nazwaschematu.h"

namespace {

bool Zakazany(QChar c)
{
    return c.unicode() < 32 || QStringView(u"\\/:*?\"<>|,").contains(c);
}

} // namespace

QString ProponowanaNazwaSchematu(const QString& nazwa)
{
    QString wynik;
    for (QChar c : nazwa) {
        if (Zakazany(c))
            c = u' ';
        if (c == u' ' && (wynik.isEmpty() || wynik.back() == u' '))
            continue;
        wynik += c;
    }
    // Trimming comes after the cut, because the cut can leave a blank at the end.
    wynik = wynik.left(100).trimmed();
    while (wynik.endsWith(u'.'))
        wynik.chop(1);
    return wynik.isEmpty() ? QStringLiteral("graf") : wynik;
}
