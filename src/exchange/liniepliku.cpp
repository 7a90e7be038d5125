/*
 * Decodes the whole file once in the constructor, then hands out one line per call by moving a
 * position past each line feed.
 */
#include "exchange/liniepliku.h"

#include <QFile>

#include "platform/cp1250codec.h"

TLiniePliku::TLiniePliku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw EBladLinii("cannot open the file");
    tekst_ = DecodeCp1250(f.readAll());
}

QString TLiniePliku::Nastepna()
{
    if (Koniec())
        throw EBladLinii("the file ends too early");
    qsizetype koniec = tekst_.indexOf(u'\n', pozycja_);
    if (koniec < 0)
        koniec = tekst_.size();
    qsizetype dlugosc = koniec - pozycja_;
    if (dlugosc > 0 && tekst_[koniec - 1] == u'\r')
        --dlugosc;
    const QString linia = tekst_.mid(pozycja_, dlugosc);
    // After a last line without a line feed this lands beyond the size, which Koniec also takes as
    // the end.
    pozycja_ = koniec + 1;
    return linia;
}
