// The type information of the model classes as the generic walkers of the
// model ask for it: the known classes and their look-ups, the class of a
// pointer, the fields of a class in the order the model files keep them,
// where each field lies, and how the file reader makes an instance.
#pragma once
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/opisklas.h"

// A field as met on a class: its description and the class that declares it.
struct TPoleKlasy {
    const TOpisPola* Pole = nullptr;
    const TOpisKlasy* Klasa = nullptr;
};

// How the reader makes an instance of a class: the parameterless
// constructor of the nearest level (the class or an ancestor) that declares
// a Create. Nowy is empty when that level declares only constructors with
// parameters (or no level declares any); Poziom names that level.
struct TKonstrukcja {
    const TOpisKlasy* Poziom = nullptr;
    std::function<void*()> Nowy;
    bool TylkoZParametrami() const { return !Nowy; }
};

class TTypyModelu {
public:
    explicit TTypyModelu(std::vector<TOpisKlasy> klasy);

    // The program's known classes: the model's, their ancestors and the
    // other classes derived from TBazowa.
    static const TTypyModelu& Program();

    const std::vector<std::unique_ptr<TOpisKlasy>>& Klasy() const { return klasy_; }
    bool Znana(const TOpisKlasy* klasa) const;
    // By class name alone, or by unit, point and class name; case does not
    // matter.
    const TOpisKlasy* Klasa(const QString& nazwa) const;
    const TOpisKlasy* KlasaKwalifikowana(const QString& nazwaKwalifikowana) const;
    const TOpisKlasy* Klasa(const std::type_info& typ) const;
    const TOpisKlasy* Rodzic(const TOpisKlasy& klasa) const;
    // True when klasa is przodek or derives from it.
    bool JestPochodna(const TOpisKlasy* klasa, const TOpisKlasy* przodek) const;

    // The known class of the object at p, from the registries of live
    // objects only: a freed or foreign pointer gives nullptr and is never read.
    const TOpisKlasy* KlasaWskaznika(const void* p) const;
    // The class that an object field or the elements of a list declare.
    const TOpisKlasy* KlasaTypu(const TOpisTypu& typ) const;
    // A type's printed name (a class field's is its class's).
    QString NazwaTypu(const TOpisTypu& typ) const;

    // Every field, from the topmost ancestor down, each level's declared
    // fields in declaration order.
    std::vector<TPoleKlasy> Pola(const TOpisKlasy& klasa) const;
    // The address of a field of obiekt, an instance of klasa (or of a
    // descendant, given as klasa's object).
    void* Adres(void* obiekt, const TOpisKlasy& klasa, const TPoleKlasy& pole) const;
    // The places of klasa's declared fields in an instance (from a blank
    // instance), in the order of Pola; helpers' places in PolozeniaPomocniczych.
    // Empty when the class cannot make a blank instance.
    std::vector<std::size_t> Polozenia(const TOpisKlasy& klasa) const;
    std::vector<std::size_t> PolozeniaPomocniczych(const TOpisKlasy& klasa) const;

    TKonstrukcja KonstrukcjaDoOdczytu(const TOpisKlasy& klasa) const;
    // obiekt, an instance of z, as an object of its ancestor na.
    void* JakoKlasa(void* obiekt, const TOpisKlasy& z, const TOpisKlasy& na) const;

private:
    std::vector<std::size_t> PolozeniaWzoru(const TOpisKlasy& klasa, const std::vector<TOpisPola>& pola) const;

    std::vector<std::unique_ptr<TOpisKlasy>> klasy_;
    std::unordered_map<std::type_index, const TOpisKlasy*> poTypie_;
    std::unordered_map<std::type_index, const TOpisKlasy*> poWskazniku_;
};

// A field of a record, or of the central object's description, by name;
// case does not matter. nullptr when none has the name.
const TOpisPola* ZnajdzPole(const std::vector<TOpisPola>& pola, const QString& nazwa);
