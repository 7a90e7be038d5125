// Type descriptions of the model: what the generic walkers of the model (the
// ownership map, its guard, the model file writer and reader) need to know of
// a field's type without knowing the C++ class: its kind, the details of that
// kind (widths, value names, element types, record members, the class of an
// object field, the operations of a pointer list) and how to read and write
// a value at an address. Descriptions of the C++ types that model fields use
// are made here once; records and enumerations of the model are described
// beside their own types.
#pragma once
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/currency.h"
#include "platform/napis.h"
#include "platform/shortstring.h"
#include "platform/tdatetime.h"

// A field's value: Booleans, integers of every width, reals of every width,
// texts (characters and short texts too), currency and date-times.
using TFieldValue = std::variant<bool, int64_t, long double, QString, Currency, TDateTime>;

enum class TRodzajTypu {
    Calkowity,       // 1, 2 or 4 bytes, signed or not
    Int64,
    Znak,            // one byte
    ZnakSzeroki,     // two bytes
    Wyliczeniowy,    // Booleans too
    Zmiennoprzecinkowy,
    KrotkiNapis,
    NapisAnsi,
    NapisSzeroki,
    NapisUnicode,
    Zbior,
    Tablica,
    TablicaDynamiczna,
    Rekord,
    Klasa,
    Metoda,
    Wariant,
    Interfejs,
    ReferencjaKlasy,
    Wskaznik,
    Procedura,
};

// The name the guard prints for a kind.
QString NazwaRodzajuTypu(TRodzajTypu rodzaj);

enum class TRodzajLiczby { Single, Double, Extended, Comp, Currency };

struct TOpisTypu;

// A field of a class or a member of a record. Adres takes the address of
// the declaring class's (or record's) object and gives the member's.
struct TOpisPola {
    QString Nazwa;
    QString KlasaDeklarujaca;
    const TOpisTypu* Typ = nullptr;
    std::size_t Rozmiar = 0;
    std::function<void*(void*)> Adres;
};

// The operations of a pointer list. An element is the address of the object
// (or record) the list holds; a list of owned objects takes ownership of
// what is added or put in place and frees what it drops.
struct TOpisListy {
    std::function<int32_t(const void*)> Liczba;
    std::function<void*(const void*, int32_t)> Element;
    std::function<void(void*, void*)> Dodaj;
    std::function<void(void*, int32_t, void*)> Zastap;
    std::function<void(void*)> Czysc;
    std::function<int32_t(const void*)> Pojemnosc;
};

struct TOpisTypu {
    QString Nazwa;
    TRodzajTypu Rodzaj = TRodzajTypu::Wskaznik;
    std::size_t Rozmiar = 0;
    bool ZeZnakiem = false;
    // Floating kinds.
    TRodzajLiczby RodzajLiczby = TRodzajLiczby::Double;
    bool DataCzas = false;
    // Enumerations: value names from Min on; Booleans are enumerations.
    QStringList NazwyWartosci;
    int64_t Min = 0;
    int64_t Max = 0;
    bool Logiczny = false;
    // Short strings.
    int32_t MaksDlugosc = 0;
    // Sets, static and dynamic arrays: the element type; static arrays
    // their element count, dynamic arrays their element size.
    const TOpisTypu* Element = nullptr;
    int32_t LiczbaElementow = 0;
    std::size_t RozmiarElementu = 0;
    // Records: the members in order.
    std::vector<TOpisPola> PolaRekordu;
    // Classes: the declared class, as the type of a pointer to it (which
    // needs no complete class); Lista set for a pointer list.
    const std::type_info* TypKlasy = nullptr;
    std::shared_ptr<const TOpisListy> Lista;
    // Object fields: the object the field holds (nullptr for none) and
    // putting one there (an owning field frees what it held).
    std::function<void*(const void*)> Obiekt;
    std::function<void(void*, void*)> UstawObiekt;
    // Values of the plain kinds at an address.
    std::function<TFieldValue(const void*)> Czytaj;
    std::function<void(void*, const TFieldValue&)> Zapisz;
    // Sets: membership of an element's ordinal.
    std::function<bool(const void*, int64_t)> Zawiera;
    std::function<void(void*, int64_t, bool)> UstawElement;
    // Arrays: length, element address; dynamic arrays also resize.
    std::function<int32_t(const void*)> Dlugosc;
    std::function<void*(void*, int32_t)> AdresElementu;
    std::function<void(void*, int32_t)> UstawDlugosc;

    bool JestLista() const { return Lista != nullptr; }
};

// Enumeration value to name ("" outside the range) and back (-1 when no
// value has the name; case does not matter).
QString NazwaWartosci(const TOpisTypu& typ, int64_t wartosc);
int64_t WartoscNazwy(const TOpisTypu& typ, const QString& nazwa);

// Colours: a 32-bit integer whose value is the colour's bits read as signed.
const TOpisTypu& OpisTypuKoloru();

template <class M>
const TOpisTypu& OpisTypu();

// A class that stands for a Boolean field (it converts to bool and takes a
// bool) says so with `using Logiczna = bool;`: it is described, read and
// written as a Boolean, through its own conversion and assignment.
template <class M, class = void>
struct IsFlagaLogiczna : std::false_type {};
template <class M>
struct IsFlagaLogiczna<M, std::void_t<typename M::Logiczna>> : std::true_type {};
template <class M>
inline constexpr bool JakLogiczny = std::is_same_v<M, bool> || IsFlagaLogiczna<M>::value;

namespace opistypow_detail {

template <class M>
TFieldValue ToValue(const M& v)
{
    if constexpr (JakLogiczny<M>) return static_cast<bool>(v);
    else if constexpr (std::is_enum_v<M>) return static_cast<int64_t>(v);
    else if constexpr (std::is_integral_v<M>) return static_cast<int64_t>(v);
    else if constexpr (std::is_floating_point_v<M>) return static_cast<long double>(v);
    else if constexpr (std::is_same_v<M, QChar>) return QString(v);
    else if constexpr (IsShortString<M>::value || std::is_same_v<M, TNapis>) return v.Tekst();
    else return v;
}

// Converts between the numeric alternatives; a text or other mismatch
// leaves the field as it was.
template <class M>
void FromValue(M& field, const TFieldValue& v)
{
    if constexpr (JakLogiczny<M>) {
        if (const bool* b = std::get_if<bool>(&v)) field = *b;
        else if (const int64_t* i = std::get_if<int64_t>(&v)) field = *i != 0;
    } else if constexpr (std::is_enum_v<M>) {
        if (const int64_t* i = std::get_if<int64_t>(&v)) field = static_cast<M>(*i);
    } else if constexpr (std::is_integral_v<M>) {
        if (const int64_t* i = std::get_if<int64_t>(&v)) field = static_cast<M>(*i);
        else if (const bool* b = std::get_if<bool>(&v)) field = *b ? 1 : 0;
    } else if constexpr (std::is_floating_point_v<M>) {
        if (const long double* r = std::get_if<long double>(&v)) field = static_cast<M>(*r);
        else if (const int64_t* i = std::get_if<int64_t>(&v)) field = static_cast<M>(*i);
    } else if constexpr (std::is_same_v<M, QChar>) {
        if (const QString* s = std::get_if<QString>(&v)) field = s->isEmpty() ? QChar() : s->at(0);
    } else if constexpr (IsShortString<M>::value || std::is_same_v<M, TNapis>) {
        if (const QString* s = std::get_if<QString>(&v)) field = *s;
    } else {
        if (const M* same = std::get_if<M>(&v)) field = *same;
    }
}

template <class M>
void UstawDostep(TOpisTypu& t)
{
    t.Rozmiar = sizeof(M);
    t.Czytaj = [](const void* a) { return ToValue<M>(*static_cast<const M*>(a)); };
    t.Zapisz = [](void* a, const TFieldValue& v) { FromValue<M>(*static_cast<M*>(a), v); };
}

TOpisTypu Calkowity(const char* nazwa, bool zeZnakiem);
TOpisTypu Liczba(const char* nazwa, TRodzajLiczby rodzaj);
TOpisTypu Napis(const char* nazwa, TRodzajTypu rodzaj);
const QStringList& NazwyLogiczne();

template <class T> struct IsUniquePtr : std::false_type {};
template <class T, class D> struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {
    using Element = T;
};
template <class T> struct IsTablicaLiczb : std::false_type {};
template <class T> struct IsTablicaLiczb<std::vector<T>> : std::is_arithmetic<T> {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class M> struct KlasaObiektu {
    using Typ = std::remove_pointer_t<M>;
};
template <class T, class D> struct KlasaObiektu<std::unique_ptr<T, D>> {
    using Typ = T;
};
template <class T> struct KlasaObiektu<std::shared_ptr<T>> {
    using Typ = T;
};
template <class T>
constexpr bool IsSmartPtr = IsUniquePtr<T>::value || IsSharedPtr<T>::value;
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <class M>
TOpisTypu ZbudujProsty();
template <class M>
TOpisTypu Zbuduj();

// The object pointer at an element of a list of raw or owning pointers.
template <class E>
void* WskaznikElementu(const E& e)
{
    if constexpr (IsSmartPtr<E> || std::is_pointer_v<E>)
        return const_cast<void*>(static_cast<const void*>(std::to_address(e)));
    else
        return const_cast<void*>(static_cast<const void*>(&e));
}

template <class E>
void WstawElement(E& e, void* p)
{
    if constexpr (IsSmartPtr<E>)
        e.reset(static_cast<typename E::element_type*>(p));
    else if constexpr (std::is_pointer_v<E>)
        e = static_cast<E>(p);
    else if (p != nullptr)
        e = *static_cast<const E*>(p);
}

template <class E>
E NowyElement(void* p)
{
    E e{};
    WstawElement(e, p);
    return e;
}

template <class E>
const std::type_info* KlasaElementu()
{
    if constexpr (IsSmartPtr<E>)
        return &typeid(typename E::element_type*);
    else if constexpr (std::is_pointer_v<E> && std::is_class_v<std::remove_pointer_t<E>>)
        return &typeid(E);
    else
        return nullptr;
}

// std::vector of pointers, owning pointers or records: a pointer list.
template <class L>
TOpisTypu Lista()
{
    using E = typename L::value_type;
    TOpisTypu t;
    t.Nazwa = QStringLiteral("TList");
    t.Rodzaj = TRodzajTypu::Klasa;
    t.Rozmiar = sizeof(L);
    auto ops = std::make_shared<TOpisListy>();
    ops->Liczba = [](const void* a) { return static_cast<int32_t>(static_cast<const L*>(a)->size()); };
    ops->Element = [](const void* a, int32_t i) {
        return WskaznikElementu((*static_cast<const L*>(a))[static_cast<std::size_t>(i)]);
    };
    // A list whose elements need a deleter of their own takes no new ones.
    if constexpr (std::is_default_constructible_v<E>)
        ops->Dodaj = [](void* a, void* p) { static_cast<L*>(a)->push_back(NowyElement<E>(p)); };
    ops->Zastap = [](void* a, int32_t i, void* p) { WstawElement((*static_cast<L*>(a))[static_cast<std::size_t>(i)], p); };
    ops->Czysc = [](void* a) { static_cast<L*>(a)->clear(); };
    ops->Pojemnosc = [](const void* a) { return static_cast<int32_t>(static_cast<const L*>(a)->capacity()); };
    t.Lista = ops;
    t.TypKlasy = KlasaElementu<E>();
    return t;
}

// A field holding one object: a plain pointer (a reference) or an owning one.
template <class M>
TOpisTypu Obiekt()
{
    using K = typename KlasaObiektu<M>::Typ;
    TOpisTypu t;
    t.Rodzaj = TRodzajTypu::Klasa;
    t.Rozmiar = sizeof(M);
    t.TypKlasy = &typeid(K*);
    t.Obiekt = [](const void* a) { return WskaznikElementu(*static_cast<const M*>(a)); };
    t.UstawObiekt = [](void* a, void* p) { WstawElement(*static_cast<M*>(a), p); };
    return t;
}

template <class V>
TOpisTypu TablicaDynamiczna()
{
    using E = typename V::value_type;
    TOpisTypu t;
    t.Nazwa = QStringLiteral("array of ") + ZbudujProsty<E>().Nazwa;
    t.Rodzaj = TRodzajTypu::TablicaDynamiczna;
    t.Rozmiar = sizeof(V);
    t.RozmiarElementu = sizeof(E);
    t.Element = &OpisTypu<E>();
    t.Dlugosc = [](const void* a) { return static_cast<int32_t>(static_cast<const V*>(a)->size()); };
    t.AdresElementu = [](void* a, int32_t i) -> void* { return &(*static_cast<V*>(a))[static_cast<std::size_t>(i)]; };
    t.UstawDlugosc = [](void* a, int32_t n) { static_cast<V*>(a)->resize(static_cast<std::size_t>(n < 0 ? 0 : n)); };
    return t;
}

} // namespace opistypow_detail

// The description of a C++ type a model field has: the plain types here;
// records of the model specialise it for their own types (OpisRekordu); a
// type without a description stops the build.
template <class M>
const TOpisTypu& OpisTypu()
{
    static const TOpisTypu* opis = new TOpisTypu(opistypow_detail::Zbuduj<M>());
    return *opis;
}

namespace opistypow_detail {

template <class M>
TOpisTypu ZbudujProsty()
{
    TOpisTypu t;
    if constexpr (JakLogiczny<M>) {
        t.Nazwa = QStringLiteral("Boolean");
        t.Rodzaj = TRodzajTypu::Wyliczeniowy;
        t.NazwyWartosci = NazwyLogiczne();
        t.Max = 1;
        t.Logiczny = true;
    } else if constexpr (std::is_same_v<M, int8_t>) t = Calkowity("ShortInt", true);
    else if constexpr (std::is_same_v<M, uint8_t>) t = Calkowity("Byte", false);
    else if constexpr (std::is_same_v<M, int16_t>) t = Calkowity("SmallInt", true);
    else if constexpr (std::is_same_v<M, uint16_t>) t = Calkowity("Word", false);
    else if constexpr (std::is_same_v<M, int32_t>) t = Calkowity("Integer", true);
    else if constexpr (std::is_same_v<M, uint32_t>) t = Calkowity("Cardinal", false);
    else if constexpr (std::is_same_v<M, int64_t>) {
        t.Nazwa = QStringLiteral("Int64");
        t.Rodzaj = TRodzajTypu::Int64;
        t.ZeZnakiem = true;
    } else if constexpr (std::is_same_v<M, float>) t = Liczba("Single", TRodzajLiczby::Single);
    else if constexpr (std::is_same_v<M, double>) t = Liczba("Double", TRodzajLiczby::Double);
    else if constexpr (std::is_same_v<M, long double>) t = Liczba("Extended", TRodzajLiczby::Extended);
    else if constexpr (std::is_same_v<M, Currency>) t = Liczba("Currency", TRodzajLiczby::Currency);
    else if constexpr (std::is_same_v<M, TDateTime>) {
        t = Liczba("TDateTime", TRodzajLiczby::Double);
        t.DataCzas = true;
    } else if constexpr (std::is_same_v<M, QChar>) {
        t.Nazwa = QStringLiteral("Char");
        t.Rodzaj = TRodzajTypu::ZnakSzeroki;
    } else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, TNapis>)
        t = Napis("string", TRodzajTypu::NapisUnicode);
    else if constexpr (IsShortString<M>::value) {
        t = Napis("ShortString", TRodzajTypu::KrotkiNapis);
        t.Nazwa = QStringLiteral("String[%1]").arg(M::Dlugosc);
        t.MaksDlugosc = M::Dlugosc;
    } else {
        static_assert(sizeof(M) == 0, "field type without a type description");
    }
    UstawDostep<M>(t);
    return t;
}

// Pointer lists, object fields and dynamic arrays, else a plain value.
template <class M>
TOpisTypu Zbuduj()
{
    if constexpr (std::is_same_v<M, QStringList>)
        return Lista<QStringList>();
    else if constexpr (std::is_pointer_v<M> || IsSmartPtr<M>)
        return Obiekt<M>();
    else if constexpr (IsTablicaLiczb<M>::value)
        return TablicaDynamiczna<M>();
    else if constexpr (IsVector<M>::value)
        return Lista<M>();
    else
        return ZbudujProsty<M>();
}

} // namespace opistypow_detail

// The description of record R named `nazwa` with its members in order
// (built with PoleRekordu).
template <class R>
TOpisTypu OpisRekordu(const char* nazwa, std::vector<TOpisPola> pola)
{
    TOpisTypu t;
    t.Nazwa = QString::fromLatin1(nazwa);
    t.Rodzaj = TRodzajTypu::Rekord;
    t.Rozmiar = sizeof(R);
    t.PolaRekordu = std::move(pola);
    return t;
}

// A member of a record or class, of the type given (an enumeration or set
// stored in an integer, a colour) or else of the member's type.
template <class R, class M>
TOpisPola PoleRekordu(const char* nazwa, const char* deklarujaca, M R::*member, const TOpisTypu& typ)
{
    return {QString::fromUtf8(nazwa), QString::fromLatin1(deklarujaca), &typ, sizeof(M),
            [member](void* r) -> void* { return &(static_cast<R*>(r)->*member); }};
}

template <class R, class M>
TOpisPola PoleRekordu(const char* nazwa, const char* deklarujaca, M R::*member)
{
    return PoleRekordu(nazwa, deklarujaca, member, OpisTypu<M>());
}

// An enumeration E (an enum or integer type) with its value names from min.
template <class E>
TOpisTypu OpisWyliczenia(const char* nazwa, const QStringList& nazwy, int64_t min = 0)
{
    TOpisTypu t;
    t.Nazwa = QString::fromLatin1(nazwa);
    t.Rodzaj = TRodzajTypu::Wyliczeniowy;
    t.NazwyWartosci = nazwy;
    t.Min = min;
    t.Max = min + nazwy.size() - 1;
    opistypow_detail::UstawDostep<E>(t);
    return t;
}

// A set over an ordinal type, stored as the bits of the unsigned integer S:
// bit i stands for the element Min + i.
template <class S>
TOpisTypu OpisZbioru(const char* nazwa, const TOpisTypu& element)
{
    static_assert(std::is_unsigned_v<S>);
    TOpisTypu t;
    t.Nazwa = QString::fromLatin1(nazwa);
    t.Rodzaj = TRodzajTypu::Zbior;
    t.Rozmiar = sizeof(S);
    t.Element = &element;
    t.Min = element.Min;
    t.Max = element.Max;
    const int64_t min = element.Min;
    const int64_t max = element.Max;
    t.Zawiera = [min, max](const void* a, int64_t e) {
        return e >= min && e <= max && ((*static_cast<const S*>(a) >> (e - min)) & 1U) != 0;
    };
    t.UstawElement = [min, max](void* a, int64_t e, bool jest) {
        if (e < min || e > max)
            return;
        const S bit = static_cast<S>(S{1} << (e - min));
        S& s = *static_cast<S*>(a);
        s = jest ? static_cast<S>(s | bit) : static_cast<S>(s & ~bit);
    };
    opistypow_detail::UstawDostep<S>(t);
    return t;
}

// A static array of N elements of E.
template <class E, std::size_t N>
TOpisTypu OpisTablicy(const char* nazwa)
{
    TOpisTypu t;
    t.Nazwa = QString::fromLatin1(nazwa);
    t.Rodzaj = TRodzajTypu::Tablica;
    t.Rozmiar = sizeof(E) * N;
    t.Element = &OpisTypu<E>();
    t.LiczbaElementow = static_cast<int32_t>(N);
    t.RozmiarElementu = sizeof(E);
    t.Dlugosc = [](const void*) { return static_cast<int32_t>(N); };
    t.AdresElementu = [](void* a, int32_t i) -> void* { return static_cast<E*>(a) + i; };
    return t;
}
