/*
 * Reads XML bytes into a DOM tree and writes a tree back to bytes, in Windows-1250 or UTF-8 as the
 * declaration asks. On the way in, a streaming pass checks the syntax and the nesting before
 * setContent builds anything, and failures of either step leave as EBladDokumentuXml. The same
 * declaration test serves both directions, so a document read as Windows-1250 is written as such
 * while its declaration is kept.
 */
#include "exchange/dokumentxml.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/cp1250codec.h"

namespace {

// The exchange files are a handful of levels deep.
constexpr int kNajwiekszaGlebokoscXml = 64;

// Counts open elements, so siblings cost nothing: 64 nested elements pass and the 65th throws. The
// throw comes while reading, before the rest of the input is looked at. Syntax errors end the loop
// and are reported after it.
void SprawdzBudoweXml(const QByteArray& bajty)
{
    QXmlStreamReader r(bajty);
    int glebokosc = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement && ++glebokosc > kNajwiekszaGlebokoscXml)
            throw EBladDokumentuXml(QStringLiteral("zbyt głębokie zagnieżdżenie elementów (ponad %1 poziomy)")
                                        .arg(kNajwiekszaGlebokoscXml));
        if (t == QXmlStreamReader::EndElement)
            --glebokosc;
    }
    if (r.hasError())
        throw EBladDokumentuXml(
            QStringLiteral("to nie jest dokument XML (wiersz %1: %2)").arg(r.lineNumber()).arg(r.errorString()));
}

} // namespace

EBladDokumentuXml::EBladDokumentuXml(const QString& tekst)
    : std::runtime_error(tekst.toStdString())
    , EWyjatekProgramu("EBladDokumentuXml")
{
}

bool DeklaracjaCp1250(const QByteArray& bajty)
{
    if (!bajty.startsWith("<?xml"))
        return false;
    // A declaration that is never closed gives an empty text to search, hence false.
    const qsizetype koniec = bajty.indexOf("?>");
    const QString deklaracja = QString::fromLatin1(bajty.left(koniec < 0 ? 0 : koniec));
    static const QRegularExpression kodowanie(QStringLiteral("encoding\\s*=\\s*[\"']windows-1250[\"']"),
                                              QRegularExpression::CaseInsensitiveOption);
    return kodowanie.match(deklaracja).hasMatch();
}

QDomDocument DokumentXml(const QByteArray& bajty)
{
    const bool cp1250 = DeklaracjaCp1250(bajty);
    // Qt knows no Windows-1250 decoder: such a document is parsed as text,
    // whose declaration then no longer counts.
    const QString tekst = cp1250 ? DecodeCp1250(bajty) : QString();
    if (cp1250)
        SprawdzBudoweXml(tekst.toUtf8());
    else
        SprawdzBudoweXml(bajty);
    QDomDocument dokument;
    QString komunikat;
    int wiersz = 0;
    const bool wczytany = cp1250 ? dokument.setContent(tekst, &komunikat, &wiersz)
                                 : dokument.setContent(bajty, &komunikat, &wiersz);
    if (!wczytany)
        throw EBladDokumentuXml(QStringLiteral("to nie jest dokument XML (wiersz %1: %2)").arg(wiersz).arg(komunikat));
    return dokument;
}

QDomDocument DokumentXmlZPliku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw EBladDokumentuXml(QStringLiteral("nie można otworzyć pliku %1: %2").arg(plik, f.errorString()));
    return DokumentXml(f.readAll());
}

QByteArray BajtyDokumentuXml(const QDomDocument& dokument)
{
    const QString tekst = dokument.toString(2);
    // The declaration stands at the very start, so 200 characters are searched instead of the
    // whole text. Characters outside Latin-1 are lost in this copy, which serves the test alone.
    return DeklaracjaCp1250(tekst.left(200).toLatin1()) ? EncodeCp1250(tekst) : tekst.toUtf8();
}

QString TekstXml(const QString& tekst)
{
    QString w;
    w.reserve(tekst.size());
    for (const QChar c : tekst) {
        // One pass over the source characters, so the "&" of an entity just written is not escaped
        // again: "a<b" gives "a&lt;b".
        switch (c.unicode()) {
        case u'&': w += QStringLiteral("&amp;"); break;
        case u'<': w += QStringLiteral("&lt;"); break;
        case u'>': w += QStringLiteral("&gt;"); break;
        case u'"': w += QStringLiteral("&quot;"); break;
        case u'\r': w += QStringLiteral("&#13;"); break;
        case u'\n': w += QStringLiteral("&#10;"); break;
        case u'\t': w += QStringLiteral("&#9;"); break;
        default: w += c;
        }
    }
    return w;
}
