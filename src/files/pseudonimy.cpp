/*
 * Gives every text one lasting pseudonym: the first request numbers the text, stores it and writes
 * its dictionary line, and a later one finds it in the hash.
 */
#include "files/pseudonimy.h"

namespace {

// "TStanowisko" -> "STAN", "TBC_Block" -> "BC_B"; a "T" before a lower-case
// letter belongs to the name ("Tasma" -> "TASM").
QString Przedrostek(const QString& klasa)
{
    const bool bezT = klasa.size() > 1 && klasa[0] == u'T' && klasa[1] >= u'A' && klasa[1] <= u'Z';
    return klasa.mid(bezT ? 1 : 0, 4).toUpper();
}

QString TekstDoSlownika(QString tekst)
{
    return tekst.replace(u'\t', QStringLiteral("\\t")).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

} // namespace

QString TPseudonimy::Pseudonim(const QString& klasa, const QString& tekst)
{
    if (tekst.size() <= 1)
        return tekst;
    const auto znany = FAnonim.constFind(tekst);
    if (znany != FAnonim.cend())
        return *znany;
    // The size is read before the insert: with two texts stored, the third gets 0003. Nothing is
    // removed, so no number comes twice.
    const QString pseudonim =
        Przedrostek(klasa) + u'_' + QStringLiteral("%1").arg(FAnonim.size() + 1, 4, 10, QChar(u'0'));
    FAnonim.insert(tekst, pseudonim);
    FSlownik.append(pseudonim + u'\t' + TekstDoSlownika(tekst));
    return pseudonim;
}
