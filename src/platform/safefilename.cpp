/*
 * Makes a text fit for use within a file name by cutting it first and then replacing unwanted
 * characters one for one, so the length limit still holds at the end. An empty text stays empty.
 */
#include "platform/safefilename.h"

namespace {

bool Zakazany(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

QString SafeFileNamePart(const QString& text)
{
    QString wynik = text.left(kDlugoscCzesciNazwy);
    // True only while nothing but dots has been met: "..a.b" gives "__a.b", with the later dot
    // kept.
    bool poczatek = true;
    for (QChar& c : wynik) {
        poczatek = poczatek && c == QLatin1Char('.');
        if (poczatek || Zakazany(c))
            c = QLatin1Char('_');
    }
    return wynik;
}
