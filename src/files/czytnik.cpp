/*
 * Fills the program's objects from a parsed JSON tree, guided by type and class descriptions.
 * CzytajModel starts at the root objects, CzytajObiekt passes each known field to CzytajPole, and
 * owned objects lead back into CzytajObiekt. References stay null during the walk and wait in
 * FOdlozone; once every root is read, RozwiazOdlozone looks them up among the ids in FIdy, so an
 * object may be referred to before it appears. Settings take a shorter path through CzytajSekcjeOS
 * to the same CzytajWartosc. Most errors are noted where they occur and reading goes on.
 */
#include "files/czytnik.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

#include "files/wartosciwezla.h"
#include "platform/cp1250codec.h"
#include "platform/opiswyjatku.h"

namespace {

const QString kRef = QStringLiteral("$ref");

QString Komunikat(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The range of an integer type of 1, 2 or 4 bytes.
bool WZakresie(const TOpisTypu& typ, int64_t v)
{
    // One signed byte gives 8 bits and the range -128 to 127, one unsigned byte 0 to 255. The
    // shifts are done in 64 bits, so 4 bytes do not overflow. A size of 0 means no range is known
    // and any value passes.
    const int bity = static_cast<int>(std::min<std::size_t>(typ.Rozmiar, 4)) * 8;
    if (bity == 0)
        return true;
    if (typ.ZeZnakiem)
        return v >= -(int64_t{1} << (bity - 1)) && v < (int64_t{1} << (bity - 1));
    return v >= 0 && v < (int64_t{1} << bity);
}

// Guards CzytajZbior: a null type is refused too, so the element type can be dereferenced
// afterwards.
bool Porzadkowy(const TOpisTypu* typ)
{
    return typ != nullptr && (typ->Rodzaj == TRodzajTypu::Calkowity || typ->Rodzaj == TRodzajTypu::Wyliczeniowy ||
                              typ->Rodzaj == TRodzajTypu::Znak || typ->Rodzaj == TRodzajTypu::ZnakSzeroki);
}

// An enumeration value named by a string node or given as a number, within
// the type's range.
int64_t WartoscWyliczenia(const TOpisTypu& typ, const TWezel& w, const QString& nazwaTypu)
{
    if (w.Rodzaj == TRodzajJ::rjNapis) {
        const int64_t v = WartoscNazwy(typ, w.Tekst);
        // The value found is turned back into a name and compared with the text, ignoring case, so
        // a lookup that fell back on some other value is not accepted. The range is tested first,
        // so NazwaWartosci is asked only about values inside it.
        if (v < typ.Min || v > typ.Max || NazwaWartosci(typ, v).compare(w.Tekst, Qt::CaseInsensitive) != 0)
            throw EOdczytJSON(QStringLiteral("nieznana wartosc ") + w.Tekst + QStringLiteral(" typu ") + nazwaTypu);
        return v;
    }
    int64_t v = 0;
    CzytajWezel(w, v);
    if (v < typ.Min || v > typ.Max)
        throw EOdczytJSON(QStringLiteral("wartosc ") + w.Tekst + QStringLiteral(" poza zakresem typu ") + nazwaTypu);
    return v;
}

template <class T>
TFieldValue Rzeczywista(const TWezel& w)
{
    // Reading through T rounds the number to the precision the field has; widening it afterwards
    // changes nothing more.
    T v{};
    CzytajWezel(w, v);
    return static_cast<long double>(v);
}

TFieldValue WartoscLiczby(const TOpisTypu& typ, const TWezel& w)
{
    // The date flag is tested before the kind of number, so a date type is read as a date whatever
    // its RodzajLiczby says.
    if (typ.DataCzas) {
        TDateTime d;
        CzytajWezel(w, d);
        return d;
    }
    switch (typ.RodzajLiczby) {
    case TRodzajLiczby::Single: return Rzeczywista<float>(w);
    case TRodzajLiczby::Extended: return Rzeczywista<long double>(w);
    // Comp is read as a 64-bit integer and Currency through its own type, so neither passes
    // through a double here.
    case TRodzajLiczby::Comp: {
        int64_t v = 0;
        CzytajWezel(w, v);
        return v;
    }
    case TRodzajLiczby::Currency: {
        Currency c;
        CzytajWezel(w, c);
        return c;
    }
    default: return Rzeczywista<double>(w);
    }
}

// A text for a type of one-byte characters: what the code page keeps of it.
QString WStronieKodowej(const QString& tekst)
{
    return DecodeCp1250(EncodeCp1250(tekst));
}

} // namespace

TCzytnik::TCzytnik(TZakresPlikowJ zakres)
    : FZakres(std::move(zakres)), FTypy(*FZakres.Typy), FOpisy(*FZakres.Typy, *FZakres.Mapa),
      FFabryka(FZakres.Fabryka ? FZakres.Fabryka(FTypy) : std::make_unique<TFabrykaOdczytu>(FTypy))
{
}

TCzytnik::~TCzytnik() = default;

void TCzytnik::SprawdzNaglowek(const TWezel& korzen, const QString& format)
{
    FR.SprawdzNaglowek(korzen, format);
}

QString TCzytnik::Statystyka(const QString& rodzaj, bool ok, int64_t czasMs) const
{
    // The id count is what FIdy holds at the time of the call, so ids dropped by ZapomnijZwolnione
    // are not in it.
    return FR.Statystyka(rodzaj, ok, static_cast<int>(FIdy.size()), FOpisy.Liczba(), czasMs);
}

// ---- classes ----

const TOpisKlasy* TCzytnik::KlasaModelu(const QString& nazwa)
{
    const auto it = FKlasy.constFind(nazwa);
    // A null result is cached as well, so an unknown class name is looked up in the map only once.
    if (it != FKlasy.constEnd())
        return *it;
    const TOpisKlasy* klasa = FZakres.Mapa->KlasaModelu(FTypy, nazwa);
    FKlasy.insert(nazwa, klasa);
    return klasa;
}

const TOpisKlasy* TCzytnik::KlasaPola(const TPoleJ& pole) const
{
    return pole.Typ != nullptr ? FTypy.KlasaTypu(*pole.Typ) : nullptr;
}

bool TCzytnik::Pasuje(const TOpisKlasy& klasa, const TPoleJ& pole) const
{
    // The declared class too: an object of any other class would be used
    // as one it is not.
    if (!FTypy.JestPochodna(&klasa, KlasaPola(pole)))
        return false;
    // With no classes listed in Elementy the declared class alone decides; otherwise matching one
    // of the listed ones is enough.
    return pole.Elementy.empty() || std::any_of(pole.Elementy.begin(), pole.Elementy.end(), [&](const TOpisKlasy* e) {
               return FTypy.JestPochodna(&klasa, e);
           });
}

// Chooses the class of an owned object. An unknown $klasa is counted and gives null, which callers
// take as "skip this one"; a malformed or unsuitable class throws instead. Without $klasa the
// choice works only when the field allows exactly one class.
const TOpisKlasy* TCzytnik::KlasaElementu(const TWezel& w, const TPoleJ& pole)
{
    const TOpisKlasy* klasa = nullptr;
    if (const TWezel* k = w.Pole(QStringLiteral("$klasa"))) {
        if (k->Rodzaj != TRodzajJ::rjNapis)
            throw EOdczytJSON(QStringLiteral("$klasa: oczekiwano napisu"));
        klasa = KlasaModelu(k->Tekst);
        if (klasa == nullptr) {
            FR.FNieznaneKlasy.insert(k->Tekst);
            ++FR.FPominietych;
            return nullptr;
        }
    } else {
        klasa = pole.Elementy.size() == 1 ? pole.Elementy.front() : nullptr;
        if (klasa == nullptr)
            throw EOdczytJSON(QStringLiteral("brak $klasa przy kilku mozliwych klasach elementu ") + pole.Klucz);
    }
    if (!Pasuje(*klasa, pole))
        throw EOdczytJSON(QStringLiteral("klasa ") + klasa->Nazwa + QStringLiteral(" nie pasuje do pola ") + pole.Klucz);
    return klasa;
}

// ---- objects ----

void TCzytnik::RejestrujId(const TWezel& w, const TObiektO& o)
{
    int64_t id = 0;
    try {
        CzytajWezel(w, id);
    } catch (const EOdczytJSON& e) {
        NotujBlad(FSciezka.Tekst() + QStringLiteral(".$id"), e.Message());
        return;
    }
    const auto [it, nowy] = FIdy.emplace(id, o);
    if (nowy)
        return;
    // An object freed while reading (its list given twice) gives its id up.
    if (!Zywy(it->second)) {
        it->second = o;
        return;
    }
    NotujBlad(FSciezka.Tekst(), QStringLiteral("powtorzony $id %1").arg(id));
}

// An object counts as live while FTypy still reports, for its address, the class it was recorded
// with.
bool TCzytnik::Zywy(const TObiektO& o) const
{
    return o.Obiekt != nullptr && FTypy.KlasaWskaznika(o.Obiekt) == o.Klasa;
}

// Reads the fields in the order of the document into an object that already exists. The class in o
// must be the actual class of the object, since both the field list and the addresses follow from
// it. A wrong node kind or too great a depth throws before anything is changed.
void TCzytnik::CzytajObiekt(const TWezel& w, const TObiektO& o, int glebokosc)
{
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("oczekiwano obiektu"));
    // The parser refuses deeper documents; the walk keeps to its bound.
    if (glebokosc > TParserJ::kMaksGlebokosc)
        throw EOdczytJSON(QStringLiteral("zbyt gleboko zagniezdzone"));
    ++FR.FObiektow;
    const TOpisKlasyJ& opis = FOpisy.Opis(*o.Klasa);
    for (int i = 0; i < w.Ile(); ++i) {
        const QString& nazwa = w.Nazwy[i];
        const TWezel& wartosc = *w.Dzieci[static_cast<std::size_t>(i)];
        // $id may stand anywhere in the object, because references are looked up only after the
        // whole walk. Other names starting with $ are service data and are not reported as unknown
        // fields.
        if (nazwa == u"$id") {
            RejestrujId(wartosc, o);
            continue;
        }
        if (nazwa.startsWith(u'$'))
            continue;
        const auto it = opis.Indeks.constFind(nazwa);
        if (it == opis.Indeks.constEnd()) {
            FR.FNieznanePola.insert(o.Klasa->Nazwa + u'.' + nazwa);
            continue;
        }
        const TPoleJ& pole = opis.Pola[static_cast<std::size_t>(*it)];
        // The map knows these fields but does not read them, so they are passed over without a
        // note.
        if (pole.Rodzaj == TRodzajPolaMapy::Pomijane || pole.Rodzaj == TRodzajPolaMapy::BezObslugi)
            continue;
        // Each field has its own catch, so a bad value costs that field and the following ones are
        // still read.
        try {
            CzytajPole(wartosc, o, pole, glebokosc);
        } catch (const std::exception& e) {
            NotujBlad(FSciezka.Tekst() + u'.' + pole.Nazwa, OpisWyjatku(e));
        }
    }
    // Runs after the object's own fields and after the objects it owns, but before references are
    // resolved: fields that wait for a $ref are still null here.
    FFabryka->PoOdczycie(o.Obiekt, *o.Klasa);
}

void TCzytnik::CzytajPole(const TWezel& w, const TObiektO& o, const TPoleJ& pole, int glebokosc)
{
    // For both list kinds this address is handed on as the list itself; for the others it is the
    // place of the value or pointer.
    void* adres = FTypy.Adres(o.Obiekt, *o.Klasa, pole.Pole);
    switch (pole.Rodzaj) {
    case TRodzajPolaMapy::Proste:
        CzytajWartosc(adres, *pole.Typ, w);
        return;
    case TRodzajPolaMapy::Odwolanie:
        CzytajOdwolanie(w, adres, o, pole);
        return;
    case TRodzajPolaMapy::ListaWlasna:
        CzytajListeWlasna(w, adres, pole, glebokosc);
        return;
    case TRodzajPolaMapy::ListaOdwolan:
        CzytajListeOdwolan(w, adres, o, pole);
        return;
    case TRodzajPolaMapy::ObiektWlasny:
        CzytajObiektWlasny(w, adres, pole, glebokosc);
        return;
    default:
        return;
    }
}

// The node must have a $ref field, which callers check first; an id that is not an integer throws.
int64_t TCzytnik::IdOdwolania(const TWezel& ref)
{
    int64_t id = 0;
    CzytajWezel(*ref.Pole(kRef), id);
    return id;
}

void TCzytnik::CzytajOdwolanie(const TWezel& w, void* adres, const TObiektO& o, const TPoleJ& pole)
{
    // Cleared before anything is checked, so null, $poza and a malformed reference all leave the
    // field empty.
    pole.Typ->UstawObiekt(adres, nullptr);
    if (w.Rodzaj == TRodzajJ::rjNull)
        return;
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("oczekiwano odwolania"));
    if (w.Pole(kRef) != nullptr) {
        const int64_t id = IdOdwolania(w);
        ++FR.FOdwolan;
        // Index -1 marks a single field, as opposed to a place in a list. The pointer to pole
        // leads into the descriptions held by FOpisy, which must stay in place until
        // RozwiazOdlozone has run.
        FOdlozone.push_back({o, &pole, -1, id});
        return;
    }
    if (w.Pole(QStringLiteral("$poza")) != nullptr) {
        ++FR.FPoza;
        return;
    }
    throw EOdczytJSON(QStringLiteral("oczekiwano odwolania $ref"));
}

// Empties an owned list before it is read, since it may already hold elements. Slots are set to
// null one by one from the end, so an exception from one element is noted and the others still get
// their turn; Czysc then removes the empty slots.
void TCzytnik::ZwolnijElementy(void* lista, const TOpisListy& ops)
{
    const int32_t liczba = ops.Liczba(lista);
    for (int32_t i = liczba - 1; i >= 0; --i) {
        try {
            ops.Zastap(lista, i, nullptr);
        } catch (const std::exception& e) {
            NotujBlad(FSciezka.Tekst(), QStringLiteral("zwalnianie elementu z konstruktora: ") + Komunikat(e));
        }
    }
    ops.Czysc(lista);
    if (liczba > 0)
        ZapomnijZwolnione();
}

// Drops the ids of objects that are gone and the waiting references whose owner is gone. Callers
// run it straight after the release, before new objects are created that could take the same
// addresses. A reference to a lost target stays queued and is counted as unresolved later, unless
// its id is registered again.
void TCzytnik::ZapomnijZwolnione()
{
    std::erase_if(FIdy, [this](const auto& id) { return !Zywy(id.second); });
    std::erase_if(FOdlozone, [this](const TOdlozone& o) { return !Zywy(o.Wlasciciel); });
}

// Replaces the contents of an owned list. The old elements go first, so null or a wrong node kind
// leaves the list empty. New elements are gathered in nowe and added after all of them have been
// read.
void TCzytnik::CzytajListeWlasna(const TWezel& w, void* lista, const TPoleJ& pole, int glebokosc)
{
    const TOpisListy& ops = *pole.Typ->Lista;
    ZwolnijElementy(lista, ops);
    if (w.Rodzaj == TRodzajJ::rjNull)
        return;
    if (w.Rodzaj != TRodzajJ::rjTablica)
        throw EOdczytJSON(QStringLiteral("oczekiwano tablicy"));
    if (!ops.Dodaj)
        throw EOdczytJSON(QStringLiteral("lista bez dodawania elementow: ") + pole.Klucz);
    std::vector<void*> nowe;
    // Each node yields at most one pointer, so this room is enough and push_back never has to
    // allocate while a new object has no owner yet.
    nowe.reserve(static_cast<std::size_t>(w.Ile()));
    for (int i = 0; i < w.Ile(); ++i) {
        const TWezel& e = *w.Dzieci[static_cast<std::size_t>(i)];
        // A null keeps its place in the list, while a skipped element adds nothing. From an
        // object, a $ref and another object the list gets two elements, the last one at index 1.
        if (e.Rodzaj == TRodzajJ::rjNull) {
            nowe.push_back(nullptr);
            continue;
        }
        // Declared outside the try, so the path still names this element when the catch below
        // notes the error.
        const TPoziomSciezki poziom(FSciezka, pole.Nazwa, i);
        try {
            // Two levels deeper: one for the array and one for the object in it. An element in a
            // list of a root, which is at depth 2, is read at 4.
            CzytajElement(e, pole, glebokosc + 2, nowe);
        } catch (const std::exception& ex) {
            NotujBlad(FSciezka.Tekst(), OpisWyjatku(ex));
        }
    }
    for (void* p : nowe)
        ops.Dodaj(lista, p);
}

void TCzytnik::CzytajElement(const TWezel& w, const TPoleJ& pole, int glebokosc, std::vector<void*>& nowe)
{
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("oczekiwano obiektu"));
    if (w.Pole(kRef) != nullptr) {
        // A second owner would free the object twice: the one full copy
        // stays where it is written.
        ++FR.FOdwolan;
        NotujBlad(FSciezka.Tekst(),
                  QStringLiteral("$ref w liscie wlasnej - obiekt ma juz wlasciciela, element pominiety"));
        return;
    }
    // The element was written as an error mark instead of data, so the message is passed on to the
    // report and no object is created.
    if (const TWezel* blad = w.Pole(QStringLiteral("$blad"))) {
        ++FR.FPominietych;
        NotujBlad(FSciezka.Tekst(), QStringLiteral("element zapisany z bledem: ") + blad->Tekst);
        return;
    }
    const TOpisKlasy* klasa = KlasaElementu(w, pole);
    if (klasa == nullptr)
        return;
    void* p = FFabryka->Nowy(*klasa);
    // Stored before its fields are read: should CzytajObiekt throw, the half-read object still
    // reaches the list and has an owner. The list gets the pointer as the class declared for the
    // field, while reading goes on with the original pointer and the actual class.
    nowe.push_back(FTypy.JakoKlasa(p, *klasa, *KlasaPola(pole)));
    CzytajObiekt(w, {p, klasa}, glebokosc);
}

// Rebuilds a list that only refers to objects. The elements belong to others, so clearing it needs
// no ZapomnijZwolnione.
void TCzytnik::CzytajListeOdwolan(const TWezel& w, void* lista, const TObiektO& o, const TPoleJ& pole)
{
    const TOpisListy& ops = *pole.Typ->Lista;
    ops.Czysc(lista);
    if (w.Rodzaj == TRodzajJ::rjNull)
        return;
    if (w.Rodzaj != TRodzajJ::rjTablica)
        throw EOdczytJSON(QStringLiteral("oczekiwano tablicy"));
    if (!ops.Dodaj)
        throw EOdczytJSON(QStringLiteral("lista bez dodawania elementow: ") + pole.Klucz);
    const QString sciezka = FSciezka.Tekst() + u'.' + pole.Nazwa;
    for (int i = 0; i < w.Ile(); ++i) {
        const TWezel& e = *w.Dzieci[static_cast<std::size_t>(i)];
        if (e.Rodzaj == TRodzajJ::rjNull) {
            ops.Dodaj(lista, nullptr);
            continue;
        }
        const QString miejsce = sciezka + u'[' + QString::number(i) + u']';
        if (e.Rodzaj == TRodzajJ::rjObiekt && e.Pole(kRef) != nullptr) {
            int64_t id = 0;
            try {
                id = IdOdwolania(e);
            } catch (const EOdczytJSON& ex) {
                NotujBlad(miejsce, ex.Message());
                continue;
            }
            ++FR.FOdwolan;
            // A null holds the place until the object is known, which keeps the order of the
            // document. For null, $ref 7, $poza and $ref 9 the list gets three nulls, and ids 7
            // and 9 wait for indexes 1 and 2; $poza is counted but takes no place.
            ops.Dodaj(lista, nullptr);
            FOdlozone.push_back({o, &pole, ops.Liczba(lista) - 1, id});
        } else if (e.Rodzaj == TRodzajJ::rjObiekt && e.Pole(QStringLiteral("$poza")) != nullptr) {
            ++FR.FPoza;
        } else {
            NotujBlad(miejsce, QStringLiteral("oczekiwano odwolania $ref"));
        }
    }
}

void TCzytnik::CzytajObiektWlasny(const TWezel& w, void* adres, const TPoleJ& pole, int glebokosc)
{
    // Noted before the field is cleared, because afterwards it could not be told whether an object
    // had been there.
    const bool zwalnia = pole.Typ->Obiekt && pole.Typ->Obiekt(adres) != nullptr;
    pole.Typ->UstawObiekt(adres, nullptr);
    if (zwalnia)
        ZapomnijZwolnione();
    if (w.Rodzaj == TRodzajJ::rjNull)
        return;
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("oczekiwano obiektu"));
    if (w.Pole(kRef) != nullptr) {
        ++FR.FOdwolan;
        // Unlike CzytajElement, errors here are thrown: the catch around the field in CzytajObiekt
        // notes them, and the field has already been set to null.
        throw EOdczytJSON(QStringLiteral("$ref w polu obiektu wlasnego - obiekt ma juz wlasciciela, pole zostaje puste"));
    }
    const TOpisKlasy* klasa = KlasaElementu(w, pole);
    if (klasa == nullptr)
        return;
    void* p = FFabryka->Nowy(*klasa);
    // Attached before it is read, so the object has an owner even if reading it fails halfway.
    pole.Typ->UstawObiekt(adres, FTypy.JakoKlasa(p, *klasa, *KlasaPola(pole)));
    const TPoziomSciezki poziom(FSciezka, pole.Nazwa, -1);
    CzytajObiekt(w, {p, klasa}, glebokosc + 1);
}

// ---- deferred references ----

void TCzytnik::RozwiazOdlozone()
{
    for (const TOdlozone& o : FOdlozone) {
        try {
            Rozwiaz(o);
        } catch (const std::exception& e) {
            NotujBlad(QStringLiteral("$ref %1").arg(o.Id), OpisWyjatku(e));
        }
    }
    FOdlozone.clear();
}

void TCzytnik::Rozwiaz(const TOdlozone& o)
{
    const auto it = FIdy.find(o.Id);
    if (it == FIdy.end() || !Zywy(it->second)) {
        FR.NotujNierozwiazane(o.Id);
        return;
    }
    // The object holding the field was freed while reading (a list given
    // twice): nothing left to fill.
    if (!Zywy(o.Wlasciciel))
        return;
    const TObiektO& cel = it->second;
    const TPoleJ& pole = *o.Pole;
    // The class of the target is known only now, so this is the first moment a reference can be
    // checked against its field. A mismatch counts as unresolved and leaves the null in place.
    if (!Pasuje(*cel.Klasa, pole)) {
        ++FR.FNierozwiazanych;
        NotujBlad(QStringLiteral("$ref %1").arg(o.Id), QStringLiteral("obiekt klasy ") + cel.Klasa->Nazwa +
                                                           QStringLiteral(" nie pasuje do pola ") + pole.Klucz +
                                                           QStringLiteral(" - odwolanie zostaje puste"));
        return;
    }
    void* p = FTypy.JakoKlasa(cel.Obiekt, *cel.Klasa, *KlasaPola(pole));
    // The address is worked out again from the owner rather than kept in the queue; the check
    // above has made sure that the owner is still there.
    void* adres = FTypy.Adres(o.Wlasciciel.Obiekt, *o.Wlasciciel.Klasa, pole.Pole);
    if (o.Indeks < 0) {
        pole.Typ->UstawObiekt(adres, p);
        return;
    }
    const TOpisListy& ops = *pole.Typ->Lista;
    // Only the placeholder left for it, should the list have been read again.
    if (o.Indeks < ops.Liczba(adres) && ops.Element(adres, o.Indeks) == nullptr)
        ops.Zastap(adres, o.Indeks, p);
}

// ---- the model ----

void TCzytnik::CzytajModel(const TWezel& korzen)
{
    const TWezel* korzenie = korzen.Pole(QStringLiteral("korzenie"));
    if (korzenie == nullptr || korzenie->Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("brak sekcji \"korzenie\""));
    const TMapaModelu& mapa = *FZakres.Mapa;
    // Runs parallel to mapa.Korzenie: the object at index i belongs to the root at index i. A
    // missing function or a shorter list counts as a null object, and that root is noted and
    // skipped.
    const std::vector<void*> singletony = FZakres.Korzenie ? FZakres.Korzenie() : std::vector<void*>();
    QStringList nazwy;
    for (std::size_t i = 0; i < mapa.Korzenie.size(); ++i) {
        const TKorzenModelu& opis = mapa.Korzenie[i];
        nazwy << opis.Nazwa;
        const TWezel* w = korzenie->Pole(opis.Nazwa);
        // A root that is absent or null in the file leaves the program's object as it is, without
        // a note.
        if (w == nullptr || w->Rodzaj == TRodzajJ::rjNull)
            continue;
        void* obiekt = i < singletony.size() ? singletony[i] : nullptr;
        // Takes the class from the object itself, so its fields are looked up by what it really
        // is.
        const TOpisKlasy* klasa = obiekt ? FTypy.KlasaWskaznika(obiekt) : nullptr;
        if (klasa == nullptr) {
            NotujBlad(opis.Nazwa, QStringLiteral("obiekt globalny = nil - korzen pominiety"));
            continue;
        }
        FSciezka.Wyczysc();
        const TPoziomSciezki poziom(FSciezka, opis.Nazwa, -1);
        try {
            // Depth 2, as the document object is at 0 and "korzenie" at 1.
            CzytajObiekt(*w, {obiekt, klasa}, 2);
        } catch (const std::exception& e) {
            NotujBlad(opis.Nazwa, OpisWyjatku(e));
        }
    }
    for (const QString& nazwa : korzenie->Nazwy)
        if (!nazwy.contains(nazwa))
            FR.FNieznanePola.insert(QStringLiteral("korzenie.") + nazwa);
    // Waits for the last root, because objects under one root may refer to objects under another.
    // The control section comes after it, when the counters of unresolved references are final.
    RozwiazOdlozone();
    FR.SprawdzKontrole(korzen.Pole(QStringLiteral("kontrola")));
}

// ---- the settings ----

void TCzytnik::CzytajUstawienia(const TWezel& korzen, bool zRekordami)
{
    void* os = FZakres.OS ? FZakres.OS() : nullptr;
    if (os == nullptr)
        throw EOdczytJSON(QStringLiteral("obiekt os = nil"));
    const TMapaModelu& mapa = *FZakres.Mapa;
    QStringList stan;
    for (const TPoleStanuOS& s : mapa.PolaStanu)
        stan << s.Pole;
    const TWezel* w = korzen.Pole(QStringLiteral("stan"));
    if (w == nullptr || w->Rodzaj != TRodzajJ::rjObiekt)
        FR.FUwagi << QStringLiteral("brak sekcji \"stan\" - czas zero i jednostka czasu bez zmian");
    else
        CzytajSekcjeOS(os, *w, QStringLiteral("stan"), stan);
    if (zRekordami) {
        w = korzen.Pole(QStringLiteral("ustawienia"));
        if (w == nullptr || w->Rodzaj != TRodzajJ::rjObiekt)
            FR.FUwagi << QStringLiteral("brak sekcji \"ustawienia\" - ustawienia bez zmian");
        else
            CzytajSekcjeOS(os, *w, QStringLiteral("ustawienia"), mapa.PolaUstawien);
    }
    try {
        // Called after both sections, so it sees the values just read; it runs even when a section
        // was missing, and its failure is only noted.
        if (FZakres.OdswiezCzas)
            FZakres.OdswiezCzas(os);
    } catch (const std::exception& e) {
        NotujBlad(QStringLiteral("O_S"), QStringLiteral("odswiezenie CzasZero/JednostkaCzasu: ") + Komunikat(e));
    }
}

// Only names on the list for this section are read. A field that exists but stands in the wrong
// section is therefore reported as unknown and not set.
void TCzytnik::CzytajSekcjeOS(void* os, const TWezel& sekcja, const QString& nazwa, const QStringList& pola)
{
    for (int i = 0; i < sekcja.Ile(); ++i) {
        const QString& pole = sekcja.Nazwy[i];
        if (pola.contains(pole))
            CzytajPoleOS(os, pole, *sekcja.Dzieci[static_cast<std::size_t>(i)]);
        else
            FR.FNieznanePola.insert(nazwa + u'.' + pole);
    }
}

void TCzytnik::CzytajPoleOS(void* os, const QString& nazwa, const TWezel& w)
{
    const TOpisPola* pole = FZakres.PolaOS ? ZnajdzPole(*FZakres.PolaOS, nazwa) : nullptr;
    const QString klucz = QStringLiteral("O_S.") + nazwa;
    if (pole == nullptr) {
        FR.FNieznanePola.insert(klucz);
        return;
    }
    try {
        if (const TWezel* blad = w.Pole(QStringLiteral("$blad"))) {
            NotujBlad(klucz, QStringLiteral("zapisane z bledem: ") + blad->Tekst);
            return;
        }
        // The type is checked before the address is used, so an unsupported one is noted and the
        // field keeps its value.
        const QString problem = SprawdzTypWartosci(FTypy, pole->Typ);
        if (!problem.isEmpty())
            throw EOdczytJSON(problem);
        CzytajWartosc(pole->Adres(os), *pole->Typ, w);
    } catch (const std::exception& e) {
        NotujBlad(klucz, OpisWyjatku(e));
    }
}

// ---- plain values ----

void TCzytnik::CzytajWartosc(void* adres, const TOpisTypu& typ, const TWezel& w)
{
    switch (typ.Rodzaj) {
    case TRodzajTypu::Calkowity:
    case TRodzajTypu::Int64: {
        int64_t v = 0;
        CzytajWezel(w, v);
        // Only the smaller integers are checked; an Int64 value already fits the variable it was
        // read into.
        if (typ.Rodzaj == TRodzajTypu::Calkowity && !WZakresie(typ, v))
            throw EOdczytJSON(QStringLiteral("liczba ") + w.Tekst + QStringLiteral(" poza zakresem typu ") +
                              FTypy.NazwaTypu(typ));
        typ.Zapisz(adres, v);
        return;
    }
    case TRodzajTypu::Znak:
    case TRodzajTypu::ZnakSzeroki: {
        QString tekst;
        CzytajWezel(w, tekst);
        if (typ.Rodzaj == TRodzajTypu::Znak) {
            const QByteArray bajt = EncodeCp1250(tekst.left(1));
            // The cast through uint8_t keeps codes above 127 positive: "Ł" is byte 163 in this
            // code page and would otherwise become -93 where char is signed. An empty text gives
            // 0, and of a longer one only the first character counts.
            typ.Zapisz(adres, int64_t{bajt.isEmpty() ? 0 : static_cast<uint8_t>(bajt.front())});
        } else {
            typ.Zapisz(adres, tekst.left(1));
        }
        return;
    }
    case TRodzajTypu::Wyliczeniowy:
        if (typ.Logiczny) {
            bool b = false;
            CzytajWezel(w, b);
            typ.Zapisz(adres, b);
        } else {
            typ.Zapisz(adres, WartoscWyliczenia(typ, w, FTypy.NazwaTypu(typ)));
        }
        return;
    case TRodzajTypu::Zmiennoprzecinkowy:
        typ.Zapisz(adres, WartoscLiczby(typ, w));
        return;
    case TRodzajTypu::KrotkiNapis:
    case TRodzajTypu::NapisAnsi:
    case TRodzajTypu::NapisSzeroki:
    case TRodzajTypu::NapisUnicode: {
        QString tekst;
        CzytajWezel(w, tekst);
        // Converted before it is cut, so that each remaining character stands for one byte and
        // MaksDlugosc can be applied to the character count. With a maximum of 5, "Warszawa"
        // becomes "Warsz"; a maximum of 0 means no cut.
        if (typ.Rodzaj == TRodzajTypu::KrotkiNapis || typ.Rodzaj == TRodzajTypu::NapisAnsi)
            tekst = WStronieKodowej(tekst);
        if (typ.Rodzaj == TRodzajTypu::KrotkiNapis && typ.MaksDlugosc > 0)
            tekst.truncate(typ.MaksDlugosc);
        typ.Zapisz(adres, tekst);
        return;
    }
    case TRodzajTypu::Zbior:
        CzytajZbior(adres, typ, w);
        return;
    case TRodzajTypu::Tablica:
    case TRodzajTypu::TablicaDynamiczna: {
        if (w.Rodzaj != TRodzajJ::rjTablica)
            throw EOdczytJSON(QStringLiteral("oczekiwano tablicy"));
        // A dynamic array takes the length given in the file. A fixed one keeps its own: with 4
        // places and 6 values the last two are ignored, and with 2 values the other two places are
        // left unchanged.
        int32_t n = w.Ile();
        if (typ.Rodzaj == TRodzajTypu::TablicaDynamiczna)
            typ.UstawDlugosc(adres, n);
        else
            n = std::min(n, typ.Dlugosc(adres));
        for (int32_t i = 0; i < n; ++i)
            CzytajWartosc(typ.AdresElementu(adres, i), *typ.Element, *w.Dzieci[static_cast<std::size_t>(i)]);
        return;
    }
    case TRodzajTypu::Rekord:
        CzytajRekord(adres, typ, w);
        return;
    default:
        throw EOdczytJSON(QStringLiteral("typ bez obslugi w CzytajWartosc: ") + FTypy.NazwaTypu(typ));
    }
}

// Elements may be given as names or numbers, mixed freely. An empty array clears the set, and a
// repeated element just sets the same member again.
void TCzytnik::CzytajZbior(void* adres, const TOpisTypu& typ, const TWezel& w)
{
    const QString nazwa = FTypy.NazwaTypu(typ);
    if (w.Rodzaj != TRodzajJ::rjTablica)
        throw EOdczytJSON(QStringLiteral("oczekiwano tablicy (zbior)"));
    if (!Porzadkowy(typ.Element))
        throw EOdczytJSON(QStringLiteral("zbior bez typu elementu: ") + nazwa);
    // All elements first, so a bad one leaves the set as it was.
    std::vector<int64_t> elementy;
    for (const auto& e : w.Dzieci) {
        int64_t v = 0;
        if (e->Rodzaj == TRodzajJ::rjNapis)
            v = WartoscNazwy(*typ.Element, e->Tekst);
        else
            CzytajWezel(*e, v);
        // Every element must lie within the limits of the set type. A name must also translate
        // back to itself, ignoring case, as in WartoscWyliczenia.
        if (v < typ.Min || v > typ.Max ||
            (e->Rodzaj == TRodzajJ::rjNapis &&
             NazwaWartosci(*typ.Element, v).compare(e->Tekst, Qt::CaseInsensitive) != 0))
            throw EOdczytJSON(QStringLiteral("element zbioru poza zakresem: ") + nazwa);
        elementy.push_back(v);
    }
    // From here on every value has been checked. Writing zero empties the set, and the elements
    // are then switched on one at a time.
    typ.Zapisz(adres, int64_t{0});
    for (int64_t v : elementy)
        typ.UstawElement(adres, v, true);
}

void TCzytnik::CzytajRekord(void* adres, const TOpisTypu& typ, const TWezel& w)
{
    const QString nazwa = FTypy.NazwaTypu(typ);
    if (w.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("oczekiwano obiektu (rekord ") + nazwa + u')');
    // Only fields named in the file are written; the others keep their values. Unknown names are
    // reported and do not stop the record, but a bad value throws and the fields after it are not
    // read.
    for (int i = 0; i < w.Ile(); ++i) {
        const TOpisPola* p = ZnajdzPole(typ.PolaRekordu, w.Nazwy[i]);
        if (p == nullptr || p->Typ == nullptr)
            FR.FNieznanePola.insert(nazwa + u'.' + w.Nazwy[i]);
        else
            CzytajWartosc(p->Adres(adres), *p->Typ, *w.Dzieci[static_cast<std::size_t>(i)]);
    }
}

// ---- entry functions ----

namespace {

enum class TPlikO { Model, Ustawienia };

// Shared by both kinds of file. The result is false only when an exception ends the reading;
// errors noted for single fields still give true, so a caller has to look at the report to learn
// of them.
bool Czytaj(QIODevice& wejscie, QStringList* raport, QString& statystyka, const TZakresPlikowJ& zakres,
            TPlikO plik, bool zRekordami)
{
    const QString rodzaj = plik == TPlikO::Model ? QStringLiteral("model") : QStringLiteral("ustawienia");
    try {
        QElapsedTimer czas;
        czas.start();
        TCzytnik czytnik(zakres);
        bool ok = true;
        // The inner try ends while the reader still exists, so an interrupted reading still
        // delivers its statistics and the notes gathered so far. Objects filled before the break
        // keep their new values. The outer catch serves failures in building the reader or in the
        // reporting itself, when only the exception is left to describe.
        try {
            const std::unique_ptr<TWezel> korzen = TParserJ().Parsuj(TekstJ(wejscie));
            if (plik == TPlikO::Model) {
                // The header is checked before any object is touched, each kind of file against
                // its own format name.
                czytnik.SprawdzNaglowek(*korzen, QStringLiteral("zorv-model"));
                czytnik.CzytajModel(*korzen);
            } else {
                czytnik.SprawdzNaglowek(*korzen, QStringLiteral("zorv-ustawienia"));
                czytnik.CzytajUstawienia(*korzen, zRekordami);
            }
        } catch (const std::exception& e) {
            czytnik.NotujBlad(QStringLiteral("odczyt przerwany"), OpisWyjatku(e));
            ok = false;
        }
        statystyka = czytnik.Statystyka(rodzaj, ok, czas.elapsed());
        czytnik.DoRaportu(raport);
        return ok;
    } catch (const std::exception& e) {
        statystyka = StatystykaWyjatku(QStringLiteral("ODCZYT"), rodzaj, e);
        // The report is optional for the caller, so it is tested before use.
        if (raport != nullptr)
            raport->append(QStringLiteral("Odczyt przerwany: ") + OpisWyjatku(e));
        return false;
    }
}

} // namespace

bool ReadModelJson(QIODevice& wejscie, QStringList* raport, QString& statystyka, const TZakresPlikowJ& zakres)
{
    // The last argument matters only for settings and is ignored for a model.
    return Czytaj(wejscie, raport, statystyka, zakres, TPlikO::Model, false);
}

bool ReadSettingsJson(QIODevice& wejscie, bool zRekordami, QStringList* raport, QString& statystyka,
                      const TZakresPlikowJ& zakres)
{
    return Czytaj(wejscie, raport, statystyka, zakres, TPlikO::Ustawienia, zRekordami);
}

// The versions without a scope work on the program's own objects, as given by
// TZakresPlikowJ::Program(); those above accept any scope, with its own types, map and roots.
bool ReadModelJson(QIODevice& wejscie, QStringList* raport, QString& statystyka)
{
    return ReadModelJson(wejscie, raport, statystyka, TZakresPlikowJ::Program());
}

bool ReadSettingsJson(QIODevice& wejscie, bool zRekordami, QStringList* raport, QString& statystyka)
{
    return ReadSettingsJson(wejscie, zRekordami, raport, statystyka, TZakresPlikowJ::Program());
}
