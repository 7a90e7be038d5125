/*
 * Cuts a line into key and value, trimming views and copying only the two results.
 */
#include "exchange/splitkeyvalueline.h"

namespace {

QStringView BezBlankowNaPoczatku(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QStringView BezBlankowNaKoncu(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

} // namespace

DwaStringi SplitKeyValueLine(QStringView linia)
{
    const QStringView s = BezBlankowNaPoczatku(linia);
    // The first colon decides: "Job: a:b" gives the key "Job" and the value "a:b".
    const qsizetype dwukropek = s.indexOf(u':');
    if (dwukropek < 0)
        return {QString(), BezBlankowNaKoncu(s).toString()};
    return {s.left(dwukropek).toString(), BezBlankowNaKoncu(BezBlankowNaPoczatku(s.mid(dwukropek + 1))).toString()};
}
