// The field descriptions of the ERP exchange classes: per class its unit,
// name and fields in declaration order, each with its kind and accessor.
// The JSON writer, the JSON reader and the registry of qualified names all
// walk these tables, so the two directions cannot drift apart.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "exchange/ustrukturaaps.h"
#include "platform/fielddescriptor.h"

struct TKlasaAPS;

enum class TRodzajPolaAPS { Integer, Currency, Boolean, Text, Obiekt, Lista };

// One field of an exchange class. The accessors take the object as void*;
// Obiekt and Lista fields own what they hold.
struct TPoleAPS {
    QString Nazwa;
    TRodzajPolaAPS Rodzaj = TRodzajPolaAPS::Integer;
    // The class of the object, or of the list's items.
    const TKlasaAPS* (*Klasa)() = nullptr;
    // Integer, Currency, Boolean, Text: the member (int32_t, Currency, bool, QString).
    std::function<void*(void*)> Adres;
    // Obiekt: the object held, nil for none.
    std::function<void*(void*)> Obiekt;
    // Obiekt: gives the object (owned from now on, nil allowed) to the field.
    std::function<void(void*, void*)> UstawObiekt;
    // Lista: whether there is a list, its length and items.
    std::function<bool(void*)> JestLista;
    std::function<std::size_t(void*)> Ile;
    std::function<void*(void*, std::size_t)> Element;
    // Lista: a new empty list in place of the old one, or nil.
    std::function<void(void*, bool)> NowaLista;
    // Lista: appends the item (owned from now on).
    std::function<void(void*, void*)> Dodaj;
};

struct TKlasaAPS {
    QString Jednostka;
    QString Nazwa;
    std::function<void*()> Nowy;
    std::function<void(void*)> Zwolnij;
    std::vector<TPoleAPS> Pola;

    // "unit.class", the "type" of the JSON text.
    QString NazwaKwalifikowana() const { return Jednostka + QLatin1Char('.') + Nazwa; }
    const TPoleAPS* Pole(const QString& nazwa) const;
};

// The description of an exchange class; defined for each class of
// ustrukturaaps.h.
template <class T>
const TKlasaAPS& KlasaAPS();
template <>
const TKlasaAPS& KlasaAPS<TZasob>();
template <>
const TKlasaAPS& KlasaAPS<TGrupa>();
template <>
const TKlasaAPS& KlasaAPS<TOperacja>();
template <>
const TKlasaAPS& KlasaAPS<TZlecenie>();
template <>
const TKlasaAPS& KlasaAPS<TZasobZaplanowany>();
template <>
const TKlasaAPS& KlasaAPS<TOperacjaZaplanowana>();
template <>
const TKlasaAPS& KlasaAPS<TRelacja>();
template <>
const TKlasaAPS& KlasaAPS<TZasobCzasWolny>();
template <>
const TKlasaAPS& KlasaAPS<TZasobKal>();
template <>
const TKlasaAPS& KlasaAPS<TDaneWejsciowe>();
template <>
const TKlasaAPS& KlasaAPS<TWskazniki>();
template <>
const TKlasaAPS& KlasaAPS<TZasobWy>();
template <>
const TKlasaAPS& KlasaAPS<TOperacjaWy>();
template <>
const TKlasaAPS& KlasaAPS<THarmonogram>();
template <>
const TKlasaAPS& KlasaAPS<TDaneWyjsciowe>();
template <>
const TKlasaAPS& KlasaAPS<TParametryHarmonogramu>();
template <>
const TKlasaAPS& KlasaAPS<TKryteriaOcen>();

// The class of that qualified name ("uStrukturaAPS.TOperacja"), the
// carriers of lists ("JSONSerializer.TWTObjectList", ...) included; nil for
// an unknown name.
const TKlasaAPS* KlasaAPSPoNazwie(const QString& nazwaKwalifikowana);
// Every class the registry knows, in the order of registration.
const std::vector<const TKlasaAPS*>& KlasyAPS();

// The carriers in which lists travel; they describe the shape of the text
// only, since a list is read straight into its field.
const TKlasaAPS& KlasaTWTObjectList();
const TKlasaAPS& KlasaTWTList();
const TKlasaAPS& KlasaTWTStringList();

namespace opisyaps_detail {

template <class T>
struct JestWskaznikiem : std::false_type {};
template <class U>
struct JestWskaznikiem<std::unique_ptr<U>> : std::true_type {
    using Typ = U;
};
template <class U>
struct JestWskaznikiem<std::unique_ptr<std::vector<std::unique_ptr<U>>>> : std::false_type {};
template <class T>
struct JestLista : std::false_type {};
template <class U>
struct JestLista<TObjectListPtr<U>> : std::true_type {
    using Typ = U;
};

template <class U>
const TKlasaAPS* KlasaU()
{
    return &KlasaAPS<U>();
}

} // namespace opisyaps_detail

// The description of member `pole` of T, its kind taken from its type.
template <class T, class M>
TPoleAPS PoleAPS(const char* nazwa, M T::*pole)
{
    using namespace opisyaps_detail;
    TPoleAPS p;
    p.Nazwa = QString::fromLatin1(nazwa);
    p.Adres = [pole](void* o) -> void* { return &(static_cast<T*>(o)->*pole); };
    if constexpr (JestLista<M>::value) {
        using U = typename JestLista<M>::Typ;
        p.Rodzaj = TRodzajPolaAPS::Lista;
        p.Klasa = &KlasaU<U>;
        p.JestLista = [pole](void* o) { return static_cast<bool>(static_cast<T*>(o)->*pole); };
        p.Ile = [pole](void* o) { return (static_cast<T*>(o)->*pole)->size(); };
        p.Element = [pole](void* o, std::size_t i) -> void* { return (*(static_cast<T*>(o)->*pole))[i].get(); };
        p.NowaLista = [pole](void* o, bool jest) {
            auto& l = static_cast<T*>(o)->*pole;
            l = jest ? std::make_unique<TObjectList<U>>() : nullptr;
        };
        p.Dodaj = [pole](void* o, void* e) {
            (static_cast<T*>(o)->*pole)->push_back(std::unique_ptr<U>(static_cast<U*>(e)));
        };
    } else if constexpr (JestWskaznikiem<M>::value) {
        using U = typename JestWskaznikiem<M>::Typ;
        p.Rodzaj = TRodzajPolaAPS::Obiekt;
        p.Klasa = &KlasaU<U>;
        p.Obiekt = [pole](void* o) -> void* { return (static_cast<T*>(o)->*pole).get(); };
        p.UstawObiekt = [pole](void* o, void* e) { (static_cast<T*>(o)->*pole).reset(static_cast<U*>(e)); };
    } else if constexpr (std::is_same_v<M, int32_t>) {
        p.Rodzaj = TRodzajPolaAPS::Integer;
    } else if constexpr (std::is_same_v<M, Currency>) {
        p.Rodzaj = TRodzajPolaAPS::Currency;
    } else if constexpr (std::is_same_v<M, bool>) {
        p.Rodzaj = TRodzajPolaAPS::Boolean;
    } else {
        static_assert(std::is_same_v<M, QString>, "a field kind the exchange does not carry");
        p.Rodzaj = TRodzajPolaAPS::Text;
    }
    return p;
}

// The scalar fields of a model class's descriptor table (a class the
// exchange shares with the model, as the relation).
template <class T>
std::vector<TPoleAPS> PolaAPSZTabeli(const TFieldTable<T>& tabela)
{
    std::vector<TPoleAPS> pola;
    for (const TFieldDescriptor<T>& d : tabela) {
        TPoleAPS p;
        p.Nazwa = d.Name;
        p.Rodzaj = d.Kind == TFieldKind::Currency  ? TRodzajPolaAPS::Currency
                   : d.Kind == TFieldKind::Boolean ? TRodzajPolaAPS::Boolean
                   : d.Kind == TFieldKind::Text    ? TRodzajPolaAPS::Text
                                                   : TRodzajPolaAPS::Integer;
        const auto adres = d.Adres;
        p.Adres = [adres](void* o) { return adres(*static_cast<T*>(o)); };
        pola.push_back(std::move(p));
    }
    return pola;
}
