// Class descriptions of the model: name, parent, the unit that declares
// the class, its declared fields in declaration order, how an instance is
// made and freed. Each model class builds its description beside its own
// definition (a static OpisKlasy()), so the description can name private
// fields too; the model's list of known classes collects them.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/fielddescriptor.h"
#include "platform/opistypow.h"

struct TOpisKlasy {
    QString Nazwa;
    QString Rodzic;         // empty for a class without a described parent
    QString Jednostka;      // the unit that declares it
    std::size_t Rozmiar = 0;
    const std::type_info* Typ = nullptr;
    const std::type_info* TypWskaznika = nullptr;
    bool Polimorficzna = false;
    std::vector<TOpisPola> Pola;
    // Members that are this program's own indexes and caches, not model
    // data: covered places of the instance, never written or read.
    std::vector<TOpisPola> PolaPomocnicze;
    // Parameter counts of the constructors Create the class declares
    // itself (empty: it inherits its parent's).
    std::vector<int32_t> Konstruktory;
    // An instance of this very class by the parameterless constructor; set
    // when the class (or the ancestor whose constructors it inherits) has one.
    std::function<void*()> Nowy;
    // A blank instance for looking at where fields lie (may pass dummies).
    std::function<void*()> Wzor;
    std::function<void(void*)> Zwolnij;
    // This class's object as its parent's.
    std::function<void*(void*)> DoRodzica;
};

// The description of class T built field by field:
//   TBudowaOpisuKlasy<TStanowisko, ZASOB>("TStanowisko", "dziedzina")
//       .Pole(ZORV_POLE_KLASY(TStanowisko, Kod)) ... .Create(1).Opis();
template <class T, class Rodzic = void>
class TBudowaOpisuKlasy {
public:
    TBudowaOpisuKlasy(const char* nazwa, const char* rodzic, const char* jednostka)
    {
        opis_.Nazwa = QString::fromLatin1(nazwa);
        opis_.Rodzic = QString::fromLatin1(rodzic);
        opis_.Jednostka = QString::fromLatin1(jednostka);
        opis_.Rozmiar = sizeof(T);
        opis_.Typ = &typeid(T);
        opis_.TypWskaznika = &typeid(T*);
        opis_.Polimorficzna = std::is_polymorphic_v<T>;
        if constexpr (std::is_default_constructible_v<T>)
            opis_.Wzor = [] { return static_cast<void*>(new T()); };
        opis_.Zwolnij = [](void* p) { delete static_cast<T*>(p); };
        if constexpr (!std::is_void_v<Rodzic>) {
            static_assert(std::is_base_of_v<Rodzic, T>);
            opis_.DoRodzica = [](void* p) -> void* { return static_cast<Rodzic*>(static_cast<T*>(p)); };
        }
    }

    // A field T declares, of the type given or else of the member's type.
    template <class Owner, class M>
    TBudowaOpisuKlasy& Pole(const char* nazwa, M Owner::*member, const TOpisTypu& typ)
    {
        static_assert(std::is_same_v<Owner, T>, "a class describes the fields it declares itself");
        opis_.Pola.push_back(PoleRekordu<Owner, M>(nazwa, "", member, typ));
        opis_.Pola.back().KlasaDeklarujaca = opis_.Nazwa;
        return *this;
    }
    template <class Owner, class M>
    TBudowaOpisuKlasy& Pole(const char* nazwa, M Owner::*member)
    {
        return Pole(nazwa, member, OpisTypu<M>());
    }

    // The fields of T's descriptor table that T declares itself, in order.
    TBudowaOpisuKlasy& PolaZTabeli(const TFieldTable<T>& tabela)
    {
        for (const TFieldDescriptor<T>& d : tabela) {
            if (d.DeclaringClass != opis_.Nazwa)
                continue;
            TOpisPola p{d.Name, d.DeclaringClass, d.Typ, d.Typ ? d.Typ->Rozmiar : 0, nullptr};
            const auto adres = d.Adres;
            p.Adres = [adres](void* o) { return adres(*static_cast<T*>(o)); };
            opis_.Pola.push_back(std::move(p));
        }
        return *this;
    }

    // A member that is not model data (an index, a cache).
    template <class Owner, class M>
    TBudowaOpisuKlasy& Pomocnicze(const char* nazwa, M Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, T>);
        opis_.PolaPomocnicze.push_back(
            {QString::fromLatin1(nazwa), opis_.Nazwa, nullptr, sizeof(M),
             [member](void* o) -> void* { return &(static_cast<Owner*>(static_cast<T*>(o))->*member); }});
        return *this;
    }

    // A constructor Create that T declares, with its parameter count; the
    // parameterless one also makes T's instances for a reader.
    TBudowaOpisuKlasy& Create(int32_t parametry)
    {
        opis_.Konstruktory.push_back(parametry);
        if constexpr (std::is_default_constructible_v<T>) {
            if (parametry == 0)
                opis_.Nowy = [] { return static_cast<void*>(new T()); };
        }
        return *this;
    }

    // T has no Create of its own but inherits a parameterless one.
    TBudowaOpisuKlasy& NowyBezParametrow()
    {
        opis_.Nowy = [] { return static_cast<void*>(new T()); };
        return *this;
    }

    // A blank instance for a class without a default constructor.
    TBudowaOpisuKlasy& Wzor(std::function<void*()> wzor)
    {
        opis_.Wzor = std::move(wzor);
        return *this;
    }

    TOpisKlasy Opis() const { return opis_; }

private:
    TOpisKlasy opis_;
};

#define ZORV_POLE_KLASY(Klasa, pole) #pole, &Klasa::pole

// The description of record R from its descriptor table.
template <class R>
TOpisTypu OpisRekorduZTabeli(const char* nazwa, const TFieldTable<R>& tabela)
{
    std::vector<TOpisPola> pola;
    for (const TFieldDescriptor<R>& d : tabela) {
        const auto adres = d.Adres;
        pola.push_back({d.Name, QString::fromLatin1(nazwa), d.Typ, d.Typ ? d.Typ->Rozmiar : 0,
                        [adres](void* r) { return adres(*static_cast<R*>(r)); }});
    }
    return OpisRekordu<R>(nazwa, std::move(pola));
}

// The registry of live objects of the model classes that do not derive
// from TBazowa (which keeps its own): constructors register, destructors
// unregister. The class of a registered address is answered without
// reading the object. Registration takes the bare address: the object is
// not yet (or no longer) whole then.
void RejestrujObiekt(std::uintptr_t adres, const std::type_info& (*typ)(const void*));
void WyrejestrujObiekt(std::uintptr_t adres);
// The dynamic type of a live registered object, else nullptr.
const std::type_info* TypZarejestrowanego(const void* p);


// Base of the model classes that do not derive from TBazowa: keeps the
// object in the registry of live objects for its whole life, copies too.
// It holds no data, so it lies at the object's own address.
template <class T>
class TObiektRejestrowany {
protected:
    TObiektRejestrowany() { Rejestruj(); }
    TObiektRejestrowany(const TObiektRejestrowany&) { Rejestruj(); }
    TObiektRejestrowany& operator=(const TObiektRejestrowany&) { return *this; }
    ~TObiektRejestrowany() { WyrejestrujObiekt(reinterpret_cast<std::uintptr_t>(this)); }

private:
    void Rejestruj()
    {
        RejestrujObiekt(reinterpret_cast<std::uintptr_t>(this), [](const void* a) -> const std::type_info& {
            return typeid(*reinterpret_cast<const T*>(a));
        });
    }
};
