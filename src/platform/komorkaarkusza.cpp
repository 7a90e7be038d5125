/*
 * Makes cell values, turns them into text, and tells from a number format whether a number is
 * shown as a plain number, a date or a time. The kind of a cell decides which of its two payloads,
 * the number or the text, is read. The format functions only return a class and touch no cell.
 */
#include "platform/komorkaarkusza.h"

#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"

TKomorkaArkusza TKomorkaArkusza::ZTekstu(const QString& tekst)
{
    // An empty text makes a cell equal to a default one, not a text cell holding nothing.
    if (tekst.isEmpty())
        return {};
    return {TRodzajKomorki::Tekst, 0, tekst};
}

TKomorkaArkusza TKomorkaArkusza::ZLiczby(double liczba)
{
    return {TRodzajKomorki::Liczba, liczba, {}};
}

TKomorkaArkusza TKomorkaArkusza::ZDatyCzasu(TDateTime wartosc)
{
    return {TRodzajKomorki::DataCzas, wartosc.Value(), {}};
}

QString TekstKomorki(const TKomorkaArkusza& komorka, const TFormatSettings& settings)
{
    switch (komorka.Rodzaj) {
    case TRodzajKomorki::Pusta:
        return {};
    case TRodzajKomorki::Tekst:
    case TRodzajKomorki::Blad:
        return komorka.Tekst;
    case TRodzajKomorki::Liczba:
        return FloatToStr(komorka.Liczba, settings);
    case TRodzajKomorki::DataCzas:
        return DateTimeToStr(TDateTime(komorka.Liczba), settings);
    case TRodzajKomorki::Czas:
        return TimeToStr(TDateTime(komorka.Liczba), settings);
    case TRodzajKomorki::Logiczna:
        return komorka.Liczba != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

TKlasaFormatu KlasaFormatuWbudowanego(int id)
{
    if ((id >= 14 && id <= 17) || id == 22)
        return TKlasaFormatu::DataCzas;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return TKlasaFormatu::Czas;
    // Every other id, negative or unknown ones too, counts as a plain number.
    return TKlasaFormatu::Liczba;
}

// One pass only gathers flags, since an "m" cannot be judged where it stands: it means minutes in
// "hh:mm" but a month in "mmm".
TKlasaFormatu KlasaKoduFormatu(const QString& kod)
{
    bool data = false;
    bool miesiac = false;
    bool czas = false;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar z = kod[i].toLower();
        if (z == u'"') {
            const qsizetype koniec = kod.indexOf(u'"', i + 1);
            // An unclosed quote swallows the rest of the code, and the loop ends.
            i = koniec < 0 ? kod.size() : koniec;
        } else if (z == u'[') {
            const qsizetype koniec = kod.indexOf(u']', i + 1);
            // The content must be one letter repeated: "[hh]" and "[mm]" mark a time, while
            // "[Red]" or "[hm]" leave the flags as they were.
            const QString wnetrze = kod.mid(i + 1, (koniec < 0 ? kod.size() : koniec) - i - 1).toLower();
            // Elapsed hours, minutes and seconds are the only codes kept in brackets.
            if (!wnetrze.isEmpty() && QStringLiteral("hms").contains(wnetrze[0])
                && wnetrze.count(wnetrze[0]) == wnetrze.size())
                czas = true;
            i = koniec < 0 ? kod.size() : koniec;
        } else if (z == u'\\' || z == u'_' || z == u'*') {
            // The next character is literal or padding, so the "d" in "\d" is no day; at the end
            // of the code the extra step just ends the loop.
            ++i;
        } else if (z == u'd' || z == u'y') {
            data = true;
        } else if (z == u'm') {
            miesiac = true;
        } else if (z == u'h' || z == u's') {
            czas = true;
        }
    }
    // A day or year outweighs hours: "yyyy-mm-dd hh:mm" is a date-time, "mm:ss" a time.
    if (data || (miesiac && !czas))
        return TKlasaFormatu::DataCzas;
    return czas ? TKlasaFormatu::Czas : TKlasaFormatu::Liczba;
}
