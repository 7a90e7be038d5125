/*
 * Reads an .xlsx package and rebuilds its sheets in memory. CzytajXlsx turns away old binary
 * files, then TCzytnik follows relationships from the package root to the workbook part and on to
 * strings, styles and sheets. Strings, styles and the date system must be loaded before any sheet,
 * because cells refer to FNapisy, FStyle and FWyglady by position and dates depend on F1904. Each
 * part is streamed through Parsuj, whose callbacks may move the shared reader forward. Failures
 * travel as EPowod or EArchiwumZip and leave as ESkoroszyt with the file's name in front.
 */
#include "platform/czytnikxlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/archiwumzip.h"
#include "platform/kodowaniexlsx.h"
#include "platform/serialarkusza.h"

namespace {

// A reason; the caller puts the file's name in front.
class EPowod : public std::runtime_error {
public:
    explicit EPowod(const QString& powod) : std::runtime_error(powod.toStdString()) {}
    QString Tekst() const { return QString::fromStdString(what()); }
};

struct TRelacja {
    QString Typ; // the last segment of the type's URI: "worksheet", "styles", ...
    QString Cel; // the part it names, as an entry name
};

// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString PlikRelacji(const QString& czesc)
{
    // With no slash the index is -1 and the folder part is empty. An empty part name therefore
    // gives "_rels/.rels", the relationships of the package itself, which CzescSkoroszytu relies
    // on.
    const qsizetype ukosnik = czesc.lastIndexOf(u'/');
    return czesc.left(ukosnik + 1) + QStringLiteral("_rels/") + czesc.mid(ukosnik + 1) + QStringLiteral(".rels");
}

// A relationship's target as an entry name: relative to the source part's
// folder unless it starts with "/", "." and ".." resolved.
QString Rozwiaz(const QString& zrodlo, const QString& cel)
{
    // From "xl/worksheets/sheet1.xml", the target "../comments1.xml" is first joined to
    // "xl/worksheets/../comments1.xml" and then resolved to "xl/comments1.xml".
    const QString pelna = cel.startsWith(u'/') ? cel.mid(1) : zrodlo.left(zrodlo.lastIndexOf(u'/') + 1) + cel;
    QStringList czesci;
    for (const QString& s : QUrl::fromPercentEncoding(pelna.toUtf8()).split(u'/')) {
        if (s == QStringLiteral("..")) {
            // A ".." with nothing left to remove is dropped, so the result cannot climb above the
            // archive's root.
            if (!czesci.isEmpty())
                czesci.removeLast();
        } else if (!s.isEmpty() && s != QStringLiteral(".")) {
            czesci.append(s);
        }
    }
    return czesci.join(u'/');
}

QString Atrybut(const QXmlStreamAttributes& atrybuty, const char* nazwa)
{
    return atrybuty.value(QLatin1String(nazwa)).toString();
}

QString Atrybut(const QXmlStreamReader& x, const char* nazwa)
{
    return Atrybut(x.attributes(), nazwa);
}

// A relationship id: the "id" attribute of the relationships namespace.
QString IdRelacji(const QXmlStreamReader& x)
{
    // The prefix may differ between files, so the local name is matched and a namespace required;
    // an attribute without a prefix has no namespace and is passed over.
    for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == QStringLiteral("id") && !a.namespaceUri().isEmpty())
            return a.value().toString();
    return {};
}

// Hands every start element inside the current one to naDziecku, up to the
// current one's end.
template <class F>
void Dzieci(QXmlStreamReader& x, F naDziecku)
{
    // The end is recognised by name alone, so this suits elements that do not nest in themselves.
    // A child that naDziecku reads to its end is done with; one it leaves alone is entered, and
    // its own children are handed over too.
    const QString koniec = x.name().toString();
    // atEnd() is also true after an XML error, so a damaged part ends the loop and Parsuj reports
    // the error.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == koniec)
            break;
        if (x.isStartElement())
            naDziecku();
    }
}

class TCzytnik {
public:
    explicit TCzytnik(const QString& plik);
    std::unique_ptr<TSkoroszyt> Czytaj();

private:
    // Parses a part, handing every start element to naElemencie.
    template <class F>
    void Parsuj(const QString& czesc, F naElemencie);
    std::map<QString, TRelacja> Relacje(const QString& czesc);
    QString CzescSkoroszytu();
    void CzytajNapisy(const QString& czesc);
    void CzytajStyle(const QString& czesc);
    void CzytajArkusz(const QString& czesc, const QString& nazwa, TArkuszPamieci& arkusz);
    // What a sheet's part holds besides its cells: the view, column widths,
    // row heights and validations.
    static void CzytajWyglad(QXmlStreamReader& x, TArkuszPamieci& arkusz, int& szerokosci);
    void CzytajKomentarze(const QString& czesc, TArkuszPamieci& arkusz);
    // The text of an element holding <t> runs (phonetic runs left out).
    static QString TekstBogaty(QXmlStreamReader& x);
    // The cell at (wiersz, kolumna) of the sheet nazwa, for messages.
    TKomorkaArkusza Wartosc(const QString& typ, int styl, const QString& v, const QString& tekst,
                            const QString& nazwa, int wiersz, int kolumna) const;

    TZipOdczyt FZip;
    bool F1904 = false;
    std::vector<QString> FNapisy;
    std::vector<TKlasaFormatu> FStyle;
    // The look of each cell format, as far as the writer sets it.
    std::vector<TStylKomorki> FWyglady;
};

TCzytnik::TCzytnik(const QString& plik) : FZip(plik)
{
    // The sizes the archive declares are added up first, so an oversized workbook is refused
    // before any part is parsed.
    const uint64_t suma = FZip.SumaRozmiarow();
    if (suma > kMaksSumaSkoroszytu)
        throw EPowod(QStringLiteral("wpisy archiwum deklarują razem %1 bajtów, więcej niż dopuszczalne %2")
                         .arg(suma)
                         .arg(kMaksSumaSkoroszytu));
    FZip.UstawLimitSumy(kMaksSumaSkoroszytu);
}

template <class F>
void TCzytnik::Parsuj(const QString& czesc, F naElemencie)
{
    // The reader holds a bare pointer to the stream, so the stream is declared first and destroyed
    // last.
    const std::unique_ptr<TStrumienWpisuZip> strumien = FZip.Otworz(czesc);
    QXmlStreamReader x(strumien.get());
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.readNext();
        // Entities are declared in a DTD; stopping at its token means that no element after it is
        // handled.
        if (token == QXmlStreamReader::DTD)
            throw EPowod(czesc + QStringLiteral(": deklaracja DTD jest niedozwolona"));
        if (token == QXmlStreamReader::StartElement)
            naElemencie(x);
    }
    // Asked before the XML error: a stream that breaks off also looks like malformed XML, and that
    // message would hide the real cause.
    if (!strumien->Blad().isEmpty())
        throw EArchiwumZip(strumien->Blad());
    if (x.hasError())
        throw EPowod(czesc + QStringLiteral(": niepoprawny XML w wierszu %1: ").arg(x.lineNumber()) + x.errorString());
}

std::map<QString, TRelacja> TCzytnik::Relacje(const QString& czesc)
{
    std::map<QString, TRelacja> relacje;
    const QString plik = PlikRelacji(czesc);
    // A part without relationships is normal and gives an empty map, not an error.
    if (!FZip.Jest(plik))
        return relacje;
    Parsuj(plik, [&](QXmlStreamReader& x) {
        // An external target is an address outside the package and cannot be resolved to an entry
        // name.
        if (x.name() != QStringLiteral("Relationship") || Atrybut(x, "TargetMode") == QStringLiteral("External"))
            return;
        const QString typ = Atrybut(x, "Type");
        // Only the last segment of the type is kept, so the transitional and strict forms of the
        // format, whose URIs differ before it, are treated alike. A repeated id replaces the
        // earlier entry.
        relacje[Atrybut(x, "Id")] = {typ.mid(typ.lastIndexOf(u'/') + 1), Rozwiaz(czesc, Atrybut(x, "Target"))};
    });
    return relacje;
}

QString TCzytnik::CzescSkoroszytu()
{
    for (const auto& [id, relacja] : Relacje(QString()))
        if (relacja.Typ == QStringLiteral("officeDocument"))
            return relacja.Cel;
    throw EPowod(QStringLiteral("pakiet nie wskazuje części skoroszytu"));
}

// Expects the reader on the element's start and leaves it on its end. The pieces of differently
// formatted text are joined, so runs "Ala " and "ma" give "Ala ma".
QString TCzytnik::TekstBogaty(QXmlStreamReader& x)
{
    QString tekst;
    const QString koniec = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == koniec)
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == QStringLiteral("t"))
            tekst += x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (x.name() == QStringLiteral("rPh"))
            x.skipCurrentElement();
    }
    return OdkodujX(tekst);
}

void TCzytnik::CzytajNapisy(const QString& czesc)
{
    Parsuj(czesc, [&](QXmlStreamReader& x) {
        // Every entry is added, empty ones included, since cells refer to strings by their
        // position in this list.
        if (x.name() == QStringLiteral("si"))
            FNapisy.push_back(TekstBogaty(x));
    });
}

// Fonts, fills and cell formats are lists in the styles part; a format
// names its font and fill by position.
void TCzytnik::CzytajStyle(const QString& czesc)
{
    std::map<int, QString> kody;
    std::vector<TStylKomorki> czcionki;
    std::vector<std::optional<TColor>> wypelnienia;
    struct TFormat {
        int Czcionka = 0;
        int Wypelnienie = 0;
        TStylKomorki Wyrownanie;
    };
    std::vector<TFormat> formaty;
    // The list being read. The same element names occur in several lists, for example xf in
    // cellStyleXfs and cellXfs, or font in fonts and dxfs; counting those from the wrong list
    // would shift the positions that formats and cells refer to.
    QString sekcja;
    Parsuj(czesc, [&](QXmlStreamReader& x) {
        const QStringView nazwa = x.name();
        if (nazwa == QStringLiteral("numFmt")) {
            kody[Atrybut(x, "numFmtId").toInt()] = Atrybut(x, "formatCode");
        } else if (nazwa == QStringLiteral("fonts") || nazwa == QStringLiteral("fills")
                   || nazwa == QStringLiteral("cellXfs") || nazwa == QStringLiteral("cellStyles")
                   || nazwa == QStringLiteral("dxfs") || nazwa == QStringLiteral("borders")
                   || nazwa == QStringLiteral("cellStyleXfs")) {
            sekcja = nazwa.toString();
        } else if (sekcja == QStringLiteral("fonts")) {
            if (nazwa == QStringLiteral("font"))
                czcionki.emplace_back();
            else if (czcionki.empty())
                return;
            else if (nazwa == QStringLiteral("b"))
                czcionki.back().Pogrubienie = Atrybut(x, "val") != QStringLiteral("0");
            else if (nazwa == QStringLiteral("i"))
                czcionki.back().Kursywa = Atrybut(x, "val") != QStringLiteral("0");
            else if (nazwa == QStringLiteral("sz") && Atrybut(x, "val").toDouble() != 11)
                czcionki.back().RozmiarCzcionki = Atrybut(x, "val").toDouble();
            else if (nazwa == QStringLiteral("color"))
                czcionki.back().KolorCzcionki = KolorZARGB(Atrybut(x, "rgb"));
        } else if (sekcja == QStringLiteral("fills")) {
            // An empty entry is added at once, so a fill without a foreground colour still takes
            // its position.
            if (nazwa == QStringLiteral("fill"))
                wypelnienia.emplace_back();
            else if (!wypelnienia.empty() && nazwa == QStringLiteral("fgColor"))
                wypelnienia.back() = KolorZARGB(Atrybut(x, "rgb"));
        } else if (sekcja == QStringLiteral("cellXfs")) {
            if (nazwa == QStringLiteral("xf")) {
                const int id = Atrybut(x, "numFmtId").toInt();
                // Codes defined in the file win over the built-in meaning of an id. This depends
                // on the number formats standing before the cell formats in the part, as the
                // format's schema orders them.
                const auto kod = kody.find(id);
                FStyle.push_back(kod != kody.end() ? KlasaKoduFormatu(kod->second) : KlasaFormatuWbudowanego(id));
                // FStyle and formaty grow together, one entry per format, so a cell's style index
                // fits both. The alignment element that may follow is a child of this format and
                // changes the last entry.
                formaty.push_back({Atrybut(x, "fontId").toInt(), Atrybut(x, "fillId").toInt(), {}});
            } else if (nazwa == QStringLiteral("alignment") && !formaty.empty()) {
                const QString zawijanie = Atrybut(x, "wrapText");
                if (zawijanie == QStringLiteral("1") || zawijanie == QStringLiteral("true"))
                    formaty.back().Wyrownanie.Zawijanie = true;
                if (Atrybut(x, "horizontal") == QStringLiteral("center"))
                    formaty.back().Wyrownanie.Wysrodkowanie = true;
            }
        }
    });
    // The default font's look is no look of its own.
    const TStylKomorki domyslna = czcionki.empty() ? TStylKomorki() : czcionki.front();
    // Looks are put together after parsing, when all fonts and fills are known. One is added per
    // format, even a blank one, which keeps FWyglady in step with FStyle.
    for (const TFormat& f : formaty) {
        TStylKomorki styl;
        // Font 0 is the default and adds nothing, nor does another font that looks the same. An
        // index beyond the list is passed over and the format simply gets no font look.
        if (f.Czcionka > 0 && f.Czcionka < static_cast<int>(czcionki.size())
            && !(czcionki[static_cast<size_t>(f.Czcionka)] == domyslna))
            styl = czcionki[static_cast<size_t>(f.Czcionka)];
        // The file format reserves fills 0 and 1 for fixed patterns, so a cell's own fills start
        // at 2.
        if (f.Wypelnienie >= 2 && f.Wypelnienie < static_cast<int>(wypelnienia.size()))
            styl.Wypelnienie = wypelnienia[static_cast<size_t>(f.Wypelnienie)];
        styl.Nalozon(f.Wyrownanie);
        FWyglady.push_back(styl);
    }
}

TKomorkaArkusza TCzytnik::Wartosc(const QString& typ, int styl, const QString& v, const QString& tekst,
                                  const QString& nazwa, int wiersz, int kolumna) const
{
    const auto adres = [&] { return nazwa + u'!' + Adres(wiersz, kolumna); };
    // Inline text comes in tekst and not in v, so this must be tested before the check for an
    // empty v.
    if (typ == QStringLiteral("inlineStr"))
        return TKomorkaArkusza::ZTekstu(tekst);
    // A cell that is only formatted has no value and becomes an empty cell.
    if (v.isEmpty())
        return {};
    if (typ == QStringLiteral("s")) {
        bool ok = false;
        const qlonglong indeks = v.toLongLong(&ok);
        // Also catches a workbook with no shared strings at all, where the list is empty and every
        // index is out of range.
        if (!ok || indeks < 0 || indeks >= static_cast<qlonglong>(FNapisy.size()))
            throw EPowod(QStringLiteral("komórka %1: indeks napisu %2 poza zakresem").arg(adres(), v));
        return TKomorkaArkusza::ZTekstu(FNapisy[static_cast<size_t>(indeks)]);
    }
    if (typ == QStringLiteral("str"))
        return TKomorkaArkusza::ZTekstu(OdkodujX(v));
    if (typ == QStringLiteral("e"))
        return {TRodzajKomorki::Blad, 0, v};
    if (typ == QStringLiteral("b"))
        return {TRodzajKomorki::Logiczna, v.trimmed() == QStringLiteral("1") ? 1.0 : 0.0, {}};
    // The fallback serves style 0 in a workbook without a styles part; CzytajArkusz has already
    // refused any other index beyond the list.
    const TKlasaFormatu klasa = styl < static_cast<int>(FStyle.size()) ? FStyle[static_cast<size_t>(styl)]
                                                                        : TKlasaFormatu::Liczba;
    double liczba = 0;
    if (typ == QStringLiteral("d")) {
        const QDateTime data = QDateTime::fromString(v, Qt::ISODateWithMs);
        if (!data.isValid())
            throw EPowod(QStringLiteral("komórka %1: niepoprawna data \"%2\"").arg(adres(), v));
        // An ISO date names its day in full, so the workbook's 1900 or 1904 date system plays no
        // part here.
        liczba = QDateTimeToDateTime(data).Value();
    } else {
        bool ok = false;
        liczba = v.trimmed().toDouble(&ok);
        if (!ok)
            throw EPowod(QStringLiteral("komórka %1: niepoprawna liczba \"%2\"").arg(adres(), v));
        // Only the cell's format tells a date from a number. A serial under a date or time format
        // is converted by the workbook's date system; under a plain format it stays as read.
        if (klasa != TKlasaFormatu::Liczba)
            liczba = SerialNaDateCzas(liczba, F1904).Value();
    }
    // A cell typed as an ISO date remains a date even under a plain number format, hence the
    // second condition.
    if (klasa == TKlasaFormatu::Liczba && typ != QStringLiteral("d"))
        return TKomorkaArkusza::ZLiczby(liczba);
    return {klasa == TKlasaFormatu::Czas ? TRodzajKomorki::Czas : TRodzajKomorki::DataCzas, liczba, {}};
}

void TCzytnik::CzytajArkusz(const QString& czesc, const QString& nazwa, TArkuszPamieci& arkusz)
{
    int wiersz = 0;
    int kolumna = 0;
    // Counts the widths set over the whole sheet, across all its col elements, so it lives outside
    // the callback.
    int szerokosci = 0;
    // Cells of one format side by side in a row make one styled range.
    TZakresKomorek odcinek;
    int stylOdcinka = 0;
    // Hands the open run of cells to the sheet as one range; stylOdcinka 0 means that no run is
    // open.
    const auto zamknijOdcinek = [&] {
        if (stylOdcinka > 0)
            arkusz.UstawStyl(odcinek, FWyglady[static_cast<size_t>(stylOdcinka)]);
        stylOdcinka = 0;
    };
    Parsuj(czesc, [&](QXmlStreamReader& x) {
        if (x.name() == QStringLiteral("row")) {
            const QString r = Atrybut(x, "r");
            bool ok = true;
            // A row without a number follows the previous one: after row 4 it is row 5.
            wiersz = r.isEmpty() ? wiersz + 1 : r.toInt(&ok);
            if (!ok || wiersz < 1 || wiersz > kMaksWierszy)
                throw EPowod(QStringLiteral("arkusz %1: niepoprawny numer wiersza \"%2\"").arg(nazwa, r));
            // Starts the count again, so a first cell without an address lands in column 1.
            kolumna = 0;
            const QString wysokosc = Atrybut(x, "customHeight");
            if (wysokosc == QStringLiteral("1") || wysokosc == QStringLiteral("true"))
                arkusz.UstawWysokoscWiersza(wiersz, Atrybut(x, "ht").toDouble());
            return;
        }
        if (x.name() != QStringLiteral("c")) {
            // Everything except rows and cells goes there; element names it does not know are
            // ignored.
            CzytajWyglad(x, arkusz, szerokosci);
            return;
        }
        // Address, type and style must be taken before Dzieci moves the reader off the cell's
        // start.
        const QXmlStreamAttributes atrybuty = x.attributes();
        const QString r = Atrybut(atrybuty, "r");
        if (r.isEmpty()) {
            // A cell without an address stands right of the previous one. CzytajAdres below sets
            // the same two variables, so after an addressed C4 a bare cell is D4.
            ++kolumna;
            // A row below 1 means that the cell came before any row element.
            if (wiersz < 1 || kolumna > kMaksKolumn)
                throw EPowod(QStringLiteral("arkusz %1: komórka poza arkuszem").arg(nazwa));
        } else if (!CzytajAdres(r, wiersz, kolumna)) {
            throw EPowod(QStringLiteral("arkusz %1: niepoprawny adres komórki \"%2\"").arg(nazwa, r));
        }
        const QString typ = Atrybut(atrybuty, "t");
        const QString s = Atrybut(atrybuty, "s");
        bool ok = true;
        const int styl = s.isEmpty() ? 0 : s.toInt(&ok);
        // Style 0 is allowed even with an empty FStyle, since a workbook may lack a styles part.
        if (!ok || styl < 0 || (styl > 0 && styl >= static_cast<int>(FStyle.size())))
            throw EPowod(QStringLiteral("arkusz %1, komórka %2: indeks stylu %3 poza zakresem")
                             .arg(nazwa, Adres(wiersz, kolumna), s));
        QString v;
        QString tekst;
        // Collects the value and the inline text and leaves the reader at the cell's end, so
        // Parsuj does not meet these children again.
        Dzieci(x, [&] {
            if (x.name() == QStringLiteral("v"))
                v = x.readElementText();
            else if (x.name() == QStringLiteral("is"))
                tekst = TekstBogaty(x);
        });
        arkusz.UstawWartosc(wiersz, kolumna, Wartosc(typ, styl, v, tekst, nazwa, wiersz, kolumna));
        // A cell without a look does not close the open run. The gap it leaves in the columns is
        // enough to keep the next styled cell from joining.
        if (styl >= static_cast<int>(FWyglady.size()) || FWyglady[static_cast<size_t>(styl)] == TStylKomorki())
            return;
        // B3, C3 and D3 with style 5 extend one run to B3:D3; another style, another row or a gap
        // starts a new one.
        if (stylOdcinka == styl && odcinek.Wiersz1 == wiersz && odcinek.Kolumna2 + 1 == kolumna) {
            odcinek.Kolumna2 = kolumna;
            return;
        }
        zamknijOdcinek();
        odcinek = {wiersz, kolumna, wiersz, kolumna};
        stylOdcinka = styl;
    });
    // No further cell comes to close the last run, so it is closed here.
    zamknijOdcinek();
    // Comments sit in a part of their own, which the sheet's relationships name.
    for (const auto& [id, relacja] : Relacje(czesc))
        if (relacja.Typ == QStringLiteral("comments") && FZip.Jest(relacja.Cel))
            CzytajKomentarze(relacja.Cel, arkusz);
}

// "B5:B500" or "B5".
bool CzytajZakres(QStringView tekst, TZakresKomorek& zakres)
{
    const qsizetype dwukropek = tekst.indexOf(u':');
    if (dwukropek < 0) {
        if (!CzytajAdres(tekst, zakres.Wiersz1, zakres.Kolumna1))
            return false;
        // A single cell is a range whose two corners coincide. When false is returned, zakres may
        // already be partly changed and must not be used.
        zakres.Wiersz2 = zakres.Wiersz1;
        zakres.Kolumna2 = zakres.Kolumna1;
        return true;
    }
    return CzytajAdres(tekst.left(dwukropek), zakres.Wiersz1, zakres.Kolumna1)
           && CzytajAdres(tekst.mid(dwukropek + 1), zakres.Wiersz2, zakres.Kolumna2);
}

// A quoted list formula's items: "tak,nie" gives tak and nie.
QStringList ElementyListy(const QString& formula)
{
    // A formula without quotes, such as a reference to cells holding the list, gives no items.
    if (formula.size() < 2 || !formula.startsWith(u'"') || !formula.endsWith(u'"'))
        return {};
    return formula.mid(1, formula.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).split(u',');
}

// A validation of the two kinds the writer writes, one per range of its
// reference; others are left out.
void CzytajWalidacje(QXmlStreamReader& x, TArkuszPamieci& arkusz)
{
    TWalidacja w;
    const QString typ = Atrybut(x, "type");
    if (typ != QStringLiteral("list") && typ != QStringLiteral("whole"))
        return;
    w.Rodzaj = typ == QStringLiteral("list") ? TWalidacja::TRodzaj::Lista : TWalidacja::TRodzaj::Calkowita;
    w.TytulBledu = OdkodujX(Atrybut(x, "errorTitle"));
    w.KomunikatBledu = OdkodujX(Atrybut(x, "error"));
    // Read with the other attributes before Dzieci moves the reader on to the formulas.
    const QString zakresy = Atrybut(x, "sqref");
    QString formula1;
    QString formula2;
    Dzieci(x, [&] {
        if (x.name() == QStringLiteral("formula1"))
            formula1 = OdkodujX(x.readElementText());
        else if (x.name() == QStringLiteral("formula2"))
            formula2 = OdkodujX(x.readElementText());
    });
    w.Elementy = ElementyListy(formula1);
    w.Minimum = formula1.toLongLong();
    w.Maksimum = formula2.toLongLong();
    // The reference may list several ranges: "A1:A5 C2" adds two validations that differ only in
    // Zakres. A range that cannot be read is passed over and the others are kept.
    for (const QString& zakres : zakresy.split(u' ', Qt::SkipEmptyParts))
        if (CzytajZakres(zakres, w.Zakres))
            arkusz.DodajWalidacje(w);
}

void TCzytnik::CzytajWyglad(QXmlStreamReader& x, TArkuszPamieci& arkusz, int& szerokosci)
{
    const QStringView nazwa = x.name();
    if (nazwa == QStringLiteral("pane")) {
        const QString stan = Atrybut(x, "state");
        // In a frozen pane ySplit counts rows; in a merely split one it is a distance, so other
        // states are ignored. The count is capped at the sheet's last row.
        if (stan == QStringLiteral("frozen") || stan == QStringLiteral("frozenSplit"))
            arkusz.ZamrozWiersze(std::min(Atrybut(x, "ySplit").toInt(), kMaksWierszy));
    } else if (nazwa == QStringLiteral("col")) {
        const QString wlasna = Atrybut(x, "customWidth");
        if (wlasna != QStringLiteral("1") && wlasna != QStringLiteral("true"))
            return;
        const double szerokosc = Atrybut(x, "width").toDouble();
        // A sheet has no more columns than this; a file that sets more
        // widths only repeats itself.
        const int ostatnia = std::min(Atrybut(x, "max").toInt(), kMaksKolumn);
        // One element covers a span of columns: min 2 and max 4 set columns 2, 3 and 4.
        for (int k = std::max(1, Atrybut(x, "min").toInt()); k <= ostatnia && szerokosci < kMaksKolumn; ++k, ++szerokosci)
            arkusz.UstawSzerokoscKolumny(k, szerokosc);
    } else if (nazwa == QStringLiteral("dataValidation")) {
        CzytajWalidacje(x, arkusz);
    }
}

void TCzytnik::CzytajKomentarze(const QString& czesc, TArkuszPamieci& arkusz)
{
    Parsuj(czesc, [&](QXmlStreamReader& x) {
        if (x.name() != QStringLiteral("comment"))
            return;
        int wiersz = 0;
        int kolumna = 0;
        const bool adres = CzytajAdres(Atrybut(x, "ref"), wiersz, kolumna);
        QString tekst;
        // Runs even when the address was not readable, which takes the reader past the comment;
        // that comment is then dropped and the rest are still read.
        Dzieci(x, [&] {
            if (x.name() == QStringLiteral("text"))
                tekst = TekstBogaty(x);
        });
        if (adres)
            arkusz.UstawKomentarz(wiersz, kolumna, tekst);
    });
}


std::unique_ptr<TSkoroszyt> TCzytnik::Czytaj()
{
    const QString czesc = CzescSkoroszytu();
    // Checked before parsing, because a binary part is not XML and would be reported as malformed
    // instead of with this advice.
    if (czesc.endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive))
        throw EPowod(QStringLiteral("to skoroszyt binarny (.xlsb), którego program nie czyta; zapisz go jako "
                                    "skoroszyt .xlsx"));
    struct TArkuszPliku {
        QString Nazwa;
        QString Id;
    };
    // Sheets are noted in workbook order and read later, since their ids need the workbook's
    // relationships and their cells need the strings and styles.
    std::vector<TArkuszPliku> arkusze;
    Parsuj(czesc, [&](QXmlStreamReader& x) {
        if (x.name() == QStringLiteral("workbookPr")) {
            const QString d = Atrybut(x, "date1904");
            F1904 = d == QStringLiteral("1") || d == QStringLiteral("true");
        } else if (x.name() == QStringLiteral("sheet")) {
            arkusze.push_back({OdkodujX(Atrybut(x, "name")), IdRelacji(x)});
        }
    });
    const std::map<QString, TRelacja> relacje = Relacje(czesc);
    // A pass of its own, before any sheet: the map is ordered by id, so a worksheet could
    // otherwise come up ahead of the strings it uses.
    for (const auto& [id, relacja] : relacje) {
        if (relacja.Typ == QStringLiteral("sharedStrings"))
            CzytajNapisy(relacja.Cel);
        else if (relacja.Typ == QStringLiteral("styles"))
            CzytajStyle(relacja.Cel);
    }
    auto skoroszyt = std::make_unique<TSkoroszyt>();
    skoroszyt->System1904 = F1904;
    for (const TArkuszPliku& a : arkusze) {
        const auto relacja = relacje.find(a.Id);
        if (relacja == relacje.end())
            throw EPowod(QStringLiteral("arkusz %1 nie ma swojej części").arg(a.Nazwa));
        // Chart sheets and the like are listed among the sheets too; they hold no cells and are
        // left out.
        if (relacja->second.Typ != QStringLiteral("worksheet"))
            continue;
        if (!FZip.Jest(relacja->second.Cel))
            throw EPowod(QStringLiteral("brak części %1 arkusza %2").arg(relacja->second.Cel, a.Nazwa));
        try {
            CzytajArkusz(relacja->second.Cel, a.Nazwa, skoroszyt->DodajArkusz(a.Nazwa));
        } catch (const ENazwaArkusza& e) {
            // Turned into EPowod because CzytajXlsx catches that type and adds the file's name to
            // it.
            throw EPowod(e.Message());
        }
    }
    return skoroszyt;
}

// The first bytes of a compound file, the container of legacy .xls workbooks.
bool PlikZlozony(const QString& plik)
{
    QFile f(plik);
    // A file that cannot be opened or is too short gives false here, which leaves the report to
    // TCzytnik.
    return f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray::fromHex("D0CF11E0A1B11AE1");
}

} // namespace

ESkoroszyt::ESkoroszyt(const QString& message) : std::runtime_error(message.toStdString())
{
}

QString ESkoroszyt::Message() const
{
    return QString::fromStdString(what());
}

std::unique_ptr<TSkoroszyt> CzytajXlsx(const QString& plik)
{
    const QString naglowek = QStringLiteral("Nie można odczytać skoroszytu ") + QFileInfo(plik).fileName()
                             + QStringLiteral(": ");
    // Tested before the archive is opened: such a file is not a ZIP, and the user would see an
    // archive error instead of what to do about it.
    if (PlikZlozony(plik))
        throw ESkoroszyt(naglowek + QStringLiteral("to skoroszyt w starym formacie .xls, którego program nie "
                                                   "czyta; zapisz go jako skoroszyt .xlsx"));
    try {
        // The reader lives only for this call; the finished workbook passes to the caller.
        return TCzytnik(plik).Czytaj();
    } catch (const EPowod& e) {
        throw ESkoroszyt(naglowek + e.Tekst());
    } catch (const EArchiwumZip& e) {
        throw ESkoroszyt(naglowek + e.Message());
    }
}

std::unique_ptr<TSkoroszyt> CzytajXlsx(const QString& plik, QString& blad)
{
    try {
        blad.clear();
        // The same reading for callers that want a message instead of an exception: null comes
        // back with blad filled. Running out of memory on a large workbook is reported the same
        // way, while other exceptions pass through.
        return CzytajXlsx(plik);
    } catch (const ESkoroszyt& e) {
        blad = e.Message();
    } catch (const std::bad_alloc&) {
        blad = QStringLiteral("Nie można odczytać skoroszytu ") + QFileInfo(plik).fileName()
               + QStringLiteral(": brak pamięci");
    }
    return nullptr;
}
