/*
 * Fills a stack buffer with digits from its end backwards, then appends them in one call.
 */
#include "platform/dopiszliczbe.h"

#include <QStringView>
#include <iterator>

void DopiszLiczbe(QString& tekst, int64_t v)
{
    char16_t cyfry[24];
    char16_t* koniec = cyfry + std::size(cyfry);
    char16_t* p = koniec;
    // Unsigned, so that the smallest value negates without overflow.
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // The test comes last so that 0 still yields one digit.
    do {
        *--p = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0)
        *--p = u'-';
    tekst.append(QStringView(p, koniec));
}
