/*
 * Turns trees of exchange objects into compact JSON and back, driven by class descriptors instead
 * of code for single classes. Writing starts at ObjectToJsonText: Pisz, PiszPole and PiszListe
 * recurse through the fields, share one id counter by reference and feed TwtJSONConverter, which
 * keeps the comma state. Reading starts at JsonTextToObject: the text is parsed into TWezel nodes,
 * which CzytajObiekt, CzytajPole and CzytajListe check against the descriptors while building
 * objects. Escape sequences in text fields are undone last, over the finished tree. Structure
 * errors travel as EStrukturaJSONAPS, and TNowyObiekt frees what was half read.
 */
#include "exchange/jsonserializer.h"

#include <QRegularExpression>
#include <limits>
#include <utility>

#include "files/liczbyj.h"
#include "files/parserj.h"

namespace {

const QString kType = QStringLiteral("type");
const QString kId = QStringLiteral("id");
const QString kFields = QStringLiteral("fields");
const QString kRef = QStringLiteral("ref");
const QString kItems = QStringLiteral("Items");
const QString kOwnsObject = QStringLiteral("OwnsObject");

// The four characters the exchange escapes and their sequences, in the
// writer's order.
struct TZnakAPS {
    QChar Znak;
    QString Sekwencja;
};
// RestoreEscapedString picks these entries by index, so a reordered or added entry needs its index
// list changed too. No sequence contains one of the four characters, so a later replacement cannot
// damage the result of an earlier one.
const TZnakAPS kEscapowane[] = {{QChar(u'\\'), QStringLiteral("/u005C")},
                                {QChar(u'"'), QStringLiteral("/u0022")},
                                {QChar(u'\n'), QStringLiteral("/u000A")},
                                {QChar(u'\r'), QStringLiteral("/u000D")}};

// Significant digits of a decimal text.
int CyfryZnaczace(const QString& s)
{
    // Sign and separator are skipped, and zeros count only after the first other digit: "-0.0120"
    // gives 3, and a plain zero gives 0.
    int n = 0;
    bool poczatek = true;
    for (const QChar c : s) {
        if (!c.isDigit())
            continue;
        if (poczatek && c == u'0')
            continue;
        poczatek = false;
        ++n;
    }
    return n;
}

// The shortest form of at most 15 significant digits, with ".".
QString TekstCurrencyAPS(Currency c)
{
    // The exact text stands while it has at most 15 significant digits. A longer one is rounded
    // through a double: 123456789012.3456 has 16 digits and becomes 123456789012.346.
    // QString::number ignores the locale, so the separator stays "." on both paths.
    const QString dokladny = CurrToStr(c, QLatin1Char('.'));
    if (CyfryZnaczace(dokladny) <= 15)
        return dokladny;
    return QString::number(c.ToDouble(), 'g', 15);
}

void Pisz(TwtJSONConverter& b, const TKlasaAPS& k, void* o, int& id);

void PiszListe(TwtJSONConverter& b, const TPoleAPS& p, void* o, int& id)
{
    // A missing list is written as null and an empty one as a carrier with empty "Items";
    // CzytajListe keeps the two apart when reading back.
    if (!p.JestLista(o)) {
        b.OnLiteral("null");
        return;
    }
    const TKlasaAPS& nosnik = KlasaTWTObjectList();
    // The carrier takes its id before the items are written, since the shared counter numbers
    // objects in the order they start.
    b.OnTypeStart(nosnik.NazwaKwalifikowana(), ++id);
    b.OnFieldStart(kOwnsObject);
    b.OnLiteral("true");
    b.OnFieldEnd();
    b.OnFieldStart(kItems);
    b.OnListStart();
    const TKlasaAPS& klasa = *p.Klasa();
    for (std::size_t i = 0, n = p.Ile(o); i < n; ++i)
        Pisz(b, klasa, p.Element(o, i), id);
    b.OnListEnd();
    b.OnFieldEnd();
    b.OnTypeEnd();
}

void PiszPole(TwtJSONConverter& b, const TPoleAPS& p, void* o, int& id)
{
    // The casts rely on Rodzaj matching the real type of the member at Adres(o); a descriptor with
    // the wrong kind would read foreign memory here.
    switch (p.Rodzaj) {
    case TRodzajPolaAPS::Integer: b.OnNumber(QString::number(*static_cast<int32_t*>(p.Adres(o)))); break;
    case TRodzajPolaAPS::Currency: b.OnNumber(TekstCurrencyAPS(*static_cast<Currency*>(p.Adres(o)))); break;
    case TRodzajPolaAPS::Boolean: b.OnLiteral(*static_cast<bool*>(p.Adres(o)) ? "true" : "false"); break;
    case TRodzajPolaAPS::Text: b.OnString(*static_cast<QString*>(p.Adres(o))); break;
    case TRodzajPolaAPS::Obiekt:
        if (void* e = p.Obiekt(o))
            Pisz(b, *p.Klasa(), e, id);
        else
            b.OnLiteral("null");
        break;
    case TRodzajPolaAPS::Lista: PiszListe(b, p, o, id); break;
    }
}

void Pisz(TwtJSONConverter& b, const TKlasaAPS& k, void* o, int& id)
{
    // The id is raised before the fields, so a parent has a lower number than its children: a root
    // with one object field gives 1 and 2.
    b.OnTypeStart(k.NazwaKwalifikowana(), ++id);
    for (const TPoleAPS& p : k.Pola) {
        b.OnFieldStart(p.Nazwa);
        PiszPole(b, p, o, id);
        b.OnFieldEnd();
    }
    b.OnTypeEnd();
}

// --- Reading ---

[[noreturn]] void Blad(const QString& tekst)
{
    throw EStrukturaJSONAPS(QStringLiteral("JSON: ") + tekst);
}

// An object being read: freed unless handed on.
class TNowyObiekt {
public:
    // Holds the descriptor by reference, so the descriptor must outlive the guard.
    explicit TNowyObiekt(const TKlasaAPS& k) : k_(k), o_(k.Nowy()) {}
    ~TNowyObiekt()
    {
        if (o_)
            k_.Zwolnij(o_);
    }
    TNowyObiekt(const TNowyObiekt&) = delete;
    TNowyObiekt& operator=(const TNowyObiekt&) = delete;
    void* Get() const { return o_; }
    // Gives up ownership: the pointer is cleared as it is returned, so the destructor then frees
    // nothing.
    void* Oddaj() { return std::exchange(o_, nullptr); }

private:
    const TKlasaAPS& k_;
    void* o_;
};

QString OpisPola(const TPoleAPS& p, const TKlasaAPS& k)
{
    return QStringLiteral("pole %1 typu %2").arg(p.Nazwa, k.NazwaKwalifikowana());
}

[[noreturn]] void BladTypu(const TPoleAPS& p, const TKlasaAPS& k)
{
    Blad(OpisPola(p, k) + QStringLiteral(": wartość nie pasuje do typu pola"));
}

// The class an object node names; checks "id" and refuses "ref".
const TKlasaAPS& KlasaWezla(const TWezel& w)
{
    const TWezel* typ = w.Pole(kType);
    if (!typ || typ->Rodzaj != TRodzajJ::rjNapis)
        Blad(QStringLiteral("obiekt bez \"type\""));
    // The writer passes the type name through OnString, which escapes it, so it is restored before
    // the lookup.
    const QString nazwa = RestoreEscapedString(typ->Tekst);
    const TKlasaAPS* k = KlasaAPSPoNazwie(nazwa);
    if (!k)
        Blad(QStringLiteral("nieznany typ \"%1\"").arg(nazwa));
    // Tested before "id", because a reference would otherwise be reported merely as an object
    // without an id.
    if (w.Pole(kRef))
        Blad(QStringLiteral("obiekt typu %1 jest odwołaniem \"ref\" do obiektu już odczytanego; "
                            "dane wymiany nie dzielą obiektów")
                 .arg(nazwa));
    const TWezel* id = w.Pole(kId);
    if (!id)
        Blad(QStringLiteral("obiekt typu %1 nie ma ani \"id\", ani \"ref\"").arg(nazwa));
    // The id must be a number, but its value is not used: nothing here compares ids or looks
    // objects up by them.
    if (id->Rodzaj != TRodzajJ::rjLiczba)
        Blad(QStringLiteral("\"id\" obiektu typu %1 nie jest liczbą").arg(nazwa));
    return *k;
}

// The members of "fields", each with the class's field of its name.
template <class F>
void ZaKazdymPolemWezla(const TWezel& w, const TKlasaAPS& k, F f)
{
    const TWezel* pola = w.Pole(kFields);
    if (!pola || pola->Rodzaj != TRodzajJ::rjObiekt)
        Blad(QStringLiteral("obiekt typu %1 bez \"fields\"").arg(k.NazwaKwalifikowana()));
    // Walks the members present in the text, not the fields of the class. Their order is therefore
    // free, and a field the text leaves out keeps the value the new object started with. Nazwy and
    // Dzieci are parallel: index i is the name and the value of one member.
    for (int i = 0; i < pola->Ile(); ++i) {
        const TPoleAPS* p = k.Pole(pola->Nazwy[i]);
        if (!p)
            Blad(QStringLiteral("Internal: Field %1 cannot be found in type %2")
                     .arg(pola->Nazwy[i], k.NazwaKwalifikowana()));
        f(*p, *pola->Dzieci[i]);
    }
}

void* CzytajObiekt(const TWezel& w, const TKlasaAPS& oczekiwana);

void CzytajListe(const TWezel& w, const TPoleAPS& p, const TKlasaAPS& k, void* o)
{
    if (w.Rodzaj == TRodzajJ::rjNull) {
        p.NowaLista(o, false);
        return;
    }
    // The kind is tested first, so KlasaWezla sees objects only. Descriptors are compared by
    // address, which needs a single descriptor instance per class.
    if (w.Rodzaj != TRodzajJ::rjObiekt || &KlasaWezla(w) != &KlasaTWTObjectList())
        BladTypu(p, k);
    // The list is made before its items are read. Items already added then belong to the object
    // under construction and go with it if a later one throws, and a carrier without "Items" still
    // yields an empty list rather than a missing one.
    p.NowaLista(o, true);
    const TKlasaAPS& klasa = *p.Klasa();
    // Exchange lists always own their items, whatever "OwnsObject" says:
    // an item owned by nobody would never be freed.
    ZaKazdymPolemWezla(w, KlasaTWTObjectList(), [&](const TPoleAPS& pn, const TWezel& wartosc) {
        if (pn.Nazwa == kOwnsObject) {
            if (wartosc.Rodzaj != TRodzajJ::rjPrawda && wartosc.Rodzaj != TRodzajJ::rjFalsz)
                BladTypu(pn, KlasaTWTObjectList());
            return;
        }
        if (wartosc.Rodzaj != TRodzajJ::rjTablica)
            BladTypu(pn, KlasaTWTObjectList());
        // CzytajObiekt accepts only objects of the item class, so a null among the items is an
        // error, although a null object field is allowed.
        for (const auto& e : wartosc.Dzieci)
            p.Dodaj(o, CzytajObiekt(*e, klasa));
    });
}

int32_t CzytajInteger(const TWezel& w, const TPoleAPS& p, const TKlasaAPS& k)
{
    if (w.Rodzaj != TRodzajJ::rjLiczba)
        BladTypu(p, k);
    // Reads through 64 bits so that a value just past the field's range is still recognised:
    // 2147483648 converts, fails the range test and is reported as out of range.
    int64_t v = 0;
    const bool calkowita = LiczbaZTekstuJ(w.Tekst, v);
    if (calkowita && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(v);
    // Tells apart the two reasons for a failed conversion. A text of digits alone, such as
    // 99999999999999999999, is a whole number too large even for 64 bits and is reported as out of
    // range; any other text is a value of the wrong type.
    static const QRegularExpression kCyfry(QStringLiteral("^-?[0-9]+$"));
    if (!calkowita && !kCyfry.match(w.Tekst).hasMatch())
        BladTypu(p, k);
    Blad(OpisPola(p, k) + QStringLiteral(": liczba %1 poza zakresem").arg(w.Tekst));
}

void CzytajPole(const TWezel& w, const TPoleAPS& p, const TKlasaAPS& k, void* o)
{
    switch (p.Rodzaj) {
    case TRodzajPolaAPS::Integer: *static_cast<int32_t*>(p.Adres(o)) = CzytajInteger(w, p, k); break;
    case TRodzajPolaAPS::Currency:
        if (w.Rodzaj != TRodzajJ::rjLiczba)
            BladTypu(p, k);
        // The conversion writes straight into the field. Whatever a failure leaves there does not
        // matter, because the exception discards the whole object.
        if (!LiczbaZTekstuJ(w.Tekst, *static_cast<Currency*>(p.Adres(o))))
            Blad(OpisPola(p, k) + QStringLiteral(": liczba %1 poza zakresem").arg(w.Tekst));
        break;
    case TRodzajPolaAPS::Boolean:
        if (w.Rodzaj != TRodzajJ::rjPrawda && w.Rodzaj != TRodzajJ::rjFalsz)
            BladTypu(p, k);
        *static_cast<bool*>(p.Adres(o)) = w.Rodzaj == TRodzajJ::rjPrawda;
        break;
    case TRodzajPolaAPS::Text:
        // Null is refused for a text field. The text is stored still escaped; JsonTextToObject
        // restores the strings after the tree is complete.
        if (w.Rodzaj != TRodzajJ::rjNapis)
            BladTypu(p, k);
        *static_cast<QString*>(p.Adres(o)) = w.Tekst;
        break;
    case TRodzajPolaAPS::Obiekt:
        // The child is read completely before it is attached, so if its reading throws, the
        // child's own guard frees it and the parent never sees it.
        p.UstawObiekt(o, w.Rodzaj == TRodzajJ::rjNull ? nullptr : CzytajObiekt(w, *p.Klasa()));
        break;
    case TRodzajPolaAPS::Lista: CzytajListe(w, p, k, o); break;
    }
}

// A new object of class `oczekiwana`, owned by the caller.
void* CzytajObiekt(const TWezel& w, const TKlasaAPS& oczekiwana)
{
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        Blad(QStringLiteral("w miejscu obiektu typu %1 stoi inna wartość").arg(oczekiwana.NazwaKwalifikowana()));
    const TKlasaAPS& k = KlasaWezla(w);
    // The class must match exactly, with no allowance for related classes, because the caller
    // casts the returned void* to the expected type.
    if (&k != &oczekiwana)
        Blad(QStringLiteral("obiekt typu %1 w miejscu obiektu typu %2")
                 .arg(k.NazwaKwalifikowana(), oczekiwana.NazwaKwalifikowana()));
    // The guard owns the object while its fields are read, as any of them may throw.
    TNowyObiekt nowy(k);
    ZaKazdymPolemWezla(w, k, [&](const TPoleAPS& p, const TWezel& wartosc) { CzytajPole(wartosc, p, k, nowy.Get()); });
    return nowy.Oddaj();
}

} // namespace

void TwtJSONConverter::OnTypeStart(const QString& typ, int id)
{
    // Writes the comma due from the previous item, then clears the flag twice: first so that the
    // type name follows its colon directly, then so that the first field gets no comma.
    if (przecinek_)
        Tekst += QLatin1Char(',');
    Tekst += QStringLiteral("{\"type\":");
    przecinek_ = false;
    OnString(typ);
    Tekst += QStringLiteral(",\"id\":") + QString::number(id) + QStringLiteral(",\"fields\":{");
    przecinek_ = false;
}

void TwtJSONConverter::OnTypeEnd()
{
    Tekst += QStringLiteral("}}");
    przecinek_ = true;
}

void TwtJSONConverter::OnFieldStart(const QString& nazwa)
{
    // OnString puts the comma before the name if one is due. The flag it sets is cleared again, or
    // a comma would land between the colon and the value.
    OnString(nazwa);
    Tekst += QLatin1Char(':');
    przecinek_ = false;
}

// Writes nothing, as the value itself has already set the comma flag for the next field.
void TwtJSONConverter::OnFieldEnd() {}

void TwtJSONConverter::OnListStart()
{
    if (przecinek_)
        Tekst += QLatin1Char(',');
    Tekst += QLatin1Char('[');
    przecinek_ = false;
}

void TwtJSONConverter::OnListEnd()
{
    Tekst += QLatin1Char(']');
    przecinek_ = true;
}

void TwtJSONConverter::OnString(const QString& s)
{
    if (przecinek_)
        Tekst += QLatin1Char(',');
    Tekst += QLatin1Char('"') + EscapeStringAPS(s) + QLatin1Char('"');
    przecinek_ = true;
}

// The text goes out unquoted and unchecked, so the caller must pass a complete JSON number or
// literal.
void TwtJSONConverter::OnNumber(const QString& tekst)
{
    if (przecinek_)
        Tekst += QLatin1Char(',');
    Tekst += tekst;
    przecinek_ = true;
}

void TwtJSONConverter::OnLiteral(const char* tekst)
{
    OnNumber(QString::fromLatin1(tekst));
}

QString EscapeStringAPS(const QString& s)
{
    QString w = s;
    for (const TZnakAPS& z : kEscapowane)
        w.replace(z.Znak, z.Sekwencja);
    return w;
}

QString RestoreEscapedString(const QString& s)
{
    if (!s.contains(QLatin1String("/u")))
        return s;
    QString w = s;
    // Each replacement inserts a character that occurs in none of the sequences, so undoing one
    // cannot create another.
    for (const int i : {1, 0, 2, 3})
        w.replace(kEscapowane[i].Sekwencja, QString(kEscapowane[i].Znak));
    return w;
}

QString ObjectToJsonText(const TKlasaAPS& klasa, const void* obiekt)
{
    if (!obiekt)
        return {};
    TwtJSONConverter b;
    int id = 0;
    // The const is dropped because the descriptors take void*; the writing functions only read
    // through it.
    Pisz(b, klasa, const_cast<void*>(obiekt), id);
    return b.Tekst;
}

void* JsonTextToObject(const TKlasaAPS& klasa, const QString& tekst)
{
    std::unique_ptr<TWezel> korzen;
    try {
        korzen = TParserJ().Parsuj(tekst);
    } catch (const EOdczytJSON&) {
        return nullptr;
    }
    // A root of another known class gives nil, while a root with an unknown "type" throws from
    // KlasaWezla.
    if (korzen->Rodzaj != TRodzajJ::rjObiekt || &KlasaWezla(*korzen) != &klasa)
        return nullptr;
    void* o = CzytajObiekt(*korzen, klasa);
    RestoreEscapedStrings(klasa, o);
    return o;
}

void RestoreEscapedStrings(const TKlasaAPS& klasa, void* obiekt)
{
    if (!obiekt)
        return;
    for (const TPoleAPS& p : klasa.Pola) {
        if (p.Rodzaj == TRodzajPolaAPS::Text) {
            QString& s = *static_cast<QString*>(p.Adres(obiekt));
            s = RestoreEscapedString(s);
        } else if (p.Rodzaj == TRodzajPolaAPS::Obiekt) {
            // An empty object field comes in as nil and ends at the check above.
            RestoreEscapedStrings(*p.Klasa(), p.Obiekt(obiekt));
        } else if (p.Rodzaj == TRodzajPolaAPS::Lista && p.JestLista(obiekt)) {
            for (std::size_t i = 0, n = p.Ile(obiekt); i < n; ++i)
                RestoreEscapedStrings(*p.Klasa(), p.Element(obiekt, i));
        }
    }
}

void FreeObjectTree(const TKlasaAPS& klasa, void* obiekt, bool zostaw)
{
    if (!obiekt)
        return;
    if (!zostaw) {
        klasa.Zwolnij(obiekt);
        return;
    }
    // The object itself stays: its object and list fields are emptied, while its numbers, flags
    // and texts keep their values.
    for (const TPoleAPS& p : klasa.Pola) {
        if (p.Rodzaj == TRodzajPolaAPS::Obiekt)
            p.UstawObiekt(obiekt, nullptr);
        else if (p.Rodzaj == TRodzajPolaAPS::Lista)
            p.NowaLista(obiekt, false);
    }
}
