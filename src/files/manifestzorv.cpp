/*
 * Composes the manifest of a package as JSON text and reads the main members back. Writing builds
 * on Pole, which adds one member at a time: ManifestJson joins the caller's data with the
 * descriptions of the program file and the computer, which are collected at that moment. Reading
 * goes through the JSON parser and turns missing members into empty texts instead of errors. The
 * only state kept between calls is the store of file digests, guarded by a mutex, and the constant
 * locale table.
 */
#include "files/manifestzorv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSysInfo>

#include "files/parserj.h"
#include "files/sladpracy.h"
#include "platform/programpaths.h"
#include "platform/regionalsettings.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Each character is replaced on its own, so a CR LF pair leaves two blanks. TekstWyniku depends on
// this to keep one part on one line.
QString BezZlamanWierszy(QString tekst)
{
    tekst.replace(u'\r', u' ');
    tekst.replace(u'\n', u' ');
    return tekst;
}

// Four numbers of the application's version ("1.2" is "1.2.0.0"); empty
// without a version or with a part that is no number.
QString WersjaProgramu()
{
    const QStringList czesci = QCoreApplication::applicationVersion().split(u'.', Qt::SkipEmptyParts);
    if (czesci.isEmpty() || czesci.size() > 4)
        return {};
    QStringList liczby;
    for (const QString& c : czesci) {
        bool ok = false;
        // Converting to a number and back also normalises the part: "01" becomes "1".
        const uint32_t n = c.toUInt(&ok);
        if (!ok)
            return {};
        liczby << QString::number(n);
    }
    while (liczby.size() < 4)
        liczby << QStringLiteral("0");
    return liczby.join(u'.');
}

// Digests are kept by path for the life of the process, so a file replaced later under the same
// path still reports the first digest. A failed attempt is kept as well, as "?". The lock is held
// during the calculation, so a second thread waits for the result instead of reading the file
// again.
QString Md5Pliku(const QString& sciezka)
{
    static QMutex blokada;
    static QHash<QString, QString> policzone;
    const QMutexLocker trzymaj(&blokada);
    const auto znany = policzone.constFind(sciezka);
    if (znany != policzone.constEnd())
        return *znany;
    QString md5 = QStringLiteral("?");
    QFile plik(sciezka);
    QCryptographicHash skrot(QCryptographicHash::Md5);
    if (!sciezka.isEmpty() && plik.open(QIODevice::ReadOnly) && skrot.addData(&plik))
        md5 = QString::fromLatin1(skrot.result().toHex());
    policzone.insert(sciezka, md5);
    return md5;
}

// The name is escaped here but the value is inserted as it stands, so it must already be JSON: a
// quoted string, a number, an object or null. The first member of an object, or of a new line in
// ManifestJson, passes true to drop the leading comma.
QString Pole(const QString& nazwa, const QString& wartoscJson, bool pierwsze = false)
{
    return (pierwsze ? QString() : QStringLiteral(",")) + JsonEscapedString(nazwa) + u':' + wartoscJson;
}

// Accepts null, so the result of a lookup can be passed straight in. Objects, arrays and JSON null
// give an empty text too.
QString TekstWezla(const TWezel* w)
{
    if (!w)
        return {};
    switch (w->Rodzaj) {
    case TRodzajJ::rjNapis:
    case TRodzajJ::rjLiczba: return w->Tekst;
    case TRodzajJ::rjPrawda: return QStringLiteral("true");
    case TRodzajJ::rjFalsz: return QStringLiteral("false");
    default: return {};
    }
}

// A member that is present but isn't an object counts as missing. This is how "wyjatek":null,
// written when there was no exception, reads back as no exception.
const TWezel* Obiekt(const TWezel& korzen, const QString& nazwa)
{
    const TWezel* w = korzen.Pole(nazwa);
    return w && w->Rodzaj == TRodzajJ::rjObiekt ? w : nullptr;
}

} // namespace

TCzescRaportu CzescRaportu(const QString& plik, bool ok, const QString& opis)
{
    return {plik, ok, BezZlamanWierszy(opis)};
}

QString TekstWyniku(const QList<TCzescRaportu>& zawartosc)
{
    QString tekst;
    for (const TCzescRaportu& c : zawartosc)
        tekst += c.Plik + (c.Ok ? QStringLiteral("; ok; ") : QStringLiteral("; BLAD; ")) + c.Opis + kCrLf;
    return tekst;
}

QString JsonEscapedString(const QString& text)
{
    QString wynik;
    // The two extra places are for the quotes; escapes may still make the text grow.
    wynik.reserve(text.size() + 2);
    wynik += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\t': wynik += QLatin1StringView("\\t"); break;
        case u'\n': wynik += QLatin1StringView("\\n"); break;
        case u'\r': wynik += QLatin1StringView("\\r"); break;
        case u'"': wynik += QLatin1StringView("\\\""); break;
        case u'\\': wynik += QLatin1StringView("\\\\"); break;
        default:
            if (c.unicode() < 0x20)
                wynik += QLatin1StringView("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                wynik += c;
        }
    }
    wynik += u'"';
    return wynik;
}

QString ProgramInfoJson()
{
    const QString sciezka = ProgramFilePath();
    const QFileInfo info(sciezka);
    // When the program file isn't found, the members are still written, with size -1 and the
    // default date, so the object keeps its shape.
    const bool jest = info.isFile();
    const TDateTime data = jest ? QDateTimeToDateTime(info.lastModified()) : TDateTime();
    return u'{' + Pole(QStringLiteral("plik"), JsonEscapedString(info.fileName()), true)
           + Pole(QStringLiteral("wersja"), JsonEscapedString(WersjaProgramu()))
           + Pole(QStringLiteral("md5"), JsonEscapedString(Md5Pliku(sciezka)))
           + Pole(QStringLiteral("rozmiar"), QString::number(jest ? info.size() : -1))
           + Pole(QStringLiteral("dataPliku"), JsonEscapedString(IsoLocalDateTime(data))) + u'}';
}

int32_t LocaleIdentifier(const QString& nazwaLocale)
{
    static const QHash<QString, int32_t> znane = {
        {QStringLiteral("pl_PL"), 1045}, {QStringLiteral("en_US"), 1033}, {QStringLiteral("en_GB"), 2057},
        {QStringLiteral("de_DE"), 1031}, {QStringLiteral("cs_CZ"), 1029}, {QStringLiteral("sk_SK"), 1051},
        {QStringLiteral("fr_FR"), 1036}, {QStringLiteral("uk_UA"), 1058}, {QStringLiteral("C"), 1033},
    };
    // The name must match in full: "pl_PL" is found, while "pl" alone gets 4096.
    return znane.value(nazwaLocale, 4096);
}

QString ComputerInfoJson()
{
    const TFormatSettings& f = FormatSettings();
    const QString system = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType()
                           + u' ' + QSysInfo::kernelVersion() + u')';
    return u'{' + Pole(QStringLiteral("separatorDziesietny"), JsonEscapedString(QString(f.DecimalSeparator)), true)
           + Pole(QStringLiteral("formatDaty"), JsonEscapedString(f.ShortDateFormat))
           + Pole(QStringLiteral("windows"), JsonEscapedString(system))
           + Pole(QStringLiteral("lcid"), QString::number(LocaleIdentifier(QLocale::system().name()))) + u'}';
}

QString ManifestJson(const TDaneManifestu& d)
{
    // Ends a line together with its member. Because the comma is already there, the member that
    // opens the next line is added with pierwsze set to true; a second comma would break the JSON.
    const QString koniec = u',' + kCrLf;
    QString m = QStringLiteral("{\"format\":\"zorv\",\"wersjaFormatu\":") + QString::number(kWersjaFormatuZorv)
                + QStringLiteral(",\"wersjaRaportu\":1");
    m += Pole(QStringLiteral("rodzaj"), JsonEscapedString(d.Rodzaj));
    m += Pole(QStringLiteral("tryb"), JsonEscapedString(d.Anonimowy ? QStringLiteral("anonimowy") : QStringLiteral("pelny")));
    m += Pole(QStringLiteral("dataZapisu"), JsonEscapedString(IsoLocalDateTime(d.DataZapisu))) + koniec;
    m += Pole(QStringLiteral("program"), ProgramInfoJson(), true) + koniec;
    m += Pole(QStringLiteral("komputer"), ComputerInfoJson(), true) + koniec;
    m += Pole(QStringLiteral("model"), u'{' + Pole(QStringLiteral("plik"), JsonEscapedString(d.PlikModelu), true) + u'}',
              true)
         + koniec;
    // This member is written in either case, as an object or as null, whereas "pseudonimy" below
    // is left out completely unless the package is anonymised.
    if (d.Wyjatek)
        m += Pole(QStringLiteral("wyjatek"),
                  u'{' + Pole(QStringLiteral("klasa"), JsonEscapedString(d.Wyjatek->first), true)
                      + Pole(QStringLiteral("komunikat"), JsonEscapedString(d.Wyjatek->second)) + u'}',
                  true)
             + koniec;
    else
        m += Pole(QStringLiteral("wyjatek"), QStringLiteral("null"), true) + koniec;
    if (d.Anonimowy)
        m += Pole(QStringLiteral("pseudonimy"), QString::number(d.Pseudonimy), true) + koniec;
    m += QStringLiteral("\"zawartosc\":[");
    for (qsizetype i = 0; i < d.Zawartosc.size(); ++i) {
        const TCzescRaportu& c = d.Zawartosc[i];
        // The comma goes before each part except the first, so nothing has to be removed after the
        // last one, and an empty list gives "[]".
        m += (i > 0 ? QStringLiteral(",") : QString()) + kCrLf + QStringLiteral("  {")
             + Pole(QStringLiteral("plik"), JsonEscapedString(c.Plik), true)
             + Pole(QStringLiteral("ok"), c.Ok ? QStringLiteral("true") : QStringLiteral("false"))
             + Pole(QStringLiteral("opis"), JsonEscapedString(c.Opis)) + u'}';
    }
    return m + QStringLiteral("]}") + kCrLf;
}

void ReadManifest(const QByteArray& bajty, TOpisPaczki& opis)
{
    // Cleared first, so an object used for an earlier package keeps none of its values when this
    // one can't be read.
    opis = TOpisPaczki();
    try {
        TParserJ parser;
        const auto korzen = parser.Parsuj(TekstJ(bajty));
        // Valid JSON of another kind, such as an array, leaves here with JestManifest still false.
        if (korzen->Rodzaj != TRodzajJ::rjObiekt)
            return;
        opis.JestManifest = true;
        opis.Rodzaj = TekstWezla(korzen->Pole(QStringLiteral("rodzaj")));
        opis.Tryb = TekstWezla(korzen->Pole(QStringLiteral("tryb")));
        opis.DataZapisu = TekstWezla(korzen->Pole(QStringLiteral("dataZapisu")));
        bool ok = false;
        const int32_t wersja = TekstWezla(korzen->Pole(QStringLiteral("wersjaFormatu"))).toInt(&ok);
        // A version that is missing or not a whole number, such as "1.5", becomes 0, which differs
        // from kWersjaFormatuZorv.
        opis.WersjaFormatu = ok ? wersja : 0;
        // File name and version are joined by a blank that stays even if one of them is empty.
        if (const TWezel* program = Obiekt(*korzen, QStringLiteral("program")))
            opis.Program_ = TekstWezla(program->Pole(QStringLiteral("plik"))) + u' '
                            + TekstWezla(program->Pole(QStringLiteral("wersja")));
        // Gives "klasa: komunikat" for a stored exception; otherwise the text stays empty from the
        // reset above.
        if (const TWezel* wyjatek = Obiekt(*korzen, QStringLiteral("wyjatek")))
            opis.Wyjatek = TekstWezla(wyjatek->Pole(QStringLiteral("klasa"))) + QStringLiteral(": ")
                           + TekstWezla(wyjatek->Pole(QStringLiteral("komunikat")));
    } catch (...) {
        // A manifest that cannot be read counts as none; the opener says so.
    }
}
