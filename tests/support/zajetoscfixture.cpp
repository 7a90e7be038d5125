/*
 * Turns a line of text into an occupancy list, one interval per word, in the order written;
 * nothing is sorted or checked for gaps.
 */
#include "support/zajetoscfixture.h"

#include <QStringList>
#include <limits>

namespace zorv::test {

namespace {

int32_t Granica(const QString& slowo)
{
    return slowo == u'*' ? std::numeric_limits<int32_t>::max() : slowo.toInt();
}

} // namespace

TListaZajetosci Zajetosc(const QString& opis)
{
    TListaZajetosci lista;
    for (const QString& slowo : opis.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList czesci = slowo.split(u':');
        // Each word needs a dash, since both bounds are read below.
        const QStringList granice = czesci[0].split(u'-');
        const QStringList liczby = czesci.size() > 1 ? czesci[1].split(u'/') : QStringList{};
        // Missing counts read as 0: "4-6:1" gives op 1 and kal 0.
        const int32_t op = liczby.size() > 0 ? liczby[0].toInt() : 0;
        const int32_t kal = liczby.size() > 1 ? liczby[1].toInt() : 0;
        lista.push_back(
            std::make_unique<THPole_B>(Granica(granice[0]), Granica(granice[1]), 1, op, kal, op == 0, false));
    }
    return lista;
}

} // namespace zorv::test
