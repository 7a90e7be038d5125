/*
 * Collects JSON text in memory, passes it to a device in UTF-8 chunks and contains the failure of
 * a single value. The guarded writers take a mark, run a callback that appends to the same buffer
 * and, on an exception, cut back to the mark and put an error object there. A mark holds only
 * while no flush has come since, so the flush count decides between replacing a value and
 * interrupting the write. The last part of the text reaches the device only when the caller calls
 * Zrzuc.
 */
#include "files/tekstzapisu.h"
#include "platform/opiswyjatku.h"

#include <QByteArray>

namespace {

const char kHex[] = "0123456789ABCDEF";

void DopiszBlad(TTekstZapisu& sb, const QString& opis)
{
    sb.Dopisz(QLatin1StringView("{\"$blad\":"));
    sb.DopiszNapis(opis);
    sb.Dopisz(u'}');
}

} // namespace

EZapisPrzerwany::EZapisPrzerwany(const QString& message) : std::runtime_error(message.toStdString()) {}

QString EZapisPrzerwany::Message() const
{
    return QString::fromUtf8(what());
}

TTekstZapisu::TTekstZapisu(QIODevice& strumien) : FStrumien(strumien)
{
    // The capacity lies 65537 characters above the flush threshold, room for what is appended
    // between two checks without a reallocation.
    FSb.reserve(kPojemnosc);
}

void TTekstZapisu::DopiszNapis(QStringView tekst)
{
    FSb.append(u'"');
    // Start of the run not yet copied: for a"b the run a is copied at the quote, the escape
    // follows, and b is copied after the loop.
    qsizetype od = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        FSb.append(tekst.mid(od, i - od));
        od = i + 1;
        switch (c) {
        case u'"': FSb.append(QLatin1StringView("\\\"")); break;
        case u'\\': FSb.append(QLatin1StringView("\\\\")); break;
        case u'\b': FSb.append(QLatin1StringView("\\b")); break;
        case u'\t': FSb.append(QLatin1StringView("\\t")); break;
        case u'\n': FSb.append(QLatin1StringView("\\n")); break;
        case u'\f': FSb.append(QLatin1StringView("\\f")); break;
        case u'\r': FSb.append(QLatin1StringView("\\r")); break;
        default:
            FSb.append(QLatin1StringView("\\u00"));
            FSb.append(QLatin1Char(kHex[c >> 4]));
            FSb.append(QLatin1Char(kHex[c & 15]));
        }
    }
    FSb.append(tekst.mid(od));
    FSb.append(u'"');
}

void TTekstZapisu::ZrzucGdyPelny()
{
    if (FSb.size() > kProgZrzutu)
        Zrzuc();
}

void TTekstZapisu::Zrzuc()
{
    // A pair split at the end would reach the file as two broken halves.
    const qsizetype ile = !FSb.isEmpty() && FSb.back().isHighSurrogate() ? FSb.size() - 1 : FSb.size();
    // A buffer with nothing but a high surrogate also stops here; the flush count stays, so marks
    // remain good.
    if (ile == 0)
        return;
    const QByteArray bajty = QStringView(FSb).left(ile).toUtf8();
    if (FStrumien.write(bajty) != bajty.size())
        throw EZapisPrzerwany(QStringLiteral("nie mozna zapisac: ") + FStrumien.errorString());
    FBajtow += bajty.size();
    ++FZrzutow;
    // A high surrogate held back stays in front and meets its other half at the next append.
    FSb.remove(0, ile);
}

bool TTekstZapisu::Cofnij(const TZnacznik& znacznik)
{
    if (znacznik.Zrzutow != FZrzutow)
        return false;
    FSb.truncate(znacznik.Dlugosc);
    return true;
}

void PiszPoleChronione(TTekstZapisu& sb, TNotatnikBledow& bledy, const TSciezkaBledu& sciezka,
                       const QString& nazwa, const QString& klucz, const std::function<void()>& pisz)
{
    // Taken before the name, so the cut removes the name too; that is why the handler writes it
    // again.
    const TTekstZapisu::TZnacznik znacznik = sb.Znacznik();
    try {
        sb.DopiszNapis(nazwa);
        sb.Dopisz(u':');
        pisz();
    } catch (const EZapisPrzerwany&) {
        // Must stand before the std::exception handler, which would otherwise catch this derived
        // class and try to carry on.
        throw;
    } catch (const std::exception& e) {
        const QString opis = OpisWyjatku(e);
        bledy.Notuj(sciezka() + u'.' + nazwa, opis);
        if (!sb.Cofnij(znacznik))
            throw EZapisPrzerwany(QStringLiteral("blad pola po zrzucie bufora: ") + klucz);
        sb.DopiszNapis(nazwa);
        sb.Dopisz(u':');
        DopiszBlad(sb, opis);
    }
}

void PiszElementChroniony(TTekstZapisu& sb, TNotatnikBledow& bledy, const TSciezkaBledu& sciezka,
                          const std::function<void()>& pisz)
{
    // Flushing has to come before the mark: a flush after it would make the mark useless.
    sb.ZrzucGdyPelny();
    const TTekstZapisu::TZnacznik znacznik = sb.Znacznik();
    try {
        pisz();
    } catch (const EZapisPrzerwany&) {
        throw;
    } catch (const std::exception& e) {
        const QString opis = OpisWyjatku(e);
        const QString gdzie = sciezka();
        bledy.Notuj(gdzie, opis);
        if (!sb.Cofnij(znacznik))
            throw EZapisPrzerwany(QStringLiteral("blad elementu po zrzucie bufora: ") + gdzie);
        DopiszBlad(sb, opis);
    }
}

void PiszKorzenChroniony(TNotatnikBledow& bledy, const QString& nazwa, const std::function<void()>& pisz)
{
    try {
        pisz();
    } catch (const EZapisPrzerwany&) {
        throw;
    } catch (const std::exception& e) {
        bledy.Notuj(nazwa, OpisWyjatku(e));
        throw EZapisPrzerwany(QStringLiteral("korzen ") + nazwa + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}
