// How the JSON model files see a class: its fields from the topmost ancestor
// down, each with its JSON name, key, kind and element classes. The writer
// and the reader share one description, so what one writes the other finds
// under the same name.
#pragma once
#include <QHash>
#include <functional>
#include <QString>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "files/mapamodelu.h"
#include "files/typymodelu.h"

class TFabrykaOdczytu;

struct TPoleJ {
    // The field's name, or its key when an ancestor's field already took the
    // name (case not mattering).
    QString Nazwa;
    QString Klucz;  // declaring class, a point, field name
    TRodzajPolaMapy Rodzaj = TRodzajPolaMapy::BezObslugi;
    const TOpisTypu* Typ = nullptr;
    std::vector<const TOpisKlasy*> Elementy;
    // A text the anonymised model file replaces by a pseudonym.
    bool Opisowe = false;
    TPoleKlasy Pole;
};

struct TOpisKlasyJ {
    std::vector<TPoleJ> Pola;
    // JSON name to position in Pola; a later field of the same name takes
    // the name over.
    QHash<QString, int> Indeks;
};

class TOpisyKlasJ {
public:
    TOpisyKlasJ(const TTypyModelu& typy, const TMapaModelu& mapa) : FTypy(typy), FMapa(mapa) {}

    // Built on first use and kept.
    const TOpisKlasyJ& Opis(const TOpisKlasy& klasa);
    int Liczba() const { return static_cast<int>(FOpisy.size()); }
    // The keys of the fields the files cannot carry, in the classes met.
    const std::set<QString>& BezObslugi() const { return FBezObslugi; }

    const TTypyModelu& Typy() const { return FTypy; }
    const TMapaModelu& Mapa() const { return FMapa; }

private:
    const TTypyModelu& FTypy;
    const TMapaModelu& FMapa;
    std::unordered_map<const TOpisKlasy*, std::unique_ptr<TOpisKlasyJ>> FOpisy;
    std::set<QString> FBezObslugi;
};

// A type whose values are plain numbers or texts at the top of a record.
bool JestNapisem(const TOpisTypu& typ);

// What the model and settings files read and write: the classes, the map,
// the central object with its settings and state fields and the model's
// roots in the map's root order (a root may be nullptr).
struct TZakresPlikowJ {
    const TTypyModelu* Typy = nullptr;
    const TMapaModelu* Mapa = nullptr;
    const std::vector<TOpisPola>* PolaOS = nullptr;
    std::function<void*()> OS;
    std::function<std::vector<void*>()> Korzenie;
    // Refreshes what the central object derives from its time zero and time
    // unit after they were read.
    std::function<void(void*)> OdswiezCzas;
    // The reader's factory of instances; empty: the classes' own
    // parameterless construction.
    std::function<std::unique_ptr<TFabrykaOdczytu>(const TTypyModelu&)> Fabryka;

    // The program's classes and map, the central object and its singletons.
    static TZakresPlikowJ Program();
};
