/*
 * Turns a workbook held in memory into an xlsx package and saves it as a file. Each part is built
 * as XML in its own byte array and added to a zip; the finished package is then written through
 * WriteFileSafely. All sheets share one TStyle: writing a cell registers its look there and puts
 * the returned index in the cell, so the styles part can be produced only after the last sheet.
 * Sheets with comments get three more parts, tied together by relationship ids that follow from
 * the order in which the relationships are listed. Rows, columns and sheets are numbered from 1,
 * except where the format counts from 0.
 */
#include "platform/zapisxlsx.h"

#include <QXmlStreamWriter>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/archiwumzip.h"
#include "platform/kodowaniexlsx.h"
#include "platform/safewrite.h"
#include "platform/serialarkusza.h"

namespace {

// Readers compare these names as exact strings. kRelacje has two uses: the namespace of the r:id
// attributes and the beginning of each relationship type in Relacje. kRelacjePakietu is the
// namespace of the relationship parts themselves.
const QString kGlowna = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelacje = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kRelacjePakietu = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Number formats that Styl gives to date and time cells before the cell's own style is applied.
const QString kFormatDatyCzasu = QStringLiteral("yyyy-mm-dd hh:mm:ss");
const QString kFormatCzasu = QStringLiteral("hh:mm:ss");
// The font size of a cell that sets none, and also the size at which the column width estimate
// counts one unit per character.
constexpr double kDomyslnyRozmiar = 11;
// The relationship of a sheet to the shapes of its comments.
const QString kIdRysunku = QStringLiteral("rId2");
// Custom number formats are numbered from here.
constexpr int kPierwszyFormat = 164;

using TPozycja = std::pair<int, int>;

// Runs the callback between the start and the end of a standalone XML document and returns the
// bytes. Closing the document also closes elements still open, so a callback missing an end
// element gives wrongly nested XML rather than an error.
QByteArray Xml(const std::function<void(QXmlStreamWriter&)>& tresc)
{
    QByteArray dane;
    QXmlStreamWriter x(&dane);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    tresc(x);
    x.writeEndDocument();
    return dane;
}

// Seventeen significant digits bring any finite double back unchanged, at the price of longer
// text: 0.1 is written as 0.10000000000000001. QString::number ignores the locale, so the
// separator is a point, as the format requires.
QString Liczba(double v)
{
    return QString::number(v, 'g', 17);
}

// Distinct values in the order first met, numbered from a base.
template <class T>
class TTablica {
public:
    // Numbers below the base belong to entries that the writer puts in front of the table by
    // itself.
    explicit TTablica(int baza = 0) : FBaza(baza) {}
    // Returns the number of an equal value already held, or appends the value. With base 2 the
    // first value gets 2, the next different one 3, and the first again 2. Values are only
    // appended, so a number once given stays right. The search is linear, and an append may move
    // the vector, so do not add to a table while looping over its Elementy.
    int Indeks(const T& v)
    {
        const auto it = std::find(FElementy.begin(), FElementy.end(), v);
        if (it != FElementy.end())
            return FBaza + static_cast<int>(it - FElementy.begin());
        FElementy.push_back(v);
        return FBaza + static_cast<int>(FElementy.size()) - 1;
    }
    const std::vector<T>& Elementy() const { return FElementy; }

private:
    int FBaza;
    std::vector<T> FElementy;
};

// The part of a cell style that decides its font, used as a table key: styles that differ only in
// fill or border share one font entry. An empty Kolor writes no colour element at all, which is
// not the same as black.
struct TCzcionka {
    double Rozmiar = kDomyslnyRozmiar;
    bool Pogrubiona = false;
    bool Kursywa = false;
    std::optional<TColor> Kolor;
    bool operator==(const TCzcionka&) const = default;
};

// The table key of a border. One colour and one thickness serve all four sides.
struct TKrawedzie {
    TColor Kolor = clBlack;
    TGruboscKrawedzi Grubosc = TGruboscKrawedzi::Cienka;
    bool operator==(const TKrawedzie&) const = default;
};

// The styles part, gathered while the sheets are written.
class TStyle {
public:
    // The cell format index of a style (0 for the default look).
    int Indeks(const TStylKomorki& styl)
    {
        // Format 0 is the entry Pisz writes first, from a default TStylKomorki, so the default
        // look is not stored and the stored styles start at 1.
        if (styl == TStylKomorki())
            return 0;
        return FFormaty.Indeks(styl);
    }
    // Call this once all sheets are written, as a style registered later would be missing from the
    // part. The fonts, fills, borders and format codes of the gathered styles are entered first
    // because Pisz writes those lists, with their counts, ahead of the cell formats that refer to
    // them.
    QByteArray Czesc()
    {
        for (const TStylKomorki& s : FFormaty.Elementy())
            Zbierz(s);
        return Xml([&](QXmlStreamWriter& x) { Pisz(x); });
    }

private:
    static TCzcionka Czcionka(const TStylKomorki& s)
    {
        // Fields the style leaves unset take the defaults here, so an unset size and an explicit
        // 11 give the same font.
        return {s.RozmiarCzcionki.value_or(kDomyslnyRozmiar), s.Pogrubienie.value_or(false),
                s.Kursywa.value_or(false), s.KolorCzcionki};
    }
    static TKrawedzie Krawedzie(const TStylKomorki& s)
    {
        return {s.KolorKrawedzi.value_or(clBlack), s.GruboscKrawedzi.value_or(TGruboscKrawedzi::Cienka)};
    }
    // Splits one style into the tables. A missing fill, border or number format is not entered;
    // PiszXf writes 0 for it.
    void Zbierz(const TStylKomorki& s)
    {
        FCzcionki.Indeks(Czcionka(s));
        if (s.Wypelnienie)
            FWypelnienia.Indeks(*s.Wypelnienie);
        if (s.Krawedzie())
            FKrawedzie.Indeks(Krawedzie(s));
        if (s.FormatLiczby)
            FKody.Indeks(*s.FormatLiczby);
    }
    void Pisz(QXmlStreamWriter& x);
    void PiszXf(QXmlStreamWriter& x, const TStylKomorki& s);

    // The bases must match the number of entries that Pisz writes by hand before each list: one
    // default format, one default font and one empty border.
    TTablica<TStylKomorki> FFormaty{1};
    TTablica<TCzcionka> FCzcionki{1};
    // Two entries come first here, the "none" and "gray125" patterns, so the first real colour is
    // fill 2.
    TTablica<TColor> FWypelnienia{2};
    TTablica<TKrawedzie> FKrawedzie{1};
    // Lower numbers are left to the formats built into spreadsheet programs.
    TTablica<QString> FKody{kPierwszyFormat};
};

void PiszCzcionke(QXmlStreamWriter& x, const TCzcionka& c)
{
    x.writeStartElement(QStringLiteral("font"));
    if (c.Pogrubiona)
        x.writeEmptyElement(QStringLiteral("b"));
    if (c.Kursywa)
        x.writeEmptyElement(QStringLiteral("i"));
    // writeEmptyElement leaves the tag open, so the attributes written next belong to it until
    // another element or text begins. The same pattern is used throughout the writers below.
    x.writeEmptyElement(QStringLiteral("sz"));
    x.writeAttribute(QStringLiteral("val"), Liczba(c.Rozmiar));
    if (c.Kolor) {
        x.writeEmptyElement(QStringLiteral("color"));
        x.writeAttribute(QStringLiteral("rgb"), KolorARGB(*c.Kolor));
    }
    x.writeEmptyElement(QStringLiteral("name"));
    x.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
    x.writeEndElement();
}

void PiszWypelnienie(QXmlStreamWriter& x, const QString& wzor, const std::optional<TColor>& kolor)
{
    x.writeStartElement(QStringLiteral("fill"));
    x.writeStartElement(QStringLiteral("patternFill"));
    x.writeAttribute(QStringLiteral("patternType"), wzor);
    // A solid pattern paints the cell in its foreground colour, so the fill colour goes to fgColor
    // and not to bgColor. The two reserved patterns come without a colour and get no child
    // elements.
    if (kolor) {
        x.writeEmptyElement(QStringLiteral("fgColor"));
        x.writeAttribute(QStringLiteral("rgb"), KolorARGB(*kolor));
        x.writeEmptyElement(QStringLiteral("bgColor"));
        x.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
    }
    x.writeEndElement();
    x.writeEndElement();
}

void PiszKrawedzie(QXmlStreamWriter& x, const std::optional<TKrawedzie>& k)
{
    // at() throws for a thickness missing from this map, so a new value of the enum needs an entry
    // here.
    static const std::map<TGruboscKrawedzi, QString> style = {{TGruboscKrawedzi::Cienka, QStringLiteral("thin")},
                                                               {TGruboscKrawedzi::Srednia, QStringLiteral("medium")},
                                                               {TGruboscKrawedzi::Gruba, QStringLiteral("thick")}};
    x.writeStartElement(QStringLiteral("border"));
    // The format fixes the order of the sides, with the diagonal after them. Without a border the
    // sides are still written, but empty, which forms border entry 0.
    for (const char* strona : {"left", "right", "top", "bottom"}) {
        x.writeStartElement(QLatin1String(strona));
        if (k) {
            x.writeAttribute(QStringLiteral("style"), style.at(k->Grubosc));
            x.writeEmptyElement(QStringLiteral("color"));
            x.writeAttribute(QStringLiteral("rgb"), KolorARGB(k->Kolor));
        }
        x.writeEndElement();
    }
    x.writeEmptyElement(QStringLiteral("diagonal"));
    x.writeEndElement();
}

void TStyle::PiszXf(QXmlStreamWriter& x, const TStylKomorki& s)
{
    x.writeStartElement(QStringLiteral("xf"));
    // Number format 0 is the general one, used when the style names no code.
    const int format = s.FormatLiczby ? FKody.Indeks(*s.FormatLiczby) : 0;
    x.writeAttribute(QStringLiteral("numFmtId"), QString::number(format));
    x.writeAttribute(QStringLiteral("fontId"), QString::number(FCzcionki.Indeks(Czcionka(s))));
    x.writeAttribute(QStringLiteral("fillId"), QString::number(s.Wypelnienie ? FWypelnienia.Indeks(*s.Wypelnienie) : 0));
    x.writeAttribute(QStringLiteral("borderId"), QString::number(s.Krawedzie() ? FKrawedzie.Indeks(Krawedzie(s)) : 0));
    x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    // These flags tell the reader to take the number format, font, fill and border from this entry
    // rather than from the base style that xfId points to.
    for (const char* a : {"applyNumberFormat", "applyFont", "applyFill", "applyBorder"})
        x.writeAttribute(QLatin1String(a), QStringLiteral("1"));
    const bool srodek = s.Wysrodkowanie.value_or(false);
    const bool zawijanie = s.Zawijanie.value_or(false);
    if (srodek || zawijanie) {
        // The attribute has to be written before the alignment element starts, because a start tag
        // takes no more attributes once a child has begun. A style that neither centres nor wraps
        // leaves both out.
        x.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("alignment"));
        if (srodek)
            x.writeAttribute(QStringLiteral("horizontal"), QStringLiteral("center"));
        if (zawijanie)
            x.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
    }
    x.writeEndElement();
}

template <class T, class F>
void PiszListe(QXmlStreamWriter& x, const QString& nazwa, const std::vector<T>& elementy, int dodatkowe, F pisz)
{
    x.writeStartElement(nazwa);
    // dodatkowe only raises the count, for elements the caller would write itself; nothing is
    // written for it here.
    x.writeAttribute(QStringLiteral("count"), QString::number(elementy.size() + static_cast<size_t>(dodatkowe)));
    for (const T& e : elementy)
        pisz(e);
    x.writeEndElement();
}

// The lists follow the order the schema sets for a styleSheet: number formats, fonts, fills,
// borders, base formats, cell formats, named styles. Cells and formats refer to entries by
// position, so the order inside each list must stay that of its table.
void TStyle::Pisz(QXmlStreamWriter& x)
{
    x.writeDefaultNamespace(kGlowna);
    x.writeStartElement(QStringLiteral("styleSheet"));
    // The list is left out when no style has a number format.
    if (!FKody.Elementy().empty()) {
        // Counts along with the table, so each code gets the number FKody.Indeks returns for it:
        // 164 for the first, 165 for the second.
        int id = kPierwszyFormat;
        PiszListe(x, QStringLiteral("numFmts"), FKody.Elementy(), 0, [&](const QString& kod) {
            x.writeEmptyElement(QStringLiteral("numFmt"));
            x.writeAttribute(QStringLiteral("numFmtId"), QString::number(id++));
            x.writeAttribute(QStringLiteral("formatCode"), kod);
        });
    }
    x.writeStartElement(QStringLiteral("fonts"));
    // One more than the table holds, for the default font written just below as entry 0.
    x.writeAttribute(QStringLiteral("count"), QString::number(FCzcionki.Elementy().size() + 1));
    PiszCzcionke(x, TCzcionka());
    for (const TCzcionka& c : FCzcionki.Elementy())
        PiszCzcionke(x, c);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("fills"));
    x.writeAttribute(QStringLiteral("count"), QString::number(FWypelnienia.Elementy().size() + 2));
    // Spreadsheet programs treat the first two fills as reserved, whatever the file says in them,
    // so the colours of cells may only start at the third.
    PiszWypelnienie(x, QStringLiteral("none"), std::nullopt);
    PiszWypelnienie(x, QStringLiteral("gray125"), std::nullopt);
    for (const TColor k : FWypelnienia.Elementy())
        PiszWypelnienie(x, QStringLiteral("solid"), k);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("borders"));
    x.writeAttribute(QStringLiteral("count"), QString::number(FKrawedzie.Elementy().size() + 1));
    // Border 0, without lines, for the styles that set no border.
    PiszKrawedzie(x, std::nullopt);
    for (const TKrawedzie& k : FKrawedzie.Elementy())
        PiszKrawedzie(x, k);
    x.writeEndElement();
    // The single base format. Each cell format refers to it with xfId 0, and so does the named
    // style "Normal" at the end of the part.
    x.writeStartElement(QStringLiteral("cellStyleXfs"));
    x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    x.writeEmptyElement(QStringLiteral("xf"));
    for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"})
        x.writeAttribute(QLatin1String(a), QStringLiteral("0"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("cellXfs"));
    // The default format comes before the table, which is why TStyle::Indeks returns 0 for the
    // default look and FFormaty counts from 1.
    x.writeAttribute(QStringLiteral("count"), QString::number(FFormaty.Elementy().size() + 1));
    PiszXf(x, TStylKomorki());
    for (const TStylKomorki& s : FFormaty.Elementy())
        PiszXf(x, s);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("cellStyles"));
    x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    x.writeEmptyElement(QStringLiteral("cellStyle"));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
    x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeEndElement();
}

// One sheet's part.
class TPisarzArkusza {
public:
    // Spreads the styled ranges over single cells, in the order they were given, so where ranges
    // overlap the later style is applied on top of the earlier. A range of 10 rows by 3 columns
    // makes 30 entries, so large ranges cost memory and time. The map sorts by row and then
    // column, which PiszWiersze relies on. The sheet and the style table are held by reference and
    // must outlive this object.
    TPisarzArkusza(const TArkuszPamieci& arkusz, TStyle& style, bool aktywny)
        : FArkusz(arkusz), FStyle(style), FAktywny(aktywny)
    {
        for (const auto& [zakres, styl] : arkusz.Style())
            for (int w = zakres.Wiersz1; w <= zakres.Wiersz2; ++w)
                for (int k = zakres.Kolumna1; k <= zakres.Kolumna2; ++k)
                    FStyleKomorek[{w, k}].Nalozon(styl);
    }
    QByteArray Czesc()
    {
        return Xml([&](QXmlStreamWriter& x) { Pisz(x); });
    }

private:
    void Pisz(QXmlStreamWriter& x);
    void PiszWidok(QXmlStreamWriter& x);
    void PiszWalidacje(QXmlStreamWriter& x);
    void PiszKolumny(QXmlStreamWriter& x);
    void PiszWiersze(QXmlStreamWriter& x);
    void PiszKomorke(QXmlStreamWriter& x, int wiersz, int kolumna, const TKomorkaArkusza* wartosc);
    TStylKomorki Styl(int wiersz, int kolumna, const TKomorkaArkusza* wartosc) const;
    std::map<int, double> Szerokosci() const;

    const TArkuszPamieci& FArkusz;
    TStyle& FStyle;
    bool FAktywny;
    std::map<TPozycja, TStylKomorki> FStyleKomorek;
};

// Builds the final look of a cell in layers: centring of its column, then the format its kind of
// value needs, then its own style on top. wartosc is null for a cell that has only a style, and
// for a whole column.
TStylKomorki TPisarzArkusza::Styl(int wiersz, int kolumna, const TKomorkaArkusza* wartosc) const
{
    TStylKomorki styl;
    if (FArkusz.KolumnaWysrodkowana(kolumna))
        styl.Wysrodkowanie = true;
    if (wartosc && wartosc->Rodzaj == TRodzajKomorki::DataCzas)
        styl.FormatLiczby = kFormatDatyCzasu;
    else if (wartosc && wartosc->Rodzaj == TRodzajKomorki::Czas)
        styl.FormatLiczby = kFormatCzasu;
    // Applied last, so that a number format set on the cell can stand in place of the date format
    // chosen above.
    const auto it = FStyleKomorek.find({wiersz, kolumna});
    if (it != FStyleKomorek.end())
        styl.Nalozon(it->second);
    return styl;
}

void TPisarzArkusza::PiszKomorke(QXmlStreamWriter& x, int wiersz, int kolumna, const TKomorkaArkusza* wartosc)
{
    x.writeStartElement(QStringLiteral("c"));
    x.writeAttribute(QStringLiteral("r"), Adres(wiersz, kolumna));
    // Registers the look in the shared table. This is how the styles part learns which formats the
    // sheets use.
    const int styl = FStyle.Indeks(Styl(wiersz, kolumna, wartosc));
    // A cell without this attribute has format 0, so it is left out for the default look.
    if (styl != 0)
        x.writeAttribute(QStringLiteral("s"), QString::number(styl));
    if (wartosc) {
        switch (wartosc->Rodzaj) {
        case TRodzajKomorki::Pusta:
            break;
        case TRodzajKomorki::Tekst:
            // The text is stored in the cell itself, so the package needs no shared strings part.
            // The type attribute must come before the child elements.
            x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            x.writeStartElement(QStringLiteral("is"));
            x.writeStartElement(QStringLiteral("t"));
            // Without this, a reader may drop blanks at the start and end of the text.
            x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            x.writeCharacters(ZakodujX(wartosc->Tekst));
            x.writeEndElement();
            x.writeEndElement();
            break;
        case TRodzajKomorki::Liczba:
            x.writeTextElement(QStringLiteral("v"), Liczba(wartosc->Liczba));
            break;
        case TRodzajKomorki::DataCzas:
        case TRodzajKomorki::Czas:
            // Both kinds keep a TDateTime number, while the file needs the serial number of a
            // spreadsheet. Only the number format makes the cell look like a date or a time.
            x.writeTextElement(QStringLiteral("v"), Liczba(DateCzasNaSerial(TDateTime(wartosc->Liczba))));
            break;
        case TRodzajKomorki::Logiczna:
            x.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
            // Any value other than zero counts as true, but the file holds only 1 or 0.
            x.writeTextElement(QStringLiteral("v"), wartosc->Liczba != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case TRodzajKomorki::Blad:
            x.writeAttribute(QStringLiteral("t"), QStringLiteral("e"));
            x.writeTextElement(QStringLiteral("v"), wartosc->Tekst);
            break;
        }
    }
    x.writeEndElement();
}

// Auto-fitted columns get the estimate, explicit widths stand.
std::map<int, double> TPisarzArkusza::Szerokosci() const
{
    // Goes through the cells that have values; those with only a style add nothing to the width.
    std::map<int, double> szerokosci;
    for (const auto& [wiersz, komorki] : FArkusz.Wiersze()) {
        for (const auto& [kolumna, wartosc] : komorki) {
            if (!FArkusz.KolumnaDopasowana(kolumna))
                continue;
            // A cell with line breaks is as wide as its longest line, not its whole text.
            qsizetype znaki = 0;
            for (const QString& linia : TekstKomorki(wartosc).split(u'\n'))
                znaki = std::max(znaki, linia.size());
            // A larger font needs more room: at size 16.5 the scale is 1.5, so 20 characters give
            // 20 * 1.5 + 2 = 32.
            const double skala = Styl(wiersz, kolumna, &wartosc).RozmiarCzcionki.value_or(kDomyslnyRozmiar)
                                 / kDomyslnyRozmiar;
            double& s = szerokosci[kolumna];
            // The 2 is a margin, and 255 is the widest column a spreadsheet accepts. The entry
            // starts at 0, so the widest cell of the column wins.
            s = std::max(s, std::min(255.0, static_cast<double>(znaki) * skala + 2));
        }
    }
    // Runs after the estimates so that it overwrites them.
    for (const auto& [kolumna, szerokosc] : FArkusz.SzerokosciKolumn())
        szerokosci[kolumna] = szerokosc;
    return szerokosci;
}

void TPisarzArkusza::PiszKolumny(QXmlStreamWriter& x)
{
    std::map<int, double> szerokosci = Szerokosci();
    std::map<int, int> style;
    // Centring can only be asked about column by column, so all are tried. Row 0 lies above the
    // first row and no value is passed, so the style holds just what belongs to the column. It is
    // written on the column so that cells absent from the file are centred too.
    for (int k = 1; k <= kMaksKolumn; ++k)
        if (FArkusz.KolumnaWysrodkowana(k))
            style[k] = FStyle.Indeks(Styl(0, k, nullptr));
    // Adds centred columns that have no width yet, with 0 meaning "not set"; try_emplace leaves
    // existing widths alone.
    for (const auto& [k, s] : style)
        szerokosci.try_emplace(k, 0);
    // The schema does not allow a cols element without children.
    if (szerokosci.empty())
        return;
    x.writeStartElement(QStringLiteral("cols"));
    for (const auto& [kolumna, szerokosc] : szerokosci) {
        x.writeEmptyElement(QStringLiteral("col"));
        x.writeAttribute(QStringLiteral("min"), QString::number(kolumna));
        x.writeAttribute(QStringLiteral("max"), QString::number(kolumna));
        // A column listed only for its style gets the usual default width, and without customWidth
        // it is not marked as sized by hand. A width of 0 is treated in the same way, whatever its
        // source.
        x.writeAttribute(QStringLiteral("width"), Liczba(szerokosc > 0 ? szerokosc : 8.43));
        if (szerokosc > 0)
            x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        const auto styl = style.find(kolumna);
        if (styl != style.end())
            x.writeAttribute(QStringLiteral("style"), QString::number(styl->second));
    }
    x.writeEndElement();
}

// Merges three sorted sources, the values, the cell styles and the row heights, in one pass, since
// rows and the cells in them must be written in ascending order. Each iterator moves on only when
// its entry has been used.
void TPisarzArkusza::PiszWiersze(QXmlStreamWriter& x)
{
    const auto& wiersze = FArkusz.Wiersze();
    const auto& wysokosci = FArkusz.WysokosciWierszy();
    auto w = wiersze.begin();
    auto s = FStyleKomorek.begin();
    auto h = wysokosci.begin();
    // One past the last possible row, standing for a source that has run out. When all three give
    // it, the loop ends.
    constexpr int kBrak = kMaksWierszy + 1;
    for (;;) {
        // The nearest row that any source mentions. With values in row 2, a style in row 1 and a
        // height in row 5, the rows written are 1, 2 and 5.
        const int wiersz = std::min({w != wiersze.end() ? w->first : kBrak, s != FStyleKomorek.end() ? s->first.first : kBrak,
                                     h != wysokosci.end() ? h->first : kBrak});
        if (wiersz == kBrak)
            break;
        x.writeStartElement(QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("r"), QString::number(wiersz));
        if (h != wysokosci.end() && h->first == wiersz) {
            x.writeAttribute(QStringLiteral("ht"), Liczba(h->second));
            x.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
            ++h;
        }
        // Stands in for a row known only from its style or height, so the reference below has
        // something to bind to.
        static const TArkuszPamieci::TWiersz kPusty;
        // The iterator moves on at once, while the reference stays valid because map entries do
        // not move.
        const TArkuszPamieci::TWiersz& komorki = w != wiersze.end() && w->first == wiersz ? (w++)->second : kPusty;
        auto k = komorki.begin();
        for (;;) {
            const bool zeStylu = s != FStyleKomorek.end() && s->first.first == wiersz;
            // Merges the columns of one row. With values in columns 1 and 3 and styles in 2 and 3,
            // it writes 1 with its value, 2 empty but styled, and 3 once.
            if (k != komorki.end() && (!zeStylu || k->first <= s->first.second)) {
                // Styl looks up the style of this cell by itself, so the style entry is only
                // skipped; otherwise the cell would be written twice.
                if (zeStylu && k->first == s->first.second)
                    ++s;
                PiszKomorke(x, wiersz, k->first, &k->second);
                ++k;
            } else if (zeStylu) {
                // A style without a value still needs a cell in the file, or its fill and border
                // would not show.
                PiszKomorke(x, wiersz, s->first.second, nullptr);
                ++s;
            } else {
                break;
            }
        }
        x.writeEndElement();
    }
}

void TPisarzArkusza::PiszWidok(QXmlStreamWriter& x)
{
    x.writeStartElement(QStringLiteral("sheetViews"));
    x.writeStartElement(QStringLiteral("sheetView"));
    // Only one sheet is marked. With several marked, a spreadsheet program opens them as a group,
    // and an edit goes to all of them.
    if (FAktywny)
        x.writeAttribute(QStringLiteral("tabSelected"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    // With 2 frozen rows the split is 2 and the scrolling part starts at row 3, column 1. The
    // selection goes to that lower pane, which is also the active one, so the cursor starts on the
    // data and not in the frozen header.
    if (const int zamrozone = FArkusz.ZamrozoneWiersze(); zamrozone > 0) {
        const QString pierwsza = Adres(zamrozone + 1, 1);
        x.writeEmptyElement(QStringLiteral("pane"));
        x.writeAttribute(QStringLiteral("ySplit"), QString::number(zamrozone));
        x.writeAttribute(QStringLiteral("topLeftCell"), pierwsza);
        x.writeAttribute(QStringLiteral("activePane"), QStringLiteral("bottomLeft"));
        x.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
        x.writeEmptyElement(QStringLiteral("selection"));
        x.writeAttribute(QStringLiteral("pane"), QStringLiteral("bottomLeft"));
        x.writeAttribute(QStringLiteral("activeCell"), pierwsza);
        x.writeAttribute(QStringLiteral("sqref"), pierwsza);
    }
    x.writeEndElement();
    x.writeEndElement();
}

QString Zakres(const TZakresKomorek& z)
{
    return Adres(z.Wiersz1, z.Kolumna1) + u':' + Adres(z.Wiersz2, z.Kolumna2);
}

// A list's items as the formula of the file: one quoted text, items
// separated by commas, quotes doubled.
QString FormulaListy(const QStringList& elementy)
{
    // Quotes are doubled before the outer pair is added, so the outer ones stay single: the items
    // a"b and c become "a""b,c".
    return u'"' + elementy.join(u',').replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

void TPisarzArkusza::PiszWalidacje(QXmlStreamWriter& x)
{
    const std::vector<TWalidacja>& walidacje = FArkusz.Walidacje();
    // An empty list element is not allowed, so nothing is written.
    if (walidacje.empty())
        return;
    x.writeStartElement(QStringLiteral("dataValidations"));
    x.writeAttribute(QStringLiteral("count"), QString::number(walidacje.size()));
    for (const TWalidacja& w : walidacje) {
        // A rule is either a list or, for any other kind, a whole number between two limits.
        const bool lista = w.Rodzaj == TWalidacja::TRodzaj::Lista;
        x.writeStartElement(QStringLiteral("dataValidation"));
        x.writeAttribute(QStringLiteral("type"), lista ? QStringLiteral("list") : QStringLiteral("whole"));
        // "stop" makes the program refuse a wrong entry instead of only warning about it. Clearing
        // the cell stays possible through allowBlank.
        x.writeAttribute(QStringLiteral("errorStyle"), QStringLiteral("stop"));
        x.writeAttribute(QStringLiteral("operator"), QStringLiteral("between"));
        x.writeAttribute(QStringLiteral("allowBlank"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("showErrorMessage"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("errorTitle"), ZakodujX(w.TytulBledu));
        x.writeAttribute(QStringLiteral("error"), ZakodujX(w.KomunikatBledu));
        x.writeAttribute(QStringLiteral("sqref"), Zakres(w.Zakres));
        if (lista) {
            x.writeTextElement(QStringLiteral("formula1"), ZakodujX(FormulaListy(w.Elementy)));
        } else {
            // The "between" operator takes its lower limit from formula1 and its upper limit from
            // formula2, both inclusive.
            x.writeTextElement(QStringLiteral("formula1"), QString::number(w.Minimum));
            x.writeTextElement(QStringLiteral("formula2"), QString::number(w.Maksimum));
        }
        x.writeEndElement();
    }
    x.writeEndElement();
}

// The order of these elements is fixed by the schema, and a spreadsheet program may reject the
// sheet if they are moved. Views come first, then the default row height, columns, cells,
// validations and the link to the comment shapes.
void TPisarzArkusza::Pisz(QXmlStreamWriter& x)
{
    x.writeDefaultNamespace(kGlowna);
    // A namespace declared before a start element is written on that element, which makes the r
    // prefix available to the legacyDrawing link below.
    x.writeNamespace(kRelacje, QStringLiteral("r"));
    x.writeStartElement(kGlowna, QStringLiteral("worksheet"));
    PiszWidok(x);
    x.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    x.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("15"));
    PiszKolumny(x);
    x.writeStartElement(QStringLiteral("sheetData"));
    PiszWiersze(x);
    x.writeEndElement();
    PiszWalidacje(x);
    // The same condition by which PakietXlsx adds the relationships of this sheet. kIdRysunku is
    // rId2 because the shapes are listed second there, after the comments; changing that order
    // breaks this link.
    if (!FArkusz.Komentarze().empty()) {
        x.writeEmptyElement(QStringLiteral("legacyDrawing"));
        x.writeAttribute(kRelacje, QStringLiteral("id"), kIdRysunku);
    }
    x.writeEndElement();
}

QByteArray CzescKomentarzy(const TArkuszPamieci& arkusz)
{
    return Xml([&](QXmlStreamWriter& x) {
        x.writeDefaultNamespace(kGlowna);
        x.writeStartElement(QStringLiteral("comments"));
        x.writeStartElement(QStringLiteral("authors"));
        // One author with an empty name, needed because each comment must refer to an author by
        // its index, here 0.
        x.writeTextElement(QStringLiteral("author"), QString());
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("commentList"));
        for (const auto& [pozycja, tekst] : arkusz.Komentarze()) {
            x.writeStartElement(QStringLiteral("comment"));
            x.writeAttribute(QStringLiteral("ref"), Adres(pozycja.first, pozycja.second));
            x.writeAttribute(QStringLiteral("authorId"), QStringLiteral("0"));
            x.writeStartElement(QStringLiteral("text"));
            x.writeStartElement(QStringLiteral("t"));
            x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            // This part holds the text of the comment; its frame comes from RysunekKomentarzy,
            // which finds the cell by row and column.
            x.writeCharacters(ZakodujX(tekst));
            x.writeEndElement();
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeEndElement();
    });
}

// The shapes a spreadsheet program draws the comments in: hidden notes
// whose frame fits their text, one per comment, numbered per sheet.
QByteArray RysunekKomentarzy(const TArkuszPamieci& arkusz, int numer)
{
    return Xml([&](QXmlStreamWriter& x) {
        const QString v = QStringLiteral("urn:schemas-microsoft-com:vml");
        const QString o = QStringLiteral("urn:schemas-microsoft-com:office:office");
        const QString e = QStringLiteral("urn:schemas-microsoft-com:office:excel");
        x.writeNamespace(v, QStringLiteral("v"));
        x.writeNamespace(o, QStringLiteral("o"));
        x.writeNamespace(e, QStringLiteral("x"));
        x.writeStartElement(QStringLiteral("xml"));
        x.writeStartElement(o, QStringLiteral("shapelayout"));
        x.writeAttribute(v, QStringLiteral("ext"), QStringLiteral("edit"));
        x.writeEmptyElement(o, QStringLiteral("idmap"));
        x.writeAttribute(v, QStringLiteral("ext"), QStringLiteral("edit"));
        // Reserves for this sheet the block of shape numbers starting at numer * 1024, from which
        // the ids below are taken.
        x.writeAttribute(QStringLiteral("data"), QString::number(numer));
        x.writeEndElement();
        // A template for a text box, defined once and referred to by each shape through its id.
        x.writeStartElement(v, QStringLiteral("shapetype"));
        x.writeAttribute(QStringLiteral("id"), QStringLiteral("_x0000_t202"));
        x.writeAttribute(QStringLiteral("coordsize"), QStringLiteral("21600,21600"));
        x.writeAttribute(o, QStringLiteral("spt"), QStringLiteral("202"));
        x.writeAttribute(QStringLiteral("path"), QStringLiteral("m,l,21600r21600,l21600,xe"));
        x.writeEmptyElement(v, QStringLiteral("stroke"));
        x.writeAttribute(QStringLiteral("joinstyle"), QStringLiteral("miter"));
        x.writeEmptyElement(v, QStringLiteral("path"));
        x.writeAttribute(QStringLiteral("gradientshapeok"), QStringLiteral("t"));
        x.writeAttribute(o, QStringLiteral("connecttype"), QStringLiteral("rect"));
        x.writeEndElement();
        // Raised before each use, so sheet 1 numbers its shapes 1025, 1026 and on, and sheet 2
        // starts at 2049. This keeps shapes of different sheets apart.
        int ksztalt = numer * 1024;
        for (const auto& [pozycja, tekst] : arkusz.Komentarze()) {
            const auto [wiersz, kolumna] = pozycja;
            x.writeStartElement(v, QStringLiteral("shape"));
            x.writeAttribute(QStringLiteral("id"), QStringLiteral("_x0000_s%1").arg(++ksztalt));
            x.writeAttribute(QStringLiteral("type"), QStringLiteral("#_x0000_t202"));
            // The note is hidden until the user points at the cell. The position here is nominal,
            // as spreadsheet programs place the frame by the Anchor below.
            x.writeAttribute(QStringLiteral("style"), QStringLiteral("position:absolute;margin-left:59.25pt;"
                                                                     "margin-top:1.5pt;width:108pt;height:59.25pt;"
                                                                     "z-index:1;visibility:hidden"));
            x.writeAttribute(QStringLiteral("fillcolor"), QStringLiteral("#ffffe1"));
            x.writeAttribute(o, QStringLiteral("insetmode"), QStringLiteral("auto"));
            x.writeEmptyElement(v, QStringLiteral("fill"));
            x.writeAttribute(QStringLiteral("color2"), QStringLiteral("#ffffe1"));
            x.writeEmptyElement(v, QStringLiteral("shadow"));
            x.writeAttribute(QStringLiteral("on"), QStringLiteral("t"));
            x.writeAttribute(QStringLiteral("color"), QStringLiteral("black"));
            x.writeAttribute(QStringLiteral("obscured"), QStringLiteral("t"));
            x.writeEmptyElement(v, QStringLiteral("path"));
            x.writeAttribute(o, QStringLiteral("connecttype"), QStringLiteral("none"));
            x.writeStartElement(v, QStringLiteral("textbox"));
            x.writeAttribute(QStringLiteral("style"), QStringLiteral("mso-direction-alt:auto;mso-fit-shape-to-text:t"));
            x.writeEmptyElement(QStringLiteral("div"));
            x.writeAttribute(QStringLiteral("style"), QStringLiteral("text-align:left"));
            x.writeEndElement();
            x.writeStartElement(e, QStringLiteral("ClientData"));
            x.writeAttribute(QStringLiteral("ObjectType"), QStringLiteral("Note"));
            x.writeEmptyElement(e, QStringLiteral("MoveWithCells"));
            x.writeEmptyElement(e, QStringLiteral("SizeWithCells"));
            // Four pairs of a cell edge and an offset from it, for left, top, right and bottom,
            // with columns and rows counted from 0. The column is passed unreduced, so the frame
            // starts in the column to the right of the cell: for row 5, column 2 the text is "2,
            // 15, 4, 2, 4, 15, 8, 16".
            x.writeTextElement(e, QStringLiteral("Anchor"), QStringLiteral("%1, 15, %2, 2, %3, 15, %4, 16")
                                                                .arg(kolumna)
                                                                .arg(wiersz - 1)
                                                                .arg(kolumna + 2)
                                                                .arg(wiersz + 3));
            x.writeTextElement(e, QStringLiteral("AutoFill"), QStringLiteral("False"));
            // These two tie the shape to its comment and count from 0, so row 5, column 2 becomes
            // 4 and 1. They must name the same cell as the ref in CzescKomentarzy.
            x.writeTextElement(e, QStringLiteral("Row"), QString::number(wiersz - 1));
            x.writeTextElement(e, QStringLiteral("Column"), QString::number(kolumna - 1));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    });
}

// The sheets' numbers from 1 that carry comments.
QByteArray TypyZawartosci(int arkusze, const std::vector<int>& zKomentarzami)
{
    // Gives the content type of each part. Defaults go by file extension and cover the
    // relationships and the comment shapes; the workbook, styles, sheets and comments are all
    // plain .xml files, so each needs an entry of its own.
    return Xml([&](QXmlStreamWriter& x) {
        const QString typ = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
        x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        x.writeStartElement(QStringLiteral("Types"));
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        x.writeAttribute(QStringLiteral("ContentType"),
                         QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        x.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QStringLiteral("vml"));
        x.writeAttribute(QStringLiteral("ContentType"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.vmlDrawing"));
        // Part names start with a slash here, while the names given to the zip do not.
        const auto nadpisz = [&](const QString& czesc, const QString& rodzaj) {
            x.writeEmptyElement(QStringLiteral("Override"));
            x.writeAttribute(QStringLiteral("PartName"), czesc);
            x.writeAttribute(QStringLiteral("ContentType"), typ + rodzaj);
        };
        nadpisz(QStringLiteral("/xl/workbook.xml"), QStringLiteral("sheet.main+xml"));
        nadpisz(QStringLiteral("/xl/styles.xml"), QStringLiteral("styles+xml"));
        for (int i = 1; i <= arkusze; ++i)
            nadpisz(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i), QStringLiteral("worksheet+xml"));
        // These numbers must be the ones PakietXlsx uses for the comment parts, so both work from
        // the same list.
        for (const int i : zKomentarzami)
            nadpisz(QStringLiteral("/xl/comments%1.xml").arg(i), QStringLiteral("comments+xml"));
        x.writeEndElement();
    });
}

// Relationships: (id, type's last segment, target).
QByteArray Relacje(const std::vector<std::pair<QString, QString>>& cele)
{
    // Ids are given by position, rId1 for the first pair, and other parts refer to them by number.
    // Adding an entry anywhere but at the end shifts the ids that follow.
    return Xml([&](QXmlStreamWriter& x) {
        x.writeDefaultNamespace(kRelacjePakietu);
        x.writeStartElement(QStringLiteral("Relationships"));
        int id = 0;
        for (const auto& [typ, cel] : cele) {
            x.writeEmptyElement(QStringLiteral("Relationship"));
            x.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
            // The full type is built from its last segment: "styles" gives the relationship
            // namespace followed by "/styles".
            x.writeAttribute(QStringLiteral("Type"), kRelacje + u'/' + typ);
            x.writeAttribute(QStringLiteral("Target"), cel);
        }
        x.writeEndElement();
    });
}

QByteArray CzescSkoroszytu(const TSkoroszyt& s, int aktywny)
{
    return Xml([&](QXmlStreamWriter& x) {
        x.writeDefaultNamespace(kGlowna);
        x.writeNamespace(kRelacje, QStringLiteral("r"));
        x.writeStartElement(kGlowna, QStringLiteral("workbook"));
        // Written only for workbooks that count dates from 1904; without it a reader assumes the
        // 1900 system.
        if (s.System1904) {
            x.writeEmptyElement(QStringLiteral("workbookPr"));
            x.writeAttribute(QStringLiteral("date1904"), QStringLiteral("1"));
        }
        x.writeStartElement(QStringLiteral("bookViews"));
        x.writeEmptyElement(QStringLiteral("workbookView"));
        // Tabs are counted from 0 here, so active sheet 3 is written as 2.
        x.writeAttribute(QStringLiteral("activeTab"), QString::number(aktywny - 1));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("sheets"));
        for (int i = 1; i <= s.LiczbaArkuszy(); ++i) {
            x.writeEmptyElement(QStringLiteral("sheet"));
            x.writeAttribute(QStringLiteral("name"), ZakodujX(s.NazwaArkusza(i)));
            x.writeAttribute(QStringLiteral("sheetId"), QString::number(i));
            // Sheet i is rId i because PakietXlsx lists the sheets first in the workbook's
            // relationships.
            x.writeAttribute(kRelacje, QStringLiteral("id"), QStringLiteral("rId%1").arg(i));
        }
        x.writeEndElement();
        x.writeEndElement();
    });
}

} // namespace

QByteArray PakietXlsx(const TSkoroszyt& skoroszyt)
{
    const int n = skoroszyt.LiczbaArkuszy();
    // A workbook must have a sheet. The empty result is how ZapiszXlsx recognises this case.
    if (n == 0)
        return {};
    // An active sheet outside the range falls back to the nearest one. The clamp needs n of at
    // least 1, which the check above ensures.
    const int aktywny = std::clamp(skoroszyt.AktywnyArkusz(), 1, n);
    TZipZapis zip;
    std::vector<int> zKomentarzami;
    // Collected ahead of the sheets because the content types, written first, already have to list
    // the comment parts.
    for (int i = 1; i <= n; ++i)
        if (!skoroszyt.Arkusz(i)->Komentarze().empty())
            zKomentarzami.push_back(i);
    zip.Dodaj(QStringLiteral("[Content_Types].xml"), TypyZawartosci(n, zKomentarzami));
    // The entry point of the package: a reader follows this relationship to find the workbook.
    zip.Dodaj(QStringLiteral("_rels/.rels"), Relacje({{QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml")}}));
    zip.Dodaj(QStringLiteral("xl/workbook.xml"), CzescSkoroszytu(skoroszyt, aktywny));
    std::vector<std::pair<QString, QString>> cele;
    // Sheets before styles, so that their ids equal their numbers. With 3 sheets, the styles part
    // gets rId4.
    for (int i = 1; i <= n; ++i)
        cele.emplace_back(QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet%1.xml").arg(i));
    cele.emplace_back(QStringLiteral("styles"), QStringLiteral("styles.xml"));
    zip.Dodaj(QStringLiteral("xl/_rels/workbook.xml.rels"), Relacje(cele));
    TStyle style;
    // Writing the sheets fills style, so this loop has to finish before style.Czesc() is called
    // below. The order of entries within the zip does not matter to a reader.
    for (int i = 1; i <= n; ++i)
        zip.Dodaj(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i),
                  TPisarzArkusza(*skoroszyt.Arkusz(i), style, i == aktywny).Czesc());
    for (const int i : zKomentarzami) {
        // Targets are relative to the folder of the sheet, hence the step up to xl. The comments
        // must stay first and the shapes second, to match kIdRysunku.
        zip.Dodaj(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(i),
                  Relacje({{QStringLiteral("comments"), QStringLiteral("../comments%1.xml").arg(i)},
                           {QStringLiteral("vmlDrawing"), QStringLiteral("../drawings/vmlDrawing%1.vml").arg(i)}}));
        zip.Dodaj(QStringLiteral("xl/comments%1.xml").arg(i), CzescKomentarzy(*skoroszyt.Arkusz(i)));
        zip.Dodaj(QStringLiteral("xl/drawings/vmlDrawing%1.vml").arg(i), RysunekKomentarzy(*skoroszyt.Arkusz(i), i));
    }
    zip.Dodaj(QStringLiteral("xl/styles.xml"), style.Czesc());
    return zip.ZamknijDoPamieci();
}

std::function<bool()>& ZapisXlsxPrzedPrzeniesieniem()
{
    // Returned by reference so that a caller can set or clear the hook; it is empty at first.
    static std::function<bool()> hak;
    return hak;
}

bool ZapiszXlsx(const TSkoroszyt& skoroszyt, const QString& plik, QString* blad)
{
    QByteArray pakiet;
    // The whole package is built in memory before the file is opened, so a failure here leaves the
    // target untouched. Only errors of the archive become a false result; other exceptions pass
    // through to the caller.
    try {
        pakiet = PakietXlsx(skoroszyt);
    } catch (const EArchiwumZip& e) {
        // The caller may pass null when it does not need the message.
        if (blad)
            *blad = e.Message();
        return false;
    }
    if (pakiet.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("Skoroszyt nie ma żadnego arkusza.");
        return false;
    }
    return WriteFileSafely(
        plik,
        [&](QIODevice& urzadzenie) {
            // A short write counts as a failure, not only an error result.
            if (urzadzenie.write(pakiet) != pakiet.size())
                return false;
            // Called when all bytes have been handed to the device; a hook returning false makes
            // this callback report failure, as a failed write does. Without a hook the save goes
            // on.
            const auto& hak = ZapisXlsxPrzedPrzeniesieniem();
            return !hak || hak();
        },
        blad);
}
